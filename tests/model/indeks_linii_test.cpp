/** @file indeks_linii_test.cpp The answers read from the line's index (block ends, the station track of a section,
 *  the section of a station track, a train by its identity) against walks over the values, on every line we have,
 *  after a reload, and on a track block without its end marker. */
#include "liniya.h"
#include "model/obmen_modeli.h"
#include "model/zapusk.h"
#include "vremenny_katalog.h"

#include <QDir>
#include <set>

namespace pult::test {

namespace {

// ---- The walks the queries made before the index: the reference ---------------------------------------------

/** The first index past block b: the nearest later block start, or the end of the values. */
uint32_t Konec_Prohodom(Blok b)
{
    uint32_t konec = kol_znach;
    for (int k = 0; k < kol_blokov; ++k)
        if (nach_blokov[k].naiden && nach_blokov[k].nach > Nach(b) && nach_blokov[k].nach < konec)
            konec = nach_blokov[k].nach;
    return konec;
}

/** Walks the 7-word records of Data_Put until the end marker, calling rec until it returns true; a record that
 *  would cross the block's end is the walk's error, as the routine named reports it. */
template <class F>
void Prohod_Put(const char *pp, F rec)
{
    const uint32_t konec = Konec_Prohodom(Blok::Put);
    for (uint32_t p = nach_data_put();; p += 7) {
        if (p < konec && Dat(p) == konec_bloka) return;
        if (p + 7 > konec)
            Oshibka(QStringLiteral("п/п %1 - не найден конец блока данных Data_Put").arg(QString::fromLatin1(pp)));
        if (rec(p)) return;
    }
}

/** The station (rezhim 1) or the track of the first record of section s that is not of class 4; 0 for none. */
int Stanz_Put_Prohodom(int s, int rezhim)
{
    int r = 0;
    Prohod_Put("Vich_Stanz_Put", [&](uint32_t p) {
        if (Dat(p + 5) == 4 || Dat(p) != s) return false;
        r = rezhim == 1 ? Dat(p + 3) : Dat(p + 4);
        return true;
    });
    return r;
}

/** The section of the first record of station stanz and track put, class 4 included; 0 for none. */
int Sekz_Prohodom(int stanz, int put)
{
    int r = 0;
    Prohod_Put("Vspom2", [&](uint32_t p) {
        if (Dat(p + 3) != stanz || Dat(p + 4) != put) return false;
        r = Dat(p);
        return true;
    });
    return r;
}

/** Word 8 or 9 (the signal at its end) of the record of section s, with the checks every topology query makes
 *  before it reads a record. */
int Svetofor_Prohodom(int s, int d)
{
    if (s == 0) return 0;
    if (s < 1 || s >= Zagolovok(3)) Oshibka(QStringLiteral("п/п Vich_Sv_Sekz - неверный номер секции %1").arg(s));
    const uint32_t p = nach_data_sl_sekz() + 13u * static_cast<uint32_t>(s - 1);
    if (p + 13 > Konec_Prohodom(Blok::Sl_Sekz))
        Oshibka(QStringLiteral("п/п Vich_Sv_Sekz - нет записи секции %1 в блоке данных Data_Sl_Sekz").arg(s));
    return Dat(p + (d == 1 ? 8 : 9));
}

/** The record of line section k in Data_Graph_Peregon, with its checks. */
uint32_t Pereg_Prohodom(int k)
{
    const uint64_t z = uint64_t(nach_data_graph_peregon()) + 12ull * uint64_t(k - 1);
    if (k < 1 || z + 12 > Konec_Prohodom(Blok::Graph_Peregon) || Dat(static_cast<uint32_t>(z)) == konec_bloka)
        Oshibka(QStringLiteral("п/п Zapis_Pereg - неверный номер перегона %1").arg(k));
    return static_cast<uint32_t>(z);
}

/** The answer of f, or the text of the error it throws. */
template <class F>
QString Otvet(F f)
{
    try {
        return QString::number(f());
    } catch (const EPult &e) {
        return QStringLiteral("ошибка: ") + e.Tekst();
    }
}

/** Every section and station track of the line in memory: the index's answers against the walks'. Returns the
 *  number of sections that are station tracks, so that a caller sees the comparison was not empty. */
int Sravnit_So_Prohodom(const std::string &liniya)
{
    SCOPED_TRACE(liniya);
    EXPECT_TRUE(indeks_linii.est) << "the tables are built, and with them the index";
    for (int b = 0; b < kol_blokov; ++b) EXPECT_EQ(Konec_Bloka(static_cast<Blok>(b)), Konec_Prohodom(static_cast<Blok>(b))) << b;
    // Every section of the state table, and the numbers around it that a faulty caller could ask for.
    int puti = 0;
    for (int s = -1; s <= kol_sekz + 2; ++s) {
        for (int rezhim : {1, 2, 0}) {
            EXPECT_EQ(Otvet([&] { return Vich_Stanz_Put(s, rezhim); }), Otvet([&] { return Stanz_Put_Prohodom(s, rezhim); }))
                << "section " << s << " mode " << rezhim;
        }
        if (Otvet([&] { return Stanz_Put_Prohodom(s, 1); }) != QStringLiteral("0")) ++puti;
        for (int d : {0, 1})
            EXPECT_EQ(Otvet([&] { return Vich_Sv_Sekz(s, d); }), Otvet([&] { return Svetofor_Prohodom(s, d); }))
                << "section " << s << " direction " << d;
    }
    // The signals to close: the pairs the walk meets, in its order.
    std::vector<std::pair<uint16_t, uint16_t>> zakr;
    Prohod_Bloka(Blok::Zakr_Sv, nach_data_zakr_sv(), 2, "", [&](uint32_t p) { zakr.push_back({Dat(p), Dat(p + 1)}); });
    EXPECT_NE(Pari_Zakr_Sv(), nullptr);
    if (Pari_Zakr_Sv()) {
        EXPECT_EQ(*Pari_Zakr_Sv(), zakr);
    }
    for (int k = -1; k <= static_cast<int>(Pereg.Count()) + 2; ++k)
        EXPECT_EQ(Otvet([&] { return Zapis_Pereg(k); }), Otvet([&] { return Pereg_Prohodom(k); })) << "line section " << k;
    // Every station and track the block names, each track of a station also asked of its neighbours.
    std::set<std::pair<int, int>> pari;
    const uint32_t konec = Konec_Prohodom(Blok::Put);
    for (uint32_t p = nach_data_put(); p + 7 <= konec && Dat(p) != konec_bloka; p += 7) {
        for (int d : {-1, 0, 1}) pari.insert({Dat(p + 3) + d, Dat(p + 4)});
        pari.insert({Dat(p + 3), Dat(p + 4) + 1});
    }
    for (const auto &[stanz, put] : pari)
        EXPECT_EQ(Otvet([&] { return Vspom2(stanz, put); }), Otvet([&] { return Sekz_Prohodom(stanz, put); }))
            << "station " << stanz << " track " << put;
    for (const auto &[stanz, put] : {std::pair{0, 0}, {-1, 1}, {1, -1}, {65536, 1}, {1, 65536}})
        EXPECT_EQ(Otvet([&] { return Vspom2(stanz, put); }), Otvet([&] { return Sekz_Prohodom(stanz, put); }))
            << "station " << stanz << " track " << put;
    return puti;
}

class Indeks_Linii : public Liniya {};

/** The bundled line and every fixture line: each section's station and track, each station track's section and
 *  each block's end are what the walks give. */
TEST_F(Indeks_Linii, EverySectionOfEveryLineAnswersAsTheWalk)
{
    struct {
        QString put;
        int puti_ne_menee; ///< station tracks the line has at least
    } const linii[] = {
        {QStringLiteral(PULT_DATA "/data.dat"), 60},
        {QStringLiteral(PULT_FIXTURES "/malaya_liniya.dat"), 5},
        {QStringLiteral(PULT_FIXTURES "/tri_stanzii.dat"), 3},
    };
    for (const auto &l : linii) {
        ASSERT_TRUE(Zagruzit_Fail(l.put)) << l.put.toStdString() << soobsh.soobsh.join('\n').toStdString();
        EXPECT_GE(Sravnit_So_Prohodom(l.put.toStdString()), l.puti_ne_menee);
    }
    // Every file of the fixture folder: a fixture added later is compared too.
    for (const QString &imya : QDir(QStringLiteral(PULT_FIXTURES)).entryList({QStringLiteral("*.dat")}, QDir::Files)) {
        ASSERT_TRUE(Zagruzit(Tekst_Fixturi(imya.toLatin1().constData()))) << imya.toStdString();
        Sravnit_So_Prohodom(imya.toStdString());
    }
}

/** Records that the walk meets in an order that matters: the first record of a section answers, a class-4 record
 *  is no station track but names its station's track for Vspom2, a section listed twice keeps its first. */
TEST_F(Indeks_Linii, TheFirstRecordOfASectionOrATrackAnswers)
{
    const QByteArray put = "1,40,1,1,1,3,0\n"
                           "2,41,1,1,2,4,0\n"   // section 2: class 4 first, for its lamps only
                           "2,41,1,1,7,1,0\n"   // section 2 is track 7 of station 1
                           "6,42,1,2,1,3,5\n"
                           "6,42,1,2,9,3,5\n"   // a second record of section 6: the first one answers
                           "7,43,1,2,1,1,0\n"   // track 1 of station 2 again: section 6 answers
                           "14,47,1,3,2,3,0\n"
                           "65535\n";
    ASSERT_TRUE(Zagruzit(Zamenit_Blok(Tekst_Fixturi(), "Data_Put", put))) << soobsh.soobsh.join('\n').toStdString();
    const struct {
        int s, stanz, put;
    } sekzii[] = {{1, 1, 1}, {2, 1, 7}, {6, 2, 1}, {7, 2, 1}, {14, 3, 2}, {3, 0, 0}, {0, 0, 0}};
    for (const auto &c : sekzii) {
        EXPECT_EQ(Vich_Stanz_Put(c.s, 1), c.stanz) << c.s;
        EXPECT_EQ(Vich_Stanz_Put(c.s, 2), c.put) << c.s;
    }
    const struct {
        int stanz, put, s;
    } puti[] = {{1, 2, 2}, {1, 7, 2}, {2, 1, 6}, {2, 9, 6}, {3, 2, 14}, {2, 2, 0}};
    for (const auto &c : puti) EXPECT_EQ(Vspom2(c.stanz, c.put), c.s) << c.stanz << " " << c.put;
    Sravnit_So_Prohodom("spoilt order");
}

/** A track block without its end marker, cut off by the next block: what the records before the cut answer comes
 *  from them; any other question is the walk's error naming its routine, as before the index. */
TEST_F(Indeks_Linii, ATrackBlockWithoutItsEndMarkerFailsAsTheWalkDid)
{
    const QByteArray put = "1,40,1,1,1,3,0\n"
                           "6,42,1,2,1,3,5\n"
                           "13,46,1,3,1,3\n"; // a record cut short, and no end marker
    ASSERT_TRUE(Zagruzit(Zamenit_Blok(Tekst_Fixturi(), "Data_Put", put))) << soobsh.soobsh.join('\n').toStdString();
    EXPECT_EQ(Vich_Stanz_Put(6, 1), 2);
    EXPECT_EQ(Vspom2(1, 1), 1);
    EXPECT_EQ(Otvet([] { return Vich_Stanz_Put(13, 1); }),
              QStringLiteral("ошибка: п/п Vich_Stanz_Put - не найден конец блока данных Data_Put"));
    EXPECT_EQ(Otvet([] { return Vspom2(3, 1); }), QStringLiteral("ошибка: п/п Vspom2 - не найден конец блока данных Data_Put"));
    Sravnit_So_Prohodom("no end marker");
}

/** A section table shorter than header value 3 says: the sections without a whole record are the caller's error, as
 *  the checks at every read had it; so is a line section at or past the end marker of its table. */
TEST_F(Indeks_Linii, RecordsCutShortAreErrorsAsBefore)
{
    QByteArray sl = "0,0,0, 0,3,0, 300,0, 0,30, 60,40,25\n"
                    "0,0,0, 0,3,0, 280,0, 0,31, 60,40,25\n"
                    "12,1,2, 0,4,0, 600,450, 0,0, 80,60,40\n"
                    "0,3,0, 0,5,0, 1200,0, 32,33, 80,80\n"; // record 4 cut short
    ASSERT_TRUE(Zagruzit(Zamenit_Blok(Tekst_Fixturi(), "Data_Sl_Sekz", sl))) << soobsh.soobsh.join('\n').toStdString();
    EXPECT_EQ(Vich_Sv_Sekz(2, 0), 31);
    EXPECT_EQ(Otvet([] { return Vich_Sv_Sekz(4, 1); }),
              QStringLiteral("ошибка: п/п Vich_Sv_Sekz - нет записи секции 4 в блоке данных Data_Sl_Sekz"));
    EXPECT_EQ(Zapis_Pereg(2), nach_data_graph_peregon() + 12);
    EXPECT_EQ(Otvet([] { return Zapis_Pereg(3); }), QStringLiteral("ошибка: п/п Zapis_Pereg - неверный номер перегона 3"));
    Sravnit_So_Prohodom("cut short");
}

/** A block of signals to close without its end marker is left to the walk, which reports it every time. */
TEST_F(Indeks_Linii, SignalsToCloseWithoutTheirEndMarkerAreWalked)
{
    ASSERT_TRUE(Zagruzit(Zamenit_Blok(Tekst_Fixturi(), "Data_Zakr_Sv", "40,1\n41,2\n"))) << soobsh.soobsh.join('\n').toStdString();
    EXPECT_EQ(Pari_Zakr_Sv(), nullptr);
    EXPECT_EQ(Otvet([] {
                  Prohod_Bloka(Blok::Zakr_Sv, nach_data_zakr_sv(), 2, "Kontrol_Marsh", [](uint32_t) {});
                  return 0;
              }),
              QStringLiteral("ошибка: п/п Kontrol_Marsh - не найден конец блока данных Data_Zakr_Sv"));
}

/** Before the tables are built (values laid out by hand, or a line still being checked) the queries answer from
 *  the values themselves. */
TEST_F(Indeks_Linii, BeforeTheBuildTheValuesAnswer)
{
    ASSERT_TRUE(Chtenie_Dannih_Iz(Tekst_Fixturi()));
    EXPECT_FALSE(indeks_linii.est);
    EXPECT_EQ(Vich_Stanz_Put(8, 2), 101);
    EXPECT_EQ(Vspom2(2, 101), 8);
    EXPECT_EQ(Konec_Bloka(Blok::Put), Konec_Prohodom(Blok::Put));
    // A line read anew drops the index of the one before.
    ASSERT_TRUE(Zagruzit(Tekst_Fixturi()));
    EXPECT_TRUE(indeks_linii.est);
    ASSERT_TRUE(Chtenie_Dannih_Iz(Zamenit_Blok(Tekst_Fixturi(), "Data_Put", "8,44,1,4,5,2,0\n65535\n")));
    EXPECT_FALSE(indeks_linii.est);
    EXPECT_EQ(Vich_Stanz_Put(8, 2), 5);
}

/** The snapshot of what the index answers for the line in memory: every section's station and track. */
std::vector<int> Snimok_Otvetov()
{
    std::vector<int> v;
    for (int s = 0; s < kol_sekz; ++s) v.push_back(Vich_Stanz_Put(s, 1) * 1000 + Vich_Stanz_Put(s, 2));
    for (int b = 0; b < kol_blokov; ++b) v.push_back(static_cast<int>(Konec_Bloka(static_cast<Blok>(b))));
    return v;
}

/** The layout constructor loads the line anew: the new line's index comes in with it, a line that fails to load
 *  leaves the old one's, and the model handed back carries its own. */
TEST_F(Indeks_Linii, ALineLoadedAnewBringsItsOwnIndex)
{
    TVremenny_Katalog kat;
    ASSERT_TRUE(kat.Gotov());
    TSozdanie_Hooki hooki;
    hooki.udalit_kartinki = false;
    kat.Skopirovat(QStringLiteral(PULT_DATA "/data.dat"), QStringLiteral("data.dat"));
    ASSERT_TRUE(Sozdanie_Modeli(hooki)) << soobsh.soobsh.join('\n').toStdString();
    const std::vector<int> rodnaya = Snimok_Otvetov();
    Sravnit_So_Prohodom("bundled");

    kat.Skopirovat(QStringLiteral(PULT_FIXTURES "/tri_stanzii.dat"), QStringLiteral("data.dat"));
    TModel staraya;
    ASSERT_TRUE(Zagruzit_Model_Zanovo(hooki, staraya)) << soobsh.soobsh.join('\n').toStdString();
    const std::vector<int> malaya = Snimok_Otvetov();
    EXPECT_NE(malaya, rodnaya);
    Sravnit_So_Prohodom("loaded anew");

    // A faulty file: the line in memory and its answers stay.
    kat.Zapisat(QStringLiteral("data.dat"), Zamenit_Blok(Tekst_Fixturi(), "Data_Str", "1,2\n"));
    TModel neudacha;
    EXPECT_FALSE(Zagruzit_Model_Zanovo(hooki, neudacha));
    soobsh.Ochistit();
    EXPECT_EQ(Snimok_Otvetov(), malaya);
    Sravnit_So_Prohodom("after a failed load");

    // Undoing the load brings the bundled line back with its index.
    Obmen_Modeli(staraya);
    EXPECT_EQ(Snimok_Otvetov(), rodnaya);
    Sravnit_So_Prohodom("undone");
    Sbros_Sostoyaniya();
    EXPECT_FALSE(indeks_linii.est);
}

// ---- Trains by their identity -------------------------------------------------------------------------------

/** The train of identity id by walking the list. */
TRec_Poezd *Poezd_Prohodom(uint32_t id)
{
    for (size_t i = 0; i < Poezd.Count(); ++i)
        if (TRec_Poezd *p = Poezd.GetItem(i); p && p->id == id) return p;
    return nullptr;
}

/** Every identity ever given, and 0, found by the list's finder as by the walk, after every change of the list:
 *  appending, deleting, extracting, moving to the end, clearing and exchanging with another list. */
TEST_F(Indeks_Linii, ATrainIsFoundByItsIdentityAfterEveryChangeOfTheList)
{
    std::vector<uint32_t> vse{0};
    auto novy = [&] {
        const size_t i = Poezd.Add(std::make_unique<TRec_Poezd>());
        vse.push_back(Poezd.Item(i).id);
        return i;
    };
    auto sravnit = [&](const char *shag) {
        SCOPED_TRACE(shag);
        for (uint32_t id : vse) EXPECT_EQ(Poezd.Find_po_id(id), Poezd_Prohodom(id)) << id;
    };
    for (int k = 0; k < 6; ++k) novy();
    sravnit("added");
    Poezd.Delete(2);
    sravnit("deleted");
    std::unique_ptr<TRec_Poezd> vzyat = Poezd.Extract(0);
    EXPECT_EQ(Poezd.Find_po_id(vzyat->id), nullptr);
    sravnit("extracted");
    Poezd.V_Konec(Poezd.GetItem(0));
    sravnit("moved to the end");
    const uint32_t snova = vzyat->id;
    Poezd.Add(std::move(vzyat)); // back in the list under a new identity
    EXPECT_EQ(Poezd.Find_po_id(snova), nullptr);
    vse.push_back(Poezd.Item(Poezd.Count() - 1).id);
    sravnit("added again");
    Poezd.Add(nullptr); // an empty element has no identity
    sravnit("empty element");
    // A record wiped whole (its identity with it) and then deleted leaves nothing behind that could be found.
    const uint32_t stertyi = Poezd.GetItem(1)->id;
    *Poezd.GetItem(1) = TRec_Poezd{};
    Poezd.Delete(1);
    EXPECT_EQ(Poezd.Find_po_id(stertyi), nullptr);
    sravnit("wiped and deleted");

    TPoezd drugoi;
    drugoi.Add(std::make_unique<TRec_Poezd>());
    const uint32_t chuzhoi = drugoi.GetItem(0)->id;
    vse.push_back(chuzhoi);
    const std::vector<TRec_Poezd *> svoi = [] {
        std::vector<TRec_Poezd *> v;
        for (size_t i = 0; i < Poezd.Count(); ++i) v.push_back(Poezd.GetItem(i));
        return v;
    }();
    Poezd.Obmen(drugoi);
    sravnit("exchanged");
    EXPECT_EQ(Poezd.Find_po_id(chuzhoi), Poezd.GetItem(0));
    for (TRec_Poezd *p : svoi)
        if (p) {
            EXPECT_EQ(drugoi.Find_po_id(p->id), p);
        }
    Poezd.Obmen(drugoi);
    sravnit("exchanged back");
    Poezd.Clear();
    sravnit("cleared");
    EXPECT_EQ(Poezd.Find_po_id(vse[1]), nullptr);
}

} // namespace

} // namespace pult::test
