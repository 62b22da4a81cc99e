/** @file ochered_v_cikle_test.cpp The approach queues inside the simulation step on the bundled line: the headway
 *  between two trains due at the same minute, holding while the approach is occupied, and the plan step feeding
 *  the queues at its own moment. */
#include "formir_liniya.h"

#include "interlocking/zavisimosti.h"
#include "traffic/dvizhenie.h"
#include "traffic/plan.h"

namespace pult::test {
namespace {

/** The bundled line with the interlocking, the movement and the formation in the loop. */
class Cikl : public Formir_V_Cikle {
protected:
    /** Runs steps until pred holds or the simulated minutes run out; the minutes taken, -1 when it never held. */
    template <class P>
    static int Do(P pred, int minut)
    {
        for (int shag = 0; shag < minut * 600; ++shag) {
            if (pred()) return shag / 600;
            Shag_Modeli();
        }
        return -1;
    }
};

TEST_F(Cikl, TwoTrainsDueAtTheSameMinuteEnterEightMinutesApart)
{
    TRec_Poezd *a = V_Ochered(3, 2402, 1);
    TRec_Poezd *b = V_Ochered(3, 2404, 1);
    const uint32_t ida = a->id, idb = b->id;
    EXPECT_EQ(b->och_min_pribit, 9);
    EXPECT_EQ(b->och_sost, 3);
    auto na_linii = [](uint32_t id) {
        const TRec_Poezd *p = Poezd.Find_po_id(id);
        return p && p->vid_sostav != 0;
    };
    const int ta = Do([&] { return na_linii(ida); }, 5);
    ASSERT_GE(ta, 0);
    const int tb = Do([&] { return na_linii(idb); }, 15);
    ASSERT_GE(tb, 0);
    EXPECT_GE(tb, 7);
    EXPECT_LE(tb, 9);
    EXPECT_TRUE(porti.okna.isEmpty()) << porti.soobsh.join('\n').toStdString();
}

TEST_F(Cikl, TheHeadWaitsWhileTheApproachIsKeptOccupied)
{
    TRec_Poezd *a = V_Ochered(3, 2402, 3);
    const uint32_t id = a->id;
    Zanyat(312);
    EXPECT_EQ(Do([&] { return Poezd.Find_po_id(id)->vid_sostav != 0; }, 20), -1);
    EXPECT_EQ(a->och_min_pribit, 8);
    EXPECT_EQ(a->och_sost, 3);
    Osvobodit(312);
    const int t = Do([&] { return Poezd.Find_po_id(id)->vid_sostav != 0; }, 15);
    EXPECT_GE(t, 8);
    EXPECT_LE(t, 10);
}

TEST_F(Cikl, ThePlanStepQueuesAtItsOwnMomentOnly)
{
    tek_chas = 11;
    tek_min = 58;
    const auto v_ocheredyah = [] {
        size_t n = 0;
        for (size_t k = 0; k < ochered_podhod.size(); ++k) n += ochered_podhod[k]->Count();
        return n;
    };
    EXPECT_EQ(Do([&] { return v_ocheredyah() > 0; }, 1), -1); // nothing before 12:00
    EXPECT_GE(Do([&] { return v_ocheredyah() > 0; }, 2), 0);    // the 12:00 step queued the plan's next trains
}

} // namespace
} // namespace pult::test
