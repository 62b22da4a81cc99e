/** @file prov_dannih_dsp.cpp The duty officers' data check at start-up. */
#include "dsp/prov_dannih_dsp.h"

#include "dsp/razreshenie.h"
#include "model/globals.h"
#include "model/pomoshniki.h"
#include "model/porty.h"
#include "model/prov_linii.h"
#include "model/tablici.h"

namespace pult {

namespace {

/** The throats of line variant 1 in slot order: station, parity of departures, line section. */
constexpr int gorloviny[12][3] = {
    {1, 1, 1}, {7, 0, 6}, {7, 0, 12}, {7, 1, 7}, {12, 0, 11}, {12, 1, 0},
    {1, 0, 0}, {1, 0, 0}, {3, 0, 2},  {3, 1, 3}, {5, 0, 4},   {5, 1, 5},
};

/** Sections the automation names by number. */
constexpr int sekzii[] = {1,   8,   9,   14,  15,  16,  19,  50,  51,  71,  78,  111, 112, 128, 136, 183, 184,
                          193, 194, 195, 204, 300, 309, 310, 311, 313, 314, 321, 322, 323, 324, 325};
/** Lamps the automation names by number. */
constexpr int lampi[] = {270, 271, 288, 289, 298, 299, 307, 308, 309, 311, 312, 344,
                         605, 606, 607, 608, 609, 610, 611, 612};

} // namespace

// Each test hands back the reporting call's result at once, so later tests can rely on the earlier
// ones having passed.
bool Prov_Dannih_DSP()
{
    if (variant_uchastka != 1) return true;
    // The exact count comes first because both loops below index slots 0 to 11 without a further
    // bounds test.
    if (Zadan_DSP.Count() != 12) return Oshibka_Formata(Blok::Gorl_Stanz);
    for (size_t i = 0; i < 12; ++i) {
        const TRec_Zadan_DSP &z = Zadan_DSP.Item(i);
        // Order matters as well as content, since the arrival and pass checks address a slot by
        // its number.
        if (z.gorl_stanz != gorloviny[i][0] || z.gorl_chet != gorloviny[i][1] || z.gorl_pereg != gorloviny[i][2])
            return Oshibka_Formata(Blok::Gorl_Stanz);
        // The section number is used as an index into Pereg: slot 2 names section 12, so at least
        // 13 records are needed.
        if (z.gorl_pereg >= Pereg.Count()) return Oshibka_Formata(Blok::Gorl_Stanz);
    }
    for (size_t i = 0; i < 12; ++i) {
        const TRec_Zadan_DSP &z = Zadan_DSP.Item(i);
        // Line section 0 marks a throat without departures (slots 5, 6 and 7); Slot_Otpr skips
        // these too, so no permission lamp is required.
        if (z.gorl_pereg == 0) continue;
        // Lamp_Razr also gives 0 for a station record outside its block or a lamp number beyond
        // the table, so those faults end here too.
        if (Lamp_Razr(z.gorl_stanz, z.gorl_chet) == 0)
            return Oshibka_Dannih(QStringLiteral("Data_Graph_Fragm: у станции %1 нет лампы разрешения на отправление %2")
                                      .arg(z.gorl_stanz)
                                      .arg(z.gorl_chet == 0 ? QStringLiteral("четных") : QStringLiteral("нечетных")));
    }
    // Sost would quietly report a missing section as never free; the highest number, 325, needs
    // kol_sekz of at least 326.
    for (int s : sekzii)
        if (s >= kol_sekz) return Oshibka_Dannih(QStringLiteral("ДСП: нет секции %1H в data.dat").arg(Hex4(s)));
    for (int l : lampi)
        if (l >= kol_lamp) return Oshibka_Dannih(QStringLiteral("ДСП: нет лампы %1 в data.dat").arg(l));
    return true;
}

} // namespace pult
