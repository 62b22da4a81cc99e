/** @file graf_isp_test.cpp The executed-movement window's paint: the sheet with the forecast overlay's grey lines
 *  over it, white of the overlay letting the sheet through, wherever the window is scrolled to. */
#include "graphs/graf_isp.h"
#include "graphs/kanva.h"
#include "graphs/kartinki.h"
#include "grafik_liniya.h"
#include "model/grafik_port.h"
#include "vremenny_katalog.h"

#include <QImage>
#include <gtest/gtest.h>

namespace pult {
namespace {

TEST(Graf_Isp_Risovanie, TheOverlaysGreyLiesOverTheSheetAndItsWhiteLetsTheSheetThrough)
{
    test::TVremenny_Katalog kat;
    ASSERT_TRUE(kat.Gotov());
    ASSERT_TRUE(test::Zagruzit(test::Tekst_Fixturi()));
    TGrafiki g;
    TForm_Graf_Isp o(&g);
    o.resize(900, 300);
    {
        TKanva k(&g.gid);
        k.Zaliv(1200, 0, 1500, 200, cl_blue);
        TKanva s(&g.pgd);
        s.pero = cl_gray;
        s.MoveTo(1250, 20);
        s.LineTo(1450, 180);
        s.Ust_Pixel(1300, 30, cl_gray);
    }
    struct { int h, v; } pozicii[] = {{1100, 0}, {1260, 10}, {0, 0}};
    for (auto poz : pozicii) {
        o.Ust_Poz(poz.h, poz.v);
        QImage ekran(o.Pole()->size(), QImage::Format_RGB32);
        o.Pole()->render(&ekran);
        const QPoint s(o.H_Poz(), o.V_Poz());
        for (int y = 0; y < std::min(ekran.height(), g.gid.height() - s.y()); y += 1)
            for (int x = 0; x < ekran.width(); x += 1) {
                const QPoint t = QPoint(x, y) + s;
                if (t.x() >= g.gid.width()) continue;
                const uint32_t zhdem = test::Pix(g.pgd, t.x(), t.y()) == cl_gray ? cl_gray : test::Pix(g.gid, t.x(), t.y());
                const uint32_t est = test::Pix(ekran, x, y);
                if (est == 0xFFFF00) continue; // the time line's dotted cyan column
                ASSERT_EQ(est, zhdem) << "at picture " << t.x() << "," << t.y();
            }
    }
}

} // namespace
} // namespace pult
