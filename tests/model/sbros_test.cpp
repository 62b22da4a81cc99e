/** @file sbros_test.cpp Resets registered with the model's reset. */
#include "model/globals.h"

#include <gtest/gtest.h>

namespace pult {
namespace {

int vizovi = 0;
uint32_t kol_znach_pri_vizove = 0;
void Schitat_Vizov()
{
    ++vizovi;
    kol_znach_pri_vizove = kol_znach;
}

TEST(DobavitSbros, ARegisteredResetRunsOncePerModelResetAfterTheModelsOwn)
{
    EXPECT_TRUE(Dobavit_Sbros(&Schitat_Vizov));
    EXPECT_TRUE(Dobavit_Sbros(&Schitat_Vizov)); // registered twice, still run once
    EXPECT_TRUE(Dobavit_Sbros(nullptr));        // nothing to run, nothing registered
    vizovi = 0;
    kol_znach = 7;
    Sbros_Sostoyaniya();
    EXPECT_EQ(vizovi, 1);
    EXPECT_EQ(kol_znach_pri_vizove, 0u); // the model was already clear when it ran
    Sbros_Sostoyaniya();
    EXPECT_EQ(vizovi, 2);
}

} // namespace
} // namespace pult
