/** @file spisok_poezdov_test.cpp The train list: identities, the rows of the trains on the line, its finders. */
#include "liniya_poezdov.h"

namespace pult::test {
namespace {

using Spisok = Liniya_Poezdov;

/** A queued record as an approach queue holds it (kind 0, no section). */
TRec_Poezd &V_Ochered(int nom)
{
    auto p = std::make_unique<TRec_Poezd>();
    p->nom_poezd = static_cast<uint16_t>(nom);
    return Poezd.Item(Poezd.Add(std::move(p)));
}

TEST_F(Spisok, EmptyListHasNoTrainOnTheLineAndFindsNoHead)
{
    EXPECT_EQ(Poezd.Kol_Na_Linii(), 0);
    EXPECT_EQ(Poezd.Find_index_sekz_gol(5), -1);
    EXPECT_EQ(Poezd.Find_index_sekz_gol(0), -1);
}

TEST_F(Spisok, QueuedTrainsAreNotOnTheLineAndNoFinderReturnsThem)
{
    V_Ochered(2401);
    V_Ochered(2403);
    EXPECT_EQ(Poezd.Kol_Na_Linii(), 0);
    EXPECT_EQ(Poezd.Find_index_sekz_gol(0), -1); // their head section is 0
    EXPECT_EQ(Poezd.Find_index_nom_poezd(2401), -1);
}

TEST_F(Spisok, TwoHeadsOnOneSectionGiveTheEarlierTrain)
{
    V_Ochered(2401);
    Poezd_Na(1, 1, 7, 3000, 2000, 0, 2901);
    Poezd_Na(1, 1, 7, 9000, 2000, 0, 2903);
    EXPECT_EQ(Poezd.Find_index_sekz_gol(7), 1);
    EXPECT_EQ(Poezd.Find_index_nom_poezd(2903), 2);
    EXPECT_EQ(Poezd.Kol_Na_Linii(), 2);
}

// A number that no train on the line carries is reported, and no other train is handed out in its place: with an
// empty list the first record does not even exist.
TEST_F(Spisok, MissingNumberIsReportedAndFindsNoTrain)
{
    EXPECT_EQ(Poezd.Find_index_nom_poezd(2401), -1);
    Poezd_Na(1, 1, 7, 3000, 2000, 0, 2901);
    EXPECT_EQ(Poezd.Find_index_nom_poezd(2403), -1);
    ASSERT_EQ(porti.soobsh.size(), 2);
    EXPECT_EQ(porti.soobsh[1], QStringLiteral("Ошибка!: п/п Poezd.Find_index_nom_poezd - не найден номер поезда 2403"));
    EXPECT_FALSE(timer1_vkl); // the running simulation was paused first
}

TEST_F(Spisok, IdentitiesAreNeverReusedAndARemovedTrainIsNotFound)
{
    TRec_Poezd &a = V_Ochered(1);
    const uint32_t ia = a.id;
    TRec_Poezd &b = V_Ochered(2);
    const uint32_t ib = b.id;
    EXPECT_NE(ia, 0u);
    EXPECT_NE(ia, ib);
    EXPECT_EQ(Poezd.Find_po_id(ib), &b);
    Poezd.Delete(0);
    EXPECT_EQ(Poezd.Find_po_id(ia), nullptr);
    EXPECT_EQ(Poezd.Find_po_id(0), nullptr);
    TRec_Poezd &c = V_Ochered(3);
    EXPECT_NE(c.id, ia);
    EXPECT_NE(c.id, ib);
}

TEST_F(Spisok, ReleasedTrainTakesTheLastRow)
{
    TRec_Poezd &q = V_Ochered(2401);
    Poezd_Na(1, 1, 7, 3000, 2000, 0, 2901);
    EXPECT_EQ(Poezd.Kol_Na_Linii(), 1); // queuing added no row
    q.vid_sostav = 1;
    Poezd.V_Konec(&q);
    EXPECT_EQ(Poezd.GetItem(1), &q);
    EXPECT_EQ(Poezd.Kol_Na_Linii(), 2);
}

} // namespace
} // namespace pult::test
