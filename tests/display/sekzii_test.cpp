/** @file sekzii_test.cpp Section states and their lamps: single lamps, tracks, block sections with arrows,
 *  switch sections by position, switch groups and the highlight. */
#include "display/sekzii.h"

#include "display/lampi.h"
#include "display/miganie.h"
#include "fixtura.h"

#include <gtest/gtest.h>

using namespace pult;

namespace {

TRec_Data_Str Str(int sekz, int nom, std::vector<uint16_t> o, std::vector<uint16_t> p, std::vector<uint16_t> m)
{
    TRec_Data_Str r;
    r.sekz_str = static_cast<uint16_t>(sekz);
    r.nom_str = static_cast<uint8_t>(nom);
    r.nom_stanz = 1;
    r.lamp_obsh = std::move(o);
    r.lamp_plus = std::move(p);
    r.lamp_minus = std::move(m);
    return r;
}

/** Section 1 a single lamp 10 (which can flash); tracks 2 (lamps 20..22) and 3 (lamp 25); block sections 4..6
 *  (lamps 34..36, arrows 30/31 even, 32/33 odd) of line section 1; switch sections 7, 8, 9, 11, 12 of switches
 *  1..5 at station 1; group type 1 of 8 and 9, group type 2 of 11 and 12. */
class SekziiTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        test::Ust_Dannie({0, 1, 5, 20, 0, 0},
                         {{Blok::Sekz, {1, 10, 65535}},
                          {Blok::Put, {2, 20, 3, 1, 1, 3, 0, 3, 25, 1, 1, 2, 3, 0, 65535}},
                          {Blok::Graph_Peregon, {1, 2, 0, 0, 0, 0, 1, 30, 32, 34, 36, 4, 65535}},
                          {Blok::Mig_Lamp, {10, 65535}}});
        kol_lamp = 60;
        kol_sekz = 20;
        kol_mig_lamp = 1;
        sost_lamp.assign(60, 0);
        sost_sekz.assign(20, 0);
        sost_mig_lamp.assign(1, 0);
        lamp_koord.assign(180, 0);
        mas_str.push_back(Str(7, 1, {40}, {41}, {42}));
        mas_str.push_back(Str(8, 2, {43}, {44}, {45}));
        mas_str.push_back(Str(9, 3, {46}, {47}, {48}));
        mas_str.push_back(Str(11, 4, {50}, {51}, {52}));
        mas_str.push_back(Str(12, 5, {53}, {54}, {55}));
        mas_gr_str.push_back({1, 8, 9, 0});
        mas_gr_str.push_back({2, 11, 12, 0});
        Strel.Add(nullptr);
        for (int i = 0; i < 5; ++i) Strel.Add(std::make_unique<TRec_Strel>());
        Pereg.Add(nullptr);
        Pereg.Add(std::make_unique<TRec_Pereg>());
        Stanz.Add(nullptr);
        auto st = std::make_unique<TRec_Stanz>();
        st->mas_pereg = {1};
        Stanz.Add(std::move(st));
        porty.soobsh = &fp;
    }
    void TearDown() override { porty.soobsh = nullptr; }
    int L(int n) { return sost_lamp[n]; }
    void Minus(int str) { Strel.Item(str).polojenie = 1; }
    test::TFalsh_Porty fp;
};

TEST_F(SekziiTest, SingleLampColourByRequest)
{
    const int cvet[6] = {0, 1, 1, 1, 2, 1}; // requests 0, 1, 2, 3, 4, 7
    const int zapros[6] = {0, 1, 2, 3, 4, 7};
    for (int i = 0; i < 6; ++i) {
        Ust_Sekz(1, 0);
        Ust_Sekz(1, zapros[i]);
        EXPECT_EQ(L(10), cvet[i]) << "request " << zapros[i];
    }
    EXPECT_EQ(sost_sekz[1], 7);
    // The highlight requests are for switch sections only: a single lamp keeps its colour and state.
    Ust_Sekz(1, 5);
    Ust_Sekz(1, 6);
    EXPECT_EQ(L(10), Lamp::Krasn);
    EXPECT_EQ(sost_sekz[1], 7);
}

TEST_F(SekziiTest, SingleLampKeepsFlashing)
{
    Ust_Mig_Lamp(0, 1);
    Ust_Sekz(1, 4);
    EXPECT_EQ(L(10), Lamp::Temno); // dark phase: a locked lamp shows dark
    EXPECT_EQ(sost_mig_lamp[0], 2 * 16 + 1);
    Ust_Mig_Lamp(0, 0);
    EXPECT_EQ(L(10), Lamp::Svetlo);
}

TEST_F(SekziiTest, TrackLampsShowTrainDirection)
{
    struct { int a; std::array<int, 3> tri; int odna; } sl[] = {
        {0, {0, 0, 0}, 0}, {1, {0, 1, 1}, 1}, {2, {1, 1, 0}, 1}, {3, {1, 1, 1}, 1}, {4, {2, 2, 2}, 2}, {7, {2, 2, 2}, 2}};
    for (const auto &s : sl) {
        sost_sekz[2] = sost_sekz[3] = 0;
        Ust_Sekz(2, s.a);
        Ust_Sekz(3, s.a);
        for (int i = 0; i < 3; ++i) EXPECT_EQ(L(20 + i), s.tri[i]) << "request " << s.a << " lamp " << 20 + i;
        EXPECT_EQ(L(25), s.odna) << "request " << s.a;
    }
    EXPECT_TRUE(fp.soobsh.isEmpty());
}

