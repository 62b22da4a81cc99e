/** @file test_okna.cpp Error boxes, the selector-box mechanism, the main timer, the exception hook and sound. */
#include "cikl_modeli.h"
#include "console/porty_qt.h"
#include "model/globals.h"
#include "model/oshibka_programmi.h"
#include "model/porty.h"
#include "model/sim_loop.h"
#include "platform/qt/oshibka_prilozh.h"
#include "platform/qt/okna_soobsh.h"
#include "platform/qt/selektor.h"
#include "platform/qt/taimer_modeli.h"
#include "platform/qt/zvuk_qt.h"
#include "platform/sys/sistema.h"

#include <QAbstractButton>
#include <QApplication>
#include <QElapsedTimer>
#include <QMessageBox>
#include <QPushButton>
#include <QEventLoop>
#include <QTimer>
#include <gtest/gtest.h>
#include <functional>
#include <vector>

using namespace pult;

namespace {

/** Simulated time of day in tenths of a second. */
long Desyatie() { return ((tek_chas * 60L + tek_min) * 60 + tek_sek) * 10 + tek_desyat; }

/** The visible message boxes, the last opened last. */
std::vector<QMessageBox *> Otkritie_Okna()
{
    std::vector<QMessageBox *> r;
    // Hidden boxes are skipped, since a closed box may still exist as a widget.
    for (QWidget *w : QApplication::topLevelWidgets())
        if (auto *m = qobject_cast<QMessageBox *>(w); m && m->isVisible()) r.push_back(m);
    return r;
}

/** The visible box with this text (null when there is none). */
QMessageBox *Okno_S_Tekstom(const QString &tekst)
{
    // The whole text must match, with line breaks in the form the box shows: "\n", even where the
    // caller passed "\r\n".
    for (QMessageBox *m : Otkritie_Okna())
        if (m->text() == tekst) return m;
    return nullptr;
}

/** Presses the button of that caption in the box with that text. */
void Najat(const QString &tekst, const QString &knopka)
{
    // A failed ASSERT leaves only this helper. The failure is recorded, but the box stays open and
    // the caller goes on.
    QMessageBox *m = Okno_S_Tekstom(tekst);
    ASSERT_NE(m, nullptr) << tekst.toStdString();
    // The return after the click keeps a successful press from reaching the FAIL below.
    for (QAbstractButton *b : m->buttons())
        if (b->text() == knopka) { b->click(); return; }
    FAIL() << "no button " << knopka.toStdString();
}

/** Runs the event loop for ms milliseconds (QTest::qWait sleeps between its rounds). */
void Jdat(int ms)
{
    // A real event loop runs here, so other timers, the model's included, fire during the wait.
    QEventLoop cikl;
    QTimer::singleShot(ms, &cikl, &QEventLoop::quit);
    cikl.exec();
}

/** Runs f after ms milliseconds of the event loop (the test drives the boxes from inside). */
void Pozje(int ms, std::function<void()> f) { QTimer::singleShot(ms, qApp, std::move(f)); }

TEST(Perevodi, LineBreaksOfEveryKindBecomeNewlines)
{
    struct Sluchai { QString vhod, vihod; };
    // A pair in either order is one break. Pairs are taken from the left, so "\r\n\r\n" gives two
    // newlines, not three.
    const Sluchai tablica[] = {
        {"a\r\nb", "a\nb"}, {"a\n\rb", "a\nb"}, {"a\rb", "a\nb"}, {"a\nb", "a\nb"},
        {"E\r\n\r\nДанные", "E\n\nДанные"}, {"без", "без"}, {"", ""},
    };
    for (const auto &s : tablica) EXPECT_EQ(Norm_Perevodi_Strok(s.vhod), s.vihod) << s.vhod.toStdString();
}

TEST(OknoOshibki, ApplicationModalOnTopWithErrorIconAndOneOkButton)
{
    TPort_Soobsh_Qt port;
    // An ASSERT inside the callback only leaves the callback, so this flag is what proves that all
    // its checks were reached.
    bool provereno = false;
    Pozje(20, [&] {
        QMessageBox *m = Okno_S_Tekstom("Строка 1\nСтрока 2");
        ASSERT_NE(m, nullptr);
        EXPECT_EQ(m->windowTitle(), QStringLiteral("Ошибка данных"));
        EXPECT_EQ(m->icon(), QMessageBox::Critical);
        EXPECT_EQ(m->windowModality(), Qt::ApplicationModal);
        EXPECT_TRUE(m->windowFlags() & Qt::WindowStaysOnTopHint);
        ASSERT_EQ(m->buttons().size(), 1);
        EXPECT_EQ(m->buttons().first()->text(), QStringLiteral("ОК"));
        provereno = true;
        // The click comes last because it ends the box, and Pokazat below returns only once the
        // box is closed.
        m->buttons().first()->click();
    });
    port.Pokazat(Vid_Okna::Svoe, QStringLiteral("Ошибка данных"), QStringLiteral("Строка 1\r\nСтрока 2"));
    EXPECT_TRUE(provereno);
}

TEST(OknoOshibki, TheSameTextOpensNoSecondBoxWhileOneIsOpen)
{
    TPort_Soobsh_Qt port;
    int vtoroe_vernulos = 0;
    Pozje(20, [&] {
        // A nested step asks for the same box again: it returns at once.
        port.Pokazat(Vid_Okna::Standart, QStringLiteral("Error"), QStringLiteral("Нет пути 7"));
        // Reached only if the repeated request returned without waiting for a press.
        ++vtoroe_vernulos;
        EXPECT_EQ(Otkritie_Okna().size(), 1u);
        // Another text is another box.
        Pozje(20, [&] { Najat("Нет пути 9", "ОК"); });
        // This call blocks inside the callback until the timer set just above presses its button;
        // only then is the outer box closed.
        port.Pokazat(Vid_Okna::Standart, QStringLiteral("Error"), QStringLiteral("Нет пути 9"));
        Najat("Нет пути 7", "ОК");
    });
    port.Pokazat(Vid_Okna::Standart, QStringLiteral("Error"), QStringLiteral("Нет пути 7"));
    EXPECT_EQ(vtoroe_vernulos, 1);
    // Three requests so far but two boxes: the repeated text is not counted.
    EXPECT_EQ(port.Pokazano(), 2);
    // Once closed, the text may be shown again.
    Pozje(20, [&] { Najat("Нет пути 7", "ОК"); });
    port.Pokazat(Vid_Okna::Standart, QStringLiteral("Error"), QStringLiteral("Нет пути 7"));
    EXPECT_EQ(port.Pokazano(), 3);
}

/** The loop runs on a tick source that moves 50 ms per reading, so a step comes every second event
 *  however slowly a loaded machine delivers them. */
class Selektor : public ::testing::Test {
protected:
    void SetUp() override
    {
        tik = 100000;
        // The source adds 50 before it returns, so the first reading is 100050. It captures this
        // and must be removed in TearDown.
        test::Nachat_Cikl([this] { return tik += 50; });
        porty.soobsh = &port;
        // The tests call Timer1Timer only once themselves; the steps that run while a box is open
        // come from this event.
        Ust_Sobytie_Pacera(&Timer1Timer);
        Start_Modeli();
    }
    void TearDown() override
    {
        // The event and the tick source are taken away before the port, so nothing can step the
        // model while the fixture is being dismantled.
        Ust_Sobytie_Pacera({});
        test::Zavershit_Cikl();
        porty.soobsh = nullptr;
        timer1_vkl = false;
    }
    /** Runs one accepted timer event: the step in which a box will be opened. */
    void Sobytie()
    {
        // The next reading is 50 higher, so at least 250 ms seem to have passed since the last
        // step and the event is accepted. tik starts at 100000, which keeps the unsigned
        // subtraction from wrapping.
        tick_modeli = tick_taimera = tik - 200;
        Timer1Timer();
    }

