/** @file rodnaya_liniya_test.cpp The bundled line: its drawing data passes the start-up check and composes. */
#include "display/chasi.h"
#include "display/kartina.h"
#include "display/kompoziciya.h"
#include "display/lampi.h"
#include "display/palitra.h"
#include "fixtura.h"
#include "rodnaya_liniya.h"
#include "model/dannie.h"
#include "model/tablici.h"
#include "platform/sys/sistema.h"

#include <QDir>
#include <QFile>
#include <gtest/gtest.h>

using namespace pult;

namespace {

/** The bundled line with the diagram's background colour of a fresh start. */
class RodnayaLiniya : public test::Rodnaya_Liniya {
protected:
    void SetUp() override
    {
        ASSERT_NO_FATAL_FAILURE(Rodnaya_Liniya::SetUp());
        if (IsSkipped()) return;
        mas_nastr[20] = 80; mas_nastr[21] = 128; mas_nastr[22] = 80;
    }
};

TEST_F(RodnayaLiniya, EveryViewComposesWithoutDataErrors)
{
    EXPECT_TRUE(Prov_Lamp_Dannih()) << Tekst_Okon();
    for (int v = 1; v <= Kol_Vidov(); ++v)
        for (int vse : {0, 1}) {
            mas_nastr[19] = static_cast<uint8_t>(v);
            mas_nastr[23] = static_cast<uint8_t>(vse);
            ASSERT_TRUE(ProrisMnemoshemi()) << "view " << v << ": " << Tekst_Okon();
            const TVid_Mnemo m = Vid_Mnemo(v);
            EXPECT_EQ(image_mnem.size(), QSize(m.shir, m.vis - 1));
            Ust_Cvet_Fon();
            EXPECT_EQ(image_mnem.color(Pix(image_mnem, 1, 1)), qRgb(80, 128, 80));
            // Every plate lamp is placed inside the picture (block pieces of a two-row line section may run
            // past its right edge by the placing rule; their painting is clipped).
            for (int n = 0; n < 3 * Zagolovok(1); ++n) {
                const int st = n / 3, slot = 8 * st + n % 3;
                const int x = lamp_koord[3 * slot], y = lamp_koord[3 * slot + 1];
                EXPECT_TRUE(x > 0 && x < m.shir && y > 0 && y < m.vis - 1) << "slot " << slot << " view " << v;
            }
        }
    EXPECT_TRUE(fp.soobsh.isEmpty()) << Tekst_Okon();
}

TEST_F(RodnayaLiniya, LampsRepaintAndReturnToTheComposedPicture)
{
    ASSERT_TRUE(ProrisMnemoshemi());
    Ust_Cvet_Fon();
    const QImage bilo = image_mnem.copy();
    for (int n = 0; n < kol_lamp; ++n) Ris_Lamp(n, Lamp::Krasn);
    EXPECT_NE(image_mnem, bilo);
    for (int n = 0; n < kol_lamp; ++n) Ris_Lamp(n, Lamp::Temno);
    EXPECT_EQ(image_mnem, bilo);
}

} // namespace
