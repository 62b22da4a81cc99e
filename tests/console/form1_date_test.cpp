/** @file form1_date_test.cpp The main window and the date window: creation on good and broken data, the speed
 *  and pause keys by physical key, closing (at once under a box, a failed write), the date check. */
#include "console/date_okno.h"
#include "form1_na_linii.h"
#include "console/glavnoe_menu.h"
#include "falsh_porty.h"
#include "console/form1.h"
#include "console/nastr.h"
#include "console/shema_vidzhet.h"
#include "console/knopki_pulta.h"
#include "model/sim_loop.h"
#include "model/globals.h"
#include "model/porty.h"
#include "model/zapusk.h"
#include "platform/qt/klavishi_vk.h"
#include "platform/qt/selektor.h"
#include "platform/sys/oshibka.h"
#include "platform/sys/sistema.h"
#include "vremenny_katalog.h"

#include <QApplication>
#include <QComboBox>
#include <QSpinBox>
#include <QFile>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QThread>
#include <gtest/gtest.h>
#include <memory>

using namespace pult;
using test::Najat;

namespace {

/** The bundled line in a working directory of its own, the tick count in the test's hand. */
class Okna : public test::Form1_Na_Linii<> {
protected:
    void SetUp() override
    {
        ASSERT_NO_FATAL_FAILURE(Form1_Na_Linii::SetUp());
        Derzhat_Tiki();
    }
    QString Put(const QString &imya) const { return kat.Put(imya); }
    QStringList Snimok() const { return kat.Snimok(); }
};

} // namespace

TEST(DateCheck, WrongEntriesAreCorrectedNeverRefused)
{
    struct Sluchai {
        QString den;
        int indeks; // -1: the text typed selects no item
        QStringList preduprezhdeniya;
        int d, m;
    };
    const QString necifr = QStringLiteral("Введено нецифровое значение в настройках");
    const QString bolshe = QStringLiteral("Дата не должна быть больше ");
    const Sluchai sluchai[] = {
        {"31", 1, {bolshe + "28"}, 28, 2},
        {"31", 3, {bolshe + "30"}, 30, 4},
        {"1a", 4, {necifr}, 1, 5},
        {" 5", 0, {necifr}, 1, 1},
        {"0", 6, {}, 1, 7},
        {"", 11, {}, 1, 12},
        {"000", 2, {}, 1, 3},
        {"31", -1, {}, 31, 1},
        {"32", -1, {bolshe + "31"}, 31, 1},
        {"15", 7, {}, 15, 8},
        {"30", 5, {}, 30, 6},
        {"31", 11, {}, 31, 12},
        {"99999999999999999999", 8, {bolshe + "30"}, 30, 9},
        {"007", 9, {}, 7, 10},
        {"-3", 0, {necifr}, 1, 1},
    };
    for (const Sluchai &s : sluchai) {
        const TProverka_Daty r = Prov_Daty(s.den, s.indeks);
        QStringList p;
        for (const auto &x : r.preduprezhdeniya) p << x.tekst;
        EXPECT_EQ(p, s.preduprezhdeniya) << s.den.toStdString() << " " << s.indeks;
        EXPECT_EQ(r.den, s.d) << s.den.toStdString() << " " << s.indeks;
        EXPECT_EQ(r.mes, s.m) << s.den.toStdString() << " " << s.indeks;
        EXPECT_EQ(r.pole.toInt(), s.d);
    }
    // An index the list does not hold counts 28 days.
    EXPECT_EQ(Dlina_Mesyaca(12), 28);
    EXPECT_EQ(Dlina_Mesyaca(1), 28);
    EXPECT_EQ(Dlina_Mesyaca(-1), 31);
}

