/** @file shema_vidzhet.cpp The diagram widget, the coalescing screen port and the main window's sizing rule. */
#include "console/shema_vidzhet.h"

#include "display/chasi.h"
#include "display/kartina.h"
#include "display/kompoziciya.h"
#include "display/lampi.h"
#include "display/miganie.h"
#include "display/sekzii.h"
#include "model/sim_loop.h"

#include <algorithm>

#include <QMenuBar>
#include <QMouseEvent>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QStyle>
#include <QPaintEvent>
#include <QPainter>

namespace pult {

// Works out the main window's size from plain numbers, applies it to the real window, and paints
// the composed picture inside it. Vich_Razmer_Okna decides without touching a widget;
// Ust_Okno_Po_Vidu measures the screen and the frame, asks it, and then sets scroll bars, flags,
// size and position. Repaint requests from the model go through TEkran_Shema, which queues one
// update() of the widget, and paintEvent then copies image_mnem and image_clock. After a new
// composition Ust_Razmer has to run, because the widget's fixed size is taken from image_mnem
// there.
TRazmer_Okna Vich_Razmer_Okna(const TEkran_Okna &e, int W, int H)
{
    TRazmer_Okna r;
    if (e.ekran == QSize(W, H)) {
        r.bez_ramki = true;
        r.klient_shir = r.okno_shir = W;
        r.klient_vis = r.okno_vis = H - 1;
        return r;
    }
    // The room inside the border and below a menu bar; a scroll bar in one direction takes room from the
    // other, so the two decisions are made until they hold together.
    const int shir = std::max(1, e.dostupno.width() - e.ramka_shir);
    const int vis = std::max(1, e.dostupno.height() - e.ramka_vis - e.menu_vis);
    // Two passes are enough, since a bar once found necessary stays necessary. With shir 1000, vis
    // 700, a bar of 16, W 990 and H - 1 = 750, pass one finds no horizontal bar but a vertical
    // one; pass two has 984 left for 990, so both bars are on and the viewport is 984 x 684.
    for (int i = 0; i < 2; ++i) {
        r.gor_prokrutka = W > shir - (r.vert_prokrutka ? e.prokrutka : 0);
        r.vert_prokrutka = H - 1 > vis - (r.gor_prokrutka ? e.prokrutka : 0);
    }
    r.klient_shir = r.gor_prokrutka ? shir - (r.vert_prokrutka ? e.prokrutka : 0) : W;
    r.klient_vis = r.vert_prokrutka ? vis - (r.gor_prokrutka ? e.prokrutka : 0) : H - 1;
    r.okno_shir = r.klient_shir + (r.vert_prokrutka ? e.prokrutka : 0);
    r.okno_vis = r.klient_vis + (r.gor_prokrutka ? e.prokrutka : 0) + e.menu_vis;
    return r;
}

TRazmer_Okna Ust_Okno_Po_Vidu(QWidget *okno, QScrollArea *oblast, int menu_vis)
{
    QScreen *scr = okno->screen();
    const QRect ekran = scr ? scr->geometry() : QRect(0, 0, 1920, 1080);
    const QRect dostupno = scr ? scr->availableGeometry() : ekran;
    TEkran_Okna e;
    e.ekran = ekran.size();
    e.dostupno = dostupno.size();
    e.ramka_shir = okno->frameGeometry().width() - okno->geometry().width();
    e.ramka_vis = okno->frameGeometry().height() - okno->geometry().height();
    e.menu_vis = menu_vis;
    e.prokrutka = okno->style()->pixelMetric(QStyle::PM_ScrollBarExtent);
    const TRazmer_Okna r = Vich_Razmer_Okna(e, vid_mnemo.shir, vid_mnemo.vis);
    if (oblast) {
        oblast->setHorizontalScrollBarPolicy(r.gor_prokrutka ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff);
        oblast->setVerticalScrollBarPolicy(r.vert_prokrutka ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff);
        oblast->setFrameShape(QFrame::NoFrame);
    }
    // Changing the flags of a shown window hides it: only a real change is made.
    if (bool(okno->windowFlags() & Qt::FramelessWindowHint) != r.bez_ramki)
        okno->setWindowFlag(Qt::FramelessWindowHint, r.bez_ramki);
    okno->setFixedSize(r.okno_shir, r.okno_vis);
    if (r.bez_ramki) {
        okno->move(ekran.topLeft());
    } else {
        // Kept inside the available area: a window that scrolls starts at its top left corner.
        QPoint p = okno->pos();
        // QRect::right() is the last pixel inside, hence the + 1. An area from 0 to 1919, a window
        // of 1000 and a border of 8 give 1919 + 1 - 1000 - 8 = 912 as the rightmost position.
        const int max_x = dostupno.right() + 1 - r.okno_shir - e.ramka_shir;
        const int max_y = dostupno.bottom() + 1 - r.okno_vis - e.ramka_vis;
        // std::clamp needs its upper bound not below the lower one; the inner max keeps that true
        // when the window is wider than the area, and the left edge wins.
        p.setX(std::clamp(p.x(), dostupno.left(), std::max(dostupno.left(), max_x)));
        p.setY(std::clamp(p.y(), dostupno.top(), std::max(dostupno.top(), max_y)));
        okno->move(p);
    }
    return r;
}

void Ust_Pravoe_Menu(QMenuBar *menu, QAction *svernut, QAction *zakrit)
{
    // The corner bar shows the caller's own QAction objects; addAction does not take ownership, so
    // they must outlive the menu.
    auto *ugol = new QMenuBar(menu);
    ugol->addAction(svernut);
    ugol->addAction(zakrit);
    menu->setCornerWidget(ugol, Qt::TopRightCorner);
}

TShema_Vidzhet::TShema_Vidzhet(QWidget *parent) : QWidget(parent)
{
    // Qt no longer clears the background first, so paintEvent has to cover the whole requested
    // rectangle itself, which is why it fills black while there is no picture.
    setAttribute(Qt::WA_OpaquePaintEvent);
    setMouseTracking(true);
    Ust_Razmer();
}

void TShema_Vidzhet::Ust_Razmer()
{
    const QSize r = image_mnem.isNull() ? QSize(1, 1) : image_mnem.size();
    setFixedSize(r);
    update();
}

QSize TShema_Vidzhet::sizeHint() const { return image_mnem.isNull() ? QSize(1, 1) : image_mnem.size(); }

void TShema_Vidzhet::paintEvent(QPaintEvent *e)
{
    QPainter p(this);
    const QRect r = e->rect();
    if (image_mnem.isNull()) {
        p.fillRect(r, Qt::black);
        return;
    }
    p.drawImage(r.topLeft(), image_mnem, r);
    // Drawn after the diagram so that the clock lies on top; Qt clips it to the area being
    // repainted.
    if (!image_clock.isNull()) p.drawImage(QPoint(vid_mnemo.chasi_x + 6, 6), image_clock);
}

void TShema_Vidzhet::mouseMoveEvent(QMouseEvent *e)
{
    emit Mysh_Dvizh(e->position().toPoint(), e->buttons(), e->modifiers());
}

void TShema_Vidzhet::mousePressEvent(QMouseEvent *e)
{
    emit Mysh_Najata(e->position().toPoint(), e->button(), e->modifiers());
}

void TShema_Vidzhet::mouseReleaseEvent(QMouseEvent *e)
{
    emit Mysh_Otpushena(e->position().toPoint(), e->button(), e->modifiers());
}

void TEkran_Shema::Obnovit()
{
    // Any number of requests before the event loop next runs make one repaint of the changed area.
    ++zaprosi_;
    if (!v_ || ozhidaet_) return;
    ozhidaet_ = true;
    QMetaObject::invokeMethod(
        v_,
        [this] {
            // Cleared before the changed area is taken, so a request made from here on queues a
            // new call instead of being lost.
            ozhidaet_ = false;
            const QRect r = Vzyat_Izmeneniya();
            if (!r.isEmpty()) v_->update(r);
        },
        Qt::QueuedConnection);
}

void Podkluchit_Displei()
{
    shagi.Ris_Cifra_Chas = [](int poz, int cifra) { Ris_Cifra_Chas(poz, cifra); };
    shagi.Ris_Dvoetochie = [](bool gorit) { Ris_Dvoetochie(gorit); };
    shagi.Ris_Faza_Mig = [](int faza) { Ris_Faza_Mig(faza); };
    shagi.Vikl_Podsvet = [] {
        if (podsvet_vkl) Ust_Podsvet(0, 1);
    };
    shagi.Ris_Lamp = [](int lamp, int sost) { Ris_Lamp(lamp, sost); };
}

} // namespace pult
