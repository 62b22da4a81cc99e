/** @file kartinki_test.cpp The graphs' pictures: cached files accepted only at their size, checked writes
 *  through a temporary file, the overlay's 1-bit form and wipe, the speed rows and their shift. */
#include "graphs/kartinki.h"
#include "graphs/skorost.h"
#include "grafik_liniya.h"
#include "model/zapusk.h"
#include "platform/sys/oshibka.h"
#include "vremenny_katalog.h"

#include <QDir>
#include <gtest/gtest.h>

namespace pult {
namespace {

using test::Pix;

// The fixture line has seven track rows, so its sheet is 318 pixels high, and a speed picture of n
// rows is 30 + 110 * n high. A test makes the pictures itself with the Sozdat calls, after it has
// put its files and trains in place.
class Kartinki : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(kat.Gotov());
        ASSERT_TRUE(test::Zagruzit(test::Tekst_Fixturi()));
        porti.Podkl();
        tek_chas = 12;
        tek_min = tek_sek = tek_desyat = 0;
    }
    // The global ports were connected to porti, a member that dies with the fixture, so they are
    // reset before the next test can reach it.
    void TearDown() override { porty = TPorty{}; }
    /** Puts a train on the line with a plotted point. */
    TRec_Poezd &Poezd_Na_Linii()
    {
        auto p = std::make_unique<TRec_Poezd>();
        p->vid_sostav = 1;
        p->gid_sost = 2;
        p->gid_x = 1300;
        p->gid_y = 174;
        // The reference is taken before the pointer is moved away. The train itself stays where it
        // is, so the reference holds until the train leaves Poezd.
        TRec_Poezd &r = *p;
        Poezd.Add(std::move(p));
        return r;
    }
    test::TVremenny_Katalog kat;
    test::TFalsh_Porty porti;
    TGrafiki g;
};

TEST_F(Kartinki, ACachedSheetOfTheRightSizeIsKeptAndTrainsKeepTheirPoints)
{
    // A fresh sheet has no blue, so a blue pixel after Sozdat_GID shows that the file was taken,
    // and a white one that the sheet was drawn anew.
    QImage im(shirina_grafika, 318, QImage::Format_RGB32);
    im.fill(Cvet(cl_blue));
    ASSERT_TRUE(Zapisat_Kartinku(V_16_Cvetov(im), "GID.bmp"));
    TRec_Poezd &p = Poezd_Na_Linii();
    g.Sozdat_GID();
    EXPECT_EQ(Pix(g.gid, 500, 200), cl_blue);
    EXPECT_EQ(p.gid_x, 1300);
}

TEST_F(Kartinki, ACachedSheetOfAnotherSizeOrUnreadableIsDrawnFreshAndTrainsStartAnew)
{
    // 307 is 318 less 11, the step between two track rows, as if the file came from a line with
    // one track fewer. A height of 0 means that the bytes are written as they stand.
    struct { const char *opis; QByteArray baiti; int h; } sl[] = {
        {"one row less", {}, 307},
        {"not a picture", "garbage", 0},
    };
    for (auto s : sl) {
        if (s.h > 0) {
            QImage im(shirina_grafika, s.h, QImage::Format_RGB32);
            im.fill(Cvet(cl_blue));
            ASSERT_TRUE(Zapisat_Kartinku(V_16_Cvetov(im), "GID.bmp"));
        } else {
            kat.Zapisat("GID.bmp", s.baiti);
        }
        // The case before has zeroed its train's point, so each case needs a new train with a
        // point that can be seen to go.
        Poezd.Clear();
        TRec_Poezd &p = Poezd_Na_Linii();
        g.Sozdat_GID();
        EXPECT_EQ(g.gid.height(), 318) << s.opis;
        EXPECT_EQ(Pix(g.gid, 200, 85), cl_white) << s.opis;
        EXPECT_EQ(p.gid_x, 0) << s.opis;
        EXPECT_EQ(p.gid_sost, 0) << s.opis;
    }
}

