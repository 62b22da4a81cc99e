/** @file zadan_dsp_test.cpp The duty officers at work on the bundled line: arrivals counted from the first
 *  sight of a train, departures with their requests, the permission and the direction, the junction's
 *  refusals and its two routes kept apart, Ингуягун, and the data faults that must not stop the line. */
#include "dsp_liniya.h"

#include "dsp/razreshenie.h"
#include "dsp/zadan_dialog.h"
#include "dsp/zadan_dsp.h"
#include "model/topologiya.h"

namespace pult::test {

class Zadan : public DSP_Liniya {
protected:
    /** Puts a task into slot i as the task dialog will. */
    static void Zadanie(int i, int put, int chet, int zaderjka, int faza = 0)
    {
        TRec_Zadan_DSP &z = Slot(i);
        z.zadan_put = static_cast<uint8_t>(put);
        z.zadan_chet = static_cast<uint8_t>(chet);
        z.zadan_zaderjka = static_cast<uint8_t>(zaderjka);
        z.zadan_faza = static_cast<uint8_t>(faza);
        z.schet_vistav = 0;
    }
    /** A train of kind 1 with its head (and tail) on section s, the section occupied in its direction. */
    static TRec_Poezd &Poezd_Na(int s, int napr, int nom, int naznach = 0)
    {
        TRec_Poezd &p = DSP_Liniya::Poezd_Na(s, napr, nom, naznach);
        Ust(s, napr == 1 ? 1 : 2);
        return p;
    }
    /** Steps until the next tenth 0 has been worked (the phase of the tasks here). */
    static void Do_Desyati_0()
    {
        do Shag_Modeli();
        while (tek_desyat != 0);
    }
    static int Sekund_Do(const std::function<bool()> &usl, int max_sek)
    {
        for (int s = 1; s <= max_sek; ++s) {
            Do_Desyati_0();
            if (usl()) return s;
        }
        return -1;
    }
};

TEST_F(Zadan, TrackPositionsAcrossTheJunction)
{
    const int puti[9] = {0, 8, 6, 4, 2, 1, 3, 5, 7};
    for (int poz = 1; poz <= 8; ++poz) {
        EXPECT_EQ(Put_Poz(poz), puti[poz]);
        EXPECT_EQ(Poz_Put(puti[poz]), poz);
    }
    for (int x : {0, 9, 101, -1}) {
        EXPECT_EQ(Poz_Put(x), 0);
        EXPECT_EQ(Put_Poz(x), 0);
    }
}

/** An arrival with delay 8 keeps it while no train is near; once a train is on the third section outside
 *  the entrance it counts 8 .. 1 in eight seconds and the route is set in the ninth. */
TEST_F(Zadan, ArrivalCountsFromTheFirstSightOfATrain)
{
    Per(2).napr_ab = 1; // set for arrivals into station 3
    Zadanie(8, 3, 1, 8);
    Shagi(300);
    EXPECT_EQ(Slot(8).zadan_zaderjka, 8);
    EXPECT_EQ(sost_gr_str[11], 3); // the throat is laid for the track every second it gets that far
    Poezd_Na(68, 1, 2901);
    const int sek = Sekund_Do([] { return Lampa(288) == Lamp::Zelen; }, 30);
    EXPECT_EQ(sek, 9);
    EXPECT_EQ(Sekz(71), 4);
    EXPECT_EQ(Sekz(50), 4);
    EXPECT_EQ(Sekz(Vspom2(3, 3)), 4);
    EXPECT_EQ(Slot(8).zadan_put, 0);
    EXPECT_EQ(Slot(8).zadan_zaderjka, 0);
    EXPECT_TRUE(porti.selektor.isEmpty());
}

/** The train is looked for at most three sections out; a line section set for departures out of the throat
 *  and a lit entry signal keep the arrival waiting without counting. */
TEST_F(Zadan, ArrivalWaitsWithoutCounting)
{
    struct { const char *sluchai; int sekz, napr, lampa; } const tabl[] = {
        {"train four sections out", 67, 1, 0},
        {"line set for departures", 69, 0, 0},
        {"entry signal lit", 69, 1, Lamp::Svetlo},
    };
    for (const auto &t : tabl) {
        SetUp();
        Per(2).napr_ab = static_cast<uint8_t>(t.napr);
        Zadanie(8, 3, 1, 8);
        Poezd_Na(t.sekz, 1, 2901);
        Ust_Lampu(288, t.lampa);
        Shagi(200);
        EXPECT_EQ(Slot(8).zadan_zaderjka, 8) << t.sluchai;
        EXPECT_EQ(Slot(8).zadan_put, 3) << t.sluchai;
    }
}

/** A departure: the duty officer asks 29..89 s after first seeing the train ready, and when the permission
 *  is granted with the box still open the exit opens, 5..20 s plus the 4 s of the direction change later:
 *  the direction turned, the exit locked and green, the permission lamp dark. */
TEST_F(Zadan, DepartureAsksThenOpensWithPermission)
{
    Per(2).napr_ab = 1; // set for arrivals
    const int D = Vspom2(3, 4);
    TRec_Poezd &p = Poezd_Na(D, 0, 2802);
    p.doklad_vid = 4;
    Zadanie(8, 4, 0, 7);
    const int sv = Vich_Sv_Sekz(D, 0);
    int otkrit = -1;
    int nachalo = tek_sek + 60 * tek_min;
    int zapros = -1;
    porti.pri_okne = [&](const TSelektor_Okno &) {
        zapros = tek_sek + 60 * tek_min - nachalo;
        Knopka(16 + 3);
        Knopka(33); // "Разр. Ч"
        EXPECT_EQ(Lampa(322), Lamp::Svetlo);
        nachalo = tek_sek + 60 * tek_min;
        otkrit = Sekund_Do([&] { return Lampa(sv) == Lamp::Zelen; }, 60);
        return 0;
    };
    Shagi(1000);
    ASSERT_EQ(porti.selektor.size(), 1);
    EXPECT_GE(zapros, 29);
    EXPECT_LE(zapros, 90);
    const QString t = porti.selektor[0].tekst;
    EXPECT_TRUE(t.endsWith(QStringLiteral(" разрешение на отправление четного по Мегиону")) ||
                t.endsWith(QStringLiteral(" разрешение на отправление четного.")))
        << t.toStdString();
    EXPECT_TRUE(t.startsWith(QStringLiteral("Диспетчер, жду")) || t.startsWith(QStringLiteral("Диспетчер, дайте")) ||
                t.startsWith(QStringLiteral("Диспетчер, дежурный Мегион, жду")) ||
                t.startsWith(QStringLiteral("Диспетчер, дежурный Мегион, дайте")))
        << t.toStdString();
    EXPECT_GE(otkrit, 8);
    EXPECT_LE(otkrit, 25);
    EXPECT_EQ(Per(2).napr_ab, 0);
    for (int s : {50, 71, 70}) EXPECT_EQ(Sekz(s), 4) << s;
    EXPECT_EQ(sost_gr_str[11], 4);
    EXPECT_EQ(Lampa(322), Lamp::Temno);
    EXPECT_EQ(Slot(8).zadan_put, 0);
    EXPECT_EQ(Slot(8).schet_zaprosa, 0);
}

/** While the request box is open the trainee cancels the task and gives the slot a new departure, whose own
 *  request count the nested steps start: closing the first box leaves that count alone. */
TEST_F(Zadan, RequestCountOfANewTaskSurvivesTheOldBox)
{
    Poezd_Na(Vspom2(3, 4), 0, 2802).doklad_vid = 4;
    Poezd_Na(Vspom2(3, 6), 0, 2804).doklad_vid = 4;
    Zadanie(8, 4, 0, 7);
    int novi = -1;
    porti.pri_okne = [&](const TSelektor_Okno &) {
        porti.pri_okne = nullptr;
        Zadanie(8, 6, 0, 7);
        Slot(8).schet_zaprosa = 0;
        Shagi(20);
        novi = Slot(8).schet_zaprosa;
        return 0;
    };
    for (int i = 0; i < 1000 && porti.selektor.isEmpty(); ++i) Shag_Modeli();
    ASSERT_EQ(porti.selektor.size(), 1);
    EXPECT_GE(novi, 28);
    EXPECT_EQ(Slot(8).zadan_put, 6);
    EXPECT_EQ(Slot(8).schet_zaprosa, novi);
}

/** The request's words by station and parity: none at the terminal stations 1 and 12. */
TEST_F(Zadan, RequestWordsByStation)
{
    struct { int slot, st, chet, put; const char *slova, *po; } const tabl[] = {
        {8, 3, 0, 4, " четного", "Мегиону"},
        {11, 5, 1, 3, " нечетного", "Лангепасу"},
        {0, 1, 1, 2, "", "Нижневартовску-I"},
        {4, 12, 0, 103, "", "Сургуту"},
        {3, 7, 1, 3, " нечетного", "Ульт-Ягуну"},
    };
    for (const auto &t : tabl) {
        SetUp();
        Poezd_Na(Vspom2(t.st, t.put), t.chet, 2000 + t.chet).doklad_vid = 4;
        Zadanie(t.slot, t.put, t.chet, 7);
        porti.otvet = 0;
        for (int i = 0; i < 20 && porti.selektor.size() < 6; ++i) Shagi(1000);
        ASSERT_GE(porti.selektor.size(), 2) << t.st;
        for (const TSelektor_Okno &o : porti.selektor) {
            const QString a = QStringLiteral(" разрешение на отправление") + QString::fromUtf8(t.slova);
            EXPECT_TRUE(o.tekst.endsWith(a + QStringLiteral(" по ") + QString::fromUtf8(t.po)) || o.tekst.endsWith(a + QStringLiteral(".")))
                << o.tekst.toStdString();
        }
    }
}

/** Without a ready train (still within its stop, no departure agreed) the duty officer does nothing, not even
 *  ask; a train whose departure was agreed (report kind 4) is asked for at once. */
TEST_F(Zadan, DepartureWaitsForAReadyTrain)
{
    TRec_Poezd &p = Poezd_Na(Vspom2(3, 4), 0, 2802);
    p.tr_stoyanka = 600;
    Zadanie(8, 4, 0, 7);
    Shagi(1500);
    EXPECT_TRUE(porti.selektor.isEmpty());
    EXPECT_EQ(Slot(8).schet_zaprosa, 0);
    p.doklad_vid = 4;
    Shagi(950);
    EXPECT_EQ(porti.selektor.size(), 1);
}

/** A permission granted before any request: the exit opens within 5..20 s and the lamp goes dark; the
 *  direction was right already, so there is no change to wait for. */
TEST_F(Zadan, PermissionFirstOpensWithinTwentySeconds)
{
    Per(2).napr_ab = 0;
    Poezd_Na(Vspom2(3, 4), 0, 2802).doklad_vid = 4;
    Zadanie(8, 4, 0, 12);
    Knopka(16 + 3);
    Knopka(33);
    const int sv = Vich_Sv_Sekz(Vspom2(3, 4), 0);
    const int s = Sekund_Do([&] { return Lampa(sv) == Lamp::Zelen; }, 40);
    EXPECT_GE(s, 4);
    EXPECT_LE(s, 20);
    EXPECT_EQ(Lampa(322), Lamp::Temno);
    EXPECT_TRUE(porti.selektor.isEmpty());
}

/** A departure's line tests by the line section's direction: set for arrivals, a train on the far block section
 *  is an oncoming one and the duty officer neither asks nor opens, permission or not; set for departures the
 *  same train runs ahead, away from the station, and the exit opens behind it. */
TEST_F(Zadan, DepartureFarBlockSectionByDirection)
{
    struct { int napr; bool otkrit; } const tabl[] = {{1, false}, {0, true}};
    for (const auto &t : tabl) {
        SetUp();
        Per(2).napr_ab = static_cast<uint8_t>(t.napr);
        int F = 0, last = 0;
        Blok_Sekzii_Pereg(2, F, last);
        Ust(F, t.napr == 1 ? 1 : 2);
        Poezd_Na(Vspom2(3, 4), 0, 2802).doklad_vid = 4;
        Zadanie(8, 4, 0, 7);
        Shagi(1200);
        EXPECT_EQ(porti.selektor.isEmpty(), !t.otkrit) << t.napr;
        EXPECT_EQ(Slot(8).schet_zaprosa > 0, t.otkrit) << t.napr;
        Knopka(16 + 3);
        Knopka(33); // "Разр. Ч"
        Shagi(400);
        EXPECT_EQ(Lampa(Vich_Sv_Sekz(Vspom2(3, 4), 0)) == Lamp::Zelen, t.otkrit) << t.napr;
        EXPECT_EQ(Slot(8).zadan_put, t.otkrit ? 0 : 4) << t.napr;
    }
}

/** A direction change the duty officer requested with a permission that ran out before it was made is
 *  withdrawn as soon as he is asking again, and the line section keeps the direction it has; a change the
 *  other way, which the neighbouring station asked for, is not his to withdraw. */
TEST_F(Zadan, AskingAgainWithdrawsTheOwnDirectionChange)
{
    struct { int napr, cel, cel_posle; } const tabl[] = {{1, 0, 2}, {0, 1, 1}};
    for (const auto &t : tabl) {
        SetUp();
        Per(2).napr_ab = static_cast<uint8_t>(t.napr);
        Per(2).napr_ab_cel = static_cast<uint8_t>(t.cel);
        Per(2).schet_smeni = 3;
        Per(2).faza_smeni = 0;
        Poezd_Na(Vspom2(3, 4), 0, 2802).doklad_vid = 4;
        Zadanie(8, 4, 0, 7);
        Shagi(10);
        EXPECT_EQ(Per(2).napr_ab_cel, t.cel_posle) << t.cel;
        EXPECT_EQ(Per(2).schet_smeni > 0, t.cel_posle != 2) << t.cel;
        if (t.cel_posle == 2) {
            Shagi(100);
            EXPECT_EQ(Per(2).napr_ab, t.napr);
            EXPECT_GT(Slot(8).schet_zaprosa, 0); // asking, not sending
        }
    }
}

/** An even train bound north (destination 14) arriving at the junction from the Сургут side onto even track
 *  6 with no departure task: refused with the error sound, the signal stays dark and the task is suspended. */
TEST_F(Zadan, JunctionRefusesANorthboundTrainOnAnEvenTrack)
{
    Per(7).napr_ab = 0;
    Poezd_Na(205, 0, 2802, 14);
    Zadanie(3, 6, 0, 5);
    Shagi(200);
    ASSERT_EQ(porti.selektor.size(), 1);
    EXPECT_EQ(porti.selektor[0].tekst, QStringLiteral("Диспетчер, 2802-й с 6-го пути на север не отправить."));
    EXPECT_EQ(porti.selektor[0].ikona, Ikona_Okna::Oshibka);
    EXPECT_EQ(Lampa(309), Lamp::Temno);
    EXPECT_EQ(Slot(3).zadan_zaderjka, 255);
    EXPECT_EQ(Slot(3).zadan_put, 6);
    Shagi(600);
    EXPECT_EQ(porti.selektor.size(), 1);
}

/** The three tests of the junction's entrance, by the departure tasks of its two even throats. */
TEST_F(Zadan, JunctionRefusalsByDepartureTasks)
{
    struct { int slot_otpr, put, naznach; const char *otkaz; } const tabl[] = {
        {1, 3, 14, "Диспетчер, 2802-й должен следовать на север."},
        {1, 3, 5, nullptr},
        {2, 3, 3, "Диспетчер, 2802-й должен следовать в сторону Нижневартовска."},
        {2, 3, 14, nullptr},
        {0, 3, 14, nullptr},  // an odd track may take a northbound train
        {0, 8, 14, "Диспетчер, 2802-й с 8-го пути на север не отправить."},
        {0, 8, 3, nullptr},
        {0, 2, 19, "Диспетчер, 2802-й со 2-го пути на север не отправить."},
    };
    for (const auto &t : tabl) {
        SetUp();
        Per(7).napr_ab = 0;
        Poezd_Na(205, 0, 2802, t.naznach);
        Zadanie(3, t.put, 0, 2);
        if (t.slot_otpr) Zadanie(t.slot_otpr, t.put, 0, 200);
        Shagi(100);
        if (t.otkaz) {
            ASSERT_EQ(porti.selektor.size(), 1) << t.slot_otpr << " " << t.naznach;
            EXPECT_EQ(porti.selektor[0].tekst, QString::fromUtf8(t.otkaz));
            EXPECT_EQ(Lampa(309), Lamp::Temno);
        } else {
            EXPECT_TRUE(porti.selektor.isEmpty()) << t.slot_otpr << " " << t.naznach;
            EXPECT_EQ(Lampa(309), Lamp::Zelen);
        }
    }
}

/** The routes through the junction's even throats kept apart: an arrival through the throat of line section
 *  6 moves the group of line section 12 one track further out only when needed, and waits while that exit is
 *  taken. */
TEST_F(Zadan, JunctionThroatsKeptApart)
{
    struct { int put, gr2, svob_195, gr2_posle; bool idet; } const tabl[] = {
        {4, 2, 1, 2, true},   // position 3 against group 2 at position 4: stays
        {1, 3, 1, 3, true},   // 5 against 6: stays
        {3, 1, 1, 5, true},   // 6 against 5: laid for track 5 (position 7)
        {3, 1, 0, 1, false},  // ... but not while 195 is taken: the arrival waits
    };
    for (const auto &t : tabl) {
        SetUp();
        Per(6).napr_ab = 1;
        sost_gr_str[2] = static_cast<uint8_t>(t.gr2);
        if (!t.svob_195) Ust(195, 3);
        Zadanie(1, t.put, 1, 3);
        Poezd_Na(182, 1, 2901);
        Shagi(100);
        EXPECT_EQ(sost_gr_str[2], t.gr2_posle) << t.put << "/" << t.gr2;
        EXPECT_EQ(Lampa(308) == Lamp::Zelen, t.idet) << t.put << "/" << t.gr2;
    }
}

/** An odd train runs in onto track 7 through the throat of line section 6 (group 1 on track 7) when the
 *  trainee gives that throat an arrival on track 5 in the task dialog, alone or as a pass: the other throat's
 *  group, which the arrival wants one track further out, i.e. on track 7, is not laid there while the train or
 *  its route is in the throat, for with both groups on track 7 the track's way back leads into the other
 *  throat and the train's walk from head to tail breaks. Once the throat is clear the group is laid and the
 *  arrival goes on. */
TEST_F(Zadan, JunctionGroupNotLaidUnderATrainInTheOtherThroat)
{
    struct TSluchai {
        const char *imya;
        int vid;
        std::vector<std::pair<int, int>> gorlo; ///< section, state, while the throat is in use
    };
    const TSluchai tabl[] = {
        {"arrival, train's tail in the throat", Vid_Zadan::PriemNCh, {{183, 1}, {194, 1}, {192, 1}}},
        {"pass, train's tail in the throat", Vid_Zadan::ProhNCh, {{183, 1}, {194, 1}, {192, 1}}},
        {"arrival, route locked into track 7", Vid_Zadan::PriemNCh, {{183, 4}, {194, 4}, {192, 4}}},
        {"arrival, departure from track 7 under way", Vid_Zadan::PriemNCh, {{192, 2}, {194, 2}, {183, 4}}},
    };
    for (const TSluchai &t : tabl) {
        SetUp();
        Per(6).napr_ab = 1;
        sost_gr_str[1] = 7;
        sost_gr_str[2] = 3;
        for (auto [s, a] : t.gorlo) Ust(s, a);
        DSP_Liniya::Poezd_Na(192, t.gorlo[0].second == 2 ? 0 : 1, 2901).sekz_hv = 183;
        TDialog_DSP d;
        ASSERT_TRUE(d.Otkrit(7));
        d.Vibrat_Vid(t.vid);
        d.Vibrat_Napr(Napr_Zadan::Nijn);
        for (int i = 0; i < kol_putei_dialoga; ++i)
            if (d.nomer[static_cast<size_t>(i)] == 5) d.Vibrat_Put(i);
        ASSERT_EQ(d.Vspom1(), 5) << t.imya;
        ASSERT_TRUE(d.OK()) << t.imya;
        ASSERT_EQ(Slot(1).zadan_put, 5) << t.imya;
        for (int k = 0; k < 30; ++k) {
            Shagi(10);
            ASSERT_NE(sost_gr_str[2], 7) << t.imya << ", second " << k;
            ASSERT_EQ(Vich_Sl_Sekz(192, 0), 194) << t.imya << ", second " << k;
            ASSERT_EQ(Vich_Sl_Sekz(194, 0), 183) << t.imya << ", second " << k;
        }
        EXPECT_EQ(Slot(1).zadan_put, 5) << t.imya;
        for (auto [s, a] : t.gorlo) Ust(s, s == 192 ? a : 0);
        Shagi(10);
        EXPECT_EQ(sost_gr_str[2], 7) << t.imya;
    }
}

/** The throats with extras: the placing slots of Нижневартовск-I and Сургут and station 1's arrival into the
 *  "А" park over track 1, each with the groups it lays and what it locks and lights. */
TEST_F(Zadan, ThroatsWithExtras)
{
    struct TSluchai {
        const char *imya;
        int slot, put, chet, sekz_poezda, napr_poezda;
        std::vector<std::pair<int, int>> gruppi; ///< group, track
        std::vector<int> zamknuti;               ///< sections locked
        std::vector<int> zeleni;                 ///< signals green
    };
    const TSluchai tabl[] = {
        {"Нижневартовск-I through 15", 7, 3, 1, 15, 1, {{9, 104}, {8, 3}, {6, 111}}, {16, 3}, {607}},
        {"Нижневартовск-I through 19", 6, 102, 1, 19, 1, {{10, 102}}, {14, 10}, {605}},
        {"station 1 into the А park", 0, 102, 0, 17, 0, {{0, 1}, {9, 102}, {8, 1}}, {8, 9, 1, 16, 10}, {270, 608}},
        {"station 1 onto its own track", 0, 4, 0, 17, 0, {{0, 4}}, {8, 9, 4}, {270}},
        {"Сургут onto 102", 5, 102, 0, 311, 0, {{7, 1}, {6, 0}, {5, 102}}, {310, 304}, {611}},
    };
    for (const TSluchai &t : tabl) {
        SetUp();
        Per(1).napr_ab = 0;
        sost_gr_str[6] = 111; // Сургут's far throat laid for a track of the "А" park's far end
        Zadanie(t.slot, t.put, t.chet, 0);
        Poezd_Na(t.sekz_poezda, t.napr_poezda, 2001);
        Shagi(10);
        EXPECT_EQ(Slot(t.slot).zadan_put, 0) << t.imya;
        for (auto [g, put] : t.gruppi) EXPECT_EQ(sost_gr_str[static_cast<size_t>(g)], put) << t.imya << " group " << g;
        for (int s : t.zamknuti) EXPECT_EQ(Sekz(s), 4) << t.imya << " section " << s;
        for (int l : t.zeleni) EXPECT_EQ(Lampa(l), Lamp::Zelen) << t.imya << " signal " << l;
    }
}

/** Сургут's placing onto 102 waits while 313 is taken; station 1's "А" park arrival while 9 or 1 is taken. */
TEST_F(Zadan, ThroatsWithExtrasWait)
{
    struct { int slot, put, chet, sekz_poezda, napr, zanyata; } const tabl[] = {
        {5, 102, 0, 311, 0, 313}, {5, 107, 0, 311, 0, 313}, {5, 103, 0, 311, 0, 310},
        {0, 102, 0, 17, 0, 1},    {0, 102, 0, 17, 0, 9},    {7, 3, 1, 15, 1, 16},
    };
    for (const auto &t : tabl) {
        SetUp();
        Per(1).napr_ab = 0;
        Zadanie(t.slot, t.put, t.chet, 0);
        Poezd_Na(t.sekz_poezda, t.napr, 2001);
        Ust(t.zanyata, 3);
        Shagi(30);
        EXPECT_EQ(Slot(t.slot).zadan_put, t.put) << t.slot << " " << t.zanyata;
    }
}

/** Ингуягун sends an odd train on from track 2: the branch's direction first, then the route and signal 609,
 *  which goes dark behind the train. */
TEST_F(Zadan, InguyagunSendsTheTrainOn)
{
    Per(12).napr_ab = 0;
    Ust(321, 1);
    Shagi(10);
    EXPECT_EQ(Per(12).napr_ab_cel, 1);
    Shagi(60);
    ASSERT_EQ(Per(12).napr_ab, 1);
    for (int s : {323, 324, 325}) EXPECT_EQ(Sekz(s), 4) << s;
    EXPECT_EQ(Strel.Item(24).polojenie, 1);
    EXPECT_EQ(Lampa(609), Lamp::Zelen);
    Ust(323, 1);
    Vip_Zadan_DSP(); // the duty officers' own closing, not the interlocking's signals to close
    EXPECT_EQ(Lampa(609), Lamp::Temno);
}

/** Ингуягун holds its train on track 2 while the junction's throat towards it has a departure task onto the
 *  branch (the two would meet on the single track); an arrival task there lets it go. */
TEST_F(Zadan, InguyagunHoldsTrack2AgainstADepartureOntoTheBranch)
{
    struct { int chet; bool idet; } const tabl[] = {{0, false}, {1, true}};
    for (const auto &t : tabl) {
        SetUp();
        Per(12).napr_ab = 1;
        Ust(321, 1);
        Zadanie(2, 3, t.chet, 200);
        Shagi(30);
        EXPECT_EQ(Lampa(609) == Lamp::Zelen, t.idet) << t.chet;
        EXPECT_EQ(Sekz(323) == 4, t.idet) << t.chet;
        EXPECT_EQ(Strel.Item(24).polojenie == 1, t.idet) << t.chet;
    }
}

/** Ингуягун's main track: a train placed on 322 gets the branch's direction, switch 24 normal, 323..325 locked
 *  and track I's exit signal; a train waiting on track 2 meanwhile is held until 322 and 323..325 are clear. */
TEST_F(Zadan, InguyagunMainTrackFirst)
{
    const int vihod_1 = Vich_Sv_Sekz(322, 1);
    ASSERT_NE(vihod_1, 0);
    Per(12).napr_ab = 0;
    Strel.Item(24).polojenie = 1;
    Ust(322, 1);
    Ust(321, 1);
    Shagi(60);
    ASSERT_EQ(Per(12).napr_ab, 1);
    EXPECT_EQ(Strel.Item(24).polojenie, 0);
    for (int s : {323, 324, 325}) EXPECT_EQ(Sekz(s), 4) << s;
    EXPECT_EQ(Lampa(vihod_1), Lamp::Zelen);
    EXPECT_EQ(Lampa(609), Lamp::Temno);
    Ust(323, 1);
    Vip_Zadan_DSP();
    EXPECT_EQ(Lampa(vihod_1), Lamp::Temno); // dark behind the train
    for (int s : {322, 323, 324, 325}) Ust(s, 0);
    Shagi(1);
    EXPECT_EQ(Lampa(609), Lamp::Zelen);
    EXPECT_EQ(Strel.Item(24).polojenie, 1);
}

/** Ингуягун sends no train out, from either track, while the branch's first block section (342) holds a
 *  train: the way is tested up to and including it. */
TEST_F(Zadan, InguyagunWaitsForTheBranchsFirstBlockSection)
{
    const int vihod_1 = Vich_Sv_Sekz(322, 1);
    struct {
        int put, signal;
    } sluchai[] = {{321, 609}, {322, vihod_1}};
    for (const auto &s : sluchai) {
        SetUp();
        Per(12).napr_ab = 1;
        Ust(s.put, 1);
        Ust(342, 1);
        Shagi(30);
        EXPECT_EQ(Lampa(s.signal), Lamp::Temno) << s.put;
        for (int k : {323, 324, 325}) EXPECT_EQ(Sekz(k), 0) << s.put << " " << k;
        Ust(342, 0);
        Shagi(2);
        EXPECT_EQ(Lampa(s.signal), Lamp::Zelen) << s.put;
    }
}

/** An even train approaching over the branch's last two block sections (343, 342), and not before, is let in
 *  onto track I once 322..325 are clear: switch 24 normal, the way locked and the branch's entry signal open,
 *  dark again behind the train. */
TEST_F(Zadan, InguyagunLetsAnEvenTrainIn)
{
    const int vhod = Vich_Sv_Sekz(342, 0);
    ASSERT_NE(vhod, 0);
    for (const auto &[sekz, otkrit] : {std::pair{344, false}, std::pair{343, true}}) {
        SetUp();
        Per(12).napr_ab = 0;
        Ust(sekz, 2);
        Shagi(2);
        EXPECT_EQ(Lampa(vhod) == Lamp::Zelen, otkrit) << sekz;
    }
    SetUp();
    Per(12).napr_ab = 0;
    Strel.Item(24).polojenie = 1;
    Ust(342, 2);
    Ust(324, 3);
    Shagi(10);
    EXPECT_EQ(Lampa(vhod), Lamp::Temno);
    Ust(324, 0);
    Shagi(2);
    EXPECT_EQ(Lampa(vhod), Lamp::Zelen);
    EXPECT_EQ(Strel.Item(24).polojenie, 0);
    for (int s : {322, 323, 324, 325}) EXPECT_EQ(Sekz(s), 4) << s;
    Ust(325, 2);
    Vip_Zadan_DSP();
    EXPECT_EQ(Lampa(vhod), Lamp::Temno);
}

/** The slots and Ингуягун are worked only in line variant 1. */
TEST_F(Zadan, OnlyInVariantOne)
{
    variant_uchastka = 2;
    Per(2).napr_ab = 1;
    Zadanie(8, 3, 1, 0);
    Poezd_Na(69, 1, 2901);
    Ust(321, 1);
    Shagi(100);
    EXPECT_EQ(Slot(8).zadan_put, 3);
    EXPECT_EQ(Lampa(288), Lamp::Temno);
    EXPECT_EQ(Per(12).napr_ab_cel, 2);
}

/** A departure throat without a line section (a data error): one data-error box that pauses, then the slot is
 *  suspended, so the resumed simulation neither pauses nor reports again. */
TEST_F(Zadan, ThroatWithoutLineSectionReportedOnce)
{
    Slot(8).gorl_pereg = 0;
    Poezd_Na(Vspom2(3, 4), 0, 2802).doklad_vid = 4;
    Zadanie(8, 4, 0, 7);
    Shagi(1);
    ASSERT_EQ(porti.okna.size(), 1);
    EXPECT_EQ(porti.okna[0].zagolovok, QStringLiteral("Ошибка данных"));
    EXPECT_EQ(porti.okna[0].tekst, QStringLiteral("Data_Gorl_Stanz нет указан номер перегона "));
    EXPECT_FALSE(timer1_vkl);
    ActionPExecute();
    Shagi(300);
    EXPECT_TRUE(timer1_vkl);
    EXPECT_EQ(porti.okna.size(), 1);
    EXPECT_EQ(Slot(8).zadan_zaderjka, 255);
}

/** The exit section's switch word must name a duty officers' group (100..115): another word is a data error
 *  and nothing is opened, nothing written outside the 16 groups. */
TEST_F(Zadan, ExitWithoutGroupOpensNothing)
{
    mas_dat[nach_data_sl_sekz() + 13u * (50 - 1)] = 120; // section 50's even switch word: group 20
    Per(2).napr_ab = 0;
    Poezd_Na(Vspom2(3, 4), 0, 2802).doklad_vid = 4;
    Zadanie(8, 4, 0, 5);
    Knopka(16 + 3);
    Knopka(33);
    Shagi(300);
    ASSERT_EQ(porti.okna.size(), 1);
    EXPECT_EQ(porti.okna[0].zagolovok, QStringLiteral("Ошибка данных"));
    EXPECT_EQ(Lampa(Vich_Sv_Sekz(Vspom2(3, 4), 0)), Lamp::Temno);
    EXPECT_EQ(Sekz(70), 0);
    EXPECT_EQ(sost_gr_str.size(), 16u);
}

} // namespace pult::test
