/** @file miganie.h Flashing lamps (the pressed route keys) and their lit and dark phases. */
#pragma once

#include <cstdint>

namespace pult {

extern int32_t mig_faza; ///< 1 in the lit phase of the flashing lamps, 0 in the dark phase (saved state)

/** Starts (vkl = 1) or stops (any other value) the flashing of entry i of Data_Mig_Lamp. Starting a lamp
 *  that already flashes or stopping one that does not changes nothing. */
void Ust_Mig_Lamp(int i, int vkl);
/** Switches every flashing lamp to the lit (faza = 1) or the dark phase. */
void Ris_Faza_Mig(int faza);
/** Sets the state of a lamp that may be flashing: a flashing lamp remembers it and shows it when it stops. */
void Ris_Lamp_Mig(int lamp, int s);
/** The lamp number of flashing entry i (entry i of Data_Mig_Lamp), checked. */
int Lamp_Mig(int i);

} // namespace pult
