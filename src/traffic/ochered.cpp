/** @file ochered.cpp The approach queues: insertion with the headway, the minute count, holding, random delays and
 *  overtaking, and the release of the head onto the line. */
#include "traffic/ochered.h"

#include "model/globals.h"
#include "platform/sys/sistema.h"
#include "traffic/formirovanie.h"

#include <cmath>
#include <vector>

namespace pult {

namespace {

constexpr int interval = 8;              ///< the headway between consecutive trains, minutes
constexpr uint16_t vipusk = 65535;       ///< eta of a record being released
constexpr uint8_t sost_dvij = 0;         ///< moving up
constexpr uint8_t sost_obgon = 1;        ///< delayed, may be overtaken
constexpr uint8_t sost_opozd = 2;        ///< delayed
constexpr uint8_t sost_uderj = 3;        ///< held

/** The approach section is free; a section the table does not have (a data fault) counts as occupied. */
bool Podhod_Svoboden(int s) { return s > 0 && s < kol_sekz && Sekz_Svobodna(s); }

/** The eta minus one, never below 0. */
uint16_t Minus_Minuta(uint16_t eta) { return eta == 0 ? 0 : static_cast<uint16_t>(eta - 1); }

/** The clock's minute and second, to see whether it moved on while a box was open. */
struct TMomen {
    int den, chas, min, sek;
    static TMomen Seichas() { return {tek_den * 100 + tek_mes, tek_chas, tek_min, tek_sek}; }
    bool operator==(const TMomen &) const = default;
};

} // namespace

int Sluch_Opozd(int x)
{
    if (x < 0) return 10;
    const int a = Random(static_cast<int>(Okrugl(std::sqrt(static_cast<double>(x)))));
    return a * a + Random(2) + 10;
}

TOchered_Form *Find_Ochered(const TRec_Poezd *p, size_t *poz)
{
    for (size_t k = 0; k < ochered_podhod.size(); ++k) {
        TOchered_Form *o = ochered_podhod[k].get();
        const long i = o ? o->IndexOf(p) : -1;
        if (i >= 0) {
            if (poz) *poz = static_cast<size_t>(i);
            return o;
        }
    }
    return nullptr;
}

TRec_Poezd *TOchered_Form::Add_Poezd(int nom, int zaderjka, int eta, int otkuda, int kuda, int sostav,
                                     TRec_Poezd *zapis)
{
    if (!zapis) {
        const int vid = nom == 0 ? 1 : Vid_Po_Nom(nom);
        zapis = Poezd.Find_po_id(Formir_Poezd(podhod_stanz, vid, podhod_napr, sostav, otkuda, kuda, nom, false, nullptr));
        if (!zapis) return nullptr;
    }
    // A record is in one queue at most.
    if (TOchered_Form *bila = Find_Ochered(zapis)) bila->Remove(zapis);

    const uint16_t b = static_cast<uint16_t>(std::clamp(zaderjka, 0, 65534));
    const uint16_t e = static_cast<uint16_t>(std::clamp(eta, 0, 65534));
    size_t poz = 0;
    if (b > 0) {
        while (poz < Count() && GetItem(poz)->och_zaderjka <= b) ++poz;
    } else {
        while (poz < Count()) {
            const TRec_Poezd *r = GetItem(poz);
            const bool propustit = r->och_zaderjka == 0 &&
                                   (r->och_sost == sost_uderj ||
                                    ((r->och_sost == sost_dvij || r->och_sost == sost_obgon) && r->och_min_pribit <= e) ||
                                    (r->och_sost == sost_opozd && r->och_min_pribit + r->och_opozd <= e));
            if (!propustit) break;
            ++poz;
        }
    }
    zapis->och_zaderjka = b;
    zapis->och_min_pribit = e;
    zapis->och_sost = sost_dvij;
    if (b == 0 && poz > 0) {
        const TRec_Poezd *pred = GetItem(poz - 1);
        if (pred->och_sost != sost_obgon && pred->och_min_pribit != vipusk && pred->och_min_pribit + interval >= e) {
            zapis->och_min_pribit = static_cast<uint16_t>(pred->och_min_pribit + interval);
            zapis->och_sost = sost_uderj;
        }
    }
    zapis->och_sekunda = static_cast<uint8_t>(Random(60));
    Insert(poz, zapis);
    return zapis;
}

int TOchered_Form::Kol_Poezd_Vid(int flag) const
{
    int n = 0;
    for (size_t i = 0; i < Count(); ++i)
        if ((GetItem(i)->tip_sostav == 2) == (flag == 1)) ++n;
    return n;
}

int TOchered_Form::Kol_Zator() const
{
    int n = 0;
    while (static_cast<size_t>(n) < Count() && GetItem(static_cast<size_t>(n))->och_sost == sost_uderj) ++n;
    return n;
}

void TOchered_Form::Obrabotka()
{
    if (tek_desyat != 0) return;
    const TMomen nachalo = TMomen::Seichas();
    std::vector<uint32_t> obrabotani; // worked this minute: a record moved by the pass is not worked twice
    auto obrabotan = [&](const TRec_Poezd *p) { return std::find(obrabotani.begin(), obrabotani.end(), p->id) != obrabotani.end(); };

    size_t i = 0;
    bool povtor = false; // the record at i fell back a place and is worked again
    while (i < Count()) {
        TRec_Poezd *p = GetItem(i);
        if (p->och_sekunda != tek_sek || (obrabotan(p) && !povtor)) {
            ++i;
            continue;
        }
        povtor = false;
        if (!obrabotan(p)) obrabotani.push_back(p->id);

        // 1. The delay counter; at 1 the record takes its place in the order.
        if (p->och_zaderjka > 1) {
            --p->och_zaderjka;
            ++i;
            continue;
        }
        if (p->och_zaderjka == 1) {
            Extract(i);
            Add_Poezd(p->nom_poezd, 0, p->och_min_pribit, p->stanz_formir, p->stanz_naznach, p->tip_sostav, p);
            if (IndexOf(p) <= static_cast<long>(i)) ++i;
            continue;
        }
        // 2. A record being released is left alone.
        if (p->och_min_pribit == vipusk) {
            ++i;
            continue;
        }
        // 3. A random delay running: the eta stands; a train that may be overtaken falls back.
        if (p->och_opozd > 0) {
            --p->och_opozd;
            if (p->och_opozd == 0) {
                if (p->och_sost == sost_obgon || p->och_sost == sost_opozd) p->och_sost = sost_dvij;
            } else if (p->och_sost == sost_obgon && i + 1 < Count()) {
                TRec_Poezd *sled = GetItem(i + 1);
                if (sled->och_zaderjka == 0 && sled->och_min_pribit <= p->och_min_pribit) {
                    Extract(i);
                    Insert(i + 1, p);
                    ++i;
                    povtor = true;
                    continue;
                }
            }
            ++i;
            continue;
        }
        // 4. The minute count.
        if (i == 0) {
            if (Podhod_Svoboden(podhod_sekz) && p->och_min_pribit == 0) {
                // The record leaves the queue before it is placed: the announcement runs nested steps, which
                // may move the new train on and even off the line.
                Extract(0);
                const uint8_t sekunda = p->och_sekunda;
                p->och_min_pribit = p->och_sekunda = 0;
                p->och_nom = p->och_poz = 0;
                p->och_sost = sost_dvij;
                TRec_Poezd *const zapis = p;
                const uint32_t id = p->id;
                p = nullptr;
                if (Formir_Poezd(podhod_stanz, 0, podhod_napr, 0, 0, 0, 0, false, zapis, podhod_sekz) == 0) {
                    // Its entry section is not free (or the station takes no trains): held at the head.
                    if (TRec_Poezd *z = Poezd.Find_po_id(id); z && z->vid_sostav == 0) {
                        z->och_sost = sost_uderj;
                        z->och_sekunda = sekunda;
                        Insert(0, z);
                        ++i;
                    }
                    continue;
                }
                if (!(TMomen::Seichas() == nachalo)) return; // steps ran during the announcement
                i = 0;
                continue;
            }
            if (!Podhod_Svoboden(podhod_sekz) && p->och_min_pribit <= interval) {
                p->och_min_pribit = interval;
                p->och_sost = sost_uderj;
            } else {
                p->och_min_pribit = Minus_Minuta(p->och_min_pribit);
                p->och_sost = sost_dvij;
            }
        } else {
            const TRec_Poezd *pred = GetItem(i - 1);
            const int raznost = static_cast<int>(p->och_min_pribit) - static_cast<int>(pred->och_min_pribit);
            if (pred->och_min_pribit == vipusk && p->och_min_pribit <= interval) {
                p->och_min_pribit = interval;
                p->och_sost = sost_uderj;
            } else if (pred->och_min_pribit != vipusk && pred->och_sost != sost_obgon && raznost <= interval) {
                p->och_min_pribit = static_cast<uint16_t>(pred->och_min_pribit + interval);
                p->och_sost = sost_uderj;
            } else {
                p->och_min_pribit = Minus_Minuta(p->och_min_pribit);
                if (pred->och_sost != sost_obgon && raznost > interval && p->och_sost == sost_uderj) p->och_sost = sost_dvij;
            }
        }
        // The random delay of a train coming from beyond the station.
        if (p->och_min_pribit > interval && p->stanz_formir != podhod_stanz) {
            const bool pass = p->tip_sostav == 2;
            const int n = Kol_Poezd_Vid(pass ? 1 : 0);
            const int sr = mas_nastr.size() > 15 ? mas_nastr[pass ? 14u : 15u] : 0;
            if (Random(n * 1440) < sr) {
                const int max_ch = mas_nastr.size() > 13 ? mas_nastr[pass ? 12u : 13u] : 0;
                p->och_opozd = static_cast<uint16_t>(Sluch_Opozd(max_ch * 60 - p->Vich_Opozd()));
                p->och_sost = Random(5) == 0 ? sost_opozd : sost_obgon;
            }
        }
        ++i;
    }
}

void Obrab_Ocheredei()
{
    for (size_t k = 0; k < ochered_podhod.size(); ++k)
        if (TOchered_Form *o = ochered_podhod[k].get()) o->Obrabotka();
}

} // namespace pult
