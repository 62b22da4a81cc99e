/** @file glavnoe_okno_test.cpp The main window's window-level commands: the key policy per window, one command
 *  per press, the graph window toggles, the arrows and the wheel over a scrolled diagram, clicks on the stations,
 *  the About box. */
#include "form1_na_linii.h"
#include "console/form1.h"
#include "console/klik_shemi.h"
#include "console/knopki_pulta.h"
#include "console/glavnoe_menu.h"
#include "console/nastr.h"
#include "falsh_porty.h"
#include "interlocking/komandi_pulta.h"
#include "model/globals.h"
#include "model/oshibka_programmi.h"
#include "model/porty.h"
#include "model/sim_loop.h"
#include "model/sohranenie.h"
#include "display/sekzii.h"
#include "model/zapusk.h"
#include "platform/qt/klavishi_vk.h"
#include "platform/sys/sistema.h"
#include "vremenny_katalog.h"

#include <QApplication>
#include <QCheckBox>
#include <QKeyEvent>
#include <QMessageBox>
#include <QScrollArea>
#include <QScrollBar>
#include <QWheelEvent>
#include <QWindow>
#include <gtest/gtest.h>
#include <memory>

using namespace pult;
using test::Najat;
using test::Otpustit;

namespace {

/** The console of the bundled line with every window it switches stood in for by a plain widget, the tick count
 *  in the test's hand, the simulation running. */
class Glavnoe_Okno : public test::Form1_Na_Linii<> {
protected:
    void SetUp() override
    {
        ASSERT_NO_FATAL_FAILURE(Form1_Na_Linii::SetUp());
        Derzhat_Tiki();
        Sozdat();
        ASSERT_FALSE(oshibka_dat);
        mas_nastr[19] = 1;
        form1->Podkl_Okna({&graf_isp, &gdp, &speed, &spravka, &zadan_dsp, &kons});
        Start_Modeli();
    }
    /** The middle of station s's area on the diagram. */
    static QPoint Seredina(int s)
    {
        const TOblast_Stanz o = Oblast_Stanz(s, 1);
        return {(o.levo + o.pravo) / 2, (o.verh + o.niz) / 2};
    }

    QWidget graf_isp, gdp, speed, spravka, zadan_dsp, kons, okno_nastr, korobka;
};

} // namespace

TEST_F(Glavnoe_Okno, WhichKeysActOverWhichWindow)
{
    form1->Dobavit_Okno_Bez_Klavish(&okno_nastr);
    struct Sluchai {
        const char *okno;
        QWidget *w;
        bool stanz, pauza, esc; // F4 selects, P pauses, Esc closes
    };
    QMessageBox box;
    const Sluchai sluchai[] = {
        {"график", &graf_isp, false, true, false},
        {"НГДП", &gdp, false, true, false},
        {"графики скоростей", &speed, false, true, false},
        {"справка", &spravka, false, true, false},
        {"задание ДСП", &zadan_dsp, false, true, false},
        {"конструктор", &kons, false, true, false},
        {"настройки", &okno_nastr, false, false, false},
        {"окно сообщения", &box, false, false, false},
        {"чужое окно", &korobka, false, false, false},
        {"главное окно", form1.get(), true, true, true}, // last: its Esc closes the console
    };
    for (const Sluchai &s : sluchai) {
        vibr_stanz = 0;
        Najat(s.w, VK::F1 + 3, Qt::Key_F4);
        Otpustit(s.w, VK::F1 + 3, Qt::Key_F4);
        EXPECT_EQ(vibr_stanz == 4, s.stanz) << s.okno;
        Najat(s.w, 'P', Qt::Key_P);
        EXPECT_EQ(!timer1_vkl, s.pauza) << s.okno;
        if (!timer1_vkl) ActionPExecute();
        Najat(s.w, VK::Escape, Qt::Key_Escape);
        EXPECT_EQ(koncov == 1, s.esc) << s.okno;
        koncov = 0;
    }
}

