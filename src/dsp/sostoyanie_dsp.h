/** @file sostoyanie_dsp.h The duty officers' reads and writes of section, lamp and switch-group states by the
 *  numbers they name: a number outside its table is no section (never free), no lamp (never lit) and no
 *  group (nothing written), so that a number the data lacks never reads past a table. */
#pragma once

#include "model/globals.h"

namespace pult::dsp {

constexpr int kol_grupp = 16; ///< duty officers' switch groups

/** The state of section s, or -1 for no section (0 or beyond the table). */
inline int Sost(int s) { return s > 0 && static_cast<size_t>(s) < sost_sekz.size() ? sost_sekz[static_cast<size_t>(s)] : -1; }
/** Section s exists and is free. */
inline bool Svob(int s) { return Sost(s) == 0; }
/** The state of lamp l, or -1 for no lamp. */
inline int Lampa(int l) { return l > 0 && static_cast<size_t>(l) < sost_lamp.size() ? sost_lamp[static_cast<size_t>(l)] : -1; }
/** Lays switch group g for track put at once (no throw). */
inline void Gruppa(int g, int put)
{
    if (g >= 0 && g < kol_grupp) sost_gr_str[static_cast<size_t>(g)] = static_cast<uint8_t>(put);
}
/** The track switch group g is laid for, 0 for no group. */
inline int Gr(int g) { return g >= 0 && g < kol_grupp ? sost_gr_str[static_cast<size_t>(g)] : 0; }

} // namespace pult::dsp
