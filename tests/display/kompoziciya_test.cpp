/** @file kompoziciya_test.cpp Composition of the fixture line: plates, status rows, numbers, lamps, line sections. */
#include "display/kompoziciya.h"

#include "display/kartina.h"
#include "fixtura.h"
#include "platform/sys/sistema.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace pult;
using test::TLiniya;

namespace {

struct TMesto {
    int x, y, w;
    bool operator==(const TMesto &o) const { return x == o.x && y == o.y && w == o.w; }
};
std::ostream &operator<<(std::ostream &os, const TMesto &m) { return os << "(" << m.x << ", " << m.y << ", " << m.w << ")"; }

TMesto Slot(int n) { return {lamp_koord[3 * n], lamp_koord[3 * n + 1], lamp_koord[3 * n + 2]}; }
constexpr TMesto net{0, 0, 0};

class KompozTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        porty.soobsh = &fp;
        porty.ekran = &fp;
    }
    void TearDown() override
    {
        porty.soobsh = nullptr;
        porty.ekran = nullptr;
    }
    bool Sostavit(const TLiniya &l, bool vse = false, const QImage &pult = test::Pult_Fixtura())
    {
        l.Primenit();
        mas_nastr[23] = vse ? 1 : 0;
        return Sostavit_Mnemoshemu(pult);
    }
    int Pix(int x, int y) { return pult::Pix(image_mnem, x, y); }
    test::TFalsh_Porty fp;
};

TEST_F(KompozTest, PictureSizeButtonsAndBackground)
{
    ASSERT_TRUE(Sostavit(TLiniya()));
    EXPECT_EQ(image_mnem.size(), QSize(400, 299));
    EXPECT_EQ(image_mnem.format(), QImage::Format_Indexed8);
    EXPECT_EQ(Pix(2, 2), Ind::Fon);
    EXPECT_EQ(knop_y1, 251);
    EXPECT_EQ(knop_y2, 217);
    EXPECT_EQ(Polozh_Knopki(17), QRect(90, 251, 75, 19));
    EXPECT_EQ(Polozh_Knopki(28), QRect(90 + 78 * 5, 273, 75, 19));
    EXPECT_EQ(Polozh_Knopki(8), QRect(593, 277, 15, 15));
    EXPECT_EQ(Polozh_Knopki(29), QRect(660, 230, 56, 19));
    EXPECT_EQ(Polozh_Knopki(34), QRect(719, 274, 56, 19));
    EXPECT_TRUE(Polozh_Knopki(4).isEmpty());
    EXPECT_TRUE(Polozh_Knopki(9).isEmpty());
    EXPECT_GT(fp.obnovleniya, 0);
    EXPECT_TRUE(fp.soobsh.isEmpty());
}

TEST_F(KompozTest, NamePlatesUnderAndOver48)
{
    ASSERT_TRUE(Sostavit(TLiniya()));
    // Name of 30 pixels: plate lamp 47 wide, the name centred in it.
    EXPECT_EQ(Slot(0), (TMesto{77, 112, 47}));
    EXPECT_EQ(Slot(1), (TMesto{58, 115, 11}));
    EXPECT_EQ(Slot(2), (TMesto{132, 115, 11}));
    EXPECT_EQ(Pix(100 - 15 + 5, 112 + 4), Ind::Cherny); // the letter pixel of the name band
    // Name of 60 pixels: the plate is exactly the name.
    EXPECT_EQ(Slot(8), (TMesto{270, 112, 60}));
    EXPECT_EQ(Slot(9), (TMesto{251, 115, 11}));
    EXPECT_EQ(Slot(10), (TMesto{338, 115, 11}));
    for (int x = 270; x < 330; ++x) EXPECT_EQ(Pix(x, 114), Ind::Temno) << x;
    // 48: left edge at ax - 24.
    TLiniya l;
    ASSERT_TRUE(Sostavit(l, false, test::Pult_Fixtura(48, 60)));
    EXPECT_EQ(Slot(0), (TMesto{76, 112, 48}));
}

