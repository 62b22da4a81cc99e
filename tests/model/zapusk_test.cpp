/** @file zapusk_test.cpp Start-up without windows: the file checks, a broken data file, a fresh start. */
#include "falsh_porty.h"
#include "model/globals.h"
#include "model/porty.h"
#include "model/zapusk.h"
#include "platform/sys/oshibka.h"
#include "platform/sys/sistema.h"
#include "vremenny_katalog.h"

#include <QFile>
#include <gtest/gtest.h>

using namespace pult;
using test::Prochitat;

namespace {

/** A working directory of its own with the bundled line and the files start-up looks for. */
class Zapusk : public ::testing::Test {
protected:
    // gtest skips the test body when an ASSERT fails in SetUp, so no test runs without its
    // directory or with an empty data.dat.
    void SetUp() override
    {
        ASSERT_TRUE(kat.Gotov());
        Sbros_Sostoyaniya();
        // The ports are emptied before okna is plugged in, so a port left over from another test
        // takes no part.
        porty = {};
        porty.soobsh = &okna;
        dannie = Prochitat(QStringLiteral(PULT_DATA "/data.dat"));
        ASSERT_FALSE(dannie.isEmpty());
    }
    void TearDown() override
    {
        // porty holds a pointer to okna, a member of this fixture, so it is cleared before the
        // fixture is destroyed.
        porty = {};
        Sbros_Sostoyaniya();
    }
    // The one-byte default serves the tests in which only the presence of a file counts.
    void Fail(const QString &imya, const QByteArray &baity = "x") { kat.Zapisat(imya, baity); }
    QStringList Snimok() const { return kat.Snimok(); }
    /** data.dat with line n (from 1) replaced. */
    QByteArray S_Strokoi(int n, const QByteArray &stroka) const
    {
        // n counts from 1 and the list from 0, so n = 7 replaces stroki[6]. n must lie within the
        // number of lines; splitting and joining on the same character leaves the other lines as
        // they were.
        QList<QByteArray> stroki = dannie.split('\n');
        stroki[n - 1] = stroka;
        return stroki.join('\n');
    }
    void Kartinki()
    {
        for (const char *k : {"GID.bmp", "PGD.bmp", "Speed.bmp", "GDP.bmp"}) Fail(QString::fromLatin1(k), "BM");
    }

    test::TVremenny_Katalog kat;
    test::TFalsh_Porty okna;
    QByteArray dannie;
};

} // namespace

TEST_F(Zapusk, TheFirstMissingFileIsNamedWithoutItsFolder)
{
    // An empty soobsh stands for a complete set of files: the check succeeds and no box appears.
    struct Sluchai {
        QStringList est; // files present
        QString soobsh;
    };
    // The second row lacks both Pult.bmp and Err.wav and still expects Pult.bmp, which pins down
    // the order of the check. The rows after it leave out one file each.
    const Sluchai sluchai[] = {
        {{}, QStringLiteral("Отсутствует файл Pult.bmp")},
        {{"Data.dat", "Sound/Ring.wav", "Sound/Msg.wav"}, QStringLiteral("Отсутствует файл Pult.bmp")},
        {{"Pult.bmp", "Sound/Ring.wav", "Sound/Msg.wav", "Sound/Err.wav"}, QStringLiteral("Отсутствует файл Data.dat")},
        {{"Pult.bmp", "Data.dat", "Sound/Msg.wav", "Sound/Err.wav"}, QStringLiteral("Отсутствует файл Ring.wav")},
        {{"Pult.bmp", "Data.dat", "Sound/Ring.wav", "Sound/Err.wav"}, QStringLiteral("Отсутствует файл Msg.wav")},
        {{"Pult.bmp", "Data.dat", "Sound/Ring.wav", "Sound/Msg.wav"}, QStringLiteral("Отсутствует файл Err.wav")},
        // Letter case does not matter: the check's "Data.dat" is the reader's "data.dat".
        {{"PULT.BMP", "data.dat", "sound/RING.wav", "sound/msg.WAV", "sound/Err.wav"}, QString()},
        // A folder named like a file is not the file.
        {{"Pult.bmp", "Data.dat/x", "Sound/Ring.wav", "Sound/Msg.wav", "Sound/Err.wav"},
         QStringLiteral("Отсутствует файл Data.dat")},
    };
    for (const Sluchai &s : sluchai) {
        // The directory is built inside the loop so that files of one row cannot make a later row
        // look complete.
        const test::TVremenny_Katalog d;
        for (const QString &f : s.est) d.Zapisat(f, "x");
        // The box count below covers both calls that follow, so a size of 1 also shows that
        // Prov_Failov_Tekst only returns the text and Prov_Failov opens the box.
        okna.Ochistit();
        EXPECT_EQ(Prov_Failov_Tekst(), s.soobsh) << s.est.join(QLatin1Char(' ')).toStdString();
        EXPECT_EQ(Prov_Failov(), s.soobsh.isEmpty());
        if (s.soobsh.isEmpty()) {
            EXPECT_TRUE(okna.okna.isEmpty());
        } else {
            // ASSERT rather than EXPECT, because the next lines index okna[0].
            ASSERT_EQ(okna.okna.size(), 1);
            EXPECT_EQ(okna.okna[0].vid, Vid_Okna::Svoe);
            EXPECT_EQ(okna.okna[0].zagolovok, QStringLiteral("Ошибка!"));
            EXPECT_EQ(okna.okna[0].tekst, s.soobsh);
        }
    }
}