TEST_F(Glavnoe_Okno, AHeldKeyGivesOneCommand)
{
    QWidget *w = form1.get();
    Najat(w, 'P', Qt::Key_P);
    for (int i = 0; i < 5; ++i) Najat(w, 'P', Qt::Key_P, Qt::NoModifier, true);
    EXPECT_FALSE(timer1_vkl);
    ActionPExecute();
    // Only the plus key goes on as it is held: the speed climbs with its repeats, so 500 is reached by holding it.
    Najat(w, VK::Oem_Plus, Qt::Key_Equal);
    for (int i = 0; i < 5; ++i) Najat(w, VK::Oem_Plus, Qt::Key_Equal, Qt::NoModifier, true);
    EXPECT_EQ(mnoj_vremeni, 6);
    Najat(w, VK::Oem_Minus, Qt::Key_Minus);
    EXPECT_EQ(mnoj_vremeni, 0);
    // A repeat is swallowed where its press was taken, not passed on to the window as a key of its own.
    struct TSchet : QWidget {
        int klavish = 0;
        void keyPressEvent(QKeyEvent *) override { ++klavish; }
    } grafik;
    form1->Podkl_Okna({&grafik});
    Najat(&grafik, VK::Tab, Qt::Key_Tab);
    EXPECT_TRUE(grafik.isVisible());
    Najat(&grafik, VK::Tab, Qt::Key_Tab, Qt::NoModifier, true);
    EXPECT_TRUE(grafik.isVisible());
    EXPECT_EQ(grafik.klavish, 0);
    // A key that is no action of the main window stays the window's own, repeats too.
    Najat(&grafik, 0, Qt::Key_Space, Qt::NoModifier, true);
    EXPECT_EQ(grafik.klavish, 1);
}

TEST_F(Glavnoe_Okno, TheTogglesShowAndHideTheirGraphWindow)
{
    struct Sluchai {
        int vk, klavisha;
        QWidget *okno;
    };
    for (const Sluchai &s : {Sluchai{VK::Tab, Qt::Key_Tab, &graf_isp}, Sluchai{VK::Oem_3, Qt::Key_QuoteLeft, &gdp},
                             Sluchai{VK::Oem_5, Qt::Key_Backslash, &speed}}) {
        Najat(form1.get(), s.vk, s.klavisha);
        EXPECT_TRUE(s.okno->isVisible()) << s.vk;
        // Over a graph window the toggles still act.
        Najat(s.okno, s.vk, s.klavisha);
        EXPECT_FALSE(s.okno->isVisible()) << s.vk;
    }
    // The menu's ГИД and НГДП.
    form1->Pereklyuchit_Okno(nullptr);
    EXPECT_FALSE(gdp.isVisible());
}

TEST_F(Glavnoe_Okno, ArrowsAndTheWheelJumpToTheEndsOfAScrolledDiagram)
{
    form1->Image_mnem->setFixedSize(4000, 3000);
    form1->oblast->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    form1->oblast->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    form1->resize(800, 600);
    form1->show();
    QApplication::processEvents();
    QScrollBar *g = form1->oblast->horizontalScrollBar(), *v = form1->oblast->verticalScrollBar();
    ASSERT_GT(g->maximum(), 0);
    ASSERT_GT(v->maximum(), 0);
    struct Sluchai {
        int vk;
        QScrollBar *b;
        bool konec;
    };
    for (const Sluchai &s : {Sluchai{VK::Right, g, true}, Sluchai{VK::Left, g, false}, Sluchai{VK::Down, v, true},
                             Sluchai{VK::Up, v, false}}) {
        Najat(form1.get(), s.vk, 0);
        EXPECT_EQ(s.b->value(), s.konec ? s.b->maximum() : 0) << s.vk;
    }
    // Over another window the arrows are the main window's no more.
    Najat(&graf_isp, VK::Right, 0);
    EXPECT_EQ(g->value(), 0);

    // The wheel: the diagram of the active main window jumps; an active graph window steps.
    QApplication::setActiveWindow(form1.get());
    ASSERT_EQ(QApplication::activeWindow(), form1.get());
    form1->Koleso(false);
    EXPECT_EQ(v->value(), v->maximum());
    form1->Koleso(true);
    EXPECT_EQ(v->value(), 0);
    // A real turn reaches the window handle; a turn without a vertical part (a side wheel) is no turn at all.
    auto povorot = [&](QPoint delta) {
        const QPointF p(100, 100);
        QWheelEvent e(p, form1->mapToGlobal(QPoint(100, 100)), QPoint(), delta, Qt::NoButton, Qt::NoModifier,
                      Qt::NoScrollPhase, false);
        QApplication::sendEvent(form1->windowHandle(), &e);
    };
    povorot(QPoint(-120, 0));
    EXPECT_EQ(v->value(), 0);
    povorot(QPoint(0, -120));
    EXPECT_EQ(v->value(), v->maximum());
    povorot(QPoint(0, 15)); // a touchpad's small step up
    EXPECT_EQ(v->value(), 0);
    QList<bool> shagi_grafika;
    form1->Dobavit_Koleso(&gdp, [&](bool vverh) { shagi_grafika << vverh; });
    gdp.show();
    QApplication::setActiveWindow(&gdp);
    form1->Koleso(false);
    EXPECT_EQ(v->value(), 0);
    EXPECT_EQ(shagi_grafika, (QList<bool>{false}));
    // While the main window's arrows are switched off the wheel does not move its diagram.
    QApplication::setActiveWindow(form1.get());
    form1->OtklGorKlav();
    form1->Koleso(false);
    EXPECT_EQ(v->value(), 0);
}

