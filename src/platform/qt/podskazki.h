/** @file podskazki.h The application's hint delay: how long the pointer rests on a control before the control's
 *  own hint comes up. The graph windows raise it while the pointer is over a graph (they show hints of their own
 *  there); the controls with hints set it back when the pointer moves over them. */
#pragma once

#include <QPoint>
#include <climits>

class QWidget;

namespace pult {

constexpr int zaderjka_podskazki_std = 500;     ///< the normal delay, ms
constexpr int zaderjka_podskazki_max = INT_MAX; ///< the largest delay: no automatic hint comes up

/** Makes the delay govern the hints of every control (once; needs the application object). */
void Podkl_Zaderjku_Podskazki();
/** The delay in ms. */
int Zaderjka_Podskazki();
/** Sets the delay (below 0 counts as 0). */
void Ust_Zaderjku_Podskazki(int ms);
/** Cancels the pending hint and hides the one on screen; control w, under the pointer at its point p, counts
 *  its delay anew from now (none: the hint is only hidden). */
void Otmenit_Podskazku(QWidget *w = nullptr, QPoint p = {});
/** A raised delay goes back to the normal one, the pending hint cancelled (w and p as there). True when it was
 *  raised. */
bool Vosst_Zaderjku_Podskazki(QWidget *w = nullptr, QPoint p = {});
/** Every pointer move over control w sets a raised delay back (w gets mouse tracking). */
void Vosst_Zaderjku_Nad(QWidget *w);

} // namespace pult
