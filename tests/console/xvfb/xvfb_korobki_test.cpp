/** @file xvfb_korobki_test.cpp The boxes and the task dialog above the console on a real X server with no window
 *  manager: whatever window of the program is shown, hidden, raised or clicked, every open box lies above the
 *  console, and the task dialog too while it is shown, and the keyboard goes back to the console.
 *
 * The stacking order is read with xwininfo. The test starts an Xvfb of its own; without Xvfb, xdotool or xwininfo
 * on the machine it is skipped. */
#include "console/form1.h"
#include "form1_na_linii.h"
#include "console/glavnoe_menu.h"
#include "console/nastr.h"
#include "console/zadan_dsp_okno.h"
#include "model/globals.h"
#include "model/sim_loop.h"
#include "platform/qt/okna_soobsh.h"

#include <QAbstractButton>
#include <QApplication>
#include <QMenu>
#include <QWindow>
#include <functional>
#include <gtest/gtest.h>
#include <memory>

#include "x_server.h"

using namespace pult;
using namespace pult::test;

namespace {

class Xvfb_Korobki : public Form1_Na_Linii<> {
protected:
    void SetUp() override
    {
        if (!est_x || !Est_Xwininfo()) GTEST_SKIP() << "no Xvfb, xdotool or xwininfo here";
        ASSERT_NO_FATAL_FAILURE(Form1_Na_Linii::SetUp());
        ASSERT_NO_FATAL_FAILURE(Sozdat_S_Nastr());
        grafik.setWindowFlag(Qt::Window);
        grafik.setWindowTitle(QStringLiteral("График исполненного движения"));
        grafik.resize(1920, 1080);
        dialog = std::make_unique<TForm_Zadan_DSP>();
        form1->Podkl_Okna({&grafik, nullptr, nullptr, nullptr, dialog.get()});
        Start_Modeli();
        form1->show();
        ASSERT_TRUE(Aktivirovat(form1.get()));
    }
    void TearDown() override
    {
        korobki.clear();
        dialog.reset();
        Form1_Na_Linii::TearDown();
    }

    /** A selector box shown as the selector shows it (non-modal, without the keyboard). */
    void Otkrit_Korobku(const QString &tekst)
    {
        auto k = std::make_unique<TKorobka>();
        k->setWindowTitle(QStringLiteral("Селектор"));
        k->setText(tekst);
        k->setWindowFlag(Qt::WindowStaysOnTopHint, true);
        k->setWindowModality(Qt::NonModal);
        k->show();
        korobki.push_back(std::move(k));
    }
    /** Every open box lies above the console, and above every other window given; else what lies where. */
    ::testing::AssertionResult Nad_Pultom(std::vector<const QWidget *> nizhe = {}) const
    {
        nizhe.push_back(form1.get());
        const QList<TOkno_X> okna = Okna_X();
        std::vector<const QWidget *> verh;
        for (const auto &k : korobki) verh.push_back(k.get());
        if (dialog->isVisible()) verh.push_back(dialog.get());
        for (const QWidget *v : verh)
            for (const QWidget *n : nizhe) {
                const int mv = Mesto_X(okna, v->winId()), mn = Mesto_X(okna, n->winId());
                if (mv < 0 || mn < 0 || mv > mn)
                    return ::testing::AssertionFailure() << v->windowTitle().toStdString() << " at " << mv << " under "
                                                         << n->windowTitle().toStdString() << " at " << mn;
            }
        return ::testing::AssertionSuccess();
    }

    QWidget grafik;
    std::unique_ptr<TForm_Zadan_DSP> dialog;
    std::vector<std::unique_ptr<TKorobka>> korobki;
};

} // namespace

