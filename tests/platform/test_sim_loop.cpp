/** @file test_sim_loop.cpp The loop's pacing, speed keys, pause, clock, selection time-out, blinking and autosave. */
#include "cikl_modeli.h"
#include "falsh_porty.h"
#include "model/sim_loop.h"
#include "model/globals.h"
#include "model/porty.h"
#include "platform/sys/sistema.h"

#include <gtest/gtest.h>
#include <functional>
#include <string>
#include <utility>
#include <vector>

using namespace pult;

namespace {

// Runs the loop on a made-up tick count, so a test passes ten simulated seconds without waiting.
// Perevod_Strel serves as the step counter; a test that puts its own function there loses shagov,
// vremya_shagov and lagi.
class SimLoop : public ::testing::Test {
protected:
    void SetUp() override
    {
        tik = 5000;
        test::Nachat_Cikl([this] { return tik; });
        shagi.Perevod_Strel = [this] {
            ++shagov;
            vremya_shagov.push_back(tik);
            // tick_modeli is taken to have moved on by 100 already when this hook runs, so the 100
            // is taken off again to get the mark the event was measured against.
            lagi.push_back(tik - (tick_modeli - 100)); // the lag the event was accepted with
        };
        porty.ekran = &ekran;
    }
    void TearDown() override
    {
        test::Zavershit_Cikl();
        // ekran dies with the fixture, so the global pointer must not outlive it.
        porty.ekran = nullptr;
    }
    /** Delivers one timer event per millisecond for ms milliseconds. */
    void Idti(uint32_t ms)
    {
        // The tick rises before the event, so the 100th event after a mark is the first to see 100
        // ms. Events are delivered during a pause too: it is the loop that has to refuse them.
        for (uint32_t i = 0; i < ms; ++i) {
            ++tik;
            Timer1Timer();
        }
    }
    /** Simulated time of day in tenths of a second. */
    static long Desyatie() { return ((tek_chas * 60L + tek_min) * 60 + tek_sek) * 10 + tek_desyat; }

