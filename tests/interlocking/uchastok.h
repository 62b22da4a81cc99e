/** @file uchastok.h The three-station fixture line of the interlocking tests, with fake ports and the clock.
 *
 * Station 2: route keys 11/41 to line sections 1 and 2; track I is section 5 (keys 21/31), track 2 section 6
 * (keys 22/32); switch 1 on section 3 (west throat), switch 2 on section 4 (east throat). Signals: 24 entry
 * from the west (end of block section 2), 25/26 exits east from I/2, 27/28 exits west, 29 entry from the east
 * (end of block section 7). Station 3's route 21 -> 11 leaves onto line section 2 with signal 60. */
#pragma once

#include "display/lampi.h"
#include "display/miganie.h"
#include "display/sekzii.h"
#include "falsh_porty.h"
#include "interlocking/komandi_pulta.h"
#include "interlocking/marshruti.h"
#include "model/sim_loop.h"
#include "interlocking/zavisimosti.h"
#include "model/dannie.h"
#include "model/globals.h"
#include "model/porty.h"
#include "model/tablici.h"
#include "model/topologiya.h"
#include "pomoshniki_pulta.h"
#include "zagruzka_linii.h"

#include <QFile>
#include <QStringList>
#include <gtest/gtest.h>

namespace pult::test {

/** Section states and lamp numbers of the fixture. */
namespace F {
constexpr int sv_vhod_z = 24, sv_vih_v_1 = 25, sv_vih_v_2 = 26, sv_vih_z_1 = 27, sv_vhod_v = 29, sv_vih_st3 = 60;
constexpr int tablichka_2 = 8; ///< the name-plate lamp of station 2
} // namespace F

/** Every test starts on the fixture line at 12:00:00.0 with the simulation running. */
class Uchastok : public ::testing::Test, protected Pomoshniki_Pulta {
protected:
    TFalsh_Porty porti;

    void SetUp() override { Nachat(); }
    /** The start of every test, again for each case of a table that needs a fresh line. */
    void Nachat()
    {
        shagi = TShagi{};
        ASSERT_TRUE(Zagruzit_Fail(QStringLiteral(PULT_FIXTURES "/tri_stanzii.dat")));
        porty.soobsh = &porti;
        porty.zvuk = &porti;
        porty.ekran = &porti;
        ASSERT_TRUE(Prov_Tablic_Marsh());
        Podkl_Zavisimosti();
        Otkrit_Zadan_DSP = nullptr;
        put_ostanovki = nullptr;
        V_Polden();
    }
    void TearDown() override
    {
        porty = TPorty{};
        shagi = TShagi{};
        put_ostanovki = nullptr;
    }

    /** Presses and releases the route keys of a pair at the selected station. */
    static void Para(int a, int b)
    {
        Najat_Marsh(a);
        Otpustit_Knopku();
        Najat_Marsh(b);
        Otpustit_Knopku();
    }
    /** Selects station st with its key and commands the pair (a, b), after a mode key when given (30..32). */
    static void Komanda(int st, int a, int b, int rejim = 0)
    {
        Knopka(16 + st);
        if (rejim) Knopka(rejim);
        Para(a, b);
    }
    static TRec_Strel &Str(int n) { return Strel.Item(static_cast<size_t>(n)); }
    static bool Mig(int i) { return sost_mig_lamp[static_cast<size_t>(i)] != 0; }
};

} // namespace pult::test