TEST_F(Zapusk, ABrokenDataFileEndsWithoutWritingOrDeletingAnything)
{
    struct Sluchai {
        const char *chto;
        QByteArray dat;
        Vid_Okna vid;
        QString zag;
        QString tekst; // empty: any text
    };
    QByteArray bez_bloka = dannie;
    // One changed letter keeps the rest of the file valid, so the missing block is the only error
    // left to report.
    bez_bloka.replace("[Data_Plan_Form]", "[Data_Plan_Fxrm]");
    // The kind of box tells which stage refused the file. In the second row the space in "2 30"
    // passes the character check and fails only when the item is read as a number. The empty file
    // is reported by the first block found missing.
    const Sluchai sluchai[] = {
        {"character not allowed on line 7", S_Strokoi(7, "118, 230, 0, 1 z"), Vid_Okna::Standart,
         QStringLiteral("Error"), QStringLiteral("Ошибка в data.dat, строка - 7, недопустимый символ")},
        {"a decimal item with a space inside", S_Strokoi(7, "118, 2 30, 0, 1"), Vid_Okna::Hook,
         QStringLiteral("Ошибка в data.dat"), QString()},
        {"a block marker misspelt", bez_bloka, Vid_Okna::Svoe, QStringLiteral("Ошибка!"),
         QStringLiteral("Не найден блок данных Data_Plan_Form в data.dat")},
        {"an empty file", QByteArray(), Vid_Okna::Svoe, QStringLiteral("Ошибка!"),
         QStringLiteral("Не найден блок данных Data_Graph_Fragm в data.dat")},
    };
    for (const Sluchai &s : sluchai) {
        // Both resets are needed for each row: otherwise oshibka_dat and the box of the row before
        // could satisfy the checks.
        Sbros_Sostoyaniya();
        okna.Ochistit();
        Fail(QStringLiteral("data.dat"), s.dat);
        Kartinki();
        // Taken after the test's own writes, so a later difference can come only from start-up.
        const QStringList do_ = Snimok();
        EXPECT_FALSE(Sozdanie_Modeli()) << s.chto;
        EXPECT_TRUE(oshibka_dat) << s.chto;
        EXPECT_FALSE(Sostoyanie_Vosstanovleno());
        ASSERT_EQ(okna.okna.size(), 1) << s.chto;
        EXPECT_EQ(okna.okna[0].vid, s.vid) << s.chto;
        EXPECT_EQ(okna.okna[0].zagolovok, s.zag) << s.chto;
        if (!s.tekst.isEmpty()) {
            EXPECT_EQ(okna.okna[0].tekst, s.tekst) << s.chto;
        }
        EXPECT_FALSE(okna.okna[0].tekst.isEmpty()) << s.chto;
        EXPECT_EQ(Snimok(), do_) << s.chto;
    }
}

TEST_F(Zapusk, AFreshStartDeletesTheGraphPicturesButKeepsTheNormativeGraph)
{
    Fail(QStringLiteral("data.dat"), dannie);
    // Written in another letter case than the name asked for below, to cover a picture whose name
    // differs only in case.
    Fail(QStringLiteral("gid.BMP"), "BM");
    Fail(QStringLiteral("PGD.bmp"), "BM");
    Fail(QStringLiteral("Speed.bmp"), "BM");
    Fail(QStringLiteral("GDP.bmp"), "BM");
    // Values a fresh start must not keep: the checks below pass only if Sozdanie_Modeli sets these
    // variables itself instead of relying on an earlier reset.
    mnoj_vremeni = 7;
    schet_sohr = 55;
    sohranenie = false;
    tek_den = tek_mes = 0;
    ASSERT_TRUE(Sozdanie_Modeli());
    EXPECT_TRUE(okna.okna.isEmpty());
    EXPECT_FALSE(oshibka_dat);
    EXPECT_FALSE(Sostoyanie_Vosstanovleno());
    EXPECT_FALSE(Fail_Est(QStringLiteral("GID.bmp")));
    EXPECT_FALSE(Fail_Est(QStringLiteral("PGD.bmp")));
    EXPECT_FALSE(Fail_Est(QStringLiteral("Speed.bmp")));
    EXPECT_TRUE(Fail_Est(QStringLiteral("GDP.bmp")));
    EXPECT_TRUE(sohranenie);
    EXPECT_EQ(versiya, 2096);
    EXPECT_EQ(mnoj_vremeni, 0);
    EXPECT_EQ(schet_sohr, 0);
    // 00:00:00.0 on 1 January until the date window sets the date.
    EXPECT_EQ(tek_chas * 1000 + tek_min * 100 + tek_sek * 10 + tek_desyat, 0);
    EXPECT_EQ(tek_den, 1);
    EXPECT_EQ(tek_mes, 1);
    // The column is the seconds plus 29: second 0 gives 29, and the saved state further down, with
    // 56 seconds, gives 85.
    EXPECT_EQ(speed_x, 29);
    EXPECT_EQ(speed_x2, 0);
    EXPECT_GT(Stanz.Count(), 0u);
}