TEST_F(Okna, EveryCloseOfTheDateWindowSetsTheDateAndStartsTheSimulation)
{
    struct Sluchai {
        const char *kak;
        QString den;
        QString mesyac; // typed into the list's edit field
        int d, m;
        int preduprezhdenii;
    };
    const Sluchai sluchai[] = {
        {"enter", "31", "февраля", 28, 2, 1},
        {"esc", "31", "апреля", 30, 4, 1},
        {"close", "1a", "мая", 1, 5, 1},
        {"esc", "31", "брюмера", 31, 1, 0},
        {"enter", "", "января", 1, 1, 0},
    };
    for (const Sluchai &s : sluchai) {
        Sbros_Sostoyaniya();
        zapis.Ochistit();
        TForm_Date date;
        EXPECT_EQ(date.windowTitle(), QStringLiteral("Текущая дата"));
        EXPECT_EQ(date.ComboBox_Mes->currentIndex(), -1);
        EXPECT_EQ(date.ComboBox_Mes->count(), 12);
        int listov = 0;
        date.ris_pust_grafiki = [&] {
            ++listov;
            EXPECT_EQ(tek_den, s.d); // the sheets are drawn for the new date
        };
        date.Edit_Den->setText(s.den);
        date.ComboBox_Mes->setEditText(s.mesyac);
        date.show();
        tik = 555000;
        if (std::string(s.kak) == "close") {
            date.close();
        } else {
            QKeyEvent e(QEvent::KeyPress, std::string(s.kak) == "esc" ? Qt::Key_Escape : Qt::Key_Return, Qt::NoModifier);
            QApplication::sendEvent(&date, &e);
        }
        EXPECT_FALSE(date.isVisible()) << s.kak;
        EXPECT_EQ(tek_den, s.d) << s.kak << " " << s.mesyac.toStdString();
        EXPECT_EQ(tek_mes, s.m) << s.kak << " " << s.mesyac.toStdString();
        EXPECT_EQ(zapis.soobsh.size(), s.preduprezhdenii) << zapis.soobsh.join(QLatin1Char('|')).toStdString();
        for (const QString &o : zapis.soobsh) EXPECT_TRUE(o.startsWith(QStringLiteral("Предупреждение: ")));
        EXPECT_EQ(listov, 1);
        EXPECT_TRUE(timer1_vkl) << s.kak;
        EXPECT_EQ(tick_modeli, 555000u);
        EXPECT_EQ(tick_taimera, 555000u);
        EXPECT_EQ(date.Edit_Den->text(), QString::number(s.d));
        EXPECT_EQ(date.ComboBox_Mes->currentIndex(), s.m - 1);
        EXPECT_EQ(tek_chas + tek_min + tek_sek + tek_desyat, 0);
    }
}

TEST_F(Okna, TheConsoleOpensOnGoodDataWithTheClockStopped)
{
    Sozdat();
    EXPECT_FALSE(oshibka_dat);
    EXPECT_TRUE(zapis.soobsh.isEmpty()) << zapis.soobsh.join(QLatin1Char('|')).toStdString();
    EXPECT_EQ(form1->windowTitle(), QStringLiteral("Пульт ДНЦ"));
    EXPECT_NE(form1->knopki, nullptr);
    EXPECT_FALSE(timer1_vkl);
    EXPECT_FALSE(form1->Label1->isVisibleTo(form1.get()));
    EXPECT_FALSE(form1->Label2->isVisibleTo(form1.get()));
    EXPECT_EQ(tek_den, 1);
    EXPECT_EQ(tek_mes, 1);
    // The settings window composes the diagram; the main window takes its size.
    ASSERT_TRUE(Sozdat_Nastr(false));
    EXPECT_GT(form1->Image_mnem->width(), 100);
    // The pause label: light yellow letters on the diagram's background, under the clock.
    form1->Ust_Label_Pause(QStringLiteral("Пауза"));
    const QImage metka = form1->Label_pause->grab().toImage();
    ASSERT_FALSE(metka.isNull());
    EXPECT_EQ(metka.pixelColor(0, 0), QColor(80, 128, 80));
    bool jeltie = false;
    for (int y = 0; y < metka.height(); ++y)
        for (int x = 0; x < metka.width(); ++x) jeltie |= metka.pixelColor(x, y) == QColor(255, 255, 128);
    EXPECT_TRUE(jeltie);
    EXPECT_GT(form1->Label_pause->y(), 25);
}

