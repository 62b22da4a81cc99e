/** @file svob_put.cpp The free-track search of the placing of trains and of the formation. */
#include "model/svob_put.h"

#include "model/globals.h"
#include "platform/sys/sistema.h"

#include <vector>

namespace pult {

namespace {

constexpr uint32_t dlina_put = 7; ///< words per Data_Put record
constexpr int klass_ne_put = 4;   ///< a record that is no station track

/** The track of task slot i, 0 when the slot holds none or does not exist. */
int Put_Slota(size_t i)
{
    const TRec_Zadan_DSP *z = i < Zadan_DSP.Count() ? Zadan_DSP.GetItem(i) : nullptr;
    return z ? z->zadan_put : 0;
}

/** The slots whose tasks keep a track of station st busy; empty for a station without slots. */
std::vector<size_t> Sloti_Stanz(int st)
{
    switch (st) {
    case 1: return {0, 6, 7};
    case 7: return {1, 2, 3};
    case 12: return {4, 5};
    default: return {};
    }
}

/** True when the class of a track suits the kind of train. */
bool Klass_Goden(int klass, int vid)
{
    switch (vid) {
    case 1: return klass == 1 || klass == 3;
    case 2: return klass == 2 || klass == 3;
    case 3:
    case 4: return klass < 5 && klass != klass_ne_put;
    default: return false;
    }
}

/** True when no task slot of station st names track put (and, at station 1, track 1 is not needed by a task
 *  of slot 0 on the "А" park, whose route runs over track 1). */
bool Put_Ne_Zanyat_Zadaniem(int st, int put)
{
    const std::vector<size_t> sloti = Sloti_Stanz(st);
    for (size_t i : sloti)
        if (Put_Slota(i) == put) return false;
    if (st == 1 && put == 1 && Put_Slota(0) > 100) return false;
    return true;
}

} // namespace

int Find_Svob_Put(int st, int vid, int filtr)
{
    if (variant_uchastka != 1 || Sloti_Stanz(st).empty()) return 0;
    if (!nach_blokov[static_cast<int>(Blok::Put)].naiden) return 0;
    const uint32_t konec = Konec_Bloka(Blok::Put);
    std::vector<int> puti;
    bool nashli = false;
    for (uint32_t z = nach_data_put(); z + dlina_put <= konec && Dat(z) != konec_bloka; z += dlina_put) {
        const int sekz = Dat(z), stanz = Dat(z + 3), put = Dat(z + 4), klass = Dat(z + 5);
        if (!nashli) {
            if (stanz != st || klass == klass_ne_put) continue;
            nashli = true;
        } else if (stanz != st) {
            break;
        }
        if (filtr == Filtr_Put::Park_A && put <= 100) continue;
        if (filtr == Filtr_Put::Svoi && put >= 100) continue;
        if (!Klass_Goden(klass, vid)) continue;
        if (sekz <= 0 || sekz >= kol_sekz || sost_sekz[static_cast<size_t>(sekz)] != 0) continue;
        if (!Put_Ne_Zanyat_Zadaniem(st, put)) continue;
        puti.push_back(put);
    }
    if (puti.empty()) return 0;
    if (vid == 2) return st == 1 || st == 12 ? puti.front() : puti.back();
    return puti[static_cast<size_t>(Random(static_cast<int>(puti.size())))];
}

} // namespace pult
