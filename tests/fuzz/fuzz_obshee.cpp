/** @file fuzz_obshee.cpp The fuzz targets' shared set-up: the application, the scratch folder and the ports. */
#include "fuzz_obshee.h"

#include "console/form1.h"
#include "display/kompoziciya.h"
#include "model/globals.h"
#include "model/sim_loop.h"
#include "model/zapusk.h"
#include "platform/sys/oshibka.h"
#include "platform/sys/sistema.h"

#include <QApplication>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QTemporaryDir>
#include <cstdlib>

namespace pult::fuzz {

TPorty_Fuzz porti;

void TPorty_Fuzz::Podkl()
{
    okon = 0;
    porty.soobsh = this;
    porty.zvuk = this;
    porty.ekran = this;
}

namespace {

/** Copies the bundled line's folder (data.dat, Pult.bmp, Sound/…) into kuda. */
void Kopirovat_Dannie(const QString &otkuda, const QString &kuda)
{
    QDirIterator it(otkuda, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString f = it.next();
        const QString cel = kuda + QLatin1Char('/') + QDir(otkuda).relativeFilePath(f);
        QDir().mkpath(QFileInfo(cel).path());
        QFile::copy(f, cel);
    }
}

} // namespace

QString Podgotovit()
{
    static QString katalog;
    if (!katalog.isEmpty()) return katalog;
    if (!std::getenv("QT_QPA_PLATFORM")) setenv("QT_QPA_PLATFORM", "offscreen", 1);
    static int argc = 1;
    static char imya[] = "fuzz";
    static char *argv[] = {imya, nullptr};
    static QApplication app(argc, argv);
    static QTemporaryDir vremenny;
    katalog = vremenny.path();
    Kopirovat_Dannie(QStringLiteral(PULT_DATA), katalog);
    Ust_Rabochii_Katalog(katalog);
    return katalog;
}

void Zapisat(const QString &imya, const uint8_t *dannie, size_t razmer)
{
    QFile f(Put_Faila(imya));
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate)) std::abort(); // the harness itself is broken
    f.write(reinterpret_cast<const char *>(dannie), static_cast<qint64>(razmer));
}

bool Zapusk_Bez_Okna()
{
    shagi = TShagi{};
    Sbros_Sostoyaniya();
    porti.Podkl();
    try {
        TSozdanie_Hooki hooki = TForm1::Hooki_Sozdaniya();
        hooki.udalit_kartinki = false;
        if (!Sozdanie_Modeli(hooki)) return false;
        return ProrisMnemoshemi();
    } catch (const EPult &) {
        // The exception hook's box: the program shows it and goes on.
        return false;
    }
}

} // namespace pult::fuzz