TEST_F(Okna, PausePlusAndMinusWorkByThePhysicalKey)
{
    Sozdat();
    ASSERT_FALSE(oshibka_dat);
    QWidget *w = form1.get();
    auto metka = [&] { return form1->Label_pause->text(); };

    // Before the start the speed keys do nothing.
    Najat(w, VK::Oem_Plus, Qt::Key_Equal);
    EXPECT_EQ(mnoj_vremeni, 0);
    Start_Modeli();

    // Plus three times: "x 4"; in the Russian layout the same keys give the same.
    Najat(w, VK::Oem_Plus, Qt::Key_Equal);
    Najat(w, VK::Oem_Plus, Qt::Key_Equal);
    Najat(w, VK::Oem_Plus, Qt::Key_Equal);
    EXPECT_EQ(mnoj_vremeni, 3);
    EXPECT_EQ(metka(), QStringLiteral("x 4"));
    EXPECT_TRUE(form1->Label_pause->isVisibleTo(w));
    // The keypad plus and Shift+"=" are not the plus key's shortcut; the plus key held climbs with its repeats.
    Najat(w, VK::Add, Qt::Key_Plus, Qt::KeypadModifier);
    Najat(w, VK::Oem_Plus, Qt::Key_Plus, Qt::ShiftModifier);
    EXPECT_EQ(mnoj_vremeni, 3);
    Najat(w, VK::Oem_Plus, Qt::Key_Equal, Qt::NoModifier, true);
    EXPECT_EQ(mnoj_vremeni, 4);
    // Minus: real time, empty label, the pacing restarted now.
    tik += 777;
    Najat(w, VK::Oem_Minus, Qt::Key_Minus);
    EXPECT_EQ(mnoj_vremeni, 0);
    EXPECT_EQ(metka(), QString());
    EXPECT_FALSE(form1->Label_pause->isVisibleTo(w));
    EXPECT_EQ(tick_modeli, tik);

    // P as З of the Russian layout pauses, and again resumes.
    Najat(w, VK::Oem_Plus, Qt::Key_Equal);
    Najat(w, 'P', 0x0417);
    EXPECT_FALSE(timer1_vkl);
    EXPECT_EQ(metka(), QStringLiteral("Пауза"));
    EXPECT_EQ(mnoj_vremeni, 0);
    // Paused: plus does nothing; Shift+P is not P.
    Najat(w, VK::Oem_Plus, Qt::Key_Equal);
    EXPECT_EQ(mnoj_vremeni, 0);
    Najat(w, 'P', Qt::Key_P, Qt::ShiftModifier);
    EXPECT_FALSE(timer1_vkl);
    Najat(w, 'P', Qt::Key_P);
    EXPECT_TRUE(timer1_vkl);
    EXPECT_EQ(metka(), QString());

    // With the hot keys off (another window active) the speed and pause keys still work, Esc does not.
    form1->OtklGorKlav();
    Najat(w, VK::Escape, Qt::Key_Escape);
    EXPECT_EQ(koncov, 0);
    Najat(w, VK::Oem_Plus, Qt::Key_Equal);
    EXPECT_EQ(mnoj_vremeni, 1);
    // The settings window switches every one of them off.
    form1->Ust_Gor_Klav(false);
    Najat(w, 'P', Qt::Key_P);
    EXPECT_TRUE(timer1_vkl);
    form1->Ust_Gor_Klav(true);
    // A key that went to a graph window of the program: only the six.
    QWidget drugoe;
    form1->Podkl_Okna({&drugoe});
    Najat(&drugoe, 'P', Qt::Key_P);
    EXPECT_FALSE(timer1_vkl);
    Najat(&drugoe, VK::Escape, Qt::Key_Escape);
    EXPECT_EQ(koncov, 0);
    // Over a box none of them.
    QWidget korobka;
    Najat(&korobka, 'P', Qt::Key_P);
    EXPECT_FALSE(timer1_vkl);
    Najat(&drugoe, 'P', Qt::Key_P);
    EXPECT_TRUE(timer1_vkl);

    // Esc closes the console, which ends the program.
    Najat(w, VK::Escape, Qt::Key_Escape);
    EXPECT_EQ(koncov, 1);
}