TEST_F(SekziiTest, SecondOccupationIsReportedAndOverwritten)
{
    Ust_Sekz(3, 3);
    Ust_Sekz(3, 2);
    ASSERT_EQ(fp.soobsh.size(), 1);
    EXPECT_EQ(fp.soobsh[0], QStringLiteral("Ошибка: Повторное замыкание секции №0003h"));
    EXPECT_EQ(sost_sekz[3], 2);
    Ust_Sekz(3, 4); // locking an occupied section is no second occupation
    EXPECT_EQ(fp.soobsh.size(), 1);
}

TEST_F(SekziiTest, BlockSectionsAndArrowsOfTheCurrentDirection)
{
    Ust_Sekz(5, 1);
    EXPECT_EQ(L(35), Lamp::Krasn);
    EXPECT_EQ(L(30), Lamp::Krasn);
    EXPECT_EQ(L(31), Lamp::Krasn);
    EXPECT_EQ(L(32), Lamp::Temno); // the other direction is not touched
    Ust_Sekz(4, 2);
    Ust_Sekz(5, 0);
    EXPECT_EQ(L(35), Lamp::Temno);
    EXPECT_EQ(L(30), Lamp::Krasn); // a train is still on the line section
    Ust_Sekz(4, 0);
    EXPECT_EQ(L(30), Lamp::Temno);
    // Direction 1 uses the odd pair; a locked block section leaves the arrows alone.
    Pereg.Item(1).napr_ab = 1;
    Ust_Sekz(6, 4);
    EXPECT_EQ(L(36), Lamp::Svetlo);
    EXPECT_EQ(L(32), Lamp::Temno);
    Ust_Sekz(6, 3);
    EXPECT_EQ(L(32), Lamp::Krasn);
    EXPECT_EQ(L(33), Lamp::Krasn);
}

TEST_F(SekziiTest, FreedBlockSectionOfHighlightedLineSectionShowsYellowArrows)
{
    Pereg.Item(1).podsvet_pereg = 1;
    Ust_Sekz(4, 1);
    EXPECT_EQ(L(30), Lamp::Krasn);
    Ust_Sekz(4, 0);
    EXPECT_EQ(L(30), Lamp::Svetlo);
    EXPECT_EQ(L(31), Lamp::Svetlo);
}

TEST_F(SekziiTest, SwitchSectionPaintsItsBranchByPosition)
{
    Ust_Sekz(7, 4);
    EXPECT_EQ(L(40), Lamp::Svetlo);
    EXPECT_EQ(L(41), Lamp::Svetlo);
    EXPECT_EQ(L(42), Lamp::Temno);
    Minus(1);
    Ust_Sekz(7, 1);
    EXPECT_EQ(L(40), Lamp::Krasn);
    EXPECT_EQ(L(42), Lamp::Krasn);
    EXPECT_EQ(L(41), Lamp::Svetlo); // the other branch is not touched
}

TEST_F(SekziiTest, HighlightRequestRepaintsWithoutStateChange)
{
    Ust_Sekz(7, 5);
    EXPECT_EQ(L(40), Lamp::Svetlo);
    EXPECT_EQ(L(41), Lamp::Svetlo);
    EXPECT_EQ(sost_sekz[7], 0);
    Ust_Sekz(7, 6);
    EXPECT_EQ(L(40), Lamp::Temno);
}

TEST_F(SekziiTest, GroupOfTwoPaintedWhenTheOtherIsFree)
{
    Ust_Sekz(8, 1);
    Ust_Sekz(9, 1);
    EXPECT_EQ(L(43), Lamp::Krasn);
    EXPECT_EQ(L(46), Lamp::Krasn);
    Ust_Sekz(8, 0); // the other still occupied: state only
    EXPECT_EQ(sost_sekz[8], 0);
    EXPECT_EQ(L(43), Lamp::Krasn);
    vibr_stanz = 1;
    podsvet_vkl = true;
    Ust_Sekz(9, 0); // both free: both painted, light yellow under the highlight of their station
    EXPECT_EQ(L(43), Lamp::Svetlo);
    EXPECT_EQ(L(44), Lamp::Svetlo);
    EXPECT_EQ(L(46), Lamp::Svetlo);
    EXPECT_EQ(L(47), Lamp::Svetlo);
}

