/** @file poezd.cpp The list of all trains: identities, the order of the rows, and its four queries. */
#include "model/globals.h"
#include "model/poezd.h"
#include "model/porty.h"

#include <algorithm>

namespace pult {

namespace {
uint32_t posledny_id = 0; ///< the last identity given; never reused within a run, not even after a reset
} // namespace

size_t TPoezd::Add(std::unique_ptr<TRec_Poezd> p)
{
    if (p) {
        p->id = ++posledny_id;
        if (po_id_.empty()) baza_id_ = p->id;
        po_id_.resize(p->id - baza_id_ + 1, nullptr);
        po_id_.back() = p.get();
    }
    return TSpisok::Add(std::move(p));
}

void TPoezd::Zabyt_Id(const TRec_Poezd *p)
{
    if (!p) return;
    const uint32_t k0 = p->id - baza_id_;
    if (k0 < po_id_.size() && po_id_[k0] == p) {
        po_id_[k0] = nullptr;
    } else {
        // A record whose identity was written over is still found by its address: no entry may outlive it.
        std::replace(po_id_.begin(), po_id_.end(), const_cast<TRec_Poezd *>(p), static_cast<TRec_Poezd *>(nullptr));
    }
    // The span shrinks to the trains still in the list.
    while (!po_id_.empty() && !po_id_.back()) po_id_.pop_back();
    size_t k = 0;
    while (k < po_id_.size() && !po_id_[k]) ++k;
    po_id_.erase(po_id_.begin(), po_id_.begin() + static_cast<std::ptrdiff_t>(k));
    baza_id_ += static_cast<uint32_t>(k);
}

void TPoezd::Delete(size_t i)
{
    Zabyt_Id(GetItem(i));
    TSpisok::Delete(i);
}

std::unique_ptr<TRec_Poezd> TPoezd::Extract(size_t i)
{
    Zabyt_Id(GetItem(i));
    return TSpisok::Extract(i);
}

void TPoezd::Clear()
{
    po_id_.clear();
    TSpisok::Clear();
}

void TPoezd::Obmen(TPoezd &drugoi) noexcept
{
    po_id_.swap(drugoi.po_id_);
    std::swap(baza_id_, drugoi.baza_id_);
    TSpisok::Obmen(drugoi);
}

void TPoezd::V_Konec(const TRec_Poezd *p)
{
    const long i = IndexOf(p);
    if (i < 0) return;
    // The same record, its identity kept: the map needs no change.
    TSpisok::Add(TSpisok::Extract(static_cast<size_t>(i)));
}

int TPoezd::Kol_Na_Linii() const
{
    int k = 0;
    for (size_t i = 0; i < Count(); ++i) {
        const TRec_Poezd *p = GetItem(i);
        if (p && p->vid_sostav != 0) ++k;
    }
    return k;
}

long TPoezd::Find_index_sekz_gol(int sekz) const
{
    for (size_t i = 0; i < Count(); ++i) {
        const TRec_Poezd *p = GetItem(i);
        if (p && p->vid_sostav != 0 && p->sekz_gol == sekz) return static_cast<long>(i);
    }
    return -1;
}

long TPoezd::Find_index_nom_poezd(int nom) const
{
    for (size_t i = 0; i < Count(); ++i) {
        const TRec_Poezd *p = GetItem(i);
        if (p && p->vid_sostav != 0 && p->nom_poezd == nom) return static_cast<long>(i);
    }
    // A miss is a fault of the caller: it is reported, and no other train stands in for the one asked for.
    Soobsh_Oshibka_Shaga(QStringLiteral("Ошибка!"),
                         QStringLiteral("п/п Poezd.Find_index_nom_poezd - не найден номер поезда %1").arg(nom));
    return -1;
}

bool TPoezd::Sekz_U_Drugogo(int sekz, const TRec_Poezd *krome) const
{
    for (size_t i = 0; i < Count(); ++i) {
        const TRec_Poezd *p = GetItem(i);
        if (p && p != krome && p->vid_sostav != 0 && (p->sekz_gol == sekz || p->sekz_hv == sekz)) return true;
    }
    return false;
}

} // namespace pult
