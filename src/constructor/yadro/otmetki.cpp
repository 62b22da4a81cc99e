/** @file otmetki.cpp The constructor's marks on the running diagram and the move of a station's fragment. */
#include "constructor/yadro/otmetki.h"

#include "display/kompoziciya.h"
#include "display/lampi.h"
#include "display/miganie.h"
#include "display/palitra.h"
#include "display/sekzii.h"
#include "model/globals.h"
#include "model/tablici.h"

namespace pult {

namespace {

/** Index in mas_dat of the anchor x of station st (1-based) in the view in use; 0 when outside. */
uint32_t Slovo_Yakorya(int st)
{
    if (st < 1 || st > Zagolovok(1)) return 0;
    return Zapis_Vida_Stanz(st, Nomer_Vida());
}

} // namespace

void Vse_Lampi(int s)
{
    for (int i = 0; i < kol_lamp; ++i) Ris_Lamp(i, s);
}

void Vse_Sekzii(int a)
{
    for (int s = 1; s < kol_sekz; ++s) Ust_Sekz(s, a);
}

void Vse_Strelki(bool minus)
{
    for (size_t i = 1; i < Strel.Count(); ++i)
        if (TRec_Strel *s = Strel.GetItem(i)) s->polojenie = minus ? 1 : 0;
}

void Vse_Mig_Lampi(bool vkl)
{
    for (int i = 0; i < kol_mig_lamp; ++i) Ust_Mig_Lamp(i, vkl ? 1 : 0);
}

int Yakor_X(int st)
{
    const uint32_t z = Slovo_Yakorya(st);
    return z == 0 ? 0 : Dat(z);
}

bool Ust_Yakor_X(int st, int x)
{
    const uint32_t z = Slovo_Yakorya(st);
    if (z == 0 || x < 0 || x > 65535) return false;
    if (Dat(z) == x) return true;
    mas_dat[z] = static_cast<uint16_t>(x);
    // A new composition shows the picture's own palette and every lamp dark: both put back as at start-up.
    const bool ok = ProrisMnemoshemi();
    Ust_Cvet_Fon();
    if (ok) Ris_Vse_Lampi();
    return ok;
}

} // namespace pult
