/** @file zavisimosti.h Plugging the interlocking's per-step routines into the simulation loop. */
#pragma once

namespace pult {

/** Fills the loop's hooks for switches, route requests, direction changes, bells and route supervision,
 *  and the end of a selection (highlight off, plate lamp dark) where the diagram has not plugged its own.
 *  Called once at program start by the main window, and by tests. */
void Podkl_Zavisimosti();

/** The loaded line's interlocking at rest: no request or set route, every section free, every lamp dark and
 *  still, every switch normal with no throw pending. Line sections and the selection are left as they are. */
void Zavisimosti_V_Pokoe();

} // namespace pult
