/** @file selektor_test.cpp Selector messages: the addressing words, the buttons and icons, the answer, the
 *  voice choice among the phrase files, and the return to real-time speed without a pause. */
#include "dsp_liniya.h"

#include "model/soobsh_selektor.h"
#include "vremenny_katalog.h"

namespace pult::test {

namespace {
const QString msg = QStringLiteral("Sound\\Msg.wav");
const QString err = QStringLiteral("Sound\\Err.wav");
} // namespace

class Selektor : public DSP_Liniya {
protected:
    TVremenny_Katalog kat;

    void SetUp() override
    {
        DSP_Liniya::SetUp();
        ASSERT_TRUE(kat.Gotov());
    }
    void Golos(bool vkl) { mas_nastr[11] = vkl ? 1 : 0; }
    /** Puts phrase files into the working directory, each given as "NN/man/dispK.wav". */
    void Frazi(std::initializer_list<const char *> imena)
    {
        for (const char *i : imena) kat.Zapisat(QStringLiteral("Sound/") + QString::fromUtf8(i), "RIFF");
    }
};

/** The words in front of the text by addressee and the station's voice (station 12 "Сургут" male, station 1
 *  "Нижне&вартовск-I" female, station 2 without a duty officer's voice). */
TEST_F(Selektor, AddressingWords)
{
    struct { int adresat; const char *tekst, *vidno; } const tabl[] = {
        {0, ", готов.", ", готов."},
        {7, "жду разрешение", "Диспетчер, жду разрешение"},
        {99, "x", "Диспетчер, x"},
        {112, ", 2402-й к отправлению готов.", "Диспетчер, дежурный Сургут, 2402-й к отправлению готов."},
        {101, ". Отправить?", "Диспетчер, дежурная Нижневартовск-I. Отправить?"},
        {102, ", готов.", ", готов."},  // no voice: no words
        {113, ", готов.", ", готов."},  // Ингуягун has no voice
        {155, ", готов.", ", готов."},  // no station 55: no words, nothing read out of range
        {255, ", готов.", ", готов."},
        {100, ", готов.", ", готов."},
    };
    for (const auto &t : tabl) {
        porti.selektor.clear();
        EXPECT_FALSE(Soobsh_Selektor(QString::fromUtf8(t.tekst), static_cast<uint8_t>(t.adresat), 0, 0));
        ASSERT_EQ(porti.selektor.size(), 1);
        EXPECT_EQ(porti.selektor[0].zagolovok, QStringLiteral("Селектор"));
        EXPECT_EQ(porti.selektor[0].tekst, QString::fromUtf8(t.vidno)) << t.adresat;
    }
}

/** Buttons, icon and result by kind, sound and the button pressed. */
TEST_F(Selektor, KindsButtonsIconsAndAnswer)
{
    struct { int vid, zvuk, knopka; bool rez; int kol_knopok; Ikona_Okna ikona; const char *knopka0; } const tabl[] = {
        {0, 1, 0, false, 1, Ikona_Okna::Info, "ОК"},
        {0, 2, 0, false, 1, Ikona_Okna::Oshibka, "ОК"},
        {0, 0, -1, false, 1, Ikona_Okna::Info, "ОК"},
        {1, 2, 0, true, 2, Ikona_Okna::Info, "ОК"},
        {1, 1, 1, false, 2, Ikona_Okna::Info, "ОК"},
        {1, 1, -1, false, 2, Ikona_Okna::Info, "ОК"},
        {2, 1, 0, true, 2, Ikona_Okna::Vopros, "Да"},
        {2, 2, 1, false, 2, Ikona_Okna::Vopros, "Да"},
    };
    for (const auto &t : tabl) {
        SCOPED_TRACE(testing::Message() << t.vid << " " << t.zvuk << " " << t.knopka);
        porti.selektor.clear();
        porti.otvet = t.knopka;
        EXPECT_EQ(Soobsh_Selektor(QStringLiteral("текст"), 0, static_cast<uint8_t>(t.vid), static_cast<uint8_t>(t.zvuk)), t.rez);
        ASSERT_EQ(porti.selektor.size(), 1);
        EXPECT_EQ(porti.selektor[0].knopki.size(), t.kol_knopok);
        EXPECT_EQ(porti.selektor[0].knopki[0], QString::fromUtf8(t.knopka0));
        EXPECT_EQ(porti.selektor[0].ikona, t.ikona);
    }
    EXPECT_EQ(porti.selektor.back().knopki[1], QStringLiteral("Нет"));
}

/** Kind 3: back to real time and the sound, but no box, and false. */
TEST_F(Selektor, KindWithoutBox)
{
    mnoj_vremeni = 49;
    porti.otvet = 0;
    EXPECT_FALSE(Soobsh_Selektor(QStringLiteral("x"), 0, 3, 1));
    EXPECT_TRUE(porti.selektor.isEmpty());
    EXPECT_EQ(porti.zvuki, QStringList{msg});
    EXPECT_EQ(mnoj_vremeni, 0);
}

/** At speed 50 a message sets the speed back to 1 and never pauses; while paused it changes nothing. */
TEST_F(Selektor, RealTimeNeverPause)
{
    mnoj_vremeni = 49;
    Soobsh_Selektor(QStringLiteral("x"), 0, 0, 1);
    EXPECT_EQ(mnoj_vremeni, 0);
    EXPECT_TRUE(timer1_vkl);
    EXPECT_EQ(label_pause, QString());

    Pauza_Esli_Idet();
    Soobsh_Selektor(QStringLiteral("x"), 0, 0, 1);
    EXPECT_FALSE(timer1_vkl);
    EXPECT_EQ(label_pause, QStringLiteral("Пауза"));
}

/** Simulated time runs on while the box is open: steps run nested inside the call. */
TEST_F(Selektor, TimeRunsWhileOpen)
{
    porti.pri_okne = [](const TSelektor_Okno &) {
        for (int i = 0; i < 50; ++i) Shag_Modeli();
        return 0;
    };
    Soobsh_Selektor(QStringLiteral("x"), 0, 0, 1);
    EXPECT_EQ(tek_sek, 5);
}

/** The sound by kind of sound, voice setting and addressee, with the bundled voices (station 7 female,
 *  station 12 male, station 2 none). */
TEST_F(Selektor, SoundChoice)
{
    Frazi({"07/woman/disp1.wav", "12/man/disp1.wav", "02/man/disp1.wav"});
    struct { bool golos; int adresat, zvuk; QString fail; } const tabl[] = {
        {false, 107, 1, msg},
        {true, 0, 1, msg},
        {true, 107, 1, QStringLiteral("Sound\\07\\woman\\disp1.wav")},
        {true, 7, 1, QStringLiteral("Sound\\07\\woman\\disp1.wav")}, // a station addressee speaks in its voice too
        {true, 112, 1, QStringLiteral("Sound\\12\\man\\disp1.wav")},
        {true, 102, 1, msg},   // no voice at station 2
        {true, 103, 1, msg},   // station 3 has no phrase files here
        {true, 155, 1, msg},   // no station 55
        {true, 207, 1, QStringLiteral("Sound\\07\\woman\\disp1.wav")}, // addressee mod 100
        {true, 107, 2, err},
        {false, 0, 2, err},
        {true, 107, 0, QString()},
        {true, 107, 3, QString()},
    };
    for (const auto &t : tabl) {
        Golos(t.golos);
        porti.zvuki.clear();
        Soobsh_Selektor(QStringLiteral("x"), static_cast<uint8_t>(t.adresat), 0, static_cast<uint8_t>(t.zvuk));
        EXPECT_EQ(porti.zvuki, t.fail.isEmpty() ? QStringList{} : QStringList{t.fail}) << t.adresat << " " << t.zvuk;
    }
}

/** Phrases 1, 2 and 4: only 1 and 2 are played, both of them; without phrase 1 the chime. The folder's letter
 *  case and separators do not matter. */
TEST_F(Selektor, PhrasesNumberedWithoutGap)
{
    Golos(true);
    Frazi({"07/woman/disp1.wav", "07/woman/disp2.wav", "07/woman/disp4.wav", "12/MAN/Disp1.WAV"});
    QSet<QString> bilo;
    for (int i = 0; i < 60; ++i) {
        porti.zvuki.clear();
        Soobsh_Selektor(QStringLiteral("x"), 107, 0, 1);
        ASSERT_EQ(porti.zvuki.size(), 1);
        bilo.insert(porti.zvuki[0]);
    }
    EXPECT_EQ(bilo, (QSet<QString>{QStringLiteral("Sound\\07\\woman\\disp1.wav"), QStringLiteral("Sound\\07\\woman\\disp2.wav")}));

    porti.zvuki.clear();
    Soobsh_Selektor(QStringLiteral("x"), 112, 0, 1);
    EXPECT_EQ(porti.zvuki, QStringList{QStringLiteral("Sound\\12\\man\\disp1.wav")});

    Frazi({"05/woman/disp2.wav"});
    porti.zvuki.clear();
    Soobsh_Selektor(QStringLiteral("x"), 105, 0, 1);
    EXPECT_EQ(porti.zvuki, QStringList{msg});
}

/** Without an audio output nothing is played and no phrase is looked for, but the box is shown. */
TEST_F(Selektor, NoOutputNoSoundBoxShown)
{
    Golos(true);
    Frazi({"07/woman/disp1.wav"});
    porti.ustroistvo = false;
    for (int zvuk : {1, 2}) Soobsh_Selektor(QStringLiteral("x"), 107, 0, static_cast<uint8_t>(zvuk));
    EXPECT_TRUE(porti.zvuki.isEmpty());
    EXPECT_EQ(porti.selektor.size(), 2);

    porty.zvuk = nullptr;
    Soobsh_Selektor(QStringLiteral("x"), 107, 0, 1);
    EXPECT_EQ(porti.selektor.size(), 3);
}

} // namespace pult::test
