/** @file progon_test.cpp The soak: the bundled line's traffic for simulated hours with the trainee played by the
 *  driver; no fault box of the program may appear, trains enter, run and leave every day, and every passenger
 *  train stops where its thread stops. */
#include "avtopilot.h"

#include "model/globals.h"

#include <QFileInfo>
#include <algorithm>
#include <cstdio>
#include <gtest/gtest.h>

namespace pult::avto {
namespace {

TEST(Progon, HoursOfTrafficWithoutATrainFault)
{
    if (!QFileInfo::exists(QStringLiteral(PULT_DATA "/data.dat"))) GTEST_SKIP() << "no bundled line";
    TAvtopilot a;
    const uint64_t zerno = qEnvironmentVariableIsSet("PULT_ZERNO") ? qEnvironmentVariable("PULT_ZERNO").toULongLong() : 1;
    ASSERT_TRUE(a.Zagruzit(QStringLiteral(PULT_DATA), 6, 1, 1, zerno)) << a.porti.okna.join(QLatin1Char('\n')).toStdString();
    // Half a day on every build; the long soak sets the hours (PULT_CHASOV=72).
    const int chasov = qEnvironmentVariableIsSet("PULT_CHASOV") ? qEnvironmentVariableIntValue("PULT_CHASOV") : 12;
    // PULT_TRASSA=N prints where the trains stand every N simulated hours.
    const int trassa = qEnvironmentVariableIntValue("PULT_TRASSA");
    for (int ch = 0; ch < std::max(chasov, 1); ++ch) {
        a.Sekundi(3600);
        if (trassa > 0 && (ch + 1) % trassa == 0) std::printf("%s", qPrintable(a.Opisanie()));
    }
    EXPECT_TRUE(a.Oshibki_Poezdov().isEmpty()) << a.Oshibki_Poezdov().join(QLatin1Char('\n')).toStdString();
    EXPECT_GT(a.voshlo, 5);
    EXPECT_GT(a.vishlo, 0);
    EXPECT_GT(a.porti.voprosov, 0);
    // The line's traffic flows end to end: trains come out at both ends and on the branch, and return trains
    // are queued for those that left; a day uses every exit, two days see a passenger train turned round.
    EXPECT_GE(a.vozvrati.size(), 1u) << a.Opisanie().toStdString();
    EXPECT_TRUE(a.vihodi.contains(322) && (a.vihodi.contains(313) || a.vihodi.contains(314))) << a.Opisanie().toStdString();
    if (chasov >= 24) {
        EXPECT_GE(a.vishlo, 30) << a.Opisanie().toStdString();
        for (int s : {15, 19, 313, 314, 322}) {
            EXPECT_TRUE(a.vihodi.contains(s)) << "exit " << s;
        }
    }
    if (chasov >= 48) {
        EXPECT_GE(a.oborotov, 1) << a.Opisanie().toStdString();
    }
    // Every passenger train whose thread stops at a station of the line came to a stand there.
    EXPECT_GT(a.ostanovok_nado, 0);
    EXPECT_EQ(a.ostanovok_sdelano, a.ostanovok_nado) << a.propuski.join(QLatin1Char('\n')).toStdString();
    // The traffic flows all the time: every whole simulated day sees at least 30 trains leave, and a shorter run
    // as many for its hours, less the first hours in which the empty line fills.
    for (size_t den = 0; den < a.vishlo_za_sutki.size() && den < static_cast<size_t>(chasov / 24); ++den)
        EXPECT_GE(a.vishlo_za_sutki[den], 30) << "day " << den + 1 << "\n" << a.Opisanie().toStdString();
    if (chasov < 24) {
        EXPECT_GE(a.vishlo, 30 * chasov / 24 - 5) << a.Opisanie().toStdString();
    }
    QStringList za_sutki;
    for (int n : a.vishlo_za_sutki) za_sutki << QString::number(n);
    std::printf("passenger stops: made %d of %d\n", a.ostanovok_sdelano, a.ostanovok_nado);
    std::printf("trains left per day: %s\n", qPrintable(za_sutki.join(QLatin1Char(' '))));
    QStringList vihodi;
    for (int s : a.vihodi) vihodi << QString::number(s);
    vihodi.sort();
    std::printf("trains entered: %d, left: %d, turnarounds: %d, return trains: %lld, exits: %s, boxes: %lld, "
                "questions: %d, held: %d\n", a.voshlo, a.vishlo, a.oborotov, static_cast<long long>(a.vozvrati.size()),
                qPrintable(vihodi.join(QLatin1Char(' '))), static_cast<long long>(a.porti.okna.size()), a.porti.voprosov,
                a.porti.otkazov);
}

} // namespace
} // namespace pult::avto
