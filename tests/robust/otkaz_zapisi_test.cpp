/** @file otkaz_zapisi_test.cpp A save into a disk that fills up and into a folder that refuses the write: the
 *  failure is reported, the last complete "Save.sav" stays as it was, nothing half-written is left beside it,
 *  and the simulation goes on and saves again once the disk takes the write.
 *
 * No file system can be mounted in the test, so the full disk is the process's file-size limit (a write past it
 * fails as on a full disk, also for root), and the refusing folder is a directory where the save's temporary
 * file must be created (permissions do not bind root; a plain folder made read-only is used when not root).
 * A "Save.sav" that cannot be replaced once the temporary file is written is a folder of that name, or a file
 * marked immutable (root only). */
#include "avtopilot.h"
#include "model/globals.h"
#include "model/sohranenie.h"
#include "platform/sys/oshibka.h"
#include "vremenny_katalog.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <csignal>
#include <gtest/gtest.h>
#include <fcntl.h>
#include <linux/fs.h>
#include <sys/ioctl.h>
#include <sys/resource.h>
#include <unistd.h>

namespace pult::robust {
namespace {

QByteArray Prochest(const QString &put)
{
    QFile f(put);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

/** Marks a file immutable or not (nobody may replace, rename or delete it); false where that is not allowed. */
bool Ust_Neizmenyaemii(const QString &put, bool da)
{
    const int fd = ::open(QFile::encodeName(put).constData(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return false;
    int flagi = 0;
    bool ok = ::ioctl(fd, FS_IOC_GETFLAGS, &flagi) == 0;
    if (ok) {
        flagi = da ? flagi | FS_IMMUTABLE_FL : flagi & ~FS_IMMUTABLE_FL;
        ok = ::ioctl(fd, FS_IOC_SETFLAGS, &flagi) == 0;
    }
    ::close(fd);
    return ok;
}

/** Every file of the folder with its bytes, to see that nothing was written, moved or deleted. */
QStringList Soderzhimoe(const QString &katalog)
{
    QStringList s;
    for (const QString &imya : QDir(katalog).entryList(QDir::Files | QDir::Hidden, QDir::Name))
        s << imya + QLatin1Char(' ') + QString::fromLatin1(Prochest(katalog + QLatin1Char('/') + imya).toBase64());
    return s;
}

/** The bundled line copied into the temporary folder and loaded from there, one minute run, one save made. */
class Otkaz_Zapisi : public ::testing::Test {
protected:
    test::TVremenny_Katalog kat;
    avto::TAvtopilot a;
    QByteArray pervi; ///< the complete Save.sav written before the failure

    void SetUp() override
    {
        if (!QFileInfo::exists(QStringLiteral(PULT_DATA "/data.dat"))) GTEST_SKIP() << "no bundled line";
        ASSERT_TRUE(kat.Gotov());
        QDirIterator it(QStringLiteral(PULT_DATA), QDir::Files, QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QString put = it.next();
            kat.Skopirovat(put, QDir(QStringLiteral(PULT_DATA)).relativeFilePath(put));
        }
        ASSERT_TRUE(a.Zagruzit(kat.Katalog())) << a.porti.okna.join(QLatin1Char('\n')).toStdString();
        a.Sekundi(60);
        sohranenie = true;
        Sohr_Sostoyanie(true);
        pervi = Prochest(kat.Put(QStringLiteral("Save.sav")));
        ASSERT_FALSE(pervi.isEmpty());
        a.Sekundi(120); // the state moves on: the next image differs from the one on disk
    }

    void TearDown() override { sohranenie = false; }

    /** After a refused write: the failure was reported, Save.sav is the complete one of before and still loads,
     *  no temporary file is left; then the simulation runs on. */
    void Proverit_Posle_Otkaza(bool otkazano)
    {
        EXPECT_TRUE(otkazano) << "the failed save was reported as done";
        EXPECT_EQ(Prochest(kat.Put(QStringLiteral("Save.sav"))), pervi);
        EXPECT_EQ(Prov_Obraz(Prochest(kat.Put(QStringLiteral("Save.sav")))), Otkaz_Sohr::Net);
        EXPECT_FALSE(QFileInfo(kat.Put(QStringLiteral("Save.sav.tmp"))).isFile());
        a.Sekundi(60);
        EXPECT_TRUE(a.Oshibki_Poezdov().isEmpty());
    }
};

TEST_F(Otkaz_Zapisi, ADiskThatFillsUpDuringTheSaveKeepsTheLastCompleteState)
{
    ASSERT_GT(pervi.size(), 1024);
    // The disk fills up part way through the new file.
    std::signal(SIGXFSZ, SIG_IGN);
    rlimit bilo{};
    ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &bilo), 0);
    rlimit malo = bilo;
    malo.rlim_cur = static_cast<rlim_t>(pervi.size() / 2);
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &malo), 0);
    bool otkazano = false;
    try {
        Sohr_Sostoyanie(true);
    } catch (...) {
        otkazano = true;
    }
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &bilo), 0);
    std::signal(SIGXFSZ, SIG_DFL);
    Proverit_Posle_Otkaza(otkazano);
    // Room again: the next save goes through and is the new state.
    Sohr_Sostoyanie(true);
    const QByteArray novi = Prochest(kat.Put(QStringLiteral("Save.sav")));
    EXPECT_NE(novi, pervi);
    EXPECT_EQ(Prov_Obraz(novi), Otkaz_Sohr::Net);
}

