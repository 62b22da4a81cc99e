/** @file strelki.cpp Switches: the once-per-second throw under the group interlock. */
#include "display/sekzii.h"
#include "interlocking/marshruti.h"
#include "interlocking/otschet_smeni.h"
#include "model/globals.h"

namespace pult {

namespace {

/** The group interlock: true when switch i belongs to a group one of whose sections is not free. The lookups
 *  run for every group, as the data may name a section twice; a C of 0 in a three-section type is left out
 *  rather than looked up (it is no section). */
bool Zanyata_Gruppa(int i)
{
    for (const TRec_Data_Gr_Str &g : mas_gr_str) {
        const bool tri = g.tip_gr != 1 && g.tip_gr != 2 && g.sekz_c != 0;
        const int na = Strel.VichNomStr(g.sekz_a);
        const int nb = Strel.VichNomStr(g.sekz_b);
        const int nc = tri ? Strel.VichNomStr(g.sekz_c) : -1;
        if (na != i && nb != i && nc != i) continue;
        if (!Sekz_Svobodna(g.sekz_a) || !Sekz_Svobodna(g.sekz_b) || (tri && !Sekz_Svobodna(g.sekz_c))) return true;
    }
    return false;
}

/** True when one of the (at most two) switch sections of switch i is not free. */
bool Zanyati_Svoi_Sekzii(int i)
{
    int najdeno = 0;
    for (const TRec_Data_Str &r : mas_str) {
        if (r.nom_str != i) continue;
        if (!Sekz_Svobodna(r.sekz_str)) return true;
        if (++najdeno == 2) break;
    }
    return false;
}

} // namespace

void TStrel::Perevod()
{
    for (size_t i = 1; i < Count(); ++i) {
        TRec_Strel *st = GetItem(i);
        if (!st || st->polojenie_cel == 2 || st->faza_perevoda != tek_desyat) continue;
        const int n = static_cast<int>(i);
        if (Zanyata_Gruppa(n) || Zanyati_Svoi_Sekzii(n) || Strelka_Pod_Sv(n)) continue;
        st = GetItem(i); // a box shown by a lookup runs no step, but take the record afresh all the same
        Otschet_Smeni(st->polojenie, st->polojenie_cel, st->schet_perevoda, st->faza_perevoda);
    }
}

} // namespace pult
