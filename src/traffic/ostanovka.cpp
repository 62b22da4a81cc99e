/** @file ostanovka.cpp The distance a train needs to come to a stand. */
#include "traffic/ostanovka.h"

#include "model/topologiya.h"
#include "platform/sys/sistema.h"
#include "traffic/dinamika.h"

#include <algorithm>

namespace pult {

namespace {

constexpr int sek_reakcii = 6;   ///< seconds a driver may run on before he acts on a stop ahead (a starting train
                                 ///< goes on accelerating towards the 20 km/h a closed block end allows)
constexpr uint8_t tormoz = 128;  ///< uskor from here up is braking

/** round(x / 10 + 0.01): one second's change of speed at an acceleration of x cm/s². */
int Izmen(int x) { return static_cast<int>(Okrugl(x / 10.0 + 0.01)); }

} // namespace

int Vich_Put_Ostanovki(const TRec_Poezd &p)
{
    int v = p.skorost;
    if (v == 0) return 0;
    const int du = std::max<int>(p.d_usk, 1); // a rate of 0 would never wind the acceleration down
    int a = p.uskor < tormoz ? p.uskor : 0;
    int put = 0;
    // Until the driver acts, an accelerating train goes on gaining acceleration and speed; then it winds its
    // acceleration down by d_usk a second, still gaining speed, and only then brakes.
    for (int s = 0; s < sek_reakcii; ++s) {
        put += v;
        if (a > 0) {
            a = std::min(a + du, std::max<int>(a, p.max_usk * 10));
            v += Izmen(a);
        }
    }
    for (int n = 0; a > 0 && n < max_proekcii; ++n, a -= du) {
        put += v;
        v += Izmen(a);
    }
    // A train already braking has a rate above the braking's first one: braking from the start is the longer.
    return put + p.Vich_Rasst_Torm(v, 0);
}

bool Pozdno_Dlya_Ostanovki(const TRec_Poezd &p)
{
    const int put = Vich_Put_Ostanovki(p);
    int s = p.sekz_gol;
    int do_konca = p.rasst_gol;
    for (int shag = 0, predel = Predel_Prohoda(); !Blok_Uchastok(s) && shag < predel && do_konca < put; ++shag) {
        s = Vich_Sl_Sekz(s, p.napr);
        if (s == 0) break;
        do_konca += Vich_Dlina_Sekz(s);
    }
    return do_konca < put;
}

} // namespace pult
