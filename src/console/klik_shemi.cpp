/** @file klik_shemi.cpp The stations' areas on the diagram and what a click on one does. */
#include "console/klik_shemi.h"

#include "display/kompoziciya.h"
#include "interlocking/komandi_pulta.h"
#include "model/globals.h"
#include "model/tablici.h"

namespace pult {

TOblast_Stanz Oblast_Stanz(int s, int v)
{
    const uint32_t f = Zapis_Fragm(s);
    const int x0 = Dat(f), y1 = Dat(f + 3), x1 = Dat(f + 2), ax = Dat(f + 4), ay = Dat(f + 5);
    const uint32_t z = Zapis_Vida_Stanz(s, v);
    const int vx = Dat(z), vy = Dat(z + 1), h = Dat(z + 2);
    // Shifts the fragment so its anchor ax lands on vx: x0=10, x1=210, ax=50, vx=300 give
    // 260..460. The third value ignores the fragment's rows.
    return {vx - ax + x0, vx - ax + x1, vy - 100 - h, vy - ay + y1 + 10};
}

int Stanz_V_Tochke(int x, int y)
{
    const int v = Nomer_Vida();
    // Where areas overlap, the lowest station number wins.
    for (int s = 1; s <= Zagolovok(1); ++s)
        if (Oblast_Stanz(s, v).Soderzhit(x, y)) return s;
    return 0;
}

Klik_Shemi Deistvie_Klika(int knopka, int s)
{
    // Also drops the 0 of a click outside the stations; 1..12 become console keys 17..28 in
    // Image_mnemMouseDown.
    if (s < 1 || s > 12) return Klik_Shemi::Nichego;
    if (knopka == 1) return Klik_Shemi::Vibor;
    if (knopka == 2 && Est_Zadan_DSP(s)) return Klik_Shemi::Zadanie;
    return Klik_Shemi::Nichego;
}

} // namespace pult
