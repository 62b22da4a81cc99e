/** @file hodok.h The layout constructor's walk along the track: the next section and the distance between two. */
#pragma once

#include <QString>

namespace pult {

/** The section after s in direction d (1 odd, 0 even) by the switches as they lie, every duty officer's
 *  group taken as laid to track 1 (the layout is walked without duty officers); 0 at a dead end. */
int Sl_Sekz_Kons(int s, int d);

/** The length from section ot to section do_ going in direction 1, both end sections included, as the
 *  constructor shows it: metres with one decimal and " м" ("600,0 м"), "Тупик" when the track ends first,
 *  "нет пути" when do_ is not reached within kol_sekz sections (the track runs in a circle), "" for do_ = 0. */
QString Rasstoyanie(int ot, int do_);

} // namespace pult
