/** @file topologiya.h Track topology queries: next section, length, signal, speed limit, station track. */
#pragma once

#include "model/globals.h"
#include "model/tablici.h"

#include <QString>
#include <algorithm>

namespace pult {

constexpr int dlina_bloka = 10000; ///< a section of this many dm or more is a block section

/** How a duty officer's switch group word of Data_Sl_Sekz is followed. */
enum class Gruppi {
    Po_Polozheniyu, ///< onto the track the group is laid to (sost_gr_str); one laid nowhere is reported
    Na_Put1,        ///< onto track 1, silently: the layout constructor walks the layout without duty officers
    Tiho,           ///< as laid, but one laid nowhere ends the walk unreported: a look ahead of a train, where a
                    ///< group not laid for it yet is no fault of the line
};

/** The section that follows s in direction d (1 odd, 0 even); 0 = the track ends. Section 0 has none.
 *  Trains, routes and duty officers follow the groups as they are laid; only the layout constructor's own
 *  walker passes Gruppi::Na_Put1. */
int Vich_Sl_Sekz(int s, int d, Gruppi gruppi = Gruppi::Po_Polozheniyu);

/** The length of section s in decimetres with its switch as it lies; 0 for section 0 or on a data error. */
int Vich_Dlina_Sekz(int s);

/** The signal lamp at the end of s in direction d; 0 = none (also for section 0). */
int Vich_Sv_Sekz(int s, int d);

/** True when the signal at the end of s in direction d is green and leads back onto s. */
bool Prov_Sv_Otkr(int s, int d);

/** The speed limit of s for a train kind (1..4) in decimetres per second; 0 for section 0. */
int Vich_Ogr_Skor(int s, int vid);

/** Vich_Stanz_Put for a section that the line's index has no entry for, or before the index is built. */
int Vich_Stanz_Put_Bez_Indeksa(int s, int rezhim);

/** The station track that s is: rezhim 1 gives its station code, any other its track number; 0 when s
 *  is no station track (records of class 4 are skipped). Inline: the step asks it many times a second. */
inline int Vich_Stanz_Put(int s, int rezhim)
{
    const std::vector<TStanz_Put> &t = indeks_linii.stanz_put; // empty until the index is built
    if (s >= 0 && static_cast<size_t>(s) < t.size()) [[likely]] {
        const TStanz_Put &sp = t[static_cast<size_t>(s)];
        if (sp.est) return rezhim == 1 ? sp.stanz : sp.put;
        if (indeks_linii.put_celikom) return 0;
    }
    return Vich_Stanz_Put_Bez_Indeksa(s, rezhim);
}

/** The section of track put of station stanz (class 4 records included); 0 when there is none. */
int Vspom2(int stanz, int put);

/** The name of track n for a message, in the case the template asks for: "с *-го", "на *-й", "*-й",
 *  "по *-му" or "". Another template is reported and leaves rezultat as it was. */
void Put_Str(int n, const QString &shablon, QString &rezultat);

/** The same, returning the name (empty after a wrong template). */
QString Put_Str(int n, const QString &shablon);

/** True when uslovie holds for every section after s in direction d up to and including the next block section.
 *  A track that ends first gives v_tupike; a walk visiting more sections than the table has runs round a cycle:
 *  false. Inline and without a function object: the aspect of every block end asks it. */
template <class Uslovie>
bool Do_Bloka(int s, int d, Uslovie uslovie, bool v_tupike)
{
    s = Vich_Sl_Sekz(s, d);
    for (int shag = 0, predel = std::max<int>(kol_sekz, 1); s != 0 && shag <= predel; ++shag) {
        if (!uslovie(s)) return false;
        if (Vich_Dlina_Sekz(s) >= dlina_bloka) return true;
        s = Vich_Sl_Sekz(s, d);
    }
    return s == 0 && v_tupike;
}

} // namespace pult
