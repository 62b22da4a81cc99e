/** @file taimer_modeli.h The main simulation timer: a 1 ms timer whose events drive the loop while it runs. */
#pragma once

#include <QObject>
#include <QTimer>

#include <functional>

namespace pult {

/** The simulation's timer (the console's Timer1). It ticks every millisecond, as often as the window system
 *  allows, and passes each event to the event it was given (the loop's timer event, which does nothing while
 *  the simulation is paused); the pacing rule of the loop, not the event count, decides when a step runs.
 *  Enabling and disabling is the loop's running flag, so the timer itself only starts and stops with the
 *  main window. */
class TTaimer_Modeli : public QObject {
    Q_OBJECT
public:
    /** sobytie: what each event drives. */
    explicit TTaimer_Modeli(std::function<void()> sobytie, QObject *roditel = nullptr);
    /** Starts delivering events (the main window calls it once it exists). */
    void Zapusk();
    /** Stops delivering events (shut-down). */
    void Ostanov();

private:
    QTimer taimer_;
    std::function<void()> sobytie_;
};

} // namespace pult
