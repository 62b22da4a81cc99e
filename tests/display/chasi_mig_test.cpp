/** @file chasi_mig_test.cpp Clock digits and the colon; flashing lamps and their phases. */
#include "display/chasi.h"
#include "display/kartina.h"
#include "display/lampi.h"
#include "display/miganie.h"
#include "fixtura.h"

#include <gtest/gtest.h>

using namespace pult;

namespace {

// One probe point inside each segment, measured from the left edge of the digit. The row number is
// the segment's bit in the mask: top, upper right, lower right, bottom, lower left, upper left,
// middle.
constexpr int tochki[7][2] = {{6, 2}, {14, 4}, {14, 13}, {6, 20}, {3, 13}, {3, 4}, {6, 11}};

/** The segment mask a digit cell shows now. */
int Maska(int pos)
{
    int m = 0;
    for (int n = 0; n < 7; ++n) {
        const uint8_t c = Pix(image_clock, cifr_chas_x[pos] + tochki[n][0], tochki[n][1]);
        // A probe of some third colour fails the test but does not stop it; its bit stays 0.
        EXPECT_TRUE(c == Ind::Goluboi || c == Ind::Temno);
        if (c == Ind::Goluboi) m |= 1 << n;
    }
    return m;
}

TEST(Chasi, FaceIsBuiltInWithSeparateDarkSegments)
{
    // The clock picture is shared by the tests, so each one loads a fresh face first.
    Zagruzit_Chasi();
    ASSERT_EQ(image_clock.size(), QSize(chasi_shir, chasi_vis));
    EXPECT_EQ(image_clock.format(), QImage::Format_Indexed8);
    for (int p = 0; p < 4; ++p) EXPECT_EQ(Maska(p), 0);
    EXPECT_EQ(Pix(image_clock, 0, 0), Ind::Cherny);
    // Lighting one segment must not spill into another.
    Ris_Cifra_Chas(0, 1);
    // Digit 1 is bits 1 and 2, the two right-hand segments: 2 + 4 = 6.
    EXPECT_EQ(Maska(0), 0x06);
    EXPECT_EQ(Pix(image_clock, 14, 4), Ind::Goluboi);
    EXPECT_EQ(Pix(image_clock, 15, 10), Ind::Goluboi);
    EXPECT_EQ(Pix(image_clock, 12, 3), Ind::Temno);
}

TEST(Chasi, DigitsShowTheirMasks)
{
    Zagruzit_Chasi();
    // Indexed by digit; entry 10 is the blank. Digit 8 lights all seven bits, 0x7F, and 0 lacks
    // the middle one, 0x3F.
    const int kodi[11] = {0x3F, 0x06, 0x5B, 0x4F, 0x66, 0x6D, 0x7D, 0x07, 0x7F, 0x6F, 0x00};
    // The face is not reloaded between digits, so each drawing must also darken what the previous
    // digit left lit.
    for (int d = 0; d <= 10; ++d)
        for (int p = 0; p < 4; ++p) {
            Ris_Cifra_Chas(p, d);
            EXPECT_EQ(Maska(p), kodi[d]) << "digit " << d << " at " << p;
        }
}

TEST(Chasi, EightOverEightChangesNothingOneOverEightDarkensFive)
{
    Zagruzit_Chasi();
    Ris_Cifra_Chas(2, 8);
    const QImage bilo = image_clock.copy();
    Ris_Cifra_Chas(2, 8);
    EXPECT_EQ(image_clock, bilo);
    Ris_Cifra_Chas(2, 1);
    // Of the seven segments of 8 two stay lit, so five were darkened.
    EXPECT_EQ(__builtin_popcount(Maska(2)), 2);
}

TEST(Chasi, TimeWithBlankLeadingHour)
{
    Zagruzit_Chasi();
    // Just the tens of the hour are blanked when zero: 0:05 shows blank, 0, 0, 5, while the zeros
    // of 10:00 all remain.
    struct { int ch, min, m0, m1, m2, m3; } sl[] = {
        {0, 5, 0x00, 0x3F, 0x3F, 0x6D}, {9, 59, 0x00, 0x6F, 0x6D, 0x6F}, {23, 10, 0x5B, 0x4F, 0x06, 0x3F}, {10, 0, 0x06, 0x3F, 0x3F, 0x3F}};
    for (const auto &s : sl) {
        Ris_Vremya(s.ch, s.min);
        EXPECT_EQ(Maska(0), s.m0) << s.ch;
        EXPECT_EQ(Maska(1), s.m1) << s.ch;
        EXPECT_EQ(Maska(2), s.m2) << s.min;
        EXPECT_EQ(Maska(3), s.m3) << s.min;
    }
}

TEST(Chasi, ColonLightsAndDarkens)
{
    Zagruzit_Chasi();
    Ris_Dvoetochie(true);
    for (int y : {7, 9, 15, 17}) EXPECT_EQ(Pix(image_clock, 37, y), Ind::Goluboi);
    Ris_Dvoetochie(false);
    for (int y : {7, 9, 15, 17}) EXPECT_EQ(Pix(image_clock, 36, y), Ind::Temno);
}

/** Two flashing entries: lamps 5 and 7. */
class MiganieTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Must come first, since it resets the shared state that the lines below size. Entry 0 of
        // the list is lamp 5 and entry 1 is lamp 7.
        test::Ust_Dannie({0, 0, 0, 0, 0, 0}, {{Blok::Mig_Lamp, {5, 7, 65535}}});
        kol_lamp = 10;
        kol_mig_lamp = 2;
        sost_lamp.assign(10, 0);
        sost_mig_lamp.assign(2, 0);
        lamp_koord.assign(30, 0);
    }
};

