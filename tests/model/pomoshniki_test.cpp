/** @file pomoshniki_test.cpp The text, number and date helpers as tables of cases. */
#include "liniya.h"

#include "model/pomoshniki.h"

#include <algorithm>

namespace pult::test {

namespace {

// The two word tests need the message port that Liniya's SetUp installs, because they read the
// boxes recorded there; the Pomoshniki_Tablici tests below are plain TESTs and install no port.
class Pomoshniki : public Liniya {};

// Each word table is compared over its full range of codes. Train types count from 0, so code k is
// tip[k]; kinds and months count from 1, so they are looked up at k - 1 and m - 1.
TEST_F(Pomoshniki, SlovaKodov)
{
    const char *const tip[] = {"груженый состав", "порожний состав", "пассажирский", "локомотив", "налив",
                               "вертушку с щебнем", "вертушку с трубами", "порожний налив",
                               "порожнюю вертушку из платформ", "порожнюю вертушку из полувагонов", "дрезину", "сборный"};
    for (int k = 0; k < 12; ++k) EXPECT_EQ(ConvertTipSostav(k), QString::fromUtf8(tip[k])) << k;
    const char *const vid[] = {"грузовой", "пассажирский", "маневровый", "локомотив"};
    for (int k = 1; k <= 4; ++k) EXPECT_EQ(ConvertVidSostav(k), QString::fromUtf8(vid[k - 1])) << k;
    const char *const mes[] = {"январь", "февраль", "март",     "апрель",  "май",    "июнь",
                               "июль",   "август",  "сентябрь", "октябрь", "ноябрь", "декабрь"};
    const char *const rod[] = {"января", "февраля", "марта",    "апреля",  "мая",    "июня",
                               "июля",   "августа", "сентября", "октября", "ноября", "декабря"};
    for (int m = 1; m <= 12; ++m) {
        EXPECT_EQ(ConvertMes(m), QString::fromUtf8(mes[m - 1])) << m;
        EXPECT_EQ(ConvertMesRod(m), QString::fromUtf8(rod[m - 1])) << m;
    }
    // Checked after both groups of loops: no valid code may have opened an error box on the way.
    EXPECT_TRUE(soobsh.okna.empty());
}

TEST_F(Pomoshniki, NevernyiKodVStandartnomOkneBezPauzy)
{
    // Set by hand, since no line is loaded here. The check after the loop would say nothing about
    // a pause if the flag had not been raised first.
    timer1_vkl = true;
    const struct {
        QString (*f)(int);
        int kod;
        const char *tekst;
    } sluchai[] = {
        {ConvertTipSostav, 12, "п/п ConvertTipSostav - неверный код 12"},
        {ConvertTipSostav, -1, "п/п ConvertTipSostav - неверный код -1"},
        {ConvertVidSostav, 0, "п/п ConvertVidSostav - неверный код 0"},
        {ConvertVidSostav, 5, "п/п ConvertVidSostav - неверный код 5"},
        {ConvertMes, 0, "п/п ConvertMes - неверный код 0"},
        {ConvertMesRod, 13, "п/п ConvertMesRod - неверный код 13"},
    };
    // The codes lie just outside each range, such as -1 and 12 around types 0 to 11. A bad code
    // gives an empty string and exactly one box, which names the function and the code.
    for (const auto &c : sluchai) {
        // Without clearing, the box of the case before would still be okna[0] and the count would
        // grow past one.
        soobsh.Ochistit();
        EXPECT_EQ(c.f(c.kod), QString());
        ASSERT_EQ(soobsh.okna.size(), 1u);
        EXPECT_EQ(soobsh.okna[0].vid, Vid_Okna::Standart);
        EXPECT_EQ(soobsh.okna[0].zagolovok, QStringLiteral("Error"));
        EXPECT_EQ(soobsh.okna[0].tekst, QString::fromUtf8(c.tekst));
    }
    EXPECT_TRUE(timer1_vkl);
}

// Hours are neither padded nor wrapped at 24: 90000 s is 25 * 3600 and gives 25:00:00. A negative
// time puts the sign in front of the whole text, so -65 becomes -0:01:05.
TEST(Pomoshniki_Tablici, SekundiVoVremya)
{
    const struct {
        int64_t s;
        const char *t;
    } sluchai[] = {{3725, "1:02:05"}, {59, "0:00:59"}, {90000, "25:00:00"}, {0, "0:00:00"},
                   {86399, "23:59:59"}, {600, "0:10:00"}, {36000, "10:00:00"}, {-65, "-0:01:05"}};
    for (const auto &c : sluchai) EXPECT_EQ(Sek_V_Vremya(c.s), QString::fromLatin1(c.t)) << c.s;
}

// The result packs a date as day * 100 + month: 15 July leads to 16 * 100 + 7 = 1607. February has
// 28 days here in any year, so both the 28th and the 29th lead to 103, 1 March.
TEST(Pomoshniki_Tablici, SleduyushayaData)
{
    const struct {
        int den, mes, sl;
    } sluchai[] = {
        {28, 2, 103}, {30, 4, 105}, {31, 12, 101}, {15, 7, 1607}, {1, 1, 201},   {30, 1, 3101}, {31, 1, 102},
        {27, 2, 2802}, {29, 2, 103}, {31, 3, 104}, {30, 6, 107},  {30, 9, 110},  {30, 11, 112}, {31, 10, 111},
        {31, 8, 109}, {31, 7, 108}, {30, 12, 3112},
        // A damaged date goes on at 1 January, or at the month's second day.
        {5, 13, 101}, {5, 0, 101}, {0, 5, 105},
    };
    for (const auto &c : sluchai) EXPECT_EQ(Vich_Sl_Date(c.den, c.mes), c.sl) << c.den << "." << c.mes;
}

// The key swaps day and month so that plain number order is date order within a year. 31 January
// is 3101 and 1 February is 102, which sort the wrong way round; their keys 131 and 201 sort
// correctly.
TEST(Pomoshniki_Tablici, KlyuchDati)
{
    const struct {
        int d, k;
    } sluchai[] = {{1503, 315}, {3112, 1231}, {101, 101}, {2802, 228}, {112, 1201}, {0, 0}};
    for (const auto &c : sluchai) EXPECT_EQ(Date_Klyuch(c.d), c.k) << c.d;
    EXPECT_LT(Date_Klyuch(3101), Date_Klyuch(102));
}

// Four upper-case digits of the low 16 bits: 0x12345 loses its leading 1, and -1 gives FFFF.
TEST(Pomoshniki_Tablici, ShestnadcaterichnoeSlovo)
{
    const struct {
        int v;
        const char *tekst;
    } sluchai[] = {{0, "0000"}, {0x1a, "001A"}, {0xBEEF, "BEEF"}, {65535, "FFFF"}, {0x12345, "2345"}, {-1, "FFFF"}};
    for (const auto &c : sluchai) EXPECT_EQ(Hex4(c.v), QString::fromLatin1(c.tekst)) << c.v;
}

// Filling goes in on the left and never cuts: a width at or below the text's length, zero and
// negative ones included, leaves the text as it is.
TEST(Pomoshniki_Tablici, DopolnenieStroki)
{
    const struct {
        const char *t;
        char c;
        int n;
        const char *r;
    } sluchai[] = {{"7", '0', 2, "07"},       {"1", '-', 16, "---------------1"}, {"12345", '0', 3, "12345"},
                   {"", 'x', 3, "xxx"},       {"ab", ' ', 2, "ab"},               {"ab", ' ', 0, "ab"},
                   {"5", ' ', -1, "5"}};
    for (const auto &c : sluchai)
        EXPECT_EQ(Dopoln_Stroku(QString::fromLatin1(c.t), QLatin1Char(c.c), c.n), QString::fromLatin1(c.r)) << c.t;
    // Width counts letters, not UTF-8 bytes: five Cyrillic letters get two spaces to reach 7.
    EXPECT_EQ(Dopoln_Stroku(QStringLiteral("Пурпе"), QLatin1Char(' '), 7), QStringLiteral("  Пурпе"));
}

TEST(Pomoshniki_Tablici, BaitIFlazhok)
{
    EXPECT_EQ(Byte_V_Bool(true), 1);
    EXPECT_EQ(Byte_V_Bool(false), 0);
    for (int n : {1, 2, 255, -1}) EXPECT_TRUE(Int_V_Bool(n)) << n;
    EXPECT_FALSE(Int_V_Bool(0));
}

// Cyrillic letters are raised, ё among them although it lies outside the а to я range of Unicode;
// Latin letters must stay as they are, so QString::toUpper would not pass.
TEST(Pomoshniki_Tablici, ZaglavnieBukvi)
{
    const struct {
        const char *t, *r;
    } sluchai[] = {
        {"абвгдеёжзийклмнопрстуфхцчшщъыьэюя", "АБВГДЕЁЖЗИЙКЛМНОПРСТУФХЦЧШЩЪЫЬЭЮЯ"},
        {"кедровая-5 abc", "КЕДРОВАЯ-5 abc"},
        {"Уже ВЕРХНИЙ", "УЖЕ ВЕРХНИЙ"},
        {"", ""},
    };
    for (const auto &c : sluchai) EXPECT_EQ(Bolsh_Bukv(QString::fromUtf8(c.t)), QString::fromUtf8(c.r)) << c.t;
}

TEST(Pomoshniki_Tablici, UdalenieAmpersanda)
{
    const struct {
        const char *t, *r;
    } sluchai[] = {{"Кедровая&Падь", "КедроваяПадь"}, {"&&а&", "а"}, {"Пурпе", "Пурпе"}, {"", ""}};
    for (const auto &c : sluchai) EXPECT_EQ(Udal_Amp(QString::fromUtf8(c.t)), QString::fromUtf8(c.r)) << c.t;
}

TEST(Pomoshniki_Tablici, SravneniyaPoezdov)
{
    TRec_Poezd a, b;
    a.och_poz = 3;
    b.och_poz = 5;
    a.nom_poezd = 2002;
    b.nom_poezd = 2;
    EXPECT_LT(Sravn_Poz_Ochered(a, b), 0);
    EXPECT_GT(Sravn_Poz_Ochered(b, a), 0);
    EXPECT_EQ(Sravn_Poz_Ochered(a, a), 0);
    // The number comparison returns the difference itself, here 2002 - 2, while for the queue
    // place just the sign is checked.
    EXPECT_EQ(Sravn_Nom_Poezd(a, b), 2000);
    EXPECT_EQ(Sravn_Nom_Poezd(b, a), -2000);
    // The whole range of the fields, no wrap.
    a.nom_poezd = 65535;
    b.nom_poezd = 0;
    // The difference is 65535; held in a signed 16-bit value it would turn into -1 and reverse the
    // order.
    EXPECT_GT(Sravn_Nom_Poezd(a, b), 0);

    std::vector<TRec_Poezd> v(4);
    const uint16_t nomera[] = {904, 2, 65535, 3001};
    for (size_t i = 0; i < v.size(); ++i) v[i].nom_poezd = nomera[i];
    // A negative result means "before", so testing for less than 0 gives std::sort the strict
    // order it requires; equal numbers compare as false both ways.
    std::sort(v.begin(), v.end(), [](const TRec_Poezd &x, const TRec_Poezd &y) { return Sravn_Nom_Poezd(x, y) < 0; });
    EXPECT_EQ(v[0].nom_poezd, 2);
    EXPECT_EQ(v[1].nom_poezd, 904);
    EXPECT_EQ(v[2].nom_poezd, 3001);
    EXPECT_EQ(v[3].nom_poezd, 65535);
}

} // namespace

} // namespace pult::test