TEST_F(Zapusk, AFreshStartHasNoSwitchThrowAndNoDirectionChangePending)
{
    Fail(QStringLiteral("data.dat"), dannie);
    ASSERT_TRUE(Sozdanie_Modeli());
    // The loops start at index 1, so with a count of 1 or less they would check nothing and still
    // pass.
    ASSERT_GT(Strel.Count(), 1u);
    ASSERT_GT(Pereg.Count(), 1u);
    for (size_t i = 1; i < Strel.Count(); ++i) {
        EXPECT_EQ(Strel.Item(i).polojenie_cel, 2) << "switch " << i;
        EXPECT_EQ(Strel.Item(i).schet_perevoda, 0) << "switch " << i;
    }
    for (size_t k = 1; k < Pereg.Count(); ++k) {
        EXPECT_EQ(Pereg.Item(k).napr_ab_cel, 2) << "line section " << k;
        EXPECT_EQ(Pereg.Item(k).schet_smeni, 0) << "line section " << k;
    }
}

TEST_F(Zapusk, TheSavedStateTakesItsPlaceInTheOrderOfTheSteps)
{
    Fail(QStringLiteral("data.dat"), dannie);
    Kartinki();

    // A later check of the data that fails: nothing deleted.
    int vizovi = 0;
    TSozdanie_Hooki prov;
    // This hook shows its own box and returns false; Sozdanie_Modeli must then set oshibka_dat and
    // stop before the restore and the deletion.
    prov.prov_posle_tablic = [&] {
        ++vizovi;
        Soobsh_Oshibka(QStringLiteral("Ошибка данных"), QStringLiteral("лампа 999"));
        return false;
    };
    prov.vosstanovlenie = [&] {
        ADD_FAILURE() << "restored after a data error";
        return true;
    };
    const QStringList do_ = Snimok();
    EXPECT_FALSE(Sozdanie_Modeli(prov));
    EXPECT_EQ(vizovi, 1);
    EXPECT_TRUE(oshibka_dat);
    EXPECT_EQ(Snimok(), do_);

    // With a saved state the restore runs instead of the deletion; the clock comes from its header, day 0 → 1.
    Sbros_Sostoyaniya();
    okna.Ochistit();
    // The content is no real state: the hook below fills save_zag itself.
    Fail(QStringLiteral("save.SAV"), "state");
    TSozdanie_Hooki vosst;
    vosst.vosstanovlenie = [] {
        // 18 zero bytes, of which the first 15 are overwritten. Positions 2 to 5 hold 12, 34, 56
        // and 7, which become the time 12:34:56.7; the following 0 and 3 become day 1 and month 3.
        save_zag.assign(18, 0);
        const uint8_t z[] = {8, 48, 12, 34, 56, 7, 0, 3, 2, 15, 4, 1, 6, 0, 40};
        for (size_t i = 0; i < sizeof z; ++i) save_zag[i] = z[i];
        return true;
    };
    ASSERT_TRUE(Sozdanie_Modeli(vosst));
    EXPECT_TRUE(Sostoyanie_Vosstanovleno());
    EXPECT_EQ(Snimok().size(), do_.size() + 1); // the pictures are still there, Save.sav beside them
    EXPECT_EQ(tek_chas, 12);
    EXPECT_EQ(tek_min, 34);
    EXPECT_EQ(tek_sek, 56);
    EXPECT_EQ(tek_desyat, 7);
    EXPECT_EQ(tek_den, 1);
    EXPECT_EQ(tek_mes, 3);
    EXPECT_EQ(vibr_stanz, 2);
    EXPECT_EQ(vibr_stanz_vremya, 15);
    EXPECT_EQ(vibr_stanz_faza, 4);
    EXPECT_EQ(mig_schet, 6);
    // No train: the speed graph starts a new column all the same.
    EXPECT_EQ(speed_x, 56 + 29);

    // An unexpected error inside the restore is a data error with the hook's caption.
    Sbros_Sostoyaniya();
    okna.Ochistit();
    TSozdanie_Hooki sboi;
    // The return type is spelt out because the body has no return statement: Oshibka leaves by an
    // exception, whose text must reach the box unchanged.
    sboi.vosstanovlenie = []() -> bool { Oshibka(QStringLiteral("Индекс вне границ")); };
    EXPECT_FALSE(Sozdanie_Modeli(sboi));
    EXPECT_TRUE(oshibka_dat);
    EXPECT_FALSE(Sostoyanie_Vosstanovleno());
    ASSERT_EQ(okna.okna.size(), 1);
    EXPECT_EQ(okna.okna[0].vid, Vid_Okna::Hook);
    EXPECT_EQ(okna.okna[0].zagolovok, QStringLiteral("Ошибка в data.dat"));
    EXPECT_EQ(okna.okna[0].tekst, QStringLiteral("Индекс вне границ"));
}
