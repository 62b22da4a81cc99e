/** @file ris_gid.h Plotting the trains on the executed-movement graph as they run, and the line and label
 *  helpers the normative graph shares. */
#pragma once

#include "graphs/geometriya.h"
#include "graphs/kanva.h"

namespace pult {

struct TRec_Poezd;

/** The colour word of a composition code. */
uint32_t Cvet_Tip_Sostav(int kod);
/** A line from the pen position to (x, y) in the composition's colour; empty trains (codes 7, 8, 9) get a
 *  dark red companion line one pixel to the right. The pen ends at (x, y). */
void Ris_Liniya_GID(TKanva &k, int x, int y, int kod);
/** A label along the segment (x1, y1) → (x2, y2), beside it on the left of the direction of travel, in the
 *  canvas's font colour; numbers joined by "/" go to a second line while too long. A level segment gets no
 *  label. The pen and the font stay as they were. */
void Text_Pod_Uglom(TKanva &k, int x2, int y2, int x1, int y1, const QString &tekst);
/** The planned minute of the day of passenger train nom at station stanz (arrival, or departure when it
 *  passes); -1 when no thread of the number lists the station. */
int Plan_Min_Pass(int nom, int stanz);

/** Plots one worked train (once per simulated second). put, stanz: the track and station of the head's
 *  section (0 when it is no station track); svetofor: the aspect ahead. Keeps the train's gid_* fields and may
 *  schedule the duty officer's pass report. */
void Ris_GID(TKanva &k, const TRaskladka &r, TRec_Poezd &p, int put, int stanz, int svetofor);

} // namespace pult
