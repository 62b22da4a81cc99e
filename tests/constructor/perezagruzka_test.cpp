/** @file perezagruzka_test.cpp Loading the line anew: a fresh model swapped in only on success, the old one
 *  kept whole on a faulty data.dat, saving left off and no file touched. */
#include "../model/liniya.h"
#include "model/obmen_modeli.h"
#include "model/zapusk.h"
#include "vremenny_katalog.h"

#include <QRegularExpression>

namespace pult::test {

namespace {

/** The bundled line's data.dat: a line that passes every check of start-up. */
QByteArray Liniya_Dannie()
{
    // PULT_DATA must be a string literal macro, since it is joined to "/data.dat" at compile time.
    QFile f(QStringLiteral(PULT_DATA "/data.dat"));
    // A failed open is recorded without leaving the function, which then returns an empty array,
    // so the set-up goes on with an empty data.dat.
    if (!f.open(QIODevice::ReadOnly)) ADD_FAILURE() << "no bundled data.dat";
    return f.readAll();
}

// Gives each test a line already loaded from a temporary directory and then marked with values a
// fresh load does not produce, so a kept model and a replaced one can be told apart.
class Perezagruzka : public Liniya {
protected:
    void SetUp() override
    {
        Liniya::SetUp();
        ASSERT_TRUE(kat.Gotov());
        kat.Zapisat(QStringLiteral("data.dat"), Liniya_Dannie());
        kat.Zapisat(QStringLiteral("Save.sav"), QByteArray("saved state", 11));
        kat.Zapisat(QStringLiteral("GID.bmp"), QByteArray("graph", 5));
        // Counts the restores. The load in SetUp is the first, so a test sees 1 if the reload
        // stopped before this step and 2 if it went through.
        hooki.vosstanovlenie = [this] {
            ++vosstanovlenii;
            return true;
        };
        hooki.udalit_kartinki = false;
        ASSERT_TRUE(Sozdanie_Modeli(hooki)) << soobsh.soobsh.join('\n').toStdString();
        // The running state the constructor has marked.
        sohranenie = false;
        // These marks differ from the zeros that GoodDataIsLoadedFromScratchWithSavingLeftOff
        // expects after a reload.
        sost_sekz[3] = 4;
        Strel.Item(12).polojenie = 1;
        tek_chas = 5;
        // Poezd takes ownership of the train; the fixture and the queue keep the bare pointer,
        // which holds as long as the train lives in whichever model has it.
        auto p = std::make_unique<TRec_Poezd>();
        poezd = p.get();
        Poezd.Add(std::move(p));
        ochered_podhod[0]->Add(poezd);
        soobsh.Ochistit();
    }
    void TearDown() override
    {
        Liniya::TearDown();
        Sbros_Sostoyaniya();
    }
    /** The directory's snapshot without data.dat, which the tests rewrite. */
    QStringList Snimok() const { return kat.Snimok().filter(QRegularExpression(QStringLiteral("^(?!data\\.dat )"))); }
    QByteArray Fail(const char *imya) const { return Prochitat(kat.Put(QString::fromLatin1(imya))); }
    TVremenny_Katalog kat;
    TSozdanie_Hooki hooki;
    int vosstanovlenii = 0;
    TRec_Poezd *poezd = nullptr;
};

TEST_F(Perezagruzka, AFaultyDataFileKeepsTheOldModelWhole)
{
    const QStringList bilo = Snimok();
    const size_t znachenii = mas_dat.size(), stanzii = Stanz.Count();
    const QByteArray sohr = Fail("Save.sav");
    // The first file holds a value that is no number; the second is the bundled file with just its
    // Data_Str block replaced by two values without an end marker.
    for (const QByteArray &plohoi : {QByteArray("[Data_Graph_Fragm]\n1,2,x\n"),
                                     Zamenit_Blok(Liniya_Dannie(), "Data_Str", "1,2\n")}) {
        SCOPED_TRACE(plohoi.left(40).toStdString());
        kat.Zapisat(QStringLiteral("data.dat"), plohoi);
        TModel staraya;
        EXPECT_FALSE(Zagruzit_Model_Zanovo(hooki, staraya));
        EXPECT_FALSE(soobsh.okna.empty()) << "the error is shown";
        // Emptied so that the second faulty file must raise a message of its own.
        soobsh.Ochistit();
        EXPECT_EQ(mas_dat.size(), znachenii);
        EXPECT_EQ(Stanz.Count(), stanzii);
        EXPECT_EQ(sost_sekz[3], 4);
        EXPECT_EQ(Strel.Item(12).polojenie, 1);
        EXPECT_EQ(tek_chas, 5);
        ASSERT_EQ(Poezd.Count(), 1u);
        // Compares addresses: the very same train must remain, not an equal copy.
        EXPECT_EQ(Poezd.GetItem(0), poezd);
        EXPECT_EQ(ochered_podhod[0]->GetItem(0), poezd);
        EXPECT_FALSE(oshibka_dat);
        EXPECT_FALSE(sohranenie);
    }
    EXPECT_EQ(vosstanovlenii, 1) << "the saved state is not laid over the running one";
    EXPECT_EQ(Snimok(), bilo);
    EXPECT_EQ(Fail("Save.sav"), sohr);
}

TEST_F(Perezagruzka, GoodDataIsLoadedFromScratchWithSavingLeftOff)
{
    const QStringList bilo = Snimok();
    const size_t ocheredei = ochered_podhod.size();
    TModel staraya;
    ASSERT_TRUE(Zagruzit_Model_Zanovo(hooki, staraya)) << soobsh.soobsh.join('\n').toStdString();
    // One restore from SetUp and one from this reload.
    EXPECT_EQ(vosstanovlenii, 2) << "the saved state is restored as at start-up";
    EXPECT_EQ(sost_sekz[3], 0);
    EXPECT_EQ(Strel.Item(12).polojenie, 0);
    EXPECT_EQ(tek_chas, 0);
    EXPECT_EQ(Poezd.Count(), 0u);
    EXPECT_EQ(ochered_podhod.size(), ocheredei) << "no queue is appended twice";
    EXPECT_EQ(ochered_podhod[0]->Count(), 0u);
    EXPECT_FALSE(sohranenie);
    EXPECT_FALSE(oshibka_dat);
    // The old model is handed back, whole, for whoever must undo the load.
    EXPECT_EQ(staraya.sost_sekz[3], 4);
    EXPECT_EQ(staraya.Poezd.GetItem(0), poezd);
    // Swaps the marked model back into the running state; staraya is left with the freshly loaded
    // one, hence the new TModel for the next load.
    Obmen_Modeli(staraya);
    EXPECT_EQ(sost_sekz[3], 4);
    EXPECT_EQ(ochered_podhod[0]->GetItem(0), poezd);
    // Without Save.sav no picture is deleted either.
    QFile::remove(kat.Put(QStringLiteral("Save.sav")));
    TModel eshe;
    ASSERT_TRUE(Zagruzit_Model_Zanovo(hooki, eshe));
    EXPECT_TRUE(QFile::exists(kat.Put(QStringLiteral("GID.bmp"))));
    // One entry fewer is the Save.sav removed by the test itself.
    EXPECT_EQ(Snimok().size(), bilo.size() - 1);
}

} // namespace

} // namespace pult::test
