/** @file main.cpp linecheck: reads a line data set with the program's reader and proves its consistency rules. */
#include "proverka.h"

#include "model/dannie.h"
#include "model/globals.h"
#include "model/porty.h"
#include "model/tablici.h"
#include "model/zapusk.h"
#include "display/kompoziciya.h"
#include "platform/sys/oshibka.h"
#include "platform/sys/sistema.h"

#include <QFile>
#include <QGuiApplication>
#include <cstdio>

namespace {

/** Message boxes of the reader become lines on the error stream. */
class TPechat_Soobsh : public pult::TPort_Soobsh {
public:
    int skolko = 0;
    void Pokazat(pult::Vid_Okna, const QString &zagolovok, const QString &tekst) override
    {
        ++skolko;
        std::fprintf(stderr, "reader: %s: %s\n", qPrintable(zagolovok), qPrintable(tekst));
    }
};

} // namespace

int main(int argc, char **argv)
{
    if (qgetenv("QT_QPA_PLATFORM").isEmpty()) qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: linecheck data-directory\n");
        return 2;
    }
    TPechat_Soobsh soobsh;
    pult::porty.soobsh = &soobsh;
    pult::Ust_Rabochii_Katalog(QString::fromLocal8Bit(argv[1]));
    linecheck::TOtchet o;
    try {
        // the program's own start-up: the required files, data.dat read and checked, the tables, the
        // display's check of lamp and section numbers
        pult::Sbros_Sostoyaniya();
        o.Prov(pult::Prov_Failov_Tekst().isEmpty(), "A1", pult::Prov_Failov_Tekst());
        pult::TSozdanie_Hooki hooki;
        hooki.prov_posle_tablic = [] { return pult::Prov_Lamp_Dannih(); };
        const bool start = pult::Sozdanie_Modeli(hooki);
        o.Prov(start && !pult::oshibka_dat, "READ", QStringLiteral("the program's start-up reports a data error"));
        o.Prov(soobsh.skolko == 0, "READ", QStringLiteral("the start-up showed %1 message(s)").arg(soobsh.skolko));
        if (!start) {
            std::printf("linecheck: %d checks, %d failed\n", o.pravil, o.oshibok);
            return 1;
        }
        QFile f(pult::Put_Faila(QStringLiteral("data.dat")));
        f.open(QIODevice::ReadOnly);
        linecheck::Prov_Dannie(o, f.readAll());
        linecheck::Prov_Zamikanie(o);
        linecheck::Prov_Kartinka(o, pult::Put_Faila(QStringLiteral("Pult.bmp")));
        linecheck::Prov_Kompoziciya(o, pult::Put_Faila(QStringLiteral("Pult.bmp")));
        linecheck::Prov_Faili(o);
    } catch (const std::exception &e) {
        std::fprintf(stderr, "FAIL EXC: %s\n", e.what());
        ++o.oshibok;
    }
    std::printf("linecheck: %d checks, %d failed\n", o.pravil, o.oshibok);
    return o.oshibok == 0 ? 0 : 1;
}
