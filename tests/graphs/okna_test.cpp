/** @file okna_test.cpp The graph windows as a trainee uses them: forecast lines drawn with Ctrl and the mouse
 *  and wiped later, the eraser, the window keys, coupled scrolling, one window at a time, the hints. */
#include "graphs/gdp.h"
#include "graphs/graf_isp.h"
#include "graphs/kartinki.h"
#include "graphs/podkl_grafiki.h"
#include "graphs/speed.h"
#include "grafik_liniya.h"
#include "model/grafik_port.h"
#include "model/sim_loop.h"
#include "platform/qt/klavishi_vk.h"
#include "platform/sys/sistema.h"
#include "vremenny_katalog.h"

#include <QApplication>
#include <QFileInfo>
#include <QMouseEvent>
#include <QWheelEvent>
#include <QTest>
#include <gtest/gtest.h>

namespace pult {
namespace {

using test::Pix;

/** A mouse event on the window's field at a picture point. */
void Mysh(TOkno_Grafika &o, QEvent::Type tip, QPoint kartina, Qt::MouseButton knopka, Qt::MouseButtons knopki,
          Qt::KeyboardModifiers mod)
{
    // Tests give points of the picture, and the scroll position is taken off to get the point on
    // the field. It is read anew for each event, so a scroll between two events does no harm.
    const QPoint p = kartina - QPoint(o.H_Poz(), o.V_Poz());
    QMouseEvent e(tip, QPointF(p), QPointF(o.Pole()->mapToGlobal(p)), knopka, knopki, mod);
    // sendEvent returns only after the window has handled the event, so a test can check the
    // result on its next line.
    QApplication::sendEvent(o.Pole(), &e);
}

// Fixture for the window tests, with the clock at 12:55. The graph port and the loop's hooks are
// global and may point at windows local to a test, so TearDown clears both.
class Okna : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(kat.Gotov());
        ASSERT_TRUE(test::Zagruzit(test::Tekst_Fixturi()));
        mas_nastr.assign(24, 0);
        tek_chas = 12;
        tek_min = 55;
        tek_sek = tek_desyat = 0;
    }
    void TearDown() override
    {
        Ust_Port_Grafik(nullptr);
        shagi = TShagi{};
    }
    test::TVremenny_Katalog kat;
    TGrafiki g;
};

TEST_F(Okna, AForecastLineDrawnWithCtrlSnapsToTheTrackLinesAndIsWipedTwentyMinutesLater)
{
    TForm_Graf_Isp o(&g);
    // Track lines 102 (station 1, track 2) and 174 (station 2, track 2); no train near.
    Mysh(o, QEvent::MouseButtonPress, {1300, 105}, Qt::LeftButton, Qt::LeftButton, Qt::ControlModifier);
    EXPECT_TRUE(o.Risuem());
    Mysh(o, QEvent::MouseMove, {1350, 140}, Qt::NoButton, Qt::LeftButton, Qt::NoModifier); // Ctrl let go: still drawing
    Mysh(o, QEvent::MouseMove, {1400, 176}, Qt::NoButton, Qt::LeftButton, Qt::ControlModifier);
    EXPECT_EQ(Pix(g.pgd, 1350, 137), cl_white) << "nothing on the overlay before the release";
    Mysh(o, QEvent::MouseButtonRelease, {1400, 176}, Qt::LeftButton, Qt::NoButton, Qt::ControlModifier);
    EXPECT_FALSE(o.Risuem());
    EXPECT_EQ(Pix(g.pgd, 1300, 101), cl_gray);
    EXPECT_EQ(Pix(g.pgd, 1399, 172), cl_gray);
    EXPECT_EQ(Pix(g.pgd, 1300, 105), cl_white);
    // Erasing across it with the right button leaves a white trail and no grey square.
    Mysh(o, QEvent::MouseButtonPress, {1350, 120}, Qt::RightButton, Qt::RightButton, Qt::NoModifier);
    // The trail goes down column 1350 in steps of 4. Between x 1342 and 1358 the line lies at
    // about y 131 to 143, so the path from 120 to 150 covers that whole piece.
    for (int y = 124; y <= 150; y += 4) Mysh(o, QEvent::MouseMove, {1350, y}, Qt::NoButton, Qt::RightButton, Qt::NoModifier);
    Mysh(o, QEvent::MouseButtonRelease, {1350, 150}, Qt::RightButton, Qt::NoButton, Qt::NoModifier);
    // Counts grey pixels in the eraser's path, which would be either a rest of the line or a trace
    // of the eraser's own square.
    int serie = 0;
    for (int y = 100; y < 180; ++y)
        for (int x = 1342; x <= 1358; ++x) serie += Pix(g.pgd, x, y) == cl_gray;
    EXPECT_EQ(serie, 0);
    EXPECT_EQ(Pix(g.pgd, 1300, 101), cl_gray) << "outside the eraser's path";
    // 13:00: the wipe takes x 1273..1488, the whole line.
    tek_chas = 13;
    tek_min = 0;
    g.ClearPGD();
    for (int x = 1273; x < 1489; ++x)
        for (int y = 0; y < g.pgd.height(); ++y) ASSERT_EQ(Pix(g.pgd, x, y), cl_white) << x << "," << y;
}

