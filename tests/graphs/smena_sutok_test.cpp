/** @file smena_sutok_test.cpp The change-of-day ring of executed-movement pictures and the do-nothing port. */
#include "model/globals.h"
#include "model/grafik_port.h"
#include "platform/sys/oshibka.h"
#include "vremenny_katalog.h"

#include <QFile>
#include <gtest/gtest.h>

namespace pult {
namespace {

/** Writes "current picture" into the file asked for and records the sheet redraws. */
struct TZapis_GID : TPort_Grafik {
    // Names asked for, in order; a refused save is listed too.
    QStringList sohr;
    QList<int> listi;
    // False makes Sohr_GID fail after it has noted the name but before it opens the file, so what
    // is on disk keeps its content.
    bool udacha = true;
    bool Sohr_GID(const QString &imya) override
    {
        sohr << imya;
        QFile f(Put_Faila(imya));
        if (!udacha || !f.open(QIODevice::WriteOnly)) return false;
        // These bytes tell the new picture from the older ones, which the tests fill with other
        // words.
        f.write("tek");
        return true;
    }
    void RisPustGIDiGDP(int rejim) override { listi << rejim; }
};

// A file that cannot be opened reads as a word no test expects, so a missing picture cannot pass
// for an empty one.
QByteArray Prochest(const QString &imya)
{
    QFile f(Put_Faila(imya));
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("нет");
}

class Smena_Sutok : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(kat.Gotov());
        mas_nastr.assign(24, 0);
        sohranenie = true;
        Ust_Port_Grafik(&port);
    }
    // The port is a member of the fixture and dies with it; unplugging it here keeps the global
    // from pointing at a destroyed object.
    void TearDown() override { Ust_Port_Grafik(nullptr); }
    test::TVremenny_Katalog kat;
    TZapis_GID port;
};

TEST_F(Smena_Sutok, RingOfThreeMovesOnAndTheCurrentPictureBecomesTheFirst)
{
    // Byte 6 switches the keeping on, byte 7 is the length of the ring. With length 3, dva goes
    // from 02 to 03 in place of tri, odin from 01 to 02, and the new picture is written to 01.
    mas_nastr[6] = 1;
    mas_nastr[7] = 3;
    kat.Zapisat("GID_01.bmp", "odin");
    kat.Zapisat("GID_02.bmp", "dva");
    kat.Zapisat("GID_03.bmp", "tri");
    Grafik_Smena_Sutok();
    EXPECT_EQ(Prochest("GID_01.bmp"), "tek");
    EXPECT_EQ(Prochest("GID_02.bmp"), "odin");
    EXPECT_EQ(Prochest("GID_03.bmp"), "dva");
    EXPECT_FALSE(Fail_Est("GID_04.bmp"));
    EXPECT_EQ(port.listi, QList<int>{1});
}

TEST_F(Smena_Sutok, MissingFilesOfTheRingAreNoError)
{
    mas_nastr[6] = 1;
    mas_nastr[7] = 7;
    kat.Zapisat("GID_01.bmp", "odin");
    Grafik_Smena_Sutok();
    EXPECT_EQ(Prochest("GID_02.bmp"), "odin");
    EXPECT_EQ(Prochest("GID_01.bmp"), "tek");
    EXPECT_FALSE(Fail_Est("GID_07.bmp"));
}

// A hole takes up the shift. With odin, hole, dva, odin moves to 02 and dva stays; with the only
// file in 03, it comes down to 02. Only the full ring drops its last picture, tri.
TEST_F(Smena_Sutok, ARingLeftWithAGapByAnEndPartWayClosesUpAndLosesNoDay)
{
    // The rings a change of day ended part way through leaves ("-": no file), and the ring after the next one.
    struct {
        const char *bilo[3];
        const char *stalo[3];
    } const sluchai[] = {
        {{nullptr, "odin", "dva"}, {"tek", "odin", "dva"}}, // the new picture was never written
        {{"odin", nullptr, "dva"}, {"tek", "odin", "dva"}}, // the second move was not made
        {{nullptr, nullptr, "odin"}, {"tek", "odin", nullptr}},
        {{"odin", "dva", "tri"}, {"tek", "odin", "dva"}},
    };
    mas_nastr[6] = 1;
    mas_nastr[7] = 3;
    for (const auto &s : sluchai) {
        // The cases share one directory, so the files of the case before are removed first; a null
        // entry then stays a hole.
        for (int i = 0; i < 3; ++i) {
            const QString imya = QStringLiteral("GID_0%1.bmp").arg(i + 1);
            Udalit_Fail(imya);
            if (s.bilo[i]) kat.Zapisat(imya, s.bilo[i]);
        }
        Grafik_Smena_Sutok();
        for (int i = 0; i < 3; ++i) {
            const QString imya = QStringLiteral("GID_0%1.bmp").arg(i + 1);
            if (s.stalo[i]) EXPECT_EQ(Prochest(imya), s.stalo[i]) << imya.toStdString();
            else EXPECT_FALSE(Fail_Est(imya)) << imya.toStdString();
        }
    }
}

TEST_F(Smena_Sutok, SettingOffOrSavingOffKeepsNoFileButStillDrawsTheNewDay)
{
    struct TSluchai { uint8_t bait6; bool sohr; };
    // Either switch alone must stop the saving. The ring length stays 3 in both cases, so it
    // cannot be the reason.
    for (const TSluchai s : {TSluchai{0, true}, TSluchai{1, false}}) {
        port.sohr.clear();
        port.listi.clear();
        mas_nastr[6] = s.bait6;
        mas_nastr[7] = 3;
        sohranenie = s.sohr;
        Grafik_Smena_Sutok();
        EXPECT_TRUE(port.sohr.isEmpty());
        EXPECT_EQ(port.listi, QList<int>{1});
    }
    EXPECT_FALSE(Fail_Est("GID_01.bmp"));
}

// The exception must not cost the new day its sheet: the redraw has been recorded by the time
// EPult gets out.
TEST_F(Smena_Sutok, AFailedWriteIsReported)
{
    mas_nastr[6] = 1;
    mas_nastr[7] = 1;
    port.udacha = false;
    EXPECT_THROW(Grafik_Smena_Sutok(), EPult);
    EXPECT_EQ(port.listi, QList<int>{1});
}

TEST_F(Smena_Sutok, ThreeOClockWipesTheDayBefore)
{
    Grafik_3_Chasa();
    EXPECT_EQ(port.listi, QList<int>{2});
}

// Grafik() must stay callable with no port set. Sohr_GID answers true here because the change of
// day turns a false into an error.
TEST(Port_Grafika, WithNothingPluggedInEveryCallDoesNothing)
{
    Ust_Port_Grafik(nullptr);
    TRec_Poezd p;
    p.gid_sost = 1;
    Grafik().Ris_GID(p, 1, 2, 0);
    Grafik().Dobav_Stroku(1);
    Grafik().Ris_Stolbec(0, 100, 50, 2);
    Grafik().Tekst_Stroki(0, p);
    Grafik().Udal_Stroku(0, 1);
    Grafik().Sdvig_Graf_Skor();
    EXPECT_EQ(p.gid_sost, 1);
    EXPECT_TRUE(Grafik().Sohr_GID("GID_01.bmp"));
}

} // namespace
} // namespace pult
