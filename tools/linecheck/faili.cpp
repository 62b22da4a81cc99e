/** @file faili.cpp The files beside data.dat: the recorded phrases of each duty officer's voice, and no file of a run. */
#include "proverka.h"

#include "model/globals.h"
#include "platform/sys/sistema.h"

#include <QDir>

using namespace pult;

namespace linecheck {

void Prov_Faili(TOtchet &o)
{
    uint32_t p = nach_data_stanz();
    for (int st = 1; st <= 13; ++st) {
        const int golos = Dat(p);
        p += 2 + Dat(p + 1);
        if (golos == 0) continue;
        // voice 2 speaks from "man", any other from "woman"
        const QString papka = QStringLiteral("Sound\\%1\\%2\\").arg(st, 2, 10, QLatin1Char('0')).arg(golos == 2 ? "man" : "woman");
        o.Prov(Fail_Est(papka + QStringLiteral("disp1.wav")), "A1", QStringLiteral("station %1 has no %2disp1.wav").arg(st).arg(papka));
    }
    const QDir d(Rabochii_Katalog());
    for (const QString &f : d.entryList(QDir::Files)) {
        const QString m = f.toLower();
        o.Prov(!(m.startsWith(QStringLiteral("save")) && m.endsWith(QStringLiteral(".sav"))) && m != QStringLiteral("gdp.bmp") &&
                   m != QStringLiteral("gid.bmp") && m != QStringLiteral("pgd.bmp") && m != QStringLiteral("speed.bmp"),
               "A2", QStringLiteral("%1 belongs to a run, not to the data set").arg(f));
    }
}

} // namespace linecheck
