/** @file razreshenie.h Departure permissions: the station's permission lamp and the countdown of its 120 s. */
#pragma once

namespace pult {

/** The permission lamp of station st for departures of parity chet (0 even, 1 odd): word 9 + chet of the
 *  station's Data_Graph_Fragm record. 0 when the station has none or its record is not in the block; lamp 0
 *  is station 1's name plate, so 0 always means "no permission possible here". */
int Lamp_Razr(int st, int chet);

/** True when the departure permission of station st for parity chet is lit (its lamp light yellow). A station
 *  without a permission lamp never has one. */
bool Razr_Gorit(int st, int chet);

/** Puts the permission lamp of station st for parity chet out (a duty officer used it); the countdown goes on
 *  and ends by itself. Nothing for a station without the lamp. */
void Pogasit_Razr(int st, int chet);

/** Once per step: every station's even, then odd, permission count steps in its own tenth; at 0 its phase is
 *  cleared and its lamp goes dark. Runs in every line variant. */
void Razresh_Otschet();

} // namespace pult
