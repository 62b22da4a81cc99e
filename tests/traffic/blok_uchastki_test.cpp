/** @file blok_uchastki_test.cpp A train never runs into a block section that holds another train: the aspect
 *  at a block section's end covers the shorter sections after it and the next block section, whatever
 *  signal stands there, and Ингуягун's track I is taken at speed only with the branch's first block section
 *  free. On the bundled line, the interlocking, the movement and the formation in the loop. */
#include "formir_liniya.h"

#include "interlocking/zavisimosti.h"
#include "model/topologiya.h"
#include "traffic/dvizhenie.h"
#include "traffic/plan.h"

#include <set>

namespace pult::test {
namespace {

class Bloki : public Formir_V_Cikle {
protected:
    /** The boxes of the train faults among everything shown. */
    QStringList Oshibki_Poezdov() const
    {
        QStringList v;
        for (const QString &t : porti.soobsh)
            if (t.contains(QStringLiteral("Превышение скорости")) || t.contains(QStringLiteral("Повторное замыкание")) ||
                t.contains(QStringLiteral("Ошибка при вычислении")) || t.contains(QStringLiteral("Выезд за пределы")))
                v << t;
        return v;
    }
};

/** A train on Ингуягун's track I, 1400 m short of its end with its exit signal open, and the branch's first
 *  block section 342 occupied: it stops on track I; the open signal does not send it over 323..325 into 342.
 *  Once 342 is free it runs on. */
TEST_F(Bloki, AnOpenSignalDoesNotSendATrainIntoAnOccupiedBlockSectionBeyondShortOnes)
{
    const uint32_t id = Formir_Poezd(st_inguyagun, 1, 1, 1, 14, 19, 0, true, nullptr);
    ASSERT_NE(id, 0u);
    TRec_Poezd &p = *Poezd.Find_po_id(id);
    ASSERT_EQ(p.sekz_gol, 322);
    ASSERT_EQ(sost_lamp[static_cast<size_t>(Vich_Sv_Sekz(322, 1))], 3);
    p.rasst_gol = 14000;
    p.rasst_hv = static_cast<uint16_t>(14000 + p.dlina_sost);
    p.skorost = 111; // 40 km/h: room enough to stop before the end of track I
    Zanyat(342);
    bool v_342 = false;
    for (int shag = 0; shag < 8 * 600; ++shag) {
        Shag_Modeli();
        v_342 = v_342 || p.sekz_gol == 342 || p.sekz_gol == 325 || p.sekz_gol == 324 || p.sekz_gol == 323;
    }
    EXPECT_FALSE(v_342) << "the train left track I towards the occupied block section";
    EXPECT_EQ(p.sekz_gol, 322);
    EXPECT_EQ(p.skorost, 0);
    EXPECT_TRUE(Oshibki_Poezdov().isEmpty()) << Oshibki_Poezdov().join('\n').toStdString();
    Osvobodit(342);
    bool ushel = false;
    for (int shag = 0; shag < 3 * 600 && !ushel; ++shag) {
        Shag_Modeli();
        ushel = p.sekz_gol == 342;
    }
    EXPECT_TRUE(ushel);
}

/** The aspect seen from a block section whose end has no signal and whose next block section lies behind
 *  shorter sections: every one of them tested, not only the section right after it. */
TEST_F(Bloki, TheAspectCoversTheWayToTheNextBlockSection)
{
    // track I of Ингуягун: 322 (block, its exit signal), 323, 324, 325 (short), 342 (block)
    const uint32_t id = Formir_Poezd(st_inguyagun, 1, 1, 1, 14, 19, 0, true, nullptr);
    ASSERT_NE(id, 0u);
    TRec_Poezd &p = *Poezd.Find_po_id(id);
    struct {
        const char *chto;
        int zanyata;
        int aspekt;
    } sluchai[] = {
        {"all free", 0, 2}, {"342 occupied", 342, 0}, {"343 occupied", 343, 1}, {"344 occupied", 344, 2},
    };
    for (const auto &s : sluchai) {
        for (int k : {342, 343, 344}) Osvobodit(k);
        if (s.zanyata) Zanyat(s.zanyata);
        EXPECT_EQ(p.Vich_Svetofor(322), s.aspekt) << s.chto;
    }
    // a block section ahead entered over shorter ones: from 325 the walk's first block section is 342 itself
    for (int k : {342, 343}) Osvobodit(k);
    sost_sekz[325] = 0;
    Zanyat(343);
    EXPECT_EQ(p.Vich_Svetofor(325), 0);
}

/** Two empty trains formed at Ингуягун from the menu, the second 85 s after the first: the second is not put
 *  on track I at speed while the first is in the branch's first block section, and it never enters a section
 *  the first one holds; no train fault box. */
TEST_F(Bloki, TwoMenuFormationsAtInguyagun)
{
    const uint32_t a = Formir_Poezd(st_inguyagun, 1, 1, 1, 14, 19, 0, true, nullptr);
    ASSERT_NE(a, 0u);
    uint32_t b = 0;
    auto sekcii = [](const TRec_Poezd &p) {
        std::set<int> v;
        for (int s = p.sekz_gol, n = 0; s != 0 && n < 12; s = Vich_Sl_Sekz(s, 1 - p.napr), ++n) {
            v.insert(s);
            if (s == p.sekz_hv) break;
        }
        return v;
    };
    bool vmeste = false;
    for (int shag = 0; shag < 6 * 600; ++shag) {
        if (shag == 850) {
            b = Formir_Poezd(st_inguyagun, 1, 1, 1, 14, 19, 0, true, nullptr);
            ASSERT_NE(b, 0u) << porti.soobsh.join('\n').toStdString();
        }
        Shag_Modeli();
        const TRec_Poezd *pa = Poezd.Find_po_id(a), *pb = b ? Poezd.Find_po_id(b) : nullptr;
        if (pa && pb && sekcii(*pa).count(pb->sekz_gol)) vmeste = true;
    }
    const TRec_Poezd *pb = Poezd.Find_po_id(b);
    ASSERT_NE(pb, nullptr);
    EXPECT_FALSE(vmeste) << "the second train ran into a section the first one holds";
    EXPECT_TRUE(Oshibki_Poezdov().isEmpty()) << Oshibki_Poezdov().join('\n').toStdString();
}

} // namespace
} // namespace pult::test