TEST_F(KompozTest, StatusRowsWithAndWithoutSU)
{
    ASSERT_TRUE(Sostavit(TLiniya()));
    for (int i = 0; i < 4; ++i) EXPECT_EQ(Slot(3 + i), (TMesto{68 + 18 * i, 134, 11})) << i;
    EXPECT_EQ(Slot(7), net);
    for (int i = 0; i < 5; ++i) EXPECT_EQ(Slot(11 + i), (TMesto{259 + 18 * i, 134, 11})) << i;
    // Word 6 = 1: no status row.
    TLiniya l;
    l.fragm[6] = 1;
    ASSERT_TRUE(Sostavit(l));
    for (int i = 3; i <= 7; ++i) EXPECT_EQ(Slot(i), net) << i;
    EXPECT_EQ(Pix(68 + 3, 134 + 1), Ind::Fon);
}

TEST_F(KompozTest, NumberAbovePlateIsCentred)
{
    ASSERT_TRUE(Sostavit(TLiniya()));
    int levo = 999, pravo = -1;
    for (int y = 102; y <= 107; ++y)
        for (int x = 280; x < 320; ++x)
            if (Pix(x, y) == Ind::Cherny) { levo = std::min(levo, x); pravo = std::max(pravo, x); }
    EXPECT_EQ(levo, 295);
    EXPECT_EQ(pravo, 304);
}

TEST_F(KompozTest, SeparatorSignAndFragmentLamps)
{
    ASSERT_TRUE(Sostavit(TLiniya()));
    EXPECT_EQ(Pix(0, 95), Ind::Temno);
    EXPECT_EQ(Pix(399, 95), Ind::Temno);
    EXPECT_EQ(Pix(0, 96), Ind::Fon);
    EXPECT_EQ(Pix(293, 205), Ind::Cherny); // "ЭЦ" frame corner, 5 below the anchor
    EXPECT_EQ(Slot(16), (TMesto{105, 200, 11}));
    EXPECT_EQ(Slot(17), (TMesto{305, 195, 11}));
    EXPECT_EQ(Slot(18), net); // x = 0
    EXPECT_EQ(Slot(19), net); // in no fragment
    EXPECT_EQ(Pix(106, 201), Ind::Temno);
}

TEST_F(KompozTest, OneRowLineSectionWithArrowsAndPermissionLamp)
{
    ASSERT_TRUE(Sostavit(TLiniya()));
    EXPECT_EQ(Pix(141, 198), Ind::Cherny);
    EXPECT_EQ(Pix(141, 203), Ind::Fon);
    EXPECT_EQ(Slot(34), (TMesto{142, 199, 11}));
    EXPECT_EQ(Slot(35), (TMesto{248, 199, 11}));
    EXPECT_EQ(Slot(30), (TMesto{196, 187, 11}));
    EXPECT_EQ(Slot(31), net);
    EXPECT_EQ(Slot(44), (TMesto{214, 187, 11})); // the to-station's even permission lamp
    EXPECT_EQ(Slot(32), (TMesto{194, 211, 11}));
    EXPECT_EQ(Slot(33), net);
    EXPECT_EQ(Slot(45), net); // the from-station has no odd permission lamp
    // Without the permission lamp the arrow is copied alone.
    TLiniya l;
    l.fragm[12 + 9] = 0;
    ASSERT_TRUE(Sostavit(l));
    EXPECT_EQ(Slot(44), net);
    EXPECT_EQ(Pix(214 + 3, 187 + 1), Ind::Fon);
}

TEST_F(KompozTest, BlockPiecesByCount)
{
    struct { int n; bool vse; std::vector<int> mesta; } sl[] = {
        // x of slots 34 .. 34 + n - 1, 0 = no place
        {1, false, {195}},
        {2, false, {142, 248}},
        {3, false, {142, 195, 248}},
        {4, false, {142, 160, 230, 248}},
        {5, false, {142, 160, 0, 230, 248}},
        {7, false, {142, 160, 0, 0, 0, 230, 248}},
        {1, true, {195}},
        {7, true, {148, 166, 0, 0, 0, 224, 242}}, // not all fit: two from each end
    };
    for (const auto &s : sl) {
        TLiniya l;
        l.pereg[10] = static_cast<uint16_t>(34 + s.n - 1);
        ASSERT_TRUE(Sostavit(l, s.vse));
        for (int i = 0; i < s.n; ++i) {
            const TMesto m = Slot(34 + i);
            EXPECT_EQ(m.x, s.mesta[i]) << "n " << s.n << " vse " << s.vse << " slot " << 34 + i;
            if (s.mesta[i]) { EXPECT_EQ(m.y, 199); }
        }
    }
}

