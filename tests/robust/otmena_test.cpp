/** @file otmena_test.cpp A train route cancelled in front of a train on the bundled line, with the trains' own
 *  dynamics: a train that can still stop stops before the closed signal and the route is released; a train that
 *  cannot runs on into its route, which stays locked for it, and no fault box comes either way. */
#include "avtopilot.h"

#include "display/lampi.h"
#include "interlocking/komandi_pulta.h"
#include "interlocking/marshruti.h"
#include "model/globals.h"
#include "model/sim_loop.h"
#include "model/topologiya.h"

#include <QFileInfo>
#include <algorithm>
#include <gtest/gtest.h>
#include <memory>
#include <vector>

namespace pult::robust {
namespace {

const QString liniya = QStringLiteral(PULT_DATA);

// The entry of station 2 from Нижневартовск-I: route 11-23, the odd trains' approach section 18 (2.5 km) with the
// entry signal 741 at its end.
constexpr int stanz = 2, nach = 11, kon = 23, podhod = 18, svetofor = 741;

void Shagi(int n)
{
    for (int i = 0; i < n; ++i) Shag_Modeli();
}

void Komanda(int a, int b, bool otmena)
{
    Najat_Stanz(stanz, false);
    Otpustit_Knopku();
    if (otmena) {
        Najat_Rejim(Rejim_Knopki::Otmena);
        Otpustit_Knopku();
    }
    Najat_Marsh(a);
    Otpustit_Knopku();
    Najat_Marsh(b);
    Otpustit_Knopku();
}

/** The sections of the route, from the one after its approach section. */
std::vector<int> Sekzii_Marshruta()
{
    std::vector<int> v;
    if (!Find_Marsh(stanz, nach, kon, Tablica::Poezd)) return v;
    const int d = (Slovo_Marsh(0) / 10) % 2, posl = Slovo_Marsh(5);
    for (int s = Slovo_Marsh(4), k = 0; k < 10; ++k) {
        s = Vich_Sl_Sekz(s, d);
        if (s == 0) break;
        v.push_back(s);
        if (s == posl) break;
    }
    return v;
}

/** A freight train of direction 1 running at skorost with its head do_sv dm short of the entry signal. */
TRec_Poezd &Poezd_Pered_Sv(int do_sv, int skorost)
{
    auto p = std::make_unique<TRec_Poezd>();
    p->vid_sostav = 1;
    p->napr = 1;
    p->nom_poezd = 2901;
    p->skorost = static_cast<uint8_t>(skorost);
    p->skor_cel = static_cast<uint8_t>(skorost);
    p->max_skorost_poezd = 222;
    p->dlina_sost = 3000;
    p->sekz_gol = p->sekz_hv = podhod;
    p->rasst_gol = static_cast<uint16_t>(do_sv);
    p->rasst_hv = static_cast<uint16_t>(do_sv + 3000);
    p->ves = 20;
    p->rejim = 2;
    p->zapas_skor1 = p->zapas_skor2 = 10;
    p->zapas_rasst = 20;
    p->km = 900;
    p->faza = 0;
    p->Ust_Harakt(2);
    sost_sekz[podhod] = 1;
    return Poezd.Item(Poezd.Add(std::move(p)));
}

TEST(Otmena, ARouteCancelledInFrontOfATrainIsKeptForItUntilItStopsOrHasRunThrough)
{
    if (!QFileInfo::exists(liniya + QStringLiteral("/data.dat"))) GTEST_SKIP() << "no bundled line";
    const struct {
        const char *chto;
        int do_sv;        ///< dm from the head to the signal when the cancel is given
        bool proedet;     ///< too near to stop: it runs through the route
    } sluchai[] = {
        {"400 m short at 54 km/h: too near to stop", 4000, true},
        {"2 km short at 54 km/h: it stops before the signal", 20000, false},
    };
    for (const auto &c : sluchai) {
        SCOPED_TRACE(c.chto);
        avto::TAvtopilot a;
        ASSERT_TRUE(a.Zagruzit(liniya, 6, 1, 1, 1));
        // Only this train runs: no timetable, no queues, no train formed.
        shagi.Obrab_Plan = shagi.Gen_Negraf_Poezd = shagi.Obrab_Ocheredei = nullptr;
        Komanda(nach, kon, false);
        Shagi(200);
        ASSERT_EQ(sost_lamp[svetofor], Lamp::Zelen);
        const std::vector<int> marshrut = Sekzii_Marshruta();
        ASSERT_FALSE(marshrut.empty());
        std::vector<std::pair<int, int>> strelki; // the route's switches and their positions
        for (int k = 0; k < kol_str_marsh; ++k)
            if (const int w = Slovo_Marsh(6 + k)) strelki.push_back({w % 100, w / 100});

        const uint32_t id = Poezd_Pered_Sv(c.do_sv, 150).id;
        Komanda(nach, kon, true);
        bool proehal = false, sekzii_zamknuti = true, strelki_na_meste = true;
        for (int t = 0; t < 3000; ++t) {
            const TRec_Poezd *p = Poezd.Find_po_id(id);
            if (!p) break;
            const int bilo = p->sekz_gol;
            const uint8_t sost = sost_sekz[static_cast<size_t>(Vich_Sl_Sekz(bilo, 1))];
            Shag_Modeli();
            if (t == 75) {
                // After the 7 s of a route with no train approaching, a route from the same throat over the other
                // track (it throws the route's switches) is commanded.
                Komanda(11, 21, false);
            }
            p = Poezd.Find_po_id(id);
            if (!p || p->sekz_gol == bilo) continue;
            if (bilo == podhod) {
                proehal = true;
                sekzii_zamknuti = sekzii_zamknuti && sost == 4;
            }
            if (std::find(marshrut.begin(), marshrut.end(), p->sekz_gol) != marshrut.end())
                for (auto [n, pol] : strelki) strelki_na_meste = strelki_na_meste && Strel.Item(static_cast<size_t>(n)).polojenie == pol;
        }
        EXPECT_EQ(proehal, c.proedet);
        EXPECT_TRUE(a.porti.okna.filter(QStringLiteral("Ошибка")).isEmpty()) << a.porti.okna.join(QLatin1Char('\n')).toStdString();
        if (c.proedet) {
            EXPECT_TRUE(sekzii_zamknuti) << "the route was released in front of the train";
            EXPECT_TRUE(strelki_na_meste) << "a switch was thrown in front of the train";
        } else {
            const TRec_Poezd *p = Poezd.Find_po_id(id);
            ASSERT_TRUE(p);
            EXPECT_EQ(p->sekz_gol, podhod);
            EXPECT_EQ(p->skorost, 0);
            for (int s : marshrut) EXPECT_NE(sost_sekz[static_cast<size_t>(s)], 4) << "released once the train stood";
        }
        shagi = TShagi{};
    }
}

} // namespace
} // namespace pult::robust
