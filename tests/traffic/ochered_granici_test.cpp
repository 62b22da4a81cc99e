/** @file ochered_granici_test.cpp Approach queues at their thresholds: a train exactly one headway behind the one
 *  before it, and how often random delays come over many days. */
#include "formir_liniya.h"

namespace pult::test {
namespace {

/** Works every record of queue k once: a whole simulated minute, second by second. */
void Vsya_Minuta(size_t k)
{
    for (int s = 0; s < 60; ++s) {
        tek_sek = static_cast<uint8_t>(s);
        tek_desyat = 0;
        ochered_podhod[k]->Obrabotka();
    }
}

// Exactly 8 minutes behind the train before it is within the headway, both when a train is inserted and when
// the queue counts down: the follower is held at the headway; one minute more is beyond it.
TEST_F(Formir, ExactlyOneHeadwayBehindIsHeld)
{
    struct {
        const char *chto;
        bool podhod_zanyat;
        int eta_sled;
        int eta_posle, sost_posle;
    } sluchai[] = {
        {"behind a head held at 8", true, 16, 16, 3},
        {"one minute more", true, 17, 16, 0},
        {"behind a head counting down", false, 15, 15, 3},
        {"one minute more, counting down", false, 16, 15, 0},
    };
    for (const auto &s : sluchai) {
        SetUp();
        if (s.podhod_zanyat) Zanyat(312);
        TRec_Poezd *a = V_Ochered(3, 2402, 8);
        TRec_Poezd *b = V_Ochered(3, 2404, 40);
        b->och_min_pribit = static_cast<uint16_t>(s.eta_sled);
        b->och_sost = 0;
        b->och_sekunda = a->och_sekunda;
        Minuta(3, a);
        EXPECT_EQ(a->och_min_pribit, s.podhod_zanyat ? 8 : 7) << s.chto;
        EXPECT_EQ(b->och_min_pribit, s.eta_posle) << s.chto;
        EXPECT_EQ(b->och_sost, s.sost_posle) << s.chto;
    }
    // Inserted exactly one headway behind: held there.
    SetUp();
    V_Ochered(3, 2402, 20);
    TRec_Poezd *b = V_Ochered(3, 2404, 28);
    EXPECT_EQ(b->och_min_pribit, 28);
    EXPECT_EQ(b->och_sost, 3);
}

// Each approach delays on average the set number of trains of each class a day, however many of the class it
// holds: over twenty days with 4 passenger and 10 freight delays a day set, about 80 and 200 come.
TEST_F(Formir, RandomDelaysComeAsOftenAsTheSettingsSay)
{
    mas_nastr[12] = 1; // at most an hour late, so delays are short and the trains are mostly there to be drawn
    mas_nastr[13] = 1;
    mas_nastr[14] = 4;
    mas_nastr[15] = 10;
    std::vector<TRec_Poezd *> poezda;
    for (int k = 0; k < 12; ++k)
        poezda.push_back(V_Ochered(3, 2402 + 2 * k, 60000 - 100 * k, 19, 1, k < 4 ? 2 : 0));
    std::vector<int> bilo(poezda.size(), 0);
    int pass = 0, gruz = 0;
    for (int m = 0; m < 20 * 1440; ++m) {
        Vsya_Minuta(3);
        for (size_t i = 0; i < poezda.size(); ++i) {
            if (poezda[i]->och_opozd > 0 && bilo[i] == 0) (poezda[i]->tip_sostav == 2 ? pass : gruz) += 1;
            bilo[i] = poezda[i]->och_opozd;
        }
    }
    EXPECT_GE(pass, 55);
    EXPECT_LE(pass, 105);
    EXPECT_GE(gruz, 160);
    EXPECT_LE(gruz, 240);
}

} // namespace
} // namespace pult::test