TEST_F(Glavnoe_Okno, ClicksOnTheStations)
{
    QList<int> dialogi;
    Otkrit_Zadan_DSP = [&](int st) { dialogi << st; };
    // Left: the station's key, as its F-key.
    form1->Image_mnemMouseDown(Seredina(4), Qt::LeftButton, Qt::NoModifier);
    EXPECT_EQ(vibr_stanz, 4);
    EXPECT_TRUE(knopka_najata);
    // Held: a second click does nothing until the release.
    form1->Image_mnemMouseDown(Seredina(6), Qt::LeftButton, Qt::NoModifier);
    EXPECT_EQ(vibr_stanz, 4);
    form1->Image_mnemMouseUp();
    EXPECT_FALSE(knopka_najata);
    form1->Image_mnemMouseDown(Seredina(6), Qt::LeftButton, Qt::NoModifier);
    form1->Image_mnemMouseUp();
    EXPECT_EQ(vibr_stanz, 6);
    // The passing loop beyond the twelve keys and the middle button: nothing.
    if (Zagolovok(1) >= 13) {
        form1->Image_mnemMouseDown(Seredina(13), Qt::LeftButton, Qt::NoModifier);
        form1->Image_mnemMouseUp();
        EXPECT_EQ(vibr_stanz, 6);
    }
    form1->Image_mnemMouseDown(Seredina(2), Qt::MiddleButton, Qt::NoModifier);
    form1->Image_mnemMouseUp();
    EXPECT_EQ(vibr_stanz, 6);
    // Shift with a left click: the task dialog through the shown button; with the buttons hidden a selection.
    ASSERT_TRUE(form1->knopki->Pokazani());
    form1->Image_mnemMouseDown(Seredina(1), Qt::LeftButton, Qt::ShiftModifier);
    form1->Image_mnemMouseUp();
    EXPECT_EQ(dialogi, (QList<int>{1}));
    form1->knopki->Pokazat(false);
    form1->Image_mnemMouseDown(Seredina(1), Qt::LeftButton, Qt::ShiftModifier);
    form1->Image_mnemMouseUp();
    EXPECT_EQ(vibr_stanz, 1);
    EXPECT_EQ(dialogi, (QList<int>{1}));
    dialogi.clear();
    // Right: the task dialog of a station with a duty officer, even paused; none at station 4.
    ActionPExecute();
    ASSERT_FALSE(timer1_vkl);
    form1->Image_mnemMouseDown(Seredina(3), Qt::RightButton, Qt::NoModifier);
    form1->Image_mnemMouseUp();
    form1->Image_mnemMouseDown(Seredina(4), Qt::RightButton, Qt::NoModifier);
    form1->Image_mnemMouseUp();
    EXPECT_EQ(dialogi, (QList<int>{3}));
    EXPECT_FALSE(vizov_zadan_dsp);
    // Paused, a left click selects nothing.
    form1->Image_mnemMouseDown(Seredina(2), Qt::LeftButton, Qt::NoModifier);
    form1->Image_mnemMouseUp();
    EXPECT_EQ(vibr_stanz, 1);
    // With the constructor shown every click goes to it.
    QList<QPoint> klik_kons;
    form1->kons_klik = [&](int x, int y) { klik_kons << QPoint(x, y); };
    kons.show();
    form1->Image_mnemMouseDown(Seredina(3), Qt::RightButton, Qt::NoModifier);
    EXPECT_EQ(klik_kons, (QList<QPoint>{Seredina(3)}));
    EXPECT_EQ(dialogi.size(), 1);
}