TEST_F(Xvfb_Korobki, EveryBoxAndTheShownTaskDialogStayAboveTheConsoleWhateverWindowComesAndGoes)
{
    Otkrit_Korobku(QStringLiteral("Текущих заданий нет"));
    ASSERT_TRUE(Jdat([&] { return Nad_Pultom(); }));

    struct Deistvie {
        const char *chto;
        std::function<void()> sdelat;
        std::function<bool()> gotovo;
        std::vector<const QWidget *> nizhe; ///< windows that must lie under the boxes then, beside the console
    };
    const std::vector<Deistvie> deistviya = {
        {"the task dialog opened (Shift+F3)", [] { Xdotool({"key", "shift+F3"}); },
         [&] { return dialog->isVisible(); }, {}},
        {"a graph opened over it (Tab)", [] { Xdotool({"key", "Tab"}); }, [&] { return grafik.isVisible(); },
         {&grafik}},
        {"the graph closed (Tab)", [] { Xdotool({"key", "Tab"}); }, [&] { return !grafik.isVisible(); }, {}},
        {"the task dialog closed (Esc)",
         [&] {
             EXPECT_TRUE(Aktivirovat(dialog.get()));
             Xdotool({"key", "Escape"});
         },
         [&] { return !dialog->isVisible(); }, {}},
        {"a second box", [&] { Otkrit_Korobku(QStringLiteral("Диспетчер, дайте разрешение на отправление")); },
         [] { return true; }, {}},
        {"the settings opened", [&] { form1->menu->nastroiki(); }, [&] { return nastr->isVisible(); }, {}},
        {"the settings closed (Esc)", [] { Xdotool({"key", "Escape"}); }, [&] { return !nastr->isVisible(); }, {}},
        {"the console clicked",
         [&] {
             const QPoint g = form1->mapToGlobal(QPoint(30, form1->height() - 30));
             Xdotool({"mousemove", QString::number(g.x()), QString::number(g.y())});
             Xdotool({"click", "1"});
         },
         [] { return true; }, {}},
        {"the console raised and given the keyboard",
         [&] {
             form1->raise();
             form1->activateWindow();
         },
         [] { return true; }, {}},
    };
    for (const Deistvie &d : deistviya) {
        SCOPED_TRACE(d.chto);
        d.sdelat();
        ASSERT_TRUE(Jdat(d.gotovo));
        Podojdat(200);
        EXPECT_TRUE(Jdat([&] { return Nad_Pultom(d.nizhe); }, 2000));
    }
    // The keyboard is the console's: its keys act.
    ASSERT_TRUE(Jdat([&] { return QGuiApplication::focusWindow() == form1->windowHandle(); }));
    Xdotool({"key", "F6"});
    EXPECT_TRUE(Jdat([] { return vibr_stanz == 6; }));
    // The two boxes lie clear of each other.
    EXPECT_FALSE(korobki[0]->frameGeometry().intersects(korobki[1]->frameGeometry()));
}

TEST_F(Xvfb_Korobki, ABoxAnsweredWithTheMouseGivesTheKeyboardBackToTheConsole)
{
    Otkrit_Korobku(QStringLiteral("Текущих заданий нет"));
    ASSERT_TRUE(Jdat([&] { return Nad_Pultom() && korobki[0]->isVisible(); }));
    QAbstractButton *ok = korobki[0]->buttons().value(0);
    ASSERT_NE(ok, nullptr);
    const QPoint g = ok->mapToGlobal(ok->rect().center());
    Xdotool({"mousemove", QString::number(g.x()), QString::number(g.y())});
    Xdotool({"click", "1"});
    ASSERT_TRUE(Jdat([&] { return !korobki[0]->isVisible(); }));
    EXPECT_TRUE(Jdat([&] { return QGuiApplication::focusWindow() == form1->windowHandle(); }));
    Xdotool({"key", "F4"});
    EXPECT_TRUE(Jdat([] { return vibr_stanz == 4; }));
}

TEST_F(Xvfb_Korobki, AnOpenMenuStaysOverTheBoxesWhenTheyComeUpAgain)
{
    Otkrit_Korobku(QStringLiteral("Текущих заданий нет"));
    ASSERT_TRUE(Jdat([&] { return Nad_Pultom() && korobki[0]->isVisible(); }));
    QMenu menu;
    for (const char *p : {"по Нижневартовску-I...", "по Ингуягуну...", "по Сургуту..."}) menu.addAction(QString::fromUtf8(p));
    menu.popup(korobki[0]->geometry().topLeft());
    ASSERT_TRUE(Jdat([&] { return menu.isVisible(); }));
    // The console raised (a window hidden gave it the keyboard): the boxes come up over it, the menu stays on top.
    form1->raise();
    Podojdat(200);
    const QList<TOkno_X> okna = Okna_X();
    EXPECT_LT(Mesto_X(okna, menu.winId()), Mesto_X(okna, korobki[0]->winId()));
    EXPECT_TRUE(Nad_Pultom());
    menu.close();
}
