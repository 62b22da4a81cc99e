/** @file list_test.cpp The sheets of the train graphs: rows, heights, the grid, the bands and the dotted lines. */
#include "graphs/geometriya.h"
#include "graphs/list.h"
#include "graphs/niti.h"
#include "grafik_liniya.h"

#include <gtest/gtest.h>

namespace pult {
namespace {

using test::Pix;

class List : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(test::Zagruzit(test::Tekst_Fixturi()));
        tek_den = 5;
        tek_mes = 3;
        r = Postroit_Raskladku();
    }
    QImage Gid()
    {
        QImage im(shirina_grafika, r.visota_gid, QImage::Format_RGB32);
        TKanva k(&im);
        RisPustGIDiGDP(k, r, Rezhim_Lista::Ves_GID);
        return im;
    }
    TRaskladka r;
};

TEST(Os_Vremeni, EighteenPixelsPerTenMinutesFrom120)
{
    struct { int min, x; } sl[] = {{0, 120}, {60, 228}, {607, 1213}, {1260, 2388}, {1440, 2712}, {5, 129}, {15, 147}};
    for (auto s : sl) EXPECT_EQ(X_Min(s.min), s.x) << s.min;
    EXPECT_EQ(X_HHMM(1007), 1213);
}

TEST_F(List, RowsOfTheFixture)
{
    // Station 1: tracks at 91 and 102; a gap of 5 × 10; station 2: 163, 174, 185 (its lamp-only record
    // skipped); a gap of 5 × 10; station 3: 246, 257.
    std::vector<int> y;
    for (const TStroka_Puti &s : r.stroki) y.push_back(s.y);
    EXPECT_EQ(y, (std::vector<int>{91, 102, 163, 174, 185, 246, 257}));
    EXPECT_EQ(r.gruppi.size(), 3u);
    EXPECT_EQ(r.visota_gid, 257 + 61);
    EXPECT_EQ(r.visota_gdp, 180 + 61);
}

TEST_F(List, HeightsAndLinesByMode)
{
    struct { int kluch, rezhim, y; } sl[] = {
        {0, 0, 318},  {1, 1, 91},   {14, 1, 257}, {9, 1, 50},  {99, 1, 50}, {7, 2, 152}, {7, 3, 185},
        {99, 2, 318}, {99, 3, 318}, {0, 4, 241},  {1, 5, 80},  {2, 5, 130}, {3, 5, 180}, {9, 5, 241},
        {2, 6, 152},  {2, 7, 185},  {3, 6, 235},  {3, 7, 257}, {9, 6, 318}, {9, 7, 318},
    };
    for (auto s : sl) EXPECT_EQ(r.Vich_Visoti(s.kluch, s.rezhim), s.y) << s.kluch << " mode " << s.rezhim;
}

TEST_F(List, ALampOnlyRecordBetweenStationsDoesNotMergeThem)
{
    // Station 3 follows station 2's lamp-only record directly: it is still a station of its own.
    EXPECT_EQ(r.stroki[5].gruppa, 2);
    EXPECT_EQ(r.Vich_Visoti(3, 6), 246 - 11);
}

TEST_F(List, WhiteSheetBandsOverTheGridAndGreyBorders)
{
    const QImage im = Gid();
    EXPECT_EQ(Pix(im, 200, 85), cl_white);  // inside band 1
    EXPECT_EQ(Pix(im, 200, 91), cl_gray);   // its bottom border = the track line
    EXPECT_EQ(Pix(im, 200, 80), cl_gray);   // its top border
    EXPECT_EQ(Pix(im, 228, 75), cl_gray);   // the 1:00 line above the bands
    EXPECT_EQ(Pix(im, 228, 85), cl_white);  // the band is drawn over the grid
    EXPECT_EQ(Pix(im, 138, 120), cl_gray);  // the 0:10 line between stations
    EXPECT_EQ(Pix(im, 2388, 120), cl_gray); // the 21:00 line
    EXPECT_EQ(Pix(im, 129, 120), cl_white); // between two ten-minute lines
    EXPECT_EQ(Pix(im, 228, r.visota_gid - 51), cl_gray); // the grid ends at the height less 50
    EXPECT_EQ(Pix(im, 138, r.visota_gid - 20), cl_white);
}

TEST_F(List, HeaderValueOneGivesSilverSheets)
{
    ASSERT_TRUE(test::Zagruzit(test::S_Zagolovkom(test::Tekst_Fixturi(), "2,3,12,15,1,10")));
    r = Postroit_Raskladku();
    const QImage im = Gid();
    EXPECT_EQ(Pix(im, 200, 85), cl_silver);
    EXPECT_EQ(Pix(im, 200, 91), cl_gray);
    EXPECT_EQ(Pix(im, 129, 120), cl_silver);
}

