/** @file test_sistema.cpp The system services: code page 866, rounding, Random, file look-up, the tick count. */
#include "platform/sys/sistema.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <set>
#include <vector>

using namespace pult;

namespace {

// Bytes 0 to 255 go to text and back. The set of 256 distinct characters shows that no two bytes
// map to one character, which the way back depends on.
TEST(Cp866, EveryByteSurvivesTheRoundTrip)
{
    QByteArray vse;
    for (int i = 0; i < 256; ++i) vse.append(static_cast<char>(i));
    const QString tekst = Iz_Cp866(vse);
    ASSERT_EQ(tekst.size(), 256);
    EXPECT_EQ(V_Cp866(tekst), vse);
    EXPECT_EQ(QSet<QChar>(tekst.begin(), tekst.end()).size(), 256) << "two bytes share a character";
}

// The small letters lie in two runs, а to п from 0xA0 and р to я from 0xE0, so the rows test both
// sides of the gap. A character the page lacks becomes a question mark.
TEST(Cp866, LettersSitWhereThePageHasThem)
{
    struct Sluchai { unsigned char bait; char16_t simvol; };
    const Sluchai tablica[] = {
        {0x41, u'A'}, {0x80, u'А'}, {0x9F, u'Я'}, {0xA0, u'а'}, {0xAF, u'п'}, {0xE0, u'р'},
        {0xEF, u'я'}, {0xF0, u'Ё'}, {0xF1, u'ё'}, {0xFC, u'№'}, {0xB3, u'│'}, {0xFF, u'\u00A0'},
    };
    for (const auto &s : tablica) EXPECT_EQ(Cp866_V_Unicode(s.bait), QChar(s.simvol)) << int(s.bait);
    EXPECT_EQ(Iz_Cp866(QByteArray("\x91\xe3\xe0\xa3\xe3\xe2")), QStringLiteral("Сургут"));
    EXPECT_EQ(V_Cp866(QStringLiteral("€x")), QByteArray("?x"));
}

// A tie goes to the even side whatever the sign: 2.5 gives 2, 3.5 gives 4, -2.5 gives -2. Anything
// off the tie goes to the nearest whole number, as 2.51 gives 3.
TEST(Okrugl, HalvesGoToTheEvenNeighbour)
{
    struct Sluchai { double x; long long r; };
    const Sluchai tablica[] = {
        {0.5, 0}, {1.5, 2}, {2.5, 2}, {3.5, 4}, {-0.5, 0}, {-1.5, -2}, {-2.5, -2},
        {0.49999, 0}, {2.51, 3}, {1468.2, 1468}, {1470.0, 1470}, {-7.6, -8},
    };
    for (const auto &s : tablica) EXPECT_EQ(Okrugl(s.x), s.r) << s.x;
}

TEST(RandomTest, ASeedFixesTheSequenceAndEveryValueIsInRange)
{
    Randomize(2096);
    std::vector<int> pervaya;
    for (int i = 0; i < 200; ++i) pervaya.push_back(Random(100));
    Randomize(2096);
    std::vector<int> vtoraya;
    for (int i = 0; i < 200; ++i) vtoraya.push_back(Random(100));
    EXPECT_EQ(pervaya, vtoraya);
    Randomize(2097);
    std::vector<int> drugaya;
    for (int i = 0; i < 200; ++i) drugaya.push_back(Random(100));
    EXPECT_NE(pervaya, drugaya);

    // 7000 draws over seven values should give about 1000 each, with a standard deviation near 29,
    // so 150 is a wide margin. The seed set above makes the outcome repeatable.
    std::vector<int> chastota(7, 0);
    for (int i = 0; i < 7000; ++i) {
        const int r = Random(7);
        // Both bounds are asserted, not just expected, because r indexes the vector next.
        ASSERT_GE(r, 0);
        ASSERT_LT(r, 7);
        ++chastota[r];
    }
    for (int c : chastota) EXPECT_NEAR(c, 1000, 150);
}

TEST(RandomTest, EmptyRangesGiveZero)
{
    EXPECT_EQ(Random(0), 0);
    EXPECT_EQ(Random(-5), 0);
    for (int i = 0; i < 20; ++i) EXPECT_EQ(Random(1), 0);
}

// Builds a small file tree in a temporary folder and makes it the working folder, so relative
// names resolve there. The files are empty: only their names and places matter.
class Faili : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        QDir(dir.path()).mkpath(QStringLiteral("Sound/07/woman"));
        for (const char *f : {"Data.dat", "Sound/Ring.wav", "Sound/07/woman/disp1.wav"}) {
            QFile fl(dir.path() + '/' + f);
            ASSERT_TRUE(fl.open(QIODevice::WriteOnly));
        }
        staryi = Rabochii_Katalog();
        Ust_Rabochii_Katalog(dir.path());
    }
    void TearDown() override { Ust_Rabochii_Katalog(QString()); }
    QTemporaryDir dir;
    QString staryi;
};

