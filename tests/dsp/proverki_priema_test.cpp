/** @file proverki_priema_test.cpp The arrival and pass checks of a task on the bundled line: what stands on
 *  the chosen track, the trainee's answer to a question, the line section, the slots taken (also while a
 *  question is open), and what is written on acceptance. */
#include "dsp_liniya.h"

#include "dsp/proverki_zadan.h"
#include "model/topologiya.h"

namespace pult::test {

namespace {
const QString vopros_priema = QStringLiteral("\r\nПринять состав после его освобождения?");
const QString vopros_prohoda = QStringLiteral("\r\nПринять состав напроход после его освобождения?");
} // namespace

class Proverka_Priema : public DSP_Liniya {};

/** Arrivals at station 3 on track 3, odd through slot 8 and even through slot 9. */
TEST_F(Proverka_Priema, ArrivalMessages)
{
    const int S = Vspom2(3, 3);
    struct TSluchai {
        const char *imya;
        int p, sost, otvet; // parity, state of the track, button answered
        QStringList teksti;
        bool prinyato;
    };
    const QString ok = QStringLiteral("Задание принято");
    const TSluchai tabl[] = {
        {"free", 1, 0, 0, {ok}, true},
        {"odd train, odd arrival, OK", 1, 1, 0, {QStringLiteral("3-й путь занят") + vopros_priema, ok}, true},
        {"odd train, odd arrival, Cancel", 1, 1, 1, {QStringLiteral("3-й путь занят") + vopros_priema}, false},
        {"shunting, OK", 1, 3, 0, {QStringLiteral("3-й путь занят") + vopros_priema, ok}, true},
        {"even train, odd arrival", 1, 2, 0, {QStringLiteral("3-й путь занят четным")}, false},
        {"odd train, even arrival", 0, 1, 0, {QStringLiteral("3-й путь занят нечетным")}, false},
        {"even train, even arrival, OK", 0, 2, 0, {QStringLiteral("3-й путь занят") + vopros_priema, ok}, true},
        {"locked, OK", 0, 4, 0, {QStringLiteral("3-й путь под маршрутом") + vopros_priema, ok}, true},
        {"locked, Cancel", 1, 4, 1, {QStringLiteral("3-й путь под маршрутом") + vopros_priema}, false},
    };
    for (const TSluchai &t : tabl) {
        SetUp();
        Ust(S, t.sost);
        porti.otvet = t.otvet;
        const int slot = t.p == 1 ? 8 : 9;
        const bool r = t.p == 1 ? Vsp_Zadan_DSP_priem(3, 3, 8, 69, 70, 1) : Vsp_Zadan_DSP_priem(3, 3, 9, 79, 80, 0);
        EXPECT_EQ(r, t.prinyato) << t.imya;
        EXPECT_EQ(porti.Teksti(), t.teksti) << t.imya;
        if (!porti.selektor.isEmpty()) {
            const bool vopros = t.teksti[0].contains(QStringLiteral("\r\n"));
            EXPECT_EQ(porti.selektor[0].knopki.size(), vopros ? 2 : 1) << t.imya;
            EXPECT_EQ(porti.selektor[0].ikona, t.teksti[0] == ok ? Ikona_Okna::Info : (vopros ? Ikona_Okna::Info : Ikona_Okna::Oshibka)) << t.imya;
        }
        const TRec_Zadan_DSP &z = Slot(slot);
        EXPECT_EQ(z.zadan_put, t.prinyato ? 3 : 0) << t.imya;
        if (t.prinyato) {
            EXPECT_EQ(z.zadan_chet, t.p) << t.imya;
            EXPECT_GE(z.zadan_zaderjka, 5);
            EXPECT_LE(z.zadan_zaderjka, 80);
            EXPECT_LE(z.zadan_faza, 9);
        }
    }
}

/** A slot already holding a task: refused before anything is asked; a task given while the question is
 *  open is kept, and the answer is that a task is already running. */
TEST_F(Proverka_Priema, SlotTakenBeforeAndDuringTheQuestion)
{
    Slot(8).zadan_put = 5;
    EXPECT_FALSE(Vsp_Zadan_DSP_priem(3, 3, 8, 69, 70, 1));
    EXPECT_EQ(porti.Teksti(), QStringList{QStringLiteral("Задание уже выполняется")});
    EXPECT_EQ(Slot(8).zadan_put, 5);

    SetUp();
    Ust(Vspom2(3, 3), 1);
    porti.pri_okne = [&](const TSelektor_Okno &o) {
        if (o.knopki.size() == 2) Slot(8).zadan_put = 6;
        return 0;
    };
    EXPECT_FALSE(Vsp_Zadan_DSP_priem(3, 3, 8, 69, 70, 1));
    ASSERT_EQ(porti.selektor.size(), 2);
    EXPECT_EQ(porti.selektor[1].tekst, QStringLiteral("Задание уже выполняется"));
    EXPECT_EQ(Slot(8).zadan_put, 6);
}

/** The arrival's wait: 5..20 s without approach sections or with a train on one, up to 80 s with both free;
 *  the placing count is cleared. */
TEST_F(Proverka_Priema, ArrivalDelay)
{
    int dolgo_12 = 0, dolgo_3 = 0, dolgo_zanyat = 0;
    for (int i = 0; i < 60; ++i) {
        Slot(5) = TRec_Zadan_DSP{Slot(5).gorl_stanz, Slot(5).gorl_chet, Slot(5).gorl_pereg};
        Slot(5).schet_vistav = 7;
        ASSERT_TRUE(Vsp_Zadan_DSP_priem(12, 101, 5, 0, 0, 0));
        dolgo_12 = std::max<int>(dolgo_12, Slot(5).zadan_zaderjka);
        EXPECT_EQ(Slot(5).schet_vistav, 0);
        Slot(8).zadan_put = 0;
        ASSERT_TRUE(Vsp_Zadan_DSP_priem(3, 3, 8, 69, 70, 1));
        dolgo_3 = std::max<int>(dolgo_3, Slot(8).zadan_zaderjka);
        Slot(8).zadan_put = 0;
        Ust(70, 1);
        ASSERT_TRUE(Vsp_Zadan_DSP_priem(3, 3, 8, 69, 70, 1));
        dolgo_zanyat = std::max<int>(dolgo_zanyat, Slot(8).zadan_zaderjka);
        Slot(8).zadan_put = 0;
        Ust(70, 0);
    }
    EXPECT_LE(dolgo_12, 20);
    EXPECT_LE(dolgo_zanyat, 20);
    EXPECT_GT(dolgo_3, 20);
    EXPECT_LE(dolgo_3, 80);
}

/** Even passes at station 3 on track 3 (in through slot 9, out through slot 8 by group 11 onto line section 2,
 *  exit section 71). */
TEST_F(Proverka_Priema, PassMessages)
{
    const int S = Vspom2(3, 3);
    const QString ok = QStringLiteral("Задание принято");
    struct TSluchai {
        const char *imya;
        std::function<void()> ust;
        QStringList teksti;
    };
    const TSluchai tabl[] = {
        {"free", [] {}, {ok}},
        {"even train leaving", [&] { Ust(S, 2); sost_gr_str[11] = 3; Ust(Vich_Sl_Sekz(S, 0), 2); },
         {QStringLiteral("3-й путь занят") + vopros_prohoda, ok}},
        {"even train, exit laid for another track", [&] { Ust(S, 2); sost_gr_str[11] = 4; Ust(Vich_Sl_Sekz(S, 0), 2); },
         {QStringLiteral("3-й путь занят")}},
        {"even train standing", [&] { Ust(S, 2); sost_gr_str[11] = 3; }, {QStringLiteral("3-й путь занят")}},
        {"locked, train leaving", [&] { Ust(S, 4); sost_gr_str[11] = 3; Ust(Vich_Sl_Sekz(S, 0), 2); },
         {QStringLiteral("3-й путь под маршрутом") + vopros_prohoda, ok}},
        {"even train leaving, Cancel", [&] { Ust(S, 2); sost_gr_str[11] = 3; Ust(Vich_Sl_Sekz(S, 0), 2); porti.otvet = 1; },
         {QStringLiteral("3-й путь занят") + vopros_prohoda}},
        {"locked, train leaving, Cancel", [&] { Ust(S, 4); sost_gr_str[11] = 3; Ust(Vich_Sl_Sekz(S, 0), 2); porti.otvet = 1; },
         {QStringLiteral("3-й путь под маршрутом") + vopros_prohoda}},
        {"locked", [&] { Ust(S, 4); }, {QStringLiteral("3-й путь под маршрутом")}},
        {"shunting", [&] { Ust(S, 3); }, {QStringLiteral("3-й путь занят маневровым")}},
        {"odd train", [&] { Ust(S, 1); }, {QStringLiteral("3-й путь занят нечетным")}},
        {"oncoming odd train", [&] { Ust_Lampu(Dat(Zapis_Pereg(2) + 8), Lamp::Krasn); }, {QStringLiteral("Перегон занят нечетным")}},
        {"oncoming train at the exit", [&] { Ust_Lampu(Dat(Zapis_Pereg(2) + 8), Lamp::Krasn); Ust(71, 1); }, {ok}},
        {"line set towards the station", [&] { Per(2).napr_ab = 1; Ust(52, 1); }, {ok}},
        {"arrival slot taken", [&] { Slot(9).zadan_put = 6; }, {QStringLiteral("Задание уже выполняется")}},
        {"departure slot taken", [&] { Slot(8).zadan_put = 6; }, {QStringLiteral("Задание уже выполняется")}},
    };
    for (const TSluchai &t : tabl) {
        SetUp();
        t.ust();
        const uint8_t pr0 = Slot(9).zadan_put, ot0 = Slot(8).zadan_put;
        const bool r = Vsp_Zadan_DSP_proh(3, 3, 9, 8, 11, 255, 2, 71, 79, 80, 0);
        EXPECT_EQ(porti.Teksti(), t.teksti) << t.imya;
        const bool prinyato = t.teksti.back() == ok;
        EXPECT_EQ(r, prinyato) << t.imya;
        if (prinyato) {
            EXPECT_EQ(Slot(9).zadan_put, 3) << t.imya;
            EXPECT_EQ(Slot(8).zadan_put, 3) << t.imya;
            EXPECT_EQ(Slot(9).zadan_chet, 0);
            EXPECT_EQ(Slot(8).zadan_chet, 0);
            EXPECT_EQ(Slot(8).zadan_zaderjka, 5);
            EXPECT_LE(Slot(8).zadan_faza, 9);
        } else {
            EXPECT_EQ(Slot(9).zadan_put, pr0) << t.imya;
            EXPECT_EQ(Slot(8).zadan_put, ot0) << t.imya;
        }
    }
}

/** The pass at the junction towards Нижневартовск: the exit throat has two groups, either laid for the track
 *  counts; a task given to the exit slot while the question is open is kept. */
TEST_F(Proverka_Priema, JunctionPassSecondGroupAndTaskGivenMeanwhile)
{
    const int S = Vspom2(7, 3);
    Ust(S, 2);
    sost_gr_str[1] = 4;
    sost_gr_str[2] = 3;
    Ust(Vich_Sl_Sekz(S, 0), 2);
    porti.otvet = 1;
    EXPECT_FALSE(Vsp_Zadan_DSP_proh(7, 3, 3, 1, 1, 2, 6, 183, 205, 206, 0));
    EXPECT_EQ(porti.Teksti(), QStringList{QStringLiteral("3-й путь занят") + vopros_prohoda});
    porti.selektor.clear();
    EXPECT_FALSE(Vsp_Zadan_DSP_proh(7, 3, 3, 1, 1, 255, 6, 183, 205, 206, 0));
    EXPECT_EQ(porti.Teksti(), QStringList{QStringLiteral("3-й путь занят")});
    porti.selektor.clear();
    porti.pri_okne = [&](const TSelektor_Okno &o) {
        if (o.knopki.size() == 2) Slot(1).zadan_put = 5;
        return 0;
    };
    EXPECT_FALSE(Vsp_Zadan_DSP_proh(7, 3, 3, 1, 1, 2, 6, 183, 205, 206, 0));
    EXPECT_EQ(porti.selektor.back().tekst, QStringLiteral("Задание уже выполняется"));
    EXPECT_EQ(Slot(1).zadan_put, 5);
    EXPECT_EQ(Slot(3).zadan_put, 0);
}

/** Slot numbers and sections the list lacks never read or write past a table. */
TEST_F(Proverka_Priema, BadArgumentsDoNotCrash)
{
    EXPECT_FALSE(Vsp_Zadan_DSP_priem(3, 3, 99, 69, 70, 1));
    EXPECT_FALSE(Vsp_Zadan_DSP_proh(3, 3, 9, 99, 11, 255, 2, 71, 79, 80, 0));
    EXPECT_FALSE(Vsp_Zadan_DSP_proh(3, 3, -1, 8, 11, 255, 2, 71, 79, 80, 0));
    EXPECT_TRUE(Vsp_Zadan_DSP_priem(3, 3, 8, 60000, 70000, 1));
    Slot(8).zadan_put = Slot(9).zadan_put = 0;
    EXPECT_TRUE(Vsp_Zadan_DSP_proh(3, 3, 9, 8, 40, 255, 99, 60000, 79, 80, 0));
}

} // namespace pult::test