    uint32_t tik = 0;
    TPort_Soobsh_Qt port;
};

TEST_F(Selektor, TimeRunsOnWhileTheBoxIsOpenAndTheCallerGetsTheAnswer)
{
    // -2 is no button index, so an answer that was never assigned cannot pass for a press.
    int otvet = -2, otkrito = 0;
    long do_okna = -1, v_okne = -1, posle = -1;
    bool shag_prodoljen = false;
    shagi.Dvizhenie = [&] {
        // Steps nested under the open box call this same function; without the guard each of them
        // would ask again.
        if (otkrito++) return; // only the first step opens a box
        do_okna = Desyatie();
        EXPECT_EQ(Glubina_Selektora(), 0);
        Pozje(300, [&] {
            v_okne = Desyatie();
            EXPECT_EQ(Glubina_Selektora(), 1);
            Najat("Поезд прибыл?", "Нет");
        });
        // The answer is the index in this list: "Да" is 0 and "Нет" is 1.
        otvet = port.Selektor(QStringLiteral("Селектор"), QStringLiteral("Поезд прибыл?"),
                              {QStringLiteral("Да"), QStringLiteral("Нет")});
        posle = Desyatie();
        shag_prodoljen = true;
    };
    Sobytie();
    EXPECT_TRUE(shag_prodoljen);
    EXPECT_EQ(otvet, 1);
    // A loose lower bound: simulated time follows the readings of the tick source, not the 300 ms
    // of real time.
    EXPECT_GT(v_okne, do_okna + 5) << "steps ran nested while the box was open";
    EXPECT_GE(posle, v_okne);
    // Both depth counters must be back at 0, or later steps would still count as nested.
    EXPECT_EQ(Glubina_Selektora(), 0);
    EXPECT_EQ(Glubina_Shaga(), 0);
}

TEST_F(Selektor, APauseInsideTheBoxStopsTheClock)
{
    long pri_pauze = -1, pozje = -1;
    int otkrito = 0, otvet = -2;
    shagi.Dvizhenie = [&] {
        if (otkrito++) return;
        Pozje(100, [&] {
            // The model is running here, so this call pauses it; the clock is read afterwards and
            // compared 250 ms later.
            ActionPExecute();
            pri_pauze = Desyatie();
        });
        Pozje(350, [&] {
            pozje = Desyatie();
            Najat("Занят путь", "ОК");
        });
        otvet = port.Selektor(QStringLiteral("Селектор"), QStringLiteral("Занят путь"), {QStringLiteral("ОК")});
    };
    Sobytie();
    EXPECT_EQ(otvet, 0);
    // Closing the box must not set a paused model going again.
    EXPECT_FALSE(timer1_vkl);
    // Shows that the clock had moved before the pause, so the equality below does not compare two
    // untouched values.
    EXPECT_GT(pri_pauze, 0);
    EXPECT_EQ(pozje, pri_pauze);
}

TEST_F(Selektor, AnErrorBoxWithoutPauseLetsTimeRunAndIsNotRepeated)
{
    int prosili = 0;
    long do_okna = -1, v_okne = -1;
    shagi.Dvizhenie = [&] {
        if (prosili++ == 0) {
            do_okna = Desyatie();
            Pozje(300, [&] {
                v_okne = Desyatie();
                Najat("Нет названия пути 7", "ОК");
            });
        }
        // The first call blocks in its box while nested steps come here again. Their requests
        // return at once, so prosili passes 5 while Pokazano stays at 1.
        Soobsh_Error(QStringLiteral("Нет названия пути 7")); // every step asks, none pauses
    };
    Sobytie();
    EXPECT_GT(v_okne, do_okna + 5);
    EXPECT_GT(prosili, 5);
    EXPECT_EQ(port.Pokazano(), 1);
    EXPECT_TRUE(timer1_vkl);
}

TEST_F(Selektor, AStepErrorBoxPausesAndNothingRunsUnderIt)
{
    int shagov = 0;
    long do_okna = -1, v_okne = -1;
    shagi.Dvizhenie = [&] {
        if (shagov++) return;
        do_okna = Desyatie();
        Pozje(200, [&] {
            v_okne = Desyatie();
            EXPECT_EQ(Glubina_Selektora(), 1);
            Najat("Стрелка не переводится", "ОК");
        });
        // Unlike Soobsh_Error, this call pauses the model before its box opens, so 200 ms later
        // the clock and the step count are unchanged.
        Soobsh_Oshibka_Shaga(QStringLiteral("Ошибка"), QStringLiteral("Стрелка не переводится"));
    };
    Sobytie();
    EXPECT_EQ(v_okne, do_okna);
    EXPECT_EQ(shagov, 1);
    EXPECT_FALSE(timer1_vkl);
}

TEST_F(Selektor, BoxesStackAndReturnInReverseOrder)
{
    std::vector<int> otveti;
    int otkrito = 0;
    shagi.Dvizhenie = [&] {
        const int n = ++otkrito;
        if (n == 1) {
            // 600 ms leaves room for the ten steps and for the second box, which is pressed 100 ms
            // after it opens.
            Pozje(600, [&] { Najat("первое", "Отмена"); });
            otveti.push_back(10 + port.Selektor("Селектор", "первое", {"ОК", "Отмена"}));
        } else if (n == 10) { // a step nested in the first box opens a second one
            EXPECT_EQ(Glubina_Selektora(), 1);
            Pozje(100, [&] { Najat("второе", "ОК"); });
            otveti.push_back(20 + port.Selektor("Селектор", "второе", {"ОК", "Отмена"}));
        }
    };
    Sobytie();
    // The tens tell the boxes apart and the units are the button: the second returns 0 for "ОК",
    // giving 20, and then the first returns 1 for "Отмена", giving 11. The outer call cannot
    // return before the inner one.
    EXPECT_EQ(otveti, (std::vector<int>{20, 11}));
    EXPECT_GT(otkrito, 10);
}

TEST_F(Selektor, MainTimerDrivesTheLoopOnlyWhileRunning)
{
    int shagov = 0;
    shagi.Perevod_Strel = [&] { ++shagov; };
    TTaimer_Modeli taimer(&Timer1Timer);
    taimer.Zapusk();
    Jdat(150);
    EXPECT_GT(shagov, 3);
    // The timer object is not stopped here; the pause alone must keep its events from running
    // steps.
    ActionPExecute();
    const int pri_pauze = shagov;
    Jdat(100);
    EXPECT_EQ(shagov, pri_pauze);
    taimer.Ostanov();
}

/** Records the boxes of the exception hook. */
class TSoobsh_Zapis : public TPort_Soobsh {
public:
    // Returns at once instead of waiting for a press, and keeps only the latest box. timer1_vkl is
    // copied at this moment because afterwards nobody could tell whether the pause came before the
    // box or after it.
    void Pokazat(Vid_Okna vid, const QString &z, const QString &t) override
    {
        this->vid = vid;
        zagolovok = z;
        tekst = t;
        ++raz;
        timer_pri_pokaze = timer1_vkl;
    }
    Vid_Okna vid = Vid_Okna::Svoe;
    QString zagolovok, tekst;
    int raz = 0;
    bool timer_pri_pokaze = true;
};

class AppErrorTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        Sbros_Sostoyaniya();
        porty.soobsh = &zapis;
        // Stands in for the file writer: it counts the calls and reports success or failure as
        // zapis_udalas says.
        zapis_save_err = [this] { ++zapisano; return zapis_udalas; };
        sozdanie_form1 = false;
        Ust_Obrabotchik_Oshibok(&AppError);
    }
    void TearDown() override
    {
        // The handler, the port and the writer are global, and two of them refer to this fixture,
        // so they are detached before it is destroyed.
        Ust_Obrabotchik_Oshibok({});
        porty.soobsh = nullptr;
        zapis_save_err = {};
        sozdanie_form1 = false;
    }
    TSoobsh_Zapis zapis;
    int zapisano = 0;
    bool zapis_udalas = true;
};

