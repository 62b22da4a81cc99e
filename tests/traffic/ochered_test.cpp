/** @file ochered_test.cpp Approach queues: insertion and headway, holding, release, random delays and overtaking. */
#include "formir_liniya.h"

namespace pult::test {
namespace {

/** Numbers, etas and states of a queue from its head. */
struct TZapis_Och {
    int nom, eta, sost;
    bool operator==(const TZapis_Och &) const = default;
};
std::vector<TZapis_Och> Sostoyanie(const TOchered_Form &o)
{
    std::vector<TZapis_Och> v;
    for (size_t i = 0; i < o.Count(); ++i) v.push_back({o.GetItem(i)->nom_poezd, o.GetItem(i)->och_min_pribit, o.GetItem(i)->och_sost});
    return v;
}
void PrintTo(const TZapis_Och &z, std::ostream *os) { *os << z.nom << "/" << z.eta << "/" << z.sost; }

TEST_F(Formir, InsertionKeepsTheOrderAndTheHeadway)
{
    struct TVstavka { int nom, zaderjka, eta; };
    struct {
        const char *chto;
        std::vector<TVstavka> vstavki;
        std::vector<TZapis_Och> ozhid;
    } sluchai[] = {
        {"within the headway", {{2402, 0, 20}, {2404, 0, 24}}, {{2402, 20, 0}, {2404, 28, 3}}},
        {"beyond it", {{2402, 0, 20}, {2404, 0, 30}}, {{2402, 20, 0}, {2404, 30, 0}}},
        {"earlier goes first", {{2402, 0, 30}, {2404, 0, 20}}, {{2404, 20, 0}, {2402, 30, 0}}},
        {"same minute", {{2402, 0, 20}, {2404, 0, 20}}, {{2402, 20, 0}, {2404, 28, 3}}},
        {"behind a held train", {{2402, 0, 20}, {2404, 0, 20}, {2406, 0, 25}}, {{2402, 20, 0}, {2404, 28, 3}, {2406, 36, 3}}},
        {"delay counters by size", {{2402, 0, 20}, {2404, 50, 5}, {2406, 30, 5}}, {{2402, 20, 0}, {2406, 5, 0}, {2404, 5, 0}}},
    };
    for (const auto &s : sluchai) {
        SetUp();
        for (const TVstavka &v : s.vstavki) ASSERT_NE(Och(3).Add_Poezd(v.nom, v.zaderjka, v.eta, 19, 1, 0), nullptr);
        EXPECT_EQ(Sostoyanie(Och(3)), s.ozhid) << s.chto;
    }
}

TEST_F(Formir, ADelayedTrainCountsWithItsDelayWhenOthersAreInserted)
{
    TRec_Poezd *a = V_Ochered(3, 2402, 20);
    a->och_sost = 2;
    a->och_opozd = 10;           // expected in 30
    V_Ochered(3, 2404, 25);      // before it
    V_Ochered(3, 2406, 40);      // after it, beyond the headway
    EXPECT_EQ(Sostoyanie(Och(3)), (std::vector<TZapis_Och>{{2404, 25, 0}, {2402, 20, 2}, {2406, 40, 0}}));
}

TEST_F(Formir, TheHeadIsHeldWhileTheApproachIsOccupiedAndReleasedAfterIt)
{
    TRec_Poezd *p = V_Ochered(3, 2402, 0);
    const uint32_t id = p->id;
    Zanyat(312);
    Minuta(3, p);
    EXPECT_EQ(Sostoyanie(Och(3)), (std::vector<TZapis_Och>{{2402, 8, 3}}));
    Minuta(3, p);
    EXPECT_EQ(p->och_min_pribit, 8);
    Osvobodit(312);
    for (int eta = 7; eta >= 0; --eta) {
        Minuta(3, p);
        EXPECT_EQ(p->och_min_pribit, eta);
        EXPECT_EQ(p->och_sost, 0);
    }
    EXPECT_TRUE(Na_Linii().empty());
    Minuta(3, p); // the minute after it reached 0
    EXPECT_EQ(Och(3).Count(), 0u);
    ASSERT_EQ(Na_Linii().size(), 1u);
    EXPECT_EQ(Na_Linii()[0]->id, id);
    EXPECT_EQ(Na_Linii()[0]->sekz_gol, 312);
    EXPECT_EQ(p->och_min_pribit, 0);
    EXPECT_EQ(p->och_sekunda, 0);
}

TEST_F(Formir, TheHeadIsHeldWhenItsOwnEntrySectionIsOccupied)
{
    // A train formed at Сургут waiting in the queue of the approach from beyond enters on 311.
    TRec_Poezd *p = V_Ochered(3, 2402, 0, 12, 1);
    Zanyat(311);
    Minuta(3, p);
    EXPECT_TRUE(Na_Linii().empty());
    EXPECT_EQ(Sostoyanie(Och(3)), (std::vector<TZapis_Och>{{2402, 0, 3}}));
    EXPECT_EQ(sost_sekz[312], 0);
    Osvobodit(311);
    Minuta(3, p);
    EXPECT_EQ(Och(3).Count(), 0u);
    EXPECT_EQ(p->sekz_gol, 311);
}

TEST_F(Formir, TheReleasedTrainIsOutOfItsQueueWhileItsAnnouncementIsOpen)
{
    Zanyat(311); // the train stands on 312 and is announced
    TRec_Poezd *p = V_Ochered(3, 2402, 0);
    TRec_Poezd *q = V_Ochered(3, 2404, 0);
    const uint32_t id = p->id;
    bool v_ocheredi = true;
    int pri_okne = 0;
    porti.pri_okne = [&](const TSelektor_Okno &) {
        ++pri_okne;
        v_ocheredi = Find_Ochered(Poezd.Find_po_id(id)) != nullptr;
        // Nested steps: the train runs off the line and is destroyed; the clock moves on; the queue is worked.
        Poezd.Delete(static_cast<size_t>(Poezd.IndexOf(Poezd.Find_po_id(id))));
        ++tek_sek;
        Och(3).Obrabotka();
        return 0;
    };
    Minuta(3, p);
    EXPECT_EQ(pri_okne, 1);
    EXPECT_FALSE(v_ocheredi);
    EXPECT_EQ(Poezd.Find_po_id(id), nullptr);
    // The pass ended with the clock moved on: the next train was not counted down after the box.
    ASSERT_EQ(Och(3).Count(), 1u);
    EXPECT_EQ(Och(3).GetItem(0), q);
    EXPECT_EQ(q->och_min_pribit, 8);
}

TEST_F(Formir, ADelayedTrainMayFallBackSeveralPlacesInOneMinute)
{
    TRec_Poezd *a = V_Ochered(3, 2402, 30);
    TRec_Poezd *b = V_Ochered(3, 2404, 50);
    TRec_Poezd *c = V_Ochered(3, 2406, 70);
    a->och_sost = 1;
    a->och_opozd = 5;
    b->och_min_pribit = 25; // both followers due earlier than the delayed train
    c->och_min_pribit = 28;
    b->och_sekunda = c->och_sekunda = static_cast<uint8_t>((a->och_sekunda + 1) % 60);
    Minuta(3, a);
    EXPECT_EQ(Sostoyanie(Och(3)), (std::vector<TZapis_Och>{{2404, 25, 0}, {2406, 28, 0}, {2402, 30, 1}}));
    EXPECT_EQ(a->och_opozd, 2);
}

TEST_F(Formir, DelayCounterThenItsPlaceInTheOrder)
{
    TRec_Poezd *a = V_Ochered(3, 2402, 20);
    TRec_Poezd *b = Och(3).Add_Poezd(2404, 2, 10, 19, 1, 0);
    EXPECT_EQ(Och(3).GetItem(1), b);
    Minuta(3, b);
    EXPECT_EQ(b->och_zaderjka, 1);
    EXPECT_EQ(b->och_min_pribit, 10); // the eta stands while the counter runs
    Minuta(3, b);
    EXPECT_EQ(b->och_zaderjka, 0);
    EXPECT_EQ(Och(3).GetItem(0), b); // due before the other now
    EXPECT_EQ(Och(3).GetItem(1), a);
}

TEST_F(Formir, RandomDelaysSpareTrainsFormedAtTheQueuesStation)
{
    mas_nastr[15] = 10; // freight: ten a day per approach
    mas_nastr[13] = 5;
    TRec_Poezd *svoi = V_Ochered(2, 2402, 60000, 12, 1);
    TRec_Poezd *chujoi = V_Ochered(3, 2404, 60000, 19, 1);
    bool svoi_opozdal = false, chujoi_opozdal = false;
    for (int m = 0; m < 3000; ++m) {
        Minuta(2, svoi);
        Minuta(3, chujoi);
        svoi_opozdal |= svoi->och_opozd > 0;
        if (chujoi->och_opozd > 0 && !chujoi_opozdal) {
            chujoi_opozdal = true; // drawn within the five hours a freight train may be late
            EXPECT_GE(chujoi->och_opozd, 10);
            EXPECT_LE(chujoi->och_opozd, 16 * 16 + 1 + 10);
            EXPECT_TRUE(chujoi->och_sost == 1 || chujoi->och_sost == 2);
        }
    }
    EXPECT_FALSE(svoi_opozdal);
    EXPECT_TRUE(chujoi_opozdal);
}

TEST(Sluch_Opozd, RangeOfARandomDelay)
{
    int mn = 1000, mx = 0;
    for (uint64_t z = 1; z <= 2000; ++z) {
        Randomize(z);
        const int d = Sluch_Opozd(100);
        mn = std::min(mn, d);
        mx = std::max(mx, d);
    }
    EXPECT_EQ(mn, 10);
    EXPECT_EQ(mx, 92);
    EXPECT_EQ(Sluch_Opozd(-5), 10);
    for (int k = 0; k < 20; ++k) EXPECT_LE(Sluch_Opozd(0), 11); // no delay left to draw: 10 or 11
}

TEST_F(Formir, CongestionCountsHeldTrainsFromTheHeadOnly)
{
    TRec_Poezd *a = V_Ochered(3, 2402, 20);
    V_Ochered(3, 2404, 20);
    V_Ochered(3, 2406, 20);
    EXPECT_EQ(Och(3).Kol_Zator(), 0);
    a->och_sost = 3;
    EXPECT_EQ(Och(3).Kol_Zator(), 3);
    EXPECT_EQ(Och(3).Kol_Poezd_Vid(0), 3);
    EXPECT_EQ(Och(3).Kol_Poezd_Vid(1), 0);
    V_Ochered(3, 130, 200, 31, 1, 16);
    EXPECT_EQ(Och(3).Kol_Poezd_Vid(1), 1);
}

TEST_F(Formir, ARecordIsInOneQueueAtMost)
{
    TRec_Poezd *a = V_Ochered(3, 2402, 20);
    Och(2).Add_Poezd(2402, 0, 20, 19, 1, 0, a);
    EXPECT_EQ(Och(3).Count(), 0u);
    EXPECT_EQ(Och(2).Count(), 1u);
}

} // namespace
} // namespace pult::test
