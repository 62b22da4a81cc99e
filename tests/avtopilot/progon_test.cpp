/** @file progon_test.cpp A short soak: the bundled line's traffic for a few simulated hours with the trainee
 *  played by the driver; no train fault may appear. */
#include "avtopilot.h"

#include "model/globals.h"

#include <QFileInfo>
#include <QTemporaryDir>
#include <QFile>
#include <gtest/gtest.h>

namespace pult::avto {
namespace {

TEST(Progon, ThreeHoursOfTrafficWithoutATrainFault)
{
    if (!QFileInfo::exists(QStringLiteral(PULT_DATA "/data.dat"))) GTEST_SKIP() << "no bundled line";
    TAvtopilot a;
    ASSERT_TRUE(a.Zagruzit(QStringLiteral(PULT_DATA))) << a.porti.okna.join(QLatin1Char('\n')).toStdString();
    a.Sekundi(3 * 3600);
    EXPECT_TRUE(a.Oshibki_Poezdov().isEmpty()) << a.Oshibki_Poezdov().join(QLatin1Char('\n')).toStdString();
    EXPECT_GT(a.voshlo, 0);
    std::printf("trains entered: %d, left: %d, turnarounds: %d, boxes: %lld, on the line: %d\n", a.voshlo, a.vishlo,
                a.oborotov, static_cast<long long>(a.porti.okna.size()), Poezd.Kol_Na_Linii());
    for (const QString &o : a.porti.okna.mid(0, 40)) std::printf("  %s\n", o.toUtf8().constData());
}

} // namespace
} // namespace pult::avto