TEST_F(Kartinki, SpeedPictureOnlyWithExactlyTheTrainsRows)
{
    // Two trains need 30 + 2 * 110 = 250 pixels. The file of three rows is 360 high and is
    // refused, and the column goes back to 39. The file of two rows is taken, and column 700 stays
    // with it, because the plot goes on where the saved picture ends.
    Poezd_Na_Linii();
    Poezd_Na_Linii();
    QImage im(shirina_speed, Visota_Speed(3), QImage::Format_RGB32);
    im.fill(Cvet(cl_blue));
    ASSERT_TRUE(Zapisat_Kartinku(V_16_Cvetov(im), "Speed.bmp"));
    speed_x = 700;
    tek_sek = 10;
    g.Sozdat_Speed();
    EXPECT_EQ(g.speed.height(), 250);
    EXPECT_EQ(Pix(g.speed, 500, 105), cl_silver);
    EXPECT_EQ(speed_x, 39);
    im = QImage(shirina_speed, Visota_Speed(2), QImage::Format_RGB32);
    im.fill(Cvet(cl_blue));
    ASSERT_TRUE(Zapisat_Kartinku(V_16_Cvetov(im), "Speed.bmp"));
    speed_x = 700;
    g.Sozdat_Speed();
    EXPECT_EQ(Pix(g.speed, 500, 105), cl_blue);
    EXPECT_EQ(speed_x, 700);
    speed_x = 1200; // a column outside the chart restarts
    g.Sozdat_Speed();
    EXPECT_EQ(speed_x, 39);
}

TEST_F(Kartinki, AFailedWriteIsReportedAndLeavesTheOldFileAndNoTemporary)
{
    // A folder in the file's place: the final rename cannot succeed.
    ASSERT_TRUE(QDir(kat.Katalog()).mkdir("GID.bmp"));
    g.Sozdat_GID();
    EXPECT_FALSE(g.Sohr_GID("GID.bmp"));
    // The direct Sohr_GID reports a failure by its result, while the same write through the port
    // throws EPult. The port must be cleared again because g belongs to the fixture.
    Ust_Port_Grafik(&g); // through the port: an unhandled error
    EXPECT_THROW(Zapisat_GID("GID.bmp"), EPult);
    Ust_Port_Grafik(nullptr);
    // The folder "net" does not exist, so here the write fails at its start rather than at the
    // final rename.
    EXPECT_FALSE(Zapisat_Kartinku(g.gid, "net/GID.bmp"));
    // Hidden files are listed too, so that a temporary file with a leading dot would be found. The
    // GID.bmp made above is a folder and is not in a list of files.
    const QStringList faili = QDir(kat.Katalog()).entryList(QDir::Files | QDir::Hidden);
    EXPECT_TRUE(faili.isEmpty()) << faili.join(' ').toStdString();
    // A good write replaces the file whole.
    EXPECT_TRUE(g.Sohr_GID("GID2.bmp"));
    QImage im;
    ASSERT_TRUE(im.load(kat.Put("GID2.bmp")));
    EXPECT_EQ(im.format(), QImage::Format_Indexed8);
    EXPECT_EQ(im.colorCount(), 16);
    EXPECT_EQ(im.size(), QSize(shirina_grafika, 318));
}

TEST_F(Kartinki, OverlayIsSavedAsOneBitGreyAndWhite)
{
    g.Sozdat_GID();
    TKanva k(&g.pgd);
    k.Ust_Pixel(1300, 100, cl_gray);
    g.Sohr_PGD();
    QImage im;
    ASSERT_TRUE(im.load(kat.Put("PGD.bmp")));
    EXPECT_EQ(im.depth(), 1);
    EXPECT_EQ(im.size(), QSize(shirina_grafika, 318));
    // Grey and white have equal red, green and blue, so the order of the colour bytes does not
    // matter in this comparison. The mask drops the alpha byte.
    EXPECT_EQ(im.pixelColor(1300, 100).rgb() & 0xFFFFFF, 0x808080u);
    EXPECT_EQ(im.pixelColor(1301, 100).rgb() & 0xFFFFFF, 0xFFFFFFu);
    // Read back at the next start.
    TGrafiki g2;
    g2.Sozdat_GID();
    EXPECT_EQ(Pix(g2.pgd, 1300, 100), cl_gray);
    EXPECT_EQ(Pix(g2.pgd, 1301, 100), cl_white);
}

