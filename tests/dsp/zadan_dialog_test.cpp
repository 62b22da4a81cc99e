/** @file zadan_dialog_test.cpp The task dialog's rules on the bundled line: each station's set-up, the kind and
 *  direction rules, "OK" handed to the right check with the right slots, the pre-checks' messages, the
 *  junction guards, the cancel and the list of current tasks. */
#include "dsp_liniya.h"

#include "dsp/zadan_dialog.h"
#include "model/topologiya.h"

namespace pult::test {

using namespace Vid_Zadan;

class Dialog_DSP : public DSP_Liniya {
public:
    TDialog_DSP d;
    /** The button of track put in the dialog set up for its station, -1 when there is none. */
    int Knopka_Puti(int put) const
    {
        for (int i = 0; i < kol_putei_dialoga; ++i)
            if (d.nomer[static_cast<size_t>(i)] == put) return i;
        return -1;
    }
    /** The dialog made anew and opened for station st, kind vid chosen and, unless napr is -1, direction napr;
     *  false (nothing chosen) when the station has no dialog. */
    bool Otkrit_Dialog(int st, int vid, int napr = -1)
    {
        d = TDialog_DSP{};
        if (!d.Otkrit(st)) return false;
        d.Vibrat_Vid(vid);
        if (napr >= 0) d.Vibrat_Napr(napr);
        return true;
    }
    void Zadanie(int slot, int put, int chet)
    {
        Slot(slot).zadan_put = static_cast<uint8_t>(put);
        Slot(slot).zadan_chet = static_cast<uint8_t>(chet);
    }
};

/** Every row of "OK": station, kind, direction → the slots written, with the task's parity. Departures find a
 *  train of their parity on the track, the others a free track; the default track of the station is used. */
TEST_F(Dialog_DSP, DispatchRows)
{
    constexpr int N = Napr_Zadan::Nijn, Y = Napr_Zadan::Noyab, _ = -1;
    struct {
        int st, vid, napr;
        int slot1, slot2, chet; // the slots written (slot2 -1 none) and the task's parity
    } const tabl[] = {
        {1, OtprNCh, _, 0, -1, 1},  {1, PriemCh, _, 0, -1, 0},  {3, OtprCh, _, 8, -1, 0},   {3, PriemNCh, _, 8, -1, 1},
        {3, OtprNCh, _, 9, -1, 1},  {3, PriemCh, _, 9, -1, 0},  {3, ProhCh, _, 9, 8, 0},    {3, ProhNCh, _, 8, 9, 1},
        {5, OtprCh, _, 10, -1, 0},  {5, PriemNCh, _, 10, -1, 1}, {5, OtprNCh, _, 11, -1, 1}, {5, PriemCh, _, 11, -1, 0},
        {5, ProhCh, _, 11, 10, 0},  {5, ProhNCh, _, 10, 11, 1}, {7, OtprNCh, _, 3, -1, 1},  {7, PriemCh, _, 3, -1, 0},
        {7, OtprCh, N, 1, -1, 0},   {7, PriemNCh, N, 1, -1, 1}, {7, ProhCh, N, 3, 1, 0},    {7, ProhNCh, N, 1, 3, 1},
        {7, OtprCh, Y, 2, -1, 0},   {7, PriemNCh, Y, 2, -1, 1}, {7, ProhCh, Y, 3, 2, 0},    {7, ProhNCh, Y, 2, 3, 1},
        {12, OtprCh, _, 4, -1, 0},  {12, PriemNCh, _, 4, -1, 1}, {12, PriemCh, _, 5, -1, 0},
    };
    for (const auto &t : tabl) {
        SetUp();
        ASSERT_TRUE(Otkrit_Dialog(t.st, t.vid, t.napr));
        const int put = d.Vspom1();
        ASSERT_GT(put, 0);
        const bool otpr = t.vid == OtprCh || t.vid == OtprNCh;
        if (otpr) Ust(Vspom2(t.st, put), t.chet == 1 ? 1 : 2);
        const std::string imya = std::to_string(t.st) + "/" + std::to_string(t.vid) + "/" + std::to_string(t.napr);
        EXPECT_TRUE(d.OK()) << imya;
        EXPECT_EQ(porti.Teksti(), QStringList{QStringLiteral("Задание принято")}) << imya;
        for (size_t i = 0; i < Zadan_DSP.Count(); ++i) {
            const bool nash = static_cast<int>(i) == t.slot1 || static_cast<int>(i) == t.slot2;
            EXPECT_EQ(Slot(static_cast<int>(i)).zadan_put, nash ? put : 0) << imya << " slot " << i;
            if (nash) {
                EXPECT_EQ(Slot(static_cast<int>(i)).zadan_chet, t.chet) << imya << " slot " << i;
            }
        }
        if (t.slot2 >= 0) EXPECT_EQ(Slot(t.slot2).zadan_zaderjka, 5) << imya;
    }
}

/** The approach and exit sections and the line sections of the rows: an oncoming train on the pass's line
 *  section refuses it; a train on an approach section shortens an arrival's wait. */
TEST_F(Dialog_DSP, RowSectionsReachTheChecks)
{
    struct { int st, vid, napr, L, E; const char *otvet; } const tabl[] = {
        {3, ProhCh, -1, 2, 71, "Перегон занят нечетным"},
        {3, ProhNCh, -1, 3, 78, "Перегон занят четным"},
        {5, ProhCh, -1, 4, 111, "Перегон занят нечетным"},
        {5, ProhNCh, -1, 5, 136, "Перегон занят четным"},
        {7, ProhCh, Napr_Zadan::Nijn, 6, 183, "Перегон занят нечетным"},
        {7, ProhNCh, Napr_Zadan::Nijn, 7, 193, "Перегон занят четным"},
        {7, ProhCh, Napr_Zadan::Noyab, 12, 184, "Перегон занят нечетным"},
    };
    for (const auto &t : tabl) {
        SetUp();
        ASSERT_TRUE(Otkrit_Dialog(t.st, t.vid, t.napr)) << t.st;
        const bool nechet = t.vid == ProhNCh;
        Ust_Lampu(Dat(Zapis_Pereg(t.L) + (nechet ? 7u : 8u)), Lamp::Krasn);
        EXPECT_FALSE(d.OK()) << t.st << " " << t.L;
        EXPECT_EQ(porti.Teksti(), QStringList{QString::fromUtf8(t.otvet)}) << t.st << " " << t.L;
        // With the exit section occupied the oncoming train is already at the station: accepted.
        porti.selektor.clear();
        Ust(t.E, nechet ? 2 : 1);
        EXPECT_TRUE(d.OK()) << t.st << " " << t.L;
    }
    struct { int st, vid, napr, A, B; } const priem[] = {
        {1, PriemCh, -1, 17, 18},  {3, PriemNCh, -1, 69, 70},   {3, PriemCh, -1, 79, 80},   {5, PriemNCh, -1, 109, 110},
        {5, PriemCh, -1, 137, 138}, {7, PriemCh, -1, 205, 206}, {7, PriemNCh, 0, 181, 182}, {7, PriemNCh, 1, 349, 350},
        {12, PriemNCh, -1, 298, 299},
    };
    for (const auto &t : priem) {
        for (int zanyata : {t.A, t.B}) {
            int dolgo = 0;
            for (int k = 0; k < 40; ++k) {
                SetUp();
                Randomize(static_cast<uint32_t>(k + 1));
                ASSERT_TRUE(Otkrit_Dialog(t.st, t.vid, t.napr)) << t.st;
                Ust(zanyata, 3);
                ASSERT_TRUE(d.OK()) << t.st << " " << zanyata;
                for (size_t i = 0; i < Zadan_DSP.Count(); ++i)
                    if (Slot(static_cast<int>(i)).zadan_put > 0) dolgo = std::max<int>(dolgo, Slot(static_cast<int>(i)).zadan_zaderjka);
            }
            EXPECT_LE(dolgo, 20) << t.st << " approach " << zanyata;
        }
    }
}

/** The pre-checks' refusals and questions with their exact texts. */
TEST_F(Dialog_DSP, PreCheckMessages)
{
    const QString ok = QStringLiteral("Задание принято");
    struct TSluchai {
        const char *imya;
        int st, vid, napr, put;
        std::function<void(Dialog_DSP &)> ust;
        QStringList teksti;
    };
    const TSluchai tabl[] = {
        {"1: receive on I", 1, PriemCh, -1, 1, [](Dialog_DSP &) {}, {QStringLiteral("На I-й путь принимать нельзя")}},
        {"1: receive, placing slot 6", 1, PriemCh, -1, 3, [](Dialog_DSP &f) { f.Zadanie(6, 3, 1); },
         {QStringLiteral("На данный путь уже есть задание на прием нечетного")}},
        {"1: receive, placing slot 7", 1, PriemCh, -1, 3, [](Dialog_DSP &f) { f.Zadanie(7, 3, 1); },
         {QStringLiteral("На данный путь уже есть задание на прием нечетного")}},
        {"1: receive on IA, I occupied", 1, PriemCh, -1, 101, [](Dialog_DSP &) { Ust(1, 2); }, {QStringLiteral("I-й путь занят")}},
        {"1: receive on 7, I occupied", 1, PriemCh, -1, 7, [](Dialog_DSP &) { Ust(1, 2); }, {ok}},
        {"1: send from 2A, I locked", 1, OtprNCh, -1, 102, [](Dialog_DSP &) { Ust(1, 4); Ust(Vspom2(1, 102), 1); },
         {QStringLiteral("I-й путь под маршрутом\r\nОтправить состав после его освобождения?"), ok}},
        {"1: send from 2A, I occupied", 1, OtprNCh, -1, 102, [](Dialog_DSP &) { Ust(1, 1); Ust(Vspom2(1, 102), 1); },
         {QStringLiteral("I-й путь занят\r\nОтправить состав после его освобождения?"), ok}},
        {"1: send from 7, I occupied", 1, OtprNCh, -1, 7, [](Dialog_DSP &) { Ust(1, 1); Ust(Vspom2(1, 7), 1); }, {ok}},
        {"3: odd arrival, even one on the track", 3, PriemNCh, -1, 3, [](Dialog_DSP &f) { f.Zadanie(9, 3, 0); },
         {QStringLiteral("На данный путь уже есть задание на прием четного")}},
        {"3: even arrival, odd one on the track", 3, PriemCh, -1, 3, [](Dialog_DSP &f) { f.Zadanie(8, 3, 1); },
         {QStringLiteral("На данный путь уже есть задание на прием нечетного")}},
        {"3: even arrival, odd one on another track", 3, PriemCh, -1, 3, [](Dialog_DSP &f) { f.Zadanie(8, 4, 1); }, {ok}},
        {"5: odd arrival, even one on the track", 5, PriemNCh, -1, 5, [](Dialog_DSP &f) { f.Zadanie(11, 5, 0); },
         {QStringLiteral("На данный путь уже есть задание на прием четного")}},
        {"5: even arrival, odd one on the track", 5, PriemCh, -1, 5, [](Dialog_DSP &f) { f.Zadanie(10, 5, 1); },
         {QStringLiteral("На данный путь уже есть задание на прием нечетного")}},
        {"7: even arrival, odd one from Ноябрьск", 7, PriemCh, -1, 5, [](Dialog_DSP &f) { f.Zadanie(2, 5, 1); },
         {QStringLiteral("На данный путь уже есть задание на прием нечетного")}},
        {"7: even arrival, odd one from Нижневартовск", 7, PriemCh, -1, 2, [](Dialog_DSP &f) { f.Zadanie(1, 2, 1); },
         {QStringLiteral("На данный путь уже есть задание на прием нечетного")}},
        {"12: odd arrival, even one on the track", 12, PriemNCh, -1, 103, [](Dialog_DSP &f) { f.Zadanie(5, 103, 0); },
         {QStringLiteral("На данный путь уже есть задание на прием четного")}},
        {"12: even arrival, odd one on the track", 12, PriemCh, -1, 103, [](Dialog_DSP &f) { f.Zadanie(4, 103, 1); },
         {QStringLiteral("На данный путь уже есть задание на прием нечетного")}},
        // The junction guards: Нижневартовск tasks lie on tracks of smaller position than Ноябрьск ones.
        {"7: Нижн. on 3 below Ноябр. on 5", 7, PriemNCh, Napr_Zadan::Nijn, 3, [](Dialog_DSP &f) { f.Zadanie(2, 5, 0); }, {ok}},
        {"7: Нижн. on 5, Ноябр. on 5", 7, PriemNCh, Napr_Zadan::Nijn, 5, [](Dialog_DSP &f) { f.Zadanie(2, 5, 0); },
         {QStringLiteral("Выполняется задание на(с) Ноябрьск(а)")}},
        {"7: Нижн. pass on 7, Ноябр. on 5", 7, ProhCh, Napr_Zadan::Nijn, 7, [](Dialog_DSP &f) { f.Zadanie(2, 5, 0); },
         {QStringLiteral("Выполняется задание на(с) Ноябрьск(а)")}},
        {"7: Ноябр. on I above Нижн. on 2", 7, PriemNCh, Napr_Zadan::Noyab, 1, [](Dialog_DSP &f) { f.Zadanie(1, 2, 0); }, {ok}},
        {"7: Ноябр. on I, Нижн. on 3", 7, OtprCh, Napr_Zadan::Noyab, 1, [](Dialog_DSP &f) { f.Zadanie(1, 3, 0); },
         {QStringLiteral("Выполняется задание на(с) Нижневартовск(а)")}},
    };
    for (const TSluchai &t : tabl) {
        SetUp();
        ASSERT_TRUE(Otkrit_Dialog(t.st, t.vid, t.napr)) << t.imya;
        d.Vibrat_Put(Knopka_Puti(t.put));
        ASSERT_EQ(d.Vspom1(), t.put) << t.imya;
        t.ust(*this);
        d.OK();
        EXPECT_EQ(porti.Teksti(), t.teksti) << t.imya;
    }
}

/** A question of the pre-checks answered with Cancel ends "OK" with nothing written. */
TEST_F(Dialog_DSP, PreCheckQuestionCancelled)
{
    d.Otkrit(1);
    d.Vibrat_Vid(OtprNCh);
    d.Vibrat_Put(Knopka_Puti(102));
    Ust(1, 1);
    Ust(Vspom2(1, 102), 1);
    porti.otvet = 1;
    EXPECT_FALSE(d.OK());
    EXPECT_EQ(porti.selektor.size(), 1);
    EXPECT_EQ(Slot(0).zadan_put, 0);
}

/** The set-up of each station. */
TEST_F(Dialog_DSP, StationSetUp)
{
    struct {
        int st;
        const char *zag;
        int put, vid, shirina, x_ok, x_zakrit, x_otmena;
        std::array<bool, 6> vidi;
        int vkl; // enabled track buttons
    } const tabl[] = {
        {1, "Задание для ДСП Нижневартовск-I", 101, PriemCh, 310, 118, 206, 30, {true, false, false, false, true, false}, 11},
        {3, "Задание для ДСП Мегион", 1, PriemCh, 310, 118, 206, 30, {true, true, true, true, true, true}, 6},
        {5, "Задание для ДСП Лангепас", 1, PriemCh, 310, 118, 206, 30, {true, true, true, true, true, true}, 7},
        {7, "Задание для ДСП Ульт-Ягун", 1, PriemCh, 485, 203, 291, 115, {true, true, true, true, true, true}, 8},
        {12, "Задание для ДСП Сургут", 101, OtprCh, 310, 118, 206, 30, {true, true, false, true, false, false}, 10},
    };
    for (const auto &t : tabl) {
        ASSERT_TRUE(Otkrit_Dialog(7, OtprCh, Napr_Zadan::Noyab)); // left over from an earlier opening
        ASSERT_TRUE(d.Otkrit(t.st));
        EXPECT_EQ(d.zagolovok, QString::fromUtf8(t.zag));
        EXPECT_EQ(d.tag, t.st);
        EXPECT_EQ(d.Vspom1(), t.put) << t.st;
        EXPECT_EQ(d.vid, t.vid) << t.st;
        EXPECT_EQ(d.vid_vkl, t.vidi) << t.st;
        EXPECT_EQ(std::count(d.put_vkl.begin(), d.put_vkl.end(), true), t.vkl) << t.st;
        EXPECT_EQ(d.shirina, t.shirina);
        EXPECT_EQ(d.x_ok, t.x_ok);
        EXPECT_EQ(d.x_zakrit, t.x_zakrit);
        EXPECT_EQ(d.x_otmena, t.x_otmena);
        EXPECT_EQ(d.panel_napr, t.st == 7);
        for (int i = 0; i < kol_putei_dialoga; ++i)
            EXPECT_EQ(d.put_vkl[static_cast<size_t>(i)], d.nomer[static_cast<size_t>(i)] > 0) << t.st << " " << i;
        if (t.st == 7) {
            EXPECT_EQ(d.napr, Napr_Zadan::Nijn);
            EXPECT_EQ(d.napr_vkl, (std::array<bool, 2>{false, false}));
        }
    }
    EXPECT_FALSE(d.Otkrit(2));
    EXPECT_EQ(d.tag, 12);
    d.tag = 2;
    EXPECT_EQ(d.Vspom1(), 0);
}

/** The kind and direction rules at the junction, one press after another. */
TEST_F(Dialog_DSP, ClickRules)
{
    const std::array<bool, 2> vkl{true, true}, vikl{false, false};
    constexpr int kind = 0, dir = 1, track = 2;
    struct {
        int chto, kakoi;
        int put;              // the checked track afterwards
        bool chetnie_vkl;     // tracks 8, 6, 4, 2 enabled
        std::array<bool, 2> napr_vkl;
        int napr;
    } const shagi_[] = {
        {track, 1, 6, true, vikl, 0},                  // track 6 chosen
        {kind, OtprCh, 6, true, vkl, 0},               // departure: direction buttons on
        {dir, Napr_Zadan::Noyab, 1, false, vkl, 1},    // towards Ноябрьск: I instead of 6, 8..2 off
        {track, 0, 1, false, vkl, 1},                  // a disabled track cannot be chosen
        {kind, PriemCh, 1, true, vikl, 1},             // from the Сургут side: directions off, 8..2 on, Ноябрьск kept
        {kind, PriemNCh, 1, false, vkl, 1},            // back to the branch side: the Ноябрьск rule again
        {kind, ProhNCh, 1, false, vkl, 1},
        {kind, OtprNCh, 1, true, vikl, 1},
        {kind, ProhCh, 1, false, vkl, 1},
        {dir, Napr_Zadan::Nijn, 1, true, vkl, 0},
        {track, 0, 8, true, vkl, 0},
        {dir, Napr_Zadan::Nijn, 8, true, vkl, 0},      // already checked: nothing
        {kind, ProhCh, 8, true, vkl, 0},
    };
    d.Otkrit(7);
    int n = 0;
    for (const auto &s : shagi_) {
        if (s.chto == kind) d.Vibrat_Vid(s.kakoi);
        if (s.chto == dir) d.Vibrat_Napr(s.kakoi);
        if (s.chto == track) d.Vibrat_Put(s.kakoi);
        EXPECT_EQ(d.Vspom1(), s.put) << "step " << n;
        for (int i = 0; i < 4; ++i) EXPECT_EQ(d.put_vkl[static_cast<size_t>(i)], s.chetnie_vkl) << "step " << n;
        for (int i = 4; i < 8; ++i) EXPECT_TRUE(d.put_vkl[static_cast<size_t>(i)]) << "step " << n;
        EXPECT_EQ(d.napr_vkl, s.napr_vkl) << "step " << n;
        EXPECT_EQ(d.napr, s.napr) << "step " << n;
        ++n;
    }
    // Elsewhere the direction buttons change too, hidden, and the tracks do not follow them.
    d.Otkrit(3);
    d.Vibrat_Vid(OtprCh);
    EXPECT_EQ(d.napr_vkl, vkl);
    d.Vibrat_Napr(Napr_Zadan::Noyab);
    d.Vibrat_Vid(PriemCh);
    EXPECT_EQ(d.napr_vkl, vikl);
    EXPECT_EQ(d.napr, Napr_Zadan::Noyab);
}

/** The list of current tasks by what the slots hold. */
TEST_F(Dialog_DSP, TaskList)
{
    struct {
        int st;
        std::vector<std::array<int, 3>> zadaniya; // slot, track, parity
        const char *spisok;
    } const tabl[] = {
        {3, {}, "нет"},
        {3, {{8, 3, 1}, {9, 4, 0}}, "Принять нечетный на 3-й путь\n\rПринять четный на 4-й путь"},
        {3, {{8, 4, 0}, {9, 4, 0}}, "Напроход четный по 4-му пути\n\r"},
        {3, {{8, 3, 0}, {9, 5, 1}}, "Отправить четный с 3-го пути\n\rОтправить нечетный с 5-го пути"},
        {3, {{8, 4, 0}, {9, 4, 1}}, "Отправить четный с 4-го пути\n\rОтправить нечетный с 4-го пути"}, // same track, both listed
        {5, {{10, 2, 1}, {11, 2, 1}}, "Напроход нечетный по 2-му пути\n\r"},
        {1, {{0, 101, 0}, {6, 3, 1}, {7, 5, 1}},
         "Принять четный на IА путь\n\rВыставить из тупика нечетный на 3-й путь\n\rВыставить из тупика нечетный на 5-й путь"},
        {1, {{0, 7, 1}}, "Отправить нечетный с 7-го пути\n\r"},
        {7, {{3, 2, 0}, {1, 2, 0}}, "Напроход четный по 2-му пути на Нижневартовск\n\r"},
        {7, {{3, 5, 1}, {2, 5, 1}}, "Напроход нечетный по 5-му пути с Ноябрьска\n\r"},
        {7, {{1, 4, 0}, {2, 5, 1}, {3, 3, 0}},
         "Отправить четный с 4-го пути на Нижневартовск\n\rПринять нечетный на 5-й путь с Ноябрьска\n\rПринять четный на 3-й путь"},
        {7, {{1, 3, 1}, {3, 3, 0}}, "Принять нечетный на 3-й путь с Нижневартовска\n\rПринять четный на 3-й путь"},
        {12, {{4, 103, 0}, {5, 101, 0}}, "Отправить четный с 3А пути\n\rПринять четный на IА путь"},
        {12, {{4, 117, 1}}, "Принять нечетный на 17А путь\n\r"},
        {5, {{8, 3, 1}}, "нет"}, // another station's task
    };
    for (const auto &t : tabl) {
        SetUp();
        for (const auto &z : t.zadaniya) Zadanie(z[0], z[1], z[2]);
        EXPECT_EQ(Spisok_Zadan(t.st), QString::fromUtf8(t.spisok)) << t.spisok;
    }
    EXPECT_EQ(Spisok_Zadan(0), QStringLiteral("нет"));
    EXPECT_EQ(Spisok_Zadan(200), QStringLiteral("нет"));
}

/** "Отмена": every task of the station ended, a pending change of its line section towards departures out of
 *  the throat withdrawn, the answer without sound. */
TEST_F(Dialog_DSP, CancelEveryTask)
{
    EXPECT_EQ(Otmenit_Zadaniya(3), QStringLiteral("Текущих заданий нет"));
    ASSERT_EQ(porti.selektor.size(), 1);
    EXPECT_EQ(porti.selektor[0].ikona, Ikona_Okna::Info);
    Zadanie(8, 3, 0);
    Slot(8).zadan_zaderjka = 255;
    Slot(8).schet_zaprosa = 4;
    Zadanie(9, 4, 0);
    Zadanie(10, 2, 0);
    Per(2).napr_ab_cel = 0;
    Per(2).schet_smeni = 7;
    Per(2).faza_smeni = 3;
    Per(3).napr_ab_cel = 0; // towards the odd throat's arrivals: stays
    Per(3).schet_smeni = 7;
    EXPECT_EQ(Otmenit_Zadaniya(3), QStringLiteral("Все задания отменены"));
    for (int i : {8, 9}) {
        EXPECT_EQ(Slot(i).zadan_put, 0);
        EXPECT_EQ(Slot(i).zadan_zaderjka, 0);
        EXPECT_EQ(Slot(i).schet_zaprosa, 0);
    }
    EXPECT_EQ(Slot(10).zadan_put, 2);
    EXPECT_EQ(Per(2).napr_ab_cel, 2);
    EXPECT_EQ(Per(2).schet_smeni, 0);
    EXPECT_EQ(Per(2).faza_smeni, 0);
    EXPECT_EQ(Per(3).napr_ab_cel, 0);
    EXPECT_EQ(Per(3).schet_smeni, 7);
}

} // namespace pult::test

