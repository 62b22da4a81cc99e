/** @file peregoni_test.cpp Line sections: the exit-key mapping, direction requests and changes, the bell. */
#include "uchastok.h"

#include "interlocking/peregoni.h"

namespace pult::test {

using Peregoni = Uchastok;

TEST_F(Peregoni, ExitKeysMapToTheLineSectionOfTheirNeighbourFromTheRecords)
{
    // Both ends of a line section give the same number with opposite directions: station 1's key
    // 41 gives section 1 with direction 1, and station 2's key 11 gives section 1 with direction
    // 0. Number 0 stands for no line section, as for the track key 21.
    struct { int st, e, pereg, napr; } sluchai[] = {
        {1, 11, 0, 0}, // station 1 has no line section on that side
        {1, 41, 1, 1}, {2, 11, 1, 0}, {2, 41, 2, 1}, {3, 11, 2, 0},
        {3, 41, 0, 0}, // nor station 3 on this
        {2, 21, 0, 0}, {2, 13, 0, 0},
    };
    for (const auto &c : sluchai) {
        const TVihod_Pereg v = Pereg_Vihoda(c.st, c.e);
        EXPECT_EQ(v.pereg, c.pereg) << c.st << " " << c.e;
        // The direction is compared only where a line section was found; for number 0 the table's
        // 0 is a filler and the returned direction is left open.
        if (c.pereg) { EXPECT_EQ(v.napr, c.napr) << c.st << " " << c.e; }
    }
}

TEST_F(Peregoni, BranchOfLineVariantOneIsLineSectionTwelveFromBothEnds)
{
    // The branch belongs to variant 1. The loop below ends with Count at 13, so that index 12 has
    // a record to refer to.
    variant_uchastka = 1;
    while (Pereg.Count() <= 12) Pereg.Add(std::make_unique<TRec_Pereg>());
    const TVihod_Pereg s7 = Pereg_Vihoda(7, 13), s13 = Pereg_Vihoda(13, 41);
    EXPECT_EQ(s7.pereg, 12);
    EXPECT_EQ(s7.napr, 0);
    EXPECT_EQ(s13.pereg, 12);
    EXPECT_EQ(s13.napr, 1);
    EXPECT_EQ(Pereg_Vihoda(2, 41).pereg, 2) << "the others still come from their records";
    EXPECT_EQ(Pereg_Vihoda(12, 41).pereg, 0);
    // Record 12 still exists here, so the lost mapping comes from the variant alone.
    variant_uchastka = 2;
    EXPECT_EQ(Pereg_Vihoda(7, 13).pereg, 0);
}

TEST_F(Peregoni, DirectionRequestOrdersOnlyWhatIsNeeded)
{
    // Key 41 of station 2 needs direction 1, so this makes the first request one that is already
    // met. A target of 2 means that no change is ordered.
    Per(2).napr_ab = 1;
    EXPECT_TRUE(Ust_Napr_Pereg(2, 41));
    EXPECT_EQ(Per(2).napr_ab_cel, 2) << "already right: nothing ordered";
    EXPECT_TRUE(Ust_Napr_Pereg(2, 21)) << "no line section";
    // Moves off tenth 0, so that the stored phase of 4 can be told from a field left at zero.
    Shagi(4);
    EXPECT_TRUE(Ust_Napr_Pereg(3, 11));
    EXPECT_EQ(Per(2).napr_ab_cel, 0);
    EXPECT_EQ(Per(2).schet_smeni, 3);
    EXPECT_EQ(Per(2).faza_smeni, 4);
    EXPECT_FALSE(Ust_Napr_Pereg(3, 11)) << "a change is already pending";
    EXPECT_TRUE(Ust_Napr_Pereg(2, 41)) << "the direction the line section still has";
    EXPECT_EQ(Per(2).napr_ab_cel, 0);
}

TEST_F(Peregoni, ChangeIsMadeAtTheFourthPassAndWaitsWhileABlockSectionIsBusy)
{
    Ust_Napr_Pereg(2, 41);
    ASSERT_EQ(Per(2).napr_ab_cel, 1);
    // The order was given at tenth 0 with a count of 3, so the pass at step 10 brings it to 2.
    Shagi(10);
    Ust(8, 2); // a train on the line section
    Shagi(100);
    EXPECT_EQ(Per(2).napr_ab, 0);
    EXPECT_EQ(Per(2).schet_smeni, 2);
    Ust(8, 4); // locked holds it too
    Shagi(20);
    EXPECT_EQ(Per(2).schet_smeni, 2);
    Ust(8, 0);
    // The count resumes at 2 instead of starting over: the passes at steps 10 and 20 take it to 0,
    // and the one at step 30 makes the change.
    Shagi(29);
    EXPECT_EQ(Per(2).napr_ab, 0);
    Shagi(1);
    EXPECT_EQ(Per(2).napr_ab, 1);
    EXPECT_EQ(Per(2).napr_ab_cel, 2);
}

TEST_F(Peregoni, DepartureIsRefusedWhileTheNeighbourHasOnePendingOntoTheSameLineSection)
{
    Komanda(3, 21, 11); // station 3 toward station 2: direction 0, already so
    ASSERT_EQ(kol_zapros_marsh, 1);
    Per(2).napr_ab = 0;
    Komanda(2, 31, 41);
    EXPECT_EQ(kol_zapros_marsh, 1);
    // The refusal has to come before a direction is ordered, or station 3's pending route would
    // lose the direction it needs.
    EXPECT_EQ(Per(2).napr_ab_cel, 2) << "nothing ordered";
    EXPECT_FALSE(Mig(3));
}

TEST_F(Peregoni, NoDirectionChangeUnderASetDepartureOfTheOtherSide)
{
    Komanda(3, 21, 11);
    Shagi(30);
    ASSERT_EQ(kol_marsh_gotov, 1);
    ASSERT_EQ(Lampa(F::sv_vih_st3), 3);
    Komanda(2, 31, 41);
    EXPECT_EQ(kol_zapros_marsh, 0);
    EXPECT_EQ(Per(2).napr_ab_cel, 2);

    // A change pending from before the route was set waits until the route is gone.
    Per(2).napr_ab_cel = 1;
    Per(2).schet_smeni = 0;
    // A count of 0 with the phase one tenth ahead makes the change due at the very next step. The
    // modulo wraps tenth 9 to 0. The 50 steps below give five such passes, and the set route holds
    // each of them.
    Per(2).faza_smeni = static_cast<uint8_t>((tek_desyat + 1) % 10);
    Shagi(50);
    EXPECT_EQ(Per(2).napr_ab, 0);
    Ust(11, 0);
    Shagi(2); // released: its signal closes, then the supervision drops it
    ASSERT_EQ(kol_marsh_gotov, 0);
    // Ten steps contain exactly one pass at the stored phase, whatever the current tenth.
    Shagi(10);
    EXPECT_EQ(Per(2).napr_ab, 1);
}

TEST_F(Peregoni, CancellingAPendingDepartureWithdrawsTheChangeItAskedFor)
{
    Per(2).napr_ab = 0;
    Komanda(2, 31, 41);
    ASSERT_EQ(Per(2).napr_ab_cel, 1);
    // The last 31 is the cancel mode key, while the first is the track key of the pair. The
    // withdrawal is checked before a step runs, so it must happen within the command itself.
    Komanda(2, 31, 41, 31);
    EXPECT_EQ(Per(2).napr_ab_cel, 2);
    EXPECT_EQ(Per(2).schet_smeni, 0);
    Shagi(100);
    EXPECT_EQ(Per(2).napr_ab, 0);
}

TEST_F(Peregoni, CancelAfterTheChangeWasMadeLeavesTheDirection)
{
    Per(2).napr_ab = 0;
    Komanda(2, 31, 41);
    // Forty steps are just enough for the four passes of the change, at steps 10, 20, 30 and 40.
    Shagi(40);
    ASSERT_EQ(Per(2).napr_ab, 1);
    Komanda(2, 31, 41, 31);
    Shagi(100);
    EXPECT_EQ(Per(2).napr_ab, 1);
    EXPECT_EQ(kol_zapros_marsh, 0);
}

TEST_F(Peregoni, BellRingsAtOnceAndEverySixtySecondsWhileATrainWaitsAtAClosedSignal)
{
    Per(1).napr_ab = 1; // toward station 2, whose entry signal 24 ends block section 2
    Shagi(1);
    EXPECT_TRUE(porti.zvuki.isEmpty());
    Ust(2, 1);
    Shagi(1);
    ASSERT_EQ(porti.zvuki.size(), 1);
    EXPECT_EQ(porti.zvuki[0], QStringLiteral("Sound\\Ring.wav"));
    Shagi(600);
    EXPECT_EQ(porti.zvuki.size(), 1);
    Shagi(1);
    EXPECT_EQ(porti.zvuki.size(), 2) << "60.1 s after the first ring";

    Ris_Lamp(F::sv_vhod_z, 3); // the entry signal opens: the repetition ends
    Shagi(1);
    // The zeroed count is what lets the next stop ring at once instead of waiting out the rest of
    // the minute.
    EXPECT_EQ(Per(1).schet_zvonka, 0);
    Shagi(700);
    EXPECT_EQ(porti.zvuki.size(), 2);
    Ris_Lamp(F::sv_vhod_z, 0);
    Shagi(1);
    EXPECT_EQ(porti.zvuki.size(), 3) << "a later stop rings at once";
}

TEST_F(Peregoni, BellCountsTheSameWithoutASoundDevice)
{
    porti.ustroistvo = false;
    Per(1).napr_ab = 1;
    Ust(2, 1);
    Shagi(1);
    EXPECT_TRUE(porti.zvuki.isEmpty());
    // The count is loaded with 60 though nothing was played, so the timing does not depend on the
    // sound port.
    EXPECT_EQ(Per(1).schet_zvonka, 60);
}

TEST_F(Peregoni, NoBellWhenTheNextSectionIsOccupiedOrTheTrainRunsTheOtherWay)
{
    Per(1).napr_ab = 1;
    Ust(2, 1);
    Ust(3, 1);
    Shagi(5);
    EXPECT_TRUE(porti.zvuki.isEmpty());
    Ust(3, 0);
    // Section 2 stays occupied, but with direction 0 the train on it no longer stands before the
    // signal that counts.
    Per(1).napr_ab = 0; // now block section 1 is the one before station 1
    Shagi(5);
    EXPECT_TRUE(porti.zvuki.isEmpty());
}

} // namespace pult::test
