/** @file rebenok.cpp A child process for the kill test of every write: the program's own start, autosave,
 *  change-of-day picture ring and close, on the files of its working directory, one after the other, so that
 *  the parent can kill it at any moment of any of them.
 *
 * The windows are the program's own (main window, the three graph windows) wired as the program wires them,
 * under the offscreen platform. Every write carries a number: the clock of the saved state's header and a
 * mark in the first row of each picture (metka.h). What it prints, one line each:
 *   S s g p v d   the start: the number of the state restored (-1: a fresh start) and the marks of the
 *                 executed-movement, forecast, speed and normative pictures as they were loaded (-1: drawn anew)
 *   W x n / K x n the write x (A autosave, D change of day, Z close; G: GDP.bmp deleted, so that the close
 *                 writes it anew) with number n begins / is complete
 *   B text        a message box (none is expected)
 * Exit 0 after the close, 3 when the start found a data or state error. */
#include "console/form1.h"
#include "graphs/gdp.h"
#include "graphs/graf_isp.h"
#include "graphs/kartinki.h"
#include "graphs/podkl_grafiki.h"
#include "graphs/speed.h"
#include "metka.h"
#include "model/globals.h"
#include "model/grafik_port.h"
#include "model/porty.h"
#include "model/sim_loop.h"
#include "model/zapusk.h"
#include "platform/qt/oshibka_prilozh.h"
#include "platform/sys/sistema.h"

#include <QApplication>
#include <cstdio>
#include <cstdlib>
#include <memory>

using namespace pult;

namespace {

/** Every box printed: the parent fails on any. */
struct TPort_Rebenka : TPort_Soobsh {
    void Pokazat(Vid_Okna, const QString &zagolovok, const QString &tekst) override
    {
        std::printf("B %s: %s\n", qPrintable(zagolovok), qPrintable(QString(tekst).replace('\n', ' ').replace('\r', ' ')));
        std::fflush(stdout);
    }
};

/** The write number as the clock of the header (and so of the saved state). */
void Ust_Nomer(int n)
{
    tek_chas = n / 3600 % 24;
    tek_min = n / 60 % 60;
    tek_sek = n % 60;
}

int Nomer() { return (tek_chas * 60 + tek_min) * 60 + tek_sek; }

/** One train on the line, as formation leaves one, with its row of the speed graph. */
void Poezd_Na_Linii()
{
    if (Poezd.Count() > 0) return;
    auto t = std::make_unique<TRec_Poezd>();
    t->vid_sostav = 1;
    t->nom_poezd = 2002;
    t->sekz_gol = 6;
    t->sekz_hv = 5;
    t->d_usk = 3;
    t->d_torm = 4;
    t->rejim = 2;
    Poezd.Add(std::move(t));
    Grafik().Dobav_Stroku(1);
}

/** Runs one write between its two lines. */
template <class F>
void Zapis(char vid, int n, F &&f)
{
    std::printf("W %c %d\n", vid, n);
    std::fflush(stdout);
    Vipolnit_S_Perehvatom(f);
    std::printf("K %c %d\n", vid, n);
    std::fflush(stdout);
}

} // namespace

int main(int argc, char **argv)
{
    if (!std::getenv("QT_QPA_PLATFORM")) setenv("QT_QPA_PLATFORM", "offscreen", 1);
    QApplication app(argc, argv);
    TPort_Rebenka port;
    porty.soobsh = &port;

    // The start: the main window restores the saved state, the graph windows load their pictures.
    auto form1 = std::make_unique<TForm1>();
    form1->konec_programmi = [] {};
    if (oshibka_dat) {
        std::printf("E\n");
        return 3;
    }
    TForm_Graf_Isp gid;
    TForm_GDP gdp;
    TForm_Speed speed;
    Podkl_Grafiki(gid, gdp, speed, {});
    form1->Podkl_Sohr_Grafikov();
    TGrafiki &g = Grafiki();
    const int s = Sostoyanie_Vosstanovleno() ? Nomer() : -1;
    std::printf("S %d %d %d %d %d\n", s, test::Metka(g.gid), test::Metka(g.pgd), test::Metka(g.speed),
                test::Metka(g.gdp));
    std::fflush(stdout);

    Poezd_Na_Linii();
    mas_nastr[3] = 1; // numbered copies of the saved state, two of them
    mas_nastr[5] = 2;
    mas_nastr[6] = 1; // the executed-movement ring at the change of day, three pictures
    mas_nastr[7] = 3;
    int n = s < 0 ? 1 : s + 1;

    Ust_Nomer(n);
    test::Ust_Metku(g.gid, n);
    Zapis('A', n, [] { shagi.Sohr_Sostoyanie(true); });
    Zapis('D', n, [] { Grafik_Smena_Sutok(); });

    ++n;
    Ust_Nomer(n);
    test::Ust_Metku(g.gid, n);
    test::Ust_Metku(g.pgd, n, true);
    test::Ust_Metku(g.speed, n);
    test::Ust_Metku(g.gdp, n);
    if (n % 4 == 0) Zapis('G', n, [] { Udalit_Fail(QStringLiteral("GDP.bmp")); });
    Zapis('Z', n, [&] { form1->close(); });
    return 0;
}
