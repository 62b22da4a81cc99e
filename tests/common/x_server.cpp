/** @file x_server.cpp The entry of the tests on a real X server: an Xvfb of the test's own on a free display, unless
 *  the binary only lists its tests; then a Qt application on it (offscreen without one) and GoogleTest. */
#include "x_server.h"

#include <QByteArray>
#include <QStandardPaths>
#include <cstring>
#include <gtest/gtest.h>

namespace pult::test {
bool est_x = false;
}

using pult::test::est_x;

int main(int argc, char **argv)
{
    bool spisok = false;
    for (int i = 1; i < argc; ++i)
        if (std::strncmp(argv[i], "--gtest_list_tests", 18) == 0) spisok = true;
    QProcess xvfb;
    const bool instrumenti = !QStandardPaths::findExecutable(QStringLiteral("Xvfb")).isEmpty() &&
                             !QStandardPaths::findExecutable(QStringLiteral("xdotool")).isEmpty();
    if (!spisok && instrumenti) {
        // The server picks a free display itself and names it on its output: test processes running side by side
        // never share one.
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
