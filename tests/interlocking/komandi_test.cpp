/** @file komandi_test.cpp The console commands: selection and its time-out, one command per press, modes,
 *  permissions, the highlight, and every command refused while paused. */
#include "uchastok.h"

namespace pult::test {

using Komandi = Uchastok;

// A station key is the station number plus 16, so 18 selects station 2. One step is a tenth of a
// second, which makes the time-out 200 steps: still selected after 199, gone at the next.
TEST_F(Komandi, SelectionLightsThePlateAndEndsTwentySecondsLater)
{
    Shagi(3);
    Knopka(18);
    EXPECT_EQ(vibr_stanz, 2);
    EXPECT_EQ(Lampa(F::tablichka_2), 2);
    // A start key is left pending on purpose, so that its clearing at the time-out can be seen.
    Najat_Marsh(11);
    Otpustit_Knopku();
    Shagi(199);
    EXPECT_EQ(vibr_stanz, 2);
    Shagi(1);
    EXPECT_EQ(vibr_stanz, 0);
    EXPECT_EQ(Lampa(F::tablichka_2), 0);
    EXPECT_EQ(knopka_nach, 0) << "the pending key goes with the selection";
}

TEST_F(Komandi, PressingTheKeyAgainRestartsTheTwentySecondsAndClearsKeysAndModes)
{
    Knopka(18);
    // Without a restart the selection would end 50 steps after the second press; the 199 steps
    // below run well past that point.
    Shagi(150);
    Knopka(30);
    Najat_Marsh(11);
    Otpustit_Knopku();
    Knopka(18);
    EXPECT_EQ(rejim_bez_sign, 0);
    EXPECT_EQ(knopka_nach, 0);
    Shagi(199);
    EXPECT_EQ(vibr_stanz, 2);
    Shagi(1);
    EXPECT_EQ(vibr_stanz, 0);
}

TEST_F(Komandi, SelectingAnotherStationMovesThePlateLight)
{
    Knopka(17);
    Knopka(19);
    EXPECT_EQ(vibr_stanz, 3);
    // Lamp 0 is the plate of station 1, lamp 16 that of station 3.
    EXPECT_EQ(Lampa(0), 0);
    EXPECT_EQ(Lampa(16), 2);
}

// The first press gives start key 11; the repeat and key 6 are ignored until the release, so no
// end key appears. Pressed again after it, key 6 gives 21 and completes the request 11 to 21.
TEST_F(Komandi, HeldKeyGivesOneCommandUntilItsRelease)
{
    Knopka(18);
    Najat_Knopku(2, false); // route key 11 held
    Najat_Knopku(2, false); // the keyboard's repeat
    Najat_Knopku(6, false); // and another key meanwhile
    EXPECT_EQ(knopka_nach, 11);
    EXPECT_EQ(knopka_kon, 0);
    Otpustit_Knopku();
    Najat_Knopku(6, false);
    Otpustit_Knopku();
    EXPECT_EQ(kol_zapros_marsh, 1);
    EXPECT_EQ(zapros_marsh[0].zapr_kon, 21);
}

TEST_F(Komandi, ButtonNumbersGiveTheKeypadCodes)
{
    // The codes do not follow the button order (1 gives 12, 2 gives 11), so each pair is listed.
    // Buttons 4 and 9 carry no route key and must give 0.
    const int kodi[][2] = {{1, 12}, {2, 11}, {3, 13}, {5, 22}, {6, 21}, {7, 23}, {8, 25}, {10, 32},
                           {11, 31}, {12, 33}, {13, 35}, {14, 42}, {15, 41}, {16, 43}, {4, 0}, {9, 0}};
    for (const auto &k : kodi) EXPECT_EQ(Kod_Knopki_Marsh(k[0]), k[1]) << k[0];
}

TEST_F(Komandi, RouteKeyWithoutASelectedStationDoesNothing)
{
    Knopka(2);
    EXPECT_EQ(knopka_nach, 0);
    Knopka(18);
    Knopka(6);
    EXPECT_EQ(knopka_nach, 21) << "the first press after selecting is the start key";
}

// Keys 30, 32 and 31 arm switches only, shunting and cancelling. Arming one clears the one before,
// so a command cannot carry two modes.
TEST_F(Komandi, ModeKeysArmOneModeOnlyWithASelectedStation)
{
    Knopka(30);
    EXPECT_EQ(rejim_bez_sign, 0);
    Knopka(18);
    Knopka(30);
    Knopka(32);
    EXPECT_EQ(rejim_bez_sign, 0);
    EXPECT_EQ(rejim_manevr, 1);
    EXPECT_EQ(rejim_otmena, 0);
    Knopka(31);
    EXPECT_EQ(rejim_manevr, 0);
    EXPECT_EQ(rejim_otmena, 1);
}

TEST_F(Komandi, PermissionLightsTheLampOfAStationWorkedByItsDutyOfficer)
{
    Knopka(18);
    // Seven steps bring the press to tenth 7, the value faza_razr_ch must then hold.
    Shagi(7);
    Knopka(30);
    Knopka(33);
    EXPECT_EQ(rejim_bez_sign, 0) << "a permission key clears the modes";
    EXPECT_EQ(Lampa(67), 2);
    EXPECT_EQ(Stanz.Item(2).razr_ch, 120);
    EXPECT_EQ(Stanz.Item(2).faza_razr_ch, 7);
    // Set by hand, because running off 30 seconds would also end the 20-second selection that the
    // second press needs.
    Stanz.Item(2).razr_ch = 90;
    Knopka(33);
    EXPECT_EQ(Stanz.Item(2).razr_ch, 120) << "a second press starts the 120 s again";
    Knopka(34); // no odd permission lamp
    EXPECT_EQ(Stanz.Item(2).razr_n, 0);
}

TEST_F(Komandi, PermissionAtAStationWithoutDutyOfficerOnlyClearsTheModes)
{
    Knopka(19);
    // A mode is armed first, so that its clearing shows even though no permission is given.
    Knopka(32);
    Knopka(33);
    EXPECT_EQ(rejim_manevr, 0);
    EXPECT_EQ(Stanz.Item(3).razr_ch, 0);
}

TEST_F(Komandi, EveryCommandIsRefusedWhilePausedButTheTaskDialogOpens)
{
    int dialog = 0;
    Otkrit_Zadan_DSP = [&](int st) { dialog = st; };
    // The station is selected before the pause; otherwise the route, mode and permission keys
    // would be ignored for want of a selection and the test would prove nothing about the pause.
    Knopka(18);
    timer1_vkl = false;
    Knopka(17);
    EXPECT_EQ(vibr_stanz, 2);
    Knopka(2);
    EXPECT_EQ(knopka_nach, 0);
    Knopka(30);
    EXPECT_EQ(rejim_bez_sign, 0);
    Knopka(33);
    EXPECT_EQ(Lampa(67), 0);
    Najat_Podsvet();
    EXPECT_FALSE(podsvet_vkl);
    EXPECT_TRUE(knopka_najata) << "the flag is set all the same";
    Otpustit_Podsvet();
    EXPECT_FALSE(knopka_najata);

    Najat_Knopku(19, true); // Shift with the key of station 3 (worked by a duty officer)
    EXPECT_EQ(dialog, 3);
    EXPECT_FALSE(knopka_najata) << "the dialog branch leaves the flag alone";
    Najat_Knopku(18, true); // station 2 has no task dialog: Shift selects (refused while paused)
    EXPECT_TRUE(knopka_najata);
    Otpustit_Knopku();
}

// The dialog is decided before the held-key check: key 23 opens it for station 7 while key 2 is
// down. With vizov_zadan_dsp set, a press without Shift does the same, here for station 28 - 16 =
// 12, and selects nothing.
TEST_F(Komandi, TaskDialogOpensEvenWhileAKeyIsHeldAndOnRightClickRequest)
{
    int dialog = 0;
    Otkrit_Zadan_DSP = [&](int st) { dialog = st; };
    Najat_Knopku(2, false);
    Najat_Knopku(23, true);
    EXPECT_EQ(dialog, 7);
    Otpustit_Knopku();
    vizov_zadan_dsp = true;
    Najat_Knopku(28, false);
    EXPECT_EQ(dialog, 12);
    EXPECT_EQ(vibr_stanz, 0);
}

// The release may not depend on the selection or the pause, or the highlight would stay on after
// the key is up.
TEST_F(Komandi, ReleasingTheHighlightKeyAlwaysSwitchesTheHighlightOff)
{
    Najat_Podsvet(); // no station selected: nothing shown
    EXPECT_FALSE(podsvet_vkl);
    Otpustit_Podsvet();
    Knopka(18);
    Najat_Podsvet();
    EXPECT_TRUE(podsvet_vkl);
    timer1_vkl = false; // paused while held
    Otpustit_Podsvet();
    EXPECT_FALSE(podsvet_vkl);
    EXPECT_FALSE(knopka_najata);
}

// The key is never released here, so only the time-out can have switched the highlight off.
TEST_F(Komandi, TheSelectionsEndSwitchesTheHighlightOff)
{
    Knopka(18);
    Najat_Podsvet();
    Shagi(200);
    EXPECT_FALSE(podsvet_vkl);
    EXPECT_EQ(vibr_stanz, 0);
}

} // namespace pult::test
