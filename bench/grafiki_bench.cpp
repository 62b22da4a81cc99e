/** @file grafiki_bench.cpp The bundled line's traffic headless, the trainee played by the driver, with the train
 *  graphs plotted: the speed of the step with the plotting, and the pictures at the end.
 *
 * Usage: grafiki_bench [hours] [shown]. Runs from 00:00 on 1 March; "shown" keeps the speed window open as at
 * speed 500: each new text line asks it to repaint, and it paints (drawing the pending text lines) every 50
 * simulated seconds, its ten repaints a second. Prints "simulated seconds per CPU second: N", "trains entered:
 * N" and "peak memory: N KiB", then writes GID.bmp, GDP.bmp and Speed.bmp into the working directory (delete
 * them afterwards). Not a test: the figures depend on the machine. */
#include "avtopilot.h"

#include "graphs/geometriya.h"
#include "graphs/kartinki.h"
#include "model/globals.h"
#include "model/grafik_port.h"
#include "model/sim_loop.h"
#include "platform/sys/oshibka.h"
#include "platform/sys/sistema.h"

#include "vremya_cpu.h"

#include <QApplication>
#include <QDir>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <sys/resource.h>

using namespace pult;

int main(int argc, char **argv)
{
    if (!std::getenv("QT_QPA_PLATFORM")) setenv("QT_QPA_PLATFORM", "offscreen", 1);
    QApplication app(argc, argv);
    const int chasov = argc > 1 ? std::atoi(argv[1]) : 24;
    const bool pokazan = argc > 2 && std::strcmp(argv[2], "shown") == 0;
    if (chasov <= 0) {
        std::fprintf(stderr, "usage: grafiki_bench [hours > 0] [shown]\n");
        return 2;
    }
    const QString rabochii = QDir::currentPath();
    Randomize(2096);
    avto::TAvtopilot a;
    if (!a.Zagruzit(QStringLiteral(PULT_DATA), 0, 1, 3)) {
        std::fprintf(stderr, "the bundled line could not be loaded\n");
        return 1;
    }
    Ust_Rabochii_Katalog(rabochii);
    TGrafiki &g = Grafiki();
    g.Sozdat_GID();
    g.Sozdat_GDP();
    g.Sozdat_Speed();
    g.speed_pokazan = pokazan;
    bool pererisovat = false;
    g.izm_speed = [&pererisovat] { pererisovat = true; };
    Ust_Port_Grafik(&g);
    shagi.ClearPGD = [&g] { g.ClearPGD(); };
    // A minute short of the hours, so that a whole day ends before the next one clears its sheet.
    const int64_t sekund = int64_t{chasov} * 3600 - 60;
    const double nachalo = Vremya_CPU();
    int64_t sdelano = 0;
    try {
        for (; sdelano < sekund; ++sdelano) {
            a.Sekunda();
            if (pokazan && pererisovat && sdelano % 50 == 49) {
                pererisovat = false;
                g.Ris_Teksti_Speed();
            }
        }
    } catch (const EPult &e) {
        std::fprintf(stderr, "stopped after %lld s: %s\n", static_cast<long long>(sdelano), qPrintable(e.Tekst()));
    }
    const double cpu = Vremya_CPU() - nachalo;
    std::printf("simulated seconds per CPU second: %.0f\n", cpu > 0 ? static_cast<double>(sdelano) / cpu : 0.0);
    std::printf("trains entered: %d\n", a.voshlo);
    rusage ru{};
    getrusage(RUSAGE_SELF, &ru);
    std::printf("peak memory: %ld KiB\n", static_cast<long>(ru.ru_maxrss));
    Zapisat_GID(QStringLiteral("GID.bmp"));
    g.Sohr_GDP_Esli_Net();
    g.Sohr_Speed();
    Ust_Port_Grafik(nullptr);
    return 0;
}
