/** @file xvfb_zadan_test.cpp The task dialog opened by the mouse on a real X server with no window manager: a
 *  right click on a station of the diagram opens its dialog with the keyboard, also while paused; a left click
 *  selects the station, a right click on a station without a duty officer does nothing.
 *
 * The test starts an Xvfb of its own; without Xvfb or xdotool on the machine the tests are skipped. */
#include "console/form1.h"
#include "form1_na_linii.h"
#include "console/klik_shemi.h"
#include "console/nastr.h"
#include "console/zadan_dsp_okno.h"
#include "display/kompoziciya.h"
#include "falsh_porty.h"
#include "model/globals.h"
#include "model/oshibka_programmi.h"
#include "model/porty.h"
#include "model/sim_loop.h"
#include "model/zapusk.h"
#include "vremenny_katalog.h"

#include <QApplication>
#include <QWindow>
#include <gtest/gtest.h>
#include <memory>

#include "x_server.h"

using namespace pult;
using namespace pult::test;

namespace {

class Xvfb_Zadan : public Form1_Na_Linii<> {
protected:
    void SetUp() override
    {
        if (!est_x) GTEST_SKIP() << "no Xvfb or xdotool here";
        ASSERT_NO_FATAL_FAILURE(Form1_Na_Linii::SetUp());
        ASSERT_NO_FATAL_FAILURE(Sozdat_S_Nastr());
        dialog = std::make_unique<TForm_Zadan_DSP>();
        form1->Podkl_Okna({nullptr, nullptr, nullptr, nullptr, dialog.get()});
        Start_Modeli();
        form1->show();
        ASSERT_TRUE(Aktivirovat(form1.get()));
    }
    void TearDown() override
    {
        dialog.reset();
        Form1_Na_Linii::TearDown();
    }

    /** A screen point on station s of the diagram where no console button lies (null point: none). */
    QPoint Tochka_Stanz(int s) const
    {
        const TOblast_Stanz o = Oblast_Stanz(s, Nomer_Vida());
        for (int y = o.verh + 5; y < o.niz; y += 7)
            for (int x = o.levo + 5; x < o.pravo; x += 7) {
                const QPoint g = form1->Image_mnem->mapToGlobal(QPoint(x, y));
                if (QApplication::widgetAt(g) == form1->Image_mnem && Stanz_V_Tochke(x, y) == s) return g;
            }
        return {};
    }
    void Klik(int s, const char *knopka)
    {
        const QPoint g = Tochka_Stanz(s);
        ASSERT_FALSE(g.isNull()) << "station " << s << " has no free point on the screen";
        Xdotool({"mousemove", QString::number(g.x()), QString::number(g.y())});
        Xdotool({"click", knopka});
    }

    std::unique_ptr<TForm_Zadan_DSP> dialog;
};

} // namespace

TEST_F(Xvfb_Zadan, ARightClickOnAStationOpensItsDialogWithTheKeyboardAlsoWhilePaused)
{
    Klik(3, "3");
    ASSERT_TRUE(Jdat([&] { return dialog->isVisible() && QGuiApplication::focusWindow() == dialog->windowHandle(); }));
    EXPECT_EQ(dialog->windowTitle(), QStringLiteral("Задание для ДСП Мегион"));
    Xdotool({"key", "Escape"});
    ASSERT_TRUE(Jdat([&] { return !dialog->isVisible(); }));

    // Paused: the console's commands are refused, the dialog opens all the same.
    ASSERT_TRUE(Aktivirovat(form1.get()));
    Xdotool({"key", "p"});
    ASSERT_TRUE(Jdat([] { return !timer1_vkl; }));
    Klik(7, "3");
    ASSERT_TRUE(Jdat([&] { return dialog->isVisible() && QGuiApplication::focusWindow() == dialog->windowHandle(); }));
    EXPECT_EQ(dialog->windowTitle(), QStringLiteral("Задание для ДСП Ульт-Ягун"));
    EXPECT_FALSE(timer1_vkl);
    // A right click on another station while it is shown re-targets it.
    Klik(12, "3");
    EXPECT_TRUE(Jdat([&] { return dialog->windowTitle() == QStringLiteral("Задание для ДСП Сургут"); }));
    EXPECT_TRUE(dialog->isVisible());
}

TEST_F(Xvfb_Zadan, ALeftClickSelectsTheStationAndARightClickWithoutADutyOfficerDoesNothing)
{
    Klik(2, "3");
    Podojdat(300);
    EXPECT_FALSE(dialog->isVisible());
    Klik(3, "1");
    EXPECT_TRUE(Jdat([] { return vibr_stanz == 3; }));
    Podojdat(200);
    EXPECT_FALSE(dialog->isVisible());
    EXPECT_EQ(QGuiApplication::focusWindow(), form1->windowHandle());
}

TEST_F(Xvfb_Zadan, HidingTheDialogOrAGraphGivesTheKeyboardBackToTheConsole)
{
    QWidget grafik;
    grafik.setWindowFlag(Qt::Window);
    grafik.resize(400, 300);
    form1->Podkl_Okna({&grafik, nullptr, nullptr, nullptr, dialog.get()});
    // Tab shows the graph with the keyboard, Tab hides it: the console's next key acts.
    Xdotool({"key", "Tab"});
    ASSERT_TRUE(Jdat([&] { return grafik.isVisible() && QGuiApplication::focusWindow() == grafik.windowHandle(); }));
    Xdotool({"key", "Tab"});
    ASSERT_TRUE(Jdat([&] { return !grafik.isVisible(); }));
    EXPECT_TRUE(Jdat([&] { return QGuiApplication::focusWindow() == form1->windowHandle(); }));
    Xdotool({"key", "F6"});
    EXPECT_TRUE(Jdat([] { return vibr_stanz == 6; }));
    // The task dialog hidden by Esc: the same.
    Xdotool({"key", "shift+F3"});
    ASSERT_TRUE(Jdat([&] { return dialog->isVisible() && QGuiApplication::focusWindow() == dialog->windowHandle(); }));
    Xdotool({"key", "Escape"});
    ASSERT_TRUE(Jdat([&] { return !dialog->isVisible(); }));
    Xdotool({"key", "F4"});
    EXPECT_TRUE(Jdat([] { return vibr_stanz == 4; }));
    form1->Podkl_Okna({nullptr, nullptr, nullptr, nullptr, dialog.get()});
}
