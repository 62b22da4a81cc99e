/** @file topologiya_test.cpp Track topology queries on the small fixture line, the junction cases of the
 *  bundled line on a line with its section numbers, and the names of tracks. */
#include "liniya.h"

namespace pult::test {

namespace {

// Puts switches, switch groups, lamps and single words of section records into a chosen state,
// then checks what the track queries answer: next section, length, signal, speed limit, station
// and track. Most tests are tables of rows that set the state, call one query and compare. Bad
// settings of the line are expected as message boxes, while numbers outside the tables are
// expected as EPult exceptions. Styk repeats the next-section and signal checks on a generated
// line with the junction sections, and the last tests cover the naming of tracks.
class Topologiya : public Liniya {
protected:
    void SetUp() override
    {
        // Googletest runs this before each test of the class, so words overwritten through
        // Slovo_Sekz in one test are loaded afresh for the next.
        Liniya::SetUp();
        Zagruzit_Fixturu();
    }
    /** Sets switches 12 and 5, the two that steer the fixture line's sections. */
    static void Ust_Strelki(int str12, int str5)
    {
        Ust_Str(12, str12);
        Ust_Str(5, str5);
    }
    /** Expects one box of its own caption that paused the simulation. */
    void Ozhidat_Okno(const QString &zagolovok, const QString &tekst)
    {
        // The assertion leaves this helper, not the calling test; it keeps okna[0] from being read
        // when there is no box. Earlier boxes count too, so a caller that expects a second one
        // must clear the messages first.
        ASSERT_EQ(soobsh.okna.size(), 1u) << soobsh.soobsh.join('\n').toStdString();
        EXPECT_EQ(soobsh.okna[0].vid, Vid_Okna::Svoe);
        EXPECT_EQ(soobsh.okna[0].zagolovok, zagolovok);
        EXPECT_EQ(soobsh.okna[0].tekst, tekst);
        EXPECT_FALSE(timer1_vkl);
    }
};

/** The text of an unhandled error thrown by f, or "" when it throws none. */
template <class F>
QString Tekst_Oshibki(F f)
{
    try {
        f();
    } catch (const EPult &e) {
        return e.Tekst();
    }
    // An empty text differs from every message the tests expect, so a call that fails to throw
    // shows up as a mismatch.
    return QString();
}

TEST_F(Topologiya, SleduyushayaSekziyaPoStrelkam)
{
    // Columns are the section, the direction (1 odd, 0 even), the positions of switches 12 and 5,
    // and the expected next section. Section 3 in direction 1 goes to 1 with switch 12 at 0 and to
    // 2 with it at 1, while in direction 0 it goes to 4 even with the switch turned. An answer of
    // 0 means that no section follows, and section 0 itself gives 0 without an error.
    const struct {
        int s, d, str12, str5, sl;
    } sluchai[] = {
        {3, 1, 0, 0, 1}, {3, 1, 1, 0, 2}, {3, 0, 1, 0, 4},   {1, 1, 0, 0, 0},  {1, 0, 0, 0, 3},
        {12, 0, 0, 0, 13}, {12, 0, 0, 1, 14}, {12, 1, 0, 1, 11}, {13, 0, 0, 0, 0}, {0, 0, 0, 0, 0},
        {0, 1, 1, 1, 0},
    };
    for (const auto &c : sluchai) {
        SCOPED_TRACE(testing::Message() << c.s << " " << c.d << " " << c.str12 << c.str5);
        Ust_Strelki(c.str12, c.str5);
        EXPECT_EQ(Vich_Sl_Sekz(c.s, c.d), c.sl);
    }
    EXPECT_TRUE(soobsh.okna.empty());
}

TEST_F(Topologiya, GruppaStrelokVedetNaPutDSP)
{
    // Group 3 on section 5 leads into station 2; class 4 records count for the track's section.
    const struct {
        // A group's position is a track number, and the answer is the section of that track:
        // position 101 gives section 8, the same as Vspom2(2, 101).
        int put, sl;
    } sluchai[] = {{1, 6}, {2, 7}, {101, 8}, {3, 9}};
    for (const auto &c : sluchai) {
        Ust_Gr(3, c.put);
        EXPECT_EQ(Vich_Sl_Sekz(5, 0), c.sl) << c.put;
    }
    Ust_Gr(4, 2);
    // Group 4 steers section 10 in direction 1 only; the other direction gives 11 from the record.
    EXPECT_EQ(Vich_Sl_Sekz(10, 1), 7);
    EXPECT_EQ(Vich_Sl_Sekz(10, 0), 11);
    EXPECT_TRUE(soobsh.okna.empty());
    EXPECT_TRUE(timer1_vkl);
}

TEST_F(Topologiya, GruppaNikudaSoobshaetIStavitPauzu)
{
    for (int put : {0, 17}) {
        soobsh.Ochistit();
        // The first round leaves the simulation paused, so without this the second round's pause
        // check would pass whatever the query did.
        timer1_vkl = true;
        Ust_Gr(3, put);
        EXPECT_EQ(Vich_Sl_Sekz(5, 0), 0);
        Ozhidat_Okno(QStringLiteral("Программная ошибка!"), QStringLiteral("Неверное положение группы стрелкок №3"));
    }
}

// A look ahead of a train follows a group as it is laid; one laid nowhere (not yet laid for the train) ends the
// look, with no box and no pause.
TEST_F(Topologiya, VzglyadVperedGruppaNikudaTiho)
{
    Ust_Gr(3, 2);
    EXPECT_EQ(Vich_Sl_Sekz(5, 0, Gruppi::Tiho), 7);
    for (int put : {0, 17}) {
        timer1_vkl = true;
        Ust_Gr(3, put);
        EXPECT_EQ(Vich_Sl_Sekz(5, 0, Gruppi::Tiho), 0);
        EXPECT_TRUE(soobsh.okna.empty());
        EXPECT_TRUE(timer1_vkl);
    }
}

TEST_F(Topologiya, KonstruktorVediotGruppuNaPervyiPutNeTrogayaObshego)
{
    Ust_Gr(3, 0);
    // Position 0 would make the ordinary query report an error and pause; with Na_Put1 the group's
    // position is not consulted, so 6 comes back both for 0 and for 2.
    EXPECT_EQ(Vich_Sl_Sekz(5, 0, Gruppi::Na_Put1), 6);
    Ust_Gr(3, 2);
    EXPECT_EQ(Vich_Sl_Sekz(5, 0, Gruppi::Na_Put1), 6);
    // The query trains use still follows the group as it is laid.
    EXPECT_EQ(Vich_Sl_Sekz(5, 0), 7);
    // A straight route onto no station track leads nowhere: nothing is reported either.
    Slovo_Sekz(5, 4) = 9;
    // Word 4 is the straight continuation in direction 0. Section 9 is one for which
    // Vich_Stanz_Put gives no station, and the answer is 0 instead of 9.
    EXPECT_EQ(Vich_Sl_Sekz(5, 0, Gruppi::Na_Put1), 0);
    EXPECT_TRUE(soobsh.okna.empty());
    EXPECT_TRUE(timer1_vkl);
}

TEST_F(Topologiya, DlinaSekzii)
{
    // A section with a switch has two lengths: section 3 is 6000 with switch 12 at 0 and 4500 with
    // it at 1, and section 12 does the same by switch 5. Sections without a switch ignore both
    // positions.
    const struct {
        int s, str12, str5, dlina;
    } sluchai[] = {{0, 0, 0, 0}, {1, 0, 0, 3000}, {2, 1, 1, 2800}, {3, 0, 0, 6000}, {3, 1, 0, 4500},
                   {12, 0, 0, 2000}, {12, 0, 1, 1500}, {4, 1, 1, 12000}};
    for (const auto &c : sluchai) {
        Ust_Strelki(c.str12, c.str5);
        EXPECT_EQ(Vich_Dlina_Sekz(c.s), c.dlina) << c.s;
    }
    // No diverging length: the same in either position.
    Slovo_Sekz(3, 7) = 0;
    Ust_Str(12, 1);
    EXPECT_EQ(Vich_Dlina_Sekz(3), 6000);
    EXPECT_TRUE(soobsh.okna.empty());
}

TEST_F(Topologiya, DlinaNabokBezStrelki)
{
    // Word 7 is the length on the diverging route. Section 1 has no switch to choose between the
    // two lengths, so the query answers 0 and reports it rather than falling back to word 6.
    Slovo_Sekz(1, 7) = 450;
    EXPECT_EQ(Vich_Dlina_Sekz(1), 0);
    Ozhidat_Okno(QStringLiteral("Ошибка!"), QStringLiteral("В data.dat у секции 0001H есть длина набок, но не указана стрелка"));
    // Once per call; a group is no switch.
    EXPECT_EQ(Vich_Dlina_Sekz(1), 0);
    EXPECT_EQ(soobsh.okna.size(), 2u);
    Slovo_Sekz(5, 7) = 300;
    EXPECT_EQ(Vich_Dlina_Sekz(5), 0);
    ASSERT_EQ(soobsh.okna.size(), 3u);
    EXPECT_EQ(soobsh.okna[2].tekst, QStringLiteral("В data.dat у секции 0005H есть длина набок, но не указана стрелка"));
}

TEST_F(Topologiya, NulevayaDlina)
{
    // Word 6 is the straight length. The message gives the section number in hexadecimal with four
    // digits, so 14 appears as 000EH.
    Slovo_Sekz(14, 6) = 0;
    EXPECT_EQ(Vich_Dlina_Sekz(14), 0);
    Ozhidat_Okno(QStringLiteral("Ошибка!"), QStringLiteral("В data.dat у секции 000EH длина равна нулю"));
    // The length in minus may be the zero one.
    soobsh.Ochistit();
    // With word 7 at 0 there is no diverging length, so word 6 is used in either position, and its
    // zero is what gets reported.
    Slovo_Sekz(12, 7) = 0;
    Slovo_Sekz(12, 6) = 0;
    EXPECT_EQ(Vich_Dlina_Sekz(12), 0);
    ASSERT_EQ(soobsh.okna.size(), 1u);
    EXPECT_EQ(soobsh.okna[0].tekst, QStringLiteral("В data.dat у секции 000CH длина равна нулю"));
}

TEST_F(Topologiya, SvetoforVKonceSekzii)
{
    // The answer is the number of the signal's lamp, the one SvetoforOtkritDlyaSvoeiSekzii lights,
    // or 0 when there is no signal that way.
    const struct {
        int s, d, sv;
    } sluchai[] = {{1, 0, 30}, {1, 1, 0}, {4, 1, 32}, {4, 0, 33}, {6, 1, 38}, {6, 0, 37}, {0, 0, 0}, {0, 1, 0}};
    for (const auto &c : sluchai) EXPECT_EQ(Vich_Sv_Sekz(c.s, c.d), c.sv) << c.s << " " << c.d;
}

TEST_F(Topologiya, SvetoforOtkritDlyaSvoeiSekzii)
{
    // A signal counts as open when its lamp is in state 3 and the next section leads back to this
    // one. Section 1 goes to 3 in direction 0; with switch 12 at 0, section 3 goes back to 1 and
    // the answer is true, but at 1 it goes to 2 and the answer is false although the lamp is lit.
    const struct {
        int s, d, lampa, sost, str12, sl_gr3;
        bool otkrit;
    } sluchai[] = {
        {1, 0, 30, 3, 0, 0, true},
        {1, 0, 30, 1, 0, 0, false},
        {1, 0, 30, 2, 0, 0, false},
        {1, 0, 30, 3, 1, 0, false}, // switch 12 turned away to track 2
        {2, 0, 31, 3, 1, 0, true},
        {2, 0, 31, 3, 0, 0, false},
        {4, 1, 32, 3, 0, 0, true},
        {5, 0, 34, 3, 0, 2, true}, // through group 3 onto track 2 and back
        {1, 1, 30, 3, 0, 0, false}, // no signal that way
        {0, 0, 30, 3, 0, 0, false},
    };
    for (const auto &c : sluchai) {
        SCOPED_TRACE(testing::Message() << c.s << " " << c.d << " " << c.sost << " " << c.str12);
        // Puts out the lamp lit by the previous row, which could otherwise hold a signal open in
        // this one.
        for (int l = 0; l < kol_lamp; ++l) Ust_Lampu(l, 0);
        Ust_Lampu(c.lampa, c.sost);
        Ust_Str(12, c.str12);
        Ust_Gr(3, c.sl_gr3);
        EXPECT_EQ(Prov_Sv_Otkr(c.s, c.d), c.otkrit);
    }
    EXPECT_TRUE(soobsh.okna.empty());
}

TEST_F(Topologiya, OgranichenieSkorosti)
{
    // On a straight route the limit depends on the kind: section 1 gives 167 for kinds 0, 2 and 4
    // and 111 for 1 and 3. On a diverging route kinds 1 and 2 get the same value, as section 3
    // shows with 111 for both once switch 12 is at 1. No direction is passed: the switch counts
    // for the whole section.
    const struct {
        int s, vid, str12, str5, gr3, v;
    } sluchai[] = {
        {1, 2, 0, 0, 0, 167}, {1, 4, 0, 0, 0, 167}, {1, 1, 0, 0, 0, 111}, {1, 3, 0, 0, 0, 111},
        {1, 0, 0, 0, 0, 167}, {4, 2, 0, 0, 0, 222}, {3, 2, 0, 0, 0, 222}, {3, 1, 0, 0, 0, 167},
        {3, 2, 1, 0, 0, 111}, {3, 1, 1, 0, 0, 111}, {12, 2, 0, 0, 0, 167}, {12, 2, 0, 1, 0, 111},
        // A group is diverging unless it leads onto its straight route (track I of station 2, section 6).
        {5, 2, 0, 0, 1, 222}, {5, 1, 0, 0, 1, 194}, {5, 2, 0, 0, 2, 111}, {5, 1, 0, 0, 101, 111},
        {0, 2, 0, 0, 0, 0},
    };
    for (const auto &c : sluchai) {
        SCOPED_TRACE(testing::Message() << c.s << " kind " << c.vid);
        Ust_Strelki(c.str12, c.str5);
        Ust_Gr(3, c.gr3);
        EXPECT_EQ(Vich_Ogr_Skor(c.s, c.vid), c.v);
    }
    EXPECT_TRUE(soobsh.okna.empty());
}

TEST_F(Topologiya, SkorostVDecimetrahVSekundu)
{
    // The record holds km/h and the answer is in dm/s, rounded to the nearest whole number: 60 *
    // 10000 / 3600 = 166.7 gives 167, 25 gives 69.4 and so 69, and 5 gives 13.9 and so 14. Word 10
    // is the limit used for kind 2.
    const struct {
        int kmch, dms;
    } sluchai[] = {{60, 167}, {25, 69}, {40, 111}, {80, 222}, {0, 0}, {9, 25}, {120, 333}, {5, 14}};
    for (const auto &c : sluchai) {
        Slovo_Sekz(1, 10) = static_cast<uint16_t>(c.kmch);
        EXPECT_EQ(Vich_Ogr_Skor(1, 2), c.dms) << c.kmch;
    }
}

TEST_F(Topologiya, StanciyaIPutSekzii)
{
    // Mode 1 asks for the station, and the other modes in the table (0, 2 and 7) give the track.
    // Section 9 answers 0 although Vspom2 finds it as track 3 of station 2, so the two queries are
    // not exact inverses. A section without a track record, even 500, gives 0 and no exception.
    const struct {
        int s, rezhim, r;
    } sluchai[] = {{6, 1, 2}, {6, 2, 1}, {6, 0, 1}, {8, 2, 101}, {14, 1, 3}, {14, 7, 2},
                   {9, 1, 0}, {9, 2, 0}, {3, 1, 0}, {0, 1, 0}, {500, 1, 0}};
    for (const auto &c : sluchai) EXPECT_EQ(Vich_Stanz_Put(c.s, c.rezhim), c.r) << c.s << " " << c.rezhim;
}

TEST_F(Topologiya, SekziyaPutiStancii)
{
    // The lookup in the other direction, from station and track to section; a pair that has no
    // record gives 0.
    const struct {
        int stanz, put, s;
    } sluchai[] = {{2, 3, 9}, {2, 101, 8}, {3, 2, 14}, {1, 1, 1}, {2, 5, 0}, {4, 1, 0}, {0, 0, 0}};
    for (const auto &c : sluchai) EXPECT_EQ(Vspom2(c.stanz, c.put), c.s) << c.stanz << " " << c.put;
}

TEST_F(Topologiya, NetZapisiDlyaSekziiEstOshibkaSImenemPodprogrammi)
{
    // Sections 0..14 are valid on the fixture line, so 15 is the first wrong number. The text
    // names the query that was called, and the error arrives as an exception, with no box.
    const struct {
        std::function<void()> f;
        const char *chast;
    } sluchai[] = {
        {[] { Vich_Sl_Sekz(15, 0); }, "п/п Vich_Sl_Sekz - неверный номер секции 15"},
        {[] { Vich_Sl_Sekz(-1, 1); }, "п/п Vich_Sl_Sekz - неверный номер секции -1"},
        {[] { Vich_Dlina_Sekz(15); }, "п/п Vich_Dlina_Sekz - неверный номер секции 15"},
        {[] { Vich_Sv_Sekz(99, 1); }, "п/п Vich_Sv_Sekz - неверный номер секции 99"},
        {[] { Vich_Ogr_Skor(65535, 1); }, "п/п Vich_Ogr_Skor - неверный номер секции 65535"},
        {[] { Prov_Sv_Otkr(15, 0); }, "п/п Prov_Sv_Otkr - неверный номер секции 15"},
    };
    for (const auto &c : sluchai) EXPECT_EQ(Tekst_Oshibki(c.f), QString::fromUtf8(c.chast));
    EXPECT_TRUE(soobsh.okna.empty());
}

TEST_F(Topologiya, NevernayaStrelkaIGruppaEstOshibkaSImenemPodprogrammi)
{
    // Word 0 steers direction 1 and word 3 direction 0. The length and speed queries take no
    // direction, but they still need the switch's position, so they reject the number as well.
    Slovo_Sekz(3, 0) = 13; // the line has switches 1..12
    EXPECT_EQ(Tekst_Oshibki([] { Vich_Sl_Sekz(3, 1); }), QStringLiteral("п/п Vich_Sl_Sekz - неверный номер стрелки 13 у секции 3"));
    EXPECT_EQ(Tekst_Oshibki([] { Vich_Dlina_Sekz(3); }), QStringLiteral("п/п Vich_Dlina_Sekz - неверный номер стрелки 13 у секции 3"));
    EXPECT_EQ(Tekst_Oshibki([] { Vich_Ogr_Skor(3, 2); }), QStringLiteral("п/п Vich_Ogr_Skor - неверный номер стрелки 13 у секции 3"));
    Slovo_Sekz(5, 3) = 116; // only groups 0..15 have an entry
    EXPECT_EQ(Tekst_Oshibki([] { Vich_Sl_Sekz(5, 0); }),
              QStringLiteral("п/п Vich_Sl_Sekz - неверный номер группы стрелок 16 у секции 5"));
    // A steering word above 100 names a group by what is left after taking off 100: 199 is group
    // 99 and 116 is group 16.
    Slovo_Sekz(5, 3) = 199;
    EXPECT_EQ(Tekst_Oshibki([] { Vich_Sl_Sekz(5, 0); }),
              QStringLiteral("п/п Vich_Sl_Sekz - неверный номер группы стрелок 99 у секции 5"));
    Slovo_Sekz(5, 3) = 115;
    // The highest group with an entry still works: word 115 reads group 15, and its position 1
    // leads to track 1 of station 2, section 6.
    Ust_Gr(15, 1);
    EXPECT_EQ(Vich_Sl_Sekz(5, 0), 6);
}

TEST_F(Topologiya, TablicaSekziyBolsheBlokaNeChitaetChuzhoiBlok)
{
    // Header value 3 promises sections up to 19, the block holds 14.
    ASSERT_TRUE(Zagruzit(Tekst_Fixturi().replace("2,3,12,15,0,10", "2,3,12,20,0,10")));
    EXPECT_EQ(Vich_Sl_Sekz(14, 1), 12);
    // The larger header lets 15 through the number check, so the error is about the missing record
    // instead of a wrong number.
    EXPECT_EQ(Tekst_Oshibki([] { Vich_Sl_Sekz(15, 1); }),
              QStringLiteral("п/п Vich_Sl_Sekz - нет записи секции 15 в блоке данных Data_Sl_Sekz"));
}

TEST_F(Topologiya, BlokPutiBezKonca)
{
    QByteArray t = Zamenit_Blok(Tekst_Fixturi(), "Data_Put", "1,40,1,1,1,3,0\r\n2,41,1,1,2,1,0\r\n");
    ASSERT_TRUE(Zagruzit(t));
    // The search stops at the first match, so a block without its end marker still answers for
    // section 2; the error appears when a search runs through to the end without finding anything.
    EXPECT_EQ(Vich_Stanz_Put(2, 2), 2);
    EXPECT_EQ(Tekst_Oshibki([] { Vich_Stanz_Put(14, 1); }), QStringLiteral("п/п Vich_Stanz_Put - не найден конец блока данных Data_Put"));
    EXPECT_EQ(Tekst_Oshibki([] { Vspom2(3, 1); }), QStringLiteral("п/п Vspom2 - не найден конец блока данных Data_Put"));
    // A record cut short by the next block is no record either.
    ASSERT_TRUE(Zagruzit(Zamenit_Blok(Tekst_Fixturi(), "Data_Put", "1,40,1,1,1,3,0\r\n2,41,1\r\n")));
    EXPECT_EQ(Tekst_Oshibki([] { Vspom2(3, 1); }), QStringLiteral("п/п Vspom2 - не найден конец блока данных Data_Put"));
}

// ---- The junction cases of the bundled line ----------------------------------------------------

/** A line with the section numbers of the bundled line's junctions: station 7's tracks 185..192 (tracks
 *  8, 6, 4, 2, 1, 3, 5, 7) lead to 193 in the even direction and 196 in the odd one; 304..308, 315 and 316
 *  lead to 300 in the odd direction, 309 to 308, and 310 to 309 (odd) and 312 (even); 193 leads back to 189. */
QByteArray Tekst_Styka(int variant)
{
    // The fourth header value is one above the highest section number: 317 allows sections 1..316,
    // the range the loop below writes. The first value is the variant that the junction rules
    // depend on.
    QByteArray t = QByteArray::number(variant) + ",1,0,317,0,10\n";
    t += "[Data_Graph_Vid]\n1,800,600,700\n100,300,0,0\n[Data_Graph_Fragm]\n0,0,0,0,0,0,0,0,0,0,0,0\n";
    t += "[Data_Graph_Peregon]\n65535\n[Data_Graph_Lamp]\n8,312\n";
    // One triple for each of the 312 lamps the block header promises; the numbers run to 311, the
    // highest lamp the signal test lights.
    for (int i = 0; i < 312; ++i) t += "0,0,0\n";
    t += "[Data_Sekz]\n65535\n[Data_Stanz]\n0,0\n[Data_Gorl_Stanz]\n65535\n[Data_Put]\n";
    // Section 185 + i gets track puti[i], so 189 is track 1, 190 is track 3 and 192 is track 7;
    // the rows of the Styk tests rely on this.
    const int puti[8] = {8, 6, 4, 2, 1, 3, 5, 7};
    for (int i = 0; i < 8; ++i) t += QByteArray::number(185 + i) + ",0,0,7," + QByteArray::number(puti[i]) + ",3,0\n";
    t += "65535\n[Data_Str]\n0,0,0\n65535\n[Data_Gr_Str]\n65535\n[Data_Mig_Lamp]\n65535\n";
    t += "[Data_Marsh_P]\n0,0\n[Data_Marsh_M]\n0,0\n[Data_Zakr_Sv]\n65535\n[Data_Sl_Sekz]\n";
    for (int s = 1; s <= 316; ++s) {
        int sl1 = 0, sl0 = 0, sv0 = 0;
        if (s >= 185 && s <= 192) sl1 = 196, sl0 = 193, sv0 = 300;
        if ((s >= 304 && s <= 308) || s == 315 || s == 316) sl1 = 300;
        if (s == 309) sl1 = 308;
        if (s == 193) sl1 = 189;
        if (s == 310) sl1 = 309, sl0 = 312;
        // The 13 words of a record: next section in direction 1 at word 1, in direction 0 at word
        // 4, length at 6, signal for direction 0 at 9, and speeds from 10. The steering words are
        // 0, so whatever the groups change on this line does not come from the records.
        t += "0," + QByteArray::number(sl1) + ",0,0," + QByteArray::number(sl0) + ",0,100,0,0," +
             QByteArray::number(sv0) + ",60,40,25\n";
    }
    t += "[Data_Ost_Lok]\n65535\n[Data_Prov_Torm]\n0\n[Data_Graf_Pass_Ch]\n65535\n[Data_Graf_Pass_N]\n65535\n";
    t += "[Data_Graf_Gruz_Ch]\n65535\n[Data_Graf_Gruz_N]\n65535\n[Data_Podhod_Form]\n65535\n[Data_Plan_Form]\n65535\n";
    t += "[Data_Stanz_Name]\nOdna\n[Data_Stanz_Name_Po]\nOdnoi\n";
    return t;
}

// Loads the generated junction line in a given variant and sets the groups its junctions depend
// on. The tests reload it for every row, because the variant is part of the data.
class Styk : public Liniya {
protected:
    void Zagruzit_Styk(int variant)
    {
        ASSERT_TRUE(Zagruzit(Tekst_Styka(variant))) << soobsh.soobsh.join('\n').toStdString();
        ASSERT_EQ(variant_uchastka, variant);
    }
    /** Sets entries 1, 2, 6 and 7 of the switch groups. */
    static void Gruppi(int g1, int g2, int g6, int g7)
    {
        Ust_Gr(1, g1);
        Ust_Gr(2, g2);
        Ust_Gr(6, g6);
        Ust_Gr(7, g7);
    }
};

TEST_F(Styk, SleduyushayaSekziyaVUzlah)
{
    // In variant 1 a track of station 7 goes to 194 when group 1 is on it and to 195 when group 2
    // is, with 195 winning if both are. If neither is on the track, group 1 at 0 gives 195, group
    // 2 at 0 gives 194, and two groups laid to other tracks leave the record's 193: track 1 with
    // groups 5 and 7. Section 310 leaves the record for group 7 at 1 or 3, and 304 goes to 310
    // while group 6 is at 0.
    const struct {
        int variant, s, d, g1, g2, g6, g7, sl;
    } sluchai[] = {
        // Station 7's even exits, by the groups' tracks.
        {1, 189, 0, 1, 3, 0, 0, 194}, {1, 189, 0, 3, 1, 0, 0, 195}, {1, 189, 0, 0, 7, 0, 0, 195},
        {1, 189, 0, 0, 0, 0, 0, 195}, {1, 189, 0, 5, 0, 0, 0, 194}, {1, 189, 0, 1, 1, 0, 0, 195},
        {1, 189, 0, 5, 7, 0, 0, 193}, {1, 185, 0, 8, 6, 0, 0, 194}, {1, 186, 0, 8, 6, 0, 0, 195},
        {1, 192, 0, 7, 8, 0, 0, 194}, {1, 189, 1, 0, 0, 0, 0, 196}, {1, 193, 0, 0, 0, 0, 0, 0},
        // Section 310 in the odd direction by group 7; the sections before it by group 6.
        {1, 310, 1, 0, 0, 0, 1, 311}, {1, 310, 1, 0, 0, 0, 3, 314}, {1, 310, 1, 0, 0, 0, 2, 309},
        {1, 310, 1, 0, 0, 1, 0, 309}, {1, 310, 0, 0, 0, 0, 1, 312}, {1, 304, 1, 0, 0, 0, 0, 310},
        {1, 308, 1, 0, 0, 0, 0, 310}, {1, 315, 1, 0, 0, 0, 0, 310}, {1, 316, 1, 0, 0, 0, 0, 310},
        {1, 304, 1, 0, 0, 1, 0, 300}, {1, 309, 1, 0, 0, 0, 0, 308}, {1, 304, 0, 0, 0, 0, 0, 0},
        // Another line variant follows the records only.
        {2, 189, 0, 1, 3, 0, 0, 193}, {2, 189, 0, 0, 0, 0, 0, 193}, {2, 310, 1, 0, 0, 0, 1, 309},
        {2, 304, 1, 0, 0, 0, 0, 300},
    };
    for (const auto &c : sluchai) {
        SCOPED_TRACE(testing::Message() << "variant " << c.variant << " s " << c.s << " d " << c.d << " groups "
                                        << c.g1 << "," << c.g2 << "," << c.g6 << "," << c.g7);
        Sbros_Sostoyaniya();
        Zagruzit_Styk(c.variant);
        Gruppi(c.g1, c.g2, c.g6, c.g7);
        EXPECT_EQ(Vich_Sl_Sekz(c.s, c.d), c.sl);
    }
    EXPECT_TRUE(soobsh.okna.empty());
}

TEST_F(Styk, VihodniyeSvetoforiStancii7PoGruppam)
{
    // In variant 1 the lamp follows the group laid to the track: 307 for group 1 and 311 for group
    // 2. Section 190 is track 3, so groups 1 and 5 keep it closed with all three lamps at 3, while
    // groups 1 and 3 open it through lamp 311. In variant 2 lamp 300 decides, and section 193
    // leads back to 189 as the check needs.
    const struct {
        int variant, s, d, l300, l307, l311, g1, g2;
        bool otkrit;
    } sluchai[] = {
        {1, 189, 0, 3, 3, 0, 1, 0, true},  {1, 189, 0, 3, 3, 0, 3, 1, false}, {1, 189, 0, 3, 0, 3, 3, 1, true},
        {1, 189, 0, 3, 1, 1, 1, 1, false}, {1, 190, 0, 3, 3, 3, 1, 5, false}, {1, 190, 0, 3, 3, 3, 1, 3, true},
        // On the bundled line the record's own signal (lamp 300, green, leading back) decides nothing.
        {1, 189, 0, 3, 0, 0, 1, 1, false},
        // On another line a station 7 is a station like the others: its record's own signal decides.
        {2, 189, 0, 3, 0, 0, 1, 1, true},  {2, 189, 0, 0, 3, 0, 1, 0, false}, {2, 189, 0, 0, 0, 3, 3, 1, false},
    };
    for (const auto &c : sluchai) {
        SCOPED_TRACE(testing::Message() << "variant " << c.variant << " s " << c.s << " lamps " << c.l300 << ","
                                        << c.l307 << "," << c.l311 << " groups " << c.g1 << "," << c.g2);
        Sbros_Sostoyaniya();
        Zagruzit_Styk(c.variant);
        Ust_Lampu(300, c.l300);
        Ust_Lampu(307, c.l307);
        Ust_Lampu(311, c.l311);
        Gruppi(c.g1, c.g2, 0, 0);
        EXPECT_EQ(Prov_Sv_Otkr(c.s, c.d), c.otkrit);
    }
}

// ---- Track names ------------------------------------------------------------------------------

TEST(Put_Str_Test, ImenaPutei)
{
    // The star stands for the track number: 1 becomes I, and numbers above 100 become the number
    // less 100 with a letter, so 117 is 17А, while 100 itself stays 100. Lettered names lose the
    // ending after the star. The preposition turns into "со" for 2 and 102 but not for 12. An
    // empty template gives the bare name.
    const struct {
        const char *shablon;
        int n;
        const char *imya;
    } sluchai[] = {
        {"с *-го", 1, "с I-го пути"},  {"с *-го", 3, "с 3-го пути"},  {"с *-го", 2, "со 2-го пути"},
        {"с *-го", 101, "с IА пути"},  {"с *-го", 102, "со 2А пути"}, {"на *-й", 1, "на I-й путь"},
        {"на *-й", 3, "на 3-й путь"},  {"на *-й", 2, "на 2-й путь"},  {"на *-й", 101, "на IА путь"},
        {"на *-й", 102, "на 2А путь"}, {"*-й", 1, "I-й путь"},        {"*-й", 3, "3-й путь"},
        {"*-й", 2, "2-й путь"},        {"*-й", 101, "IА путь"},       {"*-й", 102, "2А путь"},
        {"по *-му", 1, "по I-му пути"}, {"по *-му", 3, "по 3-му пути"}, {"по *-му", 2, "по 2-му пути"},
        {"по *-му", 101, "по IА пути"}, {"по *-му", 102, "по 2А пути"}, {"", 1, "I"},
        {"", 3, "3"},                  {"", 2, "2"},                  {"", 101, "IА"},
        {"", 102, "2А"},               {"с *-го", 12, "с 12-го пути"}, {"*-й", 117, "17А путь"},
        {"на *-й", 100, "на 100-й путь"},
    };
    for (const auto &c : sluchai) {
        // The old text must be replaced as a whole; a call that left it or added to it would fail
        // the comparison.
        QString r = QStringLiteral("старое");
        Put_Str(c.n, QString::fromUtf8(c.shablon), r);
        EXPECT_EQ(r, QString::fromUtf8(c.imya)) << c.shablon << " " << c.n;
        EXPECT_EQ(Put_Str(c.n, QString::fromUtf8(c.shablon)), QString::fromUtf8(c.imya));
    }
}

TEST_F(Liniya, NevernyiShablonImeniPutiBezPauzy)
{
    timer1_vkl = true;
    QString r = QStringLiteral("старое");
    // An unknown template reports a box but leaves both the output string and the running
    // simulation as they were, unlike the track errors above, which pause it.
    Put_Str(2, QStringLiteral("в *-й"), r);
    EXPECT_EQ(r, QStringLiteral("старое"));
    ASSERT_EQ(soobsh.okna.size(), 1u);
    EXPECT_EQ(soobsh.okna[0].vid, Vid_Okna::Svoe);
    EXPECT_EQ(soobsh.okna[0].zagolovok, QStringLiteral("Ошибка"));
    EXPECT_EQ(soobsh.okna[0].tekst, QStringLiteral("Неверный параметр \"в *-й\""));
    EXPECT_TRUE(timer1_vkl);
}

} // namespace

} // namespace pult::test