TEST_F(Kartinki, TheWipeTakesTheStretchFrom140To20MinutesAgo)
{
    // A minute is 1.8 pixels from x = 120. At 12:00 the stretch runs from 09:40, x = 1164, to
    // 11:40, x = 1380, and its first column stays, so 1165 is the first one wiped. At 00:10 the
    // end is 10 minutes before midnight, 120 - 18 = 102, and the start falls left of the picture,
    // so the wipe begins at 0.
    struct { int chas, min, x1, x2; } sl[] = {{12, 0, 1165, 1380}, {0, 10, 0, 102}};
    for (auto s : sl) {
        g.Sozdat_GID();
        // The whole overlay is made grey first, so that the wiped columns and the kept ones beside
        // them can be told apart.
        TKanva(&g.pgd).Zaliv(0, 0, g.pgd.width(), g.pgd.height(), cl_gray);
        tek_chas = s.chas;
        tek_min = s.min;
        g.ClearPGD();
        EXPECT_EQ(Pix(g.pgd, s.x1, 50), cl_white);
        EXPECT_EQ(Pix(g.pgd, s.x2, 50), cl_white);
        EXPECT_EQ(Pix(g.pgd, s.x2 + 1, 50), cl_gray);
        if (s.x1 > 0) EXPECT_EQ(Pix(g.pgd, s.x1 - 1, 50), cl_gray);
    }
    // Past midnight the same stretch of the day before goes too, with the right margin.
    EXPECT_EQ(Pix(g.pgd, 2478, 50), cl_gray);
    // 140 minutes before 00:10 is 21:50 of the day before, minute 1310, so x = 120 + 2358 = 2478.
    // As above, that column stays and the wipe starts one further on.
    EXPECT_EQ(Pix(g.pgd, 2479, 50), cl_white);
    EXPECT_EQ(Pix(g.pgd, shirina_grafika - 1, 50), cl_white);
}

TEST_F(Kartinki, SpeedRowsGrowShrinkAndPlot)
{
    g.Sozdat_Speed();
    EXPECT_EQ(g.speed.height(), 30);
    // The argument is the number of rows after the new one is added. Udal_Stroku below takes the
    // index of the row that goes, from 0, and the number of rows before it goes.
    g.Dobav_Stroku(1);
    g.Dobav_Stroku(2);
    EXPECT_EQ(g.speed.height(), 250);
    EXPECT_EQ(Pix(g.speed, 30, 120), cl_gray);  // row 1's baseline grid
    EXPECT_EQ(Pix(g.speed, 45, 125), cl_silver);
    speed_x = 100;
    // Row index 1 has its baseline at 10 + 2 * 110 = 230, and the aspect strip is looked at 3
    // pixels below it.
    g.Ris_Stolbec(1, 0, 0, 2); // row 2 standing, two blocks free
    EXPECT_EQ(Pix(g.speed, 100, 230), cl_white);
    EXPECT_EQ(Pix(g.speed, 100, 233), cl_lime);
    // The speeds are in tenths of a metre per second: 222 * 0.36 = 79.9, about 80 km/h, and 111
    // gives 40. One km/h is one pixel above the baseline at 120. With no block free the strip is
    // red.
    g.Ris_Stolbec(0, 222, 111, 0); // 80 and 40 km/h
    EXPECT_EQ(Pix(g.speed, 100, 120 - 80), cl_yellow);
    EXPECT_EQ(Pix(g.speed, 100, 120 - 40), cl_white);
    EXPECT_EQ(Pix(g.speed, 100, 123), cl_red);
    // Row 1 leaves: row 2 moves up into its place.
    g.Udal_Stroku(0, 2);
    EXPECT_EQ(g.speed.height(), 140);
    EXPECT_EQ(Pix(g.speed, 100, 120), cl_white);
    EXPECT_EQ(Pix(g.speed, 100, 123), cl_lime);
}

