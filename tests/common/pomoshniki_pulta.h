/** @file pomoshniki_pulta.h What the tests of a line loaded into the model do to it: steps, console buttons, the
 *  section and lamp states, the clock set to noon. */
#pragma once

#include "interlocking/komandi_pulta.h"
#include "model/globals.h"
#include "model/sim_loop.h"

#include <cstddef>
#include <cstdint>

namespace pult::test {

/** Mixed into a fixture whose line is loaded into the shared state. */
struct Pomoshniki_Pulta {
    /** Runs n simulated steps of 100 ms. */
    static void Shagi(int n)
    {
        for (int i = 0; i < n; ++i) Shag_Modeli();
    }
    /** Presses and releases a console button. */
    static void Knopka(int n, bool shift = false)
    {
        Najat_Knopku(n, shift);
        Otpustit_Knopku();
    }
    static int Sekz(int s) { return sost_sekz[static_cast<size_t>(s)]; }
    static int Lampa(int l) { return sost_lamp[static_cast<size_t>(l)]; }
    static void Ust(int s, int a) { sost_sekz[static_cast<size_t>(s)] = static_cast<uint8_t>(a); }
    static TRec_Pereg &Per(int k) { return Pereg.Item(static_cast<size_t>(k)); }
    /** No console button held and no task dialog asked for, the clock at 12:00:00.0, the simulation running. */
    static void V_Polden()
    {
        knopka_najata = false;
        vizov_zadan_dsp = false;
        tek_chas = 12;
        tek_min = tek_sek = tek_desyat = 0;
        timer1_vkl = true;
    }
};

} // namespace pult::test
