/** @file sim_loop.h The simulation loop: pacing against the tick count, the speed, the pause, one step. */
#pragma once

#include <functional>

namespace pult {

/** The per-step routines of the other subsystems and the loop's drawing, called by Shag_Modeli in a fixed
 *  order. Each subsystem fills its own members at start-up; an empty member is skipped, so the loop never
 *  changes when a subsystem is added. */
struct TShagi {
    // The diagram (the clock, the blinking, the end of a station's selection).
    std::function<void(int poz, int cifra)> Ris_Cifra_Chas; ///< clock digit at position 0..3, code 10 = blank
    std::function<void(bool gorit)> Ris_Dvoetochie;          ///< the clock colon lit (true) or dark
    std::function<void(int faza)> Ris_Faza_Mig;              ///< flashing lamps: 1 lit phase, 0 dark phase
    std::function<void()> Vikl_Podsvet;                      ///< selection ended: highlight off if it is on
    std::function<void(int lamp, int sost)> Ris_Lamp;        ///< a lamp slot painted in a state

    // The per-step routines, in the order they run.
    std::function<void()> Perevod_Strel;      ///< switches being thrown
    std::function<void()> Obrab_Zapros_Marsh; ///< route requests
    std::function<void()> Smena_Napr;         ///< line-section direction changes
    std::function<void()> Zvonok;             ///< approach bells
    std::function<void()> Kontrol_Marsh;      ///< set routes and signals to close
    std::function<void()> Razresh_Otschet;    ///< departure-permission timers
    std::function<void()> Dvizhenie;          ///< trains
    std::function<void()> Vip_Zadan_DSP;      ///< duty officers' tasks (variant 1 only)
    std::function<void()> Doklad_DSP;         ///< duty officers' reports (variant 1 only)
    std::function<void()> Obrab_Plan;         ///< timetable plans
    std::function<void()> Gen_Negraf_Poezd;   ///< non-scheduled trains
    std::function<void()> Obrab_Ocheredei;    ///< every approach queue, in index order
    /** Graph time lines: x on the time axis; each graph window subtracts its own scroll position. */
    std::function<void(int x)> Ust_Time_Line;
    std::function<void()> ClearPGD;           ///< stale forecast lines wiped (every 5 minutes)
    /** The saved state: rebuilt in memory (pisat = false) or rebuilt and written (pisat = true). */
    std::function<void(bool pisat)> Sohr_Sostoyanie;

    /** After the steps of an event, in test mode only: the constructor's label colours. */
    std::function<void()> Posle_Shagov_Test;
};
/** The hooks in use (all empty until the subsystems plug in). */
extern TShagi shagi;

/** One event of the simulation timer: paces simulated time against GetTickCount() and runs as many
 *  100-ms steps as the speed says. Does nothing while the simulation is paused (timer1_vkl false).
 *  Re-entrant: a selector box opened inside a step drives nested events. */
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

/** How many steps are in progress (above 1 only while a box opened inside a step runs nested steps).
 *  Nothing may be freed while it is above 0, and an end of the program then must not return into the
 *  suspended steps. */
int Glubina_Shaga();

} // namespace pult
