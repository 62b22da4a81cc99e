/** @file selektor.h The selector-box mechanism: a box that lets the simulation run on while it waits.
 *
 * A box opened inside a simulation step cannot rely on the timer whose slot is running that step: Qt does
 * not deliver a timer again while its own slot is still inside. So every open box brings a pacer timer of
 * its own nesting level, and all pacers are gated by the one running flag timer1_vkl. Boxes stack; nested
 * local loops return in reverse order of opening, so a box opened first returns only after the later ones. */
#pragma once

class QDialog;

namespace pult {

/** Shows a dialog non-modally and waits in a local event loop until it is finished, while a 1 ms pacer of
 *  this level calls Timer1Timer() whenever the simulation runs. Returns the dialog's result code. The dialog
 *  is not deleted. */
int Jdat_Okna(QDialog *okno);

/** How many selector boxes are waiting now (0 in the top-level loop). Shutting down must wait for 0. */
int Glubina_Selektora();

} // namespace pult
