/** @file otmetki_test.cpp The constructor's marks: a station moved and recomposed with its palette and lit
 *  lamps, labels in whole pixels of their colour. */
#include "../display/fixtura.h"
#include "constructor/yadro/otmetki.h"
#include "constructor/yadro/podpisi.h"
#include "display/kartina.h"
#include "display/kompoziciya.h"
#include "display/lampi.h"
#include "display/palitra.h"
#include "platform/sys/sistema.h"
#include "vremenny_katalog.h"

#include <gtest/gtest.h>

namespace pult::test {

namespace {

/** The two-station line of the display tests with its picture as Pult.bmp of a working directory, composed
 *  on a background of its own: lamp 16 of station 1 stands at (105, 200). */
class Otmetki : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(kat.Gotov());
        porty.soobsh = &fp;
        porty.ekran = &fp;
        l.Primenit();
        ASSERT_TRUE(Pult_Fixtura().save(kat.Put(QStringLiteral("Pult.bmp")), "BMP"));
        mas_nastr[20] = 10;
        mas_nastr[21] = 20;
        mas_nastr[22] = 30;
        ASSERT_TRUE(ProrisMnemoshemi()) << fp.soobsh.join('\n').toStdString();
        Ust_Cvet_Fon();
    }
    void TearDown() override
    {
        porty = {};
        Sbros_Sostoyaniya();
    }
    TVremenny_Katalog kat;
    TLiniya l;
    TFalsh_Porty fp;
};

TEST_F(Otmetki, AMovedStationIsRecomposedWithItsPaletteAndLitLamps)
{
    EXPECT_EQ(Yakor_X(1), 100);
    Ris_Lamp(16, Lamp::Krasn);
    ASSERT_TRUE(Ust_Yakor_X(1, 110));
    EXPECT_EQ(Yakor_X(1), 110);
    EXPECT_EQ(lamp_koord[3 * 16], 115);
    EXPECT_EQ(Pix(image_mnem, 117, 201), Ind::Krasn) << "the lit lamp shows at its new place";
    EXPECT_EQ(image_mnem.color(Ind::Fon), qRgb(30, 20, 10)) << "the background stays the settings' one";
    // The same x again composes nothing: a mark on the picture stays.
    Ust_Pix(image_mnem, 1, 1, Ind::Goluboi);
    ASSERT_TRUE(Ust_Yakor_X(1, 110));
    EXPECT_EQ(Pix(image_mnem, 1, 1), Ind::Goluboi);
    // A station outside the list changes nothing.
    EXPECT_FALSE(Ust_Yakor_X(3, 50));
    EXPECT_FALSE(Ust_Yakor_X(0, 50));
    EXPECT_EQ(Yakor_X(0), 0);
}

TEST_F(Otmetki, ALabelIsWholePixelsOfItsColourOnTheGround)
{
    for (const auto &[razmer, zhirny, ind] : {std::tuple{7, false, Ind::Svetlo}, std::tuple{9, false, Ind::Goluboi},
                                              std::tuple{12, true, Ind::Svetlo}}) {
        SCOPED_TRACE(razmer);
        Zaliv_Ind(image_mnem, 150, 50, 100, 40, Ind::Fon);
        const QImage bilo = image_mnem.copy();
        Ris_Podpis(160, 60, QStringLiteral("1A3"), razmer, zhirny, ind);
        int izmeneno = 0;
        for (int y = 0; y < image_mnem.height(); ++y)
            for (int x = 0; x < image_mnem.width(); ++x) {
                if (Pix(image_mnem, x, y) == Pix(bilo, x, y)) continue;
                ++izmeneno;
                ASSERT_EQ(Pix(image_mnem, x, y), ind) << x << ", " << y;
                ASSERT_GE(x, 160);
                ASSERT_GE(y, 60);
                ASSERT_LT(y, 60 + razmer + 4);
            }
        EXPECT_GT(izmeneno, 3 * razmer);
    }
    EXPECT_EQ(Hex_Podpisi(0x1a3), QStringLiteral("1A3"));
}

TEST_F(Otmetki, EveryLampOnAndOff)
{
    Vse_Lampi(Lamp::Svetlo);
    for (int i = 0; i < kol_lamp; ++i) ASSERT_EQ(sost_lamp[i], Lamp::Svetlo) << i;
    EXPECT_EQ(Pix(image_mnem, 106, 201), Ind::Svetlo);
    Vse_Lampi(Lamp::Temno);
    for (int i = 0; i < kol_lamp; ++i) ASSERT_EQ(sost_lamp[i], Lamp::Temno) << i;
    EXPECT_EQ(Pix(image_mnem, 106, 201), Ind::Temno);
}

} // namespace

} // namespace pult::test
