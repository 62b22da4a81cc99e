/** @file zapros_napr.h The request of a line section's block direction for a departure, as the duty officers
 *  make it: the interlocking plugs its routine in, so that the rooms above the model need not include it. */
#pragma once

#include <functional>

namespace pult {

/** Prepares the block direction for a departure of station st by route key e (the interlocking's
 *  Ust_Napr_Pereg); false when refused. Empty until the interlocking plugs it in. */
extern std::function<bool(int st, int e)> ust_napr_pereg;

/** Calls ust_napr_pereg; refused (false) while nothing is plugged in. */
inline bool Zapros_Napr_Pereg(int st, int e) { return ust_napr_pereg && ust_napr_pereg(st, e); }

} // namespace pult
