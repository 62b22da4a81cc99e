/** @file taimer_modeli.cpp The main simulation timer. */
#include "platform/qt/taimer_modeli.h"

#include "interlocking/sim_loop.h"
#include "model/globals.h"

namespace pult {

TTaimer_Modeli::TTaimer_Modeli(QObject *roditel) : QObject(roditel)
{
    taimer_.setTimerType(Qt::PreciseTimer);
    taimer_.setInterval(1);
    connect(&taimer_, &QTimer::timeout, this, [] {
        if (timer1_vkl) Timer1Timer();
    });
}

void TTaimer_Modeli::Zapusk() { taimer_.start(); }

void TTaimer_Modeli::Ostanov() { taimer_.stop(); }

} // namespace pult
