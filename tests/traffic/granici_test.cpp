/** @file granici_test.cpp The bounds a trainee sees of the movement step and the driver: the stand at a passenger
 *  train's destination, the driver's start delay, the turnaround's "turn now", the overspeed box, the distance
 *  margin of long trains and the limit in front of a closed signal. Each is drawn or decided at a threshold, so
 *  the tests sweep seeds or speeds across it. */
#include "liniya_poezdov.h"

#include "traffic/dvizhenie.h"
#include "traffic/upravlenie.h"

#include <algorithm>
#include <vector>

namespace pult::test {
namespace {

/** Records the limit and the speed of every worked second, as the speed graph gets them. */
struct TGrafik_Skorosti : TPort_Grafik {
    std::vector<std::pair<int, int>> sekundi; ///< (max_skorost, skorost)
    void Ris_Stolbec(int, int max_skorost, int skorost, int) override { sekundi.emplace_back(max_skorost, skorost); }
};

class Granici : public Liniya_S_Grafikom<TGrafik_Skorosti> {
protected:
    /** The fixture line afresh with the generator at seed z. */
    void Zanovo(const TDopolnenie &d, uint64_t z)
    {
        Nachat(d);
        Randomize(z);
        grafik.sekundi.clear();
        porti.soobsh.clear();
    }
};

// A passenger train that stops at its destination stands 20 to 25 minutes before its turnaround is first looked
// at: the whole range is drawn, and nothing outside it.
TEST_F(Granici, StandAtTheDestinationIsTwentyToTwentyFiveMinutes)
{
    int min = 65535, max = 0;
    for (uint64_t z = 1; z <= 200; ++z) {
        Zanovo({}, z);
        TRec_Poezd &p = Poezd_Na(2, 1, 5, 4000, 3000, 0, 6001);
        p.stanz_formir = 3;
        p.stanz_naznach = 2;
        Sekundi(1);
        min = std::min<int>(min, p.tr_stoyanka);
        max = std::max<int>(max, p.tr_stoyanka);
    }
    EXPECT_GE(min, 1200);
    EXPECT_LE(min, 1210);
    EXPECT_LE(max, 1499);
    EXPECT_GE(max, 1490);
}

// The driver of a train at rest in front of an open signal starts 10 to 30 s after it stopped (its start delay
// is drawn in the first second of the stop), never sooner.
TEST_F(Granici, StartDelayAtAStopIsTenToThirtySeconds)
{
    int min = 1000, max = 0;
    for (uint64_t z = 1; z <= 120; ++z) {
        Zanovo({}, z);
        Lampa(31, 3);
        TRec_Poezd &p = Poezd_Na(1, 1, 7, 11000, 2000, 0, 2903);
        p.zaderjka = 0; // whatever the train came with, the stop draws its own
        int start = 0;
        for (int t = 1; t <= 60 && start == 0; ++t) {
            Sekundi(1);
            if (p.skorost > 0) start = t;
        }
        ASSERT_GT(start, 0) << "seed " << z;
        min = std::min(min, start);
        max = std::max(max, start);
    }
    // Drawn 10..30 and counted down from the first second of the stop, then three seconds of building up the
    // acceleration (2 a second) before the speed moves.
    EXPECT_EQ(min, 10 + 3);
    EXPECT_EQ(max, 30 + 3);
}

// At its first turnaround check a passenger train turns at once only when its successor is due in less than 30
// minutes; one due in 30 to 40 minutes lets it stand on and turn about 25 minutes before the successor.
TEST_F(Granici, TurnaroundTurnsNowOnlyBelowThirtyMinutes)
{
    const struct {
        int naslednik; // the successor's time, HHMM
        int ran_min, pozd_min; // the turn comes within these minutes of the stop (12:00)
    } sluchai[] = {
        {1215, 15, 20},  // due before the first check: turns at it
        {1240, 15, 20},  // 20..25 minutes after the check: turns at it
        {1253, 27, 29},  // 33..38 minutes after it: stands on until 25 minutes before 12:53
        {1300, 34, 36},
    };
    for (const auto &s : sluchai) {
        TDopolnenie d;
        d.podhod = {QStringLiteral("1,1,1,2")};
        d.plan = {QStringLiteral("%1,6002,0,6001,2,1,2,0,0,0").arg(s.naslednik)};
        Zanovo(d, 5);
        TRec_Poezd &p = Poezd_Na(2, 1, 5, 4000, 3000, 0, 6001);
        p.stanz_formir = 3;
        p.stanz_naznach = 2;
        int t = 0;
        while (t < 3600 && p.nom_poezd == 6001) {
            Sekundi(1);
            ++t;
        }
        EXPECT_EQ(p.nom_poezd, 6002) << s.naslednik;
        EXPECT_GE(t, s.ran_min * 60) << s.naslednik;
        EXPECT_LE(t, s.pozd_min * 60) << s.naslednik;
    }
}

// The overspeed box comes exactly when the speed is more than 14 dm/s (5 km/h) over the limit under the train,
// whatever speed the train ran at.
TEST_F(Granici, OverspeedBoxAboveFiveKilometresAnHour)
{
    int s_oknom = 0, bez_okna = 0;
    for (int v0 = 168; v0 <= 215; ++v0) {
        Zanovo({}, 3);
        TRec_Poezd &p = Poezd_Na(1, 1, 7, 11000, 2000, v0, 2903);
        Sekundi(1);
        ASSERT_EQ(grafik.sekundi.size(), 1u);
        const auto [max_skorost, skorost] = grafik.sekundi.front();
        const bool okno = Okon(QStringLiteral("Превышение скорости больше чем на 5 км/ч. (поезд №2903)")) == 1;
        EXPECT_EQ(okno, skorost - 14 > max_skorost) << "from " << v0 << ": " << skorost << " under " << max_skorost;
        (okno ? s_oknom : bez_okna) += 1;
        (void)p;
    }
    EXPECT_GT(s_oknom, 10);
    EXPECT_GT(bez_okna, 10);
}

// The distance margin: a train of 9500 dm or more creeping slower than 16.67 dm/s gets 2 .. 1 + (996 − its length
// in m) m; every other train 5..48 m, whatever its speed.
TEST_F(Granici, DistanceMarginOfLongAndOtherTrains)
{
    const struct {
        int dlina, skorost, ot, do_;
    } sluchai[] = {
        {9600, 16, 2, 37},  {9600, 1, 2, 37},   {9900, 10, 2, 7},
        {9600, 17, 5, 48},  {9600, 29, 5, 48},  {9600, 31, 5, 48}, {9600, 150, 5, 48},
        {9499, 10, 5, 48},  {3000, 10, 5, 48},
    };
    Randomize(11);
    for (const auto &s : sluchai) {
        TRec_Poezd p;
        p.dlina_sost = static_cast<uint16_t>(s.dlina);
        p.skorost = static_cast<uint8_t>(s.skorost);
        int min = 255, max = 0;
        for (int k = 0; k < 2000; ++k) {
            Vich_Zapas_Rasst(p);
            min = std::min<int>(min, p.zapas_rasst);
            max = std::max<int>(max, p.zapas_rasst);
        }
        EXPECT_EQ(min, s.ot) << s.dlina << " dm at " << s.skorost;
        EXPECT_EQ(max, s.do_) << s.dlina << " dm at " << s.skorost;
    }
}

// In front of a closed block signal the limit falls to 60, 20 and 5 km/h as the end of the block comes within
// 400 m, 100 m of the head.
TEST_F(Granici, LimitInFrontOfAClosedSignal)
{
    TDopolnenie d;
    d.sekzii[7] = QStringLiteral("0,8,0,0,4,0,1200,0,0,29,80,80,25"); // 80 km/h, so 60 km/h is a lowering
    const struct {
        int rasst_gol, max_skorost;
    } sluchai[] = {{11000, 167}, {4001, 167}, {4000, 56}, {1001, 56}, {1000, 14}, {300, 14}};
    for (const auto &s : sluchai) {
        Zanovo(d, 2);
        TRec_Poezd &p = Poezd_Na(1, 1, 7, s.rasst_gol, 1000, 0, 2903);
        EXPECT_EQ(Upravlenie_Poezdom(p, 0), s.max_skorost) << s.rasst_gol;
        EXPECT_EQ(Upravlenie_Poezdom(p, 2), 222) << s.rasst_gol; // open: only the section's own limit
    }
}

// A passenger train sent on from its destination (out of the line, as at a terminal) has made its stop there:
// the station's stopping point ahead of it is no stop for it, or it would stand on the way out for good. A train
// for a station beyond still stops at it.
TEST_F(Granici, NoStopAtItsDestinationOnTheWayOutAfterStandingThere)
{
    const struct {
        int naznach;
        bool ostanovka;
    } sluchai[] = {{2, false}, {3, true}};
    for (const auto &s : sluchai) {
        TDopolnenie d;
        d.ost_lok = {QStringLiteral("2,0,0,99,800,5,0")}; // station 2's point for direction 1: 200 m past track I
        d.niti_pass_n = {QStringLiteral("6001,0,0,0,3,1,1,1,1150,1155,2,1200,1205,3,1215,1215")};
        Zanovo(d, 4);
        Lampa(25, 3);
        TRec_Poezd &p = Poezd_Na(2, 1, 5, 300, 3000, 0, 6001);
        p.km = 100;
        p.km_dm = 0;
        p.stanz_formir = 1;
        p.stanz_naznach = static_cast<uint8_t>(s.naznach);
        Sekundi(1); // stands at the station
        p.tr_stoyanka = 0;
        for (int t = 0; t < 120 && p.sekz_gol == 5; ++t) Sekundi(1);
        ASSERT_EQ(p.sekz_gol, 4) << s.naznach;
        EXPECT_EQ(p.do_ost > 0, s.ostanovka) << s.naznach;
    }
}

} // namespace
} // namespace pult::test
