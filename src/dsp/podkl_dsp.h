/** @file podkl_dsp.h Plugging the duty officers' per-step routines into the simulation loop. */
#pragma once

namespace pult {

/** Fills the loop's hooks for the permission countdown, the task slots and the duty officers' reports.
 *  Called once at program start by the main window, and by tests. */
void Podkl_DSP();

} // namespace pult
