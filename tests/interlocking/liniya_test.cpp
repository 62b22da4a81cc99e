/** @file liniya_test.cpp The interlocking on the bundled line: its tables pass the load check, the branch's
 *  exit keys, and every train and shunting route of the tables sets and cancels. */
#include "uchastok.h"

#include "interlocking/peregoni.h"
#include "interlocking/zavisimosti.h"

#include <QFileInfo>

namespace pult::test {

/** The bundled line, every switch and line section at rest, the simulation running. */
class Liniya : public Uchastok {
protected:
    // Stands in for the fixture's own SetUp, which is not called, so the ports and the clock are
    // set here. The line is loaded before the interlocking is connected to it.
    void SetUp() override
    {
        if (!QFileInfo::exists(QStringLiteral(PULT_DATA "/data.dat"))) GTEST_SKIP() << "no bundled line";
        shagi = TShagi{};
        ASSERT_TRUE(Zagruzit_Fail(QStringLiteral(PULT_DATA "/data.dat")));
        porty.soobsh = &porti;
        porty.zvuk = &porti;
        porty.ekran = &porti;
        Podkl_Zavisimosti();
        knopka_najata = false;
        tek_chas = 12;
        tek_min = tek_sek = tek_desyat = 0;
        timer1_vkl = true;
    }

    /** Every route (station, start, end) of a table. */
    static std::vector<std::array<int, 3>> Marshruti(int t)
    {
        std::vector<std::array<int, 3>> v;
        uint32_t p = t == Tablica::Manevr ? nach_data_marsh_m() : nach_data_marsh_p();
        for (int st = 1; st <= Zagolovok(1); ++st) {
            // A station's group starts with n, the switch words per route, and kol, the number of
            // routes. Each route takes n + 6 words, start and end key first. With n = 2 and kol =
            // 3 the next group lies 2 + 3 * 8 = 26 words on.
            const uint32_t n = Dat(p), kol = Dat(p + 1);
            for (uint32_t r = 0, q = p + 2; r < kol; ++r, q += n + 6) v.push_back({st, Dat(q), Dat(q + 1)});
            p += 2 + kol * (n + 6);
        }
        return v;
    }
    /** Back to the loaded state between two routes. */
    void Sbros()
    {
        Zavisimosti_V_Pokoe();
        // Block sections count from 1; item 0 is left alone.
        for (size_t k = 1; k < Pereg.Count(); ++k) Pereg.Item(k) = TRec_Pereg{0, 0, 2, 0, 0, 0, 0};
        vibr_stanz = vibr_stanz_vremya = 0;
        porti.soobsh.clear();
        // A data error pauses the simulation; without this, one bad route would make those after
        // it fail too.
        timer1_vkl = true;
    }
};

TEST_F(Liniya, RouteTablesPassTheLoadCheck)
{
    EXPECT_TRUE(Prov_Tablic_Marsh());
    EXPECT_TRUE(porti.soobsh.isEmpty()) << porti.soobsh.join(QStringLiteral(" | ")).toStdString();
}

// Block st - 1 joins stations st - 1 and st: block 4 is reached from station 5 by key 11 and from
// station 4 by key 41. Block 12 is the branch between stations 7 and 13, and 0 means the key leads
// to no block.
TEST_F(Liniya, ExitKeysOfTheBranchAndOfTheLineEnds)
{
    ASSERT_EQ(variant_uchastka, 1);
    EXPECT_EQ(Pereg_Vihoda(7, 13).pereg, 12);
    EXPECT_EQ(Pereg_Vihoda(7, 13).napr, 0);
    EXPECT_EQ(Pereg_Vihoda(13, 41).pereg, 12);
    EXPECT_EQ(Pereg_Vihoda(13, 41).napr, 1);
    EXPECT_EQ(Pereg_Vihoda(1, 11).pereg, 0);
    EXPECT_EQ(Pereg_Vihoda(12, 41).pereg, 0);
    for (int st = 2; st <= 12; ++st) {
        EXPECT_EQ(Pereg_Vihoda(st, 11).pereg, st - 1) << st;
        EXPECT_EQ(Pereg_Vihoda(st - 1, 41).pereg, st - 1) << st;
    }
}

TEST_F(Liniya, EveryTrainRouteSetsWithinSevenSecondsAndCancels)
{
    for (const auto &m : Marshruti(Tablica::Poezd)) {
        if (m[0] > 12) continue; // no station key
        Sbros();
        Komanda(m[0], m[1], m[2]);
        ASSERT_EQ(kol_zapros_marsh, 1) << m[0] << ": " << m[1] << " -> " << m[2];
        // Seven seconds cover a route that must first wait for a switch to be thrown or a block
        // direction to change.
        Shagi(70);
        ASSERT_EQ(kol_marsh_gotov, 1) << m[0] << ": " << m[1] << " -> " << m[2] << " "
                                      << porti.soobsh.join(QStringLiteral(" | ")).toStdString();
        ASSERT_TRUE(Find_Marsh(m[0], m[1], m[2], Tablica::Poezd));
        // Slovo_Marsh reads the route Find_Marsh has just found, so the order matters. The parity
        // of the start key's tens digit gives the direction: 11 and 31 give 1, 21 and 41 give 0. A
        // result of 0 means there is no signal to check.
        const int sv = Vich_Sv_Sekz(Slovo_Marsh(4), (Slovo_Marsh(0) / 10) % 2);
        if (sv) { EXPECT_EQ(Lampa(sv), 3) << m[0] << ": " << m[1] << " -> " << m[2]; }
        Komanda(m[0], m[1], m[2], 31);
        // Cancelling frees the sections of a set route only after seven seconds, hence the full
        // wait again.
        Shagi(70);
        EXPECT_EQ(kol_marsh_gotov, 0) << m[0] << ": " << m[1] << " -> " << m[2];
        EXPECT_TRUE(porti.soobsh.isEmpty()) << porti.soobsh.join(QStringLiteral(" | ")).toStdString();
    }
}

TEST_F(Liniya, EveryShuntingRouteSetsWithinSevenSeconds)
{
    for (const auto &m : Marshruti(Tablica::Manevr)) {
        if (m[0] > 12) continue;
        Sbros();
        // Mode key 32 makes the request a shunting one. The route is left set; Sbros clears it
        // before the next.
        Komanda(m[0], m[1], m[2], 32);
        ASSERT_EQ(kol_zapros_marsh, 1) << m[0] << ": " << m[1] << " -> " << m[2];
        Shagi(70);
        ASSERT_EQ(kol_marsh_gotov, 1) << m[0] << ": " << m[1] << " -> " << m[2] << " "
                                      << porti.soobsh.join(QStringLiteral(" | ")).toStdString();
        EXPECT_TRUE(porti.soobsh.isEmpty()) << porti.soobsh.join(QStringLiteral(" | ")).toStdString();
    }
}

} // namespace pult::test
