/** @file ris_gid_test.cpp Plotting trains on the executed-movement graph: train states and events in, points,
 *  lines, digits, labels and marks out. */
#include "graphs/geometriya.h"
#include "graphs/list.h"
#include "graphs/ris_gid.h"
#include "grafik_liniya.h"
#include "model/poezd.h"
#include "model/topologiya.h"

#include <gtest/gtest.h>

namespace pult {
namespace {

using test::Pix;

/** Passenger train 1 (odd) plans 10:00 at station 2. */
const QByteArray niti_pass = "1,0,0,0,1,1,1, 3,0,950, 2,1000,1002, 1,1010,1010\n65535\n";

class Ris_Poezda : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(test::Zagruzit(test::Zamenit_Blok(test::Tekst_Fixturi(), "Data_Graf_Pass_N", niti_pass)));
        r = Postroit_Raskladku();
        im = QImage(shirina_grafika, r.visota_gid, QImage::Format_RGB32);
        im.fill(Cvet(cl_white));
        p = TRec_Poezd{};
        p.vid_sostav = 1;
        p.napr = 1;
        p.nom_poezd = 2001;
        p.dlina_sost = 100;
        tek_chas = 10;
        tek_min = tek_sek = tek_desyat = 0;
    }
    /** Pixels of colour c in x1..x2, y1..y2 inclusive. */
    int Skolko(uint32_t c, int x1, int y1, int x2, int y2) const
    {
        int n = 0;
        for (int y = y1; y <= y2; ++y)
            for (int x = x1; x <= x2; ++x) n += Pix(im, x, y) == c;
        return n;
    }
    int Ne_Belie(int x1, int y1, int x2, int y2) const
    {
        return (x2 - x1 + 1) * (y2 - y1 + 1) - Skolko(cl_white, x1, y1, x2, y2);
    }
    void Ris(int put, int stanz, int svetofor = 0)
    {
        TKanva k(&im);
        Ris_GID(k, r, p, put, stanz, svetofor);
    }
    TRaskladka r;
    QImage im;
    TRec_Poezd p;
};

TEST_F(Ris_Poezda, StandingTrainExtendsItsLineEveryMinuteAndPlacesItsNumberOnce)
{
    // Standing on track 2 of station 2 (line 174) since 10:00, 20 minutes counted, no number yet.
    p.sekz_gol = p.sekz_hv = 7;
    p.gid_sost = 2;
    p.gid_x = 1200;
    p.gid_y = 174;
    p.gid_min = 20;
    tek_min = 20;
    tek_sek = 30;
    Ris(2, 2);
    EXPECT_EQ(p.gid_x, 1200) << "only at second 0";
    tek_min = 21;
    tek_sek = 0;
    Ris(2, 2);
    EXPECT_EQ(p.gid_min, 21);
    EXPECT_EQ(p.gid_metka, 1);
    EXPECT_EQ(p.gid_x, 1238);
    EXPECT_EQ(Skolko(cl_black, 1200, 174, 1237, 174), 38);
    EXPECT_GT(Ne_Belie(1208, 162, 1236, 172), 20);  // the 4-digit number
    EXPECT_EQ(Ne_Belie(1180, 150, 1206, 172), 0);   // and nothing left of it
    tek_min = 22;
    Ris(2, 2);
    EXPECT_EQ(p.gid_metka, 2);
}

TEST_F(Ris_Poezda, NoNumberWhereTheSpaceAboveIsTaken)
{
    p.sekz_gol = p.sekz_hv = 7;
    p.gid_sost = 2;
    p.gid_x = 1200;
    p.gid_y = 174;
    p.gid_min = 20;
    TKanva k(&im);
    k.Ust_Pixel(1220, 174 - 9, cl_blue);
    tek_min = 21;
    Ris(2, 2);
    EXPECT_EQ(p.gid_metka, 0);
}

