/** @file mesto_korobki_test.cpp Where new message boxes go: the first in the middle of the screen, every next one
 *  clear of all the boxes open, so that each can be read, and always on the screen, on the screens the console is
 *  made for; on a screen full of boxes the newest one's title line stays in sight. */
#include "platform/qt/sloi_okon.h"

#include <QList>
#include <QRect>
#include <gtest/gtest.h>
#include <ostream>

using namespace pult;

namespace {

struct Sluchai {
    QRect ekran;  ///< the free area of the screen
    QSize korobka; ///< the frame of each box
    int skolko;   ///< boxes opened one after the other, none closed
};

void PrintTo(const Sluchai &s, std::ostream *o)
{
    *o << s.ekran.width() << "x" << s.ekran.height() << "+" << s.ekran.x() << "+" << s.ekran.y() << ", " << s.skolko
       << " boxes of " << s.korobka.width() << "x" << s.korobka.height();
}

class Mesta_Korobok : public ::testing::TestWithParam<Sluchai> {};

constexpr int stroka = 24; ///< a title line

} // namespace

TEST_P(Mesta_Korobok, EveryNewBoxIsClearOfTheOpenOnesAndOnTheScreen)
{
    const Sluchai s = GetParam();
    QList<QRect> otkritie;
    for (int n = 0; n < s.skolko; ++n) {
        const QRect r(Mesto_Korobki(s.korobka, otkritie, s.ekran, stroka), s.korobka);
        EXPECT_TRUE(s.ekran.contains(r)) << "box " << n << " leaves the screen";
        if (n == 0) {
            EXPECT_EQ(r.center(), s.ekran.center()) << "the first box is not in the middle";
        }
        for (int i = 0; i < otkritie.size(); ++i)
            EXPECT_FALSE(otkritie[i].intersects(r)) << "box " << n << " covers box " << i;
        otkritie.push_back(r);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Ekrani, Mesta_Korobok,
    ::testing::Values(
        // The selector's short answers and its longest questions, as many as fit.
        Sluchai{{0, 0, 1920, 1080}, {211, 84}, 12}, Sluchai{{0, 0, 1920, 1080}, {460, 130}, 12},
        Sluchai{{0, 0, 1280, 1024}, {211, 84}, 10}, Sluchai{{0, 0, 1280, 1024}, {460, 130}, 7},
        Sluchai{{0, 0, 1024, 768}, {211, 84}, 8}, Sluchai{{0, 0, 1024, 768}, {460, 130}, 5},
        // A free area that does not start at the corner (a panel at the top).
        Sluchai{{0, 30, 1024, 738}, {300, 100}, 7}));

TEST(Mesta_Korobok_Polnii_Ekran, OnAScreenFullOfBoxesTheNewestTitleLineStaysInSight)
{
    const QRect ekran(0, 0, 1024, 768);
    const QSize k(460, 130);
    QList<QRect> otkritie;
    while (otkritie.size() < 40) otkritie.push_back(QRect(Mesto_Korobki(k, otkritie, ekran, stroka), k));
    int poverh = 0;
    for (int n = 1; n < otkritie.size(); ++n) {
        const QRect &r = otkritie[n];
        EXPECT_TRUE(ekran.contains(r)) << n;
        bool nakrivaet = false;
        for (int i = 0; i < n; ++i) nakrivaet = nakrivaet || otkritie[i].intersects(r);
        if (!nakrivaet) continue;
        ++poverh;
        // Over the others only when no place is free: one title line down and right of the one before, unless it
        // went back to an edge of the screen.
        const QRect &pred = otkritie[n - 1];
        if (r.top() > ekran.top()) {
            EXPECT_GE(r.top() - pred.top(), stroka) << n;
        }
        if (r.left() > ekran.left()) {
            EXPECT_GE(r.left() - pred.left(), stroka) << n;
        }
    }
    EXPECT_GT(poverh, 0);
}
