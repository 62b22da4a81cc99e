/** @file nabor_dannih_test.cpp The bundled line read by a reader of its own: blocks, header, the pinned records
 *  the program names, the station names, the picture's format and the duty officers' phrases. */
#include "platform/sys/sistema.h"

#include <QFile>
#include <QImage>
#include <QMap>
#include <gtest/gtest.h>

namespace {

/** data.dat as this test reads it: the values, where each marker stands, and the names. */
struct TNabor {
    std::vector<int> znach;
    // For a marker up to and including Data_Stanz_Name this is an index into znach; for a later
    // one it is an index into imena.
    QMap<QString, size_t> bloki;
    QStringList imena;
    bool ok = false;

    // Leaves ok false if the file cannot be opened, so tests assert ok before they index anything.
    explicit TNabor(const QString &put)
    {
        QFile f(put);
        if (!f.open(QIODevice::ReadOnly)) return;
        bool v_imenah = false;
        for (QByteArray stroka : f.readAll().split('\n')) {
            const qsizetype l = stroka.indexOf('['), r = stroka.indexOf(']');
            if (l >= 0 && r > l) {
                const QString imya = QString::fromLatin1(stroka.mid(l + 1, r - l - 1));
                // The position is taken before v_imenah changes, so Data_Stanz_Name itself is
                // stored with the count of numbers read so far.
                bloki.insert(imya, v_imenah ? static_cast<size_t>(imena.size()) : znach.size());
                if (imya == QStringLiteral("Data_Stanz_Name")) v_imenah = true;
                // Just the marker is cut out; values after it on the same line still belong to the
                // new block.
                stroka.remove(l, r - l + 1);
            }
            if (stroka.indexOf(';') >= 0) stroka.truncate(stroka.indexOf(';'));
            stroka = stroka.trimmed();
            // A trailing comma would make split() yield an extra empty item: "1,2," would be read
            // as 1, 2, 0.
            if (stroka.endsWith(',')) stroka.chop(1);
            if (stroka.isEmpty()) continue;
            for (const QByteArray &e : stroka.split(',')) {
                const QByteArray t = e.trimmed();
                // Names are decoded from code page 866. A number ending in h is hexadecimal, so
                // "0Fh" gives 15; text that is no number gives 0.
                if (v_imenah) imena << pult::Iz_Cp866(t);
                else if (t.endsWith('h') || t.endsWith('H')) znach.push_back(t.left(t.size() - 1).toInt(nullptr, 16));
                else znach.push_back(t.toInt());
            }
        }
        ok = true;
    }
    /** Records of an end-marked block. */
    std::vector<std::vector<int>> Zapisi(const QString &blok, size_t dlina) const
    {
        std::vector<std::vector<int>> v;
        // The end marker is looked for just in the first word of a record, so dlina must be the
        // true record length. An unknown block name gives position 0, the start of the file.
        for (size_t p = bloki.value(blok); p < znach.size() && znach[p] != 65535; p += dlina)
            v.emplace_back(znach.begin() + static_cast<std::ptrdiff_t>(p), znach.begin() + static_cast<std::ptrdiff_t>(std::min(p + dlina, znach.size())));
        return v;
    }
};

const QString katalog = QStringLiteral(PULT_DATA);

TEST(NaborDannih, HasEveryBlockOnceAndTheHeaderOfLineVariant1)
{
    const TNabor n(katalog + QStringLiteral("/data.dat"));
    ASSERT_TRUE(n.ok);
    for (const char *b : {"Data_Graph_Fragm", "Data_Graph_Vid", "Data_Graph_Peregon", "Data_Graph_Lamp", "Data_Sekz",
                          "Data_Stanz", "Data_Gorl_Stanz", "Data_Put", "Data_Str", "Data_Gr_Str", "Data_Mig_Lamp",
                          "Data_Marsh_P", "Data_Marsh_M", "Data_Zakr_Sv", "Data_Sl_Sekz", "Data_Ost_Lok", "Data_Prov_Torm",
                          "Data_Graf_Pass_Ch", "Data_Graf_Pass_N", "Data_Graf_Gruz_Ch", "Data_Graf_Gruz_N",
                          "Data_Podhod_Form", "Data_Plan_Form", "Data_Stanz_Name", "Data_Stanz_Name_Po"})
        EXPECT_TRUE(n.bloki.contains(QString::fromLatin1(b))) << b;
    // The list above has 25 names, so this size rules out a block outside it.
    EXPECT_EQ(n.bloki.size(), 25);
    ASSERT_GE(n.znach.size(), 6u);
    EXPECT_EQ(n.znach[0], 1);
    EXPECT_EQ(n.znach[1], 13);
    EXPECT_GE(n.znach[2], 24);
    EXPECT_GE(n.znach[3], 351);
    // The lamp block opens with its first slot and its number of entries. In the fixture of the
    // display tests each station takes 8 slots ahead of the table; 13 stations give 13 * 8 = 104.
    const size_t lamp = n.bloki.value(QStringLiteral("Data_Graph_Lamp"));
    EXPECT_GE(n.znach[lamp], 104);
    // First slot plus number of entries is the total number of lamps.
    EXPECT_GE(n.znach[lamp] + n.znach[lamp + 1], 613);
}

TEST(NaborDannih, TaskSlotsAndPinnedTracks)
{
    const TNabor n(katalog + QStringLiteral("/data.dat"));
    ASSERT_TRUE(n.ok);
    const std::vector<std::vector<int>> sloti = {{1, 1, 1}, {7, 0, 6}, {7, 0, 12}, {7, 1, 7}, {12, 0, 11}, {12, 1, 0},
                                                 {1, 0, 0}, {1, 0, 0}, {3, 0, 2}, {3, 1, 3}, {5, 0, 4}, {5, 1, 5}};
    // The whole list is compared, so the number and the order of the records are pinned as well as
    // their values.
    EXPECT_EQ(n.Zapisi(QStringLiteral("Data_Gorl_Stanz"), 3), sloti);
    std::map<int, std::pair<int, int>> puti; // section -> station, track
    // Records with 4 in word 5, such as the pseudo-track 104 checked below, are left out so that
    // they cannot replace a real track of the same section in the map.
    for (const auto &r : n.Zapisi(QStringLiteral("Data_Put"), 7))
        if (r[5] != 4) puti[r[0]] = {r[3], r[4]};
    EXPECT_EQ(puti[1], std::make_pair(1, 1)) << "track I of station 1 on section 1";
    // Tracks of station 7 in the order of sections 185 to 192: section 185 is track 8, section 189
    // is track 1.
    const int st7[8] = {8, 6, 4, 2, 1, 3, 5, 7};
    for (int i = 0; i < 8; ++i) EXPECT_EQ(puti[185 + i], std::make_pair(7, st7[i])) << "section " << 185 + i;
    // Held by value, because the vector returned by Zapisi is gone at the end of this statement.
    const auto perv = n.Zapisi(QStringLiteral("Data_Put"), 7).front();
    // Words 1, 2 and 6 are compared with themselves and so are left free; the other four are
    // pinned.
    EXPECT_EQ(perv, (std::vector<int>{15, perv[1], perv[2], 1, 104, 4, perv[6]})) << "the pseudo-track 104 first";
}

TEST(NaborDannih, StationNamesOfTheLineAndBeyond)
{
    const TNabor n(katalog + QStringLiteral("/data.dat"));
    ASSERT_TRUE(n.ok);
    const size_t po = n.bloki.value(QStringLiteral("Data_Stanz_Name_Po"));
    // The second list starts after 31 names and the total is 62, so both lists have 31 and a
    // name's counterpart is 31 places on.
    ASSERT_EQ(po, 31u);
    ASSERT_EQ(n.imena.size(), 62);
    const QStringList nado = {QStringLiteral("Сургут"), QStringLiteral("Ингуягун"), QStringLiteral("Ноябрьск"), QStringLiteral("Пурпе"),
                              QStringLiteral("Когалым"), QStringLiteral("Коротчаево"), QStringLiteral("Новый Уренгой")};
    // Station codes count from 1 and the list from 0: code 12 is at index 11.
    for (int i = 0; i < nado.size(); ++i) EXPECT_EQ(n.imena[11 + i], nado[i]) << "code " << 12 + i;
    EXPECT_EQ(n.imena[0], QStringLiteral("Нижне&вартовск-I"));
    // Index 42 is code 12 in the second list, where the name stands in the dative.
    EXPECT_EQ(n.imena[31 + 11], QStringLiteral("Сургуту"));
}

TEST(NaborDannih, PictureIsSixteenColoursWithTheDiagramPalette)
{
    QFile f(katalog + QStringLiteral("/Pult.bmp"));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QByteArray b = f.readAll();
    // 118 bytes are the two headers and the palette: 14 + 40 + 16 * 4. More than that means pixel
    // data follows, and byte 28 can be read.
    ASSERT_GT(b.size(), 118);
    EXPECT_EQ(b.left(2), QByteArray("BM"));
    EXPECT_EQ(static_cast<int>(b[28]), 4) << "bits per pixel";
    QImage img;
    ASSERT_TRUE(img.loadFromData(b, "BMP"));
    const QRgb palitra[16] = {qRgb(0, 0, 0), qRgb(80, 128, 80), qRgb(40, 64, 40), qRgb(64, 64, 64), qRgb(32, 32, 32),
                              qRgb(72, 96, 72), qRgb(255, 255, 128), qRgb(128, 128, 64), qRgb(168, 192, 104), qRgb(255, 0, 0),
                              qRgb(128, 0, 0), qRgb(168, 64, 40), qRgb(0, 255, 0), qRgb(0, 128, 0), qRgb(40, 192, 40),
                              qRgb(0, 255, 255)};
    ASSERT_EQ(img.colorCount(), 16);
    // The mask drops the alpha byte, so just red, green and blue are compared.
    for (int i = 0; i < 16; ++i) EXPECT_EQ(img.color(i) & 0xFFFFFF, palitra[i] & 0xFFFFFF) << "entry " << i;
}

TEST(NaborDannih, EveryDutyOfficerSpeaksInTheVoiceOfHisStation)
{
    const TNabor n(katalog + QStringLiteral("/data.dat"));
    ASSERT_TRUE(n.ok);
    size_t p = n.bloki.value(QStringLiteral("Data_Stanz"));
    std::set<int> golosa;
    for (int st = 1; st <= 13; ++st) {
        const int golos = n.znach[p];
        // A record is the voice, a count and that many values, so its length varies: a count of 3
        // moves p by 5. The step has to come before the continue below, or the next station would
        // read the same record.
        p += 2 + static_cast<size_t>(n.znach[p + 1]);
        const bool dsp = st == 1 || st == 3 || st == 5 || st == 7 || st == 12;
        EXPECT_EQ(golos > 0, dsp) << "station " << st;
        if (!golos) continue;
        golosa.insert(golos);
        // Station 7 with voice 2 gives Sound/07/man/disp1.wav.
        const QString fail = QStringLiteral("%1/Sound/%2/%3/disp1.wav").arg(katalog).arg(st, 2, 10, QLatin1Char('0')).arg(golos == 2 ? "man" : "woman");
        EXPECT_TRUE(QFile::exists(fail)) << fail.toStdString();
    }
    // Also confines the voices to 1 and 2, which the choice of directory above relies on.
    EXPECT_EQ(golosa, (std::set<int>{1, 2})) << "both voices in use";
}

} // namespace
