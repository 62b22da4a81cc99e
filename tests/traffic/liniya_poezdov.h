/** @file liniya_poezdov.h The fixture line of the train tests: the three-station line of the interlocking tests,
 *  grown by the sections, stops and plans a test asks for, with fake ports and a clock on a whole second.
 *
 * Sections (lengths in m): 9 station 1 track (850) - 12 (100) - 1 (1200, block) - 2 (1200, block, entry signal 24
 * at its odd end) - 3 (switch 1, 50) - 5 track I / 6 track 2 of station 2 (850) - 4 (switch 2, 50) - 7 (1200,
 * block, entry signal 29 at its even end) - 8 (1200, block) - 11 (100) - 10 station 3 track (850). Direction 1 runs
 * from 9 towards 10. Station 2 is worked by its duty officer. Limits 60 km/h (167 dm/s), diverging 25 km/h. */
#pragma once

#include "display/sekzii.h"
#include "falsh_porty.h"
#include "model/dannie.h"
#include "model/globals.h"
#include "model/grafik_port.h"
#include "model/porty.h"
#include "model/sim_loop.h"
#include "model/tablici.h"
#include "model/topologiya.h"
#include "platform/sys/sistema.h"
#include "traffic/dvizhenie.h"
#include "zagruzka_linii.h"

#include <QFile>
#include <QMap>
#include <QStringList>
#include <gtest/gtest.h>

namespace pult::test {

/** What a test adds to the fixture line. */
struct TDopolnenie {
    int kol_sekz = 13;               ///< size of the section table (sections 1 .. kol_sekz − 1)
    QMap<int, QString> sekzii;       ///< Data_Sl_Sekz records by section, in place of the line's or the filler
    QStringList ost_lok;             ///< Data_Ost_Lok records
    QStringList plan;                ///< Data_Plan_Form records
    QStringList podhod;              ///< Data_Podhod_Form records
    QStringList niti_pass_n;         ///< Data_Graf_Pass_N threads (odd passenger trains)
    int variant = 2;                 ///< line variant
};

/** The fixture's data file with the additions. */
inline QByteArray Tekst_Linii(const TDopolnenie &d)
{
    QFile f(QStringLiteral(PULT_FIXTURES "/tri_stanzii.dat"));
    if (!f.open(QIODevice::ReadOnly)) return {};
    QStringList stroki = QString::fromLatin1(f.readAll()).split(QLatin1Char('\n'));
    for (qsizetype i = 0; i < stroki.size(); ++i) {
        if (stroki[i].startsWith(QLatin1String("2,3,2,13,")))
            stroki[i] = QStringLiteral("%1,3,2,%2,0,10").arg(d.variant).arg(d.kol_sekz);
        auto blok = [&](const char *imya, const QStringList &zapisi) {
            if (!stroki[i].startsWith(QLatin1String(imya))) return;
            stroki[i + 1] = (zapisi + QStringList{QStringLiteral("65535")}).join(QLatin1Char('\n'));
        };
        blok("[Data_Ost_Lok]", d.ost_lok);
        blok("[Data_Plan_Form]", d.plan);
        blok("[Data_Podhod_Form]", d.podhod);
        blok("[Data_Graf_Pass_N]", d.niti_pass_n);
        if (stroki[i].startsWith(QLatin1String("[Data_Sl_Sekz]"))) {
            QStringList zapisi;
            for (int s = 1; s < d.kol_sekz; ++s) {
                QString z = s <= 12 ? stroki[i + s] : QStringLiteral("0,0,0,0,0,0,100,0,0,0,60,60,25");
                if (d.sekzii.contains(s)) z = d.sekzii[s];
                zapisi << z;
            }
            for (int s = 12; s >= 1; --s) stroki.removeAt(i + s);
            stroki.insert(i + 1, zapisi.join(QLatin1Char('\n')));
        }
    }
    return stroki.join(QLatin1Char('\n')).toLatin1();
}

/** Every test starts on the fixture line at 11:59:59.9, so that each run of ten steps is one whole second in
 *  which every train is worked exactly once. */
class Liniya_Poezdov : public ::testing::Test {
protected:
    TFalsh_Porty porti;

    void SetUp() override { Nachat({}); }
    void TearDown() override
    {
        porty = TPorty{};
        shagi = TShagi{};
    }

    /** Loads the fixture line with the additions; the clock just before noon, running. */
    void Nachat(const TDopolnenie &d)
    {
        shagi = TShagi{};
        ASSERT_TRUE(Zagruzit(Tekst_Linii(d)));
        porti.Podkl();
        Podkl_Dvizhenie();
        Randomize(7);
        tek_chas = 11;
        tek_min = tek_sek = 59;
        tek_desyat = 9;
        timer1_vkl = true;
    }

    /** A train of kind vid and direction napr with its head on gol, rg dm before that section's end, standing
     *  wholly in that section; its sections occupied. Characteristics drawn as formation does. */
    static TRec_Poezd &Poezd_Na(int vid, int napr, int gol, int rg, int dlina = 5000, int skorost = 0, int nom = 2001)
    {
        auto p = std::make_unique<TRec_Poezd>();
        p->vid_sostav = static_cast<uint8_t>(vid);
        p->napr = static_cast<uint8_t>(napr);
        p->skorost = static_cast<uint8_t>(skorost);
        p->dlina_sost = static_cast<uint16_t>(dlina);
        p->sekz_gol = p->sekz_hv = static_cast<uint16_t>(gol);
        p->rasst_gol = static_cast<uint16_t>(rg);
        p->rasst_hv = static_cast<uint16_t>(rg + dlina);
        p->max_skorost_poezd = vid == 3 ? 167 : 222;
        p->faza = 5;
        p->rejim = 2;
        p->ves = 20;
        p->nom_poezd = static_cast<uint16_t>(nom);
        p->km = 100;
        p->zapas_skor1 = p->zapas_skor2 = 10;
        p->zapas_rasst = 20;
        p->zaderjka = 10;
        p->tip_sostav = 0;
        p->Ust_Harakt(2);
        TRec_Poezd &r = Poezd.Item(Poezd.Add(std::move(p)));
        sost_sekz[static_cast<size_t>(gol)] = static_cast<uint8_t>(vid == 3 ? 3 : napr == 0 ? 2 : 1);
        return r;
    }

    /** Runs n whole simulated seconds. */
    static void Sekundi(int n)
    {
        for (int i = 0; i < n * 10; ++i) Shag_Modeli();
    }
    static int Sekz(int s) { return sost_sekz[static_cast<size_t>(s)]; }
    static void Lampa(int l, int a) { sost_lamp[static_cast<size_t>(l)] = static_cast<uint8_t>(a); }
    /** The messages shown that contain the text. */
    int Okon(const QString &chast) const
    {
        int n = 0;
        for (const QString &s : porti.soobsh) n += s.contains(chast) ? 1 : 0;
        return n;
    }
};

/** The fixture line with a speed-graph port of type G plugged in for the test's length. */
template <class G>
class Liniya_S_Grafikom : public Liniya_Poezdov {
protected:
    G grafik;
    void SetUp() override
    {
        Liniya_Poezdov::SetUp();
        Ust_Port_Grafik(&grafik);
    }
    void TearDown() override
    {
        Ust_Port_Grafik(nullptr);
        Liniya_Poezdov::TearDown();
    }
};

} // namespace pult::test