TEST_F(Glavnoe_Okno, TheAboutBoxLetsTheConsoleWorkOn)
{
    form1->N18Click();
    QMessageBox *box = nullptr;
    for (QWidget *w : QApplication::topLevelWidgets())
        if (auto *m = qobject_cast<QMessageBox *>(w); m && m->isVisible()) box = m;
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->windowTitle(), QStringLiteral("   О программе"));
    EXPECT_TRUE(box->text().contains(QStringLiteral("v 0.8.3")));
    EXPECT_EQ(box->windowModality(), Qt::NonModal);
    EXPECT_EQ(box->icon(), QMessageBox::Information);
    // The console works while it is open.
    form1->Image_mnemMouseDown(Seredina(4), Qt::LeftButton, Qt::NoModifier);
    form1->Image_mnemMouseUp();
    EXPECT_EQ(vibr_stanz, 4);
    const int sek = tek_sek;
    tik += 1000;
    for (int i = 0; i < 30 && tek_sek == sek; ++i) {
        Timer1Timer();
        tik += 100;
    }
    EXPECT_NE(tek_sek, sek);
    box->close();
}

TEST_F(Glavnoe_Okno, TheMenuCheckBoxActsWhilePausedToo)
{
    ASSERT_TRUE(Sozdat_Nastr()) << Tekst_Okon();
    if (form1->Razmer().bez_ramki) GTEST_SKIP() << "the test screen is the view: no bar to keep";
    ASSERT_GT(vis_menu, 0);
    const bool bilo = form1->menu->V_Makete();
    ActionPExecute();
    ASSERT_FALSE(timer1_vkl);
    nastr->CheckBox_Ne_skrivat_menu->setChecked(!nastr->CheckBox_Ne_skrivat_menu->isChecked());
    EXPECT_EQ(form1->menu->V_Makete(), !bilo);
    EXPECT_EQ(form1->menu->V_Makete(), nastr->CheckBox_Ne_skrivat_menu->isChecked());
    // Back, running: in step again, and twice the same state changes nothing more.
    ActionPExecute();
    nastr->CheckBox_Ne_skrivat_menu->setChecked(!nastr->CheckBox_Ne_skrivat_menu->isChecked());
    EXPECT_EQ(form1->menu->V_Makete(), bilo);
    const int vis = form1->height();
    form1->menu->Ne_Skrivat(bilo, false);
    EXPECT_EQ(form1->height(), vis);
}

TEST_F(Glavnoe_Okno, TheStateTakenUnderTheHighlightHasTheLampsWithoutIt)
{
    // A station with switches selected, its highlight held: light yellow over its free switch sections.
    int st = 0;
    QByteArray bez;
    for (int s = 1; s <= 12 && st == 0; ++s) {
        Najat_Stanz(s, false);
        Otpustit_Knopku();
        bez = Postroit_Obraz();
        const TMassiv<uint8_t> bilo = sost_lamp;
        Najat_Podsvet();
        bool izmeneno = false;
        for (size_t i = 0; i < sost_lamp.size(); ++i) izmeneno |= sost_lamp[i] != bilo[i];
        if (izmeneno) st = s;
        else Otpustit_Podsvet();
    }
    ASSERT_NE(st, 0) << "no station's highlight changes a lamp";
    ASSERT_TRUE(podsvet_vkl);
    const TMassiv<uint8_t> s_podsvetom = sost_lamp;
    EXPECT_EQ(Postroit_Obraz(), bez);
    // The highlight is on again afterwards, as it was.
    EXPECT_TRUE(podsvet_vkl);
    for (size_t i = 0; i < sost_lamp.size(); ++i) EXPECT_EQ(sost_lamp[i], s_podsvetom[i]) << i;
    Otpustit_Podsvet();
}
