/** @file normativ_test.cpp Planned times, required stops and stopping points on the small fixture line. */
#include "../model/liniya.h"
#include "model/normativ.h"
#include "platform/sys/sistema.h"

namespace pult::test {
namespace {

/** The fixture line with its stops and threads replaced where a case needs other ones. */
class Normativ : public Liniya {
protected:
    void Zagruzit_S(const QByteArray &ost_lok, const QByteArray &gruz_ch = {}, const QByteArray &pass_n = {})
    {
        QByteArray t = Tekst_Fixturi();
        if (!ost_lok.isEmpty()) t = Zamenit_Blok(t, "Data_Ost_Lok", ost_lok);
        if (!gruz_ch.isEmpty()) t = Zamenit_Blok(t, "Data_Graf_Gruz_Ch", gruz_ch);
        if (!pass_n.isEmpty()) t = Zamenit_Blok(t, "Data_Graf_Pass_N", pass_n);
        ASSERT_TRUE(Zagruzit(t)) << soobsh.soobsh.join('\n').toStdString();
    }
    static void Chasi(int ch, int min) { tek_chas = ch; tek_min = min; }
    /** Every value a random draw gives over many seeds lies within [ot, do_]; both ends are met (kraya). */
    template <class F>
    static void Diapazon(F f, int ot, int do_, bool kraya = true)
    {
        int mn = 1 << 30, mx = -(1 << 30);
        for (uint64_t z = 1; z <= 400; ++z) {
            Randomize(z);
            const int v = f();
            mn = std::min(mn, v);
            mx = std::max(mx, v);
        }
        if (kraya) {
            EXPECT_EQ(mn, ot);
            EXPECT_EQ(mx, do_);
        } else {
            EXPECT_GE(mn, ot);
            EXPECT_LE(mx, do_);
            EXPECT_GT(mx, 50); // the addition at the destination was drawn
        }
    }
};

TEST_F(Normativ, PlannedTimeIsTheArrivalOrTheDepartureOfAPass)
{
    Zagruzit_S({});
    struct { int stanz, vid, nom, min; } sluchai[] = {
        {2, 2, 2, 610},  // arrival 10:10
        {1, 2, 2, 600},  // arrival 0: the departure 10:00
        {3, 2, 2, 620},
        {2, 2, 1, 670},  // odd thread
        {5, 2, 2, 0},    // the thread does not list the station
        {2, 2, 4, 0},    // no thread
        {2, 4, 4302, 0}, // light engines have no thread
        {3, 1, 2002, 760},
        {0, 2, 2, 0},    // a stop outside a station
    };
    for (const auto &s : sluchai)
        EXPECT_EQ(Vich_Vremya_Graf(s.stanz, s.vid, s.nom, 1), s.min) << s.stanz << " " << s.nom;
}

TEST_F(Normativ, PassengerStopsUntilTheThreadDepartureOrTheStandardStop)
{
    Zagruzit_S("2,10,500,10,600,30,0\n3,10,900,10,950,0,0\n65535\n");
    Chasi(10, 0);
    // Departure 10:12 at station 2, standard stop 30: 30 plus up to a third of it.
    Diapazon([] { return Vich_Vremya_Graf(2, 2, 2, 0); }, 30, 39);
    Chasi(9, 0); // departure 72 minutes away: the thread's departure wins
    EXPECT_EQ(Vich_Vremya_Graf(2, 2, 2, 0), 72);
    Chasi(10, 0);
    EXPECT_EQ(Vich_Vremya_Graf(1, 2, 2, 0), 0);   // passes there
    EXPECT_EQ(Vich_Vremya_Graf(3, 2, 2, 0), 20);  // no standard stop: until the departure
    Chasi(10, 21);
    EXPECT_EQ(Vich_Vremya_Graf(3, 2, 2, 0), 0);   // departure gone, number below 900
    EXPECT_EQ(Vich_Vremya_Graf(2, 2, 4, 0), 0);   // no thread: never stops
}

TEST_F(Normativ, FreightStopByOriginDestinationAndThreadDeparture)
{
    Zagruzit_S("3,10,900,10,950,1,30\n1,10,100,10,100,1,0\n65535\n");
    TRec_Poezd p;
    p.vid_sostav = 1;
    p.nom_poezd = 2002;
    Chasi(12, 20); // the thread leaves station 3 at 12:40, 20 minutes from now
    Diapazon([&] { return Vich_Vremya_Graf(3, 1, 2002, 0, &p); }, 70, 75);
    Chasi(11, 0);  // 100 minutes: the drawn stop stands
    Diapazon([&] { return Vich_Vremya_Graf(3, 1, 2002, 0, &p); }, 30, 50);
    p.stanz_formir = 3;
    Diapazon([&] { return Vich_Vremya_Graf(3, 1, 2002, 0, &p); }, 120, 179);
    p.stanz_formir = 0;
    p.stanz_naznach = 3;
    Diapazon([&] { return Vich_Vremya_Graf(3, 1, 2002, 0, &p); }, 30, 199, false);
    EXPECT_EQ(Vich_Vremya_Graf(1, 1, 2002, 0, &p), 0); // freight stop 0
    EXPECT_EQ(Vich_Vremya_Graf(2, 1, 2002, 0, &p), 0); // passes there
    p.stanz_naznach = 0;
    p.nom_poezd = 2901; // no odd freight thread: the drawn stop
    Diapazon([&] { return Vich_Vremya_Graf(3, 1, 2901, 0, &p); }, 30, 50);
    Diapazon([] { return Vich_Vremya_Graf(3, 4, 4302, 0); }, 5, 10);
    EXPECT_EQ(Vich_Vremya_Graf(1, 4, 4302, 0), 0);
}

TEST_F(Normativ, FreightStopReadsTheTrainItIsGivenNotTheFirstWithItsNumber)
{
    Zagruzit_S("3,10,900,10,950,1,30\n65535\n");
    auto pervyi = std::make_unique<TRec_Poezd>();
    pervyi->vid_sostav = 1;
    pervyi->nom_poezd = 2002;
    pervyi->stanz_formir = 3; // would stand 120..179
    Poezd.Add(std::move(pervyi));
    TRec_Poezd vtoroi;
    vtoroi.vid_sostav = 1;
    vtoroi.nom_poezd = 2002;
    Chasi(11, 0);
    Diapazon([&] { return Vich_Vremya_Graf(3, 1, 2002, 0, &vtoroi); }, 30, 50);
    // Without a record the first train on the line with the number is read.
    Diapazon([] { return Vich_Vremya_Graf(3, 1, 2002, 0); }, 120, 179);
}

TEST_F(Normativ, StoppingPointAheadWithinFourKilometres)
{
    Zagruzit_S("2,10,500,10,600,1,0\n65535\n");
    Chasi(10, 0);
    struct { int64_t poz; int vid, nom, napr, d; } sluchai[] = {
        {100000, 2, 2, 0, 5000},  // point at 10.500 km, direction 0 counts up
        {60000, 2, 2, 0, 0},      // 4.5 km away
        {105000, 2, 2, 0, 0},     // at the point: not ahead
        {110000, 2, 1, 1, 4000},  // point at 10.600 km, direction 1 counts down
        {100000, 1, 2, 0, 0},     // freight trains have no stopping point
        {100000, 2, 4, 0, 0},     // no thread: no stop there
    };
    for (const auto &s : sluchai)
        EXPECT_EQ(Vich_Rasst_Ost(s.poz, s.vid, s.nom, s.napr), s.d) << s.poz << " " << s.nom;
}

TEST_F(Normativ, AStationOfTheNextThreadIsNotInThisOne)
{
    Zagruzit_S({}, "2002,0,0,0,3,2,2, 1,0,1200, 3,1240,1240, 2004,0,0,0,5,2,5, 1,0,1250, 5,0,1300\n65535\n");
    EXPECT_EQ(Vich_Vremya_Graf(5, 1, 2002, 1), 0);
    EXPECT_EQ(Vich_Vremya_Graf(5, 1, 2004, 1), 780);
}

TEST_F(Normativ, ThreadWalksStopAtTheirBlock)
{
    // The odd passenger thread names a last station it never reaches, and its block has no end marker.
    Zagruzit_S({}, {}, "1,0,0,0,9,1,1, 3,0,1100, 2,1110,1112\n");
    EXPECT_EQ(Vich_Vremya_Graf(2, 2, 1, 1), 670);
    EXPECT_EQ(Vich_Vremya_Graf(5, 2, 1, 1), 0);
    EXPECT_EQ(Find_Nit(2, 3), -1);
    EXPECT_TRUE(soobsh.okna.isEmpty());
}

} // namespace
} // namespace pult::test