TEST_F(List, NormativeSheetHasOneGreyLinePerStation)
{
    QImage im(shirina_grafika, r.visota_gdp, QImage::Format_RGB32);
    TKanva k(&im);
    RisPustGIDiGDP(k, r, Rezhim_Lista::GDP);
    for (int y : {80, 130, 180}) EXPECT_EQ(Pix(im, 500, y), cl_gray) << y;
    EXPECT_EQ(Pix(im, 500, 81), cl_white);
    EXPECT_EQ(Pix(im, 500, 100), cl_white);
}

TEST_F(List, MidnightRepaintKeepsTheEvening)
{
    QImage im = Gid();
    TKanva k(&im);
    k.Zaliv(0, 0, im.width(), im.height(), cl_black);
    RisPustGIDiGDP(k, r, Rezhim_Lista::Do_21);
    EXPECT_EQ(Pix(im, 200, 85), cl_white);
    EXPECT_EQ(Pix(im, 2387, 85), cl_white);
    EXPECT_EQ(Pix(im, 2400, 85), cl_black);
    RisPustGIDiGDP(k, r, Rezhim_Lista::Posle_21);
    EXPECT_EQ(Pix(im, 2400, 85), cl_white);
    // Where the two parts meet the band's border is wiped.
    EXPECT_EQ(Pix(im, 2388, 85), cl_white);
}

/** Every other point of the joined line walks is red; the others are not. */
void Prov_Punktir(const QImage &im, const std::vector<QPoint> &put)
{
    int n = 0, oshibki = 0;
    for (size_t i = 0; i + 1 < put.size(); ++i)
        TKanva::Prohod_Linii(put[i], put[i + 1], [&](int x, int y) {
            const bool krasnii = Pix(im, x, y) == cl_red;
            if (krasnii != (n % 2 == 0)) ++oshibki;
            ++n;
        });
    EXPECT_GT(n, 20);
    EXPECT_EQ(oshibki, 0);
}

TEST_F(List, DottedNormativeLineRunsOnAcrossSegments)
{
    // Odd train 1: station 1 at 10:00, station 2 passed at 10:20, station 3 arrives 10:30.
    ASSERT_TRUE(test::Zagruzit(test::Zamenit_Blok(test::Tekst_Fixturi(), "Data_Graf_Pass_N",
                                              "1,0,0,0,3,1,1, 1,0,1000, 2,0,1020, 3,1030,1032\n65535\n")));
    ASSERT_TRUE(test::Zagruzit(test::Zamenit_Blok(
        test::Zamenit_Blok(test::Tekst_Fixturi(), "Data_Graf_Pass_N", "1,0,0,0,3,1,1, 1,0,1000, 2,0,1020, 3,1030,1032\n65535\n"),
        "Data_Graf_Pass_Ch", "65535\n")));
    r = Postroit_Raskladku();
    const QImage im = Gid();
    Prov_Punktir(im, {{1200, 102}, {1236, 152}, {1236, 185}, {1254, 235}});
}

TEST_F(List, AOneStationThreadIsSkippedAndTheNextStillDrawn)
{
    ASSERT_TRUE(test::Zagruzit(test::Zamenit_Blok(
        test::Zamenit_Blok(test::Tekst_Fixturi(), "Data_Graf_Pass_N",
                       "3,0,0,0,1,1,1, 1,0,900\n1,0,0,0,3,1,1, 1,0,1000, 2,0,1020, 3,1030,1032\n65535\n"),
        "Data_Graf_Pass_Ch", "65535\n")));
    r = Postroit_Raskladku();
    const QImage im = Gid();
    Prov_Punktir(im, {{1200, 102}, {1236, 152}, {1236, 185}, {1254, 235}});
}

TEST_F(List, ThreadBlocksAreCheckedOnceAndBoundedByTheirOwnBlock)
{
    test::TFalsh_Porty porti;
    porti.Podkl();
    EXPECT_TRUE(Prov_Niti());
    EXPECT_TRUE(porti.okna.isEmpty());
    // No end marker: the block runs into the next one, which is not read as threads.
    ASSERT_TRUE(test::Zagruzit(test::Zamenit_Blok(test::Tekst_Fixturi(), "Data_Graf_Pass_N",
                                              "1,0,0,0,1,1,1, 3,0,1100, 2,1110,1112, 1,1120,1120\n")));
    porti.Podkl();
    const TNiti n = Prochest_Niti(1);
    EXPECT_TRUE(n.oshibka);
    EXPECT_EQ(n.niti.size(), 1u);
    EXPECT_FALSE(Prochest_Niti(0).oshibka);
    EXPECT_FALSE(Prov_Niti());
    EXPECT_TRUE(oshibka_dat);
    ASSERT_EQ(porti.okna.size(), 1);
    EXPECT_EQ(porti.okna[0].tekst, QString::fromUtf8(tekst_oshibki_nitei));
    porty = TPorty{};
}

} // namespace
} // namespace pult