TEST_F(KompozTest, AllPointsCentredWithSignals)
{
    TLiniya l;
    l.pereg[2] = 0;    // A at the anchor of station 1 (100)
    l.pereg[4] = 1000; // B at the anchor of station 2 (300)
    l.pereg[10] = 40;  // seven block sections
    ASSERT_TRUE(Sostavit(l, true));
    for (int k = 0; k < 7; ++k) EXPECT_EQ(Slot(34 + k), (TMesto{141 + 18 * k, 199, 11})) << k;
    // An upper signal beside the first piece, a lower one beside the second; none below the first.
    EXPECT_EQ(Pix(142, 189), Ind::Cherny);
    EXPECT_EQ(Pix(157 - 3 + 14, 209), Ind::Cherny);
    EXPECT_EQ(Pix(139 - 3 + 5, 209), Ind::Fon);
    // The arrows move 10 pixels away from the track to leave room for the signals.
    EXPECT_EQ(Slot(30), (TMesto{196, 177, 11}));
    EXPECT_EQ(Slot(32), (TMesto{194, 221, 11}));
}

TEST_F(KompozTest, TwoRowLineSection)
{
    TLiniya l;
    l.pereg = {2, 1, 40, 0, 0, 50, 1, 20, 22, 24, 24, 3, 65535};
    ASSERT_TRUE(Sostavit(l));
    EXPECT_EQ(Slot(21), (TMesto{363, 187, 11})); // right end of the upper row: lamp P7 + 1
    EXPECT_EQ(Slot(20), (TMesto{28, 237, 11}));  // left end of the lower row: lamp P7
    EXPECT_EQ(Slot(23), (TMesto{26, 261, 11}));
    EXPECT_EQ(Slot(22), (TMesto{361, 211, 11}));
    EXPECT_EQ(Slot(45), (TMesto{343, 211, 11})); // the from-station's odd permission lamp
    EXPECT_EQ(Slot(24), (TMesto{382, 199, 11}));
    EXPECT_EQ(Pix(399, 200), Ind::Cherny);
    EXPECT_EQ(Pix(0, 250), Ind::Cherny);
    EXPECT_EQ(Pix(101, 250), Ind::Fon);
}

TEST_F(KompozTest, InvalidRecordIsARedLineAndPlacesNothing)
{
    TLiniya l;
    l.pereg = {1, 2, 40, 0, 1150, 0, 1, 26, 0, 27, 27, 1, 65535};
    ASSERT_TRUE(Sostavit(l));
    for (int x = 140; x <= 150; ++x) EXPECT_EQ(Pix(x, 200), Ind::Krasn) << x;
    EXPECT_EQ(Pix(145, 199), Ind::Fon);
    EXPECT_EQ(Slot(26), net);
    EXPECT_EQ(Slot(27), net);
}

TEST_F(KompozTest, RecompositionClearsSlotsNoLongerPlaced)
{
    ASSERT_TRUE(Sostavit(TLiniya()));
    ASSERT_EQ(Slot(35).x, 248);
    TLiniya l;
    l.pereg[10] = 34; // now one block section: slot 35 gets no place
    ASSERT_TRUE(Sostavit(l));
    EXPECT_EQ(Slot(35), net);
}

TEST_F(KompozTest, NameBandWithoutMarkerIsADataError)
{
    EXPECT_FALSE(Sostavit(TLiniya(), false, test::Pult_Fixtura(30, -1)));
    ASSERT_EQ(fp.soobsh.size(), 1);
    EXPECT_TRUE(fp.soobsh[0].startsWith(QStringLiteral("Ошибка данных"))) << fp.soobsh[0].toStdString();
    EXPECT_TRUE(oshibka_dat);
    // A picture too low for the second band.
    fp.soobsh.clear();
    EXPECT_FALSE(Sostavit(TLiniya(), false, test::Pult_Fixtura().copy(0, 0, 100, 15)));
    EXPECT_EQ(fp.soobsh.size(), 1);
}

