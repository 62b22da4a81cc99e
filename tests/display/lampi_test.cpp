/** @file lampi_test.cpp Lamp recolouring by width code, half shades, the palette and the background. */
#include "display/lampi.h"

#include "display/kartina.h"
#include "display/palitra.h"
#include "fixtura.h"
#include "model/globals.h"

#include <gtest/gtest.h>

using namespace pult;

namespace {

/** One lamp (number 0) on a 40 x 30 background picture. */
class LampaTest : public ::testing::Test {
protected:
    // Also called by hand inside the loops below, so that each case starts from a fresh picture
    // and zeroed lamp states. Ust_Cvet_Fon comes last because it works from the bytes in mas_nastr
    // and writes the result into the colour table of image_mnem.
    void SetUp() override
    {
        Sbros_Sostoyaniya();
        kol_lamp = 2;
        sost_lamp.assign(2, 0);
        lamp_koord.assign(6, 0);
        image_mnem = Novaya_Kartina(40, 30, Ind::Fon);
        mas_nastr[20] = 80; mas_nastr[21] = 128; mas_nastr[22] = 80;
        Ust_Cvet_Fon();
    }
    // Each lamp owns three consecutive numbers in lamp_koord: x, y and a width code, which is not
    // always a width in pixels.
    void Lampa(int x, int y, int w) { lamp_koord[0] = x; lamp_koord[1] = y; lamp_koord[2] = w; }
    /** A dark 11 x 3 bar as the sprite sheet draws it, corners in the half shade of its ground. */
    void Bar(int x, int y, uint8_t ugol)
    {
        // Temno has to cover the whole bar first, since the loop then overwrites just its four
        // corner pixels, at offsets 0 and 10 across and 0 and 2 down.
        Zaliv_Ind(image_mnem, x, y, 11, 3, Ind::Temno);
        for (int dx : {0, 10}) for (int dy : {0, 2}) Ust_Pix(image_mnem, x + dx, y + dy, ugol);
    }
    // The qualified call is needed because this member hides the namespace function of the same
    // name.
    int Pix(int x, int y) { return pult::Pix(image_mnem, x, y); }
};

struct TSluchai {
    int sost;
    bool cherny_sleva;
    int w;
    int ugol;   // expected index of the corner pixel (5, 5)
    int seredina; // expected index of (7, 6)
};

// The corner is always drawn as Temno_Fon, so the expected half depends on the pixel to its left,
// (4, 5), and on the width code, not on the shade already there.
TEST_F(LampaTest, ThinBarTakesHalfShadeOfItsGround)
{
    const TSluchai sl[] = {
        {Lamp::Krasn, false, 11, Ind::Krasn_Fon, Ind::Krasn},   // on background: background half
        {Lamp::Krasn, true, 11, Ind::Krasn_Ch, Ind::Krasn},     // after a black pixel: black half
        {Lamp::Svetlo, false, 11, Ind::Svetlo_Fon, Ind::Svetlo},
        {Lamp::Zelen, false, 11, Ind::Zelen_Fon, Ind::Zelen},
        {5, false, 11, Ind::Zelen_Fon, Ind::Zelen},              // any higher state is green
        {Lamp::Temno, false, 11, Ind::Temno_Fon, Ind::Temno},
        {Lamp::Krasn, false, 45, Ind::Krasn_Ch, Ind::Krasn},    // code 45 always takes the black half
    };
    for (const TSluchai &s : sl) {
        // Without a new picture, the black pixel and the recoloured bar of the previous case would
        // leak into this one.
        SetUp();
        Bar(5, 5, Ind::Temno_Fon);
        if (s.cherny_sleva) Ust_Pix(image_mnem, 4, 5, Ind::Cherny);
        Lampa(5, 5, s.w);
        Ris_Lamp(0, s.sost);
        EXPECT_EQ(Pix(5, 5), s.ugol) << "state " << s.sost << " w " << s.w;
        // The bar covers columns 5 to 15 and rows 5 to 7, so (7, 6) lies inside it and must take
        // the full colour.
        EXPECT_EQ(Pix(7, 6), s.seredina) << "state " << s.sost;
        EXPECT_EQ(sost_lamp[0], s.sost);
    }
}

// Three pixels in the middle row of the bar are replaced by ground indices. Repainting may change
// lamp shades only, so these must survive even though they lie inside the lamp's area.
TEST_F(LampaTest, BlackBackgroundAndItsHalfStayUnchanged)
{
    Bar(5, 5, Ind::Temno_Fon);
    Ust_Pix(image_mnem, 8, 6, Ind::Cherny);
    Ust_Pix(image_mnem, 9, 6, Ind::Fon_Pol);
    Ust_Pix(image_mnem, 10, 6, Ind::Fon);
    Lampa(5, 5, 11);
    Ris_Lamp(0, Lamp::Krasn);
    EXPECT_EQ(Pix(8, 6), Ind::Cherny);
    EXPECT_EQ(Pix(9, 6), Ind::Fon_Pol);
    EXPECT_EQ(Pix(10, 6), Ind::Fon);
    EXPECT_EQ(Pix(16, 6), Ind::Fon); // just right of the glyph
}

// Returning to dark must restore the corners as Temno_Fon as well as the full-colour pixels,
// otherwise the picture would drift with every change of state.
TEST_F(LampaTest, RepaintInSameStateAndBackAgainChangesNothing)
{
    Bar(5, 5, Ind::Temno_Fon);
    const QImage bilo = image_mnem.copy();
    Lampa(5, 5, 11);
    Ris_Lamp(0, Lamp::Temno);
    EXPECT_EQ(image_mnem, bilo);
    Ris_Lamp(0, Lamp::Krasn);
    EXPECT_NE(image_mnem, bilo);
    Ris_Lamp(0, Lamp::Temno);
    EXPECT_EQ(image_mnem, bilo);
}

TEST_F(LampaTest, ZeroGeometryStoresStateOnly)
{
    // Zero x, zero y, zero width and code 100 each suppress painting on their own. The first tuple
    // spells out its type so that the braced triples after it can convert to it.
    for (auto [x, y, w] : {std::tuple{0, 5, 11}, {5, 0, 11}, {5, 5, 0}, {5, 5, 100}}) {
        SetUp();
        Bar(5, 5, Ind::Temno_Fon);
        const QImage bilo = image_mnem.copy();
        Lampa(x, y, w);
        Ris_Lamp(0, Lamp::Krasn);
        EXPECT_EQ(sost_lamp[0], Lamp::Krasn);
        EXPECT_EQ(image_mnem, bilo) << x << "," << y << "," << w;
    }
}

TEST_F(LampaTest, AreaByWidthCode)
{
    // Codes above 100 carry the height in their last digits: 103 is 5 wide and 3 high, 204 is 3
    // wide and 4 high. Codes 20 and 50 are widths in pixels, with heights 3 and 9.
    struct { int w; int shir; int vis; } sl[] = {{101, 5, 1}, {103, 5, 3}, {201, 3, 1}, {204, 3, 4}, {20, 20, 3}, {50, 50, 9}};
    for (const auto &s : sl) {
        SetUp();
        image_mnem = Novaya_Kartina(80, 30, Ind::Temno);
        Zaliv_Ind(image_mnem, 0, 0, 80, 2, Ind::Fon);
        Lampa(5, 5, s.w);
        Ris_Lamp(0, Lamp::Krasn);
        const bool tablichka = s.w >= 46 && s.w <= 99;
        // The limits start outside the 80 x 30 picture, so if nothing turns red the checks on the
        // box fail instead of passing by accident.
        int krasnih = 0, minx = 99, maxx = -1, miny = 99, maxy = -1;
        for (int y = 0; y < 30; ++y)
            for (int x = 0; x < 80; ++x) {
                if (Pix(x, y) != Ind::Krasn) continue;
                ++krasnih;
                // Plate caps lie outside these columns and must not widen the measured box, though
                // they do count in krasnih. Code 50 gives 50 * 9 + 24 = 474 red pixels.
                if (x >= 5 && x < 5 + s.shir) {
                    minx = std::min(minx, x); maxx = std::max(maxx, x);
                    miny = std::min(miny, y); maxy = std::max(maxy, y);
                }
            }
        // On a dark ground every pixel of the area turns red; a plate adds its caps: two columns of 7 and two
        // of 5 full-colour pixels outside the area.
        EXPECT_EQ(krasnih, s.shir * s.vis + (tablichka ? 2 * 7 + 2 * 5 : 0)) << s.w;
        EXPECT_EQ(minx, 5) << s.w;
        EXPECT_EQ(maxx, 5 + s.shir - 1) << s.w;
        EXPECT_EQ(miny, 5) << s.w;
        EXPECT_EQ(maxy, 5 + s.vis - 1) << s.w;
        EXPECT_EQ(Pix(5, 5 + s.vis), Ind::Temno) << s.w;
        // This holds for plates too, because a cap begins one row below the top of the area; row
        // 6, checked next, is its first row.
        EXPECT_EQ(Pix(5 + s.shir, 5), Ind::Temno) << s.w;
        EXPECT_EQ(Pix(4, 6), tablichka ? Ind::Krasn : Ind::Temno) << s.w;
        EXPECT_EQ(Pix(5 + s.shir, 6), tablichka ? Ind::Krasn : Ind::Temno) << s.w;
    }
}

// Caps are painted even over black ground, unlike the black pixels inside a thin bar, and their
// half shades are the black ones. With x = 10 and code 50 the left cap takes columns 9, 8 and 7,
// the right one 60, 61 and 62.
TEST_F(LampaTest, PlateCodeGetsRoundedCaps)
{
    image_mnem = Novaya_Kartina(80, 30, Ind::Cherny);
    Lampa(10, 5, 50);
    Ris_Lamp(0, Lamp::Svetlo);
    // Left end: column x-1 rows y+1..y+7 full, x-2 rows y+2..y+6 full with halves at y+1 and y+7, x-3 halves.
    EXPECT_EQ(Pix(9, 5), Ind::Cherny);
    for (int y = 6; y <= 12; ++y) EXPECT_EQ(Pix(9, y), Ind::Svetlo);
    EXPECT_EQ(Pix(8, 6), Ind::Svetlo_Ch);
    for (int y = 7; y <= 11; ++y) EXPECT_EQ(Pix(8, y), Ind::Svetlo);
    EXPECT_EQ(Pix(8, 12), Ind::Svetlo_Ch);
    for (int y = 8; y <= 10; ++y) EXPECT_EQ(Pix(7, y), Ind::Svetlo_Ch);
    EXPECT_EQ(Pix(7, 7), Ind::Cherny);
    // Right end mirrors it at x + w.
    for (int y = 6; y <= 12; ++y) EXPECT_EQ(Pix(60, y), Ind::Svetlo);
    for (int y = 8; y <= 10; ++y) EXPECT_EQ(Pix(62, y), Ind::Svetlo_Ch);
}

// Code 101 covers columns 5 to 9 of a single row. In contrast to code 11, which turns Temno_Fon
// into the lamp's own background half, a narrow code leaves that shade alone.
TEST_F(LampaTest, NarrowVerticalCodesKeepBackgroundHalves)
{
    image_mnem = Novaya_Kartina(40, 30, Ind::Temno);
    Ust_Pix(image_mnem, 6, 5, Ind::Temno_Fon);
    Ust_Pix(image_mnem, 7, 5, Ind::Temno_Ch);
    Lampa(5, 5, 101);
    Ris_Lamp(0, Lamp::Zelen);
    EXPECT_EQ(Pix(5, 5), Ind::Zelen);
    EXPECT_EQ(Pix(6, 5), Ind::Temno_Fon); // a background half shade stays
    EXPECT_EQ(Pix(7, 5), Ind::Zelen_Ch);  // a black half becomes the black half
    EXPECT_EQ(Pix(10, 5), Ind::Temno);
}

TEST_F(LampaTest, LampsStillChangeWhenBackgroundIsALampColour)
{
    // Background dark grey: a colour comparison would take every dark pixel for background.
    mas_nastr[20] = 64; mas_nastr[21] = 64; mas_nastr[22] = 64;
    // SetUp has already applied the green background, so the changed bytes take effect only
    // through this second call.
    Ust_Cvet_Fon();
    EXPECT_EQ(cvet_fona, qRgb(64, 64, 64));
    Bar(5, 5, Ind::Temno_Fon);
    Lampa(5, 5, 11);
    Ris_Lamp(0, Lamp::Krasn);
    EXPECT_EQ(Pix(7, 6), Ind::Krasn);
    EXPECT_EQ(Pix(5, 5), Ind::Krasn_Fon);
    EXPECT_EQ(Pix(4, 6), Ind::Fon);
}

TEST(Palitra, MeanOfTwoColoursRoundsHalfToEven)
{
    struct { QRgb a, b, r; } sl[] = {
        {qRgb(255, 255, 128), qRgb(0, 0, 255), qRgb(128, 128, 192)},
        {qRgb(255, 80, 1), qRgb(80, 255, 2), qRgb(168, 168, 2)},
        {qRgb(64, 64, 64), qRgb(0, 0, 0), qRgb(32, 32, 32)},
        {qRgb(3, 5, 7), qRgb(0, 0, 0), qRgb(2, 2, 4)},
    };
    for (const auto &s : sl) EXPECT_EQ(Sred_Cvet(s.a, s.b), s.r) << std::hex << s.r;
}

TEST(Palitra, BackgroundFromBytesAndBrightness)
{
    // Brightness is a percentage applied to each channel and capped at 255: 128 at 150 gives 192,
    // while 200 at 150 would be 300 and stays at 255.
    struct { int b, g, r, yark; QRgb fon; } sl[] = {
        {80, 128, 80, 100, qRgb(80, 128, 80)},
        {80, 128, 80, 150, qRgb(120, 192, 120)},
        {80, 128, 80, 50, qRgb(40, 64, 40)},
        {200, 200, 200, 150, qRgb(255, 255, 255)},
        {10, 20, 30, 100, qRgb(30, 20, 10)}, // byte 20 blue, 21 green, 22 red
        {85, 85, 85, 55, qRgb(47, 47, 47)},  // 46.75 rounds to 47
    };
    for (const auto &s : sl) EXPECT_EQ(Vich_Cvet_Fona(s.b, s.g, s.r, s.yark), s.fon) << s.yark;
}

TEST(Palitra, DefaultPaletteEntries)
{
    const QList<QRgb> p = Palitra_Standart();
    ASSERT_EQ(p.size(), 16);
    // Entries 6 to 14 come in threes: a full colour, its mean with black and its mean with the
    // background. For red, entry 11 is the mean of (255, 0, 0) and (80, 128, 80), which is (168,
    // 64, 40).
    const QRgb ozhid[16] = {qRgb(0, 0, 0), qRgb(80, 128, 80), qRgb(40, 64, 40), qRgb(64, 64, 64), qRgb(32, 32, 32),
                            qRgb(72, 96, 72), qRgb(255, 255, 128), qRgb(128, 128, 64), qRgb(168, 192, 104),
                            qRgb(255, 0, 0), qRgb(128, 0, 0), qRgb(168, 64, 40), qRgb(0, 255, 0), qRgb(0, 128, 0),
                            qRgb(40, 192, 40), qRgb(0, 255, 255)};
    for (int i = 0; i < 16; ++i) EXPECT_EQ(p[i], ozhid[i]) << "entry " << i;
}

TEST(Palitra, BackgroundChangeRewritesOnlyBackgroundEntries)
{
    Sbros_Sostoyaniya();
    image_mnem = Novaya_Kartina(8, 8, Ind::Fon);
    Ust_Pix(image_mnem, 1, 1, Ind::Krasn);
    const QImage pix_bilo = image_mnem.copy();
    mas_nastr[20] = 80; mas_nastr[21] = 128; mas_nastr[22] = 80;
    yarkost_fona = 100;
    Ust_Cvet_Fon();
    const QList<QRgb> bilo = image_mnem.colorTable();
    QRgb metki = 0;
    // The callback captures a local by reference, so it is cleared before the test ends.
    pri_smene_fona = [&](QRgb c) { metki = c; };
    yarkost_fona = 150;
    Ust_Cvet_Fon();
    pri_smene_fona = nullptr;
    const QList<QRgb> stalo = image_mnem.colorTable();
    for (int i = 0; i < 16; ++i) {
        // These are the background itself, its black half and the four lamp shades mixed with it.
        const bool dolzhen = i == 1 || i == 2 || i == 5 || i == 8 || i == 11 || i == 14;
        EXPECT_EQ(bilo[i] != stalo[i], dolzhen) << "entry " << i;
    }
    EXPECT_EQ(stalo[1], qRgb(120, 192, 120));
    EXPECT_EQ(metki, qRgb(120, 192, 120));
    for (int y = 0; y < 8; ++y) // no pixel index changed
        for (int x = 0; x < 8; ++x) EXPECT_EQ(image_mnem.pixelIndex(x, y), pix_bilo.pixelIndex(x, y));
    yarkost_fona = 100;
}

TEST(Kartina, PixelWorkIsClipped)
{
    QImage k = Novaya_Kartina(10, 10, Ind::Fon);
    Ust_Pix(k, -1, 3, Ind::Krasn);
    Ust_Pix(k, 10, 3, Ind::Krasn);
    // Starting at row -5 with height 7, the fill reaches rows 0 and 1 only.
    Zaliv_Ind(k, -5, -5, 100, 7, Ind::Cherny);
    Liniya(k, -20, 9, 30, 9, Ind::Zelen);
    const QImage ist = Novaya_Kartina(4, 4, Ind::Svetlo);
    Kopir_Pryam(ist, -3, -3, 40, 40, k, 5, -2); // source (0, 0) lands on (8, 1); the rest is clipped
    Zaliv_Oblasti(k, 50, 50, Ind::Krasn);
    // Reading outside the picture returns the fourth argument instead of a pixel.
    EXPECT_EQ(Pix(k, -1, 0, 77), 77);
    EXPECT_EQ(Pix(k, 0, 0), Ind::Cherny);
    EXPECT_EQ(Pix(k, 9, 9), Ind::Zelen);
    EXPECT_EQ(Pix(k, 8, 1), Ind::Svetlo);
    // The 4 x 4 source would cover columns 8 to 11 and rows 1 to 4, so (9, 4) is its last pixel
    // that still fits.
    EXPECT_EQ(Pix(k, 9, 4), Ind::Svetlo);
    EXPECT_EQ(Pix(k, 9, 0), Ind::Cherny);
    EXPECT_EQ(Pix(k, 7, 1), Ind::Cherny);
}

} // namespace