TEST_F(Kartinki, TheChartMovesHalfLeftOnceTheColumnReachesTheEdge)
{
    Poezd_Na_Linii();
    g.Sozdat_Speed();
    speed_x = 995; // a column past the edge shifts too
    tek_desyat = 3;
    g.Sdvig_Graf_Skor();
    EXPECT_EQ(speed_x, 995) << "only at tenth 0";
    TKanva k(&g.speed);
    k.Ust_Pixel(700, 105, cl_white);
    k.Ust_Pixel(700, 123, cl_red); // the aspect strip of the last row moves too
    tek_desyat = 0;
    g.Sdvig_Graf_Skor();
    // The picture moves 480 pixels left, so the marks at 700 are found at 220. The column lands on
    // 510 and not on 995 - 480 = 515.
    EXPECT_EQ(speed_x, 510);
    EXPECT_EQ(Pix(g.speed, 220, 105), cl_white);
    EXPECT_EQ(Pix(g.speed, 220, 123), cl_red);
    EXPECT_EQ(Pix(g.speed, 700, 105), cl_silver);
    EXPECT_EQ(Pix(g.speed, 700, 123), cl_silver);
}

TEST_F(Kartinki, TrainsEnteringAndLeavingChangeTheSpeedPictureInPlaceAndNeverACopyHeldElsewhere)
{
    g.Sozdat_Speed();
    g.Dobav_Stroku(1);
    // The address is taken after the first row is added, so only the later changes must keep the
    // same memory. constBits is used because bits would detach a shared picture and could itself
    // change the address.
    const uchar *stroki = g.speed.constBits();
    g.Dobav_Stroku(2);
    g.Dobav_Stroku(3);
    // The mark is in the third row, at y = 335. When the first of three rows goes, it must be 110
    // higher, at 225.
    TKanva(&g.speed).Ust_Pixel(300, 3 * 110 + 5, cl_red);
    g.Udal_Stroku(0, 3);
    EXPECT_EQ(g.speed.constBits(), stroki) << "rows added and removed where they are";
    EXPECT_EQ(g.speed.height(), Visota_Speed(2));
    EXPECT_EQ(Pix(g.speed, 300, 2 * 110 + 5), cl_red) << "the rows below the one gone moved up";
    const QImage kopiya = g.speed;
    // kopiya shares its pixels with g.speed, so it needs a deep copy to be compared with. A second
    // plain copy would share the same memory and change along with it.
    const QImage kak_bila = kopiya.copy();
    g.Dobav_Stroku(3);
    TKanva(&g.speed).Zaliv(0, 0, shirina_speed, g.speed.height(), cl_blue);
    g.Udal_Stroku(1, 3);
    EXPECT_EQ(kopiya, kak_bila) << "a copy held elsewhere never changes under its holder";
    EXPECT_EQ(g.speed.height(), Visota_Speed(2));
    EXPECT_EQ(Pix(g.speed, 5, 5), cl_blue);
}

TEST_F(Kartinki, PicturesAreHeldInTheirFilesSixteenColours)
{
    Poezd_Na_Linii();
    g.Sozdat_GID();
    g.Sozdat_GDP();
    g.Sozdat_Speed();
    for (const QImage *im : {&g.gid, &g.pgd, &g.gdp, &g.speed}) {
        EXPECT_EQ(im->format(), QImage::Format_Indexed8);
        EXPECT_EQ(im->colorTable(), Palitra16());
        // Equal addresses mean that V_16_Cvetov hands back the same shared pixels when the picture
        // is already in the sixteen colours.
        EXPECT_EQ(V_16_Cvetov(*im).constBits(), im->constBits()) << "written as held, without a copy";
    }
}