namespace pult::test {

/** The junction: a Ноябрьск departure on track 5 guards the tracks from 5 on against a Нижневартовск departure;
 *  on track 3 the departure check itself answers. A suspended arrival is listed and cancelled. */
TEST_F(Dialog_DSP, JunctionGuardAndSuspendedTask)
{
    Zadanie(2, 5, 0);
    for (const auto &[put, otvet] : {std::pair{7, "Выполняется задание на(с) Ноябрьск(а)"}, std::pair{3, "Нечего отправлять с 3-го пути"}}) {
        porti.selektor.clear();
        d.Otkrit(7);
        d.Vibrat_Vid(OtprCh);
        d.Vibrat_Napr(Napr_Zadan::Nijn);
        d.Vibrat_Put(Knopka_Puti(put));
        EXPECT_FALSE(d.OK());
        EXPECT_EQ(porti.Teksti(), QStringList{QString::fromUtf8(otvet)}) << put;
        EXPECT_EQ(porti.selektor[0].ikona, Ikona_Okna::Oshibka);
    }
    SetUp();
    Zadanie(3, 6, 0);
    Slot(3).zadan_zaderjka = 255;
    EXPECT_EQ(Spisok_Zadan(7), QStringLiteral("Принять четный на 6-й путь"));
    EXPECT_EQ(Otmenit_Zadaniya(7), QStringLiteral("Все задания отменены"));
    EXPECT_EQ(Slot(3).zadan_put, 0);
    EXPECT_EQ(Slot(3).zadan_zaderjka, 0);
    EXPECT_EQ(Spisok_Zadan(7), QStringLiteral("нет"));
}

} // namespace pult::test
