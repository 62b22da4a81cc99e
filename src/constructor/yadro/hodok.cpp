/** @file hodok.cpp The constructor's walker and distance over the topology, groups laid to track 1. */
#include "constructor/yadro/hodok.h"

#include "model/globals.h"
#include "model/topologiya.h"

namespace pult {

int Sl_Sekz_Kons(int s, int d) { return Vich_Sl_Sekz(s, d, Gruppi::Na_Put1); }

QString Rasstoyanie(int ot, int do_)
{
    if (do_ == 0) return {};
    int s = ot;
    long long summa = Vich_Dlina_Sekz(s);
    // A direction-1 path that closes on itself would never reach do_: no section is passed twice in
    // kol_sekz steps without a circle.
    for (int shag = 0; s != do_; ++shag) {
        if (shag >= kol_sekz) return QStringLiteral("нет пути");
        s = Sl_Sekz_Kons(s, 1);
        if (s == 0) return QStringLiteral("Тупик");
        summa += Vich_Dlina_Sekz(s);
    }
    return QStringLiteral("%1,%2 м").arg(summa / 10).arg(summa % 10);
}

} // namespace pult
