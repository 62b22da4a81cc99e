/** @file xvfb_okno_test.cpp The main window on a real X server with no window manager: the keys a user types
 *  reach the window that was shown last (the graph window, the About box), the key policy holds for real key
 *  events, and the auto-hiding menu bar covers the diagram's top rows without moving anything under it.
 *
 * The test starts an Xvfb of its own; without Xvfb or xdotool on the machine the tests are skipped. */
#include "console/form1.h"
#include "form1_na_linii.h"
#include "console/glavnoe_menu.h"
#include "console/nastr.h"
#include "console/spravka.h"
#include "console/zadan_dsp_okno.h"
#include "falsh_porty.h"
#include "model/globals.h"
#include "model/oshibka_programmi.h"
#include "model/porty.h"
#include "model/sim_loop.h"
#include "model/zapusk.h"
#include "traffic/spravki.h"
#include "vremenny_katalog.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QImage>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QProcess>
#include <QScreen>
#include <QStandardPaths>
#include <QThread>
#include <QWindow>
#include <cstdlib>
#include <cstring>
#include <gtest/gtest.h>
#include <memory>

#include "x_server.h"

using namespace pult;
using namespace pult::test;

namespace {


class Xvfb_Okno : public Form1_Na_Linii<> {
protected:
    void SetUp() override
    {
        if (!est_x) GTEST_SKIP() << "no Xvfb or xdotool here";
        ASSERT_NO_FATAL_FAILURE(Form1_Na_Linii::SetUp());
        ASSERT_NO_FATAL_FAILURE(Sozdat_S_Nastr());
        grafik.setWindowFlag(Qt::Window);
        grafik.setWindowTitle(QStringLiteral("График исполненного движения"));
        grafik.resize(400, 300);
        form1->Podkl_Okna({&grafik});
        Start_Modeli();
        form1->show();
        ASSERT_TRUE(Aktivirovat(form1.get()));
    }

    QWidget grafik;
};

} // namespace

TEST_F(Xvfb_Okno, TheKeysGoToTheWindowShownLastAndActThereByItsPolicy)
{
    // The console takes its keys: F4 selects station 4.
    Xdotool({"key", "F4"});
    ASSERT_TRUE(Jdat([] { return vibr_stanz == 4; }));
    // Tab shows the graph window, which takes the keyboard without a window manager.
    Xdotool({"key", "Tab"});
    ASSERT_TRUE(Jdat([&] { return grafik.isVisible() && QGuiApplication::focusWindow() == grafik.windowHandle(); }));
    // Over it the console's keys do nothing, the pause key works.
    Xdotool({"key", "F6"});
    Xdotool({"key", "p"});
    EXPECT_TRUE(Jdat([] { return !timer1_vkl; }));
    EXPECT_EQ(vibr_stanz, 4);
    // Back on the console, its keys act again.
    ASSERT_TRUE(Aktivirovat(form1.get()));
    Xdotool({"key", "p"});
    EXPECT_TRUE(Jdat([] { return timer1_vkl; }));
    Xdotool({"key", "F6"});
    EXPECT_TRUE(Jdat([] { return vibr_stanz == 6; }));
}

TEST_F(Xvfb_Okno, TheSettingsTakeTheFirstKeyAndEscOnlyHidesThem)
{
    form1->menu->nastroiki();
    ASSERT_TRUE(Jdat([&] { return nastr->isVisible() && QGuiApplication::focusWindow() == nastr->windowHandle(); }));
    // Typed over the settings, neither a station key, a digit nor the speed key reaches the console.
    Xdotool({"key", "F6"});
    Xdotool({"key", "1"});
    Xdotool({"key", "equal"});
    Podojdat(300);
    EXPECT_EQ(vibr_stanz, 0);
    EXPECT_EQ(knopka_nach, 0);
    EXPECT_EQ(mnoj_vremeni, 0);
    // Esc hides them, the console stays and gets the keyboard back.
    Xdotool({"key", "Escape"});
    ASSERT_TRUE(Jdat([&] { return !nastr->isVisible() && QGuiApplication::focusWindow() == form1->windowHandle(); }));
    EXPECT_TRUE(form1->isVisible());
    Xdotool({"key", "F6"});
    EXPECT_TRUE(Jdat([] { return vibr_stanz == 6; }));
}

TEST_F(Xvfb_Okno, TheAboutBoxTakesTheKeyboardAndTheConsoleWorksOn)
{
    form1->N18Click();
    QMessageBox *box = nullptr;
    ASSERT_TRUE(Jdat([&] {
        for (QWidget *w : QApplication::topLevelWidgets())
            if (auto *m = qobject_cast<QMessageBox *>(w); m && m->isVisible()) box = m;
        return box && QGuiApplication::focusWindow() == box->windowHandle();
    }));
    // Over the box no key of the console acts.
    Xdotool({"key", "p"});
    Podojdat(200);
    EXPECT_TRUE(timer1_vkl);
    // The first key typed closes it.
    Xdotool({"key", "Return"});
    EXPECT_TRUE(Jdat([] {
        for (QWidget *w : QApplication::topLevelWidgets())
            if (qobject_cast<QMessageBox *>(w) && w->isVisible()) return false;
        return true;
    }));
}

