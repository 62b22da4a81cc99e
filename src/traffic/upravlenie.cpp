/** @file upravlenie.cpp The driver of one train: the limit under it, the look-ahead, the target speed, the
 *  acceleration state with a limited jerk, and the speed. */
#include "traffic/upravlenie.h"

#include "model/globals.h"
#include "model/pomoshniki.h"
#include "model/porty.h"
#include "model/topologiya.h"
#include "platform/sys/sistema.h"
#include "traffic/dinamika.h"

#include <algorithm>

namespace pult {

namespace {

constexpr int max_shagov_hvosta = 10; ///< sections from head back to tail that the limit walk may take
constexpr int gorizont_skanov = 20000; ///< dm: how far ahead the scans look
constexpr uint8_t tormoz = 128;       ///< uskor from here up is braking by uskor − 128

/** round(x / 10 + 0.01): one second's change of speed at an acceleration of x cm/s². */
int Izmen(int x) { return static_cast<int>(Okrugl(x / 10.0 + 0.01)); }

/** A byte that stops at 0 and 255. */
uint8_t Bait(int v) { return static_cast<uint8_t>(std::clamp(v, 0, 255)); }

/** The decision state of one worked second. */
struct TReshenie {
    TRec_Poezd &p;
    int v;          ///< projected speed
    int gorizont;
    int uskorenie = 1;
    int ogr_cel = 0;
    int prichina = 0;

