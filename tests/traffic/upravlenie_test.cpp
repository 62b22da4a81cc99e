/** @file upravlenie_test.cpp The driver: acceleration and braking sequences, the start delay, stopping at a
 *  closed signal and starting when it opens, the bounded look-ahead. */
#include "liniya_poezdov.h"

#include "traffic/upravlenie.h"

namespace pult::test {
namespace {

using Upravlenie = Liniya_Poezdov;

struct Shag {
    const char *chto;
    int skorost, uskor, skor_cel, v, tr_stoyanka, zaderjka;
    int skorost_posle, uskor_posle, zaderjka_posle;
};

// One second's acceleration state and speed: d_usk 2, d_torm 2, max_usk 2, max_torm 2, zapas_skor 5.
TEST(UskorSkorost, OneSecondTable)
{
    const Shag sluchai[] = {
        {"start delay counts down first", 0, 0, 100, 0, 0, 3, 0, 0, 2},
        {"then the acceleration builds up", 0, 0, 100, 0, 0, 0, 0, 2, 0},
        {"a required stand never starts", 0, 0, 100, 0, 5, 0, 0, 0, 0},
        {"at the maximum the acceleration stays", 80, 20, 150, 100, 0, 0, 82, 20, 0},
        {"gentle and 1 under the target: exactly 1 more", 50, 3, 51, 50, 0, 0, 51, 0, 0},
        {"target under the projection: winding down", 100, 10, 110, 120, 0, 0, 101, 8, 0},
        {"accelerating 1 with d_usk 2 and a target 1 below: ends level", 100, 1, 99, 100, 0, 0, 99, 0, 0},
        {"the byte wraps into a braking of the rest", 100, 1, 97, 100, 0, 0, 100, 129, 0},
        {"level and above the target: braking begins", 100, 0, 90, 100, 0, 0, 100, 130, 0},
        {"far above the target: brake harder", 100, 130, 50, 100, 0, 0, 100, 132, 0},
        {"braking released into acceleration", 50, 129, 60, 50, 0, 0, 50, 1, 0},
        {"the released brake would end 1 over: 1 less, brake held", 11, 130, 10, 11, 0, 0, 10, 128, 0},
        {"full braking at 3 dm/s", 3, 148, 0, 3, 0, 0, 1, 146, 0},
        {"full braking at 2 dm/s stops", 2, 148, 0, 2, 0, 0, 0, 0, 0},
    };
    for (const Shag &s : sluchai) {
        TRec_Poezd p;
        p.vid_sostav = 1;
        p.d_usk = p.d_torm = 2;
        p.max_usk = p.max_torm = 2;
        p.zapas_skor = 5;
        p.skorost = static_cast<uint8_t>(s.skorost);
        p.uskor = static_cast<uint8_t>(s.uskor);
        p.skor_cel = static_cast<uint8_t>(s.skor_cel);
        p.tr_stoyanka = static_cast<uint16_t>(s.tr_stoyanka);
        p.zaderjka = static_cast<uint8_t>(s.zaderjka);
        Vich_Uskor(p, s.v, 255);
        Vich_Skorost(p);
        EXPECT_EQ(p.skorost, s.skorost_posle) << s.chto;
        EXPECT_EQ(p.uskor, s.uskor_posle) << s.chto;
        EXPECT_EQ(p.zaderjka, s.zaderjka_posle) << s.chto;
    }
}

// Full braking held from 20 dm/s: the speed falls by 2 each second and the train stops in the second in which it
// is at 2 or less.
TEST(UskorSkorost, FullBrakingToAStop)
{
    TRec_Poezd p;
    p.d_torm = 2;
    p.max_torm = 2;
    p.skorost = 20;
    std::vector<int> skorosti;
    for (int k = 0; k < 20 && p.skorost > 0; ++k) {
        p.uskor = 148;
        Vich_Skorost(p);
        skorosti.push_back(p.skorost);
    }
    EXPECT_EQ(skorosti, (std::vector<int>{18, 16, 14, 12, 10, 8, 6, 4, 2, 0}));
    EXPECT_EQ(p.uskor, 0);
}

// A train standing at a closed block signal stays there; its required stand holds it while it is not 0, and
// once released it waits its start delay and then builds up d_usk a second, up to max_usk × 10.
TEST_F(Upravlenie, StartAfterTheRequiredStandAndTheDelay)
{
    TRec_Poezd &p = Poezd_Na(1, 1, 7, 11000);
    p.tr_stoyanka = 5;
    p.zaderjka = 3;
    for (int k = 0; k < 5; ++k) Upravlenie_Poezdom(p, 1);
    EXPECT_EQ(p.uskor, 0);
    EXPECT_EQ(p.zaderjka, 3);
    p.tr_stoyanka = 0;
    std::vector<int> uskor;
    for (int k = 0; k < 3 + p.max_usk * 5 + 3; ++k) {
        Upravlenie_Poezdom(p, 1);
        uskor.push_back(p.uskor);
    }
    std::vector<int> ozhid{0, 0, 0};
    for (int u = 2; u <= p.max_usk * 10; u += 2) ozhid.push_back(u);
    ozhid.resize(uskor.size(), p.max_usk * 10);
    EXPECT_EQ(uskor, ozhid);
}

TEST_F(Upravlenie, StandingAtAClosedSignalStays)
{
    TRec_Poezd &p = Poezd_Na(1, 1, 2, 400);
    p.zaderjka = 0;
    Sekundi(60);
    EXPECT_EQ(p.skorost, 0);
    EXPECT_EQ(p.skor_cel, 0);
    EXPECT_EQ(p.rasst_gol, 400);
    EXPECT_EQ(p.stoyanka, 60);
}

// The limit under a train is the lowest of its sections' and at most its own maximum.
TEST_F(Upravlenie, LimitUnderTheTrain)
{
    TRec_Poezd &p = Poezd_Na(1, 1, 3, 200, 2000);
    p.sekz_hv = 2;
    p.rasst_hv = 1700;
    Strel.Item(1).polojenie = 1; // 3 leads onto track 2 on the diverging route: 25 km/h
    EXPECT_EQ(Vich_Ogr_Pod_Poezdom(p), 69);
    Strel.Item(1).polojenie = 0;
    EXPECT_EQ(Vich_Ogr_Pod_Poezdom(p), 167);
    p.max_skorost_poezd = 100;
    EXPECT_EQ(Vich_Ogr_Pod_Poezdom(p), 100);
    p.sekz_hv = 10; // not behind the head: reported once while it lasts
    Vich_Ogr_Pod_Poezdom(p);
    Vich_Ogr_Pod_Poezdom(p);
    EXPECT_EQ(Okon(QStringLiteral("Ошибка при вычислении следующей секции (поезд №2001, секция - 0003h)")), 1);
}

// A train running at 60 km/h towards the closed entry signal 24 stops in front of it, within 100 m of its end,
// with no fault on the way; when the signal opens it starts within 10..40 s and runs into station 2.
TEST_F(Upravlenie, StopsAtAClosedSignalAndStartsWhenItOpens)
{
    TRec_Poezd &p = Poezd_Na(1, 1, 1, 9000, 5000, 150);
    for (int t = 0; t < 600 && !(p.skorost == 0 && p.stoyanka > 0); ++t) Sekundi(1);
    EXPECT_EQ(p.sekz_gol, 2);
    EXPECT_EQ(p.skorost, 0);
    EXPECT_LT(p.rasst_gol, 1000);
    EXPECT_TRUE(porti.soobsh.isEmpty()) << porti.soobsh.join(QLatin1Char('\n')).toStdString();
    EXPECT_EQ(Sekz(1), 0); // the tail's section behind it is free again

    Lampa(24, 3);
    int start = -1;
    for (int t = 1; t <= 60 && start < 0; ++t) {
        Sekundi(1);
        if (p.skorost > 0) start = t;
    }
    EXPECT_GE(start, 10);
    EXPECT_LE(start, 40);
    Sekundi(60);
    EXPECT_EQ(p.sekz_gol, 5);
    EXPECT_TRUE(porti.soobsh.isEmpty()) << porti.soobsh.join(QLatin1Char('\n')).toStdString();
}

// A train with no acceleration characteristics (shunting, or a foreign saved state) that accelerates: the
// projection of its acceleration is bounded and the second ends.
TEST_F(Upravlenie, ProjectionWithoutAJerkEnds)
{
    TRec_Poezd &p = Poezd_Na(3, 1, 7, 11000);
    p.d_usk = 0;
    p.d_torm = 0;
    p.uskor = 50;
    p.skorost = 30;
    Upravlenie_Poezdom(p, 1);
    p.uskor = 140;
    Upravlenie_Poezdom(p, 1);
    SUCCEED();
}

// A passenger train comes to a stand at its stopping point on track I of station 2 (section 5, 850 m; the point
// 600 m into it, where the head is 250 m from the track's end), whatever it was doing when the point came in
// range: cruising, accelerating towards a higher speed, creeping, or too close to stop short of it. The stop is
// never given up once begun (the target stays 0 until the train stands), a train that cannot stop in time stops as
// soon as it can after the point, on the track, and that stand is a stop at the station: its arrival report is
// scheduled.
TEST_F(Upravlenie, PassengerTrainAlwaysStandsAtItsStoppingPoint)
{
    constexpr int tochka = 2500; // rasst_gol in section 5 at the point
    const struct {
        const char *chto;
        int sekz, rg, skorost, uskor, do_ost;
        bool do_tochki; // it can stop short of the point: it stands at most 120 m before it
    } sluchai[] = {
        {"cruising at 60 km/h 2.8 km before the point", 1, 10000, 167, 0, 10000 + 12000 + 500 + 6000, true},
        {"accelerating from 36 km/h towards 60", 2, 6000, 100, 20, 6000 + 500 + 6000, true},
        {"accelerating gently from 22 km/h", 2, 11000, 60, 10, 11000 + 500 + 6000, true},
        {"accelerating hard from 40 km/h", 2, 9000, 110, 28, 9000 + 500 + 6000, true},
        {"creeping at 11 km/h", 5, 3500, 30, 0, 1000, true},
        {"36 km/h and 50 m before it: cannot stop short", 5, 8000, 100, 0, 500, false},
        {"already past it while moving", 5, 8000, 30, 0, 1, false},
    };
    for (const auto &c : sluchai) {
        Nachat({});
        TRec_Poezd &p = Poezd_Na(2, 1, c.sekz, c.rg, 2000, c.skorost, 6007);
        p.uskor = static_cast<uint8_t>(c.uskor);
        p.skor_cel = static_cast<uint8_t>(c.skorost);
        p.do_ost = static_cast<uint16_t>(c.do_ost);
        Lampa(24, 3);
        Lampa(25, 3);
        bool ostanovka = false, otkaz = false;
        for (int t = 0; t < 600 && !(p.skorost == 0 && p.stoyanka > 0); ++t) {
            Sekundi(1);
            if (p.skorost > 0 && p.skor_cel == 0) ostanovka = true;
            else if (ostanovka && p.skorost > 0) otkaz = true;
        }
        EXPECT_EQ(p.skorost, 0) << c.chto;
        EXPECT_FALSE(otkaz) << c.chto << ": the target rose again before the stand";
        EXPECT_EQ(p.sekz_gol, 5) << c.chto;
        if (c.do_tochki) {
            EXPECT_GE(p.rasst_gol, tochka) << c.chto;
            EXPECT_LE(p.rasst_gol, tochka + 1200) << c.chto;
        }
        EXPECT_GT(p.doklad_schet, 0) << c.chto;
        EXPECT_EQ(p.doklad_vid, 0) << c.chto;
        Poezd.Clear();
    }
}

} // namespace
} // namespace pult::test
