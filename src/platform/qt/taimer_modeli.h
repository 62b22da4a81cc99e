/** @file taimer_modeli.h The main simulation timer: a 1 ms timer whose events drive the loop while it runs. */
#pragma once

#include <QObject>
#include <QTimer>

namespace pult {

/** The simulation's timer (the console's Timer1). It ticks every millisecond, as often as the window system
 *  allows, and passes each event to Timer1Timer() while the running flag timer1_vkl is set; the pacing rule
 *  of the loop, not the event count, decides when a step runs. Enabling and disabling is the flag
 *  (Start_Modeli, the pause toggle), so the timer itself only starts and stops with the main window. */
class TTaimer_Modeli : public QObject {
    Q_OBJECT
public:
    explicit TTaimer_Modeli(QObject *roditel = nullptr);
    /** Starts delivering events (the main window calls it once it exists). */
    void Zapusk();
    /** Stops delivering events (shut-down). */
    void Ostanov();

private:
    QTimer taimer_;
};

} // namespace pult
