/** @file main.cpp linegen: builds data.dat and Pult.bmp of the bundled line from tools/line/line.txt. */
#include "liniya.h"

#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <cstdio>

namespace linegen {
void Razmestit_Vidi(const std::vector<TStroka_Opis> &opis, TLiniya &l);
}

/** Writes a file whole; false on failure. */
static bool Zapisat(const QString &put, const QByteArray &b)
{
    QFile f(put);
    return f.open(QIODevice::WriteOnly) && f.write(b) == b.size();
}

int main(int argc, char **argv)
{
    if (qgetenv("QT_QPA_PLATFORM").isEmpty()) qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    if (argc != 3) {
        std::fprintf(stderr, "usage: linegen line.txt output-directory\n");
        return 2;
    }
    try {
        const auto opis = linegen::Chtenie_Opisaniya(QString::fromLocal8Bit(argv[1]));
        linegen::TLiniya l;
        linegen::Postroit_Liniyu(opis, l);
        linegen::Vichislit_Km(l, opis);
        linegen::Postroit_Grafik(opis, l);
        const QByteArray bmp = linegen::Risovat_Pult(l);
        linegen::Razmestit_Vidi(opis, l);
        const QByteArray dat = linegen::Zapis_Dat(l);
        const QDir d(QString::fromLocal8Bit(argv[2]));
        if (!Zapisat(d.filePath(QStringLiteral("data.dat")), dat) || !Zapisat(d.filePath(QStringLiteral("Pult.bmp")), bmp)) {
            std::fprintf(stderr, "linegen: cannot write into %s\n", argv[2]);
            return 1;
        }
    } catch (const linegen::EOpisanie &e) {
        std::fprintf(stderr, "linegen: %s\n", e.what());
        return 1;
    } catch (const std::exception &e) {
        // a reference to something the description does not define (a station, a section's record)
        std::fprintf(stderr, "linegen: the description refers to something it does not define (%s)\n", e.what());
        return 1;
    }
    return 0;
}
