/** @file sohranenie_okna_test.cpp The main window and the saved state: closing writes it, the next creation
 *  restores it and starts without the date. */
#include "form1_na_linii.h"
#include "console/form1.h"
#include "falsh_porty.h"
#include "model/globals.h"
#include "model/oshibka_programmi.h"
#include "model/porty.h"
#include "model/sim_loop.h"
#include "model/sohranenie.h"
#include "model/zapusk.h"
#include "platform/sys/sistema.h"
#include "vremenny_katalog.h"

#include <QFile>
#include <gtest/gtest.h>
#include <memory>

using namespace pult;

namespace {

/** The bundled line in a working directory of its own, where the main window leaves its saved state. */
class Sohr_Okna : public test::Form1_Na_Linii<> {};

} // namespace

TEST_F(Sohr_Okna, ClosingWritesTheStateAndTheNextStartGoesOnFromIt)
{
    Sozdat();
    ASSERT_FALSE(oshibka_dat);
    EXPECT_FALSE(Sostoyanie_Vosstanovleno());
    tek_chas = 7, tek_min = 15, tek_den = 28, tek_mes = 2;
    mas_nastr[0] = 0;
    mas_nastr[19] = 1;
    sost_sekz[10] = 4;
    Strel.Item(3).polojenie = 1;
    form1->close();
    ASSERT_TRUE(QFile::exists(kat.Put(QStringLiteral("Save.sav"))));
    EXPECT_TRUE(zapis.soobsh.isEmpty()) << zapis.soobsh.join('\n').toStdString();

    form1.reset();
    Sbros_Sostoyaniya();
    Sozdat();
    ASSERT_FALSE(oshibka_dat) << zapis.soobsh.join('\n').toStdString();
    EXPECT_TRUE(Sostoyanie_Vosstanovleno());
    EXPECT_EQ(tek_chas, 7);
    EXPECT_EQ(tek_min, 15);
    EXPECT_EQ(tek_den, 28);
    EXPECT_EQ(tek_mes, 2);
    EXPECT_EQ(mas_nastr[0], 0);
    EXPECT_EQ(sost_sekz[10], 4);
    EXPECT_EQ(Strel.Item(3).polojenie, 1);
    // The running loop rebuilds the image every second: the exception hook has a state to write.
    ASSERT_TRUE(shagi.Sohr_Sostoyanie);
    ASSERT_TRUE(zapis_save_err);
}
