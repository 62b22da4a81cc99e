/** @file zaprosi_test.cpp Which requests a route command makes: the other end of a track held by a pending
 *  request, the through routes split into two halves, the cancel of a request that only the shunting table
 *  holds, and "Без сигн." falling back to the through route. */
#include "uchastok.h"

#include <utility>
#include <vector>

namespace pult::test {

namespace {

/** The pending requests of the line as (start key, end key, type). */
std::vector<std::tuple<int, int, int>> Zaprosi()
{
    std::vector<std::tuple<int, int, int>> r;
    for (int i = 0; i < kol_zapros_marsh; ++i) {
        const TRec_Zapros_Marsh &z = zapros_marsh[static_cast<size_t>(i)];
        r.emplace_back(z.zapr_nach, z.zapr_kon, z.zapr_tip);
    }
    return r;
}

constexpr int bez_sign = 30, otmena = 31, manevri = 32; ///< the mode keys

} // namespace

using Zaprosi_Test = Uchastok;

TEST_F(Zaprosi_Test, ARouteToTheOtherEndOfATrackAPendingRequestEndsOnIsRefused)
{
    // Station 2: track I has keys 21 and 31, track 2 keys 22 and 32.
    const struct {
        const char *chto;
        int a1, b1;      ///< the pending train request
        int rejim, a, b; ///< the second command
    } sluchai[] = {
        {"train route onto the other end of track I", 11, 21, 0, 41, 31},
        {"shunting route onto the other end of track 2", 11, 22, manevri, 41, 32},
    };
    for (const auto &s : sluchai) {
        Nachat();
        Komanda(2, s.a, s.b, s.rejim); // alone it is accepted
        ASSERT_EQ(kol_zapros_marsh, 1) << s.chto;
        Nachat();
        Komanda(2, s.a1, s.b1);
        ASSERT_EQ(kol_zapros_marsh, 1) << s.chto;
        Komanda(2, s.a, s.b, s.rejim);
        EXPECT_EQ(Zaprosi(), (std::vector<std::tuple<int, int, int>>{{s.a1, s.b1, Zapros::Poezdnoi}})) << s.chto;
    }
}

TEST_F(Zaprosi_Test, ThroughRoutesAreRequestedAsTheirTwoHalves)
{
    const struct {
        int a, b;
        std::vector<std::tuple<int, int, int>> zaprosi;
    } sluchai[] = {
        {11, 41, {{11, 21, Zapros::Poezdnoi}, {31, 41, Zapros::Poezdnoi}}},
        {41, 11, {{41, 31, Zapros::Poezdnoi}, {21, 11, Zapros::Poezdnoi}}},
    };
    for (const auto &s : sluchai) {
        Nachat();
        Komanda(2, s.a, s.b);
        EXPECT_EQ(Zaprosi(), s.zaprosi) << s.a << "->" << s.b;
        // Both halves set: the through route is open from end to end.
        Shagi(100);
        ASSERT_EQ(kol_marsh_gotov, 2) << s.a << "->" << s.b;
        EXPECT_EQ(marsh_gotov[0].gotov_nach, std::get<0>(s.zaprosi[0]));
        EXPECT_EQ(marsh_gotov[1].gotov_nach, std::get<0>(s.zaprosi[1]));
    }
}

TEST_F(Zaprosi_Test, WithoutSignalAPairNoTableHoldsFallsBackToTheThroughRoute)
{
    Komanda(2, 11, 41, bez_sign);
    EXPECT_EQ(Zaprosi(), (std::vector<std::tuple<int, int, int>>{{11, 21, Zapros::Poezdnoi}, {31, 41, Zapros::Poezdnoi}}));
    Nachat();
    Komanda(2, 12, 42, bez_sign); // a pair that is no through route either
    EXPECT_EQ(kol_zapros_marsh, 0);
}

TEST_F(Zaprosi_Test, CancellingAShuntingRequestOnlyItsTableHoldsWithdrawsItsThrowAndItsFlashing)
{
    // 22 -> 12 is a shunting route of station 2 only: it throws switch 1 to minus, its keys' lamps flash.
    Komanda(2, 22, 12, manevri);
    ASSERT_EQ(Zaprosi(), (std::vector<std::tuple<int, int, int>>{{22, 12, Zapros::Manevrovi}}));
    ASSERT_EQ(Str(1).polojenie_cel, 1);
    ASSERT_TRUE(Mig(2));
    ASSERT_TRUE(Mig(10));
    Komanda(2, 22, 12, otmena);
    EXPECT_EQ(Zaprosi(), (std::vector<std::tuple<int, int, int>>{{22, 12, Zapros::Otmena_Proch}}));
    Shagi(35); // the cancel's two seconds at its phase, before the four seconds of the throw
    EXPECT_EQ(kol_zapros_marsh, 0);
    EXPECT_EQ(Str(1).polojenie_cel, 2) << "the throw is withdrawn";
    Shagi(50);
    EXPECT_EQ(Str(1).polojenie, 0) << "the switch never moved";
    EXPECT_FALSE(Mig(2));
    EXPECT_FALSE(Mig(10));
}

} // namespace pult::test
