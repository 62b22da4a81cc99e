/** @file hodok_test.cpp The constructor's walker and distance on the small fixture line, with and without
 *  the track-1 rule for the duty officers' switch groups. */
#include "../model/liniya.h"
#include "constructor/kons.h"
#include "constructor/yadro/hodok.h"

#include <QLabel>

namespace pult::test {

namespace {

class Hodok : public Liniya {
protected:
    void SetUp() override
    {
        Liniya::SetUp();
        Zagruzit_Fixturu();
        Ust_Str(12, 0);
        Ust_Str(5, 0);
    }
};

TEST_F(Hodok, AGroupLeadsOntoTrackOneForTheConstructorOnly)
{
    // Group 3 on section 5 leads into station 2: track 1 is section 6, track 2 section 7.
    const struct {
        int put, obshii, kons;
    } sluchai[] = {{2, 7, 6}, {3, 9, 6}, {1, 6, 6}};
    for (const auto &c : sluchai) {
        Ust_Gr(3, c.put);
        EXPECT_EQ(Vich_Sl_Sekz(5, 0), c.obshii) << c.put;
        EXPECT_EQ(Sl_Sekz_Kons(5, 0), c.kons) << c.put;
    }
    // A group laid nowhere: the trains' query reports it, the constructor's walks on silently.
    Ust_Gr(3, 0);
    EXPECT_EQ(Sl_Sekz_Kons(5, 0), 6);
    EXPECT_TRUE(soobsh.okna.empty());
    EXPECT_EQ(Vich_Sl_Sekz(5, 0), 0);
    EXPECT_EQ(soobsh.okna.size(), 1u);
}

TEST_F(Hodok, TheDistanceAddsBothEndSections)
{
    const struct {
        int ot, do_, str12;
        const char *tekst;
    } sluchai[] = {{1, 1, 0, "300,0 м"}, {3, 3, 0, "600,0 м"}, {3, 3, 1, "450,0 м"}, {3, 1, 0, "900,0 м"},
                   {3, 2, 1, "730,0 м"}, {1, 3, 0, "Тупик"}, {3, 0, 0, ""}};
    for (const auto &c : sluchai) {
        Ust_Str(12, c.str12);
        EXPECT_EQ(Rasstoyanie(c.ot, c.do_), QString::fromUtf8(c.tekst)) << c.ot << " -> " << c.do_;
    }
}

TEST_F(Hodok, ATrackRunningInACircleEndsTheWalk)
{
    // Section 1 made to lead back onto 3 in direction 1: 3, 1, 3, 1 ... never reaches 12.
    Slovo_Sekz(1, 0) = 0;
    Slovo_Sekz(1, 1) = 3;
    EXPECT_EQ(Rasstoyanie(3, 12), QStringLiteral("нет пути"));
}

TEST_F(Hodok, TheWalkerFieldStepsAlongTheTrackAndTakesATypedStart)
{
    TForm_Kons k;
    k.kons_aktiv = true;
    k.Edit6->setValue(3); // typed
    EXPECT_EQ(k.kons_sled_sekz, 3);
    EXPECT_EQ(k.Label7->text(), QStringLiteral("0003h"));
    k.Edit6->stepBy(1); // up: direction 1
    EXPECT_EQ(k.Edit6->value(), Vich_Sl_Sekz(3, 1));
    EXPECT_EQ(k.kons_sled_sekz, 1);
    EXPECT_EQ(k.Label7->text(), QStringLiteral("0001h"));
    k.Edit6->stepBy(1); // section 1 ends the track in direction 1
    EXPECT_EQ(k.Label7->text(), QStringLiteral("Тупик"));
    EXPECT_EQ(k.kons_sled_sekz, 0);
    EXPECT_EQ(k.Edit6->value(), 1);
    k.Edit6->stepBy(-1); // after a dead end the arrows count a new start
    EXPECT_EQ(k.Edit6->value(), 0);
    k.Edit6->setValue(1);
    k.Edit6->stepBy(-1); // down: direction 0
    EXPECT_EQ(k.Edit6->value(), 3);
    k.Edit3->setValue(3);
    k.Button6Click();
    EXPECT_EQ(k.Label8->text(), QStringLiteral("600,0 м"));
    k.Edit6->setValue(1);
    k.Button6Click();
    EXPECT_EQ(k.Label8->text(), QStringLiteral("900,0 м"));
    k.Edit6->setValue(0);
    k.Button6Click();
    EXPECT_EQ(k.Label8->text(), QString());
}

TEST_F(Hodok, TheFieldsDoNothingBeforeTheWindowWasShown)
{
    TForm_Kons k;
    k.Edit6->setValue(3);
    k.Edit3->setValue(2);
    EXPECT_EQ(k.kons_sled_sekz, 0);
    EXPECT_EQ(sost_sekz[2], 0);
    k.kons_aktiv = true;
    k.Edit3->setValue(3);
    EXPECT_EQ(sost_sekz[3], 3);
    k.Edit3->setValue(1);
    EXPECT_EQ(sost_sekz[3], 0);
    EXPECT_EQ(sost_sekz[1], 3);
}

} // namespace

} // namespace pult::test