TEST_F(SekziiTest, GroupOfType2ByPositions)
{
    struct { bool mA, mB; std::array<int, 6> lampi; } sl[] = {
        // lamps 50, 51, 52 (A common, plus, minus), 53, 54, 55 (B)
        {false, false, {1, 1, 0, 1, 1, 0}},
        {true, true, {1, 0, 1, 0, 0, 0}},
        {true, false, {1, 0, 1, 0, 0, 0}},
        {false, true, {0, 0, 0, 1, 0, 1}},
    };
    for (const auto &s : sl) {
        for (int l = 50; l <= 55; ++l) sost_lamp[l] = 0;
        sost_sekz[11] = 0;
        Strel.Item(4).polojenie = s.mA;
        Strel.Item(5).polojenie = s.mB;
        Ust_Sekz(11, 3);
        for (int i = 0; i < 6; ++i) EXPECT_EQ(L(50 + i), s.lampi[i]) << s.mA << s.mB << " lamp " << 50 + i;
    }
}

TEST_F(SekziiTest, GroupNamingANonSwitchSectionPaintsNothing)
{
    mas_gr_str.push_back({1, 13, 14, 0});
    Ust_Sekz(13, 1);
    EXPECT_EQ(sost_sekz[13], 1);
    ASSERT_EQ(fp.soobsh.size(), 2);
    EXPECT_EQ(fp.soobsh[0], QStringLiteral("Ошибка!: п/п Strel.VichNomStr - секция 000DH не относится к стрелке"));
    EXPECT_EQ(fp.soobsh[1], QStringLiteral("Ошибка данных: В блоке Data_Gr_Str секция №000Dh не относится к стрелке"));
}

TEST_F(SekziiTest, HighlightOfTheSelectedStation)
{
    Ust_Podsvet(2, 1); // no station selected
    EXPECT_FALSE(podsvet_vkl);
    EXPECT_EQ(L(30), 0);
    vibr_stanz = 1;
    sost_sekz[9] = 1;
    Ust_Podsvet(2, 1);
    EXPECT_TRUE(podsvet_vkl);
    EXPECT_EQ(Pereg.Item(1).podsvet_pereg, 1);
    EXPECT_EQ(L(30), Lamp::Svetlo);
    EXPECT_EQ(L(31), Lamp::Svetlo);
    EXPECT_EQ(L(40), Lamp::Svetlo); // free switch section 7
    EXPECT_EQ(L(41), Lamp::Svetlo);
    EXPECT_EQ(L(43), Lamp::Temno);  // 8 is free but its group partner 9 is not
    Minus(1);
    Ust_Podsvet(0, 0); // before a throw
    EXPECT_TRUE(podsvet_vkl);
    Ust_Podsvet(2, 0); // after it: the new branch lights
    EXPECT_EQ(L(42), Lamp::Svetlo);
    Ust_Podsvet(0, 1);
    EXPECT_FALSE(podsvet_vkl);
    EXPECT_EQ(Pereg.Item(1).podsvet_pereg, 0);
    EXPECT_EQ(L(30), Lamp::Temno);
    EXPECT_EQ(L(40), Lamp::Temno);
    EXPECT_EQ(L(42), Lamp::Temno);
}

TEST_F(SekziiTest, LineSectionCheckModes)
{
    EXPECT_TRUE(Prov_Sekz_Pereg(1, 0));
    sost_sekz[5] = 4;
    EXPECT_TRUE(Prov_Sekz_Pereg(1, 0));
    EXPECT_FALSE(Prov_Sekz_Pereg(1, 1));
    sost_sekz[5] = 2;
    EXPECT_FALSE(Prov_Sekz_Pereg(1, 0));
    EXPECT_TRUE(Prov_Sekz_Pereg(1, 2)); // no train head there
    auto p = std::make_unique<TRec_Poezd>();
    p->vid_sostav = 2;
    p->sekz_gol = 5;
    Poezd.Add(std::move(p));
    EXPECT_FALSE(Prov_Sekz_Pereg(1, 2));
    EXPECT_TRUE(Prov_Sekz_Pereg(1, 3));
    EXPECT_TRUE(Prov_Sekz_Pereg(1, 9));
    // Without block sections every mode answers true.
    mas_dat[Nach(Blok::Graph_Peregon) + 10] = 33;
    for (int r = 0; r < 4; ++r) EXPECT_TRUE(Prov_Sekz_Pereg(1, r)) << r;
}

TEST_F(SekziiTest, FindSectionOfALamp)
{
    struct { int lamp, sekz, str, vetv; } sl[] = {
        {10, 1, 0, 255}, {21, 2, 0, 255}, {25, 3, 0, 255}, {35, 5, 0, 255},
        {40, 7, 1, 0},   {44, 8, 2, 1},   {48, 9, 3, 2},   {59, 0, 0, 255}};
    for (const auto &s : sl) {
        int sekz = -1, str = -1, vetv = -1;
        Find_Sekz_Lamp(s.lamp, sekz, str, vetv);
        EXPECT_EQ(sekz, s.sekz) << s.lamp;
        EXPECT_EQ(str, s.str) << s.lamp;
        EXPECT_EQ(vetv, s.vetv) << s.lamp;
    }
}

TEST_F(SekziiTest, SectionZeroDoesNothing)
{
    Ust_Sekz(0, 1);
    EXPECT_EQ(sost_sekz[0], 0);
    for (int l = 0; l < 60; ++l) EXPECT_EQ(L(l), 0);
}

} // namespace
