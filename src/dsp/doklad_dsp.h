/** @file doklad_dsp.h The duty officers talk to the dispatcher: trains placed at the terminal stations,
 *  arrival, departure and passing reports, ready-for-departure reports and questions, and trains sent out of
 *  the line at the end of their stop. */
#pragma once

namespace pult {

/** The per-step routine (line variant 1 only): the placing at Сургут, the two placings at Нижневартовск-I,
 *  then every train in its own tenth. At most one report or question per step, except after a declined
 *  question. */
void Doklad_DSP();

/** The length of a train in conventional wagons of 140 dm, rounded half to even. */
int Vagonov(int dlina_dm);

} // namespace pult