TEST_F(MiganieTest, StartShowsCurrentPhaseAndStopRestoresState)
{
    // In phase 1 the lamp is light yellow whatever its state; in phase 0 a red lamp stays red and
    // the other states tried here go dark.
    struct { int faza, sost, vidno; } sl[] = {
        {1, Lamp::Temno, Lamp::Svetlo}, {1, Lamp::Krasn, Lamp::Svetlo},
        {0, Lamp::Temno, Lamp::Temno},  {0, Lamp::Krasn, Lamp::Krasn}, {0, Lamp::Zelen, Lamp::Temno}};
    for (const auto &s : sl) {
        // Called again by hand so that each row starts with no lamp flashing.
        SetUp();
        mig_faza = s.faza;
        Ris_Lamp(5, s.sost);
        // The first argument is the position in the flash list, not the lamp number.
        Ust_Mig_Lamp(0, 1);
        EXPECT_EQ(sost_lamp[5], s.vidno);
        // The entry packs the real state times 16 plus a flag of 1, so it differs from 0, not
        // flashing, even for a state of 0.
        EXPECT_EQ(sost_mig_lamp[0], s.sost * 16 + 1);
        Ust_Mig_Lamp(0, 0);
        EXPECT_EQ(sost_lamp[5], s.sost);
        EXPECT_EQ(sost_mig_lamp[0], 0);
    }
}

TEST_F(MiganieTest, RepeatedStartOrStopChangesNothing)
{
    Ris_Lamp(5, Lamp::Krasn);
    mig_faza = 1;
    Ust_Mig_Lamp(0, 1);
    Ust_Mig_Lamp(0, 1); // would remember light yellow as the real state
    Ust_Mig_Lamp(0, 0);
    EXPECT_EQ(sost_lamp[5], Lamp::Krasn);
    Ust_Mig_Lamp(0, 0); // would paint the red lamp dark
    EXPECT_EQ(sost_lamp[5], Lamp::Krasn);
    EXPECT_EQ(sost_mig_lamp[0], 0);
}

TEST_F(MiganieTest, PhasesAlternateAndOnlyFlashingLampsFollow)
{
    // Lamp 7 is in the list too but its flashing is never started, so the phases must leave it
    // green.
    Ris_Lamp(7, Lamp::Zelen);
    Ust_Mig_Lamp(0, 1);
    Ris_Faza_Mig(1);
    EXPECT_EQ(mig_faza, 1);
    EXPECT_EQ(sost_lamp[5], Lamp::Svetlo);
    EXPECT_EQ(sost_lamp[7], Lamp::Zelen);
    Ris_Faza_Mig(0);
    EXPECT_EQ(mig_faza, 0);
    EXPECT_EQ(sost_lamp[5], Lamp::Temno);
    EXPECT_EQ(sost_lamp[7], Lamp::Zelen);
}

TEST_F(MiganieTest, StateSetWhileFlashingIsShownAfterwards)
{
    Ust_Mig_Lamp(0, 1);
    // Locked in a route: flashes yellow/dark, then stays yellow.
    Ris_Lamp_Mig(5, Lamp::Svetlo);
    Ris_Faza_Mig(0);
    EXPECT_EQ(sost_lamp[5], Lamp::Temno);
    Ris_Faza_Mig(1);
    EXPECT_EQ(sost_lamp[5], Lamp::Svetlo);
    // Occupied: flashes yellow/red, then stays red.
    Ris_Lamp_Mig(5, Lamp::Krasn);
    EXPECT_EQ(sost_lamp[5], Lamp::Svetlo); // lit phase: nothing painted
    Ris_Faza_Mig(0);
    EXPECT_EQ(sost_lamp[5], Lamp::Krasn);
    // Stopping brings back the state set last, red, not the one the lamp had when the flashing
    // began.
    Ust_Mig_Lamp(0, 0);
    EXPECT_EQ(sost_lamp[5], Lamp::Krasn);
    // Not flashing, or not listed: painted as Ris_Lamp does.
    Ris_Lamp_Mig(5, Lamp::Zelen);
    EXPECT_EQ(sost_lamp[5], Lamp::Zelen);
    // Lamp 3 has no entry in the flash list, so it is painted at once.
    Ris_Lamp_Mig(3, Lamp::Svetlo);
    EXPECT_EQ(sost_lamp[3], Lamp::Svetlo);
}

TEST_F(MiganieTest, IndexOutsideTheListIsAnError)
{
    // With two entries the valid indices are 0 and 1; both starting and stopping check the range.
    EXPECT_THROW(Ust_Mig_Lamp(2, 1), EPult);
    EXPECT_THROW(Ust_Mig_Lamp(-1, 0), EPult);
}

} // namespace
