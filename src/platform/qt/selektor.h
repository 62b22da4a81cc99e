/** @file selektor.h The selector-box mechanism: a box that lets the simulation run on while it waits.
 *
 * A box opened inside a simulation step cannot rely on the timer whose slot is running that step: Qt does
 * not deliver a timer again while its own slot is still inside. So every open box brings a pacer timer of
 * its own nesting level, and all pacers are gated by the one running flag timer1_vkl. Boxes stack; nested
 * local loops return in reverse order of opening, so a box opened first returns only after the later ones. */
#pragma once

#include <QTimer>

#include <functional>

class QDialog;

namespace pult {

/** What every pacer drives on each of its events: the simulation loop's timer event, handed in by the
 *  program once at start-up (the loop gates itself on its running flag). Empty: a pacer drives nothing. */
void Ust_Sobytie_Pacera(std::function<void()> sobytie);

/** A pacer of one nesting level: while it lives, a 1 ms timer calls the pacers' event (Ust_Sobytie_Pacera),
 *  and the level counts as a box waiting (Glubina_Selektora). Create one around every local loop that may be
 *  entered from inside a step. */
class TPacer_Urovnya {
public:
    TPacer_Urovnya();
    ~TPacer_Urovnya();
    TPacer_Urovnya(const TPacer_Urovnya &) = delete;
    TPacer_Urovnya &operator=(const TPacer_Urovnya &) = delete;

private:
    QTimer taimer_;
};

/** Shows a dialog non-modally and waits in a local event loop until it is finished, while a pacer of this
 *  level drives the simulation. Returns the dialog's result code. The dialog is not deleted. */
int Jdat_Okna(QDialog *okno);

/** How many boxes are waiting in their own loops now (0 in the top-level loop). A step or handler suspended
 *  under a box still uses the lists: nothing may be freed under it, and a program ended under it must not
 *  return into it (the console's close ends the process at once). */
int Glubina_Selektora();

} // namespace pult
