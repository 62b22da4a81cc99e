/** @file sim_loop.h The simulation loop: pacing against the tick count, the speed, the pause, one step. */
#pragma once

namespace pult {

/** One event of the simulation timer: paces simulated time against GetTickCount() and runs as many
 *  100-ms steps as the speed says. Re-entrant: a selector box opened inside a step drives nested events. */
void Timer1Timer();
/** One simulated step of 100 ms, every per-step routine in its fixed order. */
void Shag_Modeli();
/** Faster by one, up to 500 (only while running). */
void ActionPlusExecute();
/** Back to real time (only while running); also used by every selector message. */
void ActionMinusExecute();
/** The pause toggle. */
void ActionPExecute();
/** Starts the simulation: tick marks := now, the timer enabled. */
void Start_Modeli();

} // namespace pult
