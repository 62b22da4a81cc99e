/** @file doklad_dsp_test.cpp The duty officers' talk on the bundled line: arrival, departure and passing
 *  reports, the ready report and its question with the departure task it stores, the placings at the two
 *  terminal stations, the end of a stop, and trains or slots that change while a box is open. */
#include "dsp_liniya.h"

#include "dsp/doklad_dsp.h"
#include "dsp/proverki_zadan.h"
#include "dsp/zadan_dsp.h"
#include "model/topologiya.h"

namespace pult::test {

class Doklad : public DSP_Liniya {
protected:
    void SetUp() override
    {
        DSP_Liniya::SetUp();
        mas_nastr[10] = 1; // the reports are on by default
    }
    /** A train with its head and tail on section s, worked in tenth faza. */
    static TRec_Poezd &Poezd_Na(int s, int vid, int napr, int nom, int faza = 1)
    {
        auto p = std::make_unique<TRec_Poezd>();
        p->vid_sostav = static_cast<uint8_t>(vid);
        p->napr = static_cast<uint8_t>(napr);
        p->sekz_gol = p->sekz_hv = static_cast<uint16_t>(s);
        p->nom_poezd = static_cast<uint16_t>(nom);
        p->faza = static_cast<uint8_t>(faza);
        p->dlina_sost = 7840;
        p->ves = 63;
        p->tip_sostav = 1;
        const size_t i = Poezd.Add(std::move(p));
        if (s > 0) Ust(s, napr == 1 ? 1 : 2);
        return Poezd.Item(i);
    }
    /** Freight train 2802 on Мегион's track 4 near the end of its stop, bound for Ноябрьск, its ready report
     *  due in the next second. */
    static TRec_Poezd &Gotov_2802()
    {
        TRec_Poezd &p = Poezd_Na(Vspom2(3, 4), 1, 0, 2802);
        p.tr_stoyanka = 250;
        p.stanz_naznach = 14;
        p.doklad_schet = 1;
        p.doklad_vid = 3;
        return p;
    }
    static void Zadanie(int i, int put, int chet)
    {
        Slot(i).zadan_put = static_cast<uint8_t>(put);
        Slot(i).zadan_chet = static_cast<uint8_t>(chet);
        Slot(i).zadan_zaderjka = 200;
    }
};

TEST_F(Doklad, WagonsRoundHalfToEven)
{
    struct { int dm, vagonov; } const tabl[] = {{7840, 56}, {7770, 56}, {7630, 54}, {140, 1}, {69, 0}, {71, 1}, {0, 0}};
    for (const auto &t : tabl) EXPECT_EQ(Vagonov(t.dm), t.vagonov) << t.dm;
}

/** The three reports in the train's tenth, when their count reaches 0; with the setting off nothing is shown
 *  but the fields are cleared all the same. */
TEST_F(Doklad, ArrivalDepartureAndPassingReports)
{
    struct { int vid; bool vkl; const char *tekst; } const tabl[] = {
        {0, true, "2402-й прибыл в 35 мин."},
        {1, true, "2402-й отправился в 35 мин."},
        {2, true, "2402-й проследовал в 35 мин."},
        {0, false, nullptr},
    };
    for (const auto &t : tabl) {
        SetUp();
        mas_nastr[10] = t.vkl ? 1 : 0;
        TRec_Poezd &p = Poezd_Na(73, 2, 0, 2402); // on the line, in Мегион's track 6, required stop 0
        p.doklad_schet = 3;
        p.doklad_min = 35;
        p.doklad_vid = static_cast<uint8_t>(t.vid);
        Shagi(20); // tenths 1 of two seconds: 3 -> 2 -> 1
        EXPECT_TRUE(porti.selektor.isEmpty());
        Shagi(10);
        if (t.tekst) {
            ASSERT_EQ(porti.selektor.size(), 1);
            EXPECT_EQ(porti.selektor[0].tekst, QString::fromUtf8(t.tekst));
            EXPECT_EQ(porti.selektor[0].knopki.size(), 1);
        } else {
            EXPECT_TRUE(porti.selektor.isEmpty());
        }
        EXPECT_EQ(p.doklad_schet, 0);
        EXPECT_EQ(p.doklad_min, 0);
        EXPECT_EQ(p.doklad_vid, 0);
    }
}

/** Two reports due in the same tenth: the first train's is shown and the routine ends; the second's count
 *  stays at 1 and its report comes one second later. */
TEST_F(Doklad, OneReportPerStep)
{
    TRec_Poezd &a = Poezd_Na(73, 2, 0, 2402);
    TRec_Poezd &b = Poezd_Na(75, 2, 0, 2404);
    a.doklad_schet = b.doklad_schet = 1;
    Shagi(1);
    ASSERT_EQ(porti.selektor.size(), 1);
    EXPECT_TRUE(porti.selektor[0].tekst.startsWith(QStringLiteral("2402-й")));
    EXPECT_EQ(b.doklad_schet, 1);
    Shagi(10);
    ASSERT_EQ(porti.selektor.size(), 2);
    EXPECT_TRUE(porti.selektor[1].tekst.startsWith(QStringLiteral("2404-й")));
}

/** A train near the end of its stop before a closed exit: its ready report is scheduled (replacing a pending
 *  arrival report), the question is asked, and Yes stores the departure task in the station's even slot. */
TEST_F(Doklad, ReadyQuestionYesStoresTheTask)
{
    TRec_Poezd &p = Poezd_Na(Vspom2(3, 4), 1, 0, 2802);
    p.tr_stoyanka = 250;
    p.stanz_naznach = 14;
    p.doklad_schet = 30;
    p.doklad_vid = 0;
    Shagi(1);
    EXPECT_EQ(p.doklad_vid, 3);
    EXPECT_GE(p.doklad_schet, 5);
    EXPECT_LE(p.doklad_schet, 59);
    porti.otvet = 0;
    Shagi(600);
    ASSERT_EQ(porti.selektor.size(), 1);
    EXPECT_EQ(porti.selektor[0].tekst,
              QStringLiteral("Диспетчер, дежурный Мегион, 2802-й к отправлению готов.\n\rОтправить с 4-го пути?"));
    EXPECT_EQ(porti.selektor[0].ikona, Ikona_Okna::Vopros);
    EXPECT_EQ(p.doklad_vid, 4);
    EXPECT_EQ(Slot(8).zadan_put, 4);
    EXPECT_EQ(Slot(8).zadan_chet, 0);
    EXPECT_GE(Slot(8).zadan_zaderjka, 5);
    EXPECT_LE(Slot(8).zadan_zaderjka, 20);
    EXPECT_EQ(St(3).vopros_dsp, 0);
}

/** No, and the question comes back only after it has passed through "ready without task": 6, then checked
 *  again, and asked in the "Отправить" form. */
TEST_F(Doklad, ReadyQuestionNoWaitsAndAsksAgain)
{
    TRec_Poezd &p = Gotov_2802();
    porti.otvet = 1;
    Shagi(1);
    ASSERT_EQ(porti.selektor.size(), 1);
    EXPECT_EQ(p.doklad_vid, 6);
    EXPECT_GE(p.doklad_schet, 60);
    Shagi(1200);
    EXPECT_EQ(porti.selektor.size(), 1); // 6 ends in no question
    EXPECT_EQ(p.doklad_vid, 6);
}

/** A departure task impossible now (the slot busy with another track): the report without a question, once,
 *  then "ready without task" rechecked silently every 60..119 s until the question can be asked. */
TEST_F(Doklad, ReadyReportWithoutTask)
{
    TRec_Poezd &p = Gotov_2802();
    Zadanie(8, 6, 0);
    Shagi(1);
    ASSERT_EQ(porti.selektor.size(), 1);
    EXPECT_EQ(porti.selektor[0].tekst, QStringLiteral("Диспетчер, дежурный Мегион, 2802-й к отправлению готов."));
    EXPECT_EQ(porti.selektor[0].knopki.size(), 1);
    EXPECT_EQ(p.doklad_vid, 5);
    Shagi(3000); // rechecked two or more times with the slot still busy: nothing said
    EXPECT_EQ(porti.selektor.size(), 1);
    EXPECT_EQ(p.doklad_vid, 5);
    Slot(8).zadan_put = 0;
    for (int i = 0; i < 1200 && porti.selektor.size() < 2; ++i) Shag_Modeli();
    ASSERT_EQ(porti.selektor.size(), 2);
    EXPECT_EQ(porti.selektor[1].tekst, QStringLiteral("Диспетчер, дежурный Мегион. \n\rОтправить 2802-й с 4-го пути?"));
}

/** The trainee gives the slot a task while the question is open: the trainee's task stays, and the ready flow
 *  rests as after a No. */
TEST_F(Doklad, TaskGivenWhileTheQuestionIsOpenIsKept)
{
    TRec_Poezd &p = Gotov_2802();
    porti.pri_okne = [](const TSelektor_Okno &) {
        Zadanie(8, 6, 0);
        return 0;
    };
    Shagi(1);
    EXPECT_EQ(Slot(8).zadan_put, 6);
    EXPECT_EQ(p.doklad_vid, 6);
}

/** "Да" to a ready question, or the end of a ready report, after the nested steps changed what the box was
 *  about: the task is stored only for the same train still on its track, with the slot free and the line as
 *  the question found it; a train that has left meanwhile keeps the report scheduled for it, and no task is
 *  left behind for a track with nothing to send. */
TEST_F(Doklad, ReadyBoxAnsweredAfterTheSituationChanged)
{
    struct TSluchai {
        const char *imya;
        int zanyat_slot;                      ///< track of a task already in slot 8 (0 none): the report, not the question
        std::function<void(TRec_Poezd &)> meanwhile;
        int put_slota, doklad_vid, doklad_schet; ///< slot 8's track after the box, the train's report fields (-1 any)
    };
    const auto ushel = [](TRec_Poezd &p) { // the duty officer sent it on a task the trainee gave meanwhile
        const int X = Vich_Sl_Sekz(p.sekz_gol, 0);
        Ust(p.sekz_gol, 0);
        p.sekz_gol = static_cast<uint16_t>(X);
        Ust(X, 2);
        p.doklad_vid = 1;
        p.doklad_schet = 30;
    };
    const TSluchai tabl[] = {
        {"as asked", 0, [](TRec_Poezd &) {}, 4, 4, -1},
        {"departed", 0, ushel, 0, 1, 30},
        {"line taken by an oncoming route", 0, [](TRec_Poezd &) { Per(2).napr_ab = 1; Ust(52, 1); }, 0, 6, -1},
        {"task for its track given", 0, [](TRec_Poezd &) { Zadanie(8, 4, 0); }, 4, 4, -1},
        {"report, departed", 6, ushel, 6, 1, 30},
    };
    for (const TSluchai &t : tabl) {
        SetUp();
        TRec_Poezd &p = Gotov_2802();
        if (t.zanyat_slot) Zadanie(8, t.zanyat_slot, 0);
        porti.pri_okne = [&](const TSelektor_Okno &) {
            porti.pri_okne = nullptr;
            t.meanwhile(p);
            return 0;
        };
        Shagi(1);
        ASSERT_EQ(porti.selektor.size(), 1) << t.imya;
        EXPECT_EQ(porti.selektor[0].knopki.size(), t.zanyat_slot ? 1 : 2) << t.imya;
        EXPECT_EQ(Slot(8).zadan_put, t.put_slota) << t.imya;
        EXPECT_EQ(p.doklad_vid, t.doklad_vid) << t.imya;
        if (t.doklad_schet >= 0) {
            EXPECT_EQ(p.doklad_schet, t.doklad_schet) << t.imya;
        }
        EXPECT_EQ(St(3).vopros_dsp, 0) << t.imya;
    }
}

/** While a question is open a nested step removes the train it is about: nothing touches it after the box,
 *  and the next train is still visited in the same step. */
TEST_F(Doklad, TrainRemovedWhileTheQuestionIsOpen)
{
    Gotov_2802();
    TRec_Poezd &q = Poezd_Na(Vspom2(5, 4), 2, 0, 2404);
    q.doklad_schet = 1;
    q.doklad_min = 7;
    const uint32_t id_q = q.id;
    porti.pri_okne = [this](const TSelektor_Okno &) {
        Poezd.Delete(0);
        porti.pri_okne = nullptr;
        return 1;
    };
    Shagi(1);
    ASSERT_EQ(porti.selektor.size(), 2);
    EXPECT_EQ(porti.selektor[1].tekst, QStringLiteral("2404-й прибыл в 7 мин."));
    ASSERT_EQ(Poezd.Count(), 1u);
    ASSERT_NE(Poezd.Find_po_id(id_q), nullptr);
    EXPECT_EQ(Poezd.Find_po_id(id_q)->doklad_schet, 0);
    EXPECT_EQ(St(3).vopros_dsp, 0);
}

/** While a station's question is on screen its other trains' reports wait (not even counted); a train of
 *  another station is still reported. */
TEST_F(Doklad, QuestionOnScreenHoldsTheStationsReports)
{
    TRec_Poezd &a = Poezd_Na(Vspom2(3, 6), 2, 0, 2402);
    a.doklad_schet = 2;
    St(3).vopros_dsp = 1;
    Shagi(30);
    EXPECT_EQ(a.doklad_schet, 2);
    St(3).vopros_dsp = 0;
    Shagi(20);
    EXPECT_EQ(porti.selektor.size(), 1);
}

/** Сургут: a train from beyond waits on 311; 5..10 s later the question names the first free passenger track;
 *  OK stores the arrival task in slot 5; Cancel leaves the train waiting with no further question while a
 *  track is free. */
TEST_F(Doklad, SurgutPlacingAsks)
{
    for (const int knopka : {0, 1}) {
        SetUp();
        TRec_Poezd &p = Poezd_Na(311, 2, 0, 2402);
        p.stanz_formir = 19;
        porti.otvet = knopka;
        int sek = 0;
        while (porti.selektor.isEmpty() && sek < 30) {
            Shagi(10);
            ++sek;
        }
        ASSERT_EQ(porti.selektor.size(), 1);
        EXPECT_GE(sek, 5);
        EXPECT_LE(sek, 11);
        EXPECT_EQ(porti.selektor[0].tekst, QStringLiteral("Диспетчер, 2402-й на I-м пути по Сургуту, принимаю на IА путь"));
        EXPECT_EQ(porti.selektor[0].knopki, (QStringList{QStringLiteral("ОК"), QStringLiteral("Отмена")}));
        if (knopka == 0) {
            EXPECT_EQ(Slot(5).zadan_put, 101);
            EXPECT_EQ(Slot(5).zadan_chet, 0);
            EXPECT_EQ(Slot(5).schet_vistav, 0);
        } else {
            EXPECT_EQ(Slot(5).zadan_put, 0);
            EXPECT_EQ(Slot(5).schet_vistav, 253);
            Shagi(600);
            EXPECT_EQ(porti.selektor.size(), 1);
        }
    }
}

/** A freight train formed at Сургут is announced with its composition, length and weight, then received. */
TEST_F(Doklad, SurgutPlacingAnnouncesATrainFormedThere)
{
    TRec_Poezd &p = Poezd_Na(311, 1, 0, 2802);
    p.stanz_formir = 12;
    Shagi(150);
    ASSERT_EQ(porti.selektor.size(), 1);
    const QString t = porti.selektor[0].tekst;
    EXPECT_TRUE(t.startsWith(QStringLiteral("Диспетчер, по Сургуту выставляю \r"))) << t.toStdString();
    EXPECT_TRUE(t.endsWith(QStringLiteral("\r\rДлина - 56 у.в., вес - 6300 т."))) << t.toStdString();
    EXPECT_GT(Slot(5).zadan_put, 100);
    EXPECT_EQ(porti.selektor[0].knopki.size(), 1);
}

/** Сургут with no free track: announced once, the slot waits in 254 until a track is free and then arms again. */
TEST_F(Doklad, SurgutNoTrackAnnouncedOnce)
{
    for (int s : {303, 301, 302, 304, 305, 306, 307, 308, 315, 316}) Ust(s, 3);
    Poezd_Na(311, 2, 0, 2402).stanz_formir = 19;
    Shagi(600);
    ASSERT_EQ(porti.selektor.size(), 1);
    EXPECT_EQ(porti.selektor[0].tekst, QStringLiteral("Диспетчер, 2402-й на I-м пути по Сургуту, принимать некуда"));
    EXPECT_EQ(Slot(5).schet_vistav, 254);
    Ust(301, 0);
    Shagi(10);
    EXPECT_LE(Slot(5).schet_vistav, 10);
    Shagi(150);
    EXPECT_EQ(porti.selektor.size(), 2);
}

/** A placing whose train has gone from the entry section (received by a route from the console) goes idle
 *  and arms again for the next train instead of looking for a train that is not there. */
TEST_F(Doklad, PlacingWithoutTrainGoesIdle)
{
    for (int stanz : {254, 253, 7}) {
        SetUp();
        Slot(5).schet_vistav = static_cast<uint8_t>(stanz);
        Slot(5).zadan_faza = 1;
        Shagi(1);
        EXPECT_EQ(Slot(5).schet_vistav, 0) << stanz;
    }
}

/** The trainee gives slot 5 a task while the Сургут question is open: that task stays, the placing ends. */
TEST_F(Doklad, SurgutTaskGivenWhileTheBoxIsOpenIsKept)
{
    Poezd_Na(311, 2, 0, 2402).stanz_formir = 19;
    porti.pri_okne = [](const TSelektor_Okno &) {
        Slot(5).zadan_put = 104;
        Slot(5).zadan_chet = 0;
        Slot(5).zadan_zaderjka = 200;
        return 0;
    };
    Shagi(150);
    ASSERT_EQ(porti.selektor.size(), 1);
    EXPECT_EQ(Slot(5).zadan_put, 104);
    EXPECT_EQ(Slot(5).schet_vistav, 0);
}

/** While the Сургут question "принимаю на IА путь" is open the trainee gives slot 5 "Принять четный на 3А путь"
 *  and the duty officer takes 2402 in: OK to the old question then stores nothing, neither a task nobody gave
 *  for a train already taken in nor anything that keeps the next train waiting. */
TEST_F(Doklad, SurgutQuestionAnsweredAfterTheTrainWasTakenIn)
{
    TRec_Poezd &p = Poezd_Na(311, 2, 0, 2402);
    p.stanz_formir = 19;
    bool prinyal = false;
    porti.pri_okne = [&](const TSelektor_Okno &o) {
        if (!o.tekst.contains(QStringLiteral("принимаю на IА путь"))) return 0;
        EXPECT_TRUE(Vsp_Zadan_DSP_priem(12, 103, 5, 0, 0, 0));
        for (int i = 0; i < 400 && Slot(5).zadan_put != 0; ++i) Shag_Modeli();
        prinyal = Slot(5).zadan_put == 0 && Lampa(611) == Lamp::Zelen;
        // The train runs in onto 3А and leaves 311 free.
        Ust(311, 0);
        Ust(310, 0);
        p.sekz_gol = p.sekz_hv = static_cast<uint16_t>(Vspom2(12, 103));
        Ust(p.sekz_gol, 2);
        return 0;
    };
    Shagi(150);
    ASSERT_TRUE(prinyal);
    EXPECT_EQ(porti.Teksti().count(QStringLiteral("Задание принято")), 1);
    EXPECT_EQ(Slot(5).zadan_put, 0);
    EXPECT_EQ(Slot(5).schet_vistav, 0);
    // The next train on 311 is asked about as usual.
    porti.pri_okne = nullptr;
    Ris_Lamp(611, Lamp::Temno);
    Poezd_Na(311, 2, 0, 2404).stanz_formir = 19;
    const qsizetype bilo = porti.selektor.size();
    for (int i = 0; i < 150 && porti.selektor.size() == bilo; ++i) Shag_Modeli();
    ASSERT_EQ(porti.selektor.size(), bilo + 1);
    EXPECT_TRUE(porti.selektor.back().tekst.startsWith(QStringLiteral("Диспетчер, 2404-й на I-м пути по Сургуту, принимаю ")));
    EXPECT_GT(Slot(5).zadan_put, 0);
}

/** A placing's box answered after the nested steps changed what it said: the train gone from the entry section,
 *  another train there, the named track taken. Nothing is stored and the slot goes idle, at Сургут (a question)
 *  as at Нижневартовск-I (an announcement). */
TEST_F(Doklad, PlacingBoxAnsweredAfterTheSituationChanged)
{
    struct TSluchai {
        const char *imya;
        int slot, sekz, vid, napr, formir;
        std::function<void(TRec_Poezd &, int put)> meanwhile;
    };
    const TSluchai tabl[] = {
        {"Сургут, train gone", 5, 311, 2, 0, 19, [](TRec_Poezd &p, int) { Poezd.Delete(Poezd.Find_index_sekz_gol(p.sekz_gol)); Ust(311, 0); }},
        {"Сургут, another train", 5, 311, 2, 0, 19,
         [](TRec_Poezd &p, int) { p.sekz_gol = p.sekz_hv = 310; Poezd_Na(311, 2, 0, 2406); }},
        {"Сургут, track taken", 5, 311, 2, 0, 19, [](TRec_Poezd &, int put) { Ust(Vspom2(12, put), 3); }},
        {"Нижневартовск-I, train gone", 7, 15, 1, 1, 0, [](TRec_Poezd &p, int) { p.sekz_gol = p.sekz_hv = 16; Ust(15, 0); }},
        {"Нижневартовск-I, track taken", 7, 15, 1, 1, 0, [](TRec_Poezd &, int put) { Ust(Vspom2(1, put), 3); }},
    };
    for (const TSluchai &t : tabl) {
        SetUp();
        TRec_Poezd &p = Poezd_Na(t.sekz, t.vid, t.napr, 2402 - t.napr);
        p.stanz_formir = static_cast<uint8_t>(t.formir);
        int vopros = 0;
        porti.pri_okne = [&](const TSelektor_Okno &o) {
            ++vopros;
            porti.pri_okne = nullptr;
            const int st = t.slot == 5 ? 12 : 1;
            int put = 0;
            for (int k = 1; k <= 117 && put == 0; ++k)
                if (Vspom2(st, k) > 0 && o.tekst.contains(Put_Str(k, QStringLiteral("на *-й")))) put = k;
            EXPECT_GT(put, 0) << t.imya << ": " << o.tekst.toStdString();
            t.meanwhile(p, put);
            return 0;
        };
        for (int i = 0; i < 150 && vopros == 0; ++i) Shag_Modeli();
        ASSERT_EQ(vopros, 1) << t.imya;
        EXPECT_EQ(Slot(t.slot).zadan_put, 0) << t.imya;
        EXPECT_EQ(Slot(t.slot).schet_vistav, 0) << t.imya;
    }
}

/** Нижневартовск-I: a freight train on 15 is announced onto a track of the station and its arrival task goes
 *  into slot 7; a passenger train on 19 into the "А" park through slot 6, with its number. */
TEST_F(Doklad, NizhnevartovskPlacings)
{
    Poezd_Na(15, 1, 1, 2901);
    Shagi(150);
    ASSERT_EQ(porti.selektor.size(), 1);
    QString t = porti.selektor[0].tekst;
    EXPECT_TRUE(t.startsWith(QStringLiteral("Диспетчер, по Нижневартовску-I выставляю \r"))) << t.toStdString();
    EXPECT_TRUE(t.endsWith(QStringLiteral("Длина - 56 у.в., вес - 6300 т."))) << t.toStdString();
    EXPECT_GT(Slot(7).zadan_put, 0);
    EXPECT_LT(Slot(7).zadan_put, 100);
    EXPECT_EQ(Slot(7).zadan_chet, 1);

    Poezd_Na(19, 2, 1, 6001);
    Shagi(150);
    ASSERT_EQ(porti.selektor.size(), 2);
    t = porti.selektor[1].tekst;
    EXPECT_TRUE(t.contains(QStringLiteral(" №6001 на IА путь"))) << t.toStdString();
    EXPECT_EQ(Slot(6).zadan_put, 101);
}

/** The end of a required stop: at an intermediate station the train may go; an odd train at Сургут is sent out
 *  through 313 once it is free; a train at its destination at an intermediate station stays. */
TEST_F(Doklad, EndOfTheStop)
{
    TRec_Poezd &a = Poezd_Na(Vspom2(3, 4), 1, 0, 2802);
    a.tr_stoyanka = 100;
    a.stoyanka = 101;
    a.stanz_naznach = 14;
    a.doklad_vid = 4;
    TRec_Poezd &b = Poezd_Na(Vspom2(12, 102), 1, 1, 2901);
    b.tr_stoyanka = 100;
    b.stoyanka = 101;
    b.doklad_vid = 0; // no ready report for an odd train at Сургут
    TRec_Poezd &c = Poezd_Na(Vspom2(5, 4), 1, 0, 2804);
    c.tr_stoyanka = 100;
    c.stoyanka = 101;
    c.stanz_naznach = 5;
    c.doklad_vid = 4;
    Zadanie(8, 4, 0);
    Zadanie(10, 4, 0);
    Shagi(1);
    EXPECT_EQ(a.tr_stoyanka, 0);
    EXPECT_EQ(b.tr_stoyanka, 0);
    EXPECT_EQ(b.doklad_vid, 0);
    EXPECT_EQ(Sekz(313), 4);
    EXPECT_EQ(Lampa(612), Lamp::Zelen);
    EXPECT_EQ(sost_gr_str[6], 102);
    EXPECT_EQ(sost_gr_str[5], 101);
    EXPECT_EQ(c.tr_stoyanka, 100);
}

/** Line variant 2: no placing, no report, no question. */
TEST_F(Doklad, OnlyInVariantOne)
{
    variant_uchastka = 2;
    Poezd_Na(311, 2, 0, 2402).stanz_formir = 19;
    TRec_Poezd &p = Poezd_Na(73, 2, 0, 2404);
    p.doklad_schet = 1;
    Shagi(200);
    EXPECT_TRUE(porti.selektor.isEmpty());
    EXPECT_EQ(Slot(5).schet_vistav, 0);
}

} // namespace pult::test
