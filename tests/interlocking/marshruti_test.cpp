/** @file marshruti_test.cpp Route requests and set routes on the fixture line: timings, shunting, switches only,
 *  cancelling, supervision, stale entries and full lists. */
#include "uchastok.h"

#include "interlocking/vibor_stanz.h"

#include <memory>
#include <vector>

namespace pult::test {

using Marshruti = Uchastok;

TEST_F(Marshruti, ReadyTrainRouteIsSetThreeSecondsAfterTheSecondKey)
{
    Shagi(5); // the command comes at tenth 5
    Komanda(2, 11, 21);
    EXPECT_EQ(kol_zapros_marsh, 1);
    EXPECT_TRUE(Mig(0));
    EXPECT_TRUE(Mig(1));
    Shagi(29);
    EXPECT_EQ(kol_marsh_gotov, 0);
    EXPECT_EQ(Sekz(3), 0);
    Shagi(1);
    EXPECT_EQ(kol_marsh_gotov, 1);
    EXPECT_EQ(kol_zapros_marsh, 0);
    EXPECT_EQ(Sekz(3), 4);
    EXPECT_EQ(Sekz(5), 4);
    EXPECT_EQ(Sekz(2), 0) << "the approach section is never part of the route";
    EXPECT_EQ(Lampa(F::sv_vhod_z), 3);
    EXPECT_FALSE(Mig(0));
    EXPECT_FALSE(Mig(1));
    EXPECT_TRUE(porti.soobsh.isEmpty());
}

TEST_F(Marshruti, RouteThroughASwitchToThrowIsSetAfterSevenSeconds)
{
    Komanda(2, 11, 22); // switch 1 to minus
    EXPECT_EQ(Str(1).polojenie_cel, 1);
    Shagi(49);
    EXPECT_EQ(Str(1).polojenie, 0);
    Shagi(1);
    EXPECT_EQ(Str(1).polojenie, 1) << "thrown 5 s after the order";
    Shagi(19);
    EXPECT_EQ(kol_marsh_gotov, 0);
    Shagi(1);
    EXPECT_EQ(kol_marsh_gotov, 1);
    EXPECT_EQ(Sekz(6), 4);
    EXPECT_EQ(Lampa(F::sv_vhod_z), 3);
}

TEST_F(Marshruti, DepartureWaitingForTheBlockDirectionIsSetAfterSevenSeconds)
{
    Per(2).napr_ab = 0; // pointing at station 2: the exit east needs 1
    Komanda(2, 31, 41);
    EXPECT_EQ(Per(2).napr_ab_cel, 1);
    Shagi(39);
    EXPECT_EQ(Per(2).napr_ab, 0);
    Shagi(1);
    EXPECT_EQ(Per(2).napr_ab, 1) << "changed 4 s after the order";
    EXPECT_EQ(kol_marsh_gotov, 0);
    Shagi(29);
    EXPECT_EQ(kol_marsh_gotov, 0);
    Shagi(1);
    EXPECT_EQ(kol_marsh_gotov, 1);
    EXPECT_EQ(Lampa(F::sv_vih_v_1), 3);
}

TEST_F(Marshruti, RouteWaitsForABusySectionAndCountsOnlyWhenReady)
{
    const struct {
        const char *chto;
        int str2, sekz, sost;  ///< position of switch 2, the busy section and its state
        int a, b, rejim;       ///< the command
        int zhdat;             ///< steps run while the section is busy
    } sluchai[] = {
        {"train route onto an occupied track", 0, 5, 3, 11, 21, 0, 100},
        {"shunting route over a section another route locks", 1, 4, 4, 41, 32, 32, 60},
    };
    for (const auto &c : sluchai) {
        SCOPED_TRACE(c.chto);
        Nachat();
        ASSERT_FALSE(HasFatalFailure());
        Str(2).polojenie = static_cast<uint8_t>(c.str2);
        Ust(c.sekz, c.sost);
        Komanda(2, c.a, c.b, c.rejim);
        Shagi(c.zhdat);
        EXPECT_EQ(kol_marsh_gotov, 0);
        ASSERT_EQ(kol_zapros_marsh, 1);
        EXPECT_EQ(zapros_marsh[0].zapr_schet, 2) << "the countdown stands while a section is busy";
        Ust(c.sekz, 0);
        Shagi(29);
        EXPECT_EQ(kol_marsh_gotov, 0);
        Shagi(1);
        EXPECT_EQ(kol_marsh_gotov, 1);
    }
}

TEST_F(Marshruti, ShuntingRouteIntoAnOccupiedTrackLocksOnlyTheFreeSections)
{
    Str(2).polojenie = 1;
    Ust(6, 3);
    Komanda(2, 41, 32, 32);
    Shagi(30);
    ASSERT_EQ(kol_marsh_gotov, 1);
    EXPECT_EQ(marsh_gotov[0].gotov_tip, 3);
    EXPECT_EQ(Sekz(4), 4);
    EXPECT_EQ(Sekz(6), 3);
    EXPECT_EQ(Lampa(F::sv_vhod_v), 2) << "a shunting signal shows light yellow";
}

// A shunting route set over an occupied section leaves it unlocked; the unit there leaves and frees it while
// the shunting signal still shows proceed into it. No route may lock that section until the signal closes:
// neither a train route from the other throat (found by the random run: station 4, a train route 11-21 set
// head-on into track 1 under a shunting route 41-31) nor the same shunting route again (seed 4: route 4:21-11
// set twice, both holding section 91).
TEST_F(Marshruti, AFreedSectionOfAShuntingRouteShowingProceedIsNoOtherRoutes)
{
    const struct {
        const char *chto;
        std::vector<int> zanyati; ///< occupied before the shunting route is set
        int a, b;                 ///< the shunting route
        int sv;                   ///< its signal
        int osvob;                ///< the section its occupant frees
        int a2, b2, rejim2;       ///< the second route
        int sv2;                  ///< the second route's signal and its aspect once set
        int aspekt2;
    } sluchai[] = {
        {"a train route head-on into the track", {6}, 41, 32, F::sv_vhod_v, 6, 11, 22, 0, F::sv_vhod_z, 3},
        {"the same shunting route again", {5, 3, 2}, 21, 11, F::sv_vih_z_1, 3, 21, 11, 32, F::sv_vih_z_1, 2},
    };
    for (const auto &c : sluchai) {
        SCOPED_TRACE(c.chto);
        Nachat();
        ASSERT_FALSE(HasFatalFailure());
        Str(2).polojenie = 1;
        for (int z : c.zanyati) Ust(z, 3);
        Komanda(2, c.a, c.b, 32);
        Shagi(30);
        ASSERT_EQ(kol_marsh_gotov, 1);
        ASSERT_EQ(Lampa(c.sv), 2);
        Ust(c.osvob, 0);
        Komanda(2, c.a2, c.b2, c.rejim2);
        Shagi(150);
        EXPECT_EQ(kol_marsh_gotov, 1) << "set while the shunting signal shows proceed into the freed section";
        EXPECT_EQ(Sekz(c.osvob), 0);
        EXPECT_EQ(kol_zapros_marsh, 1) << "the second route waits";
        // The shunting signal closes (its unit has passed it, or it was cancelled): the second route is set.
        Ris_Lamp(c.sv, 0);
        Shagi(30);
        EXPECT_EQ(kol_zapros_marsh, 0);
        EXPECT_EQ(Sekz(c.osvob), 4);
        EXPECT_EQ(Lampa(c.sv2), c.aspekt2);
    }
}

TEST_F(Marshruti, ShuntingRouteWalksItsOwnTableEvenWhenTheTrainTableHasThePair)
{
    // Train route 21 -> 11 ends on section 3; the shunting route of the same keys runs on into block section 2.
    Komanda(2, 21, 11, 32);
    Shagi(30);
    ASSERT_EQ(kol_marsh_gotov, 1);
    EXPECT_EQ(Sekz(3), 4);
    EXPECT_EQ(Sekz(2), 4);
    EXPECT_EQ(Lampa(F::sv_vih_z_1), 2);
}

TEST_F(Marshruti, SwitchesOnlyThrowsTheSwitchesAndOpensNothing)
{
    Komanda(2, 11, 22, 30);
    EXPECT_EQ(zapros_marsh[0].zapr_tip, 1);
    Shagi(49);
    EXPECT_EQ(kol_zapros_marsh, 1);
    Shagi(1);
    EXPECT_EQ(Str(1).polojenie, 1);
    EXPECT_EQ(kol_zapros_marsh, 0) << "dropped in the step the switches lie right";
    EXPECT_EQ(kol_marsh_gotov, 0);
    EXPECT_EQ(Sekz(3), 0);
    EXPECT_EQ(Sekz(6), 0);
    EXPECT_EQ(Lampa(F::sv_vhod_z), 0);
    EXPECT_FALSE(Mig(0));
}

TEST_F(Marshruti, SwitchesOnlyForAPairOfTheShuntingTableThrowsItsSwitches)
{
    Komanda(2, 22, 12, 30);
    ASSERT_EQ(kol_zapros_marsh, 1);
    EXPECT_EQ(Str(1).polojenie_cel, 1);
    Shagi(50);
    EXPECT_EQ(Str(1).polojenie, 1);
    EXPECT_EQ(kol_zapros_marsh, 0);
}

TEST_F(Marshruti, ThroughRouteIsSetAsTwoTrainRoutes)
{
    Per(2).napr_ab = 1;
    Komanda(2, 11, 41);
    ASSERT_EQ(kol_zapros_marsh, 2);
    EXPECT_EQ(zapros_marsh[0].zapr_nach, 11);
    EXPECT_EQ(zapros_marsh[0].zapr_kon, 21);
    EXPECT_EQ(zapros_marsh[1].zapr_nach, 31);
    EXPECT_EQ(zapros_marsh[1].zapr_kon, 41);
    Shagi(30);
    EXPECT_EQ(kol_marsh_gotov, 2);
    EXPECT_EQ(Lampa(F::sv_vhod_z), 3);
    EXPECT_EQ(Lampa(F::sv_vih_v_1), 3);
}

TEST_F(Marshruti, OneRequestPerThroatAndNoPairOutsideTheTables)
{
    Komanda(2, 11, 21);
    Komanda(2, 11, 22); // same throat (column 1)
    EXPECT_EQ(kol_zapros_marsh, 1);
    Komanda(2, 13, 23); // in no table: dropped, no message, keys cleared
    EXPECT_EQ(kol_zapros_marsh, 1);
    EXPECT_EQ(knopka_nach, 0);
    EXPECT_EQ(knopka_kon, 0);
    EXPECT_TRUE(porti.soobsh.isEmpty());
}

TEST_F(Marshruti, CancellingASetRouteClosesTheSignalAtThreeAndFreesTheSectionsAtSeven)
{
    Komanda(2, 11, 21);
    Shagi(30);
    ASSERT_EQ(kol_marsh_gotov, 1);
    Komanda(2, 11, 21, 31);
    ASSERT_EQ(kol_zapros_marsh, 1);
    EXPECT_EQ(zapros_marsh[0].zapr_tip, 6);
    Shagi(29);
    EXPECT_EQ(Lampa(F::sv_vhod_z), 3);
    Shagi(1);
    EXPECT_EQ(Lampa(F::sv_vhod_z), 0);
    EXPECT_EQ(Sekz(3), 4);
    Shagi(39);
    EXPECT_EQ(Sekz(3), 4);
    Shagi(1);
    EXPECT_EQ(Sekz(3), 0);
    EXPECT_EQ(Sekz(5), 0);
    EXPECT_EQ(kol_marsh_gotov, 0);
    EXPECT_EQ(kol_zapros_marsh, 0);
}

// Found by the random run (seed 7, station 2 at 18:21): a departure cancelled while its train ran into it had the
// sections ahead of the train released, and a route from the next track was set across them into the train's path.
TEST_F(Marshruti, CancellingATrainRouteItsTrainHasEnteredLeavesThePathAheadToTheTrain)
{
    Komanda(2, 11, 21);
    Shagi(30);
    ASSERT_EQ(kol_marsh_gotov, 1);
    Ust(3, 1); // the train has passed the signal
    Shagi(1);
    ASSERT_EQ(Lampa(F::sv_vhod_z), 0);
    Komanda(2, 11, 21, 31);
    Shagi(80);
    EXPECT_EQ(kol_zapros_marsh, 0);
    EXPECT_EQ(Sekz(3), 1) << "under the train";
    EXPECT_EQ(Sekz(5), 4) << "ahead of the train: still locked for it";
    ASSERT_EQ(kol_marsh_gotov, 1) << "kept until the train has released it";
    Komanda(2, 41, 31); // into track I from the other end
    Shagi(40);
    EXPECT_EQ(kol_marsh_gotov, 1);
    EXPECT_EQ(Lampa(F::sv_vhod_v), 0);
    // The train runs on and releases its path; the route is dropped behind it.
    Ust(3, 0);
    Ust(5, 1);
    Shagi(1);
    EXPECT_EQ(kol_marsh_gotov, 0);
}

namespace {

/** A train of direction napr with its head rasst_gol dm short of the far end of section sekz. */
TRec_Poezd &Poezd_Na(int sekz, int rasst_gol, int skorost, int napr)
{
    auto p = std::make_unique<TRec_Poezd>();
    p->vid_sostav = 1;
    p->napr = static_cast<uint8_t>(napr);
    p->skorost = static_cast<uint8_t>(skorost);
    p->sekz_gol = p->sekz_hv = static_cast<uint16_t>(sekz);
    p->rasst_gol = static_cast<uint16_t>(rasst_gol);
    p->rasst_hv = static_cast<uint16_t>(rasst_gol + 300);
    p->dlina_sost = 300;
    return Poezd.Item(Poezd.Add(std::move(p)));
}

} // namespace

// Approach locking. Found by the random run: a train at 58 km/h 430 m short of the entry signal saw it close on
// "Отмена", could not stop, and had a switch of the released route thrown in front of it. A cancelled train route
// keeps its sections (and so its switches) locked while a train runs towards its signal on the approach section
// or within the distance it needs to stop; the signal closes as before. The entry from the west: approach section
// 2 (1200 m) with signal 24 at its end, section 1 before it; the route's switch 1 lies on section 3.
TEST_F(Marshruti, CancelledTrainRouteStaysLockedWhileATrainApproachesItsSignalAtSpeed)
{
    const struct {
        const char *chto;
        int sekz, rasst, skorost, napr; ///< the train
        int put;                        ///< the distance it needs to stop, dm; -1 with no dynamics plugged in
        bool derzhat;                   ///< the route stays locked at 7 s
    } sluchai[] = {
        {"at speed on the approach section", 2, 600, 20, 1, 100, true},
        {"short of the approach section, within its stopping distance of the signal", 1, 500, 30, 1, 12600, true},
        {"short of the approach section, beyond its stopping distance", 1, 500, 30, 1, 12400, false},
        {"no dynamics plugged in: every moving train may not stop", 1, 500, 30, 1, -1, true},
        {"standing on the approach section: it has stopped before the signal", 2, 600, 0, 1, 0, false},
        {"on the approach section running away from the signal", 2, 600, 20, 0, 5000, false},
    };
    for (const auto &c : sluchai) {
        SCOPED_TRACE(c.chto);
        Nachat();
        ASSERT_FALSE(HasFatalFailure());
        if (c.put >= 0) put_ostanovki = [put = c.put](const TRec_Poezd &) { return put; };
        Komanda(2, 11, 21);
        Shagi(30);
        ASSERT_EQ(kol_marsh_gotov, 1);
        TRec_Poezd &p = Poezd_Na(c.sekz, c.rasst, c.skorost, c.napr);
        Komanda(2, 11, 21, 31);
        Shagi(30);
        EXPECT_EQ(Lampa(F::sv_vhod_z), 0) << "the signal closes at 3 s whatever approaches";
        Str(1).polojenie_cel = 1; // a throw ordered under the route
        Str(1).schet_perevoda = 4;
        Str(1).faza_perevoda = static_cast<uint8_t>(tek_desyat);
        Shagi(40);
        if (!c.derzhat) {
            EXPECT_EQ(Sekz(3), 0);
            EXPECT_EQ(Sekz(5), 0);
            EXPECT_EQ(kol_marsh_gotov, 0);
            EXPECT_EQ(kol_zapros_marsh, 0);
            continue;
        }
        Shagi(600);
        EXPECT_EQ(Sekz(3), 4) << "a minute on: still locked for the train";
        EXPECT_EQ(Sekz(5), 4);
        EXPECT_EQ(kol_marsh_gotov, 1);
        EXPECT_EQ(Str(1).polojenie, 0) << "no switch thrown in front of the train";
        EXPECT_EQ(Lampa(F::sv_vhod_z), 0) << "the signal stays closed";
        p.skorost = 0; // the train has stopped before the signal
        Shagi(10);
        EXPECT_EQ(Sekz(3), 0) << "released within a second of the stop";
        EXPECT_EQ(Sekz(5), 0);
        EXPECT_EQ(kol_marsh_gotov, 0);
        EXPECT_EQ(kol_zapros_marsh, 0);
        Shagi(50);
        EXPECT_EQ(Str(1).polojenie, 1) << "the switch is free again";
    }
}

// A train that keeps running towards the closed signal without stopping holds the route no longer than the time
// release: vyderzhka_otmeni seconds after the release would have come.
TEST_F(Marshruti, ApproachLockingEndsAfterTheTimeRelease)
{
    Komanda(2, 11, 21);
    Shagi(30);
    Poezd_Na(2, 1100, 1, 1);
    Komanda(2, 11, 21, 31);
    Shagi(70);
    ASSERT_EQ(Sekz(3), 4);
    Shagi(10 * vyderzhka_otmeni - 1);
    EXPECT_EQ(Sekz(3), 4);
    EXPECT_EQ(kol_zapros_marsh, 1);
    Shagi(1);
    EXPECT_EQ(Sekz(3), 0);
    EXPECT_EQ(Sekz(5), 0);
    EXPECT_EQ(kol_marsh_gotov, 0);
    EXPECT_EQ(kol_zapros_marsh, 0);
}

// Found by the random run (seed 187, station 2 at 10:30): a train ran through route 11-25 and on into its exit
// route; a switch of the first route was thrown behind the train, the first route's cancel walked on along the
// switch into the exit route and freed a section the exit route held locked in front of the train, and a third
// route's switch was thrown there. The release walk stops where a switch of its route no longer lies for it.
TEST_F(Marshruti, ReleaseOfARouteWhoseSwitchWasThrownBehindItsTrainFreesNoOtherRoutesSections)
{
    Per(2).napr_ab = 1;
    Komanda(2, 11, 21); // into track I over switch 1 (section 3)
    Shagi(30);
    Komanda(2, 32, 41); // out of track 2 over switch 2 (section 4)
    Shagi(80);
    ASSERT_EQ(kol_marsh_gotov, 2);
    ASSERT_EQ(Sekz(4), 4);
    ASSERT_EQ(Lampa(F::sv_vih_v_2), 3);
    Ust(3, 1); // a train runs into track I
    Shagi(1);
    Ust(3, 0);
    Ust(5, 1);
    Str(1).polojenie = 1; // section 3 is free: switch 1 thrown behind the train, to track 2
    Komanda(2, 11, 21, 31);
    Shagi(80);
    EXPECT_EQ(Sekz(4), 4) << "the exit route's section stays locked";
    EXPECT_EQ(Lampa(F::sv_vih_v_2), 3);
    EXPECT_EQ(Sekz(5), 1);
}

// Found by the random run (seed 131, station 2 at 7:50): a shunting route out onto the line (track I to key 11)
// locked the block section next to the station while a train ran towards the station over it, head-on. A shunting
// move out onto the line takes the block direction away from the station as a departure does: the key orders the
// change, and the route waits for it, so not while a train runs towards the station on the line section.
TEST_F(Marshruti, AShuntingRouteOutOntoTheLineWaitsForTheBlockDirectionAwayFromTheStation)
{
    for (const bool poezd_na_peregone : {false, true}) {
        SCOPED_TRACE(poezd_na_peregone ? "a train on the line section" : "the line section free");
        Nachat();
        ASSERT_FALSE(HasFatalFailure());
        Per(1).napr_ab = 1; // towards station 2
        if (poezd_na_peregone) Ust(1, 1);
        Komanda(2, 21, 11, 32);
        ASSERT_EQ(kol_zapros_marsh, 1);
        EXPECT_EQ(Per(1).napr_ab_cel, 0) << "the key orders the direction away from the station";
        Shagi(100);
        if (!poezd_na_peregone) {
            EXPECT_EQ(Per(1).napr_ab, 0);
            ASSERT_EQ(kol_marsh_gotov, 1);
            EXPECT_EQ(Sekz(2), 4);
            EXPECT_EQ(Lampa(F::sv_vih_z_1), 2);
            continue;
        }
        EXPECT_EQ(Per(1).napr_ab, 1);
        EXPECT_EQ(kol_marsh_gotov, 0) << "no shunting move head-on against the train";
        EXPECT_EQ(Sekz(2), 0);
        Ust(1, 0); // the train has come in
        Shagi(100);
        EXPECT_EQ(Per(1).napr_ab, 0);
        EXPECT_EQ(kol_marsh_gotov, 1);
    }
}

TEST_F(Marshruti, CancellingAPendingRouteWithdrawsItAndItsThrowAfterThreeSeconds)
{
    Komanda(2, 11, 22);
    Shagi(10);
    Komanda(2, 11, 22, 31);
    EXPECT_EQ(zapros_marsh[0].zapr_tip, 4);
    Komanda(2, 11, 22, 31); // already being cancelled: nothing more
    EXPECT_EQ(kol_zapros_marsh, 1);
    Shagi(29);
    EXPECT_EQ(kol_zapros_marsh, 1);
    Shagi(1);
    EXPECT_EQ(kol_zapros_marsh, 0);
    EXPECT_EQ(Str(1).polojenie_cel, 2);
    EXPECT_EQ(Str(1).polojenie, 0);
    EXPECT_FALSE(Mig(0));
    EXPECT_FALSE(Mig(2));
    Shagi(100);
    EXPECT_EQ(Str(1).polojenie, 0);
}

TEST_F(Marshruti, CancelOfARouteThatIsNeitherPendingNorSetDoesNothing)
{
    Komanda(2, 11, 21, 31);
    EXPECT_EQ(kol_zapros_marsh, 0);
}

TEST_F(Marshruti, TrainEnteringClosesTheSignalAndReleasedRouteIsDropped)
{
    Komanda(2, 11, 21);
    Shagi(30);
    Ust(3, 1); // the train occupies the first section
    Shagi(1);
    EXPECT_EQ(Lampa(F::sv_vhod_z), 0);
    EXPECT_EQ(kol_marsh_gotov, 1) << "section 5 is still locked";
    Ust(3, 0);
    Ust(5, 1);
    Shagi(1);
    EXPECT_EQ(kol_marsh_gotov, 0);
}

TEST_F(Marshruti, ShuntingSignalClosesOnceTheUnitHasPassedIt)
{
    Komanda(2, 21, 11, 32);
    Shagi(30);
    ASSERT_EQ(Lampa(F::sv_vih_z_1), 2);
    Ust(5, 3); // unit on the approach section and on the first section
    Ust(3, 3);
    Shagi(1);
    EXPECT_EQ(Lampa(F::sv_vih_z_1), 2);
    Ust(5, 0);
    Shagi(1);
    EXPECT_EQ(Lampa(F::sv_vih_z_1), 0);
}

TEST_F(Marshruti, SupervisionThatCannotWalkTheRouteClosesTheSignalAndKeepsTheRoute)
{
    Komanda(2, 11, 21);
    Shagi(30);
    Str(1).polojenie = 1; // the route now leads to track 2 and from there nowhere
    Ust(6, 4);
    Shagi(1);
    EXPECT_EQ(Lampa(F::sv_vhod_z), 0);
    Ust(3, 0);
    Ust(6, 0);
    Shagi(10);
    EXPECT_EQ(kol_marsh_gotov, 1);
    EXPECT_TRUE(porti.soobsh.isEmpty());
}

TEST_F(Marshruti, SettingWalkThatLeadsNowhereReportsAndPauses)
{
    Komanda(2, 11, 21);
    Str(1).polojenie = 1;
    Str(1).polojenie_cel = 2;
    // A route whose switch words do not hold the route on track: walk 3 -> 6 -> nothing.
    Find_Marsh(2, 11, 21, Tablica::Poezd);
    mas_dat[ind_marsh + 6] = 101;
    Shagi(10); // the first pass at the request's tenth; the loop runs no further step once paused
    ASSERT_EQ(porti.soobsh.size(), 1) << porti.soobsh.join(QStringLiteral(" | ")).toStdString();
    EXPECT_EQ(porti.soobsh[0], QStringLiteral("Ошибка данных: Невозможно вычислить конец маршрута"));
    EXPECT_FALSE(timer1_vkl);
    EXPECT_EQ(kol_zapros_marsh, 1) << "the request stays";
}

TEST_F(Marshruti, RequestAndSetRouteFoundInNoTableAreDroppedSilently)
{
    zapros_marsh.push_back({2, 13, 23, 2, 0, 0, 0, 0});
    ++kol_zapros_marsh;
    marsh_gotov.push_back({2, 13, 23, 2});
    ++kol_marsh_gotov;
    Shagi(1);
    EXPECT_EQ(kol_zapros_marsh, 0);
    EXPECT_EQ(kol_marsh_gotov, 0);
    EXPECT_TRUE(porti.soobsh.isEmpty());
}

TEST_F(Marshruti, NewRequestsAreRefusedWhileTheListIsFull)
{
    for (int i = 0; i < max_zapros; ++i) zapros_marsh.push_back({1, 31, 41, 1, 0, 9, 0, 0});
    kol_zapros_marsh = max_zapros;
    Komanda(2, 11, 21);
    EXPECT_EQ(kol_zapros_marsh, max_zapros);
    EXPECT_FALSE(Mig(0));
    EXPECT_EQ(Str(1).polojenie_cel, 2);

    zapros_marsh.clear();
    kol_zapros_marsh = 0;
    for (int i = 0; i < max_zapros; ++i) marsh_gotov.push_back({1, 31, 41, 2});
    kol_marsh_gotov = max_zapros;
    Komanda(2, 11, 22);
    EXPECT_EQ(kol_zapros_marsh, 0);
    EXPECT_EQ(Str(1).polojenie_cel, 2);
}

TEST_F(Marshruti, ClosingSignalsOfTheListCloseGreenOnlyWhenTheirSectionIsOccupied)
{
    Ris_Lamp(F::sv_vih_v_1, 3);
    Shagi(3);
    EXPECT_EQ(Lampa(F::sv_vih_v_1), 3);
    Ust(7, 2);
    Shagi(1);
    EXPECT_EQ(Lampa(F::sv_vih_v_1), 0);
    Ris_Lamp(F::sv_vih_v_1, 2);
    Shagi(1);
    EXPECT_EQ(Lampa(F::sv_vih_v_1), 2) << "a signal in another state is not touched";
}

/** The load check of the route tables: each fault of a switch word or of the two tables. */
struct TSluchai_Tablic {
    const char *imya;
    int tablica;   ///< Tablica::Poezd or Manevr
    int st, a, b;  ///< the route whose word is changed
    int slovo;     ///< word index in the route
    int znach;     ///< new value
    const char *blok; ///< the block reported
};

class Prov_Tablic : public Uchastok, public ::testing::WithParamInterface<TSluchai_Tablic> {};

TEST_P(Prov_Tablic, ReportsTheFaultyBlock)
{
    const TSluchai_Tablic &c = GetParam();
    ASSERT_TRUE(Find_Marsh(c.st, c.a, c.b, c.tablica));
    mas_dat[ind_marsh + static_cast<uint32_t>(c.slovo)] = static_cast<uint16_t>(c.znach);
    EXPECT_FALSE(Prov_Tablic_Marsh());
    EXPECT_TRUE(oshibka_dat);
    ASSERT_EQ(porti.soobsh.size(), 1);
    EXPECT_EQ(porti.soobsh[0], QStringLiteral("Ошибка!: Неверный формат блока данных %1 в data.dat").arg(QLatin1String(c.blok)));
}

INSTANTIATE_TEST_SUITE_P(
    Sluchai, Prov_Tablic,
    ::testing::Values(
        TSluchai_Tablic{"PositionTwo", Tablica::Poezd, 2, 11, 21, 6, 201, "Data_Marsh_P"},
        TSluchai_Tablic{"SwitchBeyondTheList", Tablica::Poezd, 2, 11, 21, 6, 3, "Data_Marsh_P"},
        TSluchai_Tablic{"PositionWithoutSwitch", Tablica::Poezd, 2, 11, 21, 6, 100, "Data_Marsh_P"},
        TSluchai_Tablic{"FlashIndexBeyondTheList", Tablica::Manevr, 2, 22, 12, 3, 11, "Data_Marsh_M"},
        TSluchai_Tablic{"BothTablesDiffer", Tablica::Manevr, 2, 41, 32, 6, 2, "Data_Marsh_M"}),
    [](const auto &i) { return std::string(i.param.imya); });

TEST_F(Uchastok, RouteTableSwitchWordAfterAZeroIsADataError)
{
    ASSERT_TRUE(Find_Marsh(2, 11, 21, Tablica::Poezd));
    mas_dat[ind_marsh + 6] = 0;
    mas_dat[ind_marsh + 7] = 1;
    EXPECT_FALSE(Prov_Tablic_Marsh());
}

TEST_F(Uchastok, RouteGroupRunningPastItsBlockIsADataError)
{
    ASSERT_TRUE(Find_Marsh(2, 11, 21, Tablica::Poezd));
    mas_dat[ind_marsh - 1] = 200; // station 2's route count
    EXPECT_FALSE(Prov_Tablic_Marsh());
    ASSERT_EQ(porti.soobsh.size(), 1);
    EXPECT_EQ(porti.soobsh[0], QStringLiteral("Ошибка!: Неверный формат блока данных Data_Marsh_P в data.dat"));
}

TEST_F(Uchastok, FindMarshSkipsTheGroupsOfEarlierStations)
{
    EXPECT_TRUE(Find_Marsh(3, 21, 11, Tablica::Poezd));
    EXPECT_EQ(kol_str_marsh, 1);
    EXPECT_EQ(Slovo_Marsh(4), 10);
    EXPECT_FALSE(Find_Marsh(1, 11, 21, Tablica::Manevr));
    EXPECT_EQ(kol_str_marsh, 1);
    EXPECT_FALSE(Find_Marsh(2, 21, 22, Tablica::Poezd));
    EXPECT_EQ(kol_str_marsh, 2);
    EXPECT_EQ(Prot_Knopka(21), 31);
    EXPECT_EQ(Prot_Knopka(35), 25);
    EXPECT_EQ(Prot_Knopka(41), 0);
}

} // namespace pult::test
