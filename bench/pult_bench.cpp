/** @file pult_bench.cpp Runs the simulation step headless for a number of simulated hours and reports its speed.
 *
 * Usage: pult_bench [hours] [data file]. Without a data file the bundled line (data/data.dat) is used, or the
 * small fixture line when the bundled one is not there. Prints simulated seconds per CPU second and the peak
 * resident memory. Not a test: the figures depend on the machine. */
#include "interlocking/sim_loop.h"
#include "interlocking/zavisimosti.h"
#include "model/dannie.h"
#include "model/globals.h"
#include "model/porty.h"
#include "model/tablici.h"
#include "platform/sys/sistema.h"

#include <QDirIterator>
#include <QFileInfo>
#include <QString>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <sys/resource.h>

using namespace pult;

namespace {

/** Error boxes go to the terminal; a step that shows one has paused the run, which the report says. */
class TSoobsh_Konsol : public TPort_Soobsh {
public:
    void Pokazat(Vid_Okna, const QString &zagolovok, const QString &tekst) override
    {
        ++oshibok;
        std::fprintf(stderr, "%s: %s\n", qPrintable(zagolovok), qPrintable(tekst));
    }
    int oshibok = 0;
};

/** CPU time of this process in seconds. */
double Vremya_CPU()
{
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
}

/** The line to run: the argument, the bundled line or the fixture line, whichever exists first. */
QString Vibor_Dannih(int argc, char **argv)
{
    if (argc > 2) return QString::fromLocal8Bit(argv[2]);
    if (QFileInfo(QStringLiteral(PULT_DATA "/data.dat")).isFile()) return QStringLiteral(PULT_DATA "/data.dat");
    // Until the bundled line exists: the first fixture line in name order.
    QStringList linii;
    QDirIterator it(QStringLiteral(PULT_FIXTURES), {QStringLiteral("*.dat")}, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) linii << it.next();
    linii.sort();
    return linii.isEmpty() ? QString() : linii.first();
}

/** Reads the line and builds its tables as start-up does; false (with the reason printed) when it fails. */
bool Zagruzka(const QString &fail)
{
    const QFileInfo fi(fail);
    Ust_Rabochii_Katalog(fi.absolutePath());
    try {
        return Chtenie_Dannih(fi.fileName()) && Prov_Nalichiya_Blokov() && Postroenie_Tablic();
    } catch (const EPult &e) {
        std::fprintf(stderr, "%s\n", qPrintable(e.Tekst()));
        return false;
    }
}

/** The setting bytes a fresh start takes from the settings window's defaults (the bytes the step reads). */
void Nastroiki_Po_Umolchaniyu()
{
    static const uint8_t umolch[24] = {1, 1, 100, 1, 10, 10, 1, 10, 1, 1, 1, 0,
                                       2, 5, 2, 5, 1, 2, 5, 1, 80, 128, 80, 0};
    for (int i = 0; i < 24; ++i) mas_nastr[static_cast<size_t>(i)] = umolch[i];
}

/** The per-step routines the program plugs into the loop, plugged the same way here, so that the figure
 *  grows honestly with every subsystem that joins the step. The diagram's drawing hooks stay empty: the
 *  benchmark measures the model, headless. */
void Podkluchit_Podsistemy()
{
    Podkl_Zavisimosti();
}

} // namespace

int main(int argc, char **argv)
{
    const int chasov = argc > 1 ? std::atoi(argv[1]) : 24;
    if (chasov <= 0) {
        std::fprintf(stderr, "usage: pult_bench [hours > 0] [data.dat]\n");
        return 2;
    }
    TSoobsh_Konsol soobsh;
    porty.soobsh = &soobsh;
    Sbros_Sostoyaniya();
    Randomize(2096);

    const QString fail = Vibor_Dannih(argc, argv);
    if (fail.isEmpty()) {
        std::fprintf(stderr, "no line data found: run with a data.dat path\n");
        return 1;
    }
    if (!Zagruzka(fail)) {
        std::fprintf(stderr, "the line data of %s could not be loaded\n", qPrintable(fail));
        return 1;
    }
    Nastroiki_Po_Umolchaniyu();
    Podkluchit_Podsistemy();
    tek_chas = 6; // a working morning, not the quiet of midnight
    timer1_vkl = true; // as when running: an error of a step pauses, which the report shows

    const long shagov = chasov * 36000L;
    long sdelano = 0;
    const double nachalo = Vremya_CPU();
    try {
        for (; sdelano < shagov && timer1_vkl; ++sdelano) Shag_Modeli();
    } catch (const EPult &e) {
        std::fprintf(stderr, "step %ld: %s\n", sdelano, qPrintable(e.Tekst()));
    }
    const double cpu = Vremya_CPU() - nachalo;

    rusage ru{};
    getrusage(RUSAGE_SELF, &ru);
    const double sim_sek = static_cast<double>(sdelano) / 10.0;
    std::printf("line: %s\n", qPrintable(fail));
    std::printf("trains on the list at the end: %d\n", static_cast<int>(Poezd.Count()));
    std::printf("simulated: %.0f s in %.3f CPU s\n", sim_sek, cpu);
    std::printf("simulated seconds per CPU second: %.0f\n", cpu > 0 ? sim_sek / cpu : 0.0);
    std::printf("peak memory: %ld KiB\n", static_cast<long>(ru.ru_maxrss));
    if (sdelano < shagov)
        std::printf("stopped early after %ld of %ld steps (%d error boxes)\n", sdelano, shagov, soobsh.oshibok);
    return sdelano < shagov ? 1 : 0;
}
