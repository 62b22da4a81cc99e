/** @file dinamika_test.cpp One train's dynamics: characteristics, margins, braking distances, the aspect ahead,
 *  the driving decision, the reversal and the lateness of a queued train. */
#include "liniya_poezdov.h"

#include "traffic/dinamika.h"

#include <set>

namespace pult::test {
namespace {

using Dinamika = Liniya_Poezdov;

/** A bare record for the pure computations. */
TRec_Poezd Zapis(int d_torm = 2, int max_torm = 2)
{
    TRec_Poezd p;
    p.d_torm = static_cast<uint8_t>(d_torm);
    p.max_torm = static_cast<uint8_t>(max_torm);
    p.zapas_skor2 = 20;
    p.zapas_skor1 = 20;
    p.rejim = 2;
    return p;
}

struct Harakt {
    int vid, ves;
    std::set<int> max_usk;
    int d_usk;
};

TEST(Harakteristiki, DrawnByKindAndWeight)
{
    const Harakt sluchai[] = {
        {1, 15, {3, 4}, 2}, {1, 16, {2, 3}, 2}, {1, 20, {2, 3}, 2}, {1, 21, {2, 3}, 1}, {1, 30, {2, 3}, 1},
        {1, 31, {2}, 1},    {1, 40, {2}, 1},    {1, 41, {1}, 1},    {2, 7, {3, 4}, 2},  {2, 8, {2, 3}, 2},
        {2, 10, {2, 3}, 2}, {2, 11, {2, 3}, 1}, {2, 15, {2, 3}, 1}, {2, 16, {2}, 1},    {2, 20, {2}, 1},
        {2, 21, {1}, 1},    {4, 1, {3, 4}, 2},
    };
    Randomize(1);
    for (const Harakt &s : sluchai) {
        std::set<int> vidano;
        for (int k = 0; k < 40; ++k) {
            TRec_Poezd p;
            p.vid_sostav = static_cast<uint8_t>(s.vid);
            p.ves = static_cast<uint8_t>(s.ves);
            EXPECT_EQ(p.Ust_Harakt(2), s.vid);
            vidano.insert(p.max_usk);
            EXPECT_EQ(p.d_usk, s.d_usk) << s.vid << " " << s.ves;
            EXPECT_EQ(p.max_torm, 2);
            EXPECT_EQ(p.d_torm, 2);
        }
        EXPECT_EQ(vidano, s.max_usk) << s.vid << " " << s.ves;
    }
}

TEST(Harakteristiki, ShuntingAndOtherModesChangeNothing)
{
    TRec_Poezd p;
    p.vid_sostav = 3;
    p.max_usk = 9;
    EXPECT_EQ(p.Ust_Harakt(2), 3);
    EXPECT_EQ(p.max_usk, 9);
    p.vid_sostav = 1;
    EXPECT_EQ(p.Ust_Harakt(1), 1);
    EXPECT_EQ(p.Ust_Harakt(7), 1);
    EXPECT_EQ(p.max_usk, 9);
    EXPECT_EQ(p.d_usk, 0);
}

struct Popr {
    int rejim, v, ozhid;
};

TEST(PoprSkor, MarginBelowALimit)
{
    // zapas_skor2 = zapas_skor1 = 20.
    const Popr sluchai[] = {
        {2, 0, 0},   {2, 10, 0},  {2, 11, 4},   // 11/250 + 0.15 = 0.194 is raised to 0.2
        {2, 100, 11},                           // x = 0.55: 11.0001
        {2, 213, 20}, {2, 255, 20},             // x capped at 1.0
        {3, 100, 0},                            // mode 3 keeps no margin
        {1, 100, 80},                           // mode 1 caps the target at zapas_skor1: 100 − 20
        {1, 25, 5},                             // 25 − 5 is not above 20: the margin itself
    };
    for (const Popr &s : sluchai) {
        TRec_Poezd p = Zapis();
        p.rejim = static_cast<uint8_t>(s.rejim);
        EXPECT_EQ(p.Vich_Popr_Skor(s.v), s.ozhid) << s.rejim << " " << s.v;
    }
}

struct Torm {
    int a, b, d_torm, max_torm, ozhid;
};

TEST(RasstTorm, BrakingDistances)
{
    const Torm sluchai[] = {
        {30, 30, 2, 2, 0}, {20, 25, 2, 2, 0},
        // The speed falls by 0, 0, 1, 1, 1, 1, 1, 2, ... : 5 + 5 + 5 + 4 + 3 + 2 + 1.
        {5, 0, 2, 2, 25},
        // 10, 10, 10, 9, 8, 7, 6, 5 (the falls 0 0 1 1 1 1 1), then 3 and 1 (falls of 2).
        {10, 0, 2, 2, 69},
        // Folded at 15: h + l = 30 seven times while h falls 20, 20, 20, 19, 18, 17, 16, then only 15.
        {20, 10, 2, 2, 225},
        // A target below 0 (a margin larger than the limit) brakes to a stop.
        {5, -3, 2, 2, 25},
    };
    for (const Torm &s : sluchai) {
        const TRec_Poezd p = Zapis(s.d_torm, s.max_torm);
        EXPECT_EQ(p.Vich_Rasst_Torm(s.a, s.b), s.ozhid) << s.a << " " << s.b;
    }
}

// A record with no braking characteristics (a shunting train, a foreign saved state) still gets an answer.
TEST(RasstTorm, NoBrakingRateStillEnds)
{
    EXPECT_GT(Zapis(0, 2).Vich_Rasst_Torm(200, 0), 0);
    EXPECT_GT(Zapis(0, 0).Vich_Rasst_Torm(200, 0), 0);
    EXPECT_GT(Zapis(0, 0).Vich_Rasst_Torm(200, 100), 0);
}

struct Rejim {
    const char *chto;
    int v, s, d, gorizont, uskorenie_do, ogr_cel_do;
    int prichina, uskorenie, ogr_cel;
};

TEST(RejimTorm, OneRestrictionWeighed)
{
    // zapas_skor 5, zapas_rasst 20 (200 dm), d_torm 2, max_torm 2, mode 2.
    const Rejim sluchai[] = {
        {"close under the limit: stop accelerating", 100, 105, 1000, 0, 1, 0, 1, 0, 105},
        {"far below the limit: nothing", 100, 200, 100000, 0, 1, 0, 0, 1, 0},
        {"must brake: the braking distance reaches the restriction", 100, 0, 2000, 0, 1, 0, 2, -1, 0},
        {"a stop far ahead: nothing yet", 100, 0, 100000, 0, 1, 0, 0, 1, 0},
        {"within the horizon at or under the limit", 100, 104, 10000, 1200, 1, 0, 3, 0, 104},
        {"within the horizon, a limit somewhat above", 100, 110, 10000, 1200, 1, 0, 4, -1, 110},
        {"within the horizon, above an earlier target", 100, 110, 10000, 1200, 1, 108, 0, 1, 108},
    };
    for (const Rejim &s : sluchai) {
        TRec_Poezd p = Zapis();
        p.zapas_skor = 5;
        p.zapas_rasst = 20;
        int prichina = 0, uskorenie = s.uskorenie_do, ogr_cel = s.ogr_cel_do;
        p.Vich_Rejim_Torm(s.v, s.s, s.d, s.gorizont, prichina, uskorenie, ogr_cel);
        EXPECT_EQ(prichina, s.prichina) << s.chto;
        EXPECT_EQ(uskorenie, s.uskorenie) << s.chto;
        EXPECT_EQ(ogr_cel, s.ogr_cel) << s.chto;
    }
}

// Aspect seen by an odd train from block section 1: the section after it (2) free, then block section 2, whose
// end carries the entry signal 24.
TEST_F(Dinamika, AspectFromTheBlockSectionsAhead)
{
    TRec_Poezd &p = Poezd_Na(1, 1, 10, 3000); // stands elsewhere: the sections asked about are free
    EXPECT_EQ(p.Vich_Svetofor(1), 1); // 24 dark
    Lampa(24, 3);
    EXPECT_EQ(p.Vich_Svetofor(1), 2);
    sost_sekz[2] = 4; // locked in a route: not free
    EXPECT_EQ(p.Vich_Svetofor(1), 0);
    sost_sekz[2] = 0;
    EXPECT_EQ(p.Vich_Svetofor(12), 2); // 12 is short: the walk goes on to block section 1
    p.vid_sostav = 3;
    EXPECT_EQ(p.Vich_Svetofor(1), 0);
    p.vid_sostav = 4;
    EXPECT_EQ(p.Vich_Svetofor(1), 2);
    // Even direction from 2: block 2, then 1, whose even end has signal 30.
    p.napr = 0;
    EXPECT_EQ(p.Vich_Svetofor(2), 1);
    Lampa(30, 3);
    EXPECT_EQ(p.Vich_Svetofor(2), 2);
    EXPECT_EQ(p.Vich_Svetofor(0), 0);
}

// Sections 13 and 14 lead into each other with no block section: the walk ends, on the safe side.
TEST_F(Dinamika, AspectWalkOnACycleEnds)
{
    TDopolnenie d;
    d.kol_sekz = 15;
    d.sekzii[13] = QStringLiteral("0,14,0,0,14,0,100,0,0,0,60,60,25");
    d.sekzii[14] = QStringLiteral("0,13,0,0,13,0,100,0,0,0,60,60,25");
    Nachat(d);
    TRec_Poezd &p = Poezd_Na(1, 1, 13, 500, 200);
    EXPECT_EQ(p.Vich_Svetofor(13), 0);
}

// A reversal in one section: the far-end distances swap round the train, its kilometre moves by its length and
// the occupation turns to the new direction.
TEST_F(Dinamika, ReversalInOneSection)
{
    TRec_Poezd &p = Poezd_Na(2, 1, 1, 3000, 5000);
    p.km = 120;
    p.km_dm = 7000;
    ASSERT_TRUE(p.Smena_Napr());
    EXPECT_EQ(p.napr, 0);
    EXPECT_EQ(p.rasst_gol, 12000 - 8000);
    EXPECT_EQ(p.rasst_hv, 12000 - 3000);
    EXPECT_EQ(p.rasst_hv - p.rasst_gol, p.dlina_sost);
    EXPECT_EQ(p.km, 121);
    EXPECT_EQ(p.km_dm, 2000);
    EXPECT_EQ(Sekz(1), 2);
    ASSERT_TRUE(p.Smena_Napr());
    EXPECT_EQ(p.km, 120);
    EXPECT_EQ(p.km_dm, 7000);
    EXPECT_EQ(Sekz(1), 1);
}

// Over two sections: the head goes to the old tail's section and both sections turn.
TEST_F(Dinamika, ReversalOverTwoSections)
{
    TRec_Poezd &p = Poezd_Na(2, 1, 2, 11000, 5000);
    p.sekz_hv = 1;
    p.rasst_hv = 4000; // 1000 dm of the train in 2, 4000 in 1
    sost_sekz[1] = 1;
    ASSERT_TRUE(p.Smena_Napr());
    EXPECT_EQ(p.sekz_gol, 1);
    EXPECT_EQ(p.sekz_hv, 2);
    EXPECT_EQ(p.rasst_gol, 12000 - 4000);
    EXPECT_EQ(p.rasst_hv, 12000 - 11000);
    EXPECT_EQ(Sekz(1), 2);
    EXPECT_EQ(Sekz(2), 2);
}

// A tail that cannot be reached from the head within ten sections is reported, and no section state is changed
// half-way: the walk from 9 passes 12, 1, 2, 3, 5, 4, 7, 8, 11 and 10 without meeting track 2 (section 6).
TEST_F(Dinamika, FailedReversalWalkFlipsNothing)
{
    TRec_Poezd &p = Poezd_Na(2, 1, 6, 4000, 5000);
    p.sekz_hv = 9;
    for (int s : {9, 12, 1, 2, 3, 5, 4, 7, 8, 11, 10}) sost_sekz[static_cast<size_t>(s)] = 1;
    EXPECT_FALSE(p.Smena_Napr());
    EXPECT_EQ(Okon(QStringLiteral("Ошибка при вычислении следующей секции (поезд №2001, секция - 0009h)")), 1);
    for (int s : {9, 12, 1, 2, 3, 5, 4, 7, 8, 11, 10}) EXPECT_EQ(Sekz(s), 1) << s;
    EXPECT_EQ(p.napr, 0); // the train itself is reversed
    EXPECT_EQ(p.sekz_gol, 9);
}

struct Opozd {
    int chas, min, pribit, ozhid;
};

TEST_F(Dinamika, LatenessOfAQueuedTrain)
{
    TDopolnenie d;
    d.plan = {QStringLiteral("10,6001,0,0,1,3,5,0,0,0"), QStringLiteral("1200,6003,0,0,1,3,5,0,0,1,2,5,7"),
              QStringLiteral("1430,6005,0,0,1,3,5,0,0,0")};
    d.podhod = {QStringLiteral("1,1,1,2")};
    Nachat(d);
    const struct {
        int nom, chas, min, pribit, ozhid;
    } sluchai[] = {
        {6001, 23, 50, 5, -15},   // −1425 raised by a day: 15 minutes early
        {6003, 11, 0, 30, -30},   // a record with a list is read past it
        {6005, 14, 0, 10, -20},
        {6005, 14, 0, 40, 10},
        {6005, 14, 0, 42, 10},    // 12 late, in steps of five
        {6007, 12, 0, 0, 1},      // not planned
    };
    for (const auto &s : sluchai) {
        TRec_Poezd p;
        p.nom_poezd = static_cast<uint16_t>(s.nom);
        p.och_min_pribit = static_cast<uint16_t>(s.pribit);
        tek_chas = s.chas;
        tek_min = s.min;
        EXPECT_EQ(p.Vich_Opozd(), s.ozhid) << s.nom << " " << s.chas << ":" << s.min;
    }
}

} // namespace
} // namespace pult::test
