/** @file dvizhenie.h Plugging the train movement into the simulation loop. */
#pragma once

namespace pult {

struct TRec_Poezd;

/** Fills the loop's hook for the trains' movement step and the interlocking's stopping distance of a train.
 *  Called once at program start, and by tests. */
void Podkl_Dvizhenie();

/** Draws a new distance margin `zapas_rasst` for train p, as a worked second does when the limit under a coasting
 *  train changes. */
void Vich_Zapas_Rasst(TRec_Poezd &p);

} // namespace pult