TEST_F(AppErrorTest, RunningWritesSaveErrPausesThenShows)
{
    Start_Modeli();
    // A value other than 0, so the check below shows that the pause resets it.
    mnoj_vremeni = 6;
    AppError(QStringLiteral("Индекс 9 вне границ"));
    EXPECT_EQ(zapisano, 1);
    EXPECT_FALSE(timer1_vkl);
    EXPECT_FALSE(zapis.timer_pri_pokaze) << "paused before the box";
    EXPECT_EQ(mnoj_vremeni, 0);
    EXPECT_EQ(label_pause, QStringLiteral("Пауза"));
    EXPECT_EQ(zapis.vid, Vid_Okna::Hook);
    EXPECT_EQ(zapis.zagolovok, QStringLiteral("Программная ошибка"));
    // The recorder gets the text as AppError builds it, still with "\r\n"; the conversion to "\n"
    // belongs to the Qt port.
    EXPECT_EQ(zapis.tekst, QStringLiteral("Индекс 9 вне границ\r\n\r\nДанные записаны в save-err.sav"));
    EXPECT_FALSE(oshibka_dat);
}

TEST_F(AppErrorTest, AFailedWriteIsNotReportedAsWritten)
{
    Start_Modeli();
    zapis_udalas = false;
    AppError(QStringLiteral("сбой"));
    EXPECT_EQ(zapis.tekst, QStringLiteral("сбой\r\n\r\nНе удалось записать save-err.sav"));
    // A writer that throws must end like one that returns false, with the exception kept inside
    // AppError.
    zapis_save_err = []() -> bool { throw EPult(QStringLiteral("диск")); };
    // The first error paused the model. Without a new start the second call would take the paused
    // path, which neither tries to write nor mentions the file.
    Start_Modeli();
    AppError(QStringLiteral("сбой"));
    EXPECT_EQ(zapis.tekst, QStringLiteral("сбой\r\n\r\nНе удалось записать save-err.sav"));
}

