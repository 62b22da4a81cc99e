/** @file po_centru.cpp A window placed in the middle of the screen. */
#include "platform/qt/po_centru.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

namespace pult {

void Po_Centru_Ekrana(QWidget *w, const QScreen *s)
{
    if (!s) s = QGuiApplication::primaryScreen();
    if (!s) return;
    w->move(s->availableGeometry().center() - QPoint(w->width() / 2, w->height() / 2));
}

} // namespace pult
