/** @file invarianti_test.cpp The interlocking's safety rules under a seeded random stream of console commands
 *  with trains running: every step is checked. PULT_ZERNO sets the seed, PULT_KOMAND the number of commands
 *  (the long run: PULT_KOMAND=10000000). A failing run prints its seed and a shortened failing sequence. */
#include "invarianti.h"

#include <QFileInfo>
#include <cstdio>
#include <gtest/gtest.h>

namespace pult::robust {
namespace {

const QString liniya = QStringLiteral(PULT_DATA);

// Seed 2 is also the reproducer of a switch thrown under a shunting route showing proceed (at 8:09:12, station 11,
// route 33-42, switch 38): the unit had left an occupied switch section of the route, which was never locked.
TEST(Invarianti, RandomConsoleCommandsWithTrainsBreakNoSafetyRule)
{
    if (!QFileInfo::exists(liniya + QStringLiteral("/data.dat"))) GTEST_SKIP() << "no bundled line";
    const uint64_t zerno = qEnvironmentVariableIsSet("PULT_ZERNO") ? qEnvironmentVariable("PULT_ZERNO").toULongLong() : 2;
    const int64_t n = qEnvironmentVariableIsSet("PULT_KOMAND") ? qEnvironmentVariable("PULT_KOMAND").toLongLong() : 100000;
    const TItog itog = Progon(liniya, zerno, {}, n);
    const std::vector<TKomanda> &komandi = itog.komandi;
    std::printf("seed %llu: %lld commands, %lld steps checked, %lld set routes, %d trains\n",
                static_cast<unsigned long long>(zerno), static_cast<long long>(komandi.size()),
                static_cast<long long>(itog.shagov), static_cast<long long>(itog.marshrutov), itog.poezdov);
    if (!itog.narushenie.isEmpty()) {
        std::printf("seed %llu: %s after command %lld; shortening\n", static_cast<unsigned long long>(zerno),
                    qPrintable(itog.narushenie), static_cast<long long>(itog.komanda));
        std::fflush(stdout);
        const std::vector<TKomanda> kor = Ukorotit(liniya, zerno, komandi, itog.komanda);
        QStringList s;
        for (const TKomanda &k : kor) s << Tekst(k);
        const TItog t = Progon(liniya, zerno, kor);
        FAIL() << "seed " << zerno << ": " << itog.narushenie.toStdString() << " after command " << itog.komanda
               << "\nshortened to " << kor.size() << " commands (" << t.narushenie.toStdString() << "):\n"
               << s.join(QLatin1Char('\n')).toStdString();
    }
    // The stream really works the interlocking: routes are set and trains run.
    EXPECT_GT(itog.marshrutov, 5);
    EXPECT_GT(itog.poezdov, 0);
}

} // namespace
} // namespace pult::robust
