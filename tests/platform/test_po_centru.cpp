/** @file test_po_centru.cpp A window placed in the middle of the screen's free area, its own size halved. */
#include "platform/qt/po_centru.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>
#include <gtest/gtest.h>

using namespace pult;

TEST(PoCentru, TheWindowsMiddleIsTheMiddleOfTheFreeArea)
{
    const QScreen *s = QGuiApplication::primaryScreen();
    if (!s) GTEST_SKIP() << "no screen";
    const QPoint c = s->availableGeometry().center();
    const struct { int w, h; } razmeri[] = {{200, 100}, {355, 497}, {1, 1}};
    for (const auto &r : razmeri) {
        QWidget w;
        w.resize(r.w, r.h);
        w.move(3, 4);
        Po_Centru_Ekrana(&w);
        EXPECT_EQ(w.pos(), c - QPoint(r.w / 2, r.h / 2)) << r.w << " x " << r.h;
        w.move(3, 4);
        Po_Centru_Ekrana(&w, s);
        EXPECT_EQ(w.pos(), c - QPoint(r.w / 2, r.h / 2)) << r.w << " x " << r.h << " on the screen named";
    }
}
