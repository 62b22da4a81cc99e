/** @file dinamika.cpp The dynamics of one train: aspect ahead, characteristics, margins, braking, reversal. */
#include "traffic/dinamika.h"

#include "model/globals.h"
#include "model/pomoshniki.h"
#include "model/porty.h"
#include "model/poezd.h"
#include "model/topologiya.h"
#include "platform/sys/sistema.h"

#include <algorithm>

namespace pult {

namespace {

constexpr int max_shagov_reversa = 10; ///< sections behind the head that a reversal may walk
constexpr int dlina_zapisi_plana = 10; ///< words of a plan record without its list

/** One second's fall of speed at braking rate r (cm/s²). */
int Padenie(int r) { return static_cast<int>(Okrugl(r / 10.0 + 0.01)); }

/** The minutes of the day of a timetable time HHMM. */
int Minuti(int hhmm) { return hhmm / 100 * 60 + hhmm % 100; }

/** True when no section after block section b in direction d, up to and including the next block section,
 *  holds a train. A train that passes the end of b enters all of them before it passes another block end, so
 *  this is the last test it makes of them: whatever signals the line data has (none at all between the
 *  station tracks and the first block section of a line section is possible), no train runs into another. */
bool Put_Do_Bloka_Svoboden(int b, int d)
{
    // A dead end holds nobody.
    return Do_Bloka(b, d, [](int s) { return !Sekz_Zanyata(s); }, true);
}

/** The test of the end of block section b for a train of direction d: its signal open, or, without a signal,
 *  the section after it there and free; and in both cases no train on the way to the next block section. */
bool Prohod_Bloka(int b, int d)
{
    if (Vich_Sv_Sekz(b, d) != 0) {
        if (!Prov_Sv_Otkr(b, d)) return false;
    } else {
        const int sl = Vich_Sl_Sekz(b, d);
        if (sl == 0 || !Sekz_Svobodna(sl)) return false;
    }
    return Put_Do_Bloka_Svoboden(b, d);
}

} // namespace

bool Blok_Uchastok(int s) { return s != 0 && Vich_Dlina_Sekz(s) >= dlina_bloka; }

int Predel_Prohoda() { return std::max<int>(kol_sekz, 1); }

uint8_t Bait_Minus(int a, int b) { return static_cast<uint8_t>(std::clamp(a - b, 0, 255)); }

int TRec_Poezd::Vich_Svetofor(int sekz) const
{
    if (vid_sostav != 1 && vid_sostav != 2 && vid_sostav != 4) return 0;
    const int predel = Predel_Prohoda();
    // Walks from s (itself first) to the first block section; misses give `net`. A walk that finds no block
    // section within the number of sections runs round a cycle: the safe side, a stop.
    auto k_bloku = [&](int s, int &blok) {
        for (int shag = 0; shag <= predel; ++shag) {
            if (s == 0) return 1;
            if (Blok_Uchastok(s)) {
                blok = s;
                return 0;
            }
            s = Vich_Sl_Sekz(s, napr);
        }
        return 2;
    };
    int b1 = 0;
    if (k_bloku(sekz, b1) != 0) return 0;
    if (!Prohod_Bloka(b1, napr)) return 0;
    int b2 = 0;
    switch (k_bloku(Vich_Sl_Sekz(b1, napr), b2)) {
    case 1: return 1;
    case 2: return 0;
    default: return Prohod_Bloka(b2, napr) ? 2 : 1;
    }
}

int TRec_Poezd::Ust_Harakt(int rejim_h)
{
    if (rejim_h != 2) return vid_sostav;
    auto usk = [](int v, int g1, int g2, int g3) {
        if (v < g1) return 3 + Random(2);
        if (v <= g2) return 2 + Random(2);
        if (v <= g3) return 2;
        return 1;
    };
    switch (vid_sostav) {
    case 1:
        max_usk = static_cast<uint8_t>(usk(ves, 16, 30, 40));
        d_usk = ves < 21 ? 2 : 1;
        break;
    case 2:
        max_usk = static_cast<uint8_t>(usk(ves, 8, 15, 20));
        d_usk = ves < 11 ? 2 : 1;
        break;
    case 4:
        max_usk = static_cast<uint8_t>(3 + Random(2));
        d_usk = 2;
        break;
    default: return vid_sostav;
    }
    max_torm = 2;
    d_torm = 2;
    return vid_sostav;
}

int TRec_Poezd::Vich_Popr_Skor(int v) const
{
    if (v <= 10) return 0;
    const double x = std::max(std::min(v / 250.0 + 0.15, 1.0), 0.2);
    const int c = static_cast<int>(Okrugl(zapas_skor2 * x + 0.0001));
    int r = rejim < 3 ? c : 0;
    if (rejim == 1 && v - c > zapas_skor1) r = v - zapas_skor1;
    return std::clamp(r, 0, 255);
}

int TRec_Poezd::Vich_Rasst_Torm(int a, int b) const
{
    b = std::max(b, 0);
    if (b >= a) return 0;
    const int dt = std::max<int>(d_torm, 1); // a rate that never grows would never stop the train
    const int predel_r = max_torm * 10;
    int r = dt;
    auto rost = [&] {
        if (r < predel_r) r += dt;
    };
    int summa = 0;
    if (b == 0) {
        for (int v = a, n = 0; v > 0 && n < max_proekcii; ++n) {
            summa += v;
            v -= Padenie(r);
            rost();
        }
        return summa;
    }
    const int sered = static_cast<int>(Okrugl(a - (a - b) / 2.0 + 0.01));
    for (int h = a, l = b, n = 0; h >= sered && n < max_proekcii; ++n) {
        summa += h == sered ? sered : h + l;
        const int d = Padenie(r);
        h -= d;
        l += d;
        rost();
    }
    return summa;
}

void TRec_Poezd::Vich_Rejim_Torm(int v, int scorost_ogr, int rasst_do_ogr, int gorizont, int &prichina,
                                 int &uskorenie, int &ogr_cel) const
{
    const int zs = zapas_skor, zr = zapas_rasst;
    auto reshenie = [&](int p, int u) {
        prichina = p;
        uskorenie = u;
        ogr_cel = scorost_ogr;
    };
    if (uskorenie > 0 && scorost_ogr <= v + zs && v + zs - scorost_ogr < 15 && rasst_do_ogr - (zr + 5) * 10 < 10 * v)
        reshenie(1, 0);
    if (scorost_ogr < v + zs &&
        Vich_Rasst_Torm(v, scorost_ogr - Vich_Popr_Skor(scorost_ogr)) >= rasst_do_ogr - zr * 10)
        reshenie(2, -1);
    if (uskorenie == 1 && rejim < 3 && gorizont * 10 > rasst_do_ogr && scorost_ogr <= v + zs) reshenie(3, 0);
    if (rejim < 3 && gorizont * 10 > rasst_do_ogr && scorost_ogr > v + zs && (scorost_ogr < ogr_cel || ogr_cel == 0) &&
        scorost_ogr - v + zs < 20)
        reshenie(4, -1);
}

bool TRec_Poezd::Smena_Napr()
{
    const int gol = sekz_gol, hv = sekz_hv;
    const int rg = rasst_gol, rh = rasst_hv;
    napr = napr == 1 ? 0 : 1;
    rasst_gol = static_cast<uint16_t>(std::clamp(Vich_Dlina_Sekz(hv) - rh, 0, 65535));
    rasst_hv = static_cast<uint16_t>(std::clamp(Vich_Dlina_Sekz(gol) - rg, 0, 65535));
    sekz_gol = static_cast<uint16_t>(hv);
    sekz_hv = static_cast<uint16_t>(gol);
    Sdvig_Km(*this, napr == 0 ? dlina_sost : -static_cast<int>(dlina_sost));

    const uint8_t a = sost_sekz[sekz_gol];
    if (a != 1 && a != 2) return true;
    // The whole walk first: a walk that fails leaves every state as it was, never half of them flipped.
    std::vector<int> sekzii{sekz_gol};
    for (int s = sekz_gol, shag = 0; s != sekz_hv; ++shag) {
        s = shag < max_shagov_reversa ? Vich_Sl_Sekz(s, 1 - napr) : 0;
        if (s == 0) {
            Soobsh_Oshibka_Shaga(QStringLiteral("Ошибка!"),
                                 QStringLiteral("Ошибка при вычислении следующей секции (поезд №%1, секция - %2h)")
                                     .arg(nom_poezd).arg(Hex4(sekz_gol)));
            return false;
        }
        sekzii.push_back(s);
    }
    for (int s : sekzii) {
        uint8_t &b = sost_sekz[static_cast<size_t>(s)];
        b = b == 1 ? 2 : 1;
    }
    return true;
}

int TRec_Poezd::Vich_Opozd() const
{
    const uint32_t konec = Konec_Bloka(Blok::Plan_Form);
    uint32_t p = nach_data_plan_form();
    int plan = -1;
    // The walk never leaves the block: a block without its end marker is no plan.
    while (p < konec && Dat(p) != konec_bloka) {
        if (p + dlina_zapisi_plana > konec) break;
        const uint32_t dlina = Dat(p + 9) != 0 ? dlina_zapisi_plana + 1u + (p + 10 < konec ? Dat(p + 10) : 0u)
                                               : static_cast<uint32_t>(dlina_zapisi_plana);
        if (Dat(p + 1) == nom_poezd) {
            plan = Dat(p);
            break;
        }
        p += dlina;
    }
    if (plan < 0) return 1;
    int d = Minuti(plan) - (tek_chas * 60 + tek_min) - och_min_pribit;
    if (d > 180) d -= 1440;
    if (d < -1260) d += 1440;
    return -5 * static_cast<int>(Okrugl(d / 5.0));
}

void Sdvig_Km(TRec_Poezd &p, int dm)
{
    int km = p.km;
    int dm_v_km = p.km_dm + dm;
    while (dm_v_km >= 10000) {
        dm_v_km -= 10000;
        ++km;
    }
    while (dm_v_km < 0) {
        dm_v_km += 10000;
        --km;
    }
    p.km = static_cast<uint16_t>(km);
    p.km_dm = static_cast<uint16_t>(dm_v_km);
}

} // namespace pult
