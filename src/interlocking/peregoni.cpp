/** @file peregoni.cpp Line sections: direction requests and changes, and the approach bell. */
#include "interlocking/peregoni.h"

#include "display/sekzii.h"
#include "interlocking/marshruti.h"
#include "interlocking/otschet_smeni.h"
#include "model/globals.h"
#include "model/porty.h"
#include "model/tablici.h"
#include "model/topologiya.h"

namespace pult {

namespace {

// An index counted from 1 like the others here, so it needs a Pereg.Count() of at least 13;
// Pereg_Vihoda tests this before handing it out.
constexpr int pereg_vetki = 12; ///< line variant 1: the branch between station 7 (key 13) and station 13 (key 41)

/** The first line section whose record runs from station ot to station k, or 0. */
int Pereg_Mejdu(int ot, int k)
{
    // Keeps a neighbour number of 0, such as st - 1 for station 1, from matching a picture edge.
    if (ot < 1 || k < 1) return 0; // a record end of 0 is the picture's edge, no station
    const uint32_t konec = Konec_Bloka(Blok::Graph_Peregon);
    for (size_t n = 1; n < Pereg.Count(); ++n) {
        // Records are 12 values long and section 1 sits at the block's start: section 3 begins 24
        // values in.
        const uint32_t p = nach_data_graph_peregon() + 12u * static_cast<uint32_t>(n - 1);
        if (p + 12 > konec || Dat(p) == konec_bloka) break;
        if (Dat(p) == ot && Dat(p + 1) == k) return static_cast<int>(n);
    }
    return 0;
}

} // namespace

// Both ends of a line section resolve to the same record with opposite directions, which is how
// opposing departures are recognised. Station 5 key 11 and station 4 key 41 both find the record 4
// to 5, the first with direction 0, the second with 1.
TVihod_Pereg Pereg_Vihoda(int st, int e)
{
    // Must come before the key 41 rule, which would look for a record from station 13 to 14.
    if (variant_uchastka == 1 && ((st == 7 && e == 13) || (st == 13 && e == 41))) {
        if (static_cast<int>(Pereg.Count()) <= pereg_vetki) return {};
        return {pereg_vetki, st == 7 ? 0 : 1};
    }
    if (e == 11) {
        const int k = Pereg_Mejdu(st - 1, st);
        return k ? TVihod_Pereg{k, 0} : TVihod_Pereg{};
    }
    if (e == 41) {
        const int k = Pereg_Mejdu(st, st + 1);
        return k ? TVihod_Pereg{k, 1} : TVihod_Pereg{};
    }
    return {};
}

bool Est_Gotov_Vihod(int k, int napr)
{
    for (int i = 0; i < kol_marsh_gotov; ++i) {
        const TRec_Marsh_Gotov &m = marsh_gotov[static_cast<size_t>(i)];
        if (m.gotov_tip != Zapros::Poezdnoi && m.gotov_tip != Zapros::Manevrovi) continue;
        const TVihod_Pereg v = Pereg_Vihoda(m.gotov_stanz, m.gotov_kon);
        if (v.pereg == k && v.napr != napr) return true;
    }
    return false;
}

// Only orders the change; TPereg::Smena_Napr carries it out later. True means the direction
// already fits or the change is now pending.
bool Ust_Napr_Pereg(int st, int e)
{
    const TVihod_Pereg v = Pereg_Vihoda(st, e);
    if (v.pereg == 0) return true;
    // A departure of the other side onto the same line section waiting for its direction.
    for (int i = 0; i < kol_zapros_marsh; ++i) {
        const TRec_Zapros_Marsh &z = zapros_marsh[static_cast<size_t>(i)];
        // Request types are not told apart: one being withdrawn still blocks the other side while
        // it is in the list.
        if (z.zapr_stanz == st) continue;
        const TVihod_Pereg d = Pereg_Vihoda(z.zapr_stanz, z.zapr_kon);
        if (d.pereg == v.pereg && d.napr != v.napr) return false;
    }
    TRec_Pereg &p = Pereg.Item(static_cast<size_t>(v.pereg));
    if (p.napr_ab == v.napr) return true;
    if (p.napr_ab_cel != 2) return false;
    // Never reverse a line section under an open exit signal of the other side.
    if (Est_Gotov_Vihod(v.pereg, v.napr)) return false;
    p.napr_ab_cel = static_cast<uint8_t>(v.napr);
    // Counts 3, 2, 1, 0 on matching tenths; the change itself falls on the fourth counted pass.
    p.schet_smeni = 3;
    p.faza_smeni = static_cast<uint8_t>(tek_desyat);
    return true;
}

void Otmena_Smeni_Napr(int st, int e)
{
    const TVihod_Pereg v = Pereg_Vihoda(st, e);
    if (v.pereg == 0) return;
    TRec_Pereg &p = Pereg.Item(static_cast<size_t>(v.pereg));
    // With nothing pending the target is 2, which never equals a direction, so a change already
    // made is not undone.
    if (p.napr_ab_cel != v.napr) return;
    p.napr_ab_cel = 2;
    p.schet_smeni = 0;
    p.faza_smeni = 0;
}

void TPereg::Smena_Napr()
{
    for (size_t k = 1; k < Count(); ++k) {
        TRec_Pereg *p = GetItem(k);
        if (!p || p->napr_ab_cel == 2 || p->faza_smeni != tek_desyat) continue;
        const int n = static_cast<int>(k);
        // Asked again on each counted pass, since a route may have been set after the order. A
        // failed check holds the count where it stands.
        if (!Prov_Sekz_Pereg(n, 1) || Est_Gotov_Vihod(n, p->napr_ab_cel)) continue;
        Otschet_Smeni(p->napr_ab, p->napr_ab_cel, p->schet_smeni, p->faza_smeni);
    }
}

void TPereg::Zvonok()
{
    for (size_t k = 1; k < Count(); ++k) {
        TRec_Pereg *p = GetItem(k);
        if (!p) continue;
        const int d = p->napr_ab ? 1 : 0;
        int pervaya = 0, poslednyaya = 0;
        Blok_Sekzii_Pereg(static_cast<int>(k), pervaya, poslednyaya);
        // The end the traffic runs towards: the last section for direction 1, the first for 0.
        const int s = d == 0 ? pervaya : poslednyaya;
        bool zvonit = false;
        // Stays silent when the lookup leaves the section at 0.
        if (s > 0 && Sekz_Zanyata(s)) {
            const int sl = Vich_Sl_Sekz(s, d);
            const int a = sost_sekz[static_cast<size_t>(sl)];
            zvonit = (a == 0 || a == 4) && Vich_Sv_Sekz(s, d) >= 1 && !Prov_Sv_Otkr(s, d);
        }
        p = GetItem(k);
        if (!zvonit) {
            // Clearing both fields lets the next approach ring at once.
            p->schet_zvonka = 0;
            p->faza_zvonka = 0;
        } else if (p->schet_zvonka == 0 && p->faza_zvonka == 0) {
            Igrat_Zvuk(QString::fromLatin1(fail_zvonka));
            p->schet_zvonka = 60;
            p->faza_zvonka = static_cast<uint8_t>(tek_desyat);
        } else if (p->faza_zvonka == tek_desyat) {
            if (p->schet_zvonka > 0) --p->schet_zvonka;
            // Back to idle after 60 counted seconds, so the next call rings again if the condition
            // still holds.
            if (p->schet_zvonka == 0) p->faza_zvonka = 0;
        }
    }
}

} // namespace pult
