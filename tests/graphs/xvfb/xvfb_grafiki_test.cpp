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

using namespace pult;

namespace {

bool est_x = false; ///< an X server of the test's own runs and xdotool is there

void Xdotool(const QStringList &arg) { QProcess::execute(QStringLiteral("xdotool"), arg); }

template <class F>
bool Jdat(F usl, int ms = 10000)
{
    QElapsedTimer t;
    t.start();
    while (!usl() && t.elapsed() < ms) {
        QApplication::processEvents(QEventLoop::AllEvents, 20);
        QThread::msleep(5);
    }
    return usl();
}

void Podojdat(int ms)
{
    QElapsedTimer t;
    t.start();
    while (t.elapsed() < ms) QApplication::processEvents(QEventLoop::AllEvents, 10);
}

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
        ASSERT_TRUE(test::Zagruzit(test::Tekst_Liniya()));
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

TEST_F(Xvfb_Grafik, EscHidesTheWindow)
{
    Xdotool({"key", "Escape"});
    EXPECT_TRUE(Jdat([&] { return !okno->isVisible(); }));
}

int main(int argc, char **argv)
{
    bool spisok = false;
    for (int i = 1; i < argc; ++i)
        if (std::strncmp(argv[i], "--gtest_list_tests", 18) == 0) spisok = true;
    QProcess xvfb;
    const bool instrumenti = !QStandardPaths::findExecutable(QStringLiteral("Xvfb")).isEmpty() &&
                             !QStandardPaths::findExecutable(QStringLiteral("xdotool")).isEmpty();
    if (!spisok && instrumenti) {
        // The server picks a free display itself and names it on its output.
        xvfb.start(QStringLiteral("Xvfb"), {QStringLiteral("-displayfd"), QStringLiteral("1"), QStringLiteral("-screen"),
                                           QStringLiteral("0"), QStringLiteral("1920x1080x24"), QStringLiteral("-nolisten"),
                                           QStringLiteral("tcp")});
        QByteArray nomer;
        if (xvfb.waitForStarted(5000)) {
            QElapsedTimer t;
            t.start();
            while (!nomer.contains('\n') && t.elapsed() < 10000 && xvfb.state() == QProcess::Running) {
                xvfb.waitForReadyRead(100);
                nomer += xvfb.readAllStandardOutput();
            }
        }
        nomer = nomer.trimmed();
        if (!nomer.isEmpty() && xvfb.state() == QProcess::Running) {
            est_x = true;
            qputenv("DISPLAY", QByteArray(":") + nomer);
        } else if (xvfb.state() != QProcess::NotRunning) {
            xvfb.kill();
            xvfb.waitForFinished(2000);
        }
    }
    qputenv("QT_QPA_PLATFORM", est_x ? "xcb" : "offscreen");
    qputenv("QT_ENABLE_HIGHDPI_SCALING", "0");
    int kod = 0;
    {
        QApplication app(argc, argv);
        ::testing::InitGoogleTest(&argc, argv);
        kod = RUN_ALL_TESTS();
    }
    if (est_x) {
        xvfb.terminate();
        if (!xvfb.waitForFinished(3000)) xvfb.kill();
        xvfb.waitForFinished(2000);
    }
    return kod;
}