TEST_F(Kartinki, WithTheWindowShownATextLineAsksForARepaintAndThePaintDrawsIt)
{
    TRec_Poezd &p = Poezd_Na_Linii();
    p.nom_poezd = 2001;
    g.Sozdat_Speed();
    g.speed_pokazan = true;
    int prosby = 0;
    g.izm_speed = [&prosby] { ++prosby; };
    const QImage do_ = g.speed.copy();
    // While the window is shown, Tekst_Stroki only calls izm_speed. The drawing waits for
    // Ris_Teksti_Speed, so many steps between two repaints cost one drawing of the text.
    g.Tekst_Stroki(0, p);
    EXPECT_EQ(prosby, 1);
    EXPECT_EQ(g.speed, do_) << "not drawn in the step";
    g.Ris_Teksti_Speed();
    EXPECT_NE(g.speed, do_);
}

TEST_F(Kartinki, TextLinesAreDrawnOnlyWhenShownOrSaved)
{
    TRec_Poezd &p = Poezd_Na_Linii();
    p.nom_poezd = 2001;
    g.Sozdat_Speed();
    const QImage do_ = g.speed;
    g.Tekst_Stroki(0, p);
    EXPECT_EQ(g.speed, do_);
    // With the window hidden nothing has drawn the text yet, so Sohr_Speed draws it before
    // writing. Otherwise the file would lack the train's line.
    g.Sohr_Speed();
    EXPECT_NE(g.speed, do_);
    EXPECT_TRUE(Fail_Est("Speed.bmp"));
    QImage im;
    ASSERT_TRUE(im.load(kat.Put("Speed.bmp")));
    EXPECT_EQ(im.size(), QSize(shirina_speed, 140));
}

TEST_F(Kartinki, MidnightKeepsTheDayAndClearsTheSheetUpTo21)
{
    g.Sozdat_GID();
    Ust_Port_Grafik(&g);
    sohranenie = true;
    mas_nastr.assign(24, 0);
    mas_nastr[6] = 1;
    mas_nastr[7] = 3;
    // The two texts show the order of the renames. The highest number must move first: if GID_01
    // went to GID_02 before GID_02 had moved to GID_03, "dva" would be lost.
    kat.Zapisat("GID_01.bmp", "odin");
    kat.Zapisat("GID_02.bmp", "dva");
    TKanva k(&g.gid);
    // 21:00 is at x = 120 + 1260 * 1.8 = 2388. The first mark lies before it and must go at
    // midnight, the second lies after it and must stay.
    k.Zaliv(1000, 100, 1010, 110, cl_blue);
    k.Zaliv(2500, 100, 2510, 110, cl_blue);
    const QImage staraya = g.gid;
    tek_chas = tek_min = 0;
    tek_den = 1;
    tek_mes = 3;
    Grafik_Smena_Sutok();
    Ust_Port_Grafik(nullptr);
    QFile f3(kat.Put("GID_03.bmp")), f2(kat.Put("GID_02.bmp"));
    ASSERT_TRUE(f3.open(QIODevice::ReadOnly) && f2.open(QIODevice::ReadOnly));
    EXPECT_EQ(f3.readAll(), "dva");
    EXPECT_EQ(f2.readAll(), "odin");
    QImage im;
    ASSERT_TRUE(im.load(kat.Put("GID_01.bmp")));
    // Both sides are turned into RGB32, so that colours are compared and not the way the file and
    // the sheet hold them.
    EXPECT_EQ(im.convertToFormat(QImage::Format_RGB32), staraya.convertToFormat(QImage::Format_RGB32))
        << "the finished day, pixel for pixel";
    EXPECT_EQ(Pix(g.gid, 1005, 105), cl_white);
    EXPECT_EQ(Pix(g.gid, 2505, 105), cl_blue);
    // The check starts at 2400 and not at 2388, because the repaint also touches the columns where
    // its part meets the evening.
    for (int y = 0; y < g.gid.height(); ++y)
        for (int x = 2400; x < g.gid.width(); ++x)
            ASSERT_EQ(g.gid.pixel(x, y), staraya.pixel(x, y)) << x << "," << y;
    // At 03:00 the evening goes too.
    Grafik_3_Chasa();
    EXPECT_EQ(Pix(g.gid, 2505, 105), cl_blue) << "through the port only";
    g.RisPustGIDiGDP(2);
    EXPECT_EQ(Pix(g.gid, 2505, 105), cl_white);
}

