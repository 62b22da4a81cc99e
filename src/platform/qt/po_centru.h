/** @file po_centru.h A window placed in the middle of the screen, as a form that asks for the screen's centre. */
#pragma once

class QScreen;
class QWidget;

namespace pult {

/** Moves the window w so that its middle (half its width and height from its corner) is the middle of the free
 *  area of screen s, the primary screen when s is null; with no screen at all it stays where it is. */
void Po_Centru_Ekrana(QWidget *w, const QScreen *s = nullptr);

} // namespace pult
