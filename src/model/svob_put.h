/** @file svob_put.h A free track of a duty-officer station for a train that is to be taken in. */
#pragma once

namespace pult {

/** Track filters of Find_Svob_Put. */
namespace Filtr_Put {
constexpr int Vse = 0;     ///< every track
constexpr int Park_A = 1;  ///< only the tracks of the "А" park (above 100)
constexpr int Svoi = 2;    ///< only the station's own tracks (below 100)
} // namespace Filtr_Put

/** A free track of station st for a train of kind vid (1 freight, 2 passenger, 3 shunting, 4 light engine)
 *  under the filter, or 0. The station's tracks are its consecutive Data_Put records from the first one that
 *  is a station track; a track counts when it passes the filter, its class suits the kind (no kind ever gets
 *  a class-4 record, which is no station track), its section is free and no task slot of the station names
 *  it. A passenger train takes the first such track at stations 1 and 12 and the last elsewhere; any other
 *  kind one of them at random. Only line variant 1 has stations with slots: in another variant, and at a
 *  station without slots, the result is 0. */
int Find_Svob_Put(int st, int vid, int filtr);

} // namespace pult
