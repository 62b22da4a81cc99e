/** @file podskazki.cpp The application's hint delay, through the style hint every control's hint timer reads. */
#include "platform/qt/podskazki.h"

#include <QApplication>
#include <QMouseEvent>
#include <QPointer>
#include <QProxyStyle>
#include <QTimer>
#include <QToolTip>
#include <QWidget>
#include <algorithm>

namespace pult {

namespace {

int zaderjka = zaderjka_podskazki_std; ///< the delay in ms

/** The application's own style with the hint delay taken from here. */
class TStil_Podskazok : public QProxyStyle {
public:
    int styleHint(StyleHint h, const QStyleOption *o, const QWidget *w, QStyleHintReturn *r) const override
    {
        if (h == SH_ToolTip_WakeUpDelay) return zaderjka;
        return QProxyStyle::styleHint(h, o, w, r);
    }
};

/** Sets a raised delay back on every pointer move over the control it watches. */
class TSlejka : public QObject {
public:
    using QObject::QObject;
    bool eventFilter(QObject *o, QEvent *e) override
    {
        if (e->type() == QEvent::MouseMove)
            Vosst_Zaderjku_Podskazki(qobject_cast<QWidget *>(o), static_cast<QMouseEvent *>(e)->position().toPoint());
        return QObject::eventFilter(o, e);
    }
};

bool podkl = false; ///< the style is in place

} // namespace

void Podkl_Zaderjku_Podskazki()
{
    if (podkl || !qApp) return;
    // The proxy wraps the style in use, so every control looks as before.
    QApplication::setStyle(new TStil_Podskazok);
    podkl = true;
}

int Zaderjka_Podskazki() { return zaderjka; }

void Ust_Zaderjku_Podskazki(int ms) { zaderjka = std::max(0, ms); }

void Otmenit_Podskazku(QWidget *w, QPoint p)
{
    QToolTip::hideText();
    if (!w) return;
    // The toolkit arms the hint of the control under the pointer on each move with the delay of that moment, so
    // the move that set the delay back armed it with the raised one: the hint is asked for here instead, as the
    // toolkit does, once the pointer has rested on the control for the delay now in force.
    QPointer<QWidget> kuda(w);
    QTimer::singleShot(zaderjka, w, [kuda, p] {
        if (!kuda || !kuda->underMouse() || QToolTip::isVisible()) return;
        QHelpEvent e(QEvent::ToolTip, p, kuda->mapToGlobal(p));
        QApplication::sendEvent(kuda, &e);
    });
}

bool Vosst_Zaderjku_Podskazki(QWidget *w, QPoint p)
{
    if (zaderjka <= zaderjka_podskazki_std) return false;
    zaderjka = zaderjka_podskazki_std;
    Otmenit_Podskazku(w, p);
    return true;
}

void Vosst_Zaderjku_Nad(QWidget *w)
{
    if (!w) return;
    w->setMouseTracking(true);
    w->installEventFilter(new TSlejka(w));
}

} // namespace pult
