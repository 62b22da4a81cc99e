/** @file prov_dannih_dsp_test.cpp The duty officers' start-up check: the bundled line passes; a throat table
 *  of another length, order or line section, a departure station without its permission lamp and numbered
 *  sections or lamps beyond the tables are data errors before anything runs, and start-up then stops without
 *  touching the folder. */
#include "dsp_liniya.h"

#include "dsp/prov_dannih_dsp.h"
#include "model/zapusk.h"
#include "vremenny_katalog.h"

namespace pult::test {

class Prov_DSP : public DSP_Liniya {};

TEST_F(Prov_DSP, TheBundledLinePasses)
{
    EXPECT_TRUE(Prov_Dannih_DSP());
    EXPECT_TRUE(porti.okna.isEmpty());
    EXPECT_FALSE(oshibka_dat);
}

TEST_F(Prov_DSP, FaultsAreDataErrors)
{
    struct { const char *sluchai; std::function<void()> isportit; const char *tekst; } const tabl[] = {
        {"slot 8 without line section", [] { Slot(8).gorl_pereg = 0; }, "Неверный формат блока данных Data_Gorl_Stanz в data.dat"},
        {"a throat missing", [] { Zadan_DSP.Delete(11); }, "Неверный формат блока данных Data_Gorl_Stanz в data.dat"},
        {"a throat too many", [] { Zadan_DSP.Add(std::make_unique<TRec_Zadan_DSP>()); }, "Неверный формат блока данных Data_Gorl_Stanz в data.dat"},
        {"two throats swapped", [] { std::swap(Slot(8).gorl_chet, Slot(9).gorl_chet); }, "Неверный формат блока данных Data_Gorl_Stanz в data.dat"},
        {"a line section without record", [] { Pereg.Delete(Pereg.Count() - 1); }, "Неверный формат блока данных Data_Gorl_Stanz в data.dat"},
        {"no even permission lamp at station 3",
         [] { mas_dat[nach_data_graph_fragm() + 12u * 2 + 9] = 0; },
         "Data_Graph_Fragm: у станции 3 нет лампы разрешения на отправление четных"},
        {"no odd permission lamp at station 1",
         [] { mas_dat[nach_data_graph_fragm() + 10] = 0; },
         "Data_Graph_Fragm: у станции 1 нет лампы разрешения на отправление нечетных"},
        {"a section beyond the table", [] { kol_sekz = 320; }, "ДСП: нет секции 0141H в data.dat"},
        {"a lamp beyond the table", [] { kol_lamp = 612; }, "ДСП: нет лампы 612 в data.dat"},
    };
    for (const auto &t : tabl) {
        SetUp();
        t.isportit();
        EXPECT_FALSE(Prov_Dannih_DSP()) << t.sluchai;
        EXPECT_TRUE(oshibka_dat) << t.sluchai;
        ASSERT_EQ(porti.okna.size(), 1) << t.sluchai;
        EXPECT_EQ(porti.okna[0].tekst, QString::fromUtf8(t.tekst)) << t.sluchai;
    }
}

/** The check belongs to line variant 1 only. */
TEST_F(Prov_DSP, OtherVariantsAreNotChecked)
{
    variant_uchastka = 2;
    Zadan_DSP.Delete(11);
    EXPECT_TRUE(Prov_Dannih_DSP());
}

/** A data.dat whose slot 8 has no line section stops start-up with the data error and leaves the folder as
 *  it was: no silent pause later. */
TEST_F(Prov_DSP, StartUpStopsOnABadThroat)
{
    QFile f(QStringLiteral(PULT_DATA "/data.dat"));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    QByteArray d = f.readAll();
    const qsizetype m = d.indexOf("[Data_Gorl_Stanz]");
    ASSERT_GE(m, 0);
    const qsizetype z = d.indexOf("3, 0, 2", m);
    ASSERT_GT(z, m);
    d.replace(z, 7, "3, 0, 0");
    TVremenny_Katalog kat;
    kat.Zapisat(QStringLiteral("data.dat"), d);
    kat.Zapisat(QStringLiteral("GID.bmp"), "BM");
    const QStringList do_ = kat.Snimok();
    Sbros_Sostoyaniya();
    porti.Ochistit();
    TSozdanie_Hooki h;
    h.prov_posle_tablic = [] { return Prov_Dannih_DSP(); };
    EXPECT_FALSE(Sozdanie_Modeli(h));
    EXPECT_TRUE(oshibka_dat);
    ASSERT_FALSE(porti.okna.isEmpty());
    EXPECT_TRUE(porti.okna.back().tekst.contains(QStringLiteral("Data_Gorl_Stanz")));
    EXPECT_EQ(kat.Snimok(), do_);
}

} // namespace pult::test
