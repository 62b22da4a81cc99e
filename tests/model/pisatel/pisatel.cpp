/** @file pisatel.cpp A child process for the kill test: restores the saved state of its working directory as
 *  start-up does, then writes one state after the other, with their earlier copies, until it is killed. After
 *  each complete write it prints the write's number. Exit 3: the saved state it found did not load. */
#include "model/dannie.h"
#include "model/globals.h"
#include "model/sohranenie.h"
#include "model/tablici.h"
#include "platform/sys/sistema.h"

#include <QFile>
#include <cstdio>

using namespace pult;

namespace {

/** The write number as the day and clock of the header, to the tenth of a second: a long run of kills makes
 *  more writes than a day has seconds, and a number that wrapped would look older than the last one. */
void Ust_Nomer(int n)
{
    tek_desyat = n % 10;
    tek_sek = n / 10 % 60;
    tek_min = n / 600 % 60;
    tek_chas = n / 36000 % 24;
    tek_den = n / 864000 % 31 + 1;
    tek_mes = 1;
}

int Nomer() { return (((tek_den - 1) * 24 + tek_chas) * 60 + tek_min) * 600 + tek_sek * 10 + tek_desyat; }

/** A few trains on the line, their number changing with the write, so that the files differ in length. */
void Poezda(int n)
{
    Poezd.Clear();
    for (int i = 0; i < n % 5; ++i) {
        auto t = std::make_unique<TRec_Poezd>();
        t->vid_sostav = 1;
        t->nom_poezd = static_cast<uint16_t>(n);
        t->sekz_gol = 6;
        t->sekz_hv = 5;
        t->d_usk = t->d_torm = 1;
        Poezd.Add(std::move(t));
    }
}

} // namespace

int main(int argc, char **argv)
{
    if (argc < 3) return 2;
    Ust_Rabochii_Katalog(QString::fromLocal8Bit(argv[1]));
    QFile d(QString::fromLocal8Bit(argv[2]));
    if (!d.open(QIODevice::ReadOnly)) return 2;
    if (!Chtenie_Dannih_Iz(d.readAll()) || !Prov_Nalichiya_Blokov() || !Postroenie_Tablic()) return 2;
    int n = 0;
    if (Fail_Est(QStringLiteral("Save.sav"))) {
        if (!Vosst_Sostoyanie()) return 3;
        tek_chas = save_zag[2];
        tek_min = save_zag[3];
        tek_sek = save_zag[4];
        tek_desyat = save_zag[5];
        tek_den = save_zag[6];
        n = Nomer() + 1;
    }
    mas_nastr[3] = 1; // numbered copies
    mas_nastr[5] = 3;
    for (;; ++n) {
        Ust_Nomer(n);
        Poezda(n);
        Sohr_Sostoyanie(true);
        std::printf("%d\n", n);
        std::fflush(stdout);
    }
}
