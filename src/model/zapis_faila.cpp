/** @file zapis_faila.cpp Safe writes: a temporary file synced to the disk, then one rename over the old file. */
#include "model/zapis_faila.h"

#include "platform/sys/sistema.h"

#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <unistd.h>

namespace pult {

namespace {

/** The text of the last system error. */
QString Sist_Oshibka() { return QString::fromLocal8Bit(std::strerror(errno)); }

void Ust(QString *oshibka, const QString &tekst)
{
    if (oshibka) *oshibka = tekst;
}

/** Syncs the folder of a file, so that a rename in it survives a power cut (a failure here is not reported:
 *  the rename itself is done). */
void Sinhr_Katalog(const QString &put)
{
    const int fd = ::open(QFile::encodeName(QFileInfo(put).absolutePath()).constData(), O_RDONLY | O_DIRECTORY);
    if (fd < 0) return;
    ::fsync(fd);
    ::close(fd);
}

/** Renames one path over another in one step. */
bool Pereimenovat_Put(const QString &iz, const QString &v)
{
    return ::rename(QFile::encodeName(iz).constData(), QFile::encodeName(v).constData()) == 0;
}

/** Writes every byte to fd, going on after a partial write. */
bool Zapisat_Vse(int fd, const QByteArray &baity)
{
    const char *p = baity.constData();
    qsizetype ostalos = baity.size();
    while (ostalos > 0) {
        const ssize_t n = ::write(fd, p, static_cast<size_t>(ostalos));
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        p += n;
        ostalos -= n;
    }
    return true;
}

} // namespace

QString Imya_Vremennogo(const QString &imya) { return imya + QStringLiteral(".tmp"); }

bool Zapisat_Fail(const QString &imya, const QByteArray &baity, QString *oshibka)
{
    const QString put = Put_Faila(imya);
    const QString vrem = Imya_Vremennogo(put);
    const QByteArray vrem_c = QFile::encodeName(vrem);
    const int fd = ::open(vrem_c.constData(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) {
        Ust(oshibka, Sist_Oshibka());
        return false;
    }
    bool ok = Zapisat_Vse(fd, baity);
    if (ok) ok = ::fsync(fd) == 0;
    QString prichina = ok ? QString() : Sist_Oshibka();
    if (::close(fd) != 0 && ok) {
        ok = false;
        prichina = Sist_Oshibka();
    }
    if (ok && !Pereimenovat_Put(vrem, put)) {
        ok = false;
        prichina = Sist_Oshibka();
    }
    if (!ok) {
        ::unlink(vrem_c.constData());
        Ust(oshibka, prichina);
        return false;
    }
    Sinhr_Katalog(put);
    return true;
}

bool Kopirovat_Fail(const QString &imya, const QString &kopiya)
{
    const QString iz = Put_Faila(imya);
    if (!QFileInfo(iz).isFile()) return false;
    const QString v = Put_Faila(kopiya);
    const QString vrem = Imya_Vremennogo(v);
    const QByteArray vrem_c = QFile::encodeName(vrem);
    ::unlink(vrem_c.constData());
    if (::link(QFile::encodeName(iz).constData(), vrem_c.constData()) == 0) {
        if (Pereimenovat_Put(vrem, v)) {
            Sinhr_Katalog(v);
            return true;
        }
        ::unlink(vrem_c.constData());
        return false;
    }
    // No hard links here: the bytes are copied by a safe write.
    QFile f(iz);
    if (!f.open(QIODevice::ReadOnly)) return false;
    const QByteArray baity = f.readAll();
    if (f.error() != QFile::NoError) return false;
    return Zapisat_Fail(kopiya, baity);
}

bool Otlozhit_Kopiyu(const QString &imya, const QString &kopiya)
{
    const QString iz = Put_Faila(imya);
    if (!QFileInfo(iz).isFile()) return false;
    const QByteArray vrem_c = QFile::encodeName(Imya_Vremennogo(Put_Faila(kopiya)));
    ::unlink(vrem_c.constData());
    if (::link(QFile::encodeName(iz).constData(), vrem_c.constData()) == 0) return true;
    // No hard link (another file system, or a file that refuses one): the bytes, read whole first.
    QFile f(iz);
    if (!f.open(QIODevice::ReadOnly)) return false;
    const QByteArray baity = f.readAll();
    if (f.error() != QFile::NoError) return false;
    const int fd = ::open(vrem_c.constData(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) return false;
    bool ok = Zapisat_Vse(fd, baity) && ::fsync(fd) == 0;
    ok = ::close(fd) == 0 && ok;
    if (!ok) ::unlink(vrem_c.constData());
    return ok;
}

bool Pereimenovat_Fail(const QString &iz, const QString &v)
{
    const QString p_iz = Put_Faila(iz);
    if (!QFileInfo(p_iz).isFile()) return false;
    const QString p_v = Put_Faila(v);
    if (!Pereimenovat_Put(p_iz, p_v)) return false;
    Sinhr_Katalog(p_v);
    return true;
}

} // namespace pult
