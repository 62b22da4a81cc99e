/** @file dvizhenie_test.cpp The movement step on the fixture line: sections entered and freed, exits, stops and
 *  their reports, turnarounds, and the faults that must not stop the line for good. */
#include "liniya_poezdov.h"

#include <functional>
#include <utility>

namespace pult::test {
namespace {

/** Records the speed-graph rows the step asks for. */
struct TGrafik_Zapis : TPort_Grafik {
    QStringList zapis;
    void Udal_Stroku(int r, int k) override { zapis << QStringLiteral("udal %1 %2").arg(r).arg(k); }
    void Ris_Stolbec(int r, int, int, int) override { zapis << QStringLiteral("stolbec %1").arg(r); }
};

class Dvizhenie : public Liniya_S_Grafikom<TGrafik_Zapis> {
protected:
    /** The fixture with exit section 15 after station 1's track 9 in direction 0, and 16 after it (as line data
     *  that leads on past an exit would). */
    void S_Vihodom()
    {
        TDopolnenie d;
        d.kol_sekz = 17;
        d.sekzii[9] = QStringLiteral("0,12,0,0,15,0,850,0,61,0,60,60,25");
        d.sekzii[15] = QStringLiteral("0,9,0,0,16,0,1500,0,0,0,60,60,25");
        d.sekzii[16] = QStringLiteral("0,15,0,0,0,0,100,0,0,0,60,60,25");
        Nachat(d);
    }
};

TEST_F(Dvizhenie, HeadEntersTheNextSectionAndTheTailFollows)
{
    TRec_Poezd &p = Poezd_Na(1, 1, 1, 30, 5000, 50);
    Sekundi(1);
    EXPECT_EQ(p.sekz_gol, 2);
    EXPECT_EQ(p.rasst_gol, 12000 - 20);
    EXPECT_EQ(Sekz(2), 1);
    EXPECT_EQ(p.sekz_hv, 1);
    EXPECT_EQ(p.rasst_hv, 5030 - 50);
    EXPECT_EQ(p.km, 99);
    EXPECT_EQ(p.km_dm, 9950);
}

TEST_F(Dvizhenie, ExactlyToTheSectionEndStaysInIt)
{
    TRec_Poezd &p = Poezd_Na(1, 1, 1, 50, 5000, 50);
    Sekundi(1);
    EXPECT_EQ(p.sekz_gol, 1);
    EXPECT_EQ(p.rasst_gol, 0);
    EXPECT_EQ(Sekz(2), 0);
}

// The tail leaving section 1 frees it, unless another train still has its head or tail there.
TEST_F(Dvizhenie, TailFreesItsSectionOnlyWhenNoOtherTrainHoldsIt)
{
    for (bool drugoi : {false, true}) {
        Nachat({});
        TRec_Poezd &a = Poezd_Na(1, 1, 2, 11000, 1030, 50);
        a.sekz_hv = 1;
        a.rasst_hv = 30;
        sost_sekz[1] = 1;
        if (drugoi) Poezd_Na(1, 1, 1, 6000, 2000, 0, 2003);
        Sekundi(1);
        EXPECT_EQ(a.sekz_hv, 2);
        EXPECT_EQ(a.rasst_hv, 12000 - 20);
        EXPECT_EQ(Sekz(1), drugoi ? 1 : 0) << drugoi;
    }
}

// The exit is decided by the tail's section; leaving frees every section the train still holds that no other
// train holds, and takes its speed-graph row away.
TEST_F(Dvizhenie, ExitByTheTailFreesTheTrainsSections)
{
    S_Vihodom();
    TRec_Poezd &a = Poezd_Na(1, 1, 7, 6000, 2000, 0, 2903); // row 0 stays
    (void)a;
    TRec_Poezd &p = Poezd_Na(1, 0, 16, 900, 5000, 0, 2802);
    p.sekz_hv = 15;
    p.rasst_hv = 4000;
    sost_sekz[15] = 2;
    const uint32_t id = p.id;
    Sekundi(1);
    EXPECT_EQ(Poezd.Find_po_id(id), nullptr);
    EXPECT_EQ(Sekz(16), 0);
    EXPECT_EQ(Sekz(15), 0);
    EXPECT_TRUE(grafik.zapis.contains(QStringLiteral("udal 1 2")));
    EXPECT_EQ(Poezd.Count(), 1u);
}

// A passenger train that leaves the line has its return train of the plan queued.
TEST_F(Dvizhenie, ExitQueuesTheReturnTrain)
{
    TDopolnenie d;
    d.kol_sekz = 17;
    d.sekzii[9] = QStringLiteral("0,12,0,0,15,0,850,0,61,0,60,60,25");
    d.sekzii[15] = QStringLiteral("0,9,0,0,0,0,1500,0,0,0,60,60,25");
    d.podhod = {QStringLiteral("1,1,1,9")};
    d.plan = {QStringLiteral("1300,6003,0,6002,19,3,5,0,0,0")};
    Nachat(d);
    Poezd_Na(2, 0, 15, 3000, 3000, 0, 6002);
    Sekundi(1);
    ASSERT_EQ(Poezd.Count(), 1u);
    EXPECT_EQ(Poezd.Item(0).vid_sostav, 0);
    EXPECT_EQ(Poezd.Item(0).nom_poezd, 6003);
    ASSERT_EQ(ochered_podhod.size(), 1u);
    EXPECT_EQ(ochered_podhod[0]->Count(), 1u);
}

TEST_F(Dvizhenie, HeadOnTheExitWithTheTailBehindDoesNotLeave)
{
    S_Vihodom();
    TRec_Poezd &p = Poezd_Na(1, 0, 15, 4000, 5000, 0, 2802);
    p.sekz_hv = 9;
    p.rasst_hv = 3000;
    sost_sekz[9] = 2;
    const uint32_t id = p.id;
    Sekundi(1);
    EXPECT_NE(Poezd.Find_po_id(id), nullptr);
}

// A section that another train still holds stays occupied when a train leaves through it.
TEST_F(Dvizhenie, ExitLeavesASectionAnotherTrainHolds)
{
    S_Vihodom();
    TRec_Poezd &p = Poezd_Na(1, 0, 15, 3000, 5000, 0, 2802);
    Poezd_Na(1, 0, 9, 500, 2000, 0, 2804).sekz_hv = 9;
    TRec_Poezd &q = Poezd.Item(1);
    q.sekz_gol = 15; // its head has come up on the same section behind the first
    q.rasst_gol = 9000;
    q.rasst_hv = 200;
    const uint32_t id = p.id;
    Sekundi(1);
    EXPECT_EQ(Poezd.Find_po_id(id), nullptr);
    EXPECT_EQ(Sekz(15), 2);
}

// Running into a dead end is told once; the train stops at the end of the track and the line runs on: the train
// behind it in the list is still worked every second.
TEST_F(Dvizhenie, DeadEndIsToldOnceAndTheTrainStopsAtTheEnd)
{
    TRec_Poezd &p = Poezd_Na(1, 1, 10, 50, 5000, 100, 2901);
    TRec_Poezd &q = Poezd_Na(1, 1, 7, 6000, 2000, 0, 2903);
    Sekundi(5);
    EXPECT_EQ(Okon(QStringLiteral("Выезд за пределы тупика поездом №2901")), 1);
    EXPECT_EQ(p.sekz_gol, 10);
    EXPECT_EQ(p.rasst_gol, 0);
    EXPECT_EQ(p.skorost, 0);
    EXPECT_EQ(p.rasst_hv - p.rasst_gol, p.dlina_sost);
    EXPECT_EQ(q.stoyanka, 5);
}

TEST_F(Dvizhenie, WrongLengthIsToldOnceAndMended)
{
    TRec_Poezd &p = Poezd_Na(1, 1, 7, 6000, 2000, 0, 2903);
    p.rasst_hv = 8300;
    Sekundi(5);
    EXPECT_EQ(Okon(QStringLiteral("Неверная длина поезда №2903")), 1);
    EXPECT_EQ(p.rasst_hv, 8000);
}

// The fixed kilometre check on the approach to the branch's passing loop (any line variant): a mismatch is told
// once with its difference, the kilometre set right, and the simulation goes on after the trainee resumes.
TEST_F(Dvizhenie, KilometreMismatchIsToldOnceAndSetRight)
{
    TDopolnenie d;
    d.kol_sekz = 327;
    d.sekzii[325] = QStringLiteral("0,0,0,0,0,0,1500,0,0,0,60,60,25");
    Nachat(d);
    TRec_Poezd &p = Poezd_Na(1, 0, 325, 800, 5000, 0, 2802);
    p.km = 782;
    p.km_dm = 2300;
    Sekundi(1);
    ASSERT_EQ(porti.soobsh.size(), 1);
    EXPECT_EQ(porti.soobsh[0],
              QStringLiteral("Ошибка!: Несоответствие километража на подходе к р-зд. Ингуягун\n\rпоезд №2802, разница 100 дм"));
    EXPECT_FALSE(timer1_vkl);
    EXPECT_EQ(p.km, 782);
    EXPECT_EQ(p.km_dm, 2200);
    timer1_vkl = true;
    Sekundi(5);
    EXPECT_EQ(porti.soobsh.size(), 1);
}

// Overspeed is told once while it lasts, and again in a new episode.
TEST_F(Dvizhenie, OverspeedIsToldOncePerEpisode)
{
    TRec_Poezd &p = Poezd_Na(1, 1, 7, 11000, 2000, 200, 2903);
    Sekundi(3);
    EXPECT_EQ(Okon(QStringLiteral("Превышение скорости больше чем на 5 км/ч. (поезд №2903)")), 1);
    while (p.skorost > 170) Sekundi(1);
    timer1_vkl = true;
    Sekundi(1);
    p.skorost = 200;
    Sekundi(1);
    EXPECT_EQ(Okon(QStringLiteral("Превышение скорости больше чем на 5 км/ч. (поезд №2903)")), 2);
}

/** A message port whose box, while it is open, lets something remove a train (as nested steps may). */
struct TPort_Udalyaet : TFalsh_Porty {
    std::function<void()> pri_okne;
    void Pokazat(Vid_Okna vid, const QString &zag, const QString &tekst) override
    {
        TFalsh_Porty::Pokazat(vid, zag, tekst);
        if (pri_okne) std::exchange(pri_okne, nullptr)();
    }
};

// A train removed while a box of the step is open is skipped by the step when it resumes, whether it is the
// train that showed the box or one after it; every other train is still worked once that second.
TEST_F(Dvizhenie, TrainRemovedWhileABoxIsOpenIsSkipped)
{
    for (int kogo : {0, 1}) {
        Nachat({});
        TPort_Udalyaet port;
        port.Podkl();
        TRec_Poezd &a = Poezd_Na(1, 1, 7, 11000, 2000, 200, 2901); // overspeeds: shows a box
        Poezd_Na(1, 1, 1, 6000, 2000, 0, 2903);
        TRec_Poezd &c = Poezd_Na(1, 1, 10, 4000, 2000, 0, 2905);
        for (TRec_Poezd *p : {&a, &Poezd.Item(1), &c}) p->faza = 5;
        const uint32_t ubrat = Poezd.Item(static_cast<size_t>(kogo)).id;
        port.pri_okne = [ubrat] {
            const TRec_Poezd *p = Poezd.Find_po_id(ubrat);
            if (p) Poezd.Delete(static_cast<size_t>(Poezd.IndexOf(p)));
        };
        Sekundi(1);
        EXPECT_EQ(Poezd.Find_po_id(ubrat), nullptr);
        EXPECT_EQ(Poezd.Count(), 2u);
        EXPECT_EQ(c.stoyanka, 1) << kogo; // the last train was worked, once
        porty = TPorty{};
    }
}

// A required stand of more than 1092 minutes does not wrap round in its 16 bits.
TEST_F(Dvizhenie, LongRequiredStandStopsAtTheTopOfTheWord)
{
    TDopolnenie d;
    d.ost_lok = {QStringLiteral("2,0,0,0,0,5,1100")};
    Nachat(d);
    TRec_Poezd &p = Poezd_Na(1, 1, 5, 4000, 2000, 0, 2903);
    p.stanz_formir = 1;
    p.stanz_naznach = 3;
    Sekundi(1);
    EXPECT_EQ(p.tr_stoyanka, 65535);
}

// The first second of a stop at a duty officer's station schedules the arrival report; a stop outside a station
// or at the origin schedules none.
TEST_F(Dvizhenie, ArrivalReportOnlyAtAWorkedStationThatIsNotTheOrigin)
{
    const struct {
        int sekz, formir;
        bool doklad;
    } sluchai[] = {{5, 1, true}, {5, 2, false}, {7, 1, false}, {9, 3, false}};
    for (const auto &s : sluchai) {
        Nachat({});
        TRec_Poezd &p = Poezd_Na(1, 1, s.sekz, 4000, 2000, 0, 2903);
        p.stanz_formir = static_cast<uint8_t>(s.formir);
        p.stanz_naznach = 3;
        Sekundi(1);
        EXPECT_EQ(p.doklad_schet != 0, s.doklad) << s.sekz;
        if (s.doklad) {
            EXPECT_EQ(p.doklad_vid, 0);
            EXPECT_GE(p.doklad_schet, 5);
            EXPECT_LE(p.doklad_schet, 59);
            EXPECT_EQ(p.doklad_min, 0); // stopped in the first second of 12:00
        }
    }
}

// Starting from a stop at the duty officer's station schedules the departure report.
TEST_F(Dvizhenie, DepartureReportWhenAStoppedTrainMovesOff)
{
    TRec_Poezd &p = Poezd_Na(1, 1, 5, 4000, 2000, 0, 2903);
    p.stanz_formir = 1;
    p.stanz_naznach = 3;
    Sekundi(3);
    p.doklad_schet = 0;
    p.skorost = 5;
    Sekundi(1);
    EXPECT_EQ(p.doklad_vid, 1);
    EXPECT_GE(p.doklad_schet, 5);
    EXPECT_EQ(p.stoyanka, 0);
}

// A passenger train at its destination turns into its successor of the plan when the successor is due soon.
TEST_F(Dvizhenie, PassengerTurnsRoundAtItsDestination)
{
    TDopolnenie d;
    d.podhod = {QStringLiteral("1,1,1,2")};
    d.plan = {QStringLiteral("1210,6002,0,6001,2,1,2,0,0,0")};
    Nachat(d);
    TRec_Poezd &p = Poezd_Na(2, 1, 5, 4000, 3000, 0, 6001);
    p.stanz_formir = 3;
    p.stanz_naznach = 2;
    Sekundi(1);
    EXPECT_GE(p.tr_stoyanka, 1200);
    EXPECT_LT(p.tr_stoyanka, 1500);
    int t = 1;
    for (; t < 1600 && p.nom_poezd == 6001; ++t) Sekundi(1);
    EXPECT_GT(t, 900); // first checked 300 s before the required stand ends
    EXPECT_EQ(p.nom_poezd, 6002);
    EXPECT_EQ(p.napr, 0);
    EXPECT_EQ(p.gid_metka, 240);
    EXPECT_EQ(p.stanz_formir, 2);
    EXPECT_EQ(p.stanz_naznach, 1);
    EXPECT_EQ(Sekz(5), 2);
    EXPECT_EQ(p.rasst_hv - p.rasst_gol, p.dlina_sost);
}

/** Records the sheet repaints the step asks for, with the day they came in. */
struct TGrafik_Listi : TPort_Grafik {
    QStringList listi;
    void RisPustGIDiGDP(int rejim) override
    {
        listi << QStringLiteral("%1 %2.%3 %4:%5:%6")
                     .arg(rejim)
                     .arg(tek_den)
                     .arg(tek_mes)
                     .arg(tek_chas)
                     .arg(tek_min)
                     .arg(tek_sek);
    }
};

TEST_F(Dvizhenie, TheNewDaysSheetComesAtMidnightAndTheDayBeforeGoesAtThree)
{
    struct {
        int chas;          ///< the run is two seconds from chas:59:59.9 (the hour before)
        QStringList listi; ///< the repaints in it
    } sluchai[] = {
        {0, {QStringLiteral("1 1.1 0:0:0")}},
        {1, {}},
        {2, {}},
        {3, {QStringLiteral("2 31.12 3:0:0")}},
        {4, {}},
        {12, {}},
    };
    for (const auto &c : sluchai) {
        SCOPED_TRACE(c.chas);
        TGrafik_Listi g;
        Ust_Port_Grafik(&g);
        tek_den = 31;
        tek_mes = 12;
        tek_chas = (c.chas + 23) % 24;
        tek_min = tek_sek = 59;
        tek_desyat = 9;
        Sekundi(2);
        EXPECT_EQ(g.listi, c.listi);
        Ust_Port_Grafik(&grafik);
    }
}

} // namespace
} // namespace pult::test
