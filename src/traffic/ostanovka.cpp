/** @file ostanovka.cpp The distance a train needs to come to a stand. */
#include "traffic/ostanovka.h"

#include "model/topologiya.h"
#include "platform/sys/sistema.h"
#include "traffic/dinamika.h"

#include <algorithm>

namespace pult {

namespace {

constexpr int sek_reakcii = 2;   ///< seconds a driver may run on before his next worked second sees the stop
constexpr uint8_t tormoz = 128;  ///< uskor from here up is braking

} // namespace

int Vich_Put_Ostanovki(const TRec_Poezd &p)
{
    int v = p.skorost;
    if (v == 0) return 0;
    int put = sek_reakcii * v;
    // An accelerating train first winds its acceleration down by d_usk a second and gains speed meanwhile.
    if (p.uskor > 0 && p.uskor < tormoz) {
        const int du = std::max<int>(p.d_usk, 1);
        for (int a = p.uskor, n = 0; a > 0 && n < max_proekcii; ++n, a -= du) {
            put += v;
            v += static_cast<int>(Okrugl(a / 10.0 + 0.01));
        }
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
