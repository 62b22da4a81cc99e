/** @file sohranenie_ubiistvo_test.cpp A writer of the saved state killed at random moments: the next start always
 *  finds the last complete state, and every earlier copy that is there loads too.
 *
 * A short run here; a long one with PULT_UBIISTV=N (the number of kills) in the environment. */
#include "liniya.h"
#include "model/sohranenie.h"
#include "vremenny_katalog.h"

#include <QFile>
#include <QProcess>
#include <QRandomGenerator>
#include <QThread>

using namespace pult;
using namespace pult::test;

namespace {

/** The write number in a saved file's header day and clock (to the tenth); -1 when the file is missing, -2 when
 *  it does not load. */
int Nomer_Faila(const QString &put)
{
    QFile f(put);
    if (!f.open(QIODevice::ReadOnly)) return -1;
    const QByteArray b = f.readAll();
    if (Prov_Obraz(b) != Otkaz_Sohr::Net) return -2;
    const auto u = [&b](int i) { return static_cast<int>(static_cast<uint8_t>(b[16 + i])); };
    return (((u(6) - 1) * 24 + u(2)) * 60 + u(3)) * 600 + u(4) * 10 + u(5);
}

} // namespace

TEST_F(Liniya, AWriterKilledAtAnyMomentLeavesTheLastCompleteState)
{
    Zagruzit_Fixturu();
    TVremenny_Katalog kat;
    ASSERT_TRUE(kat.Gotov());
    const QString fixtura = QStringLiteral(PULT_FIXTURES "/malaya_liniya.dat");
    const int raz = qEnvironmentVariableIsSet("PULT_UBIISTV") ? qEnvironmentVariableIntValue("PULT_UBIISTV") : 30;
    int posledni = -1; // the last write the child reported complete
    for (int i = 0; i < raz; ++i) {
        QProcess p;
        p.start(QStringLiteral(PULT_SOHR_PISATEL), {kat.Katalog(), fixtura});
        ASSERT_TRUE(p.waitForStarted(5000));
        QThread::usleep(QRandomGenerator::global()->bounded(2000, 40000));
        p.kill();
        ASSERT_TRUE(p.waitForFinished(5000));
        ASSERT_NE(p.exitCode(), 3) << "the child found a saved state that did not load";
        const QList<QByteArray> stroki = p.readAllStandardOutput().split('\n');
        for (const QByteArray &s : stroki)
            if (!s.isEmpty()) posledni = std::max(posledni, s.toInt());
        if (posledni < 0) continue; // killed before its first write
        const int n = Nomer_Faila(kat.Put(QStringLiteral("Save.sav")));
        // The last write reported, or the one after it when the kill came after the rename.
        EXPECT_GE(n, posledni) << "kill " << i;
        EXPECT_LE(n, posledni + 1) << "kill " << i;
        if (n > posledni) posledni = n;
        int pred = n;
        for (const char *k : {"Save01.sav", "Save02.sav", "Save03.sav"}) {
            const int m = Nomer_Faila(kat.Put(QLatin1String(k)));
            // A kill inside the rotation may leave a gap or a copy equal to its neighbour, never a damaged copy
            // or one newer than the state before it.
            if (m == -1) continue;
            EXPECT_GE(m, 0) << k << " does not load after kill " << i;
            EXPECT_LE(m, pred) << k << " after kill " << i;
            pred = m;
        }
    }
    EXPECT_GE(posledni, 0) << "no write completed at all";
}
