/** @file klik_shemi_test.cpp Clicks on the diagram: the stations' areas, their borders, what each button does;
 *  the About box's version text. */
#include "console/klik_shemi.h"
#include "console/o_programme.h"
#include "model/dannie.h"
#include "model/globals.h"
#include "model/tablici.h"

#include <QFile>
#include <gtest/gtest.h>

using namespace pult;

namespace {

// Loads the bundled data and builds the tables before a test runs. The model lives in globals that
// outlast a fixture, so its state is cleared both before the load and after the test.
class Klik : public ::testing::Test {
protected:
    void SetUp() override
    {
        Sbros_Sostoyaniya();
        QFile f(QStringLiteral(PULT_DATA "/data.dat"));
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        // The three calls depend on each other from left to right: && stops at the first failure,
        // so no tables are built from data that was not read or lacks a block.
        ASSERT_TRUE(Chtenie_Dannih_Iz(f.readAll()) && Prov_Nalichiya_Blokov() && Postroenie_Tablic());
        // Byte 19 is the number of the view. The tests below compare with Oblast_Stanz(s, 1), so
        // it has to be 1 here.
        mas_nastr[19] = 1;
    }
    void TearDown() override { Sbros_Sostoyaniya(); }
};

} // namespace

TEST_F(Klik, AStationsAreaHoldsItsBordersAndNothingOutside)
{
    for (int s = 1; s <= Zagolovok(1); ++s) {
        const TOblast_Stanz o = Oblast_Stanz(s, 1);
        ASSERT_LT(o.levo, o.pravo) << s;
        ASSERT_LT(o.verh, o.niz) << s;
        const int sx = (o.levo + o.pravo) / 2, sy = (o.verh + o.niz) / 2;
        struct Tochka {
            int x, y;
            bool vnutri;
        };
        // Takes the middle of each side and the pixel just beyond it. All four borders belong to
        // the area: with levo = 100, x = 100 is a hit and x = 99 is not.
        for (const Tochka &t : {Tochka{o.levo, sy, true}, Tochka{o.pravo, sy, true}, Tochka{sx, o.verh, true},
                                Tochka{sx, o.niz, true}, Tochka{o.levo - 1, sy, false}, Tochka{o.pravo + 1, sy, false},
                                Tochka{sx, o.verh - 1, false}, Tochka{sx, o.niz + 1, false}}) {
            const int naideno = Stanz_V_Tochke(t.x, t.y);
            if (t.vnutri) EXPECT_EQ(naideno, s) << s << " at " << t.x << "," << t.y;
            else EXPECT_NE(naideno, s) << s << " at " << t.x << "," << t.y;
        }
    }
    EXPECT_EQ(Stanz_V_Tochke(0, 0), 0);
    EXPECT_EQ(Stanz_V_Tochke(-5, 100000), 0);
}

TEST_F(Klik, TheAreaIsTheFragmentAsPlacedWithThePlateAboveIt)
{
    // Station 4 of view 1 from its records: the fragment placed at the anchor, 100 + lift above, 10 below.
    const uint32_t f = nach_data_graph_fragm() + 12u * 3;
    const uint32_t b = nach_data_graph_vid();
    const uint32_t Q = Dat(b);
    // After the count Q come three words a view, then four words a view for each station. With Q =
    // 2, station 4 in view 1 starts at b + 6 + 24 + 1 = b + 31.
    const uint32_t z = b + 3 * Q + 4 * Q * 3 + 4 - 3;
    const TOblast_Stanz o = Oblast_Stanz(4, 1);
    // Dat(z) - Dat(f + 4) is the shift that brings the fragment's own anchor onto the station's
    // place; the same shift moves both side edges.
    EXPECT_EQ(o.levo, Dat(z) - Dat(f + 4) + Dat(f));
    EXPECT_EQ(o.pravo, Dat(z) - Dat(f + 4) + Dat(f + 2));
    EXPECT_EQ(o.verh, Dat(z + 1) - 100 - Dat(z + 2));
    EXPECT_EQ(o.niz, Dat(z + 1) - Dat(f + 5) + Dat(f + 3) + 10);
}

TEST(KlikShemi, WhatEachButtonDoesOnEachStation)
{
    struct Sluchai {
        int knopka, s;
        Klik_Shemi ozhid;
    };
    // Stations 0 and 13 are the values just outside 1..12. Button 2 is also refused on station 4,
    // which button 1 does select.
    const Sluchai sluchai[] = {
        {1, 1, Klik_Shemi::Vibor},    {1, 4, Klik_Shemi::Vibor},    {1, 12, Klik_Shemi::Vibor},
        {1, 13, Klik_Shemi::Nichego}, {1, 0, Klik_Shemi::Nichego},  {2, 3, Klik_Shemi::Zadanie},
        {2, 1, Klik_Shemi::Zadanie},  {2, 5, Klik_Shemi::Zadanie},  {2, 7, Klik_Shemi::Zadanie},
        {2, 12, Klik_Shemi::Zadanie}, {2, 4, Klik_Shemi::Nichego},  {2, 13, Klik_Shemi::Nichego},
        {3, 3, Klik_Shemi::Nichego},  {3, 4, Klik_Shemi::Nichego},
    };
    for (const Sluchai &c : sluchai) EXPECT_EQ(Deistvie_Klika(c.knopka, c.s), c.ozhid) << c.knopka << " " << c.s;
}

TEST(OProgramme, TheVersionWordAsTheBoxWritesIt)
{
    struct Sluchai {
        uint16_t v;
        const char *tekst;
    };
    for (const Sluchai &s : {Sluchai{0x0830, "v 0.8.3"}, Sluchai{0x0805, "v 0.8.0.5"}, Sluchai{0x0800, "v 0.8"},
                             Sluchai{0x1234, "v 1.2.3.4"}, Sluchai{0xFFF0, "v 15.15.15"}, Sluchai{0x0001, "v 0.0.0.1"}})
        EXPECT_EQ(Tekst_Versii(s.v), QString::fromLatin1(s.tekst)) << std::hex << s.v;
    const QStringList stroki = Tekst_O_Programme(0x0830).split(QLatin1Char('\r'));
    ASSERT_GE(stroki.size(), 5);
    EXPECT_EQ(stroki[0], QStringLiteral("Симулятор пульта диспетчерской централизации \"Ирета\" участка"));
    EXPECT_TRUE(stroki[1].startsWith(QStringLiteral("Сургут - Нижневартовск-I")));
    EXPECT_EQ(stroki[2], QString());
    EXPECT_EQ(stroki[3], QStringLiteral("v 0.8.3"));
    EXPECT_FALSE(Tekst_O_Programme(0x0830).contains(QLatin1Char('@')));
}