TEST_F(AppErrorTest, WithNothingThatCanWriteTheFileTheBoxClaimsNoFile)
{
    // An empty writer differs from a failed one: the box then carries the error text alone.
    zapis_save_err = {};
    Start_Modeli();
    AppError(QStringLiteral("сбой"));
    EXPECT_FALSE(timer1_vkl);
    EXPECT_EQ(zapis.zagolovok, QStringLiteral("Программная ошибка"));
    EXPECT_EQ(zapis.tekst, QStringLiteral("сбой"));
}

TEST_F(AppErrorTest, WithoutAHandlerACaughtErrorIsOnlySwallowed)
{
    // The exception is still caught and reported as false, but no box appears.
    Ust_Obrabotchik_Oshibok({});
    EXPECT_FALSE(Vipolnit_S_Perehvatom([] { throw EPult(QStringLiteral("сбой")); }));
    EXPECT_EQ(zapis.raz, 0);
}

TEST_F(AppErrorTest, PausedOrNotStartedShowsDataErrorCaptionAndWritesNothing)
{
    // SetUp does not start the model, so this is the path for an error outside a run.
    AppError(QStringLiteral("Неверное число"));
    EXPECT_EQ(zapisano, 0);
    EXPECT_EQ(zapis.zagolovok, QStringLiteral("Ошибка в data.dat"));
    EXPECT_EQ(zapis.tekst, QStringLiteral("Неверное число"));
    EXPECT_FALSE(oshibka_dat);
    // Only while this flag is set does the error also count as a data error.
    sozdanie_form1 = true;
    AppError(QStringLiteral("Неверное число"));
    EXPECT_TRUE(oshibka_dat);
}

