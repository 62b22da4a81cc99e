/** @file sbros_displeya.h The display's own state back to that of a program before its first picture. */
#pragma once

namespace pult {

/** Clears the display's state: no diagram picture, no changed area, the highlight off, the dark flashing
 *  phase, the default brightness and background, no view. Runs with every Sbros_Sostoyaniya. */
void Sbros_Displeya();

} // namespace pult
