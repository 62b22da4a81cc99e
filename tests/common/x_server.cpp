/** @file x_server.cpp The entry of the tests on a real X server: an Xvfb of the test's own on a free display, unless
 *  the binary only lists its tests; then a Qt application on it (offscreen without one) and GoogleTest. */
#include "x_server.h"

#include <QByteArray>
#include <QRegularExpression>
#include <QStandardPaths>
#include <cstring>
#include <gtest/gtest.h>

namespace pult::test {
bool est_x = false;

bool Est_Xwininfo() { return !QStandardPaths::findExecutable(QStringLiteral("xwininfo")).isEmpty(); }

namespace {
QString Xwininfo(const QStringList &arg)
{
    QProcess p;
    p.start(QStringLiteral("xwininfo"), arg);
    if (!p.waitForFinished(5000)) return {};
    return QString::fromUtf8(p.readAllStandardOutput());
}
} // namespace

QList<TOkno_X> Okna_X()
{
    // One line a window:      0x200014 "Пульт ДНЦ": ("pult" "Пульт ДНЦ")  1920x1079+0+0  +0+0
    static const QRegularExpression stroka(QStringLiteral(
        R"re(^\s+(0x[0-9a-f]+) (?:"(.*)"|\(has no name\)): \((?:"([^"]*)" "[^"]*")?\)\s+(\d+)x(\d+)\+(-?\d+)\+(-?\d+))re"));
    QList<TOkno_X> okna;
    for (const QString &l : Xwininfo({QStringLiteral("-root"), QStringLiteral("-children")}).split(QLatin1Char('\n'))) {
        const QRegularExpressionMatch m = stroka.match(l);
        if (!m.hasMatch()) continue;
        TOkno_X o;
        o.id = m.captured(1).toULongLong(nullptr, 16);
        o.imya = m.captured(2);
        o.klass = m.captured(3);
        o.r = QRect(m.captured(6).toInt(), m.captured(7).toInt(), m.captured(4).toInt(), m.captured(5).toInt());
        okna.push_back(o);
    }
    return okna;
}

bool Pokazano_X(quint64 id)
{
    return Xwininfo({QStringLiteral("-id"), QStringLiteral("0x") + QString::number(id, 16)})
        .contains(QStringLiteral("Map State: IsViewable"));
}

int Mesto_X(const QList<TOkno_X> &okna, quint64 id)
{
    for (int i = 0; i < okna.size(); ++i)
        if (okna[i].id == id) return i;
    return -1;
}

QList<TOkno_X> Pokazannie_X(const QString &klass, const QString &nachalo)
{
    QList<TOkno_X> r;
    for (const TOkno_X &o : Okna_X())
        if (o.klass == klass && o.imya.startsWith(nachalo) && Pokazano_X(o.id)) r.push_back(o);
    return r;
}

} // namespace pult::test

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
