/** @file dannie_zapuska_test.cpp Data that start-up must reject: each case ends the main window's creation with
 *  its data error before anything on disk is written or deleted. */
#include "console/form1.h"
#include "form1_na_linii.h"
#include "falsh_porty.h"
#include "model/dannie.h"
#include "model/globals.h"
#include "model/porty.h"
#include "platform/sys/sistema.h"
#include "vremenny_katalog.h"

#include <QFile>
#include <QImage>
#include <functional>
#include <gtest/gtest.h>
#include <memory>

using namespace pult;
using test::Prochitat;

namespace {

/** The bundled data.dat as text, with blocks read and rewritten as lists of numbers. */
class TDannie {
public:
    explicit TDannie(QByteArray t) : tekst(std::move(t)) {}

    /** The numbers of block imya in file order. */
    QList<int> Chisla(const char *imya) const
    {
        // The range starts after the marker's line and stops before the next marker, so neither
        // marker is ever parsed as a number.
        const auto [nach, kon] = Granici(imya);
        QList<int> r;
        for (QByteArray stroka : tekst.mid(nach, kon - nach).split('\n')) {
            // The comment is cut off before the split at commas, so a comma or digit inside it
            // adds no number.
            if (const qsizetype k = stroka.indexOf(';'); k >= 0) stroka.truncate(k);
            // Empty pieces are passed over: a line ending in a comma, a blank line and a line
            // holding only a comment add nothing.
            for (const QByteArray &e : stroka.split(','))
                if (!e.trimmed().isEmpty()) r << Stroka_V_Chislo(QString::fromLatin1(e.trimmed()));
        }
        return r;
    }
    /** Block imya's numbers replaced by these (on one line). */
    void Zamenit(const char *imya, const QList<int> &chisla)
    {
        // Comments inside the block are lost with its old numbers, and the marker line stays
        // because the range starts after it.
        const auto [nach, kon] = Granici(imya);
        QByteArray s;
        for (int i = 0; i < chisla.size(); ++i) s += (i ? ", " : "") + QByteArray::number(chisla[i]);
        // The replaced range includes the line break before the next marker, so one is written
        // back. Without it the next marker would not start a line and Granici() would run past it.
        tekst.replace(nach, kon - nach, s + "\r\n\r\n");
    }
    /** Block imya, its marker included, taken out of the file. */
    void Ubrat(const char *imya)
    {
        const qsizetype m = tekst.indexOf(QByteArray("[") + imya + "]");
        // The end is found while the marker is still in the text, since Granici() searches for it.
        const qsizetype kon = Granici(imya).second;
        tekst.remove(m, kon - m);
    }
    /** Changes the numbers of a block in place. */
    void Izmenit(const char *imya, const std::function<void(QList<int> &)> &f)
    {
        // Reads, edits and writes back the block. The callback may change the list's length as
        // well as its values, which is how the "too short" cases drop the last number.
        QList<int> c = Chisla(imya);
        f(c);
        Zamenit(imya, c);
    }