TEST_F(Okna, ABrokenDataFileOpensNoConsoleAndWritesNothing)
{
    QFile f(Put(QStringLiteral("data.dat")));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    QList<QByteArray> stroki = f.readAll().split('\n');
    f.close();
    stroki[6] = "118, 230, 0, 1 z";
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(stroki.join('\n'));
    f.close();
    for (const char *k : {"GID.bmp", "PGD.bmp", "Speed.bmp"}) kat.Skopirovat(Put("Pult.bmp"), QLatin1String(k));
    const QStringList do_ = Snimok();

    Sozdat();
    EXPECT_TRUE(oshibka_dat);
    EXPECT_EQ(zapis.soobsh, QStringList{QStringLiteral("Error: Ошибка в data.dat, строка - 7, недопустимый символ")});
    EXPECT_EQ(form1->knopki, nullptr);
    int zapisano = 0;
    shagi.Sohr_Sostoyanie = [&](bool) { ++zapisano; };
    form1->sohr_pgd = [&] { ++zapisano; };
    form1->close();
    EXPECT_EQ(zapisano, 0);
    EXPECT_EQ(Snimok(), do_);
    shagi.Sohr_Sostoyanie = nullptr;
}

TEST_F(Okna, ClosingUnderABoxWritesAndEndsAtOnceEvenWhenAWriteFails)
{
    Sozdat();
    ASSERT_FALSE(oshibka_dat);
    std::vector<QString> shagi_zakritiya;
    shagi.Sohr_Sostoyanie = [&](bool pisat) { shagi_zakritiya.push_back(pisat ? "save" : "image"); };
    form1->sohr_speed = [&] { shagi_zakritiya.push_back("speed"); };
    form1->sohr_gdp = [&] {
        shagi_zakritiya.push_back("gdp");
        Oshibka(QStringLiteral("Не удалось записать GDP.bmp"));
    };
    form1->sohr_pgd = [&] { shagi_zakritiya.push_back("pgd"); };

    {
        // A box waits in its own loop (a step suspended under it): the close writes now and ends the program at
        // once, never going back under the box.
        TPacer_Urovnya korobka;
        form1->close();
        EXPECT_EQ(koncov_srazu, 1);
        EXPECT_EQ(koncov, 0);
        // No train: no speed graph. The failed picture is reported and the steps after it still run.
        EXPECT_EQ(shagi_zakritiya, (std::vector<QString>{"save", "gdp", "pgd"}));
    }
    // Nothing more comes once the box's loop is left.
    for (int i = 0; i < 10; ++i) QApplication::processEvents(QEventLoop::AllEvents, 20);
    EXPECT_EQ(koncov, 0);
    EXPECT_EQ(koncov_srazu, 1);
    EXPECT_EQ(shagi_zakritiya.size(), 3u);
    ASSERT_EQ(zapis.soobsh.size(), 1);
    EXPECT_EQ(zapis.soobsh[0], QStringLiteral("Ошибка в data.dat: Не удалось записать GDP.bmp"));
    shagi.Sohr_Sostoyanie = nullptr;

    // Saving switched off: nothing is written.
    Sbros_Sostoyaniya();
    koncov = 0;
    shagi_zakritiya.clear();
    kat.Skopirovat(QStringLiteral(PULT_DATA "/data.dat"), QStringLiteral("data.dat"));
    form1.reset();
    Sozdat();
    ASSERT_FALSE(oshibka_dat);
    shagi.Sohr_Sostoyanie = [&](bool) { shagi_zakritiya.push_back("save"); };
    sohranenie = false;
    form1->close();
    EXPECT_EQ(koncov, 1);
    EXPECT_TRUE(shagi_zakritiya.empty());

    // A train in the list (a queued one counts): the speed graph is saved after the state.
    Sbros_Sostoyaniya();
    form1.reset();
    Sozdat();
    ASSERT_FALSE(oshibka_dat);
    Poezd.Add(std::make_unique<TRec_Poezd>());
    // The window plugs the saved state in at its creation: the recording stand-in goes in after it.
    shagi.Sohr_Sostoyanie = [&](bool) { shagi_zakritiya.push_back("save"); };
    form1->sohr_speed = [&] { shagi_zakritiya.push_back("speed"); };
    form1->close();
    EXPECT_EQ(shagi_zakritiya, (std::vector<QString>{"save", "speed"}));
    shagi.Sohr_Sostoyanie = nullptr;
}

