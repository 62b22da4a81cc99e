/** @file razreshenie_test.cpp Departure permissions: the 120 s of a lamp lit by "Разр. Ч" / "Разр. Н", the
 *  count's own tenth, and stations without a permission lamp. */
#include "dsp_liniya.h"

#include "dsp/razreshenie.h"

namespace pult::test {

namespace {
constexpr int razr_ch = 33, razr_n = 34; ///< console buttons "Разр. Ч" and "Разр. Н"
} // namespace

/** The permission lamps of the bundled line, by station and parity: 0 where the station has none. */
TEST_F(DSP_Liniya, PermissionLampsOfTheLine)
{
    struct { int st, chet, lamp; } const tabl[] = {
        {1, 0, 0}, {1, 1, 326}, {3, 0, 322}, {3, 1, 327}, {5, 0, 323}, {5, 1, 328},
        {7, 0, 324}, {7, 1, 329}, {12, 0, 325}, {12, 1, 0}, {2, 0, 0}, {13, 1, 0}, {0, 0, 0}, {14, 0, 0}, {3, 2, 0},
    };
    for (const auto &t : tabl) EXPECT_EQ(Lamp_Razr(t.st, t.chet), t.lamp) << t.st << "/" << t.chet;
}

/** A lamp lit with the key goes dark exactly 120 simulated seconds later, in the tenth of the press. */
TEST_F(DSP_Liniya, PermissionLastsTwoMinutes)
{
    struct { int st, knopka, lamp; bool chet; } const tabl[] = {
        {3, razr_ch, 322, true}, {3, razr_n, 327, false}, {12, razr_ch, 325, true}, {1, razr_n, 326, false},
    };
    for (const auto &t : tabl) {
        SCOPED_TRACE(t.st);
        Shagi(3); // the press falls in tenth 3
        Knopka(16 + t.st);
        Knopka(t.knopka);
        ASSERT_EQ(Lampa(t.lamp), Lamp::Svetlo);
        const TRec_Stanz &s = St(t.st);
        EXPECT_EQ(t.chet ? s.faza_razr_ch : s.faza_razr_n, 3);
        Shagi(300); // 30 s
        EXPECT_EQ(t.chet ? s.razr_ch : s.razr_n, 90);
        Shagi(899); // 119.9 s after the press
        EXPECT_EQ(Lampa(t.lamp), Lamp::Svetlo);
        EXPECT_EQ(t.chet ? s.razr_ch : s.razr_n, 1);
        Shagi(1);
        EXPECT_EQ(Lampa(t.lamp), Lamp::Temno);
        EXPECT_EQ(t.chet ? s.razr_ch : s.razr_n, 0);
        EXPECT_EQ(t.chet ? s.faza_razr_ch : s.faza_razr_n, 0);
        Shagi(600);
        EXPECT_EQ(Lampa(t.lamp), Lamp::Temno);
        tek_desyat = 0;
    }
}

/** The count steps only in its own tenth: a count with phase 7 loses one second per ten steps, in tenth 7. */
TEST_F(DSP_Liniya, CountStepsInItsOwnTenth)
{
    St(5).razr_n = 2;
    St(5).faza_razr_n = 7;
    Ust_Lampu(328, Lamp::Svetlo);
    Shagi(6); // tenths 1..6
    EXPECT_EQ(St(5).razr_n, 2);
    Shagi(1); // tenth 7
    EXPECT_EQ(St(5).razr_n, 1);
    Shagi(9);
    EXPECT_EQ(St(5).razr_n, 1);
    EXPECT_EQ(Lampa(328), Lamp::Svetlo);
    Shagi(1);
    EXPECT_EQ(St(5).razr_n, 0);
    EXPECT_EQ(Lampa(328), Lamp::Temno);
}

/** A lamp put out by a duty officer stays dark while the count runs on to its end. */
TEST_F(DSP_Liniya, LampPutOutEarlyCountRunsOn)
{
    Knopka(16 + 7);
    Knopka(razr_ch);
    Pogasit_Razr(7, 0);
    EXPECT_EQ(Lampa(324), Lamp::Temno);
    EXPECT_EQ(St(7).razr_ch, 120);
    Shagi(1200);
    EXPECT_EQ(St(7).razr_ch, 0);
    EXPECT_FALSE(Razr_Gorit(7, 0));
}

/** Station 1 has no even permission lamp: a count there (from an old saved state) ends without touching lamp
 *  0, which is station 1's name plate, lit while the station is selected. */
TEST_F(DSP_Liniya, NoLampMeansLampZeroUntouched)
{
    Knopka(16 + 1);
    ASSERT_EQ(Lampa(0), Lamp::Svetlo);
    Knopka(razr_ch); // no even permission at station 1
    EXPECT_EQ(St(1).razr_ch, 0);
    St(1).razr_ch = 1;
    St(1).faza_razr_ch = 1;
    Shagi(1);
    EXPECT_EQ(St(1).razr_ch, 0);
    EXPECT_EQ(Lampa(0), Lamp::Svetlo);
    EXPECT_FALSE(Razr_Gorit(1, 0));
    Pogasit_Razr(1, 0);
    EXPECT_EQ(Lampa(0), Lamp::Svetlo);
}

/** The countdown runs in every line variant. */
TEST_F(DSP_Liniya, CountsInAnyVariant)
{
    variant_uchastka = 2;
    St(3).razr_ch = 1;
    St(3).faza_razr_ch = 1;
    Ust_Lampu(322, Lamp::Svetlo);
    Shagi(1);
    EXPECT_EQ(Lampa(322), Lamp::Temno);
}

} // namespace pult::test