TEST_F(KompozTest, SlotOutsideTheLampTableIsADataError)
{
    TLiniya l;
    l.pereg[7] = 60;
    EXPECT_FALSE(Sostavit(l));
    EXPECT_EQ(fp.soobsh.size(), 1);
}

TEST_F(KompozTest, ShortDrawingBlockIsADataError)
{
    TLiniya l;
    l.pereg = {1, 2, 40, 0}; // a record cut short with no end marker
    EXPECT_FALSE(Sostavit(l));
    EXPECT_EQ(fp.soobsh.size(), 1);
    EXPECT_TRUE(oshibka_dat);
}

TEST_F(KompozTest, StartUpCheckOfLampsSectionsAndFlashIndices)
{
    TLiniya l;
    l.Primenit();
    kol_mig_lamp = 0;
    EXPECT_TRUE(Prov_Lamp_Dannih());
    EXPECT_TRUE(fp.soobsh.isEmpty());
    struct { const char *chto; std::function<void(TLiniya &)> izm; } sl[] = {
        {"arrow slot", [](TLiniya &t) { t.pereg[8] = 45; }}, // 45 + 1 is outside
        {"block sections", [](TLiniya &t) { t.pereg[11] = 9; }},
        {"permission lamp", [](TLiniya &t) { t.fragm[9] = 46; }},
        {"status row word 7", [](TLiniya &t) { t.fragm[7] = 2; }},
        {"station of a line section", [](TLiniya &t) { t.pereg[1] = 3; }},
        {"station slots overlap the table", [](TLiniya &t) { t.lampi[0] = 15; }},
        {"single-lamp section", [](TLiniya &t) { t.dop[Blok::Sekz] = {10, 3, 65535}; }},
        {"track lamps", [](TLiniya &t) { t.dop[Blok::Put] = {2, 44, 3, 1, 1, 3, 0, 65535}; }},
        {"flashing lamp", [](TLiniya &t) { t.dop[Blok::Mig_Lamp] = {46, 65535}; }},
    };
    for (auto &s : sl) {
        TLiniya t;
        s.izm(t);
        t.Primenit();
        kol_mig_lamp = t.dop.count(Blok::Mig_Lamp) ? 1 : 0;
        fp.soobsh.clear();
        EXPECT_FALSE(Prov_Lamp_Dannih()) << s.chto;
        EXPECT_EQ(fp.soobsh.size(), 1) << s.chto;
    }
}

TEST_F(KompozTest, ComposesFromPultFileInWorkingDirectory)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    ASSERT_TRUE(test::Pult_Fixtura().save(dir.filePath(QStringLiteral("PULT.BMP")), "BMP"));
    const QString bilo = Rabochii_Katalog();
    Ust_Rabochii_Katalog(dir.path());
    TLiniya().Primenit();
    const bool ok = ProrisMnemoshemi();
    Ust_Rabochii_Katalog(bilo);
    ASSERT_TRUE(ok);
    const QImage iz_faila = image_mnem.copy();
    ASSERT_TRUE(Sostavit(TLiniya()));
    EXPECT_EQ(iz_faila, image_mnem);
}

TEST_F(KompozTest, MissingPultFileIsReported)
{
    QTemporaryDir dir;
    const QString bilo = Rabochii_Katalog();
    Ust_Rabochii_Katalog(dir.path());
    TLiniya().Primenit();
    EXPECT_FALSE(ProrisMnemoshemi());
    Ust_Rabochii_Katalog(bilo);
    EXPECT_EQ(fp.soobsh.size(), 1);
}

} // namespace

