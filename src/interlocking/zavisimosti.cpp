/** @file zavisimosti.cpp The interlocking's entries in the loop's hook table. */
#include "interlocking/zavisimosti.h"

#include "display/lampi.h"
#include "display/sekzii.h"
#include "interlocking/marshruti.h"
#include "interlocking/peregoni.h"
#include "model/sim_loop.h"
#include "model/globals.h"
#include "model/zapros_napr.h"

namespace pult {

// Ties the simulation loop to the interlocking, and puts the interlocking's shared state to rest.
// The hooks are lambdas without captures that reach the global objects when the loop calls them.
// The highlight and lamp hooks are filled only while empty, so ones already plugged survive the
// call.
void Podkl_Zavisimosti()
{
    shagi.Perevod_Strel = [] { Strel.Perevod(); };
    shagi.Obrab_Zapros_Marsh = [] { Obrab_Zapros_Marsh(); };
    shagi.Smena_Napr = [] { Pereg.Smena_Napr(); };
    shagi.Zvonok = [] { Pereg.Zvonok(); };
    shagi.Kontrol_Marsh = [] { Kontrol_Marsh(); };
    ust_napr_pereg = [](int st, int e) { return Ust_Napr_Pereg(st, e); };
    if (!shagi.Vikl_Podsvet)
        shagi.Vikl_Podsvet = [] {
            if (podsvet_vkl) Ust_Podsvet(0, 1);
        };
    if (!shagi.Ris_Lamp) shagi.Ris_Lamp = [](int lamp, int sost) { Ris_Lamp(lamp, sost); };
}

void Zavisimosti_V_Pokoe()
{
    zapros_marsh.clear();
    marsh_gotov.clear();
    kol_zapros_marsh = kol_marsh_gotov = 0;
    // Assigning over the present size zeroes the table but keeps its length, so section numbers
    // stay valid indexes.
    sost_sekz.assign(sost_sekz.size(), 0);
    sost_lamp.assign(sost_lamp.size(), 0);
    sost_mig_lamp.assign(sost_mig_lamp.size(), 0);
    // Index 0 is skipped as in Perevod, which also passes over a target of 2.
    for (size_t i = 1; i < Strel.Count(); ++i) Strel.Item(i) = TRec_Strel{0, 2, 0, 0};
}

} // namespace pult
