/** @file ostanovka.h The distance a train needs to come to a stand from where it runs now, as its driver brakes. */
#pragma once

#include "model/poezd.h"

namespace pult {

/** The distance in dm a train needs to stand still from now when a stop appears ahead of it: the run while its
 *  acceleration is wound down, the braking from the speed it has then, and the seconds before its driver acts.
 *  0 for a train at a stand. */
int Vich_Put_Ostanovki(const TRec_Poezd &p);

} // namespace pult