namespace {

TEST_F(KompozTest, TwoRowAllPointsSplitBetweenTheRows)
{
    // A at (340, 200) on the upper row, B at (100, 250) on the lower one, view 400 wide: room for qa = 2 pieces
    // on the upper row and qb = 5 on the lower one.
    const struct {
        int n;
        std::vector<TMesto> mesta; ///< slots 24 .. 24 + n - 1
    } sl[] = {
        // Fewer than both rows hold: at least one piece on each row, the rest split evenly.
        {2, {{382, 199, 11}, {7, 249, 11}}},
        {4, {{382, 199, 11}, {7, 249, 11}, {25, 249, 11}, {43, 249, 11}}},
        {5, {{382, 199, 11}, {7, 249, 11}, {25, 249, 11}, {43, 249, 11}, {61, 249, 11}}},
        {6, {{364, 199, 11}, {382, 199, 11}, {7, 249, 11}, {25, 249, 11}, {43, 249, 11}, {61, 249, 11}}},
        {7, {{364, 199, 11}, {382, 199, 11}, {7, 249, 11}, {25, 249, 11}, {43, 249, 11}, {61, 249, 11}, {79, 249, 11}}},
        // More than both rows hold: two from A rightwards, five from B leftwards, the lamps between unplaced.
        {9, {{348, 199, 11}, {366, 199, 11}, net, net, {10, 249, 11}, {28, 249, 11}, {46, 249, 11}, {64, 249, 11},
             {82, 249, 11}}},
    };
    for (const auto &s : sl) {
        TLiniya l;
        l.pereg = {2, 1, 40, 0, 0, 50, 1, 20, 22, 24, static_cast<uint16_t>(24 + s.n - 1), 1, 65535};
        ASSERT_TRUE(Sostavit(l, true)) << s.n;
        for (int i = 0; i < s.n; ++i) EXPECT_EQ(Slot(24 + i), s.mesta[static_cast<size_t>(i)]) << "n " << s.n << " slot " << 24 + i;
    }
}

TEST(SpraitList, SizePaletteAndLampBarsWhereTheCompositionTakesThem)
{
    const QImage &s = Sprait_List();
    ASSERT_EQ(s.size(), QSize(90, 105));
    ASSERT_EQ(s.format(), QImage::Format_Indexed8);
    EXPECT_LE(s.colorCount(), 16);
    const QList<QRgb> pal = Palitra_Standart();
    for (int i = 0; i < std::min<int>(16, s.colorCount()); ++i) EXPECT_EQ(s.color(i), pal[i]) << "entry " << i;
    EXPECT_EQ(s.pixelIndex(4, 0), Ind::Fon);
    // Top left corners of the lamp bars of the arrows, the block strip, the plate frame and the status row:
    // 11 x 3 dark grey with the four corners in a half shade of dark grey.
    const QPoint bari[] = {{28, 16}, {46, 16}, {27, 38}, {26, 60}, {8, 60}, {2, 80}, {76, 80},
                           {3, 99}, {21, 99}, {39, 99}, {57, 99}, {75, 99}};
    for (const QPoint &b : bari) {
        for (int dy = 0; dy < 3; ++dy)
            for (int dx = 0; dx < 11; ++dx) {
                const bool ugol = (dx == 0 || dx == 10) && dy != 1;
                const int p = s.pixelIndex(b.x() + dx, b.y() + dy);
                if (ugol) EXPECT_TRUE(p == Ind::Temno_Ch || p == Ind::Temno_Fon) << b.x() << "," << b.y() << " +" << dx << "," << dy;
                else EXPECT_EQ(p, Ind::Temno) << b.x() << "," << b.y() << " +" << dx << "," << dy;
            }
        EXPECT_NE(s.pixelIndex(b.x() + 11, b.y() + 1), Ind::Temno) << "bar longer than 11 at " << b.x() << "," << b.y();
    }
    // The digits: dark on background, digit 1 two columns wide.
    for (int d = 0; d < 10; ++d) {
        int temnih = 0;
        for (int y = 0; y <= 5; ++y)
            for (int x = 5 * d; x <= 5 * d + 3; ++x) temnih += s.pixelIndex(x, y) != Ind::Fon;
        EXPECT_GT(temnih, 3) << "digit " << d;
    }
    for (int y = 0; y <= 5; ++y) EXPECT_EQ(s.pixelIndex(7, y), Ind::Fon) << "digit 1 is two columns wide";
}

} // namespace