TEST_F(Okna, ALinePressedNearATrainStartsAtItsPoint)
{
    TForm_Graf_Isp o(&g); // first: a fresh sheet clears the trains' points
    auto p = std::make_unique<TRec_Poezd>();
    p->vid_sostav = 1;
    p->gid_sost = 2;
    p->gid_x = 1300;
    p->gid_y = 174;
    Poezd.Add(std::move(p));
    // The train's point at (1300, 174) is 3 pixels off each way, so both coordinates are taken
    // from it, one pixel up.
    EXPECT_EQ(o.Prilip({1303, 171}), QPoint(1300, 173));
    EXPECT_EQ(o.Prilip({1200, 177}), QPoint(1200, 173));
    // 152 is the upper edge of station 2, one pitch of 11 above its first track at 163. It is
    // taken as it is, without the pixel up.
    EXPECT_EQ(o.Prilip({1200, 150}), QPoint(1200, 163 - 11));
    // The nearest lines, 102 and 152, are more than 20 pixels away, so the point is left alone.
    EXPECT_EQ(o.Prilip({1200, 130}), QPoint(1200, 130));
}

TEST_F(Okna, HintsNameTimeStationTrackAndTrain)
{
    TForm_Graf_Isp o(&g);
    auto p = std::make_unique<TRec_Poezd>();
    p->vid_sostav = 1;
    p->gid_sost = 2;
    p->gid_x = 1416;
    p->gid_y = 174;
    p->nom_poezd = 2001;
    Poezd.Add(std::move(p));
    const QString st2 = stanz_name[1].remove('&');
    EXPECT_EQ(o.Tekst_Podskazki({1416, 176}), QStringLiteral("12:00  ") + st2 + QStringLiteral("  2-й путь\nпоезд № 2001"));
    // y 150 is near the station's edge at 152 but near no track, so only the time and the station
    // are named.
    EXPECT_EQ(o.Tekst_Podskazki({1434, 150}), QStringLiteral("12:10  ") + st2);
    EXPECT_EQ(o.Tekst_Podskazki({1416, 130}), QString());
    // x 100 is left of 120, where the day begins, so there is no time to name.
    EXPECT_EQ(o.Tekst_Podskazki({100, 176}), QString());
    TForm_GDP n(&g);
    // On the normative sheet station 2 has a single line at y 130. 5 pixels away still gives a
    // hint, 15 does not.
    EXPECT_EQ(n.Tekst_Podskazki({1416, 125}), QStringLiteral("12:00  ") + st2);
    EXPECT_EQ(n.Tekst_Podskazki({1416, 145}), QString());
}

TEST_F(Okna, KeysScrollBothTimeGraphsInStepAndEscHides)
{
    if (!QFileInfo::exists(QStringLiteral(PULT_DATA "/data.dat"))) GTEST_SKIP() << "no bundled line";
    ASSERT_TRUE(test::Zagruzit_Fail(QStringLiteral(PULT_DATA "/data.dat")));
    TForm_Graf_Isp o(&g);
    TForm_GDP n(&g);
    o.drugoe = &n;
    n.drugoe = &o;
    ASSERT_GT(o.V_Diapazon(), 0) << "the range is known before the window is shown";
    o.show();
    for (int i = 0; i < 4; ++i) QTest::keyClick(&o, Qt::Key_Down);
    EXPECT_EQ(o.V_Poz(), 200);
    const int shag = static_cast<int>(Okrugl(n.V_Diapazon() * 50.0 / o.V_Diapazon()));
    EXPECT_EQ(n.V_Poz(), 4 * shag);
    QTest::keyClick(&o, Qt::Key_End);
    EXPECT_GT(o.H_Poz(), 0);
    EXPECT_EQ(n.H_Poz(), o.H_Poz());
    QTest::keyClick(&o, Qt::Key_Escape);
    EXPECT_FALSE(o.isVisible());
}

/** A key press as the keyboard sends it, first or repeated while the key is held. */
void Klavisha(QWidget &w, Qt::Key k, bool povtor)
{
    QKeyEvent e(QEvent::KeyPress, k, Qt::NoModifier, QString(), povtor);
    QApplication::sendEvent(&w, &e);
}

