/** @file strelki_test.cpp Switch throws: the 5 s throw, sections that hold it, and the interlock by groups. */
#include "uchastok.h"

namespace pult::test {

using Strelki = Uchastok;

/** Orders a throw of switch n to position p at the current tenth. */
static void Prikaz(int n, int p)
{
    // Writes the order straight into the record, bypassing the commands and their checks. The
    // first pass at this phase comes ten steps later, so a count of 4 runs 3, 2, 1, 0 at steps 10
    // to 40 and the switch moves at step 50.
    TRec_Strel &s = Strel.Item(static_cast<size_t>(n));
    s.polojenie_cel = static_cast<uint8_t>(p);
    s.schet_perevoda = 4;
    s.faza_perevoda = static_cast<uint8_t>(tek_desyat);
}

TEST_F(Strelki, ThrowCompletesFiveSecondsAfterTheOrderInItsTenth)
{
    // A phase other than 0 lets the last check show that the phase is cleared after the throw.
    Shagi(3);
    Prikaz(1, 1);
    Shagi(49);
    EXPECT_EQ(Str(1).polojenie, 0);
    Shagi(1);
    EXPECT_EQ(Str(1).polojenie, 1);
    EXPECT_EQ(Str(1).polojenie_cel, 2);
    EXPECT_EQ(Str(1).schet_perevoda, 0);
    EXPECT_EQ(Str(1).faza_perevoda, 0);
}

TEST_F(Strelki, ANewSwitchThrowsToPlusAtTheFirstPassOfTenthZero)
{
    // A fresh record acts as an order to position 0 that is already due. Steps 1 to 9 go through
    // tenths 1 to 9, and the tenth step reaches tenth 0, where it is carried out.
    Str(1) = TRec_Strel{};
    Str(1).polojenie = 1;
    Shagi(9);
    EXPECT_EQ(Str(1).polojenie, 1);
    Shagi(1);
    EXPECT_EQ(Str(1).polojenie, 0);
    EXPECT_EQ(Str(1).polojenie_cel, 2);
}

TEST_F(Strelki, OccupiedOrLockedOwnSectionHoldsTheCountdown)
{
    for (int sost : {1, 3, 4}) {
        // Each state starts from a switch at rest in position 0. A round takes 150 steps, so the
        // tenth is the same at every start.
        Str(2) = TRec_Strel{0, 2, 0, 0};
        Prikaz(2, 1);
        Shagi(20);
        ASSERT_EQ(Str(2).schet_perevoda, 2);
        Ust(4, sost);
        Shagi(100);
        EXPECT_EQ(Str(2).schet_perevoda, 2) << sost;
        Ust(4, 0);
        // The held count of 2 goes on from where it stopped: passes at 10 and 20 bring it to 0,
        // and step 30 throws.
        Shagi(29);
        EXPECT_EQ(Str(2).polojenie, 0) << sost;
        Shagi(1);
        EXPECT_EQ(Str(2).polojenie, 1) << sost;
        Str(2).polojenie = 0;
    }
}

/** The group interlock: a group, the section made busy, whether switch 1 (section 3) is held. */
struct TSluchai_Gruppi {
    const char *imya;
    // The type comes first, then up to three sections, with 0 for an absent third one.
    TRec_Data_Gr_Str gruppa;
    int zanyata;  ///< section made occupied
    bool derjit;  ///< switch 1 is held
};

class Gruppi : public Uchastok, public ::testing::WithParamInterface<TSluchai_Gruppi> {};

TEST_P(Gruppi, HoldSwitchOneWhileAGroupSectionIsBusy)
{
    const TSluchai_Gruppi &c = GetParam();
    mas_gr_str.push_back(c.gruppa);
    Ust(c.zanyata, 3);
    Prikaz(1, 1);
    // Sixty steps exceed the fifty a free throw takes, so a switch still at 0 was held and not
    // merely late.
    Shagi(60);
    EXPECT_EQ(Str(1).polojenie, c.derjit ? 0 : 1);
    EXPECT_TRUE(porti.soobsh.isEmpty()) << porti.soobsh.join(QStringLiteral(" | ")).toStdString();
}

// Sections 4, 4, 3 with 4 busy appear under two types: type 2 leaves out the third section, so
// switch 1 is free, while type 3 counts it and holds the switch. The case names become part of the
// test names, so they must be unique and made of letters and digits.
INSTANTIATE_TEST_SUITE_P(
    Sluchai, Gruppi,
    ::testing::Values(
        TSluchai_Gruppi{"TwoSectionsOtherBusy", {1, 3, 4, 0}, 4, true},
        TSluchai_Gruppi{"TypeTwoOtherBusy", {2, 4, 3, 0}, 4, true},
        TSluchai_Gruppi{"TypeTwoIgnoresC", {2, 4, 4, 3}, 4, false},
        TSluchai_Gruppi{"ThreeSectionsCBusy", {4, 4, 4, 3}, 4, true},
        TSluchai_Gruppi{"TypeThreeUsesC", {3, 4, 4, 3}, 4, true},
        TSluchai_Gruppi{"TypeThreeWithoutCSkipsIt", {3, 3, 4, 0}, 4, true},
        TSluchai_Gruppi{"TypeFiveWithoutCFreeGroup", {5, 3, 4, 0}, 5, false},
        TSluchai_Gruppi{"GroupOfOtherSwitch", {1, 4, 4, 0}, 4, false}),
    [](const auto &i) { return std::string(i.param.imya); });

TEST_F(Strelki, LookupOfASectionThatIsNoSwitchSectionReportsAndGivesZero)
{
    EXPECT_EQ(Strel.VichNomStr(4), 2);
    EXPECT_EQ(Strel.VichNomStanz(3), 2);
    EXPECT_EQ(Strel.VichNomStr(0), 0);
    ASSERT_EQ(porti.soobsh.size(), 1);
    EXPECT_EQ(porti.soobsh[0], QStringLiteral("Ошибка!: п/п Strel.VichNomStr - секция 0000H не относится к стрелке"));
    // A failed lookup also leaves the simulation timer off, besides returning 0.
    EXPECT_FALSE(timer1_vkl);
    EXPECT_EQ(Strel.VichNomStanz(0x1a), 0);
    EXPECT_EQ(porti.soobsh[1], QStringLiteral("Ошибка!: п/п Strel.VichNomStanz - секция 001AH не относится к стрелке"));
}

TEST_F(Strelki, ThrowUnderTheHighlightTakesItOffAndPutsItBack)
{
    // Key 18 is 16 plus the station number, so this selects station 2 before the highlight is
    // pressed.
    Knopka(18);
    Najat_Podsvet();
    ASSERT_TRUE(podsvet_vkl);
    Prikaz(1, 1);
    Shagi(50);
    EXPECT_EQ(Str(1).polojenie, 1);
    EXPECT_TRUE(podsvet_vkl);
    EXPECT_EQ(Lampa(39), 2) << "the minus branch of section 3 shows under the highlight";
}

} // namespace pult::test
