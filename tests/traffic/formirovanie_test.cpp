/** @file formirovanie_test.cpp Formation: kinds by number, length and weight, numbering, refusals, the destination
 *  chooser, placing at the three entries and the announcements. */
#include "formir_liniya.h"

#include "model/topologiya.h"

#include <set>

namespace pult::test {
namespace {

// Kind codes used throughout these tests: 1 is freight, 2 passenger, 4 a light engine. The table
// takes both sides of every change of kind, for example 4000 gives 1, 4001 gives 4, 4999 still 4
// and 5000 is back to 1, so a bound moved by one number fails here.
TEST(Vid_Po_Nom, KindFromTheNumberRanges)
{
    struct { int nom, vid; } sluchai[] = {
        {0, 2}, {999, 2}, {1000, 1}, {2901, 1}, {4000, 1}, {4001, 4}, {4999, 4}, {5000, 1},
        {6000, 1}, {6001, 2}, {6500, 2}, {7499, 2}, {7500, 1}, {65535, 1},
    };
    for (const auto &s : sluchai) EXPECT_EQ(Vid_Po_Nom(s.nom), s.vid) << s.nom;
}

// A passenger length is 250 dm a coach plus 180, a freight length 140 dm a wagon, and weights
// count in hundreds of tonnes. Some compositions are drawn at random, so the bounds are checked
// over 300 seeds.
TEST(Vich_Razmer, LengthAndWeightByKindAndComposition)
{
    std::set<int> vagoni12;
    for (uint64_t z = 1; z <= 300; ++z) {
        Randomize(z);
        const TRazmer p12 = Vich_Razmer(2, 12);
        // Composition 12 does not mean twelve coaches: the count is drawn, and it is worked back
        // from the length, 3180 dm giving (3180 - 180) / 250 = 12. Composition 10, below, is taken
        // literally and gives 2680 dm with every seed.
        vagoni12.insert((p12.dlina - 180) / 250);
        EXPECT_EQ((p12.dlina - 180) % 250, 0);
        EXPECT_EQ(p12.sostav, 2);
        const TRazmer p10 = Vich_Razmer(2, 10);
        EXPECT_EQ(p10.dlina, 250 * 10 + 180);
        EXPECT_EQ(p10.ves, 6); // round(6.4)

        const TRazmer g7 = Vich_Razmer(1, 7);
        // The wagon count is not returned, so it comes from the length. The bounds of 56 and 71
        // wagons are 7840 and 9940 dm, the same limits the Surgut menu test expects.
        const int n = g7.dlina / 140;
        EXPECT_EQ(g7.dlina % 140, 0);
        EXPECT_GE(n, 56);
        EXPECT_LE(n, 71);
        EXPECT_EQ(g7.ves, Okrugl(n * 24 / 100.0));
        EXPECT_EQ(g7.sostav, 7);
        const TRazmer g1 = Vich_Razmer(1, 1);
        EXPECT_GE(g1.ves, 15);
        EXPECT_LE(g1.ves, 25);
        const TRazmer g0 = Vich_Razmer(1, 0);
        EXPECT_GE(g0.ves, 30);
        EXPECT_LE(g0.ves, 63);
    }
    // Comparing the whole set fails both when a count outside 10..14 turns up and when one of the
    // five is never drawn.
    EXPECT_EQ(vagoni12, (std::set<int>{10, 11, 12, 13, 14}));
    Randomize(1);
    // Searches seeds until the draw gives exactly 60 wagons, 8400 dm, to check one rounded weight.
    // The loop has no upper limit and ends because 60 lies within the drawn range of 56 to 71.
    const TRazmer n60 = [] { // 60 wagons of composition 7 weigh round(14.4)
        for (uint64_t z = 1;; ++z) {
            Randomize(z);
            const TRazmer r = Vich_Razmer(1, 7);
            if (r.dlina == 60 * 140) return r;
        }
    }();
    EXPECT_EQ(n60.ves, 14);
    EXPECT_EQ(Vich_Razmer(4, 3).dlina, 340);
    EXPECT_EQ(Vich_Razmer(4, 3).ves, 0);
    EXPECT_EQ(Vich_Razmer(3, 0).dlina, 0);
    // Far too many coaches would wrap the 16-bit length: the train is as long as a margin can be drawn for.
    for (int c : {40, 100, 255}) EXPECT_LE(Vich_Razmer(2, c).dlina, 9940) << c;
}

// Direction 1 draws odd numbers and direction 0 even ones, each freight or light engine range
// being stepped by two.
TEST_F(Formir, NumbersAreDrawnAmongTheFreeOnesOfTheirRange)
{
    struct { int vid, napr, ot, do_; } sluchai[] = {
        {1, 1, 2901, 2949}, {1, 0, 2802, 2850}, {4, 1, 4301, 4319}, {4, 0, 4302, 4320},
    };
    for (const auto &s : sluchai) {
        std::set<int> vidano;
        for (int k = 0; k < 400; ++k) {
            const int n = Vich_Nomer(s.vid, s.napr);
            EXPECT_GE(n, s.ot);
            EXPECT_LE(n, s.do_);
            EXPECT_EQ(n % 2, s.napr == 1 ? 1 : 0);
            vidano.insert(n);
        }
        // With the bounds and the parity checked above, the size of the set proves that no number
        // is left out: (2949 - 2901) / 2 + 1 = 25 for freight, 10 for light engines. 400 draws are
        // ample to meet them all.
        EXPECT_EQ(static_cast<int>(vidano.size()), (s.do_ - s.ot) / 2 + 1) << s.ot;
    }
    EXPECT_EQ(Vich_Nomer(2, 1), 0); // passenger trains have no drawn range
}

// Trains still waiting in a queue hold their numbers just as trains on the line would, so filling
// a queue is enough to exhaust the range.
TEST_F(Formir, ANumberInUseIsNotDrawnAndAFullRangeGivesNone)
{
    // Every odd freight number but one carried by trains in a queue: only that one can be drawn.
    for (int n = 2901; n <= 2949; n += 2)
        if (n != 2931) V_Ochered(1, n, 100, 1, 19);
    // Repeated because a single draw could hit the one free number by chance.
    for (int k = 0; k < 20; ++k) EXPECT_EQ(Vich_Nomer(1, 1), 2931);
    V_Ochered(1, 2931, 100, 1, 19);
    EXPECT_EQ(Vich_Nomer(1, 1), 0);
    // A generated train is skipped without a word, a menu train refused.
    const size_t bilo = Poezd.Count();
    // Number 0 asks the queue to draw one itself. With none left it must return null and leave the
    // list of trains as it was, without an error box.
    EXPECT_EQ(Och(1).Add_Poezd(0, 0, 720, 1, 19, 4), nullptr);
    EXPECT_EQ(Poezd.Count(), bilo);
    EXPECT_TRUE(porti.okna.isEmpty());
    // The destination is given, so no chooser is needed and the missing number is the reason for
    // the refusal.
    EXPECT_EQ(Formir_Poezd(st_inguyagun, 1, 1, 0, 14, 19, 0, true, nullptr), 0u);
    EXPECT_EQ(Oshibki(), QStringList{QStringLiteral("Формирование невозможно, т.к. нет свободного номера")});
    EXPECT_EQ(Poezd.Count(), bilo);
}

TEST_F(Formir, ANumberOfThePlanIsNeverDrawn)
{
    // The bundled plan has no number in the drawn ranges; a fixture plan that claims 2901 keeps it for its train.
    ASSERT_TRUE(Zagruzit_Fail(QStringLiteral(PULT_DATA "/data.dat"), [](QByteArray t) {
        // The row goes directly below the section heading, before the file is parsed, so the plan
        // claims 2901 although the test gives that number to no train.
        return t.replace("[Data_Plan_Form]", "[Data_Plan_Form]\n100, 2901, 1, 0, 1, 19, 0, 0, 0, 0");
    }));
    // Starts at 2903: the queue takes the other 24 odd numbers, so a result of 0 can come only
    // from 2901 being held back for the plan.
    for (int n = 2903; n <= 2949; n += 2) V_Ochered(1, n, 100, 1, 19);
    EXPECT_EQ(Vich_Nomer(1, 1), 0);
}

TEST_F(Formir, MenuTrainAtSurgutAsksTheDestinationAndEntersAtSpeed)
{
    int sprosheno = 0;
    Ust_Vibor_Nazn([&] { ++sprosheno; return 14; });
    // Destination 0 makes the menu path call the chooser; its answer, 14, must end up as the
    // train's destination.
    const uint32_t id = Formir_Poezd(st_surgut, 1, 0, 0, 19, 0, 0, true, nullptr);
    ASSERT_NE(id, 0u);
    EXPECT_EQ(sprosheno, 1);
    const TRec_Poezd *p = Poezd.Find_po_id(id);
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(p->vid_sostav, 1);
    EXPECT_EQ(p->napr, 0);
    EXPECT_EQ(p->sekz_gol, 312);
    EXPECT_EQ(p->sekz_hv, 312);
    EXPECT_EQ(p->skorost, 153);
    EXPECT_EQ(p->nom_poezd % 2, 0);
    EXPECT_GE(p->nom_poezd, 2802);
    EXPECT_LE(p->nom_poezd, 2850);
    EXPECT_EQ(p->dlina_sost % 140, 0);
    EXPECT_GE(p->dlina_sost, 7840);
    EXPECT_LE(p->dlina_sost, 9940);
    EXPECT_EQ(p->stanz_formir, 19);
    EXPECT_EQ(p->stanz_naznach, 14);
    // Head and tail distances are measured from the same point, so the tail's is larger by the
    // train's length.
    EXPECT_EQ(p->rasst_hv, p->rasst_gol + p->dlina_sost);
    // Positions are compared in decimetres, 10000 to the kilometre. The head lies before 698.8 km
    // by its own distance in section 312 plus the lengths of 303, 310 and 311.
    const int64_t km = 698 * 10000LL + 8000 - p->rasst_gol - Vich_Dlina_Sekz(303) - Vich_Dlina_Sekz(310) - Vich_Dlina_Sekz(311);
    EXPECT_EQ(p->km * 10000LL + p->km_dm, km);
    // Here a train of direction 0 marks its section 2; the direction 1 train released at Vartovsk
    // further down marks its own 1. The fixture's helper uses 3.
    EXPECT_EQ(sost_sekz[312], 2);
    EXPECT_TRUE(porti.selektor.isEmpty()); // entering at speed is not announced
    EXPECT_TRUE(porti.okna.isEmpty());
}

// The chooser counter has to stay at 0 for every refusal, so the dispatcher is not asked for a
// destination that would then be useless.
TEST_F(Formir, SurgutRefusalsComeBeforeTheChooser)
{
    int sprosheno = 0;
    Ust_Vibor_Nazn([&] { ++sprosheno; return 14; });
    struct {
        const char *chto;
        std::function<void()> ust;
        QString otkaz;
    } sluchai[] = {
        {"312 occupied", [] { Zanyat(312); }, QStringLiteral("Формирование невозможно, т.к. занят подход")},
        {"311 occupied", [] { Zanyat(311); }, QStringLiteral("Формирование невозможно, т.к. занят подход")},
        {"head due in 10", [this] { V_Ochered(3, 2402, 10); },
         QStringLiteral("Формирование невозможно, т.к. через 10 мин. ожидается поезд №2402")},
    };
    for (const auto &s : sluchai) {
        // SetUp is run by hand to start each row on a fresh line. It also removes the chooser,
        // which therefore has to be installed again before the row's own condition is applied.
        SetUp();
        sprosheno = 0;
        Ust_Vibor_Nazn([&] { ++sprosheno; return 14; });
        s.ust();
        const int na_linii = static_cast<int>(Na_Linii().size());
        EXPECT_EQ(Formir_Poezd(st_surgut, 1, 0, 0, 19, 0, 0, true, nullptr), 0u) << s.chto;
        EXPECT_EQ(Oshibki(), QStringList{s.otkaz}) << s.chto;
        EXPECT_EQ(sprosheno, 0) << s.chto;
        EXPECT_EQ(static_cast<int>(Na_Linii().size()), na_linii) << s.chto;
    }
    SetUp();
    sprosheno = 0;
    Ust_Vibor_Nazn([&] { ++sprosheno; return 14; });
    // One minute past the limit: a head due in 10 minutes refuses, in 11 it does not, and the
    // chooser is then asked once.
    V_Ochered(3, 2402, 11);
    EXPECT_NE(Formir_Poezd(st_surgut, 1, 0, 0, 19, 0, 0, true, nullptr), 0u);
    EXPECT_EQ(sprosheno, 1);
}

TEST_F(Formir, VartovskRefusesForAHeadDueInTenMinutesOrATakenApproach)
{
    // The queue and the approach section looked at follow the track found: the "А" park (queue 0, section 19)
    // or the station's own tracks (queue 1, section 15).
    // A freight train takes a track of the station's own; a light engine, with section 15 taken, one of the park.
    struct {
        int vid;
        std::vector<int> zanyato;
    } vidi[] = {{1, {}}, {4, {15}}};
    for (const auto &v : vidi) {
        const int vid = v.vid;
        SetUp();
        for (int z : v.zanyato) Zanyat(z);
        int put = 0;
        // A probe that forms nothing: it reports which track would be taken, and the queue and
        // approach section to disturb are worked out from it. Tracks above 100 belong to the park.
        ASSERT_EQ(Prov_Otkaz_Formir(st_vartovsk, vid, put), QString()) << vid;
        ASSERT_NE(put, 0) << vid;
        const size_t och = put > 100 ? 0 : 1;
        const int podhod = put > 100 ? 19 : 15;
        EXPECT_EQ(put > 100, vid == 4) << "track " << put;
        struct {
            const char *chto;
            std::function<void()> ust;
            QString otkaz; ///< empty: formed
        } sluchai[] = {
            {"head due in 10", [&] { V_Ochered(och, 2401, 10)->och_min_pribit = 10; },
             QStringLiteral("Формирование невозможно, т.к. через 10 мин. будет выставлен поезд №2401")},
            {"head due in 0", [&] { V_Ochered(och, 2401, 0)->och_min_pribit = 0; },
             QStringLiteral("Формирование невозможно, т.к. через 0 мин. будет выставлен поезд №2401")},
            {"head due in 11", [&] { V_Ochered(och, 2401, 11)->och_min_pribit = 11; }, QString()},
            {"the other queue's head due in 5", [&] { V_Ochered(1 - och, 2401, 5)->och_min_pribit = 5; }, QString()},
            {"approach taken", [&] { Zanyat(podhod); }, QStringLiteral("Формирование невозможно, т.к. занят подход")},
            {"head due in 10, approach taken",
             [&] {
                 // Both obstacles at once fix the order of the checks: the text about the expected
                 // train wins over the one about the taken approach.
                 V_Ochered(och, 2401, 10)->och_min_pribit = 10;
                 Zanyat(podhod);
             },
             QStringLiteral("Формирование невозможно, т.к. через 10 мин. будет выставлен поезд №2401")},
        };
        for (const auto &c : sluchai) {
            SetUp();
            // The fresh SetUp undoes the occupation made for the probe, so it is repeated;
            // otherwise the light engine might get another track than the one the queue and
            // section were chosen for.
            for (int z : v.zanyato) Zanyat(z);
            Ust_Vibor_Nazn([] { return 12; });
            c.ust();
            // Counted after the row's condition is set. A queued train has kind 0 and is not
            // counted as being on the line.
            const size_t bilo = Na_Linii().size();
            const uint32_t id = Formir_Poezd(st_vartovsk, vid, 0, 0, 0, 0, 0, true, nullptr);
            if (c.otkaz.isEmpty()) {
                EXPECT_NE(id, 0u) << vid << " " << c.chto << ": " << Oshibki().join('|').toStdString();
                EXPECT_TRUE(Oshibki().isEmpty()) << vid << " " << c.chto;
            } else {
                EXPECT_EQ(id, 0u) << vid << " " << c.chto;
                EXPECT_EQ(Oshibki(), QStringList{c.otkaz}) << vid << " " << c.chto;
                EXPECT_EQ(Na_Linii().size(), bilo) << vid << " " << c.chto;
            }
        }
    }
}

TEST_F(Formir, ClosingTheChooserFormsNothing)
{
    // An answer of 0 stands for a closed chooser. It is a cancellation, not a refusal, so there is
    // no error box, no new record and the entry section stays free.
    Ust_Vibor_Nazn([] { return 0; });
    const size_t bilo = Poezd.Count();
    EXPECT_EQ(Formir_Poezd(st_surgut, 1, 0, 0, 19, 0, 0, true, nullptr), 0u);
    EXPECT_EQ(Poezd.Count(), bilo);
    EXPECT_EQ(sost_sekz[312], 0);
    EXPECT_TRUE(porti.okna.isEmpty());
    Ust_Vibor_Nazn({}); // no chooser at all: the same
    EXPECT_EQ(Formir_Poezd(st_surgut, 1, 0, 0, 19, 0, 0, true, nullptr), 0u);
    EXPECT_EQ(Poezd.Count(), bilo);
}

TEST_F(Formir, ApproachTakenWhileTheChooserIsOpenRefusesAfterIt)
{
    // Steps run while the chooser is open: a queue releases its train onto 312 meanwhile.
    Ust_Vibor_Nazn([] { Zanyat(312); return 14; });
    // The approach was free before the question, so this refusal shows that it is checked a second
    // time once the chooser has answered.
    EXPECT_EQ(Formir_Poezd(st_surgut, 1, 0, 0, 19, 0, 0, true, nullptr), 0u);
    EXPECT_EQ(Oshibki(), QStringList{QStringLiteral("Формирование невозможно, т.к. занят подход")});
    EXPECT_TRUE(Na_Linii().empty());
    // Still the value set from inside the chooser: a refused train leaves the section's state
    // alone.
    EXPECT_EQ(sost_sekz[312], 3);
}

TEST_F(Formir, TheListOfTrainsIsNeverFilledPastWhatTheSavedStateCounts)
{
    while (Poezd.Count() < max_poezdov) Poezd.Add(std::make_unique<TRec_Poezd>());
    EXPECT_EQ(Formir_Poezd(st_inguyagun, 1, 1, 0, 14, 19, 0, true, nullptr), 0u);
    EXPECT_EQ(Oshibki(), QStringList{QStringLiteral("Формирование невозможно, т.к. на линии слишком много поездов")});
    EXPECT_EQ(Och(5).Add_Poezd(0, 0, 720, 14, 19, 1), nullptr); // a generated train is not made either
    EXPECT_EQ(Poezd.Count(), max_poezdov);
    // A train added while the chooser is open fills the list: refused after it.
    Poezd.Delete(Poezd.Count() - 1);
    // Clears the box of the first refusal, so the comparison below sees just the one raised after
    // the chooser.
    porti.Ochistit();
    // The deletion left a single free place, which lets the first check pass; the chooser then
    // uses that place up and the check after it must refuse.
    Ust_Vibor_Nazn([] { Poezd.Add(std::make_unique<TRec_Poezd>()); return 14; });
    EXPECT_EQ(Formir_Poezd(st_surgut, 1, 0, 0, 19, 0, 0, true, nullptr), 0u);
    EXPECT_EQ(Oshibki(), QStringList{QStringLiteral("Формирование невозможно, т.к. на линии слишком много поездов")});
    EXPECT_EQ(Poezd.Count(), max_poezdov);
}

TEST_F(Formir, InguyagunTakesTrackOneThenTwoThenRefuses)
{
    const uint32_t a = Formir_Poezd(st_inguyagun, 1, 1, 1, 14, 19, 0, true, nullptr);
    ASSERT_NE(a, 0u);
    const TRec_Poezd *p = Poezd.Find_po_id(a);
    EXPECT_EQ(p->sekz_gol, 322);
    EXPECT_EQ(p->skorost, 181);
    // The head stands at 782 km plus its distance in the section plus 530 m; in this direction the
    // distance is added, where at Surgut it is subtracted.
    EXPECT_EQ(p->km * 10000LL + p->km_dm, 782 * 10000LL + p->rasst_gol + 5300);
    ASSERT_EQ(porti.selektor.size(), 1);
    EXPECT_EQ(porti.selektor[0].tekst, QStringLiteral("На 1-м пути по Ингуягуну грузовой состав №%1\r\rДлина %2 у.в., вес %3 т.")
                                     .arg(p->nom_poezd).arg(p->dlina_sost / 140).arg(p->ves * 100));
    EXPECT_EQ(p->nom_poezd % 2, 1);
    // placed at speed a few metres short of track I's end: the way out is laid and its exit signal open at once
    EXPECT_EQ(Strel.Item(24).polojenie, 0);
    // State 4 is a section locked in a route, here the way out from track I.
    for (int s : {323, 324, 325}) EXPECT_EQ(sost_sekz[static_cast<size_t>(s)], 4) << s;
    ASSERT_NE(Vich_Sv_Sekz(322, 1), 0);
    EXPECT_EQ(sost_lamp[static_cast<size_t>(Vich_Sv_Sekz(322, 1))], 3);

    const uint32_t b = Formir_Poezd(st_inguyagun, 4, 1, 3, 14, 12, 0, true, nullptr);
    ASSERT_NE(b, 0u);
    const TRec_Poezd *q = Poezd.Find_po_id(b);
    EXPECT_EQ(q->sekz_gol, 321);
    EXPECT_EQ(q->skorost, 0);
    EXPECT_EQ(porti.Teksti().value(1), QStringLiteral("На 2-м пути по Ингуягуну локомотив резервом №%1").arg(q->nom_poezd));

    EXPECT_EQ(Formir_Poezd(st_inguyagun, 1, 1, 0, 14, 19, 0, true, nullptr), 0u);
    EXPECT_EQ(Oshibki(), QStringList{QStringLiteral("Невозможно сформировать состав, т.к.\n\r2-й путь по Ингуягуну занят")});
    EXPECT_EQ(Na_Linii().size(), 2u);
}

TEST_F(Formir, InguyagunTrackOneOnlyWhenTheBranchIsClearAndKept)
{
    struct {
        const char *chto;
        std::function<void()> ust;
        int sekz;
    } sluchai[] = {
        {"clear", [] {}, 322},
        {"323 occupied", [] { Zanyat(323); }, 321},
        {"325 occupied", [] { Zanyat(325); }, 321},
        {"the branch's first block section 342 occupied", [] { Zanyat(342); }, 321},
        {"its second block section 343 occupied", [] { Zanyat(343); }, 322},
        {"350 locked", [] { sost_sekz[350] = 4; }, 321},
        {"signal 464 red", [] { sost_lamp[464] = 1; }, 321},
        {"slot 2 even task", [] { Zadan_DSP.Item(2).zadan_put = 1; Zadan_DSP.Item(2).zadan_chet = 0; }, 321},
        {"slot 2 odd task", [] { Zadan_DSP.Item(2).zadan_put = 1; Zadan_DSP.Item(2).zadan_chet = 1; }, 322},
    };
    for (const auto &s : sluchai) {
        SetUp();
        s.ust();
        EXPECT_EQ(Vich_Vhod(st_inguyagun, 1, 14, 0).sekz, s.sekz) << s.chto;
    }
}

TEST_F(Formir, ReleaseTakesItsKindFromTheNumberAndKeepsAMissingDestination)
{
    struct { int nom, vid; } sluchai[] = {{6500, 2}, {7500, 1}, {4305, 4}};
    for (const auto &s : sluchai) {
        SetUp();
        int sprosheno = 0;
        Ust_Vibor_Nazn([&] { ++sprosheno; return 14; });
        TRec_Poezd *z = V_Ochered(3, s.nom, 0, 19, 0, 2);
        ASSERT_NE(z, nullptr);
        // A release works on a record already taken out of its queue. It is passed in and placed
        // as it is, which is why the id returned must be its own.
        Och(3).Remove(z);
        const uint32_t id = Formir_Poezd(st_surgut, 0, 0, 0, 0, 0, 0, false, z, 312);
        ASSERT_EQ(id, z->id);
        EXPECT_EQ(z->vid_sostav, s.vid) << s.nom;
        EXPECT_EQ(z->stanz_naznach, 0) << s.nom; // no chooser inside a step
        EXPECT_EQ(sprosheno, 0);
        EXPECT_EQ(Poezd.GetItem(Poezd.Count() - 1), z); // a released train takes the last row
    }
}

// An occupied 311 refuses a menu train outright, but a released one is still placed on 312, at
// speed 0 instead of at speed, and reported as waiting at the home signal.
TEST_F(Formir, ReleaseAtSurgutStandsAndIsAnnouncedWhenTheHomeSectionIsOccupied)
{
    Zanyat(311);
    TRec_Poezd *z = V_Ochered(3, 2402, 0);
    Och(3).Remove(z);
    ASSERT_NE(Formir_Poezd(st_surgut, 0, 0, 0, 0, 0, 0, false, z, 312), 0u);
    EXPECT_EQ(z->sekz_gol, 312);
    EXPECT_EQ(z->skorost, 0);
    EXPECT_EQ(porti.Teksti(), QStringList{QStringLiteral("Диспетчер, 2402-й у входного по Сургуту")});
}

TEST_F(Formir, ReleaseOnlyOntoAFreeEntrySection)
{
    // A train formed at Сургут enters on 311 whatever queue it waits in: with 311 occupied it is not placed.
    Zanyat(311);
    // Origin 12 is what makes this a train formed at Surgut; with the helper's default origin 19,
    // the same release onto 312 succeeds in the test above.
    TRec_Poezd *z = V_Ochered(3, 2402, 0, 12, 1);
    Och(3).Remove(z);
    EXPECT_EQ(Formir_Poezd(st_surgut, 0, 0, 0, 0, 0, 0, false, z, 312), 0u);
    // Kind 0 means the train is still not on the line, so a failed release leaves the record in
    // its waiting state.
    EXPECT_EQ(z->vid_sostav, 0);
    EXPECT_EQ(sost_sekz[312], 0);
    // At Нижневартовск-I the queue's approach section decides, not the kind.
    TRec_Poezd *g = V_Ochered(0, 2001, 0, 1, 19);
    Och(0).Remove(g);
    ASSERT_NE(Formir_Poezd(st_vartovsk, 0, 1, 0, 0, 0, 0, false, g, 19), 0u);
    EXPECT_EQ(g->sekz_gol, 19);
    const int64_t km = 913 * 10000LL + Vich_Dlina_Sekz(1) + g->rasst_gol + Vich_Dlina_Sekz(16) + 1000 +
                       Vich_Dlina_Sekz(11) + Vich_Dlina_Sekz(14);
    EXPECT_EQ(g->km * 10000LL + g->km_dm, km);
    EXPECT_EQ(sost_sekz[19], 1);
}

TEST_F(Formir, ALongTrainStillGetsAMarginInsideItsSection)
{
    std::set<int> zapasi;
    for (uint64_t s = 1; s <= 200; ++s) {
        // Frees the section taken by the previous round's train, since a release needs a free
        // entry section.
        Osvobodit(312);
        Randomize(s);
        TRec_Poezd *z = V_Ochered(3, 2402, 0);
        // The longest length a freight draw can give, 71 wagons of 140 dm, forced on the train to
        // leave the least room for the margin.
        z->dlina_sost = 9940;
        Och(3).Remove(z);
        ASSERT_NE(Formir_Poezd(st_surgut, 0, 0, 0, 0, 0, 0, false, z, 312), 0u);
        zapasi.insert(z->rasst_gol);
        EXPECT_EQ(z->rasst_hv, z->rasst_gol + 9940);
    }
    // The head's distance is the margin itself: 2 to 5 m in whole metres. With 20 dm the tail is
    // at 9960 dm. All four values must turn up over the 200 seeds.
    EXPECT_EQ(zapasi, (std::set<int>{20, 30, 40, 50}));
}

TEST_F(Formir, OtherLineVariantsFormNothingFromTheMenu)
{
    variant_uchastka = 2;
    // The destination is given here, so the result 0 cannot come from a missing chooser. Both the
    // menu and the release path must decline, and without an error box.
    EXPECT_EQ(Formir_Poezd(st_surgut, 1, 0, 0, 19, 14, 0, true, nullptr), 0u);
    TRec_Poezd *z = V_Ochered(3, 2402, 0);
    Och(3).Remove(z);
    EXPECT_EQ(Formir_Poezd(st_surgut, 0, 0, 0, 0, 0, 0, false, z, 312), 0u);
    EXPECT_TRUE(Na_Linii().empty());
    EXPECT_TRUE(porti.okna.isEmpty());
}

} // namespace
} // namespace pult::test