TEST_F(Xvfb_Okno, AltF1OpensTheTrainsReportThatTakesTheKeysAndEscHidesIt)
{
    TForm_Spravka sp;
    form1->Podkl_Okna({&grafik, nullptr, nullptr, &sp});
    form1->menu->spravka = [&](int k) { sp.Pokazat(k == 1 ? Spravka_Sostavi() : Spravka_Podhodi()); };
    Xdotool({"key", "alt+F1"});
    ASSERT_TRUE(Jdat([&] { return sp.isVisible() && QGuiApplication::focusWindow() == sp.windowHandle(); }));
    EXPECT_EQ(sp.windowTitle(), QStringLiteral("Справка по составам"));
    EXPECT_TRUE(sp.Memo1->toPlainText().endsWith(QStringLiteral(" Всего на участке: 0")));
    // The text's lines are 17 px high and the window is sized by them, on this screen's height at most.
    EXPECT_EQ(sp.Vis_Stroki(), 17);
    EXPECT_EQ(sp.height(), 6 * sp.Vis_Stroki() + 10);
    EXPECT_LE(sp.frameGeometry().height(), sp.screen()->geometry().height());
    // Over the report the console's keys do nothing; Esc hides it.
    Xdotool({"key", "F6"});
    Podojdat(200);
    EXPECT_EQ(vibr_stanz, 0);
    Xdotool({"key", "Escape"});
    EXPECT_TRUE(Jdat([&] { return !sp.isVisible(); }));
    form1->Podkl_Okna({&grafik});
}

TEST_F(Xvfb_Okno, ShiftF7OpensTheTaskDialogThatTakesTheFocusOnceAndKeepsSixKeys)
{
    TForm_Zadan_DSP dialog;
    form1->Podkl_Okna({&grafik, nullptr, nullptr, nullptr, &dialog});
    Xdotool({"key", "shift+F7"});
    ASSERT_TRUE(Jdat([&] { return dialog.isVisible() && QGuiApplication::focusWindow() == dialog.windowHandle(); }));
    EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Задание для ДСП Ульт-Ягун"));
    const int stanz = vibr_stanz;
    // Over the dialog a station key does nothing, the pause key works.
    Xdotool({"key", "F4"});
    Xdotool({"key", "p"});
    EXPECT_TRUE(Jdat([] { return !timer1_vkl; }));
    EXPECT_EQ(vibr_stanz, stanz);
    // Back on the console with the dialog open: its keys act, and their releases leave the focus there.
    ASSERT_TRUE(Aktivirovat(form1.get()));
    Xdotool({"key", "p"});
    EXPECT_TRUE(Jdat([] { return timer1_vkl; }));
    Xdotool({"key", "F4"});
    EXPECT_TRUE(Jdat([] { return vibr_stanz == 4; }));
    Podojdat(200);
    EXPECT_EQ(QGuiApplication::focusWindow(), form1->windowHandle());
    EXPECT_TRUE(dialog.isVisible());
    // Esc over the dialog only hides it.
    ASSERT_TRUE(Aktivirovat(&dialog));
    Xdotool({"key", "Escape"});
    EXPECT_TRUE(Jdat([&] { return !dialog.isVisible(); }));
    EXPECT_TRUE(form1->isVisible());
    form1->Podkl_Okna({&grafik});
}

TEST_F(Xvfb_Okno, TheMenuBarCoversTheTopRowsAndMovesNothingUnderIt)
{
    ActionPExecute(); // paused: nothing changes on the diagram meanwhile
    Xdotool({"mousemove", "600", "500"});
    Podojdat(300);
    ASSERT_FALSE(form1->menu->Pokazano());
    // The screen once every pending repaint is done: two grabs in a row alike.
    QImage do_ = form1->screen()->grabWindow(0).toImage();
    ASSERT_TRUE(Jdat([&] {
        Podojdat(50);
        const QImage sled = form1->screen()->grabWindow(0).toImage();
        const bool ravno = sled == do_;
        do_ = sled;
        return ravno;
    }));
    const QPoint nach = form1->Image_mnem->mapToGlobal(QPoint(0, 0));
    Xdotool({"mousemove", QString::number(nach.x() + 300), QString::number(nach.y() + 10)});
    ASSERT_TRUE(Jdat([&] { return form1->menu->Pokazano(); }));
    ASSERT_GT(vis_menu, 0);
    // The bar's rows differ once it is painted (a busy machine may take a while), every row under it is as it was.
    QImage s_menu;
    EXPECT_TRUE(Jdat([&] {
        s_menu = form1->screen()->grabWindow(0).toImage();
        return s_menu.copy(0, nach.y(), do_.width(), vis_menu) != do_.copy(0, nach.y(), do_.width(), vis_menu);
    }));
    const int niz = nach.y() + vis_menu;
    EXPECT_EQ(s_menu.copy(0, niz, do_.width(), do_.height() - niz), do_.copy(0, niz, do_.width(), do_.height() - niz));
    // Lower down the bar goes, and the screen is as before.
    Xdotool({"mousemove", QString::number(nach.x() + 300), QString::number(nach.y() + 300)});
    ASSERT_TRUE(Jdat([&] { return !form1->menu->Pokazano(); }));
    EXPECT_TRUE(Jdat([&] { return form1->screen()->grabWindow(0).toImage() == do_; }));
}
