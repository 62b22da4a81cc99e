/** @file otkaz_zapisi_test.cpp A save into a disk that fills up and into a folder that refuses the write: the
 *  failure is reported, the last complete "Save.sav" stays as it was, nothing half-written is left beside it,
 *  and the simulation goes on and saves again once the disk takes the write.
 *
 * No file system can be mounted in the test, so the full disk is the process's file-size limit (a write past it
 * fails as on a full disk, also for root), and the refusing folder is a directory where the save's temporary
 * file must be created (permissions do not bind root; a plain folder made read-only is used when not root). */
#include "avtopilot.h"
#include "model/globals.h"
#include "model/sohranenie.h"
#include "vremenny_katalog.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <csignal>
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <unistd.h>

namespace pult::robust {
namespace {

QByteArray Prochest(const QString &put)
{
    QFile f(put);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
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

} // namespace
} // namespace pult::robust
