/** @file normativ.h Normative times of the timetable: a train's planned time and required stop at a station, the
 *  distance to its passenger stopping point, and the bounded walks of the plan and thread blocks they read. */
#pragma once

#include "model/poezd.h"

#include <cstdint>
#include <functional>

namespace pult {

/** Minutes of the day of a timetable time HHMM. */
inline int Minuti_Grafika(int hhmm) { return hhmm / 100 * 60 + hhmm % 100; }
/** Minutes of the day of the simulated clock. */
int Tek_Minuti();

/** Walks the records of Data_Plan_Form (10 words, or 11 + list length when word 9 is not 0): calls rec with the
 *  start of every record until the end marker or until rec returns false. Returns false when the block ends, or
 *  a record would run past it, before the end marker was met (nothing is reported: the callers decide). */
bool Prohod_Plana(const std::function<bool(uint32_t)> &rec);

/** The start of the first timetable thread of train kind vid (1 freight, 2 passenger) that lists number nom
 *  among its four numbers, in the block of the number's parity; -1 when there is none (number 0 has none).
 *  The walk never runs past its block. */
int64_t Find_Nit(int vid, int nom);
/** The triple (station, arrival, departure) of station stanz in the thread starting at nit, up to and including
 *  the thread's last station; -1 when the thread does not list the station. */
int64_t Find_Troika(uint32_t nit, int stanz);

/** Normative time of train nom of kind vid at station stanz, in minutes:
 *  rejim 1 the planned time there (arrival, or departure for a pass; 0 = no plan time);
 *  rejim 0 the stop the train must make there (0 = none).
 *  The freight stop reads the train's origin and destination from poezd (null: the first train on the line that
 *  carries the number; none: a train formed elsewhere and bound elsewhere). Draws random additions. */
int Vich_Vremya_Graf(int stanz, int vid, int nom, int rejim, const TRec_Poezd *poezd = nullptr);

/** Distance in dm from position poz (km × 10000 + dm) to the passenger stopping point ahead in direction napr
 *  within 4 km, when train nom of kind 2 must stop there; 0 = none (and for every other kind). The stopping point
 *  of station sdelano (its stop already made) is passed over; 0 passes over none. */
int Vich_Rasst_Ost(int64_t poz, int vid, int nom, int napr, int sdelano = 0);

} // namespace pult
