/** @file svob_put_test.cpp The free-track search on the bundled line: classes by kind, filters, free sections,
 *  tracks named by tasks, the passenger rule of first and last, and the stations and variants without slots. */
#include "dsp_liniya.h"

#include "model/svob_put.h"

#include <set>

namespace pult::test {

class Svob_Put : public DSP_Liniya {
protected:
    /** Every track the search gives over many draws. */
    static std::set<int> Vse(int st, int vid, int filtr)
    {
        std::set<int> s;
        for (int i = 0; i < 200; ++i) s.insert(Find_Svob_Put(st, vid, filtr));
        return s;
    }
};

TEST_F(Svob_Put, PassengerFirstAtTerminalsLastElsewhere)
{
    EXPECT_EQ(Find_Svob_Put(12, 2, 0), 101);
    EXPECT_EQ(Find_Svob_Put(1, 2, 0), 101);
    EXPECT_EQ(Find_Svob_Put(7, 2, 0), 7);
    Ust(303, 2); // Сургут track 101 taken
    EXPECT_EQ(Find_Svob_Put(12, 2, 0), 103);
    Ust(192, 4); // Ульт-Ягун track 7 locked
    EXPECT_EQ(Find_Svob_Put(7, 2, 0), 5);
}

TEST_F(Svob_Put, ClassesFiltersAndKinds)
{
    struct { int st, vid, filtr; std::set<int> puti; } const tabl[] = {
        {1, 1, 2, {6, 4, 2, 1, 3, 5, 7}},       // freight: class 1 tracks of the station itself
        {1, 1, 1, {0}},                          // no freight track in the "А" park
        {1, 2, 2, {0}},                          // no passenger track below 100
        {1, 4, 1, {101, 102, 103, 105}},         // a light engine in the "А" park, never onto spur 104
        {7, 1, 0, {8, 6, 4, 2, 1, 3, 5, 7}},
        {12, 3, 0, {101, 103, 104, 102, 107, 109, 111, 113, 115, 117}},
        {12, 0, 0, {0}},                         // no kind, no track
        {12, 5, 0, {0}},
        {3, 1, 0, {0}},                          // a station without task slots
        {2, 2, 0, {0}},
        {13, 4, 0, {0}},
        {0, 1, 0, {0}},
    };
    for (const auto &t : tabl) EXPECT_EQ(Vse(t.st, t.vid, t.filtr), t.puti) << t.st << " " << t.vid << " " << t.filtr;
}

/** A class-4 record (no station track, a spur) is no track for any kind, even when every other track of the
 *  "А" park is taken: the bundled spur 104 comes first and is skipped by the walk; a class-4 record amid the
 *  station's tracks (track 105 made one here) is passed over by the class test. */
TEST_F(Svob_Put, SpurIsNoTrack)
{
    for (int s : {11, 10, 12}) Ust(s, 3);
    for (int vid : {1, 2, 3, 4}) EXPECT_EQ(Find_Svob_Put(1, vid, 1), vid == 1 ? 0 : 105) << vid;
    uint32_t z = nach_data_put();
    while (!(Dat(z + 3) == 1 && Dat(z + 4) == 105)) z += 7;
    mas_dat[z + 5] = 4;
    for (int vid : {1, 2, 3, 4}) EXPECT_EQ(Find_Svob_Put(1, vid, 1), 0) << vid;
}

/** Tracks named by a task of the station's slots are not free; at station 1 track 1 is also kept while slot 0
 *  holds a task onto the "А" park. */
TEST_F(Svob_Put, TracksOfTasksAreTaken)
{
    Slot(4).zadan_put = 101;
    Slot(5).zadan_put = 103;
    EXPECT_EQ(Find_Svob_Put(12, 2, 0), 104);
    Slot(6).zadan_put = 101;
    EXPECT_EQ(Find_Svob_Put(1, 2, 0), 102);
    Slot(7).zadan_put = 6;
    Slot(0).zadan_put = 4;
    EXPECT_EQ(Vse(1, 1, 2), (std::set<int>{2, 1, 3, 5, 7}));
    Slot(0).zadan_put = 102;
    EXPECT_EQ(Vse(1, 1, 2), (std::set<int>{4, 2, 3, 5, 7}));
    Slot(1).zadan_put = 7;
    Slot(2).zadan_put = 5;
    Slot(3).zadan_put = 3;
    EXPECT_EQ(Find_Svob_Put(7, 2, 0), 1);
    Slot(8).zadan_put = 1; // a slot of station 3 does not keep station 7's track
    EXPECT_EQ(Find_Svob_Put(7, 2, 0), 1);
}

TEST_F(Svob_Put, OtherVariantNoTrack)
{
    variant_uchastka = 2;
    EXPECT_EQ(Find_Svob_Put(12, 2, 0), 0);
    EXPECT_EQ(Find_Svob_Put(1, 1, 2), 0);
}

} // namespace pult::test