TEST_F(Otkaz_Zapisi, AFolderThatRefusesTheWriteKeepsTheLastCompleteState)
{
    const bool root = geteuid() == 0;
    const QString vrem = kat.Put(QStringLiteral("Save.sav.tmp"));
    if (root)
        ASSERT_TRUE(QDir().mkdir(vrem));
    else
        ASSERT_TRUE(QFile::setPermissions(kat.Katalog(), QFileDevice::ReadOwner | QFileDevice::ExeOwner));
    bool otkazano = false;
    try {
        Sohr_Sostoyanie(true);
    } catch (...) {
        otkazano = true;
    }
    EXPECT_TRUE(otkazano) << "the failed save was reported as done";
    EXPECT_EQ(Prochest(kat.Put(QStringLiteral("Save.sav"))), pervi);
    if (root)
        ASSERT_TRUE(QDir().rmdir(vrem));
    else
        QFile::setPermissions(kat.Katalog(), QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    Proverit_Posle_Otkaza(otkazano);
    Sohr_Sostoyanie(true);
    EXPECT_NE(Prochest(kat.Put(QStringLiteral("Save.sav"))), pervi);
}

TEST_F(Otkaz_Zapisi, ASaveSavThatCannotBeReplacedLeavesItAndEveryCopyAsTheyWere)
{
    struct Sluchai {
        const char *chto;
        bool nomernie; ///< numbered copies (three), else Save.bak
        bool papka;    ///< Save.sav a folder, else an immutable file
    };
    const Sluchai sluchai[] = {
        {"a folder, numbered copies", true, true},
        {"a folder, Save.bak", false, true},
        {"an immutable file, numbered copies", true, false},
        {"an immutable file, Save.bak", false, false},
    };
    const QString save = kat.Put(QStringLiteral("Save.sav"));
    // Whatever stops the test, the folder can be removed after it.
    struct TSnyat {
        QString put;
        ~TSnyat() { Ust_Neizmenyaemii(put, false); }
    } snyat{save};
    for (const Sluchai &c : sluchai) {
        SCOPED_TRACE(c.chto);
        mas_nastr[3] = c.nomernie ? 1 : 0;
        mas_nastr[5] = 3;
        // Every copy there, each one a different state.
        for (int i = 0; i < 4; ++i) {
            a.Sekundi(10);
            Sohr_Sostoyanie(true);
        }
        if (c.papka) {
            ASSERT_TRUE(QFile::remove(save));
            ASSERT_TRUE(QDir().mkdir(save));
        } else if (!Ust_Neizmenyaemii(save, true)) {
            GTEST_SKIP() << "no immutable files here";
        }
        const QStringList do_ = Soderzhimoe(kat.Katalog());
        for (int i = 0; i < 4; ++i) {
            a.Sekundi(10);
            try {
                Sohr_Sostoyanie(true);
                ADD_FAILURE() << "the failed save was reported as done";
            } catch (const EPult &e) {
                EXPECT_TRUE(e.Tekst().startsWith(QStringLiteral("Не удалось записать Save.sav: "))) << e.Tekst().toStdString();
                EXPECT_TRUE(e.Tekst().contains(QStringLiteral("копии остались прежними"))) << e.Tekst().toStdString();
            }
            EXPECT_EQ(Soderzhimoe(kat.Katalog()), do_) << "after failed write " << i;
        }
        // Once Save.sav can be replaced again, the next write moves the copies on by one.
        const QByteArray pred = c.papka ? QByteArray() : Prochest(save);
        if (c.papka)
            ASSERT_TRUE(QDir().rmdir(save));
        else
            ASSERT_TRUE(Ust_Neizmenyaemii(save, false));
        const QByteArray kopiya1 = Prochest(kat.Put(QStringLiteral("Save01.sav")));
        Sohr_Sostoyanie(true);
        EXPECT_EQ(Prochest(save), save_stream);
        if (!c.papka) EXPECT_EQ(Prochest(kat.Put(c.nomernie ? QStringLiteral("Save01.sav") : QStringLiteral("Save.bak"))), pred);
        if (c.nomernie && !c.papka) EXPECT_EQ(Prochest(kat.Put(QStringLiteral("Save02.sav"))), kopiya1);
        for (const QString &imya : QDir(kat.Katalog()).entryList(QDir::Files | QDir::Hidden))
            EXPECT_FALSE(imya.endsWith(QLatin1String(".tmp"))) << imya.toStdString();
    }
}

} // namespace
} // namespace pult::robust