TEST_F(Ris_Poezda, AStopLongerThan255MinutesKeepsCounting255)
{
    p.sekz_gol = p.sekz_hv = 7;
    p.gid_sost = 2;
    p.gid_x = 1200;
    p.gid_y = 174;
    p.gid_min = 255;
    p.gid_metka = 3;
    tek_min = 21;
    Ris(2, 2);
    EXPECT_EQ(p.gid_min, 255);
}

struct TPribitie {
    int vid, min;
    bool cifra, zhelt;
};

TEST_F(Ris_Poezda, ArrivalDigitAndLatenessMark)
{
    const TPribitie sl[] = {
        {2, 7, true, true},   // passenger 7 minutes late
        {2, 2, true, false},  // 2 minutes is no lateness
        {2, 40, false, true}, // minute 40: no digit
        {1, 7, true, false},  // freight trains get no mark
    };
    for (const TPribitie s : sl) {
        SetUp();
        p.vid_sostav = static_cast<uint8_t>(s.vid);
        p.nom_poezd = 1;
        p.tip_sostav = 2;
        p.sekz_gol = p.sekz_hv = 7;
        p.gid_sost = 1;
        p.gid_x = 1100;
        p.gid_y = 100;
        tek_min = s.min;
        Ris(2, 2);
        const int x = X_Min(600 + s.min), y = 152; // the top of station 2, where odd trains enter
        EXPECT_EQ(p.gid_sost, 2);
        EXPECT_EQ(p.gid_x, x);
        EXPECT_EQ(p.gid_y, 174);
        EXPECT_EQ(Pix(im, x, 173), cl_red) << "the arrival pixel";
        EXPECT_EQ(Skolko(cl_red, x, 153, x, 172), 20) << "the line down to the track";
        EXPECT_EQ(Ne_Belie(x + 1, y - 10, x + 8, y - 1) > 0, s.cifra) << s.min;
        EXPECT_EQ(Skolko(cl_yellow, x, y - 26, x + 40, y - 11) > 0, s.zhelt) << s.min;
    }
}

TEST_F(Ris_Poezda, NoMarkForATrainWithoutAThread)
{
    p.vid_sostav = 2;
    p.nom_poezd = 3;
    p.sekz_gol = p.sekz_hv = 7;
    p.gid_sost = 1;
    p.gid_x = 1100;
    p.gid_y = 100;
    tek_min = 30;
    Ris(2, 2);
    EXPECT_EQ(Skolko(cl_yellow, 0, 0, im.width() - 1, im.height() - 1), 0);
    EXPECT_EQ(Plan_Min_Pass(3, 2), -1);
    EXPECT_EQ(Plan_Min_Pass(1, 2), 600);
    EXPECT_EQ(Plan_Min_Pass(1, 9), -1);
}

TEST_F(Ris_Poezda, APassIsReportedAndDrawnThroughTheStation)
{
    // The head has left station 2 onto section 5; behind it is track I (section 6), group 3 laid to it.
    sost_gr_str[3] = 1;
    ASSERT_EQ(Vich_Sl_Sekz(5, 0), 6);
    p.sekz_gol = 5;
    p.sekz_hv = 6;
    p.skorost = 150;
    p.gid_sost = 1;
    p.gid_x = 1100;
    p.gid_y = 100;
    tek_min = 13;
    Ris(0, 0, 2);
    const int x = X_Min(613);
    EXPECT_EQ(p.gid_sost, 0);
    EXPECT_EQ(p.doklad_vid, 2);
    EXPECT_EQ(p.gid_x, x + 3);
    EXPECT_EQ(p.gid_y, 185 + 12);
    EXPECT_EQ(Skolko(cl_black, x, 153, x, 184), 32) << "the line across the station";
    EXPECT_EQ(Skolko(cl_black, x - 4, 163, x + 2, 163), 7) << "the tick across track I";
    EXPECT_GT(Ne_Belie(x - 9, 185, x - 2, 196), 0) << "the departure digit 3";
}