TEST_F(AppErrorTest, ASecondErrorInTheSameStepLeavesItPaused)
{
    Start_Modeli();
    AppError(QStringLiteral("первая"));
    AppError(QStringLiteral("вторая"));
    EXPECT_FALSE(timer1_vkl);
    // The second call finds the model already paused, so it writes no second file and uses the
    // other caption.
    EXPECT_EQ(zapisano, 1);
    EXPECT_EQ(zapis.zagolovok, QStringLiteral("Ошибка в data.dat"));
}

TEST_F(AppErrorTest, EveryKindOfErrorReachesTheHook)
{
    EXPECT_TRUE(Vipolnit_S_Perehvatom([] {}));
    EXPECT_EQ(zapis.raz, 0);
    TMassiv<int> m("mas_proba");
    // The array is empty, so index 3 is out of range; the error text must name the array by the
    // string given to its constructor.
    EXPECT_FALSE(Vipolnit_S_Perehvatom([&] { (void)m[3]; }));
    EXPECT_TRUE(zapis.tekst.contains(QStringLiteral("mas_proba"))) << zapis.tekst.toStdString();
    EXPECT_FALSE(Vipolnit_S_Perehvatom([] { throw std::runtime_error("std fail"); }));
    EXPECT_EQ(zapis.tekst, QStringLiteral("std fail"));
    // A thrown int carries no text, so only the count below covers it: three errors, three boxes.
    EXPECT_FALSE(Vipolnit_S_Perehvatom([] { throw 5; }));
    EXPECT_EQ(zapis.raz, 3);
}

TEST(Zvuk, WithoutAnOutputDeviceNothingPlaysAndNothingBreaks)
{
    TZvuk_Qt zvuk;
    if (zvuk.Est_Ustroistvo()) GTEST_SKIP() << "this machine has an audio device";
    QElapsedTimer t;
    t.start();
    zvuk.Igrat(QStringLiteral("Sound\\Ring.wav"));
    // A name with no sound behind it must also return quietly; the limit of one second covers both
    // calls.
    zvuk.Igrat(QStringLiteral("Sound\\Нет.wav"));
    EXPECT_LT(t.elapsed(), 1000);
}

} // namespace
