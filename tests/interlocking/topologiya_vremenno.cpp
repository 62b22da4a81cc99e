/** @file topologiya_vremenno.cpp The topology queries for the tests until the model's own are built. */
#if !__has_include("model/topologiya.h")
#include "interlocking/topologiya_zapros.h"
#include "model/globals.h"

namespace pult {

namespace {
uint32_t Zapis(int s) { return nach_data_sl_sekz() + 13u * static_cast<uint32_t>(s - 1); }
} // namespace

int Vich_Sl_Sekz(int s, int d)
{
    const uint32_t p = Zapis(s) + (d == 1 ? 0u : 3u);
    const int w = Dat(p);
    if (w == 0) return Dat(p + 1);
    return Strel.Item(static_cast<size_t>(w)).polojenie == 0 ? Dat(p + 1) : Dat(p + 2);
}

int Vich_Sv_Sekz(int s, int d) { return Dat(Zapis(s) + (d == 1 ? 8u : 9u)); }

bool Prov_Sv_Otkr(int s, int d)
{
    const int l = Vich_Sv_Sekz(s, d);
    if (l == 0) return false;
    return sost_lamp[static_cast<size_t>(l)] == 3 && Vich_Sl_Sekz(Vich_Sl_Sekz(s, d), 1 - d) == s;
}

} // namespace pult
#endif