TEST_F(Ris_Poezda, NothingBehindTheHeadMeansNothingDrawn)
{
    // Section 4 lies between stations: no station is behind a head on it.
    p.sekz_gol = 4;
    p.sekz_hv = 4;
    p.skorost = 150;
    p.gid_sost = 1;
    p.gid_x = 1100;
    p.gid_y = 100;
    Ris(0, 0, 2);
    EXPECT_EQ(p.gid_sost, 0);
    EXPECT_EQ(p.doklad_vid, 0);
    EXPECT_EQ(Ne_Belie(0, 0, im.width() - 1, im.height() - 1), 0);
}

TEST_F(Ris_Poezda, AShortRunIsNoMidnight)
{
    // The point stored after the last departure lies 2 px right of now: an ordinary run, not a whole day.
    p.sekz_gol = p.sekz_hv = 7;
    p.gid_sost = 1;
    tek_min = 7;
    p.gid_x = static_cast<uint16_t>(X_Min(607) + 2);
    p.gid_y = 140;
    Ris(2, 2);
    EXPECT_EQ(Ne_Belie(1400, 0, im.width() - 1, im.height() - 1), 0);
}

TEST_F(Ris_Poezda, ARunOverMidnightIsDrawnAtBothEnds)
{
    p.sekz_gol = p.sekz_hv = 7;
    p.gid_sost = 1;
    tek_chas = 0;
    tek_min = 10;
    p.gid_x = static_cast<uint16_t>(X_Min(23 * 60 + 50));
    p.gid_y = 130;
    Ris(2, 2);
    EXPECT_GT(Skolko(cl_black, X_Min(10) + sutki_px - 5, 140, X_Min(10) + sutki_px, 152), 0);
    EXPECT_GT(Skolko(cl_black, X_Min(23 * 60 + 50) - sutki_px, 125, X_Min(10), 152), 10);
}

TEST_F(Ris_Poezda, ARunShorterThanADayIsDrawnForwardsHoweverLongItTook)
{
    // From the start towards the next station (3 px right of the departure minute) to the arrival at station 2.
    struct {
        int otpr, prib; ///< minutes of the day
        bool polnoch;   ///< the run crossed midnight
    } sluchai[] = {
        {11 * 60, 30, true},        // 13 h 30 min, left at 11:00, arrives at 00:30
        {30, 20, true},             // 23 h 50 min
        {23 * 60 + 59, 0, true},    // one minute
        {12 * 60, 0, true},         // 12 h exactly
        {10 * 60, 10 * 60, false},  // within the minute it left
        {0, 23 * 60 + 59, false},   // a whole day less a minute, the same day
        {9 * 60, 21 * 60 + 30, false},
    };
    for (const auto &c : sluchai) {
        SCOPED_TRACE(::testing::Message() << c.otpr << " -> " << c.prib);
        SetUp();
        p.sekz_gol = p.sekz_hv = 7;
        p.gid_sost = 1;
        p.gid_x = static_cast<uint16_t>(X_Min(c.otpr) + 3);
        p.gid_y = 140;
        tek_chas = c.prib / 60;
        tek_min = c.prib % 60;
        Ris(2, 2);
        EXPECT_EQ(p.gid_sost, 2);
        const int x = X_Min(c.prib);
        EXPECT_GT(Skolko(cl_black, x - 2, 150, x + 2, 174), 5) << "the arrival";
        if (c.polnoch) {
            // Nothing across the day between the arrival and the departure: the run is drawn at both ends.
            EXPECT_EQ(Skolko(cl_black, x + 40, 0, X_Min(c.otpr) - 40, im.height() - 1), 0);
            EXPECT_GT(Skolko(cl_black, x + sutki_px - 5, 140, x + sutki_px, 152), 0) << "the end past 24:00";
        } else {
            EXPECT_EQ(Skolko(cl_black, x + 40, 0, im.width() - 1, im.height() - 1), 0) << "drawn towards the next day";
        }
    }
}

