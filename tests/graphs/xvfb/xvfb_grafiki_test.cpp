/** @file xvfb_grafiki_test.cpp The executed-movement graph window on a real X server with no window manager: a
 *  forecast line drawn with Ctrl and the mouse as a user does it, the keys, the hint after the mouse rests.
 *
 * The test starts an Xvfb of its own; without Xvfb or xdotool on the machine the tests are skipped. */
#include "graphs/graf_isp.h"
#include "graphs/kartinki.h"
#include "grafik_liniya.h"
#include "vremenny_katalog.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QLabel>
#include <QProcess>
#include <QStandardPaths>
#include <QThread>
#include <QWindow>
#include <cstring>
#include <gtest/gtest.h>

#include "x_server.h"

using namespace pult;
using namespace pult::test;

namespace {


/** The tooltip on screen, or null. */
QLabel *Podskazka_Na_Ekrane()
{
    for (QWidget *w : QApplication::topLevelWidgets())
        if (w->isVisible() && w->inherits("QTipLabel")) return qobject_cast<QLabel *>(w);
    return nullptr;
}

class Xvfb_Grafik : public ::testing::Test {
protected:
    void SetUp() override
    {
        if (!est_x) GTEST_SKIP() << "no Xvfb or xdotool here";
        ASSERT_TRUE(kat.Gotov());
        ASSERT_TRUE(test::Zagruzit(test::Tekst_Fixturi()));
        mas_nastr.assign(24, 0);
        mas_nastr[9] = 1; // hints on
        tek_chas = 12;
        tek_min = 55;
        okno = std::make_unique<TForm_Graf_Isp>(&g);
        okno->Pokazat();
        ASSERT_TRUE(Jdat([&] { return QGuiApplication::focusWindow() == okno->windowHandle(); }));
        ASSERT_EQ(okno->Pole()->mapToGlobal(QPoint(0, 0)), QPoint(0, 0)) << "the window fills the screen";
    }
    void TearDown() override { okno.reset(); }

    test::TVremenny_Katalog kat;
    TGrafiki g;
    std::unique_ptr<TForm_Graf_Isp> okno;
};

} // namespace

TEST_F(Xvfb_Grafik, ACtrlDragDrawsAForecastLineThatTheWipeTakesLater)
{
    Xdotool({"mousemove", "1300", "105"});
    Podojdat(100);
    Xdotool({"keydown", "ctrl"});
    Xdotool({"mousedown", "1"});
    for (int x = 1320; x <= 1400; x += 20) Xdotool({"mousemove", QString::number(x), "176"});
    ASSERT_TRUE(Jdat([&] { return okno->Risuem(); }));
    Xdotool({"mouseup", "1"});
    Xdotool({"keyup", "ctrl"});
    ASSERT_TRUE(Jdat([&] { return !okno->Risuem(); }));
    EXPECT_EQ(test::Pix(g.pgd, 1300, 101), cl_gray);
    EXPECT_EQ(test::Pix(g.pgd, 1399, 172), cl_gray);
    tek_chas = 13;
    tek_min = 0;
    g.ClearPGD();
    EXPECT_EQ(test::Pix(g.pgd, 1300, 101), cl_white);
}

TEST_F(Xvfb_Grafik, TheHintComesWhenTheMouseRestsAndGoesTwoAndAHalfSecondsLater)
{
    Xdotool({"mousemove", "1400", "300"});
    Podojdat(100);
    Xdotool({"mousemove", "1415", "176"});
    Podojdat(50);
    Xdotool({"mousemove", "1416", "176"});
    ASSERT_TRUE(Jdat([] { return Podskazka_Na_Ekrane() != nullptr; }, 3000));
    EXPECT_TRUE(Podskazka_Na_Ekrane()->text().startsWith(QStringLiteral("12:00  ")))
        << Podskazka_Na_Ekrane()->text().toStdString();
    EXPECT_TRUE(Podskazka_Na_Ekrane()->text().endsWith(QStringLiteral("2-й путь")));
    EXPECT_TRUE(Jdat([] { return Podskazka_Na_Ekrane() == nullptr; }, 5000));
}

TEST_F(Xvfb_Grafik, WithTheSettingOffNoHintComes)
{
    mas_nastr[9] = 0;
    Xdotool({"mousemove", "1400", "300"});
    Podojdat(100);
    Xdotool({"mousemove", "1415", "176"});
    Podojdat(50);
    Xdotool({"mousemove", "1416", "176"});
    Podojdat(1200);
    EXPECT_EQ(Podskazka_Na_Ekrane(), nullptr);
}

TEST_F(Xvfb_Grafik, AHeldArrowKeyScrollsOnAsTheKeyboardRepeatsIt)
{
    ASSERT_GT(okno->H_Diapazon(), 300);
    // Held, not typed: the X server's own auto-repeat sends the repeats.
    Xdotool({"keydown", "Right"});
    const bool dalshe = Jdat([&] { return okno->H_Poz() >= 300; }, 5000);
    Xdotool({"keyup", "Right"});
    EXPECT_TRUE(dalshe) << "held for 5 s, scrolled to " << okno->H_Poz();
    Podojdat(200);
    const int stoit = okno->H_Poz();
    Podojdat(300);
    EXPECT_EQ(okno->H_Poz(), stoit) << "the scroll goes on after the key was let go";
}

TEST_F(Xvfb_Grafik, EscHidesTheWindow)
{
    Xdotool({"key", "Escape"});
    EXPECT_TRUE(Jdat([&] { return !okno->isVisible(); }));
}
