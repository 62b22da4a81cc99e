/** @file plan_test.cpp Running dates, the plan step, return trains and non-scheduled trains. */
#include "../model/liniya.h"
#include "formir_liniya.h"
#include "model/normativ.h"
#include "traffic/plan.h"

namespace pult::test {
namespace {

/** The fixture line with a plan of its own; the simulation running. */
class Plan : public Liniya {
protected:
    // Swaps only the plan block of the fixture text and loads the result, so stations, threads and
    // approaches stay those of the fixture line. The ASSERT leaves this helper alone: after a
    // failed load the calling test still goes on to its own checks.
    void Zagruzit_Plan(const QByteArray &plan)
    {
        ASSERT_TRUE(Zagruzit(Zamenit_Blok(Tekst_Fixturi(), "Data_Plan_Form", plan))) << soobsh.soobsh.join('\n').toStdString();
        timer1_vkl = true;
        // With all settings at 0 nothing random is switched on, so the queues hold only what the
        // plan or the test itself puts there.
        mas_nastr.assign(24, 0);
        tek_den = tek_mes = 1;
    }
    /** The record starts of the plan in block order. */
    static std::vector<uint32_t> Zapisi()
    {
        // The callback must return true to go on to the next record. The collected values are what
        // Prov_Date_Kurs takes as the start of a record.
        std::vector<uint32_t> v;
        Prohod_Plana([&](uint32_t z) {
            v.push_back(z);
            return true;
        });
        return v;
    }
    /** The moment of the plan step: tenth 1 of second 0. */
    static void Shag_Plana(int ch, int min)
    {
        // Calls the plan step directly instead of through Shag_Modeli, so the rest of the loop
        // does not run between two calls and queued trains are not counted down.
        tek_chas = ch;
        tek_min = min;
        tek_sek = 0;
        tek_desyat = 1;
        Obrab_Plan();
    }
    // Train numbers of approach queue k, counted from 0, listed from the head, so a comparison
    // checks the order as well as the content.
    static std::vector<int> Nomera(size_t k)
    {
        std::vector<int> v;
        for (size_t i = 0; i < ochered_podhod[k]->Count(); ++i) v.push_back(ochered_podhod[k]->GetItem(i)->nom_poezd);
        return v;
    }
};

TEST_F(Plan, RunningDatesByPeriodicityListAndRange)
{
    // The last fields of a record are the first and last running date, a periodicity code and,
    // when the code is not 0, a count followed by that many values. A date is day * 100 + month:
    // 1512 is 15 December, 106 is 1 June.
    Zagruzit_Plan("100, 101, 0, 0, 1, 3, 4, 0, 0, 0\n"
                  "100, 103, 0, 0, 1, 3, 4, 0, 0, 1, 0\n"
                  "100, 105, 0, 0, 1, 3, 4, 0, 0, 2, 0\n"
                  "100, 107, 0, 0, 1, 3, 4, 0, 0, 1, 1, 131\n"
                  "100, 109, 0, 0, 1, 3, 4, 0, 0, 2, 1, 1\n"
                  "100, 111, 0, 0, 1, 3, 4, 0, 0, 1, 1, 101\n"
                  "100, 113, 0, 0, 1, 3, 4, 0, 0, 3, 2, 106, 1506\n"
                  "100, 115, 0, 0, 1, 3, 4, 0, 0, 4, 2, 5, 10\n"
                  "100, 117, 0, 0, 1, 3, 4, 1512, 103, 0\n"
                  "100, 119, 0, 0, 1, 3, 4, 1005, 2005, 0\n"
                  "100, 121, 0, 0, 1, 3, 4, 1505, 1505, 0\n"
                  "65535\n");
    const std::vector<uint32_t> z = Zapisi();
    ASSERT_EQ(z.size(), 11u);
    // Code 1 runs on odd days, code 2 on even ones, and the values after them are exceptions. 131
    // takes day 31 out of the odd days, so 3101 and 3103 fail while 2903 passes. 1 after code 2
    // adds 1 February but not 1 March; 101 after code 1 drops 1 January and 1 February but keeps 1
    // March. Code 3 lists whole dates, code 4 days of the month. Both ends of a range count, and
    // 1512 to 103 runs across the new year.
    struct { int zapis, data; bool kurs; } sluchai[] = {
        {0, 3112, true},
        {1, 101, true}, {1, 201, false}, {1, 3101, true},
        {2, 201, true}, {2, 101, false},
        {3, 3101, false}, {3, 3103, false}, {3, 2903, true}, {3, 3004, false},
        {4, 102, true}, {4, 103, false}, {4, 202, true}, {4, 3004, true},
        {5, 101, false}, {5, 102, false}, {5, 103, true}, {5, 301, true},
        {6, 106, true}, {6, 1506, true}, {6, 206, false},
        {7, 501, true}, {7, 1007, true}, {7, 601, false},
        {8, 201, true}, {8, 2012, true}, {8, 1512, true}, {8, 103, true}, {8, 1011, false}, {8, 203, false},
        {9, 1505, true}, {9, 1005, true}, {9, 2005, true}, {9, 905, false}, {9, 2105, false},
        {10, 1505, true}, {10, 1605, false}, {10, 1405, false},
    };
    for (const auto &s : sluchai)
        EXPECT_EQ(Prov_Date_Kurs(z[static_cast<size_t>(s.zapis)], s.data), s.kurs) << "record " << s.zapis << " date " << s.data;
    // A date on which a train does not run is an ordinary answer, not a data error, so no box may
    // open.
    EXPECT_TRUE(soobsh.okna.isEmpty());
}

TEST_F(Plan, BadRunningDatesAreReportedAfterAPause)
{
    // One fault per record: a range with a single end, a range combined with a list of dates, and
    // a periodicity code outside those known.
    Zagruzit_Plan("100, 123, 0, 0, 1, 3, 4, 1005, 0, 0\n"
                  "100, 125, 0, 0, 1, 3, 4, 1005, 2005, 3, 1, 1505\n"
                  "100, 127, 0, 0, 1, 3, 4, 0, 0, 7, 0\n"
                  "65535\n");
    const std::vector<uint32_t> z = Zapisi();
    ASSERT_EQ(z.size(), 3u);
    const QString tekst[] = {
        QStringLiteral("Ошибка в блоке [Data_Plan_Form] - \r\nнет даты начала или конца курсирования\r\nу поезда №123"),
        QStringLiteral("Ошибка в блоке [Data_Plan_Form] - \r\nуказан диапазон курсирования и формирование по датам\r\nу поезда №125"),
        QStringLiteral("Ошибка в блоке [Data_Plan_Form] - \r\nневерно указана периодичность курсирования\r\nу поезда №127"),
    };
    for (size_t i = 0; i < z.size(); ++i) {
        // The previous report left the clock stopped and its box recorded; both are reset so that
        // each record is judged by its own report.
        timer1_vkl = true;
        soobsh.Ochistit();
        EXPECT_FALSE(Prov_Date_Kurs(z[i], 1505));
        ASSERT_EQ(soobsh.okna.size(), 1) << i;
        EXPECT_EQ(soobsh.okna[0].zagolovok, QStringLiteral("Ошибка!"));
        EXPECT_EQ(soobsh.okna[0].tekst, tekst[i]);
        EXPECT_FALSE(timer1_vkl);
    }
}

TEST_F(Plan, TrainsDueWithinTwelveHoursAreQueuedOnce)
{
    // Seen from 12:00, 23:59 is 719 minutes away and 0:00 is 720, which is already outside the
    // window. The fourth field names the predecessor: 205 follows train 7, so the plan step leaves
    // it to Oborot_Poezd.
    Zagruzit_Plan("2359, 201, 0, 0, 1, 3, 4, 0, 0, 0\n"
                  "0, 203, 0, 0, 1, 3, 4, 0, 0, 0\n"
                  "1230, 2002, 1, 0, 3, 1, 0, 0, 0, 0\n"
                  "1230, 205, 1, 7, 3, 1, 4, 0, 0, 0\n"
                  "65535\n");
    Randomize(3);
    Shag_Plana(12, 0);
    EXPECT_EQ(Nomera(0), std::vector<int>{201}); // due in 719, not in 720
    const int eta = ochered_podhod[0]->GetItem(0)->och_min_pribit;
    // The train is queued 2 or 3 minutes ahead of its plan time: 719 - 3 = 716 or 719 - 2 = 717.
    EXPECT_TRUE(eta == 716 || eta == 717) << eta;
    EXPECT_EQ(Nomera(1), std::vector<int>{2002}); // return trains wait for their predecessor
    // The same moment again: a train already waiting in a queue must not get a second entry.
    Shag_Plana(12, 0);
    EXPECT_EQ(Nomera(0), std::vector<int>{201});
    tek_min = 5;
    tek_desyat = 1;
    Obrab_Plan(); // not a tenth minute
    EXPECT_EQ(ochered_podhod[0]->Count(), 1u);
}

TEST_F(Plan, ATrainDueAfterMidnightRunsByTheNextDate)
{
    // Both trains are due at 0:05, one running only on 1 January and the other only on 31
    // December. At 23:50 on 31 December the date checked must be that of the arrival, so only 201
    // is queued.
    Zagruzit_Plan("5, 201, 0, 0, 1, 3, 4, 0, 0, 3, 1, 101\n"
                  "5, 203, 0, 0, 1, 3, 4, 0, 0, 3, 1, 3112\n"
                  "65535\n");
    tek_den = 31;
    tek_mes = 12;
    // Several seeds are tried because the lead is drawn: 15 minutes to 0:05, less 2 or 3, gives 13
    // or 12.
    for (uint64_t s = 1; s <= 20; ++s) {
        Randomize(s);
        ochered_podhod[0]->Clear();
        Shag_Plana(23, 50);
        ASSERT_EQ(Nomera(0), std::vector<int>{201});
        const int eta = ochered_podhod[0]->GetItem(0)->och_min_pribit;
        EXPECT_TRUE(eta == 12 || eta == 13) << eta;
    }
}

TEST_F(Plan, ATrainNewOnTheLineIsNotQueuedAgain)
{
    Zagruzit_Plan("1300, 201, 0, 0, 1, 3, 4, 0, 0, 0\n65535\n");
    auto p = std::make_unique<TRec_Poezd>();
    p->vid_sostav = 2;
    p->nom_poezd = 201;
    // The limit lies between 59 and 60 minutes on the line: below it the same number counts as
    // today's train, from 60 on it may be queued again.
    p->min_na_linii = 59;
    TRec_Poezd *na_linii = Poezd.GetItem(Poezd.Add(std::move(p)));
    Shag_Plana(12, 0);
    EXPECT_EQ(ochered_podhod[0]->Count(), 0u);
    na_linii->min_na_linii = 60;
    Shag_Plana(12, 10);
    EXPECT_EQ(Nomera(0), std::vector<int>{201});
}

TEST_F(Plan, CongestionOfMoreThanTenHeldTrainsIsReported)
{
    Zagruzit_Plan("1300, 201, 0, 0, 1, 3, 4, 0, 0, 0\n65535\n");
    // Etas ten minutes apart exceed the eight-minute headway, so insertion holds none of the
    // eleven and the test alone decides which are held.
    for (int k = 0; k < 11; ++k) ochered_podhod[1]->Add_Poezd(2002 + 2 * k, 0, 20 + 10 * k, 3, 1, 0);
    for (size_t i = 0; i < 10; ++i) ochered_podhod[1]->GetItem(i)->och_sost = 3;
    Shag_Plana(12, 0);
    EXPECT_TRUE(soobsh.okna.isEmpty()) << soobsh.soobsh.join('\n').toStdString();
    // The first step queued 201 here. Emptying the queue lets the last check show that the second
    // step stopped at the report before queueing anything.
    ochered_podhod[0]->Clear();
    // The eleventh train completes an unbroken run of held trains from the head, taking the count
    // from 10, still tolerated, to 11.
    ochered_podhod[1]->GetItem(10)->och_sost = 3;
    Shag_Plana(12, 10);
    ASSERT_EQ(soobsh.okna.size(), 1);
    EXPECT_EQ(soobsh.okna[0].tekst, QStringLiteral("Затор на подходе к ст.(р-зд.) Сосновка"));
    EXPECT_FALSE(timer1_vkl);
    EXPECT_EQ(ochered_podhod[0]->Count(), 0u); // the step ended there
}

TEST_F(Plan, AnUnterminatedPlanIsReportedAndWalksStopAtTheBlock)
{
    // The second record announces nine dates but the block ends right after the count, with no
    // 65535 to close it. It names 201 as predecessor, so the Oborot_Poezd call below has to walk
    // into it.
    Zagruzit_Plan("1300, 201, 0, 0, 1, 3, 4, 0, 0, 0\n1300, 203, 0, 201, 1, 3, 4, 0, 0, 1, 9\n");
    Shag_Plana(12, 0);
    ASSERT_EQ(soobsh.okna.size(), 1);
    EXPECT_EQ(soobsh.okna[0].tekst, QStringLiteral("Ошибка в блоке данных [Data_Plan_Form] - не найден конец блока"));
    EXPECT_EQ(Nomera(0), std::vector<int>{201}); // what came before the fault was queued
    Oborot_Poezd(201); // its record runs past the block: nothing
    EXPECT_EQ(Nomera(0), std::vector<int>{201});
}

TEST_F(Plan, AReturnTrainWaitsItsTurnaround)
{
    // Train 1 arrives at station 1 at 11:20 by its thread; its successor 3 leaves from there at 21:20.
    Zagruzit_Plan("2120, 3, 0, 1, 31, 1, 8, 0, 0, 0\n"
                  "2120, 5, 0, 7, 20, 1, 8, 0, 0, 0\n"
                  "65535\n");
    variant_uchastka = 1;
    tek_chas = 11;
    tek_min = 50; // 30 minutes late
    Oborot_Poezd(1);
    ASSERT_EQ(ochered_podhod[0]->Count(), 1u);
    const TRec_Poezd *p = ochered_podhod[0]->GetItem(0);
    EXPECT_EQ(p->nom_poezd, 3);
    // Counter and eta run one after the other, the eta standing until the counter is spent: 285 +
    // 285 = 570 minutes, the time from 11:50 (710) to 21:20 (1280).
    EXPECT_EQ(p->och_zaderjka, 285);
    EXPECT_EQ(p->och_min_pribit, 285);
    EXPECT_EQ(p->stanz_formir, 31);
    // Origin 20 has no turnaround of its own: no delay counter. Train 7 has no thread: A = 0.
    Oborot_Poezd(7);
    ASSERT_EQ(ochered_podhod[0]->Count(), 2u);
    // Train 5 goes to the head although its eta is larger, since a smaller delay counter, here 0
    // against 285, comes first.
    const TRec_Poezd *q = ochered_podhod[0]->GetItem(0);
    EXPECT_EQ(q->nom_poezd, 5);
    EXPECT_EQ(q->och_zaderjka, 0);
    EXPECT_EQ(q->och_min_pribit, 1280 - 710);
    Oborot_Poezd(2902); // freight numbers have no return train
    Oborot_Poezd(9);    // nor numbers no record follows
    EXPECT_EQ(ochered_podhod[0]->Count(), 2u);
}

TEST_F(Plan, AQueueWhoseApproachSectionIsNotInTheTableHoldsItsHead)
{
    // The approach names section 99, which the fixture's section table does not contain.
    ASSERT_TRUE(Zagruzit(Zamenit_Blok(Tekst_Fixturi(), "Data_Podhod_Form", "1,0,99,2\n65535\n")));
    TRec_Poezd *p = ochered_podhod[0]->Add_Poezd(2, 0, 0, 3, 1, 4);
    ASSERT_NE(p, nullptr);
    // A train is counted down only in its own second of the minute, so the clock is set to it.
    // With eta 0 the head is due for release at once, yet it is held and put back by 8 minutes.
    tek_sek = p->och_sekunda;
    tek_desyat = 0;
    EXPECT_NO_THROW(ochered_podhod[0]->Obrabotka());
    EXPECT_EQ(p->och_min_pribit, 8);
    EXPECT_EQ(p->och_sost, 3);
}

TEST_F(Formir, NonScheduledTrainsComeFromTheirSetsOnly)
{
    // The rates alone must produce nothing while setting 16 is 0. Each loop makes 43200 calls, one
    // for each second of twelve hours.
    mas_nastr[17] = mas_nastr[18] = 10;
    for (int s = 0; s < 43200; ++s) Gen_Negraf_Poezd(); // off: nothing
    for (size_t k = 0; k < ochered_podhod.size(); ++k) EXPECT_EQ(Och(k).Count(), 0u);
    mas_nastr[16] = 1;
    for (int s = 0; s < 43200; ++s) Gen_Negraf_Poezd();
    const std::set<int> sever = {14, 15, 17, 18};
    size_t vsego = 0;
    for (size_t k = 0; k < ochered_podhod.size(); ++k) {
        for (size_t i = 0; i < Och(k).Count(); ++i) {
            const TRec_Poezd *p = Och(k).GetItem(i);
            ++vsego;
            // Kind 0 marks a train still waiting in a queue; it gets its kind when it enters the
            // line.
            EXPECT_EQ(p->vid_sostav, 0);
            EXPECT_EQ(p->och_zaderjka, 0);
            if (k == 1) {
                EXPECT_EQ(p->stanz_formir, 1);
                EXPECT_EQ(p->stanz_naznach, 19);
                EXPECT_TRUE(std::set<int>({1, 4, 8, 9}).count(p->tip_sostav));
                EXPECT_TRUE(p->nom_poezd >= 2901 && p->nom_poezd <= 2949 && p->nom_poezd % 2 == 1) << p->nom_poezd;
            } else if (k == 3) {
                EXPECT_EQ(p->stanz_formir, 19);
                EXPECT_TRUE(p->stanz_naznach == 1 || sever.count(p->stanz_naznach));
                EXPECT_TRUE(std::set<int>({0, 7, 5, 6}).count(p->tip_sostav));
                EXPECT_TRUE(p->nom_poezd >= 2802 && p->nom_poezd <= 2850 && p->nom_poezd % 2 == 0) << p->nom_poezd;
            } else if (k == 5) {
                EXPECT_TRUE(sever.count(p->stanz_formir));
                EXPECT_EQ(p->stanz_naznach, 19);
                EXPECT_TRUE(std::set<int>({1, 4, 8, 9}).count(p->tip_sostav));
                EXPECT_EQ(p->nom_poezd % 2, 1);
            } else {
                ADD_FAILURE() << "queue " << k;
            }
        }
    }
    // Guards against an empty pass: without any generated train the checks in the loops above
    // would never run.
    EXPECT_GE(vsego, 5u);
}

TEST_F(Formir, TheFormationHooksArePlugged)
{
    // Checks only that the three slots are filled; the plan and queue steps are run through the
    // loop by the Cikl tests.
    Podkl_Formirovanie();
    EXPECT_TRUE(shagi.Obrab_Plan);
    EXPECT_TRUE(shagi.Gen_Negraf_Poezd);
    EXPECT_TRUE(shagi.Obrab_Ocheredei);
}

} // namespace
} // namespace pult::test
