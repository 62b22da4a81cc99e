/** @file sekzii.h Track-section states and their lamps, line-section arrows and the switch-position highlight. */
#pragma once

#include <cstdint>

namespace pult {

extern bool podsvet_vkl; ///< the "Подсвет" highlight is on

/** Sets section s to state a (0 free, 1 odd train, 2 even train, 3 occupied, 4 locked) and repaints its lamps;
 *  requests 5 (highlighted) and 6 (normal) repaint only. Section 0 does nothing. */
void Ust_Sekz(int s, int a);
/** Paints one switch section's common lamps and those of the branch its switch lies on, in lamp colour c;
 *  with h = 1 the highlight of the selected station turns it light yellow. */
void Ris_Sekz_Str(int s, int c, int h);
/** Tests the block sections of line section k (mode 0 none occupied, 1 all free, 2/3 no passenger head in
 *  state 2/1). A line section without block sections answers true. */
bool Prov_Sekz_Pereg(int k, int rejim);
/** Paints the arrow pair of line section k's current block direction in lamp colour c. */
void Ris_Napr_Pereg(int k, int c);
/** Paints (cvet 2) or removes (0) the highlight of the selected station; with obnov = 1 also sets podsvet_vkl. */
void Ust_Podsvet(int cvet, int obnov);
/** Runs f with the highlight taken off before and put back after, when it is on (and usl holds): a change
 *  of switches, directions or locked sections under it would leave the highlight of the old state. */
template <class F>
void Pod_Podsvetom(bool usl, F f)
{
    const bool vkl = usl && podsvet_vkl;
    if (vkl) Ust_Podsvet(0, 0);
    f();
    if (vkl) Ust_Podsvet(2, 0);
}
/** Reverse lookup for the constructor: the section of a lamp, its switch and branch (0 common, 1 plus,
 *  2 minus; 255 none). */
void Find_Sekz_Lamp(int lamp, int &sekz, int &str, int &vetv);

} // namespace pult