    // The tick source reads this by reference; a test may jump it to imitate a stall or a wrap.
    uint32_t tik = 0;
    int shagov = 0;
    std::vector<uint32_t> vremya_shagov;
    std::vector<uint32_t> lagi;
    test::TFalsh_Porty ekran; ///< the label the loop shows
};

// 10000 ms at 100 ms a step is 100 steps, and each step moves the clock one tenth. The clock is
// compared with 100 itself, not with a difference, so it has to start at 00:00:00.0.
TEST_F(SimLoop, RealTimeGivesOneStepPer100ms)
{
    Start_Modeli();
    Idti(10000);
    EXPECT_NEAR(shagov, 100, 1);
    EXPECT_NEAR(Desyatie(), 100, 1);
}

TEST_F(SimLoop, NoStepsBeforeStartOrWhilePaused)
{
    Idti(1000);
    EXPECT_EQ(shagov, 0);
    Start_Modeli();
    ActionPExecute();
    Idti(1000);
    EXPECT_EQ(shagov, 0);
}

// Three presses give speed 4: about ten accepted events in 1000 ms, four steps in each. The
// tolerance of 4 is one event; the remainder check shows that an event runs its steps in full.
TEST_F(SimLoop, PlusRunsSpeedStepsPerEventAndShowsTheSpeed)
{
    Start_Modeli();
    for (int i = 0; i < 3; ++i) ActionPlusExecute();
    EXPECT_EQ(label_pause, QStringLiteral("x 4"));
    EXPECT_EQ(ekran.label_pause, QStringLiteral("x 4"));
    Idti(1000);
    EXPECT_NEAR(shagov, 40, 4);
    EXPECT_EQ(shagov % 4, 0);
}

TEST_F(SimLoop, SpeedStopsAt500)
{
    Start_Modeli();
    for (int i = 0; i < 600; ++i) ActionPlusExecute();
    // mnoj_vremeni holds the steps added to the ordinary one, so 499 is shown as x 500 and one
    // event runs 500 steps.
    EXPECT_EQ(mnoj_vremeni, 499);
    EXPECT_EQ(label_pause, QStringLiteral("x 500"));
    Idti(100);
    EXPECT_EQ(shagov, 500);
    Idti(100);
    EXPECT_EQ(shagov, 1000);
}

// A plus key that worked here would replace the pause label with a speed, and the minus key would
// clear it.
TEST_F(SimLoop, KeysDoNothingWhilePaused)
{
    Start_Modeli();
    ActionPExecute();
    ActionPlusExecute();
    EXPECT_EQ(mnoj_vremeni, 0);
    EXPECT_EQ(label_pause, QStringLiteral("Пауза"));
    ActionMinusExecute();
    EXPECT_EQ(label_pause, QStringLiteral("Пауза"));
}

TEST_F(SimLoop, MinusReturnsToRealTimeAndRestartsTheMark)
{
    Start_Modeli();
    for (int i = 0; i < 5; ++i) ActionPlusExecute();
    // Events fall at 100 and 200 ms, leaving 50 ms run up. Had the minus key kept the old mark,
    // the next step would come after 50 ms; the 99 and 1 below show a full 100 ms counted anew.
    Idti(250);
    ActionMinusExecute();
    EXPECT_EQ(label_pause, QString());
    EXPECT_EQ(mnoj_vremeni, 0);
    const int bylo = shagov;
    Idti(99);
    EXPECT_EQ(shagov, bylo);
    Idti(1);
    EXPECT_EQ(shagov, bylo + 1);
}

TEST_F(SimLoop, PauseAtSpeed7AndResumeAtRealTime)
{
    Start_Modeli();
    for (int i = 0; i < 6; ++i) ActionPlusExecute();
    Idti(300);
    ActionPExecute();
    EXPECT_FALSE(timer1_vkl);
    EXPECT_EQ(label_pause, QStringLiteral("Пауза"));
    EXPECT_EQ(ekran.label_pause, QStringLiteral("Пауза"));
    EXPECT_EQ(mnoj_vremeni, 0);
    const int bylo = shagov;
    // These 5 s must not count as lag. Resuming sets a new mark, so the next step comes 100 ms
    // later and no catching up follows.
    Idti(5000);
    EXPECT_EQ(shagov, bylo);
    ActionPExecute();
    EXPECT_TRUE(timer1_vkl);
    EXPECT_EQ(label_pause, QString());
    Idti(99);
    EXPECT_EQ(shagov, bylo);
    Idti(1);
    EXPECT_EQ(shagov, bylo + 1);
}

TEST_F(SimLoop, PauseOfAPausedSimulationChangesNothing)
{
    Start_Modeli();
    Pauza_Esli_Idet();
    // Zeroed after the first call, so that only a label update by the second one would show. A
    // plain toggle would fail here by starting the timer again.
    ekran.label_raz = 0;
    Pauza_Esli_Idet();
    EXPECT_FALSE(timer1_vkl);
    EXPECT_EQ(ekran.label_raz, 0);
}

// Speed is 10, so one event would run ten steps. The third step pauses the loop and the other
// seven are dropped. The second error arrives when the pause already holds and must not toggle it
// off.
TEST_F(SimLoop, APauseInsideAStepEndsTheRun)
{
    Start_Modeli();
    for (int i = 0; i < 9; ++i) ActionPlusExecute();
    int v_shage = 0;
    shagi.Dvizhenie = [&] {
        if (++v_shage == 3) Soobsh_Oshibka_Shaga(QStringLiteral("Ошибка"), QStringLiteral("первая"));
        if (v_shage == 3) Soobsh_Oshibka_Shaga(QStringLiteral("Ошибка"), QStringLiteral("вторая"));
    };
    Idti(100);
    EXPECT_EQ(shagov, 3);
    EXPECT_FALSE(timer1_vkl);
    Idti(1000);
    EXPECT_EQ(shagov, 3);
}

// While catching up, an event takes 70 ms of real time and works off 100 ms, so the lag falls by
// 30 ms each time: from 2000 to 150 ms in about 62 events, or some 4.3 s, which fits in the 6 s
// run.
TEST_F(SimLoop, A2sStallIsCaughtUpAtOneEventPer70ms)
{
    Start_Modeli();
    Idti(1000);
    const long do_zaderjki = Desyatie();
    tik += 2000; // the program was busy for 2 s
    vremya_shagov.clear();
    lagi.clear();
    Idti(6000);
    // While the lag was above 150 ms, accepted events came at least 70 ms apart.
    int s_lagom = 0;
    for (size_t i = 1; i < vremya_shagov.size(); ++i)
        if (lagi[i] > 150) {
            ++s_lagom;
            EXPECT_GE(vremya_shagov[i] - vremya_shagov[i - 1], 70u) << "event " << i;
        }
    // Keeps the spacing check from passing merely because few or no lagging events were recorded.
    EXPECT_GT(s_lagom, 50);
    EXPECT_LT(lagi.back(), 150u);
    // Nothing was lost: the clock made up the 2 s as well as the 6 s that followed.
    EXPECT_NEAR(Desyatie() - do_zaderjki, 80, 1);
}

TEST_F(SimLoop, TickWrapDoesNoHarm)
{
    // Set before the start so that the loop takes its mark here. After 3000 ms the count has
    // wrapped to 1999, which the last check confirms; the lag must therefore be an unsigned
    // difference.
    tik = 0xFFFFFFFFu - 1000u;
    Start_Modeli();
    Idti(3000);
    EXPECT_NEAR(shagov, 30, 1);
    EXPECT_LT(tik, 3000u);
}

// Each row starts at 23:59:59.9, so a single step carries through all the clock's fields into the
// date. There is no year in the date, and 28 February is followed by 1 March.
TEST_F(SimLoop, ClockAcrossMidnightAndTheYearEnd)
{
    struct Sluchai { int den, mes, sl_den, sl_mes; };
    const Sluchai tablica[] = {
        {31, 12, 1, 1}, {28, 2, 1, 3}, {30, 4, 1, 5}, {31, 1, 1, 2}, {15, 6, 16, 6}, {30, 1, 31, 1},
    };
    for (const auto &s : tablica) {
        std::vector<std::pair<int, int>> cifri;
        shagi.Ris_Cifra_Chas = [&](int poz, int c) { cifri.push_back({poz, c}); };
        tek_chas = 23; tek_min = 59; tek_sek = 59; tek_desyat = 9;
        tek_den = s.den; tek_mes = s.mes;
        Shag_Modeli();
        // No term is negative, so a zero sum means that all four fields are zero.
        EXPECT_EQ(tek_chas * 1000 + tek_min * 10 + tek_sek + tek_desyat, 0);
        EXPECT_EQ(tek_den, s.sl_den) << s.den << "." << s.mes;
        EXPECT_EQ(tek_mes, s.sl_mes) << s.den << "." << s.mes;
        // A zero in the tens of hours is passed as 10, while the other three positions get a plain
        // 0.
        const std::vector<std::pair<int, int>> ojid = {{0, 10}, {1, 0}, {2, 0}, {3, 0}};
        EXPECT_EQ(cifri, ojid);
    }
}

// The unit of redrawing is the field, not the digit: 13:07 to 13:08 redraws both minute digits
// though the tens stay 0, and 13:59 to 14:00 redraws the leading 1 as well.
TEST_F(SimLoop, DigitsRedrawnOnlyWhenTheirFieldChanged)
{
    std::vector<std::pair<int, int>> cifri;
    shagi.Ris_Cifra_Chas = [&](int poz, int c) { cifri.push_back({poz, c}); };
    tek_chas = 13; tek_min = 7; tek_sek = 58; tek_desyat = 9;
    Shag_Modeli(); // 13:07:59.0: no minute change
    EXPECT_TRUE(cifri.empty());
    for (int i = 0; i < 10; ++i) Shag_Modeli(); // 13:08:00.0
    EXPECT_EQ(cifri, (std::vector<std::pair<int, int>>{{2, 0}, {3, 8}}));
    cifri.clear();
    tek_min = 59; tek_sek = 59; tek_desyat = 9;
    Shag_Modeli(); // 14:00
    EXPECT_EQ(cifri, (std::vector<std::pair<int, int>>{{0, 1}, {1, 4}, {2, 0}, {3, 0}}));
}

TEST_F(SimLoop, ColonLitForTenths0To3)
{
    std::vector<int> smeni;
    // A dark colon is recorded as minus the tenth it went out at, so -4 means that tenths 0 to 3
    // were lit. One entry per change also shows that nothing is drawn in between.
    shagi.Ris_Dvoetochie = [&](bool g) { smeni.push_back(g ? 1 : -tek_desyat); }; // lit as tenth 0 begins
    tek_desyat = 9;
    for (int i = 0; i < 20; ++i) Shag_Modeli();
    EXPECT_EQ(smeni, (std::vector<int>{1, -4, 1, -4}));
}

// Phase 1 comes at steps 11 and 22 and phase 0 at steps 4 and 15: four steps lit from 11 to 15,
// seven dark from 4 to 11.
TEST_F(SimLoop, BlinkPeriodIs11StepsLit4Dark7)
{
    std::vector<std::pair<int, int>> fazi;
    int n = 0;
    shagi.Perevod_Strel = [&] { ++n; };
    shagi.Ris_Faza_Mig = [&](int f) { fazi.push_back({n, f}); };
    mig_schet = 0;
    for (int i = 0; i < 22; ++i) Shag_Modeli();
    // Ris_Faza_Mig runs before the step's routines: step k reports n = k - 1.
    EXPECT_EQ(fazi, (std::vector<std::pair<int, int>>{{3, 0}, {10, 1}, {14, 0}, {21, 1}}));
}

TEST_F(SimLoop, SelectionEndsExactly20sLater)
{
    std::vector<std::pair<int, int>> lampi;
    int podsvet = 0;
    shagi.Ris_Lamp = [&](int l, int s) { lampi.push_back({l, s}); };
    shagi.Vikl_Podsvet = [&] { ++podsvet; };
    tek_chas = 12; tek_min = 0; tek_sek = 5; tek_desyat = 3;
    // The phase equals the tenth of the selection, 3, and the end is expected on that same tenth.
    vibr_stanz = 3; vibr_stanz_vremya = 20; vibr_stanz_faza = 3;
    knopka_nach = 5; rejim_manevr = 1;
    long konec = -1;
    for (int i = 0; i < 400 && konec < 0; ++i) {
        Shag_Modeli();
        // Pressing again starts the full 20 s anew, so the end moves from 12:00:25.3 to
        // 12:00:40.3. That is 350 steps from the start, within the loop's limit of 400.
        if (tek_sek == 20 && tek_desyat == 3) vibr_stanz_vremya = 20; // the key pressed again at 12:00:20
        if (vibr_stanz == 0) konec = Desyatie();
    }
    EXPECT_EQ(konec, (12L * 3600 + 40) * 10 + 3);
    EXPECT_EQ(lampi, (std::vector<std::pair<int, int>>{{16, 0}}));
    EXPECT_EQ(podsvet, 1);
    EXPECT_EQ(knopka_nach + rejim_manevr + vibr_stanz_faza, 0);
}

TEST_F(SimLoop, HooksRunInTheirFixedOrderAndDutyOfficersOnlyInVariant1)
{
    std::vector<std::string> poryadok;
    const std::pair<std::function<void()> TShagi::*, const char *> kryuchki[] = {
        {&TShagi::Perevod_Strel, "strel"},   {&TShagi::Obrab_Zapros_Marsh, "zapros"},
        {&TShagi::Smena_Napr, "napr"},       {&TShagi::Zvonok, "zvonok"},
        {&TShagi::Kontrol_Marsh, "kontrol"}, {&TShagi::Razresh_Otschet, "razresh"},
        {&TShagi::Dvizhenie, "dvizh"},       {&TShagi::Vip_Zadan_DSP, "zadan"},
        {&TShagi::Doklad_DSP, "doklad"},     {&TShagi::Obrab_Plan, "plan"},
        {&TShagi::Gen_Negraf_Poezd, "negraf"}, {&TShagi::Obrab_Ocheredei, "ochered"},
    };
    for (const auto &[kryuchok, imya] : kryuchki)
        shagi.*kryuchok = [&poryadok, imya = imya] { poryadok.push_back(imya); };
    shagi.Sohr_Sostoyanie = [&](bool p) { poryadok.push_back(p ? "pisat" : "obraz"); };
    // The first step lands on tenth 0, where the state image is taken; the second lands on tenth 1
    // and has none.
    tek_desyat = 9;
    variant_uchastka = 2;
    Shag_Modeli();
    EXPECT_EQ(poryadok, (std::vector<std::string>{"strel", "zapros", "napr", "zvonok", "kontrol", "razresh",
                                                  "dvizh", "plan", "negraf", "ochered", "obraz"}));
    poryadok.clear();
    variant_uchastka = 1;
    Shag_Modeli();
    EXPECT_EQ(poryadok, (std::vector<std::string>{"strel", "zapros", "napr", "zvonok", "kontrol", "razresh",
                                                  "dvizh", "zadan", "doklad", "plan", "negraf", "ochered"}));
}

TEST_F(SimLoop, GraphTimeLineEvery10sAndForecastWipeEvery5min)
{
    std::vector<std::pair<long, int>> linii;
    std::vector<long> ochistki;
    shagi.Ust_Time_Line = [&](int x) { linii.push_back({Desyatie(), x}); };
    shagi.ClearPGD = [&] { ochistki.push_back(Desyatie()); };
    // The 120 steps cross two ten-second marks, 12:29:50 and 12:30:00, but only one five-minute
    // mark.
    tek_chas = 12; tek_min = 29; tek_sek = 49; tek_desyat = 9;
    for (int i = 0; i < 120; ++i) Shag_Modeli(); // to 12:30:01.9
    const long t1 = (12L * 3600 + 29 * 60 + 50) * 10, t2 = (12L * 3600 + 30 * 60) * 10;
    // 12:29 -> 749 / 10 * 18 + 120 = 1468.2; 12:30 -> 1470.
    EXPECT_EQ(linii, (std::vector<std::pair<long, int>>{{t1, 1468}, {t2, 1470}}));
    EXPECT_EQ(ochistki, (std::vector<long>{t2}));
}

// The interval is 10 minutes here, so writes fall at 6000 and 12000 tenths. Each must directly
// follow an image taken at the same moment.
TEST_F(SimLoop, AutosaveEveryIntervalAtTenth0AfterTheImage)
{
    std::vector<std::pair<long, bool>> sohr;
    shagi.Sohr_Sostoyanie = [&](bool p) { sohr.push_back({Desyatie(), p}); };
    tek_desyat = 9;
    for (int i = 0; i < 12000; ++i) Shag_Modeli(); // 20 simulated minutes
    std::vector<long> zapisi;
    for (size_t i = 0; i < sohr.size(); ++i)
        if (sohr[i].second) {
            zapisi.push_back(sohr[i].first);
            ASSERT_GT(i, 0u);
            EXPECT_EQ(sohr[i - 1], (std::pair<long, bool>{sohr[i].first, false}));
        }
    EXPECT_EQ(zapisi, (std::vector<long>{6000, 12000}));
}

TEST_F(SimLoop, LoweringTheIntervalNeverStopsAutosaving)
{
    int zapisei = 0;
    shagi.Sohr_Sostoyanie = [&](bool p) { zapisei += p; };
    tek_desyat = 9;
    // 300 s is already past the new limit of 120 s. A test for equality would never be met again;
    // the write must come at the next tenth 0 and clear the count, and the next one 1200 steps
    // later.
    schet_sohr = 300; // five minutes run up under an interval of 10
    mas_nastr[4] = 2; // lowered to 2 minutes without the reset
    Shag_Modeli();
    EXPECT_EQ(zapisei, 1);
    EXPECT_EQ(schet_sohr, 0);
    for (int i = 0; i < 1200; ++i) Shag_Modeli();
    EXPECT_EQ(zapisei, 2);
}

TEST_F(SimLoop, StepDepthCountsNestedStepsAndSurvivesAnError)
{
    int glubina = -1;
    shagi.Dvizhenie = [&] { glubina = Glubina_Shaga(); };
    Shag_Modeli();
    EXPECT_EQ(glubina, 1);
    // The error leaves the step by an exception, so the depth has to be lowered during unwinding;
    // otherwise later steps would look nested.
    shagi.Dvizhenie = [] { Oshibka(QStringLiteral("сбой")); };
    EXPECT_THROW(Shag_Modeli(), EPult);
    EXPECT_EQ(Glubina_Shaga(), 0);
}

} // namespace