    /** Weighs the restriction (s, d) at the projected speed. */
    void operator()(int s, int d) { p.Vich_Rejim_Torm(v, s, d, gorizont, prichina, uskorenie, ogr_cel); }
};

/** The horizon of the driving mode at speed v (dm). */
int Gorizont(int rejim, int v)
{
    const double shag = 500.0 / 3.0;
    if (rejim == 1) return static_cast<int>(Okrugl(v * 900 / shag + 0.001));
    if (rejim == 2) return static_cast<int>(Okrugl(v * 300 / shag + 0.001));
    return 0;
}

/** The limit before a closed block end L dm ahead: about 60, 20 and 5 km/h. */
int Ogr_Pered_Zakritym(int L) { return L > 4000 ? 167 : L > 1000 ? 56 : 14; }

/** The distance from the head to the end of the first block section ahead (the head's own when it is one). */
int Rasst_Do_Bloka(const TRec_Poezd &p)
{
    int L = p.rasst_gol;
    if (Blok_Uchastok(p.sekz_gol)) return L;
    int s = p.sekz_gol;
    for (int shag = 0, predel = Predel_Prohoda(); shag < predel; ++shag) {
        s = Vich_Sl_Sekz(s, p.napr);
        if (s == 0) break;
        L += Vich_Dlina_Sekz(s);
        if (Blok_Uchastok(s)) break;
    }
    return L;
}

/** Step 4: the projection of the acceleration being wound down from now. False when it met a dead end (the
 *  scans are then left out). S, D and T follow the projected head. */
bool Proekciya(TRec_Poezd &p, TReshenie &w, int &S, int &D, int &T, int &max2)
{
    T = w.v;
    const int du = std::max<int>(p.d_usk, 1); // a rate of 0 would never wind the acceleration down
    for (int a = p.uskor, n = 0; a > 0 && n < max_proekcii; ++n) {
        D -= w.v;
        T += w.v;
        if (D < 0) {
            const int sl = Vich_Sl_Sekz(S, p.napr);
            if (sl == 0) {
                w(0, 10);
                return false;
            }
            S = sl;
            D += Vich_Dlina_Sekz(S);
            if (p.Vich_Svetofor(S) == 0) {
                if (Blok_Uchastok(S))
                    max2 = D > 4000 ? std::min(max2, 167) : D > 1000 ? std::min(max2, 56) : D > 250 ? std::min(max2, 14) : 0;
                else
                    max2 = std::min(max2, 167);
                w(max2, D);
            }
        }
        max2 = std::min(max2, Vich_Ogr_Skor(S, p.vid_sostav));
        w(max2, D);
        w.v += Izmen(a);
        a -= du;
    }
    return true;
}

/** Step 5: the signals ahead from (S, D). */
void Skan_Signalov(TRec_Poezd &p, TReshenie &w, int S, int D, int max_skorost)
{
    int s = max_skorost, d = D;
    for (int shag = 0, predel = Predel_Prohoda(); shag <= predel; ++shag) {
        const bool blok = Blok_Uchastok(S);
        int aspekt = -1;
        if (blok) {
            aspekt = p.Vich_Svetofor(S);
            if (aspekt == 0) {
                if (D > 4000) s = 56, d = D - 4000;
                else if (D > 1000) s = 14, d = D - 1000;
                else s = 0, d = D;
            } else if (aspekt == 1) {
                s = 167, d = D;
            }
            w(s, d);
        }
        if ((blok && aspekt == 0) || D > gorizont_skanov) return;
        S = Vich_Sl_Sekz(S, p.napr);
        if (S == 0) {
            w(0, D);
            return;
        }
        D += Vich_Dlina_Sekz(S);
    }
}

/** Step 6: the speed limits of the sections ahead from (S, D), D being the distance to each one's start. */
void Skan_Ogranichenii(TRec_Poezd &p, TReshenie &w, int S, int D)
{
    for (int shag = 0, predel = Predel_Prohoda(); shag <= predel; ++shag) {
        if (D >= gorizont_skanov || (Blok_Uchastok(S) && p.Vich_Svetofor(S) == 0)) return;
        S = Vich_Sl_Sekz(S, p.napr);
        if (S == 0) return;
        w(Vich_Ogr_Skor(S, p.vid_sostav), D);
        D += Vich_Dlina_Sekz(S);
    }
}

/** Step 7: the passenger stopping point do_ost ahead, T being the projected travel. Once the driver has decided
 *  to stop for it he goes on stopping until the train stands: weighed afresh each second, the braking distance of
 *  the slowed train falls below the distance left and the brake would be released at the threshold, one second
 *  braking and the next not, and the train would run through. A point already passed (1 dm left, the projection
 *  of an accelerating train having been short) is a stop as soon as the train can make it. */
void Ostanovka(TRec_Poezd &p, TReshenie &w, int T)
{
    const int d = p.do_ost - T;
    w(0, d);
    if (p.skorost > 0 && p.Vich_Rasst_Torm(w.v, 0) >= d - p.zapas_rasst * 10) p.ostanovka = 1;
    if (p.ostanovka) {
        w.uskorenie = -1;
        w.ogr_cel = 0;
        w.prichina = 2;
    }
}

/** Sets the target at limit o less its margin. */
void Cel(TRec_Poezd &p, int o)
{
    p.zapas_skor = Bait(p.Vich_Popr_Skor(o));
    p.skor_cel = Bait_Minus(o, p.zapas_skor);
}

/** Step 8: the target speed. */
void Reshit(TRec_Poezd &p, const TReshenie &w, int svetofor, int max_skorost, int max2)
{
    if (w.uskorenie < 0) {
        Cel(p, w.ogr_cel);
    } else if (w.uskorenie > 0) {
        if (w.ogr_cel == 0 && p.uskor > tormoz && p.skorost < 10) {
            p.skor_cel = p.zapas_skor = 0;
        } else if (svetofor == 0 && p.skorost == 0) {
            p.skor_cel = p.zapas_skor = 0;
        } else {
            Cel(p, max_skorost);
        }
    }
    if (p.skorost > 15 && w.uskorenie >= 0 && max2 < max_skorost) Cel(p, max2);
    if (p.rejim < 3 && w.uskorenie == 0 && w.ogr_cel > 0 && p.rasst_gol > 5000) Cel(p, max_skorost);
}

/** Releases braking by d: the rest below 128 turns into acceleration of that amount. */
void Otpustit(TRec_Poezd &p, int d)
{
    const int u = p.uskor - d;
    p.uskor = Bait(u < tormoz ? tormoz - u : u);
}

} // namespace

void Vich_Uskor(TRec_Poezd &p, int v, int max2)
{
    if (p.skor_cel > p.skorost) {
        if (p.uskor >= tormoz) {
            Otpustit(p, p.d_torm);
        } else if (p.skor_cel > v) {
            if (p.uskor < p.max_usk * 10 && p.tr_stoyanka == 0) {
                if (p.skorost == 0 && p.uskor == 0 && p.zaderjka > 0)
                    --p.zaderjka; // the driver's start delay
                else
                    p.uskor = Bait(p.uskor + p.d_usk);
            }
        } else {
            p.uskor = Bait_Minus(p.uskor, p.d_usk);
            if (p.zapas_skor + v > max2 && v - p.skor_cel > 2) p.skorost = Bait_Minus(p.skorost, 1);
        }
    } else if (p.skor_cel < p.skorost) {
        if (p.uskor >= tormoz) {
            // The speed at which the braking would end if it were released from now.
            int w = p.skorost;
            const int dt = std::max<int>(p.d_torm, 1);
            for (int m = p.uskor - tormoz, n = 0; m > 0 && n < max_proekcii; ++n) {
                w -= Izmen(m);
                m -= dt;
            }
            w = std::max(w, 0);
            if (w - p.skor_cel == 1) {
                p.skorost = Bait_Minus(p.skorost, 1);
                --w;
            }
            if (p.skor_cel < w) {
                if (p.uskor - tormoz < p.max_torm * 10) p.uskor = Bait(p.uskor + p.d_torm);
            } else {
                Otpustit(p, p.d_torm);
            }
        } else if (p.uskor == 0) {
            p.uskor = Bait(tormoz + p.d_torm);
        } else {
            const uint8_t r = static_cast<uint8_t>(p.uskor - p.d_usk);
            p.uskor = r > tormoz ? static_cast<uint8_t>(tormoz - r) : r; // the byte wrapped: braking of the rest
        }
    }
}

void Vich_Skorost(TRec_Poezd &p)
{
    if (p.uskor > tormoz) {
        const int m = p.uskor - tormoz;
        if (p.skorost <= Okrugl(m / 10.0)) {
            p.skorost = 0;
            p.uskor = 0;
            return;
        }
        if (m < 5 && p.skorost - p.skor_cel == 1)
            p.skorost = Bait_Minus(p.skorost, 1);
        else
            p.skorost = Bait_Minus(p.skorost, Izmen(m));
        if (p.skor_cel >= p.skorost && p.skor_cel - p.skorost < 5 && m < 8) {
            p.skorost = p.skor_cel;
            p.uskor = 0;
        }
    } else if (p.uskor >= 1 && p.uskor < tormoz) {
        if (p.uskor < 5 && p.skor_cel - p.skorost == 1)
            p.skorost = Bait(p.skorost + 1);
        else
            p.skorost = Bait(p.skorost + Izmen(p.uskor));
        if (p.skor_cel <= p.skorost && p.skorost - p.skor_cel < 5 && p.uskor < 8) {
            p.skorost = p.skor_cel;
            p.uskor = 0;
        }
    }
}

int Vich_Ogr_Pod_Poezdom(TRec_Poezd &p)
{
    int ogr = 255;
    bool oshibka = false;
    for (int s = p.sekz_gol, shag = 0;;) {
        ogr = std::min(ogr, Vich_Ogr_Skor(s, p.vid_sostav));
        if (s == p.sekz_hv) break;
        s = ++shag <= max_shagov_hvosta ? Vich_Sl_Sekz(s, 1 - p.napr) : 0;
        if (s == 0) {
            oshibka = true;
            break;
        }
    }
    if (!oshibka) {
        p.pokazano &= static_cast<uint8_t>(~Pokazano::prohod);
    } else if (!(p.pokazano & Pokazano::prohod)) {
        p.pokazano |= Pokazano::prohod;
        Soobsh_Oshibka_Shaga(QStringLiteral("Ошибка!"),
                             QStringLiteral("Ошибка при вычислении следующей секции (поезд №%1, секция - %2h)")
                                 .arg(p.nom_poezd).arg(Hex4(p.sekz_gol)));
    }
    return std::min<int>(ogr, p.max_skorost_poezd);
}

int Upravlenie_Poezdom(TRec_Poezd &p, int svetofor)
{
    const uint32_t id = p.id;
    int max_skorost = Vich_Ogr_Pod_Poezdom(p);
    if (Poezd.Find_po_id(id) != &p) return max_skorost; // removed while the walk's box was open
    if (svetofor == 0) max_skorost = std::min(max_skorost, Ogr_Pered_Zakritym(Rasst_Do_Bloka(p)));

    TReshenie w{p, p.skorost, Gorizont(p.rejim, p.skorost)};
    int max2 = max_skorost;
    int S = p.sekz_gol, D = p.rasst_gol, T = 0;
    bool skani = true;
    if (p.uskor >= 1 && p.uskor < tormoz) skani = Proekciya(p, w, S, D, T, max2);
    if (skani) {
        Skan_Signalov(p, w, S, D, max_skorost);
        Skan_Ogranichenii(p, w, S, D);
    }
    if (p.do_ost == 0 || p.skorost == 0) p.ostanovka = 0;
    if (p.do_ost > 0) Ostanovka(p, w, T);

    Reshit(p, w, svetofor, max_skorost, max2);
    Vich_Uskor(p, w.v, max2);
    Vich_Skorost(p);
    return max_skorost;
}

} // namespace pult