    QByteArray tekst;

private:
    // Returns the half-open byte range of a block's body, from the line after its marker to the
    // next marker at the start of a line, or to the end of the text for the last block.
    std::pair<qsizetype, qsizetype> Granici(const char *imya) const
    {
        const qsizetype m = tekst.indexOf(QByteArray("[") + imya + "]");
        // EXPECT is used because ASSERT macros can't be used in a function that returns a value.
        EXPECT_GE(m, 0) << imya;
        const qsizetype nach = tekst.indexOf('\n', m) + 1;
        // The search starts at the line break that ends the marker's own line, so an empty block
        // is found too. In "[A]\n[B]" nach is 4, the match is at 3 and kon is 4, an empty range.
        qsizetype kon = tekst.indexOf("\n[", nach - 1);
        return {nach, kon < 0 ? tekst.size() : kon + 1};
    }
};

/** One case: how data.dat or Pult.bmp is spoilt, and the box that start-up must show. */
struct Sluchai {
    const char *chto;
    std::function<void(TDannie &, QImage &)> isportit;
    const char *zagolovok;
    const char *tekst; ///< the box's text holds this
};

/** A case is shown by what it spoils. */
void PrintTo(const Sluchai &s, std::ostream *os) { *os << s.chto; }

/** Where the first route of the first station with routes starts in a route table. */
int Pervii_Marshrut(const QList<int> &c)
{
    // A zero in the second number of a pair means no routes there, so the pair is stepped over.
    // With 1, 0, 2, 3 the scan moves p from 0 to 2, stops at the 3 and returns 4.
    int p = 0;
    while (p + 1 < c.size() && c[p + 1] == 0) p += 2;
    EXPECT_LT(p + 2, c.size()) << "a table without routes";
    return p + 2;
}

/** The section of the first track record of Data_Put (a track section is never a switch section). */
int Sekz_Puti(const TDannie &d) { return d.Chisla("Data_Put").at(0); }

// Each case spoils one thing, and the indices count from 0 within a block. In Data_Sl_Sekz index
// 13 + 9 = 22 is word 9 of section 0002H, as each section takes 13 words. The value 60000 appears
// in section messages as EA60H.
const Sluchai sluchai[] = {
    {"a block marker before the header values",
     [](TDannie &d, QImage &) {
         // The old block goes first: Ubrat() removes the first marker it finds, which after the
         // prepend would be the new one.
         d.Ubrat("Data_Prov_Torm");
         d.tekst.prepend("[Data_Prov_Torm]\r\n");
     },
     "Ошибка!", "Неверный формат блока данных Data_Prov_Torm в data.dat"},
    {"Data_Graph_Vid too short for its count", [](TDannie &d, QImage &) { d.Izmenit("Data_Graph_Vid", [](QList<int> &c) { c.removeLast(); }); },
     "Ошибка!", "Неверный формат блока данных Data_Graph_Vid в data.dat"},
    {"Data_Graph_Fragm too short for the stations", [](TDannie &d, QImage &) { d.Izmenit("Data_Graph_Fragm", [](QList<int> &c) { c.removeLast(); }); },
     "Ошибка!", "Неверный формат блока данных Data_Graph_Fragm в data.dat"},
    {"Data_Graph_Lamp too short for its count", [](TDannie &d, QImage &) { d.Izmenit("Data_Graph_Lamp", [](QList<int> &c) { c.removeLast(); }); },
     "Ошибка!", "Неверный формат блока данных Data_Graph_Lamp в data.dat"},
    {"Data_Stanz too short for its last station", [](TDannie &d, QImage &) { d.Izmenit("Data_Stanz", [](QList<int> &c) { c.removeLast(); }); },
     "Ошибка!", "Неверный формат блока данных Data_Stanz в data.dat"},
    {"a station's line section 0", [](TDannie &d, QImage &) { d.Izmenit("Data_Stanz", [](QList<int> &c) { c[2] = 0; }); },
     "Ошибка данных", "Data_Stanz: у станции 1 перегон 0, которого нет в Data_Graph_Peregon"},
    {"a station's line section past the records", [](TDannie &d, QImage &) { d.Izmenit("Data_Stanz", [](QList<int> &c) { c[2] = 200; }); },
     "Ошибка данных", "Data_Stanz: у станции 1 перегон 200, которого нет в Data_Graph_Peregon"},
    {"a station name 100 px wide",
     [](TDannie &, QImage &p) {
         // The pixel at (0, 9) gives the marker's palette index. Markers in columns 0 to 99 of row
         // 0 are overwritten with another index, then one is set at column 100, so the first
         // marker met gives a width of 100.
         const uint metka = p.pixelIndex(0, 9);
         for (int x = 0; x < 100; ++x)
             if (p.pixelIndex(x, 0) == metka) p.setPixel(x, 0, metka == 0 ? 1 : 0);
         p.setPixel(100, 0, metka);
     },
     "Ошибка данных", "Pult.bmp: название станции №1 шириной 100 пикселей"},
    {"a next section out of range", [](TDannie &d, QImage &) { d.Izmenit("Data_Sl_Sekz", [](QList<int> &c) { c[1] = 60000; }); },
     "Ошибка данных", "Data_Sl_Sekz: секция 0001H, слово 1: неверный номер секции EA60H"},
    {"a signal lamp of a section out of range", [](TDannie &d, QImage &) { d.Izmenit("Data_Sl_Sekz", [](QList<int> &c) { c[13 + 9] = 60000; }); },
     "Ошибка данных", "Data_Sl_Sekz: секция 0002H, слово 9: неверный номер лампы 60000"},
    {"a switch word naming no switch", [](TDannie &d, QImage &) { d.Izmenit("Data_Sl_Sekz", [](QList<int> &c) { c[0] = 99; }); },
     "Ошибка данных", "Data_Sl_Sekz: секция 0001H, слово 0: неверный номер стрелки 99"},
    {"a signal to close out of range", [](TDannie &d, QImage &) { d.Izmenit("Data_Zakr_Sv", [](QList<int> &c) { c[0] = 60000; }); },
     "Ошибка данных", "Data_Zakr_Sv: лампа 60000"},
    {"a section of a signal to close out of range", [](TDannie &d, QImage &) { d.Izmenit("Data_Zakr_Sv", [](QList<int> &c) { c[1] = 0; }); },
     "Ошибка данных", "Data_Zakr_Sv: лампа"},
    {"Data_Zakr_Sv without its end marker", [](TDannie &d, QImage &) { d.Izmenit("Data_Zakr_Sv", [](QList<int> &c) { c.removeLast(); }); },
     "Ошибка данных", "Data_Zakr_Sv: не найден конец блока"},
    {"a route's approach section out of range", [](TDannie &d, QImage &) { d.Izmenit("Data_Marsh_P", [](QList<int> &c) { c[Pervii_Marshrut(c) + 4] = 60000; }); },
     "Ошибка данных", ": секция подхода EA60H или последняя секция"},
    {"a route's last section out of range", [](TDannie &d, QImage &) { d.Izmenit("Data_Marsh_M", [](QList<int> &c) { c[Pervii_Marshrut(c) + 5] = 0; }); },
     "Ошибка данных", "последняя секция 0000H вне списка секций"},
    {"a route that never reaches its last section",
     [](TDannie &d, QImage &) {
         // The number comes from the track data itself, so the route fails on not reaching that
         // section and not on the range check.
         const int konec = d.Chisla("Data_Put").at(d.Chisla("Data_Put").size() - 8); // a track far away
         d.Izmenit("Data_Marsh_P", [konec](QList<int> &c) { c[Pervii_Marshrut(c) + 5] = konec; });
     },
     "Ошибка данных", ": маршрут не доходит до своей последней секции"},
    {"a switch group of track sections",
     [](TDannie &d, QImage &) { d.Zamenit("Data_Gr_Str", {1, Sekz_Puti(d), Sekz_Puti(d), 0, 65535}); },
     "Ошибка данных", "Data_Gr_Str: группа"},
    {"a fragment's rectangle outside Pult.bmp",
     [](TDannie &d, QImage &) { d.Izmenit("Data_Graph_Fragm", [](QList<int> &c) { c[2] = c[3] = 65534; }); },
     "Ошибка данных", "Data_Graph_Fragm: фрагмент станции №1"},
    {"a view larger than any screen", [](TDannie &d, QImage &) { d.Izmenit("Data_Graph_Vid", [](QList<int> &c) { c[1] = c[2] = 65534; }); },
     "Ошибка данных", "Data_Graph_Vid: недопустимый размер вида 1: 65534 x 65534"},
    {"a Pult.bmp that cannot be read", [](TDannie &, QImage &p) { p = QImage(); }, "Ошибка данных",
     "Не удалось прочитать файл Pult.bmp"},
    {"a station's name band without its width marker",
     [](TDannie &, QImage &p) {
         // Here the whole row is cleared of the marker's index, not just the first 100 columns, so
         // no later marker can be taken for this one.
         const uint metka = p.pixelIndex(0, 9);
         for (int x = 0; x < p.width(); ++x)
             if (p.pixelIndex(x, 0) == metka) p.setPixel(x, 0, metka == 0 ? 1 : 0);
     },
     "Ошибка данных", "Pult.bmp: в полосе названия станции №1 нет отметки ширины"},
};

/** An empty working directory, into which each case writes its spoilt files. */
class DannieZapuska : public test::Form1_Na_Linii<::testing::TestWithParam<Sluchai>> {
protected:
    // This replaces the inherited SetUp(), and the test body writes the files itself before it
    // creates the window.
    void SetUp() override { Podgotovit(); }
};

TEST_P(DannieZapuska, EndsTheStartWithItsDataErrorAndTouchesNoFile)
{
    const Sluchai &s = GetParam();
    // Both originals are read from the bundled folder and changed only in memory; the spoilt
    // copies go into the temporary directory.
    TDannie d(Prochitat(QStringLiteral(PULT_DATA "/data.dat")));
    QImage pult(QStringLiteral(PULT_DATA "/Pult.bmp"));
    // These checks come before the spoiling, because one case makes the picture null on purpose
    // and a missing original would look the same.
    ASSERT_FALSE(d.tekst.isEmpty());
    ASSERT_FALSE(pult.isNull());
    s.isportit(d, pult);
    kat.Zapisat(QStringLiteral("data.dat"), d.tekst);
    // A null image cannot be saved, so that case gets a file that is present but does not hold a
    // picture.
    if (pult.isNull()) kat.Zapisat(QStringLiteral("Pult.bmp"), "BM not a picture");
    else ASSERT_TRUE(pult.save(kat.Put(QStringLiteral("Pult.bmp")), "BMP"));
    // Placeholder pictures are put in so that deleting or rewriting one during the start would
    // change the snapshot.
    for (const char *k : {"GID.bmp", "PGD.bmp", "Speed.bmp", "GDP.bmp"}) kat.Zapisat(QString::fromLatin1(k), "BM");
    // Taken after the last file is written and before the window is created, so any difference
    // comes from the start itself.
    const QStringList do_ = kat.Snimok();

    Sozdat();
    EXPECT_TRUE(oshibka_dat);
    // A fatal check, since the lines below read the first box. It also fails if a second box
    // follows the first.
    ASSERT_EQ(zapis.okna.size(), 1) << zapis.soobsh.join(QLatin1Char('|')).toStdString();
    EXPECT_EQ(zapis.okna[0].zagolovok, QString::fromUtf8(s.zagolovok));
    // Only a part is compared, as some cases give just a fragment of the message, such as
    // "Data_Zakr_Sv: лампа".
    EXPECT_TRUE(zapis.okna[0].tekst.contains(QString::fromUtf8(s.tekst))) << zapis.okna[0].tekst.toStdString();
    EXPECT_EQ(kat.Snimok(), do_) << "nothing written or deleted";
}

// Cases are named by their position, case0 onwards, because the descriptions contain spaces, which
// test names do not allow. Inserting a case renumbers those after it.
INSTANTIATE_TEST_SUITE_P(Sluchai, DannieZapuska, ::testing::ValuesIn(sluchai),
                         [](const ::testing::TestParamInfo<Sluchai> &i) { return "case" + std::to_string(i.index); });

/** The bundled line as it is. */
class DannieZapuskaBazovie : public test::Form1_Na_Linii<> {};

// The counterpart of the cases above: unspoilt data raises no box, so the errors there come from
// what each case changed.
TEST_F(DannieZapuskaBazovie, TheBundledLineStartsWithoutABox)
{
    Sozdat();
    EXPECT_FALSE(oshibka_dat);
    EXPECT_TRUE(zapis.okna.isEmpty()) << zapis.soobsh.join(QLatin1Char('|')).toStdString();
}

} // namespace
