/** @file marshruti.cpp Route requests and set routes: the tables, the once-per-second request work, the
 *  supervision of set routes and the closing signals. */
#include "interlocking/marshruti.h"

#include "display/lampi.h"
#include "display/miganie.h"
#include "display/sekzii.h"
#include "interlocking/peregoni.h"
#include "model/globals.h"
#include "model/poezd.h"
#include "model/porty.h"
#include "model/tablici.h"
#include "model/topologiya.h"

#include <algorithm>
#include <functional>
#include <limits>
#include <vector>

namespace pult {

uint32_t ind_marsh = 0;
int32_t kol_str_marsh = 0;
std::function<int(const TRec_Poezd &)> put_ostanovki;

namespace {

// The record last found belongs to the line it was found in.
[[maybe_unused]] const bool sbros_poiska = Dobavit_Sbros([] {
    ind_marsh = 0;
    kol_str_marsh = 0;
});

constexpr int max_sekz_marsh = 10; ///< a route reaches its last section within this many sections
constexpr int max_sekz_podhoda = 10; ///< sections ahead of a head within which a route's approach section is sought

/** How one request fared in a pass. */
enum class Ishod {
    Dalee,  ///< stays; the next request is worked
    Udalit, ///< dropped; the one that moves into its place is worked next
    Stop,   ///< stays; the rest of this step's request work is left out
};

/** How a walk along a route ended. */
enum class Prohod {
    Konec, ///< the last section was reached
    Stop,  ///< the visitor stopped it
    Sboi,  ///< no next section, or more than max_sekz_marsh sections
};

uint8_t &Sost(int s) { return sost_sekz[static_cast<size_t>(s)]; }

/** The direction of the route at ind_marsh. */
int Napr_Marsh() { return (Slovo_Marsh(0) / 10) % 2; }

/** The start signal of the route at ind_marsh (0 = none). */
int Sv_Marsh() { return Vich_Sv_Sekz(Slovo_Marsh(4), Napr_Marsh()); }

/** Walks the route at ind_marsh from the section after its approach section up to its last section, calling
 *  f(section) for each; f returns false to stop. Bounded, so that a route the switches or the data turned
 *  elsewhere can never run on. */
template <class F>
Prohod Proiti_Marsh(F f)
{
    const int d = Napr_Marsh();
    const int poslednyaya = Slovo_Marsh(5);
    int s = Slovo_Marsh(4);
    for (int shag = 0; shag < max_sekz_marsh; ++shag) {
        s = Vich_Sl_Sekz(s, d);
        if (s == 0) return Prohod::Sboi;
        if (!f(s)) return Prohod::Stop;
        if (s == poslednyaya) return Prohod::Konec;
    }
    return Prohod::Sboi;
}

/** Looks a request's route up in the table its type belongs to. A switches-only request may come from
 *  either table (train first); a shunting request is always the shunting table's. */
bool Find_Po_Tipu(int tip, int st, int a, int b)
{
    switch (tip) {
    case Zapros::Bez_Sign:
        return Find_Marsh(st, a, b, Tablica::Poezd) || Find_Marsh(st, a, b, Tablica::Manevr);
    case Zapros::Poezdnoi:
    case Zapros::Otmena_Poezd:
        return Find_Marsh(st, a, b, Tablica::Poezd);
    case Zapros::Manevrovi:
        return Find_Marsh(st, a, b, Tablica::Manevr);
    case Zapros::Otmena_Proch:
        return Find_Marsh(st, a, b, Tablica::Manevr) || Find_Marsh(st, a, b, Tablica::Poezd);
    default:
        return false;
    }
}

/** The table of a set route's type. */
bool Find_Gotov(const TRec_Marsh_Gotov &m)
{
    return Find_Marsh(m.gotov_stanz, m.gotov_nach, m.gotov_kon,
                      m.gotov_tip == Zapros::Manevrovi ? Tablica::Manevr : Tablica::Poezd);
}

/** Calls f(switch, position) for every switch word of the route at ind_marsh (every non-zero word). */
template <class F>
void Dlya_Strelok(F f)
{
    for (int k = 0; k < kol_str_marsh; ++k) {
        const int w = Slovo_Marsh(6 + k);
        if (w != 0) f(w % 100, w / 100);
    }
}

/** Stops the flashing of the two key lamps of the route at ind_marsh. */
void Stop_Mig()
{
    Ust_Mig_Lamp(Slovo_Marsh(2), 0);
    Ust_Mig_Lamp(Slovo_Marsh(3), 0);
}

void Udalit_Zapros(int i)
{
    zapros_marsh.erase(static_cast<size_t>(i));
    --kol_zapros_marsh;
}

void Udalit_Gotov(int i)
{
    marsh_gotov.erase(static_cast<size_t>(i));
    --kol_marsh_gotov;
}

/** The first set route of station st with keys (a, b), or -1. */
int Find_Gotov_Index(int st, int a, int b)
{
    for (int i = 0; i < kol_marsh_gotov; ++i) {
        const TRec_Marsh_Gotov &m = marsh_gotov[static_cast<size_t>(i)];
        if (m.gotov_stanz == st && m.gotov_nach == a && m.gotov_kon == b) return i;
    }
    return -1;
}

/** Types 4 and 5: the pending request is withdrawn, its throws cancelled, its lamps stop flashing. */
Ishod Otmena_Zaprosa(TRec_Zapros_Marsh &z)
{
    const int st = z.zapr_stanz, a = z.zapr_nach, b = z.zapr_kon;
    if (!Find_Po_Tipu(z.zapr_tip, st, a, b)) return Ishod::Udalit;
    Dlya_Strelok([](int n, int) {
        TRec_Strel &s = Strel.Item(static_cast<size_t>(n));
        s.polojenie_cel = 2;
        s.schet_perevoda = 0;
        s.faza_perevoda = 0;
    });
    Pod_Podsvetom(true, [&] {
        Stop_Mig();
        // A switches-only request may have taken its lamps from the other table.
        if (z.zapr_tip == Zapros::Otmena_Proch && Find_Marsh(st, a, b, Tablica::Poezd)) Stop_Mig();
    });
    return Ishod::Udalit;
}

/** Type 6: the signals of the matching set routes close; the request then waits to release the sections. */
Ishod Zakrit_Sv(TRec_Zapros_Marsh &z)
{
    bool est = false;
    for (int i = 0; i < kol_marsh_gotov; ++i) {
        const TRec_Marsh_Gotov m = marsh_gotov[static_cast<size_t>(i)];
        if (m.gotov_stanz != z.zapr_stanz || m.gotov_nach != z.zapr_nach || m.gotov_kon != z.zapr_kon) continue;
        est = true;
        if (!Find_Gotov(m)) continue; // a stale route: the supervision drops it
        if (const int sv = Sv_Marsh()) Ris_Lamp(sv, Lamp::Temno);
    }
    if (!est) return Ishod::Udalit;
    z.zapr_tip = Zapros::Otmena_Sekz;
    z.zapr_schet = 3;
    return Ishod::Dalee;
}

/** True when a train runs towards the start signal of the train route at ind_marsh and could not be trusted to
 *  stop before it: moving, in the route's direction, with its head on the approach section or no farther from the
 *  signal than it needs to come to a stand. A train at a stand has stopped before the signal. */
bool Poezd_Na_Podhode()
{
    const int d = Napr_Marsh();
    const int podhod = Slovo_Marsh(4);
    for (size_t i = 0; i < Poezd.Count(); ++i) {
        const TRec_Poezd *p = Poezd.GetItem(i);
        if (!p || p->vid_sostav == 0 || p->skorost == 0 || p->napr != d) continue;
        const int64_t predel = put_ostanovki ? put_ostanovki(*p) : std::numeric_limits<int64_t>::max();
        // From the head forwards along the train's own path: the signal stands at the far end of the approach
        // section, and rasst_gol is the head's distance to the far end of its section.
        int s = p->sekz_gol;
        int64_t do_sv = p->rasst_gol;
        for (int shag = 0; s != 0; ++shag) {
            if (s == podhod) {
                if (s == p->sekz_gol || do_sv <= predel) return true;
                break;
            }
            if (shag == max_sekz_podhoda || do_sv > predel) break;
            s = Vich_Sl_Sekz(s, d, Gruppi::Tiho); // a group not laid for the train yet is no fault ahead of it
            do_sv += Vich_Dlina_Sekz(s);
        }
    }
    return false;
}

/** Byte 6 of a cancel request, zero in every other request and in the saved state of older runs: 1 once the
 *  release of its route waits for a train approaching the closed signal. */
uint8_t &Uderzhan(TRec_Zapros_Marsh &z) { return z.rezerv6; }

/** True when the set route the type-7 request z releases is a train route with a train approaching its signal. */
bool Podhod_Zanyat(const TRec_Zapros_Marsh &z)
{
    const int g = Find_Gotov_Index(z.zapr_stanz, z.zapr_nach, z.zapr_kon);
    if (g < 0) return false;
    const TRec_Marsh_Gotov m = marsh_gotov[static_cast<size_t>(g)];
    return m.gotov_tip == Zapros::Poezdnoi && Find_Gotov(m) && Poezd_Na_Podhode();
}

/** True when section s is the switch section of a switch of the route at ind_marsh that no longer lies as the route
 *  needs (thrown behind a train that has passed it): a walk along the route that goes on from s leaves the route,
 *  into sections other routes may hold. */
bool Uhodit_S_Marshruta(int s)
{
    const TRec_Data_Str *z = Find_Data_Str(s);
    if (!z) return false;
    bool protiv = false;
    Dlya_Strelok([&](int n, int p) { protiv = protiv || (n == z->nom_str && Strel.Item(static_cast<size_t>(n)).polojenie != p); });
    return protiv;
}

/** Type 7: the sections still locked are released and the set route dropped. A train route that a train has
 *  entered keeps the sections ahead of the train: they are its path, released by the train as it runs through
 *  them, and the route stays for the supervision to drop once none is locked. Freed in front of a moving train,
 *  they would let another route be set across it. */
Ishod Osvobodit_Marsh(TRec_Zapros_Marsh &z)
{
    const int g = Find_Gotov_Index(z.zapr_stanz, z.zapr_nach, z.zapr_kon);
    if (g < 0) return Ishod::Udalit;
    const TRec_Marsh_Gotov m = marsh_gotov[static_cast<size_t>(g)];
    bool poezd_v_marshrute = false;
    if (Find_Gotov(m)) {
        Pod_Podsvetom(vibr_stanz == z.zapr_stanz, [&] {
            Proiti_Marsh([&](int s) {
                if (m.gotov_tip == Zapros::Poezdnoi && Sekz_Zanyata(s)) {
                    poezd_v_marshrute = true;
                    return false;
                }
                if (Sost(s) == 4) Ust_Sekz(s, 0);
                // Beyond a switch thrown since, the sections are not this route's: another route's are never freed.
                return !Uhodit_S_Marshruta(s);
            });
        });
    }
    if (!poezd_v_marshrute) Udalit_Gotov(g);
    return Ishod::Udalit;
}

/** Type 7 held by approach locking, once a second: released as soon as no train approaches its signal, or
 *  when the time release has run out. */
Ishod Derzhat_Marsh(TRec_Zapros_Marsh &z)
{
    if (z.zapr_schet == 0 || !Podhod_Zanyat(z)) return Osvobodit_Marsh(z);
    --z.zapr_schet;
    return Ishod::Dalee;
}

/** True when some set route whose start signal shows proceed meets `uslovie` (asked with the route at
 *  ind_marsh); the route lookup is left where the caller had it. */
bool Est_Marsh_Pod_Sv(const std::function<bool()> &uslovie)
{
    const uint32_t ind = ind_marsh;
    const int32_t kol = kol_str_marsh;
    bool da = false;
    for (int i = 0; i < kol_marsh_gotov && !da; ++i) {
        if (!Find_Gotov(marsh_gotov[static_cast<size_t>(i)])) continue;
        const int sv = Sv_Marsh();
        if (sv == 0 || sost_lamp[static_cast<size_t>(sv)] == 0) continue;
        da = uslovie();
    }
    ind_marsh = ind;
    kol_str_marsh = kol;
    return da;
}

/** True when a free section of the route at ind_marsh lies on a set route whose start signal shows proceed. A
 *  shunting route set over an occupied section leaves that section unlocked; once the section is freed it is
 *  still the shunting route's while its signal shows proceed into it, and no route may lock it meanwhile. */
bool Svobodnaya_Pod_Sv()
{
    std::vector<int> svobodnie;
    Proiti_Marsh([&](int s) {
        if (Sost(s) == 0) svobodnie.push_back(s);
        return true;
    });
    if (svobodnie.empty()) return false;
    return Est_Marsh_Pod_Sv([&] {
        bool est = false;
        Proiti_Marsh([&](int s) {
            est = std::find(svobodnie.begin(), svobodnie.end(), s) != svobodnie.end();
            return !est;
        });
        return est;
    });
}

/** Types 2 and 3 at their phase: every check, the countdown, then the route is locked and its signal opened. */
Ishod Ustanovit_Marsh(TRec_Zapros_Marsh &z)
{
    const bool poezd = z.zapr_tip == Zapros::Poezdnoi;
    // A shunting move out onto the line needs the block direction away from the station, as a departure does: a
    // train running towards the station would meet it head-on in the block section it locks.
    const TVihod_Pereg v = Pereg_Vihoda(z.zapr_stanz, z.zapr_kon);
    if (v.pereg != 0 && Pereg.Item(static_cast<size_t>(v.pereg)).napr_ab != v.napr) return Ishod::Dalee;
    // A train route needs every section free; a shunting route only none locked by another route.
    const Prohod r = Proiti_Marsh([poezd](int s) { return poezd ? Sost(s) == 0 : Sost(s) != 4; });
    if (r == Prohod::Sboi) {
        Soobsh_Oshibka_Shaga(QStringLiteral("Ошибка данных"), QStringLiteral("Невозможно вычислить конец маршрута"));
        return Ishod::Stop;
    }
    if (r == Prohod::Stop || Svobodnaya_Pod_Sv()) return Ishod::Dalee;
    if (z.zapr_schet > 0) {
        --z.zapr_schet;
        return Ishod::Dalee;
    }
    if (kol_marsh_gotov >= max_zapros) return Ishod::Dalee;
    Proiti_Marsh([](int s) {
        if (Sost(s) == 0 || Sost(s) == 4) Ust_Sekz(s, 4);
        return true;
    });
    if (const int sv = Sv_Marsh()) Ris_Lamp(sv, poezd ? Lamp::Zelen : Lamp::Svetlo);
    marsh_gotov.push_back({z.zapr_stanz, z.zapr_nach, z.zapr_kon, z.zapr_tip});
    ++kol_marsh_gotov;
    Stop_Mig();
    return Ishod::Udalit;
}

/** One request in one pass. */
Ishod Obrab_Zapros(TRec_Zapros_Marsh &z)
{
    const int tip = z.zapr_tip;
    if (tip >= Zapros::Otmena_Poezd && tip <= Zapros::Otmena_Sekz) {
        if (z.zapr_faza != tek_desyat) return Ishod::Dalee;
        if (tip == Zapros::Otmena_Sekz && Uderzhan(z)) return Derzhat_Marsh(z);
        if (z.zapr_schet > 0) {
            --z.zapr_schet;
            return Ishod::Dalee;
        }
        if (tip == Zapros::Otmena_Sv) return Zakrit_Sv(z);
        if (tip == Zapros::Otmena_Sekz) {
            if (Podhod_Zanyat(z)) {
                // Approach locking: the signal is closed, but a train that may not stop before it keeps its
                // path; released once every train there stands, or after the time release.
                Uderzhan(z) = 1;
                z.zapr_schet = vyderzhka_otmeni - 1;
                return Ishod::Dalee;
            }
            return Osvobodit_Marsh(z);
        }
        return Otmena_Zaprosa(z);
    }
    if (tip < Zapros::Bez_Sign || tip > Zapros::Manevrovi) return Ishod::Udalit; // no such request type
    // A pair no table holds (a stale or foreign entry) is never worked with another route's record.
    if (!Find_Po_Tipu(tip, z.zapr_stanz, z.zapr_nach, z.zapr_kon)) return Ishod::Udalit;
    if (!Strelki_Na_Meste()) return Ishod::Dalee;
    if (tip == Zapros::Bez_Sign) {
        Pod_Podsvetom(true, Stop_Mig);
        return Ishod::Udalit;
    }
    if (z.zapr_faza != tek_desyat) return Ishod::Dalee;
    return Ustanovit_Marsh(z);
}

/** One set route in the supervision: false when it is to be dropped. */
bool Kontrol_Odin(const TRec_Marsh_Gotov &m)
{
    if (!Find_Gotov(m)) return false;
    const int sv = Sv_Marsh();
    const bool gorit = sv != 0 && sost_lamp[static_cast<size_t>(sv)] > 0;
    if (gorit) {
        if (m.gotov_tip == Zapros::Manevrovi) {
            // Closed once the shunting unit has passed the signal completely; a route that leads nowhere
            // any more closes at once.
            const int pod = Slovo_Marsh(4);
            const int s1 = Vich_Sl_Sekz(pod, Napr_Marsh());
            if (s1 == 0 || (Sekz_Zanyata(s1) && Sost(pod) == 0)) Ris_Lamp(sv, Lamp::Temno);
        } else {
            // The train has entered, or a section was released, or the route cannot be walked.
            if (Proiti_Marsh([](int s) { return Sost(s) == 4; }) != Prohod::Konec) Ris_Lamp(sv, Lamp::Temno);
        }
        return true;
    }
    bool zamknuta = false;
    const Prohod r = Proiti_Marsh([&](int s) {
        if (Sost(s) == 4) zamknuta = true;
        return !zamknuta;
    });
    return zamknuta || r == Prohod::Sboi;
}

} // namespace

bool Find_Marsh(int st, int a, int b, int t)
{
    kol_str_marsh = 0;
    if (st < 1 || st > Zagolovok(1)) return false;
    uint32_t p = t == Tablica::Manevr ? nach_data_marsh_m() : nach_data_marsh_p();
    for (int s = 1; s < st; ++s) p += 2u + static_cast<uint32_t>(Dat(p + 1)) * (Dat(p) + 6u);
    const uint32_t n = Dat(p);
    const uint32_t kol = Dat(p + 1);
    kol_str_marsh = static_cast<int32_t>(n);
    uint32_t q = p + 2;
    for (uint32_t r = 0; r < kol; ++r, q += n + 6) {
        if (Dat(q) == a && Dat(q + 1) == b) {
            ind_marsh = q;
            return true;
        }
    }
    return false;
}

uint16_t Slovo_Marsh(int k) { return Dat(ind_marsh + static_cast<uint32_t>(k)); }

int Prot_Knopka(int key)
{
    if (key >= 21 && key <= 29) return key + 10;
    if (key >= 31 && key <= 39) return key - 10;
    return 0;
}

void Perevod_Str_Marsh()
{
    Dlya_Strelok([](int n, int p) {
        TRec_Strel &s = Strel.Item(static_cast<size_t>(n));
        if (s.polojenie == p) return;
        s.polojenie_cel = static_cast<uint8_t>(p);
        s.schet_perevoda = 4;
        s.faza_perevoda = static_cast<uint8_t>(tek_desyat);
    });
}

bool Strelki_Na_Meste()
{
    bool da = true;
    Dlya_Strelok([&](int n, int p) {
        if (Strel.Item(static_cast<size_t>(n)).polojenie != p) da = false;
    });
    return da;
}

bool Strelka_Pod_Sv(int n)
{
    return Est_Marsh_Pod_Sv([n] {
        bool est = false;
        Dlya_Strelok([&](int m, int) { est = est || m == n; });
        return est;
    });
}

bool Add_Zapros_Marsh(int tip, int st, int a, int b)
{
    if (kol_zapros_marsh >= max_zapros) return false;
    TRec_Zapros_Marsh z;
    z.zapr_stanz = static_cast<uint8_t>(st);
    z.zapr_nach = static_cast<uint8_t>(a);
    z.zapr_kon = static_cast<uint8_t>(b);
    z.zapr_tip = static_cast<uint8_t>(tip);
    z.zapr_schet = 2;
    z.zapr_faza = static_cast<uint8_t>(tek_desyat);
    zapros_marsh.push_back(z);
    ++kol_zapros_marsh;
    return true;
}

void Obrab_Zapros_Marsh()
{
    int i = 0;
    while (i < kol_zapros_marsh) {
        const Ishod r = Obrab_Zapros(zapros_marsh[static_cast<size_t>(i)]);
        if (r == Ishod::Stop) return;
        if (r == Ishod::Udalit)
            Udalit_Zapros(i);
        else
            ++i;
    }
}

void Kontrol_Marsh()
{
    int i = 0;
    while (i < kol_marsh_gotov) {
        const TRec_Marsh_Gotov m = marsh_gotov[static_cast<size_t>(i)];
        if (Kontrol_Odin(m))
            ++i;
        else
            Udalit_Gotov(i);
    }
    // Every tenth of a second: the pairs from the line's index, the block itself only when the index has none.
    if (const auto *pari = Pari_Zakr_Sv()) {
        for (const auto &[lamp, sekz] : *pari)
            if (sost_lamp[lamp] == Lamp::Zelen && Sekz_Zanyata(sekz)) Ris_Lamp(lamp, Lamp::Temno);
        return;
    }
    Prohod_Bloka(Blok::Zakr_Sv, nach_data_zakr_sv(), 2, "Kontrol_Marsh", [](uint32_t p) {
        const size_t lamp = Dat(p);
        if (sost_lamp[lamp] == Lamp::Zelen && Sekz_Zanyata(Dat(p + 1))) Ris_Lamp(static_cast<int>(lamp), Lamp::Temno);
    });
}

// ---- The check at load ----------------------------------------------------------------------------

namespace {

/** Checks the groups of one table: bounds, flashing indices and switch words. */
bool Prov_Tablici(Blok b, uint32_t p)
{
    const uint64_t konec = std::min<uint64_t>(Konec_Bloka(b), kol_znach);
    for (int st = 1; st <= Zagolovok(1); ++st) {
        if (p + 2ull > konec) return false;
        const uint32_t n = Dat(p), kol = Dat(p + 1);
        if (p + 2ull + uint64_t(kol) * (n + 6ull) > konec) return false;
        for (uint32_t r = 0, q = p + 2; r < kol; ++r, q += n + 6) {
            if (Dat(q + 2) >= kol_mig_lamp || Dat(q + 3) >= kol_mig_lamp) return false;
            bool byl_nol = false;
            for (uint32_t k = 0; k < n; ++k) {
                const int w = Dat(q + 6 + k);
                if (w == 0) { byl_nol = true; continue; }
                const int nom = w % 100, pol = w / 100;
                if (byl_nol || nom == 0 || pol > 1 || nom >= static_cast<int>(Strel.Count())) return false;
            }
        }
        p += 2 + kol * (n + 6);
    }
    return true;
}

/** The non-zero switch words of the route at ind_marsh, sorted. */
std::vector<int> Strelki_Marsh()
{
    std::vector<int> v;
    Dlya_Strelok([&](int n, int p) { v.push_back(n + 100 * p); });
    std::sort(v.begin(), v.end());
    return v;
}

} // namespace

bool Prov_Tablic_Marsh()
{
    if (!Prov_Tablici(Blok::Marsh_P, nach_data_marsh_p())) return Oshibka_Formata(Blok::Marsh_P);
    if (!Prov_Tablici(Blok::Marsh_M, nach_data_marsh_m())) return Oshibka_Formata(Blok::Marsh_M);
    // Requests and their cancels may find a pair in either table; both must then throw the same switches.
    uint32_t p = nach_data_marsh_p();
    for (int st = 1; st <= Zagolovok(1); ++st) {
        const uint32_t n = Dat(p), kol = Dat(p + 1);
        for (uint32_t r = 0, q = p + 2; r < kol; ++r, q += n + 6) {
            ind_marsh = q;
            kol_str_marsh = static_cast<int32_t>(n);
            const std::vector<int> poezd = Strelki_Marsh();
            if (Find_Marsh(st, Dat(q), Dat(q + 1), Tablica::Manevr) && Strelki_Marsh() != poezd)
                return Oshibka_Formata(Blok::Marsh_M);
        }
        p += 2 + kol * (n + 6);
    }
    return true;
}

} // namespace pult