TEST(Dopoln_Probel, BlanksInFrontUpToTheWidthAndNeverEndless)
{
    QImage im(1, 1, QImage::Format_RGB32);
    TKanva k(&im);
    k.shrift = Sozdat_Shrift(Shrift::Sans, 8);
    const QString t = Dopoln_Probel(k, 5, 2);
    EXPECT_TRUE(t.endsWith('5'));
    EXPECT_GE(k.TextWidth(t), 12);
    // A number already wider than the field comes back whole, without blanks and without being
    // cut.
    EXPECT_EQ(Dopoln_Probel(k, 123456, 2), "123456");
    QFont f = k.shrift;
    // Here added blanks never make the text wider, so padding that waited for the width alone
    // would not end. The result may be at most 13 characters, the digit and 12 blanks.
    f.setLetterSpacing(QFont::AbsoluteSpacing, -50); // blanks that add nothing
    k.shrift = f;
    EXPECT_LE(Dopoln_Probel(k, 5, 2).size(), 13);
}

} // namespace
} // namespace pult

namespace pult {
namespace {

TEST(Kanva_16_Cvetov, EveryDrawingGivesTheColoursOfThe32BitPicturePixelForPixel)
{
    // Pixels, lines, fills, copies within the picture and past its edges, text level and turned, ellipses.
    const std::function<void(TKanva &)> risunki[] = {
        [](TKanva &k) { k.Ust_Pixel(3, 4, cl_red); k.Ust_Pixel(-1, 4, cl_red); },
        [](TKanva &k) { k.pero = cl_navy; k.pero_tolsh = 3; k.MoveTo(5, 5); k.LineTo(150, 70); },
        [](TKanva &k) { k.pero_stil = Stil_Pera::Punktir; k.MoveTo(0, 90); k.LineTo(199, 10); },
        [](TKanva &k) { k.Zaliv(-5, 10, 60, 300, cl_teal); },
        [](TKanva &k) { k.kist = cl_yellow; k.pero = cl_maroon; k.pero_tolsh = 2; k.Pryamougolnik(20, 20, 90, 60); },
        [](TKanva &k) { k.Zaliv(10, 10, 50, 40, cl_lime); k.Kopirovat(10, 10, 60, 50, 30, 25); },
        [](TKanva &k) { k.Zaliv(10, 10, 50, 40, cl_lime); k.Kopirovat(30, 25, 60, 50, 10, 10); },
        [](TKanva &k) { k.Zaliv(0, 0, 50, 40, cl_lime); k.Kopirovat(-10, -5, 60, 50, 170, 80); },
        [](TKanva &k) { k.shrift_cvet = cl_blue; k.kist = cl_silver; k.TextOut(10, 30, "№ 2001 скор 60"); },
        [](TKanva &k) { k.tekst_prozr = true; k.shrift = Sozdat_Shrift(Shrift::Sans, 9, true); k.TextOut(-8, 92, "2402"); },
        [](TKanva &k) { k.tekst_prozr = true; k.TextOut_Pod_Uglom(100, 60, 450, "2002/2004"); },
        [](TKanva &k) { k.TextOut_Pod_Uglom(60, 20, -1200, "88"); },
        [](TKanva &k) { k.pero = cl_purple; k.kist = cl_aqua; k.Ellips(40, 30, 95, 52); },
        [](TKanva &k) { k.kist_prozr = true; k.pero_tolsh = 2; k.Ellips(180, 85, 230, 120); },
    };
    // Each drawing runs on two new white pictures, one in 32-bit colour and one indexed. They can
    // be equal only if the 32-bit one holds nothing but the table's colours, so text and slanted
    // lines must come out without blended edge shades. The number in a failure is the drawing's
    // place in the list, from 0.
    for (size_t i = 0; i < std::size(risunki); ++i) {
        QImage rgb(200, 100, QImage::Format_RGB32);
        rgb.fill(Cvet(cl_white));
        QImage ind = Novaya_Kartinka(200, 100);
        // An indexed picture is filled with an entry's number, while the 32-bit one above takes
        // the colour itself.
        ind.fill(Indeks_Cveta(Cvet(cl_white)));
        TKanva k1(&rgb), k2(&ind);
        risunki[i](k1);
        risunki[i](k2);
        EXPECT_EQ(ind.convertToFormat(QImage::Format_RGB32), rgb) << "drawing " << i;
        EXPECT_EQ(V_16_Cvetov(rgb), ind) << "drawing " << i;
    }
}

TEST(Kanva_16_Cvetov, AColourFindsItsEntryOrTheToolkitsNearest)
{
    // This also needs the sixteen entries to differ, since two equal ones could not both find
    // their own number.
    for (int i = 0; i < Palitra16().size(); ++i) EXPECT_EQ(Indeks_Cveta(Palitra16()[i]), i);
    for (QRgb c : {qRgb(250, 250, 250), qRgb(130, 0, 0), qRgb(192, 192, 190), qRgb(1, 2, 3), qRgb(100, 100, 100),
                   qRgba(255, 255, 255, 0), qRgb(200, 130, 60)}) {
        // ARGB32 keeps the zero alpha of one of the colours up to Qt's conversion. RGB32 would
        // make it opaque before the comparison.
        QImage im(1, 1, QImage::Format_ARGB32);
        im.setPixel(0, 0, c);
        EXPECT_EQ(Indeks_Cveta(c), im.convertToFormat(QImage::Format_Indexed8, Palitra16()).pixelIndex(0, 0)) << std::hex << c;
    }
}

} // namespace
} // namespace pult

