/** @file main.cpp linecheck: reads a line data set with the program's reader and proves its consistency rules. */
#include "proverka.h"

#include "model/dannie.h"
#include "model/globals.h"
#include "model/porty.h"
#include "model/tablici.h"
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
        pult::Sbros_Sostoyaniya();
        const bool prochitan = pult::Chtenie_Dannih();
        o.Prov(prochitan && !pult::oshibka_dat, "READ", QStringLiteral("Chtenie_Dannih reports an error"));
        if (!prochitan) return 1;
        o.Prov(pult::Prov_Nalichiya_Blokov(), "READ", QStringLiteral("a block is missing"));
        o.Prov(pult::Postroenie_Tablic(), "READ", QStringLiteral("Postroenie_Tablic reports an error"));
        o.Prov(soobsh.skolko == 0, "READ", QStringLiteral("the reader showed %1 message(s)").arg(soobsh.skolko));
        if (o.oshibok > 0) return 1;
        QFile f(pult::Put_Faila(QStringLiteral("data.dat")));
        f.open(QIODevice::ReadOnly);
        linecheck::Prov_Dannie(o, f.readAll());
        linecheck::Prov_Kartinka(o, pult::Put_Faila(QStringLiteral("Pult.bmp")));
    } catch (const std::exception &e) {
        std::fprintf(stderr, "FAIL EXC: %s\n", e.what());
        ++o.oshibok;
    }
    std::printf("linecheck: %d checks, %d failed\n", o.pravil, o.oshibok);
    return o.oshibok == 0 ? 0 : 1;
}