TEST_F(Ris_Poezda, FirstAppearanceStandingStartsWithAShortLineAndTheNumber)
{
    p.sekz_gol = p.sekz_hv = 7;
    p.gid_sost = 1;
    tek_min = 30;
    Ris(2, 2);
    const int x = X_Min(630);
    EXPECT_EQ(p.gid_sost, 2);
    EXPECT_EQ(p.gid_metka, 1);
    EXPECT_EQ(p.gid_x, x);
    EXPECT_EQ(Skolko(cl_black, x - 30, 174, x - 1, 174), 30);
    EXPECT_GT(Ne_Belie(x - 30, 162, x - 2, 172), 0);
}

TEST_F(Ris_Poezda, EnteringAStationTrackFirstWaitsForTheDecision)
{
    p.sekz_gol = p.sekz_hv = 7;
    p.skorost = 100;
    Ris(2, 2, 2);
    EXPECT_EQ(p.gid_sost, 1);
    Ris(2, 2, 2); // still moving under a proceed aspect: no decision yet
    EXPECT_EQ(p.gid_sost, 1);
    EXPECT_EQ(Ne_Belie(0, 0, im.width() - 1, im.height() - 1), 0);
}

TEST_F(Ris_Poezda, EveryCompositionIsPlottedInItsOwnColour)
{
    struct {
        int kod;
        uint32_t cvet;
    } sluchai[] = {
        {0, cl_black},  {1, cl_maroon}, {2, cl_red},   {3, cl_purple}, {4, cl_green},  {5, cl_blue},
        {6, cl_navy},   {7, cl_green},  {8, cl_blue},  {9, cl_navy},   {10, cl_black}, {11, cl_teal},
        {12, cl_yellow}, {13, cl_black}, {255, cl_black},
    };
    for (const auto &c : sluchai) {
        SetUp();
        // Standing where it first appears: a 30 px line along track 2 of station 2.
        p.tip_sostav = static_cast<uint8_t>(c.kod);
        p.sekz_gol = p.sekz_hv = 7;
        p.gid_sost = 1;
        tek_min = 30;
        Ris(2, 2);
        const int x = X_Min(630);
        EXPECT_EQ(Skolko(c.cvet, x - 30, 174, x - 1, 174), 30) << "code " << c.kod;
        EXPECT_EQ(Cvet_Tip_Sostav(c.kod), c.cvet) << "code " << c.kod;
    }
}

TEST(Nadpis, ALevelSegmentGetsNoLabel)
{
    QImage im(200, 100, QImage::Format_RGB32);
    im.fill(Cvet(cl_white));
    TKanva k(&im);
    Text_Pod_Uglom(k, 150, 50, 20, 50, QStringLiteral("2001"));
    EXPECT_EQ(im, [] { QImage b(200, 100, QImage::Format_RGB32); b.fill(Cvet(cl_white)); return b; }());
    Text_Pod_Uglom(k, 150, 90, 20, 10, QStringLiteral("2001"));
    int n = 0;
    for (int y = 0; y < 100; ++y)
        for (int x = 0; x < 200; ++x) n += Pix(im, x, y) != cl_white;
    EXPECT_GT(n, 10);
}

TEST(Liniya_GID, EmptyTrainsGetADarkRedCompanionLine)
{
    struct { int kod, y2, dy; } sl[] = {{7, 50, 1}, {8, 10, 1}, {9, 90, -1}};
    for (auto s : sl) {
        QImage im(200, 100, QImage::Format_RGB32);
        im.fill(Cvet(cl_white));
        TKanva k(&im);
        k.pero = Cvet_Tip_Sostav(s.kod);
        k.pero_tolsh = 2;
        k.MoveTo(20, 50);
        Ris_Liniya_GID(k, 120, s.y2, s.kod);
        // Beside the start, one pixel right and by dy: the companion is there and the pen ends at the end.
        EXPECT_EQ(Pix(im, 21, 50 + s.dy), cl_maroon) << s.kod;
        EXPECT_EQ(k.Poz(), QPoint(120, s.y2));
    }
    EXPECT_EQ(Cvet_Tip_Sostav(2), cl_red);
    EXPECT_EQ(Cvet_Tip_Sostav(99), cl_black);
}

} // namespace
} // namespace pult
