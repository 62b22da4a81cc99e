/** @file dvizhenie.h Plugging the train movement into the simulation loop. */
#pragma once

namespace pult {

/** Fills the loop's hook for the trains' movement step. Called once at program start, and by tests. */
void Podkl_Dvizhenie();

} // namespace pult
