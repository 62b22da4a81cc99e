/** @file sloi_okon.h The windows kept above the console: the open boxes and the task dialog, with or without a
 *  window manager.
 *
 * The stay-on-top hint is a request to a window manager; with none (a bare X server) the window raised last is on
 * top, and handing the keyboard back to the console raises it over every box. So every window of the program that
 * is shown, hidden, raised or activated makes the kept windows come up again above it, in their own order: the one
 * shown last on top. Raising only restacks: it never takes the keyboard from the window that has it. */
#pragma once

#include <QList>
#include <QRect>

class QWidget;

namespace pult {

/** What a kept window is. */
enum class Vid_Verhnego {
    Korobka, ///< a message box: new boxes are placed clear of it
    Okno,    ///< a dialog kept above the console (the task dialog)
};

/** Keeps okno, while it is shown, above every other window of the program. The registration ends with the window. */
void Derzhat_Nad_Pultom(QWidget *okno, Vid_Verhnego vid);

/** Whether okno is one of the windows kept above the console. */
bool Derzhitsya_Nad_Pultom(const QWidget *okno);

/** Brings every shown kept window up again, in its order (the last shown on top). */
void Podnyat_Verhnie();

/** The frames of the shown boxes, the oldest first, without krome. */
QList<QRect> Ramki_Korobok(const QWidget *krome = nullptr);

/** Where a new box of this frame size goes among the open boxes (their frames) on the free area ekran of a
 *  screen: the first one in the middle; each next one clear of every open box, next to one of them (under it,
 *  over it, right, left; the newest first), so that every box can be read; when no place is free, one title line
 *  (stroka px) down and right of the newest. Always inside ekran when the box fits on it. Returns the frame's top
 *  left corner. */
QPoint Mesto_Korobki(QSize ramka, const QList<QRect> &otkritie, const QRect &ekran, int stroka);

/** Places box okno (shown or about to be shown, its size known) by Mesto_Korobki among the other open boxes, on
 *  the free area of the primary screen. */
void Razmestit_Korobku(QWidget *okno);

} // namespace pult
