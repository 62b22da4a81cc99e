/** @file izmerenie_test.cpp Measuring lamp glyphs, the hit test against the glyph geometry, the lamp-table check. */
#include "../display/fixtura.h"
#include "constructor/yadro/izmerenie.h"
#include "display/kartina.h"
#include "display/kompoziciya.h"
#include "display/lampi.h"

#include <gtest/gtest.h>

namespace pult::test {

namespace {

/** The two-station line of the display tests, composed: station 1's fragment lies at (75, 185)-(124, 214)
 *  of the diagram, its lamp 16 (Pult.bmp 30, 45) at (105, 200); lamp 17 (80, 40) of station 2 at (305, 195). */
class Izmerenie : public ::testing::Test {
protected:
    void SetUp() override
    {
        porty.soobsh = &fp;
        porty.ekran = &fp;
        l.Primenit();
        ASSERT_TRUE(Sostavit_Mnemoshemu(Pult_Fixtura())) << fp.soobsh.join('\n').toStdString();
    }
    void TearDown() override { porty = {}; }
    /** Word k of lamp slot n's triple in Data_Graph_Lamp. */
    static uint16_t &Troika(int n, int k) { return mas_dat[nach_data_graph_lamp() + 2 + 3u * (n - 16) + k]; }
    /** A glyph of dark grey in the diagram: a core of w x h with corners in the half shade on background. */
    static void Glif(int x, int y, int w, int h)
    {
        Zaliv_Ind(image_mnem, x, y, w, h, Ind::Temno);
        if (h == 3)
            for (int cx : {x, x + w - 1})
                for (int cy : {y, y + h - 1}) Ust_Pix(image_mnem, cx, cy, Ind::Temno_Fon);
    }
    TLiniya l;
    TFalsh_Porty fp;
};

TEST(KodShiriny, FromTheSizeOfTheArea)
{
    const struct {
        int shir, vis, w;
    } sluchai[] = {{11, 3, 11}, {11, 2, 11}, {1, 1, 1}, {45, 3, 45}, {5, 7, 107}, {5, 4, 104}, {3, 9, 209},
                   {3, 4, 204}, {3, 3, 3}, {3, 6, 206}, {7, 20, 120}};
    for (const auto &c : sluchai) EXPECT_EQ(Kod_Shiriny(c.shir, c.vis), c.w) << c.shir << " x " << c.vis;
}

TEST_F(Izmerenie, AGlyphInAFragmentGivesItsPultCoordinatesAndCode)
{
    const struct {
        int x, y, w, h;  // the glyph drawn on the diagram, inside station 1's fragment
        int kod;         // its width code
    } sluchai[] = {{80, 188, 11, 3, 11}, {80, 192, 5, 7, 107}, {90, 192, 3, 9, 209}, {100, 188, 20, 3, 20}};
    for (const auto &c : sluchai) {
        SCOPED_TRACE(testing::Message() << c.w << " x " << c.h);
        Glif(c.x, c.y, c.w, c.h);
        const QImage bilo = image_mnem.copy();
        const TIzmer_Lampi m = VichKoordLamp(c.x + c.w / 2, c.y + c.h / 2);
        ASSERT_TRUE(m.est);
        EXPECT_EQ(m.w, c.kod);
        EXPECT_EQ(m.levo, c.x);
        EXPECT_EQ(m.verh, c.y);
        EXPECT_EQ(m.pravo, c.x + c.w - 1);
        EXPECT_EQ(m.niz, c.y + c.h - 1);
        // The anchor (25, 45) of the fragment sits at (100, 200).
        EXPECT_EQ(m.X, c.x - 75);
        EXPECT_EQ(m.Y, c.y - 155);
        EXPECT_EQ(image_mnem, bilo) << "the measurement paints nothing";
        Zaliv_Ind(image_mnem, c.x, c.y, c.w, c.h, Ind::Fon);
    }
}

TEST_F(Izmerenie, TheLampOfTheFixtureMeasuresAsItsTableEntry)
{
    const TIzmer_Lampi m = VichKoordLamp(110, 201);
    ASSERT_TRUE(m.est);
    EXPECT_EQ(m.X, 30);
    EXPECT_EQ(m.Y, 45);
    EXPECT_EQ(m.w, 11);
    EXPECT_EQ(Tekst_Lampy(m.X, m.Y, m.w), QStringLiteral("     30, 45, 11,"));
    EXPECT_EQ(Tekst_Lampy(123, 45, 11), QStringLiteral("    123, 45, 11,"));
    EXPECT_EQ(Tekst_Lampy(123, 45, 11).size(), 16);
}

TEST_F(Izmerenie, AThreeBySixCoreIsTheFiveByEightGlyphOneRowHigher)
{
    // A 5 x 8 glyph on black: half shades with black around a 3 x 6 core.
    Zaliv_Ind(image_mnem, 78, 190, 7, 10, Ind::Cherny);
    Zaliv_Ind(image_mnem, 80, 191, 5, 8, Ind::Temno_Ch);
    Zaliv_Ind(image_mnem, 81, 192, 3, 6, Ind::Temno);
    const TIzmer_Lampi m = VichKoordLamp(82, 194);
    ASSERT_TRUE(m.est);
    EXPECT_EQ(m.w, 108);
    EXPECT_EQ(m.levo, 80);
    EXPECT_EQ(m.verh, 191);
    // On the background the core keeps its column.
    Zaliv_Ind(image_mnem, 78, 190, 7, 10, Ind::Fon);
    Zaliv_Ind(image_mnem, 81, 192, 3, 6, Ind::Temno);
    const TIzmer_Lampi n = VichKoordLamp(82, 194);
    EXPECT_EQ(n.w, 108);
    EXPECT_EQ(n.levo, 81);
    EXPECT_EQ(n.verh, 191);
}

TEST_F(Izmerenie, NeighboursOfOtherColoursAndLargeAreasAreNoGlyph)
{
    // An open signal beside the bar does not widen it.
    Zaliv_Ind(image_mnem, 116, 199, 4, 5, Ind::Zelen);
    const TIzmer_Lampi m = VichKoordLamp(110, 201);
    EXPECT_EQ(m.w, 11);
    EXPECT_EQ(m.pravo, 115);
    // The background, black, and a dark area larger than a glyph measure nothing and change nothing.
    Zaliv_Ind(image_mnem, 0, 10, 399, 3, Ind::Temno);
    const QImage bilo = image_mnem.copy();
    for (QPoint p : {QPoint(5, 5), QPoint(200, 11), QPoint(-3, 5), QPoint(400, 400)}) {
        const TIzmer_Lampi n = VichKoordLamp(p.x(), p.y());
        EXPECT_FALSE(n.glif) << p.x() << ", " << p.y();
        EXPECT_FALSE(n.est);
        EXPECT_EQ(n.X + n.Y + n.w + n.levo + n.verh, 0);
    }
    EXPECT_EQ(image_mnem, bilo);
}

TEST_F(Izmerenie, AGlyphOutsideEveryFragmentIsFoundButNotPlaced)
{
    Glif(200, 100, 11, 3);
    const TIzmer_Lampi m = VichKoordLamp(205, 101);
    EXPECT_TRUE(m.glif);
    EXPECT_FALSE(m.est);
    EXPECT_EQ(m.X + m.Y + m.w, 0);
}

TEST_F(Izmerenie, TheHitTestIsTheGlyphAreaOfThePainting)
{
    // One lamp at a time at (50, 50): every point around it hits exactly the area that painting recolours,
    // a row more above and below for a 3-row bar.
    lamp_koord.assign(3u * kol_lamp, 0);
    for (int kod : {1, 11, 44, 45, 46, 60, 99, 100, 101, 107, 150, 200, 201, 209, 250, 0}) {
        SCOPED_TRACE(kod);
        lamp_koord[3 * 5] = 50;
        lamp_koord[3 * 5 + 1] = 50;
        lamp_koord[3 * 5 + 2] = static_cast<uint16_t>(kod);
        QRect g = Pryam_Glifa(50, 50, kod);
        if (kod >= 1 && kod <= 45) g.adjust(0, -1, 0, 1);
        int popali = 0;
        for (int y = 40; y < 160; ++y)
            for (int x = 40; x < 110; ++x) {
                const bool nado = g.contains(x, y);
                popali += nado;
                ASSERT_EQ(VichNomLamp(x, y), nado ? 5 : net_lampi) << x << ", " << y;
            }
        EXPECT_EQ(popali == 0, kod == 0 || kod == 100);
    }
}

TEST(GlifGeometry, AreasByWidthCode)
{
    const struct {
        int w;
        QRect r;
    } sluchai[] = {{0, {}},           {1, {10, 20, 1, 3}},   {45, {10, 20, 45, 3}}, {46, {10, 20, 46, 9}},
                   {99, {10, 20, 99, 9}}, {100, {}},          {101, {10, 20, 5, 1}}, {107, {10, 20, 5, 7}},
                   {200, {10, 20, 5, 100}}, {201, {10, 20, 3, 1}}, {209, {10, 20, 3, 9}}};
    for (const auto &c : sluchai) EXPECT_EQ(Pryam_Glifa(10, 20, c.w), c.r) << c.w;
}

TEST_F(Izmerenie, PaintingChangesNothingOutsideTheGlyphArea)
{
    // A field of lamp-coloured pixels: whatever the code, painting recolours only its area (and a plate's caps).
    for (int kod : {11, 45, 60, 107, 209}) {
        SCOPED_TRACE(kod);
        Zaliv_Ind(image_mnem, 150, 20, 120, 120, Ind::Temno);
        const QImage bilo = image_mnem.copy();
        Ris_Glif(170, 40, kod, Lamp::Krasn);
        QRect g = Pryam_Glifa(170, 40, kod);
        if (kod >= 46 && kod <= 99) g.adjust(-3, 0, 3, 0);
        for (int y = 20; y < 140; ++y)
            for (int x = 150; x < 270; ++x)
                if (!g.contains(x, y)) ASSERT_EQ(Pix(image_mnem, x, y), Pix(bilo, x, y)) << x << ", " << y;
        EXPECT_EQ(Pix(image_mnem, 171, 41), Ind::Krasn);
    }
}

TEST_F(Izmerenie, TheCheckPassesOnGoodDataAndLeavesTheLampsDark)
{
    const TProv_Koord r = ProvKoord();
    EXPECT_TRUE(r.verno) << r.tekst.toStdString();
    EXPECT_TRUE(r.tekst.isEmpty());
    EXPECT_EQ(sost_lamp[16], 0);
    EXPECT_EQ(sost_lamp[17], 0);
    EXPECT_EQ(Pix(image_mnem, 106, 201), Ind::Temno);
}

TEST_F(Izmerenie, ALampBesideItsGlyphNamesWhatItShouldBe)
{
    const struct {
        int k, delta;     // the triple's word and how far it is moved
        const char *dolzhno;
    } sluchai[] = {{0, 2, "30, ------, ------, "}, {1, -1, "------, 45, ------, "}, {2, 4, "------, ------, 11, "}};
    for (const auto &c : sluchai) {
        SCOPED_TRACE(c.dolzhno);
        l.Primenit();
        Troika(16, c.k) += c.delta;
        ASSERT_TRUE(Sostavit_Mnemoshemu(Pult_Fixtura()));
        const TProv_Koord r = ProvKoord();
        EXPECT_FALSE(r.verno);
        EXPECT_EQ(r.lamp, 16);
        EXPECT_EQ(r.tekst, QStringLiteral("Текущие кординаты: %1, %2, %3     Должно быть: ")
                                   .arg(Troika(16, 0)).arg(Troika(16, 1)).arg(Troika(16, 2)) +
                               QString::fromUtf8(c.dolzhno));
        EXPECT_EQ(sost_lamp[16], Lamp::Svetlo) << "the wrong lamp stays light yellow";
    }
}

TEST_F(Izmerenie, ALampOverNoGlyphShowsRedAndStopsTheCheck)
{
    // Lamp 16 moved onto the fragment's background; lamp 17 after it is not looked at.
    Troika(16, 0) = 5;
    Troika(16, 1) = 55;
    ASSERT_TRUE(Sostavit_Mnemoshemu(Pult_Fixtura()));
    const TProv_Koord r = ProvKoord();
    EXPECT_FALSE(r.verno);
    EXPECT_EQ(r.lamp, 16);
    EXPECT_EQ(r.tekst, QStringLiteral("Текущие кординаты: 5, 55, 11"));
    EXPECT_EQ(Pix(image_mnem, 80 + 5, 210), Ind::Krasn);
    EXPECT_EQ(sost_lamp[17], 0);
}

} // namespace

} // namespace pult::test