namespace pult {
namespace {

TEST(Kanva_16_Cvetov, ALineCoversExactlyThePointsOfTheLineWalk)
{
    // The lines run in both directions, past the edges, over a single point and on a slant, so
    // that a quicker way of drawing level or upright lines must still give the points of the
    // general walk.
    struct { QPoint a, b; } linii[] = {
        {{10, 20}, {150, 20}}, {{150, 30}, {10, 30}}, {{40, 5}, {40, 90}}, {{45, 90}, {45, 5}},
        {{-20, 50}, {230, 50}}, {{60, -10}, {60, 130}}, {{5, 99}, {5, 99}}, {{0, 0}, {199, 99}}, {{180, 3}, {20, 60}},
    };
    for (const auto &l : linii)
        for (bool ind : {false, true}) {
            QImage im = ind ? Novaya_Kartinka(200, 100) : QImage(200, 100, QImage::Format_RGB32);
            TKanva k(&im);
            // A new QImage has undefined pixels, so the background is filled before anything is
            // compared.
            k.Zaliv(0, 0, 200, 100, cl_white);
            k.pero = cl_red;
            k.MoveTo(l.a.x(), l.a.y());
            k.LineTo(l.b.x(), l.b.y());
            // The pen ends at the point asked for even outside the picture, as at x = 230 in a
            // picture 200 wide, so that a following line starts from the right place.
            EXPECT_EQ(k.Poz(), l.b);
            QImage zhdem(200, 100, QImage::Format_RGB32);
            zhdem.fill(Cvet(cl_white));
            TKanva::Prohod_Linii(l.a, l.b, [&](int x, int y) {
                // Prohod_Linii also gives points outside the picture, such as x = -20, and these
                // are skipped here just as the canvas must clip them.
                if (zhdem.rect().contains(x, y)) zhdem.setPixel(x, y, Cvet(cl_red));
            });
            EXPECT_EQ(im.convertToFormat(QImage::Format_RGB32), zhdem)
                << l.a.x() << "," << l.a.y() << " to " << l.b.x() << "," << l.b.y() << (ind ? " indexed" : "");
        }
}

} // namespace
} // namespace pult