/** A wheel turn of delta over the widget. */
void Koleso(QWidget &w, int delta)
{
    QWheelEvent e(QPointF(10, 10), QPointF(w.mapToGlobal(QPoint(10, 10))), QPoint(), QPoint(0, delta), Qt::NoButton,
                  Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(&w, &e);
}

TEST_F(Okna, AHeldKeyGoesOnScrollingAsTheKeyboardRepeatsIt)
{
    if (!QFileInfo::exists(QStringLiteral(PULT_DATA "/data.dat"))) GTEST_SKIP() << "no bundled line";
    ASSERT_TRUE(test::Zagruzit_Fail(QStringLiteral(PULT_DATA "/data.dat")));
    TForm_Graf_Isp o(&g);
    o.show();
    ASSERT_GT(o.V_Diapazon(), 150);
    const int pol_v = static_cast<int>(Okrugl(o.V_Diapazon() / 2.0));
    struct {
        Qt::Key k;
        int dh, dv; ///< one press's move
    } sluchai[] = {{Qt::Key_Down, 0, 50}, {Qt::Key_Right, 50, 0}, {Qt::Key_PageDown, 0, pol_v}};
    for (const auto &c : sluchai) {
        o.Ust_Poz(0, 0);
        // The press and two repeats: three steps, as far as the ranges allow.
        Klavisha(o, c.k, false);
        Klavisha(o, c.k, true);
        Klavisha(o, c.k, true);
        EXPECT_EQ(o.H_Poz(), std::min(3 * c.dh, o.H_Diapazon())) << c.k;
        EXPECT_EQ(o.V_Poz(), std::min(3 * c.dv, o.V_Diapazon())) << c.k;
    }
    // Up comes back the same way; a held Esc hides the window once and nothing more.
    o.Ust_Poz(0, 150);
    Klavisha(o, Qt::Key_Up, false);
    Klavisha(o, Qt::Key_Up, true);
    EXPECT_EQ(o.V_Poz(), 50);
    Klavisha(o, Qt::Key_Escape, true);
    EXPECT_TRUE(o.isVisible()) << "a repeat of Esc is no press of it";
    Klavisha(o, Qt::Key_Escape, false);
    EXPECT_FALSE(o.isVisible());
}

TEST_F(Okna, TheWheelScrollsByWholeNotchesWhateverTheSizeOfItsTurns)
{
    if (!QFileInfo::exists(QStringLiteral(PULT_DATA "/data.dat"))) GTEST_SKIP() << "no bundled line";
    ASSERT_TRUE(test::Zagruzit_Fail(QStringLiteral(PULT_DATA "/data.dat")));
    TForm_Graf_Isp o(&g);
    o.show();
    ASSERT_GT(o.V_Diapazon(), 300);
    struct {
        const char *chto;
        QList<int> povoroti;
        int v; ///< the position after them, from 150
    } sluchai[] = {
        {"one notch down", {-120}, 200},
        {"one notch up", {120}, 100},
        {"two notches at once", {-240}, 250},
        {"a touchpad's small turns add up to a notch", {-30, -30, -30, -30}, 200},
        {"three of them are no notch yet", {-40, -40, -40 + 1}, 150},
        {"a turn back drops the part of a notch", {-90, 60, -90}, 150},
        {"what is left carries into the next notch", {-200, -40}, 250},
    };
    for (const auto &c : sluchai) {
        TForm_Graf_Isp w(&g);
        w.show();
        w.Ust_Poz(0, 150);
        for (int d : c.povoroti) Koleso(*w.Pole(), d);
        EXPECT_EQ(w.V_Poz(), c.v) << c.chto;
    }
}

TEST_F(Okna, OneGraphWindowOnScreenAtATime)
{
    Grafiki() = TGrafiki{};
    TForm_Graf_Isp o;
    TForm_GDP n;
    TForm_Speed s;
    int otkl = 0;
    // Links the three windows, so that opening one hides the one on screen, and sets the loop's
    // hooks. The callback only counts here.
    Podkl_Grafiki(o, n, s, [&otkl] { ++otkl; });
    o.Pereklyuchit();
    EXPECT_TRUE(o.isVisible());
    n.Pereklyuchit();
    EXPECT_TRUE(n.isVisible());
    EXPECT_FALSE(o.isVisible());
    s.Pereklyuchit();
    EXPECT_FALSE(n.isVisible());
    EXPECT_TRUE(s.isVisible());
    // At least one call for each of the three openings; the test leaves room for more.
    EXPECT_GE(otkl, 3);
    s.Pereklyuchit();
    EXPECT_FALSE(s.isVisible());
    // The loop moves the time lines and wipes the overlay through the hooks.
    ASSERT_TRUE(shagi.Ust_Time_Line);
    ASSERT_TRUE(shagi.ClearPGD);
}

TEST_F(Okna, SpeedWindowKeys)
{
    TForm_Speed s(&g);
    s.show();
    // The 0 key must leave this window open; the Escape key below hides it.
    QTest::keyClick(&s, Qt::Key_0);
    EXPECT_TRUE(s.isVisible());
    QTest::keyClick(&s, Qt::Key_Escape);
    EXPECT_FALSE(s.isVisible());
}

} // namespace
} // namespace pult
