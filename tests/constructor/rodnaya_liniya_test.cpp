/** @file rodnaya_liniya_test.cpp The bundled line under the constructor: every lamp of its table on its glyph
 *  in every view, and a copy with one lamp moved names the lamp and where it should be. */
#include "constructor/yadro/izmerenie.h"
#include "display/kompoziciya.h"
#include "display/lampi.h"
#include "rodnaya_liniya.h"
#include "falsh_porty.h"
#include "model/dannie.h"
#include "model/globals.h"
#include "model/porty.h"
#include "model/tablici.h"
#include "platform/sys/sistema.h"

#include <QFile>
#include <gtest/gtest.h>

namespace pult::test {

namespace {

class RodnayaLiniyaKons : public Rodnaya_Liniya {};

TEST_F(RodnayaLiniyaKons, EveryLampOfTheTableSitsOnItsGlyphInEveryView)
{
    for (int v = 1; v <= Kol_Vidov(); ++v)
        for (int vse : {0, 1}) {
            SCOPED_TRACE(testing::Message() << "view " << v << (vse ? ", all block sections" : ""));
            mas_nastr[19] = static_cast<uint8_t>(v);
            mas_nastr[23] = static_cast<uint8_t>(vse);
            ASSERT_TRUE(ProrisMnemoshemi()) << Tekst_Okon();
            const TProv_Koord r = ProvKoord();
            EXPECT_TRUE(r.verno) << "lamp " << r.lamp << ": " << r.tekst.toStdString();
            const uint32_t bl = nach_data_graph_lamp();
            for (int n = Dat(bl); n < Dat(bl) + Dat(bl + 1); ++n) ASSERT_EQ(sost_lamp[n], 0) << n;
        }
}

TEST_F(RodnayaLiniyaKons, ALampMovedTwoPixelsIsNamedWithItsMeasuredX)
{
    const uint32_t bl = nach_data_graph_lamp();
    const int F = Dat(bl), K = Dat(bl + 1);
    ASSERT_TRUE(ProrisMnemoshemi());
    // The first bar of the table, wide enough that its measuring point stays on it when moved.
    int n = -1;
    for (int i = 0; i < K && n < 0; ++i) {
        const uint32_t t = bl + 2 + 3u * i;
        if (Dat(t) != 0 && Dat(t + 1) != 0 && Dat(t + 2) >= 7 && Dat(t + 2) <= 45 && lamp_koord[3u * (F + i)] != 0)
            n = F + i;
    }
    ASSERT_GE(n, 0);
    const uint32_t t = bl + 2 + 3u * (n - F);
    const int x = Dat(t), y = Dat(t + 1), w = Dat(t + 2);
    mas_dat[t] = static_cast<uint16_t>(x + 2);
    ASSERT_TRUE(ProrisMnemoshemi());
    const TProv_Koord r = ProvKoord();
    EXPECT_FALSE(r.verno);
    EXPECT_EQ(r.lamp, n);
    EXPECT_EQ(r.tekst, QStringLiteral("Текущие кординаты: %1, %2, %3     Должно быть: %4, ------, ------, ")
                           .arg(x + 2).arg(y).arg(w).arg(x));
}

} // namespace

} // namespace pult::test
