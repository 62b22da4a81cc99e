/** @file shema_bench.cpp The cost of the diagram at speed 500: lamp recolouring of 500 steps per 100 ms and the
 *  one coalesced repaint they cause, as a share of one core.
 *
 * Usage: shema_bench [periods] [lamps per step]. Runs offscreen on the bundled line (data/data.dat, Pult.bmp):
 * each simulated step recolours the given number of lamps (a train step changes a few), every 500 steps the
 * event loop runs once and paints the diagram widget. Not a test: the figures depend on the machine. */
#include "console/shema_vidzhet.h"
#include "display/chasi.h"
#include "display/kartina.h"
#include "display/kompoziciya.h"
#include "display/lampi.h"
#include "display/palitra.h"
#include "model/dannie.h"
#include "model/globals.h"
#include "model/porty.h"
#include "model/tablici.h"
#include "platform/sys/sistema.h"

#include "vremya_cpu.h"

#include <QApplication>
#include <QScrollArea>
#include <cstdio>
#include <cstdlib>
#include <ctime>

using namespace pult;

namespace {

/** Counts the paint events of the diagram. */
class TShema_Schet : public TShema_Vidzhet {
public:
    int risovanii = 0;

protected:
    void paintEvent(QPaintEvent *e) override
    {
        ++risovanii;
        TShema_Vidzhet::paintEvent(e);
    }
};

} // namespace

int main(int argc, char **argv)
{
    if (!std::getenv("QT_QPA_PLATFORM")) setenv("QT_QPA_PLATFORM", "offscreen", 1);
    QApplication app(argc, argv);
    const int periodov = argc > 1 ? std::atoi(argv[1]) : 100;
    const int lamp_za_shag = argc > 2 ? std::atoi(argv[2]) : 20;
    Ust_Rabochii_Katalog(QStringLiteral(PULT_DATA));
    if (!Chtenie_Dannih() || !Prov_Nalichiya_Blokov() || !Postroenie_Tablic()) {
        std::fprintf(stderr, "the bundled line cannot be read\n");
        return 1;
    }
    mas_nastr[19] = 1;
    mas_nastr[20] = 80; mas_nastr[21] = 128; mas_nastr[22] = 80;
    if (!ProrisMnemoshemi()) return 1;
    Ust_Cvet_Fon();
    Zagruzit_Chasi();

    TShema_Schet shema;
    shema.Ust_Razmer();
    shema.show();
    TEkran_Shema ekran(&shema);
    porty.ekran = &ekran;
    app.processEvents();
    shema.risovanii = 0;

    // The lamps that are placed, recoloured in turn.
    std::vector<int> lampi;
    for (int n = 0; n < kol_lamp; ++n)
        if (lamp_koord[3 * n] != 0 && lamp_koord[3 * n + 2] != 0) lampi.push_back(n);
    if (lampi.empty()) return 1;

    size_t sled = 0;
    double lampi_s = 0, risovanie_s = 0;
    for (int p = 0; p < periodov; ++p) {
        const double t0 = Vremya_CPU();
        for (int shag = 0; shag < 500; ++shag)
            for (int i = 0; i < lamp_za_shag; ++i) {
                const int n = lampi[sled++ % lampi.size()];
                Ris_Lamp(n, (sost_lamp[n] + 1) % 4);
            }
        const double t1 = Vremya_CPU();
        app.processEvents();
        const double t2 = Vremya_CPU();
        lampi_s += t1 - t0;
        risovanie_s += t2 - t1;
    }
    porty.ekran = nullptr;
    const double real = periodov * 0.1;
    std::printf("diagram %dx%d, %zu placed lamps, %d lamps per step, 500 steps per 100 ms, %d periods\n",
                image_mnem.width(), image_mnem.height(), lampi.size(), lamp_za_shag, periodov);
    std::printf("repaint requests %d, paints %d\n", ekran.Kol_Zaprosov(), shema.risovanii);
    std::printf("lamp recolouring: %.1f %% of one core\n", 100.0 * lampi_s / real);
    std::printf("coalesced screen update: %.1f %% of one core\n", 100.0 * risovanie_s / real);
    return 0;
}
