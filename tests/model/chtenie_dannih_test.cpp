/** @file chtenie_dannih_test.cpp Reading data.dat: the syntax and number rules, markers, names, growth and
 *  the presence check of the blocks. */
#include "liniya.h"

#include "platform/sys/sistema.h"

namespace pult::test {

namespace {

class Chtenie : public Liniya {};

/** A text whose reading ends with a message in the standard "Error" dialog. */
struct TOshibka_Stroki {
    const char *tekst;
    // Holds the message from the line number on; the common beginning is added when comparing.
    const char *soobshenie;
};

const QString nachalo = QStringLiteral("Ошибка в data.dat, строка - ");

TEST_F(Chtenie, OshibkiSintaksisaIChiselVStandartnomOkneSNomeromStroki)
{
    const TOshibka_Stroki sluchai[] = {
        {"1,2\n3,-4\n", "2, недопустимый символ"},
        {"1\t2\n", "1, недопустимый символ"},
        {"5\n[Data_Stanz] 1,x\n", "2, недопустимый символ"},
        // The letters "а" and "Е" of code page 866 at a line's end are no spaces.
        {"12,13\xA0\n", "1, недопустимый символ"},
        {"5,\x85", "1, недопустимый символ"},
        {"1\n\n; только комментарий\n0FFh\n", "4, шестнадцатеричное значение имеет 3 символа"},
        {"1\r\n2\r\n123h\r\n", "3, шестнадцатеричное значение имеет 3 символа"},
        {"12345h", "1, шестнадцатеричное значение имеет более 4-х символов"},
        {"7h", "1, шестнадцатеричное значение имеет 1 символ"},
        {"hh", "1, шестнадцатеричное значение имеет 1 символ"},
        {"1, 12 h", "1, шестнадцатеричное значение имеет 3 символа"},
        {"70000", "1, десятеричное значение больше 65535"},
        {"65536", "1, десятеричное значение больше 65535"},
        {"99999999999999999999", "1, десятеричное значение больше 65535"},
        // A suffix without digits: a data error like the others, with the line number.
        {"1,2\n3,h,4\n", "2, шестнадцатеричное значение не имеет цифр"},
        {"H", "1, шестнадцатеричное значение не имеет цифр"},
        // The first error ends the reading: the second line is never looked at.
        {"70000\n-\n", "1, десятеричное значение больше 65535"},
    };
    for (const TOshibka_Stroki &s : sluchai) {
        SCOPED_TRACE(s.tekst);
        // The reader works on global state, so values and the error flag of the previous text must
        // be cleared first.
        Sbros_Sostoyaniya();
        soobsh.Ochistit();
        EXPECT_FALSE(Chtenie_Dannih_Iz(QByteArray(s.tekst)));
        EXPECT_TRUE(oshibka_dat);
        // Exactly one window is allowed, and the assertion also protects the index 0 used below.
        ASSERT_EQ(soobsh.okna.size(), 1u) << soobsh.soobsh.join('\n').toStdString();
        EXPECT_EQ(soobsh.okna[0].vid, Vid_Okna::Standart);
        EXPECT_EQ(soobsh.okna[0].zagolovok, QStringLiteral("Error"));
        EXPECT_EQ(soobsh.okna[0].tekst, nachalo + QString::fromUtf8(s.soobshenie));
    }
}

TEST_F(Chtenie, OshibkaOstanavlivaetChtenieNaElemente)
{
    EXPECT_FALSE(Chtenie_Dannih_Iz("4,5\n6,70000,8\n9\n"));
    // 4, 5 and 6 are stored before 70000 stops the reading. Indexes 3 and 4 stay zero, so neither
    // the 8 on the same line nor the 9 on the next was taken.
    EXPECT_EQ(kol_znach, 3u);
    EXPECT_EQ(mas_dat[3], 0);
    EXPECT_EQ(mas_dat[4], 0);
}

// These inputs raise EPult and open no window, unlike the errors reported with a line number.
// "1hh" gets this far because "1h" is left before the suffix: two characters pass the length
// check, but h is no hexadecimal digit.
TEST_F(Chtenie, NeChisloEstNeobrabotannayaOshibka)
{
    // Letters without the suffix, a space inside a number, a suffix on a non-hexadecimal digit.
    for (const char *t : {"1A", "1 2", "1hh", "Fh0", "5,ABC"}) {
        SCOPED_TRACE(t);
        Sbros_Sostoyaniya();
        EXPECT_THROW(Chtenie_Dannih_Iz(QByteArray(t)), EPult);
        EXPECT_TRUE(soobsh.okna.empty());
    }
}

TEST_F(Chtenie, ZnacheniyaChisel)
{
    // Two or four digits are accepted before the suffix, in either letter case: 01A5h is 256 + 165
    // = 421. For decimal numbers the value is limited, not the length, so leading zeros do no
    // harm. An empty item reads as 0.
    const struct {
        const char *element;
        uint16_t znach;
    } sluchai[] = {
        {"01A5h", 421}, {"0Ah", 10},     {"0ah", 10},   {"00FFh", 255},     {"FFh", 255},   {"ffffh", 65535},
        {"FFFFH", 65535}, {"aBcDh", 43981}, {"12H", 18}, {"65535", 65535}, {"0", 0},       {"00070", 70},
        {"0000065535", 65535}, {" 42 ", 42}, {"", 0},
    };
    for (const auto &s : sluchai) {
        SCOPED_TRACE(s.element);
        Sbros_Sostoyaniya();
        // The neighbours 7 and 9 show that the item takes exactly one place, even when it is
        // empty.
        ASSERT_TRUE(Chtenie_Dannih_Iz(QByteArray("7,") + s.element + ",9"));
        EXPECT_EQ(kol_znach, 3u);
        EXPECT_EQ(mas_dat[0], 7);
        EXPECT_EQ(mas_dat[1], s.znach);
        EXPECT_EQ(mas_dat[2], 9);
    }
    EXPECT_TRUE(soobsh.okna.empty());
}

TEST_F(Chtenie, ElementiStrokiZapyatieIKommentarii)
{
    // An empty item counts as 0 at the start or in the middle of a line, but commas at the end add
    // nothing. An unknown marker such as [Bad_Block] is skipped and the numbers after it are still
    // read.
    const struct {
        const char *tekst;
        std::vector<uint16_t> znach;
    } sluchai[] = {
        {"1,,2", {1, 0, 2}},
        {"1,2,,", {1, 2}},
        {"1,2,", {1, 2}},
        {",1", {0, 1}},
        {"  3 , 4  ; 5,6", {3, 4}},
        {"\n\n; комментарий\n8\n", {8}},
        {"1\r\n2\r\n", {1, 2}},
        {"2,3\n[Bad_Block] 4\n", {2, 3, 4}},
    };
    for (const auto &s : sluchai) {
        SCOPED_TRACE(s.tekst);
        Sbros_Sostoyaniya();
        ASSERT_TRUE(Chtenie_Dannih_Iz(QByteArray(s.tekst)));
        // Stops the test on a wrong count, so that the loop below compares only values that were
        // read.
        ASSERT_EQ(kol_znach, s.znach.size());
        for (size_t i = 0; i < s.znach.size(); ++i) EXPECT_EQ(mas_dat[i], s.znach[i]) << i;
    }
}

TEST_F(Chtenie, MarkeriBlokov)
{
    // Found before the comment is cut: Data_Put starts at the index of 12.
    ASSERT_TRUE(Chtenie_Dannih_Iz("1,2\n12,13 ; [Data_Put]\n"));
    EXPECT_TRUE(nach_blokov[int(Blok::Put)].naiden);
    // A block starts at the number of items stored before its marker's line; 1 and 2 come earlier,
    // so the index is 2 although the marker stands after 12 and 13.
    EXPECT_EQ(Nach(Blok::Put), 2u);
    EXPECT_EQ(mas_dat[2], 12);
    EXPECT_EQ(mas_dat[3], 13);

    // The rest of the marker's line is read on.
    Sbros_Sostoyaniya();
    ASSERT_TRUE(Chtenie_Dannih_Iz("1,2,3\n[Data_Sekz] 5,6,\n"));
    EXPECT_EQ(Nach(Blok::Sekz), 3u);
    EXPECT_EQ(kol_znach, 5u);
    EXPECT_EQ(mas_dat[3], 5);
    EXPECT_EQ(mas_dat[4], 6);

    // Letter case counts; a block marked twice starts at the later marker.
    Sbros_Sostoyaniya();
    ASSERT_TRUE(Chtenie_Dannih_Iz("1\n[data_sekz] 2\n[Data_Put] 3\n4 [Data_Put]\n"));
    // The misspelt marker is ignored but its 2 is stored. Data_Put is first set to index 2, before
    // the 3, and then moved to 3 by the line holding the 4.
    EXPECT_FALSE(nach_blokov[int(Blok::Sekz)].naiden);
    EXPECT_EQ(Nach(Blok::Put), 3u);
}

TEST_F(Chtenie, RostMassivaIVariant)
{
    // The array grows in steps of 1000 as soon as it is full: 999 values leave it at 1000, while
    // 1000 values already make it 2000. So a spare entry remains after the last value.
    const struct {
        int kol;
        size_t dlina;
    } sluchai[] = {{999, 1000}, {1000, 2000}, {1500, 2000}, {2000, 3000}};
    for (const auto &s : sluchai) {
        SCOPED_TRACE(s.kol);
        Sbros_Sostoyaniya();
        QByteArray t = "1";
        for (int i = 1; i < s.kol; ++i) t += ",5";
        ASSERT_TRUE(Chtenie_Dannih_Iz(t));
        EXPECT_EQ(kol_znach, uint32_t(s.kol));
        EXPECT_EQ(mas_dat.size(), s.dlina);
        // The added part must be filled with zeros up to its last entry.
        EXPECT_EQ(mas_dat[s.dlina - 1], 0);
        // The text begins with 1 and goes on with fives, and the variant is expected to equal that
        // first number.
        EXPECT_EQ(variant_uchastka, 1);
    }
}

TEST_F(Chtenie, ImenaStanziyVKodovoiStranice866)
{
    QByteArray t = "2,3\n[Data_Stanz_Name] ; имена\n";
    // Commas and line ends separate names, and spaces around them are cut, while characters such
    // as the ampersand, brackets and dots inside them are kept. The bytes are in code page 866, so
    // a wrong decoding would show in the Cyrillic letters, Ё among them.
    t += V_Cp866(QStringLiteral(" Березовая , Кедровая&Падь\nЁлки-2 (о.п.)\n"));
    t += "[Data_Stanz_Name_Po]\n";
    t += V_Cp866(QStringLiteral("Березовой\n"));
    ASSERT_TRUE(Chtenie_Dannih_Iz(t));
    EXPECT_TRUE(soobsh.okna.empty());
    ASSERT_EQ(stanz_name.size(), 3u);
    EXPECT_EQ(stanz_name[0], QStringLiteral("Березовая"));
    EXPECT_EQ(stanz_name[1], QStringLiteral("Кедровая&Падь"));
    EXPECT_EQ(stanz_name[2], QStringLiteral("Ёлки-2 (о.п.)"));
    ASSERT_EQ(stanz_name_po.size(), 1u);
    EXPECT_EQ(stanz_name_po[0], QStringLiteral("Березовой"));
    // Names count as items of the value index.
    EXPECT_EQ(Nach(Blok::Stanz_Name), 2u);
    // Two numbers and three names come before this marker, which gives 5.
    EXPECT_EQ(Nach(Blok::Stanz_Name_Po), 5u);
}

TEST_F(Chtenie, FixturaChitaetsyaBezSoobsheniy)
{
    ASSERT_TRUE(Zagruzit(Tekst_Fixturi()));
    EXPECT_TRUE(soobsh.okna.empty());
    EXPECT_EQ(variant_uchastka, 2);
    ASSERT_EQ(stanz_name.size(), 3u);
    EXPECT_EQ(stanz_name[1], QStringLiteral("Кедровая&Падь"));
    EXPECT_EQ(stanz_name_po[2], QStringLiteral("Сосновке"));
}

/** The fixture text without the marker of a block. The name blocks are cut off instead, since without
 *  their marker the names would be read as numbers. */
QByteArray Bez_Bloka(Blok b)
{
    // The cuts below drop everything from the marker to the end, so they suit a fixture whose name
    // blocks stand last, Stanz_Name before Stanz_Name_Po. A block added after them would vanish
    // too.
    QByteArray t = Tekst_Fixturi();
    const QByteArray marker = QByteArray("[") + Imya_Bloka(b) + "]";
    // Puts the second name marker back with no names after it, so that Stanz_Name is the one block
    // missing.
    if (b == Blok::Stanz_Name) return t.left(t.indexOf(marker)) + "[Data_Stanz_Name_Po]\r\n";
    if (b == Blok::Stanz_Name_Po) return t.left(t.indexOf(marker));
    // Takes out the marker only; the block's numbers stay and are read as part of what precedes
    // them.
    return t.replace(marker, "");
}

TEST_F(Chtenie, PervyiNenaidennyiBlokVPoryadkeProverki)
{
    // Runs through the Blok values as integers, so they must be consecutive from 0 up to
    // kol_blokov.
    for (int b = 0; b < kol_blokov; ++b) {
        const Blok blok = static_cast<Blok>(b);
        SCOPED_TRACE(Imya_Bloka(blok));
        Sbros_Sostoyaniya();
        soobsh.Ochistit();
        // Reading succeeds without the marker; the gap is found by the separate presence check,
        // which uses a window of the other kind than the syntax errors.
        ASSERT_TRUE(Chtenie_Dannih_Iz(Bez_Bloka(blok)));
        EXPECT_FALSE(Prov_Nalichiya_Blokov());
        EXPECT_TRUE(oshibka_dat);
        ASSERT_EQ(soobsh.okna.size(), 1u);
        EXPECT_EQ(soobsh.okna[0].vid, Vid_Okna::Svoe);
        EXPECT_EQ(soobsh.okna[0].zagolovok, QStringLiteral("Ошибка!"));
        EXPECT_EQ(soobsh.okna[0].tekst,
                  QStringLiteral("Не найден блок данных %1 в data.dat").arg(QString::fromLatin1(Imya_Bloka(blok))));
    }
}

TEST_F(Chtenie, OdnoSoobshenieDlyaPervogoIzNeskolkihNenaidennih)
{
    QByteArray t = Tekst_Fixturi();
    // Three blocks are made unfindable, Data_Sekz by its letter case alone. The single message
    // names the first of them in the order of the check, whatever the order of the replacements.
    t.replace("[Data_Sl_Sekz]", "").replace("[Data_Zakr_Sv]", "").replace("[Data_Sekz]", "[data_sekz]");
    ASSERT_TRUE(Chtenie_Dannih_Iz(t));
    EXPECT_FALSE(Prov_Nalichiya_Blokov());
    ASSERT_EQ(soobsh.okna.size(), 1u);
    EXPECT_EQ(soobsh.okna[0].tekst, QStringLiteral("Не найден блок данных Data_Sekz в data.dat"));

    Sbros_Sostoyaniya();
    soobsh.Ochistit();
    // Takes the fixture afresh, since replace changed the text in place. With Data_Sekz present
    // again, Data_Zakr_Sv is reported, so it is checked before Data_Sl_Sekz.
    t = Tekst_Fixturi();
    t.replace("[Data_Sl_Sekz]", "").replace("[Data_Zakr_Sv]", "");
    ASSERT_TRUE(Chtenie_Dannih_Iz(t));
    EXPECT_FALSE(Prov_Nalichiya_Blokov());
    ASSERT_EQ(soobsh.okna.size(), 1u);
    EXPECT_EQ(soobsh.okna[0].tekst, QStringLiteral("Не найден блок данных Data_Zakr_Sv в data.dat"));
}

} // namespace

} // namespace pult::test
