/** @file miganie.cpp Flashing route-key lamps: start, stop, the phase change and painting a lamp that may flash. */
#include "display/miganie.h"

#include "display/lampi.h"
#include "model/globals.h"

#include <algorithm>

namespace pult {

int32_t mig_faza = 0;

int Lamp_Mig(int i)
{
    if (i < 0 || i >= kol_mig_lamp)
        Oshibka(QStringLiteral("Индекс мигающей лампы %1 вне списка Data_Mig_Lamp (%2)").arg(i).arg(kol_mig_lamp));
    return Dat(nach_data_mig_lamp() + static_cast<uint32_t>(i));
}

/** The dark-phase look of a remembered state: red stays red, everything else is dark. */
static int Temnaya_Faza(int s) { return s == Lamp::Krasn ? Lamp::Krasn : Lamp::Temno; }

void Ust_Mig_Lamp(int i, int vkl)
{
    const int lamp = Lamp_Mig(i);
    uint8_t &m = sost_mig_lamp[static_cast<size_t>(i)];
    const bool migaet = (m & 0x0F) == 1;
    if (vkl == 1) {
        // A second start would remember the lit phase as the lamp's real state: keep the first.
        if (migaet) return;
        const int s = std::min<int>(sost_lamp[static_cast<size_t>(lamp)], Lamp::Zelen);
        m = static_cast<uint8_t>(s * 16 + 1);
        Ris_Lamp(lamp, mig_faza == 1 ? Lamp::Svetlo : Temnaya_Faza(s));
    } else {
        // Stopping a lamp that does not flash would paint it dark whatever its state: leave it.
        if (!migaet) return;
        const int s = m >> 4;
        m = 0;
        Ris_Lamp(lamp, s);
    }
}

void Ris_Faza_Mig(int faza)
{
    mig_faza = faza == 1 ? 1 : 0;
    for (int i = 0; i < kol_mig_lamp; ++i) {
        const uint8_t m = sost_mig_lamp[static_cast<size_t>(i)];
        if ((m & 0x0F) != 1) continue;
        Ris_Lamp(Lamp_Mig(i), mig_faza == 1 ? Lamp::Svetlo : Temnaya_Faza(m >> 4));
    }
}

void Ris_Lamp_Mig(int lamp, int s)
{
    for (int i = 0; i < kol_mig_lamp && i < 255; ++i) {
        if (Lamp_Mig(i) != lamp) continue;
        uint8_t &m = sost_mig_lamp[static_cast<size_t>(i)];
        if ((m & 0x0F) != 1) break;
        const int z = std::min(s, Lamp::Zelen);
        m = static_cast<uint8_t>(z * 16 + 1);
        if (mig_faza != 1) Ris_Lamp(lamp, Temnaya_Faza(z));
        return;
    }
    Ris_Lamp(lamp, s);
}

} // namespace pult
