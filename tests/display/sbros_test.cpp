/** @file sbros_test.cpp The model's reset clears the display's own state too. */
#include "display/kartina.h"
#include "display/kompoziciya.h"
#include "display/miganie.h"
#include "display/palitra.h"
#include "display/sekzii.h"
#include "model/globals.h"

#include <gtest/gtest.h>

namespace pult {
namespace {

TEST(SbrosDispleya, ModelResetLeavesNoDisplayStateOfTheLastRun)
{
    // Everything set here differs from the value expected after the reset, so a variable that the
    // reset misses makes the test fail.
    image_mnem = Novaya_Kartina(40, 30, Ind::Fon);
    Otmetit_Izmenenie(QRect(1, 2, 3, 4));
    podsvet_vkl = true;
    mig_faza = 1;
    yarkost_fona = 150;
    cvet_fona = qRgb(1, 2, 3);
    cvet_fona_pol = qRgb(4, 5, 6);
    cvet_lamp.fill(qRgb(7, 8, 9));
    vid_mnemo = {800, 600, 100};
    knop_y1 = 551;
    knop_y2 = 517;

    Sbros_Sostoyaniya();

    EXPECT_TRUE(image_mnem.isNull());
    // Checks that the rectangle marked above is no longer pending, so the next run does not
    // repaint an area of the old picture.
    EXPECT_TRUE(Vzyat_Izmeneniya().isEmpty());
    EXPECT_FALSE(podsvet_vkl);
    EXPECT_EQ(mig_faza, 0);
    EXPECT_EQ(yarkost_fona, 100);
    // The background returns to its default green and the matching black half, not to zero.
    EXPECT_EQ(cvet_fona, qRgb(80, 128, 80));
    EXPECT_EQ(cvet_fona_pol, qRgb(40, 64, 40));
    // QRgb(0) has zero alpha, so it differs from opaque black, qRgb(0, 0, 0).
    for (QRgb c : cvet_lamp) EXPECT_EQ(c, QRgb(0));
    EXPECT_EQ(vid_mnemo.shir, 0);
    EXPECT_EQ(vid_mnemo.vis, 0);
    EXPECT_EQ(vid_mnemo.chasi_x, 0);
    EXPECT_EQ(knop_y1, 0);
    EXPECT_EQ(knop_y2, 0);
}

/** A whole-screen mark is cleared as well, not only a changed rectangle. */
TEST(SbrosDispleya, ModelResetDropsAPendingWholeScreenRepaint)
{
    Otmetit_Vse();
    Sbros_Sostoyaniya();
    EXPECT_TRUE(Vzyat_Izmeneniya().isEmpty());
}

} // namespace
} // namespace pult
