/** @file ubiistvo_test.cpp The program killed at random moments of its start, an autosave, the change-of-day
 *  picture ring and its close: every next start restores the last complete state (or starts fresh when none
 *  was ever complete) and its last complete pictures, every file in the folder is the old complete one or the
 *  new complete one, no temporary file is ever taken for a state, and after a whole run nothing temporary or
 *  stray is left in the folder.
 *
 * The child (ubiistvo/rebenok.cpp) is the program's own windows and writes; every write carries a number the
 * test reads back from the files (the saved state's clock, a mark in each picture's first row). A short run
 * here; a long one with PULT_UBIISTV_ZAPISEI=N (the number of kills) in the environment. */
#include "metka.h"
#include "model/dannie.h"
#include "model/globals.h"
#include "model/sohranenie.h"
#include "model/tablici.h"
#include "vremenny_katalog.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QImage>
#include <QProcess>
#include <QRandomGenerator>
#include <QSet>
#include <QTemporaryDir>
#include <QThread>
#include <array>
#include <gtest/gtest.h>
#include <map>
#include <set>
#include <vector>

namespace pult::robust {
namespace {

/** The files whose contents the test follows, and which write changes which. */
enum Fail { Save, Gid, Pgd, Speed, Gdp, kol_failov };
const std::array<QString, kol_failov> imena = {QStringLiteral("Save.sav"), QStringLiteral("GID.bmp"),
                                               QStringLiteral("PGD.bmp"), QStringLiteral("Speed.bmp"),
                                               QStringLiteral("GDP.bmp")};
/** Autosave: the state and the executed-movement picture; close: every file (the normative picture only when
 *  it is missing); the change of day only the ring GID_01..03; G deletes the normative picture. */
bool Pishet(char zapis, Fail f, const std::array<int, kol_failov> &bilo)
{
    if (zapis == 'A') return f == Save || f == Gid;
    if (zapis == 'G') return f == Gdp;
    return zapis == 'Z' && (f != Gdp || bilo[Gdp] < 0);
}

constexpr int net = -1;      ///< no such file
constexpr int bitii = -2;    ///< a file that is not complete: it does not load, or is torn, or carries no number

QByteArray Prochest(const QString &put)
{
    QFile f(put);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

/** The number of a saved state's file: its header clock when the program's reader takes it whole. */
int Nomer_Sostoyaniya(const QString &put)
{
    if (!QFileInfo(put).isFile()) return net;
    const QByteArray b = Prochest(put);
    if (Prov_Obraz(b) != Otkaz_Sohr::Net) return bitii;
    return (static_cast<uint8_t>(b[18]) * 60 + static_cast<uint8_t>(b[19])) * 60 + static_cast<uint8_t>(b[20]);
}

/** The number of a picture's file: it must be a whole BMP (the length its header gives, loadable) that carries
 *  a mark. */
int Nomer_Kartinki(const QString &put)
{
    if (!QFileInfo(put).isFile()) return net;
    const QByteArray b = Prochest(put);
    if (b.size() < 54 || !b.startsWith("BM")) return bitii;
    const uint32_t dlina = static_cast<uint8_t>(b[2]) | static_cast<uint8_t>(b[3]) << 8 |
                           static_cast<uint8_t>(b[4]) << 16 | static_cast<uint32_t>(static_cast<uint8_t>(b[5])) << 24;
    if (dlina != static_cast<uint32_t>(b.size())) return bitii;
    QImage im;
    if (!im.loadFromData(b, "BMP")) return bitii;
    const int m = test::Metka(im);
    return m < 0 ? bitii : m;
}

int Nomer(const QString &katalog, Fail f)
{
    const QString put = katalog + QLatin1Char('/') + imena[f];
    return f == Save ? Nomer_Sostoyaniya(put) : Nomer_Kartinki(put);
}

/** What the write zapis numbered n leaves in a file it writes. */
int Novoe(char zapis, int n) { return zapis == 'G' ? -1 : n; }

/** The moments a kill aims at: inside the start or inside one of the three writes. */
constexpr std::array<char, 4> celi = {'S', 'A', 'D', 'Z'};

class Ubiistvo_Zapisei : public ::testing::Test {
protected:
    test::TVremenny_Katalog kat;
    QTemporaryDir xdg; ///< the runtime folder Qt asks for, when the environment gives none
    std::array<int, kol_failov> ojid{net, net, net, net, net}; ///< what each file holds now as far as is known
    std::map<char, qint64> dlit;      ///< how long each part of a whole run takes, in microseconds
    std::map<char, int> v_zapisi;     ///< kills that came inside a write, by write
    std::set<int> dni;                ///< every day the ring GID_01..03 was seen to hold
    int ubito = 0;
    std::array<int, 2> vrem_novee{};  ///< kills that left a complete newer state / picture in a temporary file

    /** Leaves only the line in the folder: no state and no picture was ever written. */
    void Ochistit_Katalog()
    {
        for (const QString &imya : QDir(kat.Katalog()).entryList(QDir::Files | QDir::Hidden))
            if (imya != QLatin1String("data.dat") && imya != QLatin1String("Pult.bmp")) QFile::remove(kat.Put(imya));
        ojid.fill(net);
        dni.clear();
    }

    void SetUp() override
    {
        if (!QFileInfo::exists(QStringLiteral(PULT_DATA "/data.dat"))) GTEST_SKIP() << "no bundled line";
        ASSERT_TRUE(kat.Gotov());
        for (const char *f : {"data.dat", "Pult.bmp"})
            kat.Skopirovat(QStringLiteral(PULT_DATA "/") + QLatin1String(f), QLatin1String(f));
        // The line in this process too: the saved states found are checked by the program's own reader.
        Sbros_Sostoyaniya();
        ASSERT_TRUE(Chtenie_Dannih_Iz(Prochest(kat.Put(QStringLiteral("data.dat")))));
        ASSERT_TRUE(Prov_Nalichiya_Blokov());
        ASSERT_TRUE(Postroenie_Tablic());
    }
    void TearDown() override { Sbros_Sostoyaniya(); }

    /** One run of the child; cel = 0: to its end, else killed that many microseconds into the part cel. The
     *  lines it printed are checked as they are read. */
    void Progon(char cel, qint64 zaderzhka)
    {
        QProcess p;
        p.setWorkingDirectory(kat.Katalog());
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        if (!env.contains(QStringLiteral("XDG_RUNTIME_DIR"))) env.insert(QStringLiteral("XDG_RUNTIME_DIR"), xdg.path());
        p.setProcessEnvironment(env);
        p.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        QElapsedTimer t;
        t.start();
        p.start(QStringLiteral(PULT_UBIISTVO_REBENOK), {});
        ASSERT_TRUE(p.waitForStarted(10000));
        QByteArray ostatok;
        std::map<char, qint64> nachalo;
        char v_rabote = 0; // the write begun and not complete
        int n_raboti = 0;
        bool ubit = false;
        bool d_gotov = false; // the change of day was complete in this run
        if (cel == 'S') {
            QThread::usleep(static_cast<unsigned long>(zaderzhka));
            p.kill();
            ubit = true;
        }
        auto stroka = [&](const QByteArray &s) {
            const QList<QByteArray> ch = s.split(' ');
            if (s.startsWith("S ")) {
                ASSERT_EQ(ch.size(), 6) << s.constData();
                dlit['S'] = t.nsecsElapsed() / 1000;
                // The start took the state and the pictures last complete on disk, none of the temporary files.
                EXPECT_EQ(ch[1].toInt(), ojid[Save]) << "the state restored";
                const bool svejii = ojid[Save] == net;
                EXPECT_EQ(ch[2].toInt(), svejii ? net : ojid[Gid]) << "the executed-movement picture loaded";
                EXPECT_EQ(ch[3].toInt(), svejii ? net : ojid[Pgd]) << "the forecast picture loaded";
                EXPECT_EQ(ch[4].toInt(), svejii ? net : ojid[Speed]) << "the speed picture loaded";
                EXPECT_EQ(ch[5].toInt(), ojid[Gdp]) << "the normative picture loaded";
                if (svejii) ojid[Gid] = ojid[Pgd] = ojid[Speed] = net; // a fresh start deletes them
            } else if (s.startsWith("W ") && ch.size() == 3) {
                v_rabote = ch[1][0];
                n_raboti = ch[2].toInt();
                nachalo[v_rabote] = t.nsecsElapsed() / 1000;
                if (v_rabote == cel && !ubit) {
                    QThread::usleep(static_cast<unsigned long>(zaderzhka));
                    p.kill();
                    ubit = true;
                }
            } else if (s.startsWith("K ") && ch.size() == 3) {
                const char z = ch[1][0];
                if (z == 'D') d_gotov = true;
                dlit[z] = t.nsecsElapsed() / 1000 - nachalo[z];
                const std::array<int, kol_failov> bilo = ojid;
                for (int f = 0; f < kol_failov; ++f)
                    if (Pishet(z, Fail(f), bilo)) ojid[f] = Novoe(z, n_raboti);
                v_rabote = 0;
            } else {
                ADD_FAILURE() << "the child: " << s.constData();
            }
        };
        while (p.state() != QProcess::NotRunning) {
            p.waitForReadyRead(5);
            ostatok += p.readAllStandardOutput();
            qsizetype i;
            while ((i = ostatok.indexOf('\n')) >= 0) {
                const QByteArray s = ostatok.left(i);
                ostatok.remove(0, i + 1);
                stroka(s);
            }
            ASSERT_LT(t.elapsed(), 60000) << "the child hangs";
        }
        ostatok += p.readAllStandardOutput();
        for (const QByteArray &s : ostatok.split('\n'))
            if (!s.isEmpty()) stroka(s);
        if (!ubit) {
            EXPECT_EQ(p.exitStatus(), QProcess::NormalExit);
            EXPECT_EQ(p.exitCode(), 0);
        } else {
            ++ubito;
            if (v_rabote) ++v_zapisi[v_rabote];
        }
        Proverit_Katalog(v_rabote, n_raboti, !ubit, d_gotov);
    }

    /** The folder after the child ended: each followed file the last complete one or, for a write the kill
     *  came into, the new complete one; the copies and the ring whole and in order; no stray file. */
    void Proverit_Katalog(char v_rabote, int n, bool celii, bool d_gotov)
    {
        for (int f = 0; f < kol_failov; ++f) {
            const int m = Nomer(kat.Katalog(), Fail(f));
            const bool mojet_novii = v_rabote && Pishet(v_rabote, Fail(f), ojid);
            const int novoe = Novoe(v_rabote, n);
            if (m != ojid[f] && !(mojet_novii && m == novoe))
                ADD_FAILURE() << imena[f].toStdString() << " holds " << m << ", expected " << ojid[f]
                              << (mojet_novii ? " or " + std::to_string(novoe) : std::string()) << " (kill into "
                              << (v_rabote ? v_rabote : '-') << ")";
            ojid[f] = m;
            // A complete newer file may wait in the temporary file: the next start must not take it.
            const QString vrem = kat.Put(imena[f] + QStringLiteral(".tmp"));
            const int mv = f == Save ? Nomer_Sostoyaniya(vrem) : Nomer_Kartinki(vrem);
            if (mv >= 0 && mv > m) ++vrem_novee[f == Save ? 0 : 1];
        }
        // Earlier copies of the state: each one that is there loads and none is newer than the one before it.
        int pred = ojid[Save];
        for (const char *k : {"Save01.sav", "Save02.sav"}) {
            const int m = Nomer_Sostoyaniya(kat.Put(QLatin1String(k)));
            if (m == net) continue;
            EXPECT_GE(m, 0) << k << " is not a complete state";
            EXPECT_LE(m, pred) << k << " is newer than the state before it";
            pred = m;
        }
        // The ring of earlier days: each one there is whole and older than the one before it; once a change
        // of day is complete again it holds the newest three days ever kept, none pushed out by a day that was
        // never written.
        pred = 1 << 30;
        std::vector<int> kolco;
        for (const char *k : {"GID_01.bmp", "GID_02.bmp", "GID_03.bmp"}) {
            const int m = Nomer_Kartinki(kat.Put(QLatin1String(k)));
            kolco.push_back(m);
            if (m == net) continue;
            EXPECT_GE(m, 0) << k << " is not a complete picture";
            EXPECT_LT(m, pred) << k << " is not older than the picture before it";
            pred = m;
            dni.insert(m);
        }
        if (d_gotov) {
            std::vector<int> novie(dni.rbegin(), dni.rend());
            novie.resize(3, net);
            EXPECT_EQ(kolco, novie) << "the ring GID_01..03 after a complete change of day";
        }
        // Nothing but the line, the files of the state and, after a kill, the one temporary file of a write.
        static const QSet<QString> svoi = {
            QStringLiteral("data.dat"),   QStringLiteral("Pult.bmp"),   QStringLiteral("Save.sav"),
            QStringLiteral("Save01.sav"), QStringLiteral("Save02.sav"), QStringLiteral("GID.bmp"),
            QStringLiteral("PGD.bmp"),    QStringLiteral("Speed.bmp"),  QStringLiteral("GDP.bmp"),
            QStringLiteral("GID_01.bmp"), QStringLiteral("GID_02.bmp"), QStringLiteral("GID_03.bmp")};
        for (const QString &imya : QDir(kat.Katalog()).entryList(QDir::Files | QDir::Hidden)) {
            const bool vrem = imya.endsWith(QLatin1String(".tmp")) && svoi.contains(imya.chopped(4));
            if (svoi.contains(imya) || (vrem && !celii)) continue;
            ADD_FAILURE() << "a stray file in the folder: " << imya.toStdString() << (celii ? " after a whole run" : "");
        }
    }
};

} // namespace

TEST_F(Ubiistvo_Zapisei, AKillInsideAnyWriteLeavesTheLastCompleteStateAndPictures)
{
    // Two whole runs first (a fresh start, then a restored one): every part's length, for the kills to aim in.
    Progon(0, 0);
    Progon(0, 0);
    ASSERT_FALSE(HasFailure());
    ASSERT_GE(ojid[Save], 3);
    for (char c : celi) ASSERT_GT(dlit[c], 0) << c;
    const int raz = qEnvironmentVariableIsSet("PULT_UBIISTV_ZAPISEI") ? qEnvironmentVariableIntValue("PULT_UBIISTV_ZAPISEI")
                                                                      : 36;
    QRandomGenerator gen(static_cast<quint32>(QDateTime::currentMSecsSinceEpoch()));
    for (int i = 0; i < raz && !HasFailure(); ++i) {
        char cel = celi[static_cast<size_t>(i) % celi.size()];
        if (i % 9 == 8) {
            // Now and then the folder as on the first day: the kill comes into the first write there ever was.
            Ochistit_Katalog();
            cel = 'A';
        }
        // A third of the kills aim at the first tenth of the part, where the saved state itself is written.
        const qint64 do_ = i % 3 == 2 ? dlit[cel] / 10 : dlit[cel] * 11 / 10;
        const qint64 zaderzhka = gen.bounded(do_ + 1);
        SCOPED_TRACE(::testing::Message() << "kill " << i << " into " << cel << " after " << zaderzhka << " us");
        Progon(cel, zaderzhka);
    }
    // The next start after the last kill, to its end.
    Progon(0, 0);
    std::printf("%d kills; inside the autosave %d, the change of day %d, the close %d; a complete newer state left "
                "in its temporary file %d times, a picture %d times\n", ubito, v_zapisi['A'], v_zapisi['D'],
                v_zapisi['Z'], vrem_novee[0], vrem_novee[1]);
    EXPECT_GT(v_zapisi['A'] + v_zapisi['D'] + v_zapisi['Z'], 0) << "no kill came inside a write";
}

} // namespace pult::robust
