/** @file tablici_test.cpp The build of the line's lists and tables: what it builds, and the format checks. */
#include "liniya.h"

namespace pult::test {

namespace {

// Loads the small fixture line, checks the lists and state arrays built from it, then swaps single
// data blocks for hand-written ones to test one format rule at a time. The usual path is
// Tekst_Fixturi, Zamenit_Blok and Zagruzit, after which a test reads the built lists. A rejected
// block shows up as a false result from Zagruzit, the oshibka_dat flag and one message box naming
// the block. The last test runs the loading steps one by one instead, so that it can catch the
// exception behind such a failure.
class Tablici : public Liniya {};

TEST_F(Tablici, FixturaStroitSpiskiITablici)
{
    Zagruzit_Fixturu();
    EXPECT_TRUE(soobsh.okna.empty());
    // Slot 0 of this list is empty, so a count of 4 means stations 1..3, and GetItem(4) is already
    // out of range.
    ASSERT_EQ(Stanz.Count(), 4u);
    EXPECT_EQ(Stanz.GetItem(0), nullptr);
    EXPECT_EQ(Stanz.Item(1).golos_dsp, 1);
    EXPECT_EQ(Stanz.Item(2).dsp_upr, 1);
    EXPECT_EQ(Stanz.Item(3).dsp_upr, 0);
    EXPECT_EQ(Stanz.Item(2).mas_pereg, (std::vector<uint8_t>{1, 2}));
    EXPECT_THROW(Stanz.GetItem(4), EPult);
    ASSERT_EQ(Zadan_DSP.Count(), 4u);
    EXPECT_EQ(Zadan_DSP.Item(2).gorl_stanz, 2);
    EXPECT_EQ(Zadan_DSP.Item(2).gorl_pereg, 2);
    EXPECT_EQ(Strel.Count(), 13u);
    EXPECT_EQ(Strel.GetItem(0), nullptr);
    ASSERT_EQ(mas_str.size(), 2u);
    EXPECT_EQ(mas_str[0].sekz_str, 3);
    EXPECT_EQ(mas_str[0].nom_str, 12);
    EXPECT_EQ(mas_str[0].lamp_obsh, (std::vector<uint16_t>{60}));
    EXPECT_TRUE(mas_str[0].lamp_plus.empty()); // lamp word 0 is left out
    ASSERT_EQ(mas_gr_str.size(), 1u);
    EXPECT_EQ(mas_gr_str[0].sekz_b, 7);
    EXPECT_EQ(Pereg.Count(), 3u);
    ASSERT_EQ(ochered_podhod.size(), 2u);
    EXPECT_EQ(ochered_podhod[1]->podhod_sekz, 13);
    EXPECT_EQ(kol_lamp, 64);
    EXPECT_EQ(kol_sekz, 15);
    EXPECT_EQ(kol_mig_lamp, 6);
    EXPECT_EQ(sost_lamp.size(), 64u);
    // Three values per lamp: 64 * 3 = 192.
    EXPECT_EQ(lamp_koord.size(), 192u);
    EXPECT_EQ(sost_sekz.size(), 15u);
    EXPECT_EQ(sost_mig_lamp.size(), 6u);
    EXPECT_EQ(sost_gr_str.size(), 16u);
    EXPECT_EQ(Poezd.Count(), 0u);
}

TEST_F(Tablici, TheRecordOfALineSectionIsLookedUpOnlyForARecordOfTheBlock)
{
    Zagruzit_Fixturu();
    // Records are numbered from 1 and are 12 words long, so record k starts at 12 * (k - 1) words
    // into the block.
    EXPECT_EQ(Zapis_Pereg(1), nach_data_graph_peregon());
    EXPECT_EQ(Zapis_Pereg(2), nach_data_graph_peregon() + 12);
    // 0 would read the words before the block, the marker's place or beyond it another block's.
    int zapisei = 0;
    while (Dat(nach_data_graph_peregon() + 12u * static_cast<uint32_t>(zapisei)) != konec_bloka) ++zapisei;
    // The loop stopped at the end marker, so zapisei is the number of the last record and still
    // has to be accepted; one more has to throw.
    EXPECT_NO_THROW(Zapis_Pereg(zapisei));
    for (int k : {0, -1, zapisei + 1, zapisei + 50}) EXPECT_THROW(Zapis_Pereg(k), EPult) << k;
}

TEST_F(Tablici, BaitovoePoleBeretMladshiiBait)
{
    // 300 is 256 + 44, so the low byte kept in the field is 44.
    ASSERT_TRUE(Zagruzit(Zamenit_Blok(Tekst_Fixturi(), "Data_Gorl_Stanz", "300,0,1\r\n65535\r\n")));
    ASSERT_EQ(Zadan_DSP.Count(), 1u);
    EXPECT_EQ(Zadan_DSP.Item(0).gorl_stanz, 44);
}

TEST_F(Tablici, ZapisiStrelochnihSekziyPoZagolovkuBloka)
{
    // Header 2, 3, 3: records of 11 words; lamp words 0 are left out of their arrays.
    const QByteArray str = "2,3,3\r\n3,12,1, 60,0, 61,0,62, 0,63,64\r\n12,5,3, 1,2, 3,4,5, 6,7,8\r\n65535\r\n";
    // A record is three fixed words followed by 2 common, 3 plus and 3 minus lamps. In the first
    // one "60,0" gives {60}, "61,0,62" gives {61, 62} and "0,63,64" gives {63, 64}: zeros are
    // dropped and the order is kept.
    ASSERT_TRUE(Zagruzit(Zamenit_Blok(Tekst_Fixturi(), "Data_Str", str)));
    ASSERT_EQ(mas_str.size(), 2u);
    EXPECT_EQ(mas_str[0].lamp_obsh, (std::vector<uint16_t>{60}));
    EXPECT_EQ(mas_str[0].lamp_plus, (std::vector<uint16_t>{61, 62}));
    EXPECT_EQ(mas_str[0].lamp_minus, (std::vector<uint16_t>{63, 64}));
    EXPECT_EQ(mas_str[1].sekz_str, 12);
    EXPECT_EQ(mas_str[1].nom_str, 5);
    EXPECT_EQ(mas_str[1].nom_stanz, 3);
    EXPECT_EQ(mas_str[1].lamp_obsh, (std::vector<uint16_t>{1, 2}));
    EXPECT_EQ(mas_str[1].lamp_plus, (std::vector<uint16_t>{3, 4, 5}));
    EXPECT_EQ(mas_str[1].lamp_minus, (std::vector<uint16_t>{6, 7, 8}));
}

TEST_F(Tablici, UchastkiBezBlokUchastkovVKonce)
{
    // The last word of a record is 0 when it has no block sections. Such a record is accepted here
    // because none with block sections follows it; OshibkiFormataBlokov has the opposite order.
    const QByteArray pereg = "1,2,0,0,0,0,1,48,50,52,53,4\r\n2,3,0,0,0,0,1,54,56,58,59,10\r\n"
                             "3,0,0,0,0,0,0,0,0,0,0,0\r\n65535\r\n";
    ASSERT_TRUE(Zagruzit(Zamenit_Blok(Tekst_Fixturi(), "Data_Graph_Peregon", pereg)));
    EXPECT_EQ(Pereg.Count(), 3u);
}

/** A block content that the build rejects, and the block its message names. */
struct TPlohoi_Blok {
    const char *blok;
    QByteArray soderzhimoe;
    const char *v_soobshenii;
};

QByteArray Migayushie(int n)
{
    // The values wrap at 60, which keeps them below the fixture's 64 lamps however many are asked
    // for, so the number of entries is what the tests vary.
    QByteArray t;
    for (int i = 0; i < n; ++i) t += QByteArray::number(i % 60) + "\r\n";
    return t + "65535\r\n";
}

TEST_F(Tablici, OshibkiFormataBlokov)
{
    // Several rows end one word early, so the marker falls inside the record: with the header
    // 1,1,1 a Data_Str record needs 3 + 3 = 6 words and has 5.
    const TPlohoi_Blok sluchai[] = {
        // The last station's record claims 2 line sections and runs into the end marker of the next block.
        {"Data_Stanz", "1,1,1\r\n2,2,1,2\r\n0,2,2\r\n", "Data_Stanz"},
        {"Data_Gorl_Stanz", "1,0,1\r\n2,1\r\n65535\r\n", "Data_Gorl_Stanz"},
        {"Data_Str", "1,1,1\r\n3,12,1,60,0\r\n65535\r\n", "Data_Str"},
        {"Data_Gr_Str", "1,6,7\r\n65535\r\n", "Data_Gr_Str"},
        {"Data_Podhod_Form", "1,0,1,2\r\n3,1,13\r\n65535\r\n", "Data_Podhod_Form"},
        // A line section with block sections after one without them would be shifted against its record.
        {"Data_Graph_Peregon", "1,2,0,0,0,0,1,48,50,52,53,0\r\n2,3,0,0,0,0,1,54,56,58,59,10\r\n65535\r\n",
         "Data_Graph_Peregon"},
        // Flashing indices are bytes.
        {"Data_Mig_Lamp", Migayushie(256), "Data_Mig_Lamp"},
    };
    for (const TPlohoi_Blok &s : sluchai) {
        SCOPED_TRACE(s.blok);
        // Starting over in each round lets the check for exactly one box speak for the current
        // block alone.
        Sbros_Sostoyaniya();
        soobsh.Ochistit();
        EXPECT_FALSE(Zagruzit(Zamenit_Blok(Tekst_Fixturi(), s.blok, s.soderzhimoe)));
        EXPECT_TRUE(oshibka_dat);
        ASSERT_EQ(soobsh.okna.size(), 1u) << soobsh.soobsh.join('\n').toStdString();
        EXPECT_EQ(soobsh.okna[0].vid, Vid_Okna::Svoe);
        EXPECT_EQ(soobsh.okna[0].zagolovok, QStringLiteral("Ошибка!"));
        EXPECT_EQ(soobsh.okna[0].tekst,
                  QStringLiteral("Неверный формат блока данных %1 в data.dat").arg(QString::fromLatin1(s.v_soobshenii)));
    }
}

TEST_F(Tablici, DvestiPyatdesyatPyatMigayushihDopustimo)
{
    // The largest count accepted; the 256 entries in OshibkiFormataBlokov are one too many.
    ASSERT_TRUE(Zagruzit(Zamenit_Blok(Tekst_Fixturi(), "Data_Mig_Lamp", Migayushie(255))));
    EXPECT_EQ(kol_mig_lamp, 255);
    EXPECT_EQ(sost_mig_lamp.size(), 255u);
}

TEST_F(Tablici, BlokBezKoncaNeChitaetsyaZaSvoimiGranicami)
{
    Sbros_Sostoyaniya();
    // Reading the text and checking that the blocks are there both succeed without the end marker;
    // it is the building of the tables that notices it.
    ASSERT_TRUE(Chtenie_Dannih_Iz(Zamenit_Blok(Tekst_Fixturi(), "Data_Gr_Str", "1,6,7,0\r\n")));
    ASSERT_TRUE(Prov_Nalichiya_Blokov());
    try {
        Postroenie_Tablic();
        FAIL() << "нет ошибки";
    } catch (const EPult &e) {
        EXPECT_TRUE(e.Tekst().contains(QStringLiteral("Data_Gr_Str"))) << e.what();
    }
}

} // namespace

} // namespace pult::test
