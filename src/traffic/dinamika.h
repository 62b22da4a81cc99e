/** @file dinamika.h Helpers of the trains' dynamics shared by the driving control and the movement step. */
#pragma once

#include "model/poezd.h"
#include "model/topologiya.h"

#include <cstdint>

namespace pult {

constexpr int max_proekcii = 1024;  ///< bound of every projected run of seconds (a speed falls in at most ~260)

/** True when s is a block section (1000 m or more); section 0 is none. */
bool Blok_Uchastok(int s);
/** The most sections a walk along the track may visit: the size of the section table. A walk longer than
 *  that runs round a cycle of the line data. */
int Predel_Prohoda();
/** a − b as a byte that stops at 0 and 255 (a target or speed that would wrap round). */
uint8_t Bait_Minus(int a, int b);
/** Moves the train's kilometre by dm decimetres (negative: back), carrying into and borrowing from km. */
void Sdvig_Km(TRec_Poezd &p, int dm);

} // namespace pult
