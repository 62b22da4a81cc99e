/** @file normativ.cpp Planned times, required stops and stopping points from the threads, the plan and Data_Ost_Lok. */
#include "model/normativ.h"

#include "model/globals.h"
#include "model/tablici.h"
#include "platform/sys/sistema.h"

namespace pult {

namespace {

constexpr uint32_t dlina_zag_niti = 7;   ///< thread header: four numbers, last station, start and end kinds
constexpr uint32_t dlina_ost_lok = 7;    ///< words of a Data_Ost_Lok record
constexpr int64_t okno_ostanovki = 40000; ///< a stopping point counts within 4 km ahead

/** The first value index past the block that holds index z (the next block start, or the end of the values). */
uint32_t Konec_Posle(uint32_t z)
{
    uint32_t konec = kol_znach;
    for (const TNach_Bloka &n : nach_blokov)
        if (n.naiden && n.nach > z && n.nach < konec) konec = n.nach;
    return konec;
}

/** The thread block of a train kind and the parity of its number. */
Blok Blok_Niti(int vid, int nom)
{
    const bool chet = nom % 2 == 0;
    if (vid == 2) return chet ? Blok::Graf_Pass_Ch : Blok::Graf_Pass_N;
    return chet ? Blok::Graf_Gruz_Ch : Blok::Graf_Gruz_N;
}

/** The start of the thread after the one at nit, or konec when it runs to the block's end unfinished. */
uint32_t Sled_Nit(uint32_t nit, uint32_t konec)
{
    const uint16_t posl = Dat(nit + 4);
    for (uint32_t t = nit + dlina_zag_niti; t + 3 <= konec; t += 3)
        if (Dat(t) == posl) return t + 3;
    return konec;
}

/** The first Data_Ost_Lok record of a station, or -1. */
int64_t Zapis_Ost_Lok(int stanz)
{
    return Najti_Zapis(Blok::Ost_Lok, dlina_ost_lok, [&](uint32_t z) { return Dat(z) == stanz; });
}

/** The first train on the line with this number, or null. */
const TRec_Poezd *Poezd_Po_Nomeru(int nom)
{
    for (size_t i = 0; i < Poezd.Count(); ++i) {
        const TRec_Poezd *p = Poezd.GetItem(i);
        if (p && p->vid_sostav != 0 && p->nom_poezd == nom) return p;
    }
    return nullptr;
}

/** The freight stop: formed here 120..179, bound here stop + up to 170, elsewhere the stop or the time left to the
 *  thread's departure, never below 70 when it is cut to that. */
int Stoyanka_Gruz(int stanz, int f, int diff, const TRec_Poezd *p)
{
    if (f == 0) return 0;
    if (p && p->stanz_formir == stanz) return 120 + Random(60);
    int r = f + Random(21);
    if (p && p->stanz_naznach == stanz) return r + Random(150);
    if (diff > 0 && diff < r) {
        r = diff;
        if (r < 70) r = 70 + Random(6);
    }
    return r;
}

/** The passenger stop: at least the standard stop plus up to a third of it, or until the thread's departure. */
int Stoyanka_Pass(int s, int diff, int nom)
{
    if (s == 0) {
        if (diff >= 1) return diff;
        return nom > 900 ? 1 : 0;
    }
    if (s > diff) return s + Random(static_cast<int>(Okrugl(s / 3.0)));
    return diff;
}

} // namespace

int Tek_Minuti() { return tek_chas * 60 + tek_min; }

bool Prohod_Plana(const std::function<bool(uint32_t)> &rec)
{
    if (!nach_blokov[static_cast<int>(Blok::Plan_Form)].naiden) return false;
    const uint32_t konec = Konec_Bloka(Blok::Plan_Form);
    uint32_t z = Nach(Blok::Plan_Form);
    while (z < konec) {
        if (Dat(z) == konec_bloka) return true;
        if (z + 10 > konec) return false;
        if (Dat(z + 9) != 0 && z + 11 > konec) return false;
        const uint32_t dlina = Dat(z + 9) == 0 ? 10u : 11u + Dat(z + 10);
        if (z + dlina > konec) return false;
        if (!rec(z)) return true;
        z += dlina;
    }
    return false;
}

int64_t Find_Nit(int vid, int nom)
{
    if (nom == 0 || (vid != 1 && vid != 2)) return -1;
    const Blok b = Blok_Niti(vid, nom);
    if (!nach_blokov[static_cast<int>(b)].naiden) return -1;
    const uint32_t konec = Konec_Bloka(b);
    for (uint32_t z = Nach(b); z + dlina_zag_niti <= konec && Dat(z) != konec_bloka; z = Sled_Nit(z, konec))
        for (uint32_t k = 0; k < 4; ++k)
            if (Dat(z + k) == nom) return z;
    return -1;
}

int64_t Find_Troika(uint32_t nit, int stanz)
{
    const uint32_t konec = Konec_Posle(nit);
    if (nit + dlina_zag_niti > konec) return -1;
    const uint16_t posl = Dat(nit + 4);
    for (uint32_t t = nit + dlina_zag_niti; t + 3 <= konec; t += 3) {
        if (Dat(t) == stanz) return t;
        if (Dat(t) == posl) break;
    }
    return -1;
}

int Vich_Vremya_Graf(int stanz, int vid, int nom, int rejim, const TRec_Poezd *poezd)
{
    // A stop outside a station (station 0) has neither a thread triple nor a Data_Ost_Lok record.
    if (stanz <= 0) return 0;
    int diff = 0;
    if (vid == 1 || vid == 2) {
        const int64_t nit = Find_Nit(vid, nom);
        const int64_t t = nit < 0 ? -1 : Find_Troika(static_cast<uint32_t>(nit), stanz);
        if (t >= 0) {
            const int prib = Dat(static_cast<uint32_t>(t) + 1);
            const int otpr = Dat(static_cast<uint32_t>(t) + 2);
            if (rejim == 1) return Minuti_Grafika(prib != 0 ? prib : otpr);
            if (prib == 0) return 0; // the train passes there
            diff = Minuti_Grafika(otpr) - Tek_Minuti();
            if (diff > 180) diff -= 1440;
            if (diff < -1260) diff += 1440;
        } else if (rejim == 1 || vid == 2) {
            return 0; // no plan time; a passenger train without a thread stop never stops
        }
    } else if (rejim == 1) {
        return 0;
    }

    const int64_t z = Zapis_Ost_Lok(stanz);
    if (z < 0) return 0;
    const uint32_t r = static_cast<uint32_t>(z);
    switch (vid) {
    case 1:
        return Stoyanka_Gruz(stanz, Dat(r + 6), diff, poezd ? poezd : Poezd_Po_Nomeru(nom));
    case 2:
        return Stoyanka_Pass(Dat(r + 5), diff, nom);
    case 4:
        return Dat(r + 6) == 0 ? 0 : 5 + Random(6);
    default:
        return 0;
    }
}

int Vich_Rasst_Ost(int64_t poz, int vid, int nom, int napr, int sdelano)
{
    if (vid != 2) return 0;
    const int64_t z = Najti_Zapis(Blok::Ost_Lok, dlina_ost_lok, [&](uint32_t r) {
        if (sdelano != 0 && Dat(r) == sdelano) return false;
        const int64_t d = napr == 0 ? (Dat(r + 1) * 1000LL + Dat(r + 2)) * 10 - poz
                                    : poz - (Dat(r + 3) * 1000LL + Dat(r + 4)) * 10;
        return d > 0 && d < okno_ostanovki;
    });
    if (z < 0) return 0;
    const uint32_t r = static_cast<uint32_t>(z);
    const int64_t d = napr == 0 ? (Dat(r + 1) * 1000LL + Dat(r + 2)) * 10 - poz
                                : poz - (Dat(r + 3) * 1000LL + Dat(r + 4)) * 10;
    return Vich_Vremya_Graf(Dat(r), 2, nom, 0) > 0 ? static_cast<int>(d) : 0;
}

} // namespace pult
