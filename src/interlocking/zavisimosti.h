/** @file zavisimosti.h Plugging the interlocking's per-step routines into the simulation loop. */
#pragma once

namespace pult {

/** Fills the loop's hooks for switches, route requests, direction changes, bells and route supervision,
 *  and the end of a selection (highlight off, plate lamp dark) where the diagram has not plugged its own.
 *  Called once at program start by the main window, and by tests. */
void Podkl_Zavisimosti();

} // namespace pult
