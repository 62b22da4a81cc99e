/** @file vremenny_katalog.h A temporary working directory for one test: files put in, a snapshot of what is there. */
#pragma once

#include "platform/sys/sistema.h"

#include <QByteArray>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStringList>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace pult::test {

/** The bytes of the file at put; empty when it cannot be read. */
inline QByteArray Prochitat(const QString &put)
{
    QFile f(put);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

/** An empty directory made the working directory for as long as the object lives; the one before is put
 *  back when it goes. */
class TVremenny_Katalog {
public:
    TVremenny_Katalog() : bilo_(Rabochii_Katalog()) { Ust_Rabochii_Katalog(kat_.path()); }
    ~TVremenny_Katalog() { Ust_Rabochii_Katalog(bilo_); }
    TVremenny_Katalog(const TVremenny_Katalog &) = delete;
    TVremenny_Katalog &operator=(const TVremenny_Katalog &) = delete;

    /** False when the directory could not be made (the test should stop). */
    bool Gotov() const { return kat_.isValid(); }
    QString Katalog() const { return kat_.path(); }
    /** The path of a file of the directory. */
    QString Put(const QString &imya) const { return kat_.path() + QLatin1Char('/') + imya; }

    /** Writes a file of the directory (its subdirectories made as needed). */
    void Zapisat(const QString &imya, const QByteArray &baity) const
    {
        const QString put = Put(imya);
        QDir().mkpath(QFileInfo(put).absolutePath());
        QFile f(put);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly)) << put.toStdString();
        f.write(baity);
    }
    /** Copies the file iz over a file of the directory. */
    void Skopirovat(const QString &iz, const QString &imya) const
    {
        const QString put = Put(imya);
        QDir().mkpath(QFileInfo(put).absolutePath());
        QFile::remove(put);
        ASSERT_TRUE(QFile::copy(iz, put)) << iz.toStdString();
    }
    /** The names, sizes and modification times of every file, to see that nothing was written or deleted. */
    QStringList Snimok() const
    {
        QStringList s;
        for (const QFileInfo &f : QDir(kat_.path()).entryInfoList(QDir::Files, QDir::Name))
            s << QStringLiteral("%1 %2 %3").arg(f.fileName()).arg(f.size()).arg(f.lastModified().toMSecsSinceEpoch());
        return s;
    }

private:
    QTemporaryDir kat_;
    QString bilo_;
};

} // namespace pult::test