TEST_F(Okna, WhileTheSettingsAreShownNoConsoleKeyActsAndEscOnlyHidesThem)
{
    Sozdat();
    ASSERT_FALSE(oshibka_dat);
    ASSERT_TRUE(Sozdat_Nastr());
    Start_Modeli();
    form1->show();
    QWidget *w = form1.get();
    Najat(w, VK::F1 + 3, Qt::Key_F4);
    ASSERT_EQ(vibr_stanz, 4) << "the console works before the settings are shown";

    form1->menu->nastroiki();
    QApplication::processEvents();
    ASSERT_TRUE(nastr->isVisible());
    // Keys that reach the main window or the settings act on neither the console nor the speed.
    Najat(w, VK::F1 + 4, Qt::Key_F5);
    Najat(w, VK::Oem_Plus, Qt::Key_Equal);
    Najat(nastr->SpinEdit_Vsego_Zagr, '1', Qt::Key_1);
    Najat(nastr->SpinEdit_Vsego_Zagr, VK::Oem_Plus, Qt::Key_Equal);
    EXPECT_EQ(vibr_stanz, 4);
    EXPECT_EQ(knopka_nach, 0) << "a digit typed into the settings pressed a route key";
    EXPECT_EQ(mnoj_vremeni, 0);
    // Activating the main window while the settings are shown does not switch the hot keys on.
    form1->activateWindow();
    QEvent aktiv(QEvent::ActivationChange);
    QApplication::sendEvent(w, &aktiv);
    Najat(w, VK::F1 + 4, Qt::Key_F5);
    EXPECT_EQ(vibr_stanz, 4);

    // Esc in the settings hides them and nothing else.
    Najat(nastr->SpinEdit_Vsego_Zagr, VK::Escape, Qt::Key_Escape);
    QApplication::processEvents();
    EXPECT_FALSE(nastr->isVisible());
    EXPECT_TRUE(form1->isVisible());
    EXPECT_EQ(koncov, 0);
    // Hidden again: the console's keys are back.
    Najat(w, VK::Oem_Plus, Qt::Key_Equal);
    EXPECT_EQ(mnoj_vremeni, 1);
    Najat(w, VK::F1 + 4, Qt::Key_F5);
    EXPECT_EQ(vibr_stanz, 5);
}

TEST_F(Okna, TheSettingsWindowTakesTheKeyboardWhenItOpens)
{
    Sozdat();
    ASSERT_FALSE(oshibka_dat);
    ASSERT_TRUE(Sozdat_Nastr());
    form1->show();
    form1->activateWindow();
    QApplication::processEvents();
    form1->menu->nastroiki();
    for (int i = 0; i < 10; ++i) {
        QApplication::processEvents();
        QThread::msleep(10);
    }
    EXPECT_EQ(QApplication::activeWindow(), nastr.get());
    ASSERT_NE(QApplication::focusWidget(), nullptr);
    EXPECT_EQ(QApplication::focusWidget()->window(), nastr.get());
}
