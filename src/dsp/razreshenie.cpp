/** @file razreshenie.cpp Departure permissions: lamp look-up and the per-step countdown. */
#include "dsp/razreshenie.h"

#include "display/lampi.h"
#include "model/globals.h"
#include "model/tablici.h"

namespace pult {

int Lamp_Razr(int st, int chet)
{
    if (st < 1 || st > Zagolovok(1) || chet < 0 || chet > 1) return 0;
    const uint32_t z = Zapis_Fragm(st) + 9u + static_cast<uint32_t>(chet);
    if (z >= Konec_Bloka(Blok::Graph_Fragm)) return 0;
    const int lamp = Dat(z);
    return lamp < kol_lamp ? lamp : 0;
}

bool Razr_Gorit(int st, int chet)
{
    const int lamp = Lamp_Razr(st, chet);
    return lamp > 0 && sost_lamp[static_cast<size_t>(lamp)] == Lamp::Svetlo;
}

void Pogasit_Razr(int st, int chet)
{
    if (const int lamp = Lamp_Razr(st, chet)) Ris_Lamp(lamp, Lamp::Temno);
}

namespace {

/** One permission count: steps in its tenth, and at its end clears the phase and darkens the lamp. */
void Otschet(int st, int chet, uint8_t &schet, uint8_t &faza)
{
    if (schet == 0 || faza != tek_desyat) return;
    if (--schet > 0) return;
    faza = 0;
    Pogasit_Razr(st, chet);
}

} // namespace

void Razresh_Otschet()
{
    const int n = std::min<int>(Zagolovok(1), static_cast<int>(Stanz.Count()) - 1);
    for (int st = 1; st <= n; ++st) {
        TRec_Stanz *s = Stanz.GetItem(static_cast<size_t>(st));
        if (!s) continue;
        Otschet(st, 0, s->razr_ch, s->faza_razr_ch);
        Otschet(st, 1, s->razr_n, s->faza_razr_n);
    }
}

} // namespace pult