// The path comes back in the spelling found on disk, with forward slashes. A name that is not
// there still gets a path, as the disp2.wav row shows: the folders are matched and the last part
// stays as given.
TEST_F(Faili, LookUpIgnoresLetterCaseAndReadsBackslashes)
{
    struct Sluchai { const char *imya, *put; bool est; };
    const Sluchai tablica[] = {
        {"data.dat", "Data.dat", true},
        {"DATA.DAT", "Data.dat", true},
        {"Sound\\Ring.wav", "Sound/Ring.wav", true},
        {"sound\\RING.WAV", "Sound/Ring.wav", true},
        {"Sound\\07\\Woman\\DISP1.wav", "Sound/07/woman/disp1.wav", true},
        {"Sound\\07\\woman\\disp2.wav", "Sound/07/woman/disp2.wav", false},
        {"Нет\\Save.sav", "Нет/Save.sav", false},
        {"Sound", "Sound", false}, // a folder is no file
    };
    for (const auto &s : tablica) {
        EXPECT_EQ(Put_Faila(QString::fromUtf8(s.imya)), dir.path() + '/' + QString::fromUtf8(s.put)) << s.imya;
        EXPECT_EQ(Fail_Est(QString::fromUtf8(s.imya)), s.est) << s.imya;
    }
}

// Deletion uses the same lenient look-up, so a name in other letter case and with a backslash
// removes Sound/Ring.wav. The last check shows that another file is left alone.
TEST_F(Faili, DeletingFindsTheFileAndAMissingOneIsNoError)
{
    Udalit_Fail(QStringLiteral("sound\\ring.wav"));
    EXPECT_FALSE(Fail_Est(QStringLiteral("Sound\\Ring.wav")));
    Udalit_Fail(QStringLiteral("GID.bmp"));
    EXPECT_TRUE(Fail_Est(QStringLiteral("Data.dat")));
}

TEST(Tiki, DifferencesSurviveTheWrap)
{
    uint32_t t = 0xFFFFFFF0u;
    Ust_Istochnik_Tikov([&] { return t; });
    const uint32_t do_perehoda = GetTickCount();
    t = 0x10u;
    // From 0xFFFFFFF0 to 0x10 is 32 ticks modulo 2 to the 32nd, which unsigned subtraction gives
    // without a special case.
    EXPECT_EQ(GetTickCount() - do_perehoda, 0x20u);
    // Puts the real clock back before t, which the lambda holds by reference, goes out of scope.
    Ust_Istochnik_Tikov({});
    const uint32_t a = GetTickCount(), b = GetTickCount();
    // If b were earlier than a, the unsigned difference would be close to 2 to the 32nd and fail
    // the limit.
    EXPECT_LT(b - a, 1000u) << "the monotonic clock went backwards";
}

} // namespace
