/** @file spravki_progon_test.cpp The reports over a simulated day of the bundled line's traffic, the trainee played
 *  by the driver: every hour each train on the line is in the trains report, and each queued train due within three
 *  hours is in the approach report with its arrival time. */
#include "avtopilot.h"
#include "model/globals.h"
#include "model/pomoshniki.h"
#include "traffic/spravki.h"

#include <QFileInfo>
#include <gtest/gtest.h>

namespace pult::avto {
namespace {

/** The report's line of train nom: it starts with the number padded to four. */
bool Est_Stroka(const QStringList &s, int nom, const QString &v_nei)
{
    const QString nach = QLatin1Char(' ') + Dopoln_Stroku(QString::number(nom), QLatin1Char(' '), 4) + QStringLiteral("   ");
    for (const QString &l : s)
        if (l.startsWith(nach) && l.contains(v_nei)) return true;
    return false;
}

TEST(SpravkiProgon, EveryTrainOfADayIsInTheReports)
{
    if (!QFileInfo::exists(QStringLiteral(PULT_DATA "/data.dat"))) GTEST_SKIP() << "no bundled line";
    TAvtopilot a;
    ASSERT_TRUE(a.Zagruzit(QStringLiteral(PULT_DATA), 6, 1, 1, 1)) << a.porti.okna.join(QLatin1Char('\n')).toStdString();
    int na_linii = 0, v_ocheredi = 0;
    for (int ch = 0; ch < 24; ++ch) {
        a.Sekundi(3600);
        const TSpravka s = Spravka_Sostavi();
        for (size_t i = 0; i < Poezd.Count(); ++i) {
            const TRec_Poezd *p = Poezd.GetItem(i);
            if (p->vid_sostav == 0) continue;
            ++na_linii;
            EXPECT_TRUE(Est_Stroka(s.stroki, p->nom_poezd, QString())) << ch << " h: " << p->nom_poezd;
        }
        const TSpravka o = Spravka_Podhodi();
        for (size_t k = 0; k < ochered_podhod.size(); ++k) {
            const TOchered_Form &q = *ochered_podhod[k];
            for (size_t i = 0; i < q.Count(); ++i) {
                const TRec_Poezd *p = q.GetItem(i);
                if (p->och_min_pribit > 180) continue;
                ++v_ocheredi;
                const int t = (tek_chas * 60 + tek_min + p->och_min_pribit + 2) % 1440;
                const QString vremya = QStringLiteral("  %1-%2").arg(t / 60, 2, 10, QLatin1Char('0')).arg(t % 60, 2, 10, QLatin1Char('0'));
                EXPECT_TRUE(Est_Stroka(o.stroki, p->nom_poezd, vremya)) << ch << " h: " << p->nom_poezd;
            }
        }
    }
    EXPECT_GT(na_linii, 0);
    EXPECT_GT(v_ocheredi, 0);
}

} // namespace
} // namespace pult::avto
