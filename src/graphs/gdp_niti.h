/** @file gdp_niti.h The timetable threads on the normative graph. */
#pragma once

#include "graphs/geometriya.h"
#include "graphs/kanva.h"

namespace pult {

/** Draws the threads of one kind (0 even passenger, 1 odd passenger, 2 even freight, other odd freight) with
 *  their numbers, minute digits and start and end marks. The drawing stops at a thread that runs past its
 *  block (reported once at start-up). */
void Ris_Nit_GDP(TKanva &k, const TRaskladka &r, int vid);

} // namespace pult
