/** @file pult_bench.cpp Runs the bundled line's traffic headless for a number of simulated hours, the trainee
 *  played by the driver, and reports the speed of the step, the trains that came and went, and every box.
 *
 * Usage: pult_bench [hours] [folder]. The line is data.dat of the folder given, else of the working directory,
 * else the bundled one; PULT_ZERNO seeds the generator (1 when not set), so that runs of one seed can be compared. Prints, one a line, "simulated seconds per CPU second: N", "trains entered: N",
 * "trains left: N", "peak memory: N KiB", then every message box met as "caption: text". Not a test: the figures
 * depend on the machine. */
#include "avtopilot.h"

#include "model/globals.h"
#include "platform/sys/sistema.h"

#include "vremya_cpu.h"

#include <QDir>
#include <QFileInfo>
#include <QString>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <sys/resource.h>

using namespace pult;

namespace {

/** The folder of the line: the argument, the working directory when it holds data.dat, else the bundled line. */
QString Vibor_Kataloga(int argc, char **argv)
{
    if (argc > 2) return QFileInfo(QString::fromLocal8Bit(argv[2])).absoluteFilePath();
    if (QFileInfo(QDir::current().filePath(QStringLiteral("data.dat"))).isFile()) return QDir::currentPath();
    return QStringLiteral(PULT_DATA);
}

/** One line of a box's text: its line breaks as spaces, so that every box is one line of the report. */
QString Odna_Stroka(QString t)
{
    t.replace(QStringLiteral("\r\n"), QStringLiteral(" "));
    t.replace(QStringLiteral("\n\r"), QStringLiteral(" "));
    t.replace(QLatin1Char('\r'), QLatin1Char(' '));
    t.replace(QLatin1Char('\n'), QLatin1Char(' '));
    return t;
}

} // namespace

int main(int argc, char **argv)
{
    const int chasov = argc > 1 ? std::atoi(argv[1]) : 24;
    if (chasov <= 0) {
        std::fprintf(stderr, "usage: pult_bench [hours > 0] [folder with data.dat]\n");
        return 2;
    }
    avto::TAvtopilot a;
    const QString katalog = Vibor_Kataloga(argc, argv);
    const char *zerno = std::getenv("PULT_ZERNO");
    bool zagruzheno = false;
    try {
        zagruzheno = a.Zagruzit(katalog, 6, 1, 1, zerno ? std::strtoull(zerno, nullptr, 10) : 1);
    } catch (const EPult &e) {
        a.porti.okna << e.Tekst();
    }
    if (!zagruzheno) {
        std::fprintf(stderr, "the line data of %s could not be loaded\n", qPrintable(katalog));
        for (const QString &o : a.porti.okna) std::fprintf(stderr, "%s\n", qPrintable(Odna_Stroka(o)));
        return 1;
    }

    const int64_t sekund = int64_t{chasov} * 3600;
    int64_t sdelano = 0;
    const double nachalo = Vremya_CPU();
    try {
        for (; sdelano < sekund; ++sdelano) a.Sekunda();
    } catch (const EPult &e) {
        a.porti.okna << QStringLiteral("Программная ошибка!: ") + e.Tekst();
    }
    const double cpu = Vremya_CPU() - nachalo;

    rusage ru{};
    getrusage(RUSAGE_SELF, &ru);
    std::printf("simulated seconds per CPU second: %.0f\n", cpu > 0 ? static_cast<double>(sdelano) / cpu : 0.0);
    std::printf("trains entered: %d\n", a.voshlo);
    std::printf("trains left: %d\n", a.vishlo);
    std::printf("peak memory: %ld KiB\n", static_cast<long>(ru.ru_maxrss));
    for (const QString &o : a.porti.okna) std::printf("%s\n", qPrintable(Odna_Stroka(o)));
    return sdelano < sekund ? 1 : 0;
}
