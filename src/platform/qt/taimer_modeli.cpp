/** @file taimer_modeli.cpp The main simulation timer. */
#include "platform/qt/taimer_modeli.h"

#include <utility>

namespace pult {

TTaimer_Modeli::TTaimer_Modeli(std::function<void()> sobytie, QObject *roditel)
    : QObject(roditel), sobytie_(std::move(sobytie))
{
    taimer_.setTimerType(Qt::PreciseTimer);
    taimer_.setInterval(1);
    // An empty sobytie_ has to be skipped because calling an empty std::function throws; with this
    // as the context object, the connection ends when the timer object is destroyed.
    connect(&taimer_, &QTimer::timeout, this, [this] {
        if (sobytie_) sobytie_();
    });
}

void TTaimer_Modeli::Zapusk() { taimer_.start(); }

void TTaimer_Modeli::Ostanov() { taimer_.stop(); }

} // namespace pult
