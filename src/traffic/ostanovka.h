/** @file ostanovka.h The distance a train needs to come to a stand from where it runs now, as its driver brakes. */
#pragma once

#include "model/poezd.h"

namespace pult {

/** The distance in dm a train needs to stand still from now when a stop appears ahead of it: the run while its
 *  acceleration is wound down, the braking from the speed it has then, and the seconds before its driver acts.
 *  0 for a train at a stand. */
int Vich_Put_Ostanovki(const TRec_Poezd &p);
/** True when the end of the first block section ahead of the train (its head's own when that is one) is nearer
 *  than the train needs to stop: a stop aspect there came too late for it. */
bool Pozdno_Dlya_Ostanovki(const TRec_Poezd &p);

} // namespace pult
