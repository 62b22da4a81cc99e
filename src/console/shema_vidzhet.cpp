/** @file shema_vidzhet.cpp The diagram widget, the coalescing screen port and the main window's sizing rule. */
#include "console/shema_vidzhet.h"

#include "display/chasi.h"
#include "display/kartina.h"
#include "display/kompoziciya.h"
#include "display/lampi.h"
#include "display/miganie.h"
#include "display/sekzii.h"
#include "model/sim_loop.h"

#include <QMenuBar>
#include <QMouseEvent>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QStyle>
#include <QPaintEvent>
#include <QPainter>

namespace pult {

TRazmer_Okna Vich_Razmer_Okna(QSize ekran, int W, int H, int ramka_shir, int ramka_vis)
{
    TRazmer_Okna r;
    if (ekran == QSize(W, H)) {
        r.bez_ramki = true;
        r.klient_shir = W;
        r.klient_vis = H;
        return r;
    }
    if (ekran.width() < W) {
        r.gor_prokrutka = true;
        r.klient_shir = ekran.width() - ramka_shir;
    } else {
        r.klient_shir = W;
    }
    // A bordered window exactly as high as the screen would hide the diagram's bottom rows (the station keys)
    // under its border: it scrolls instead.
    if (ekran.height() < H || ekran.height() == H) {
        r.vert_prokrutka = true;
        r.klient_vis = ekran.height() - ramka_vis;
    } else {
        r.klient_vis = H - 1;
    }
    return r;
}

TRazmer_Okna Ust_Okno_Po_Vidu(QWidget *okno, QScrollArea *oblast, int menu_vis)
{
    QScreen *scr = okno->screen();
    const QRect ekran = scr ? scr->geometry() : QRect(0, 0, 1920, 1080);
    const int W = vid_mnemo.shir, H = vid_mnemo.vis;
    const int ramka_shir = okno->frameGeometry().width() - okno->geometry().width();
    const int ramka_vis = okno->frameGeometry().height() - okno->geometry().height() + menu_vis;
    const TRazmer_Okna r = Vich_Razmer_Okna(ekran.size(), W, H, ramka_shir, ramka_vis);
    if (oblast) {
        oblast->setHorizontalScrollBarPolicy(r.gor_prokrutka ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff);
        oblast->setVerticalScrollBarPolicy(r.vert_prokrutka ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff);
        oblast->setFrameShape(QFrame::NoFrame);
    }
    if (r.bez_ramki) {
        okno->setWindowFlag(Qt::FramelessWindowHint, true);
        okno->setFixedSize(ekran.size());
        okno->move(ekran.topLeft());
        return r;
    }
    okno->setWindowFlag(Qt::FramelessWindowHint, false);
    const int sb = okno->style()->pixelMetric(QStyle::PM_ScrollBarExtent);
    // The visible diagram area keeps the sizes computed; a scroll bar adds its own breadth beside it.
    const int shir = r.klient_shir + (r.vert_prokrutka ? sb : 0);
    const int vis = r.klient_vis + menu_vis + (r.gor_prokrutka ? sb : 0);
    okno->setFixedSize(std::min(shir, ekran.width() - ramka_shir), vis);
    return r;
}

void Ust_Pravoe_Menu(QMenuBar *menu, QAction *svernut, QAction *zakrit)
{
    auto *ugol = new QMenuBar(menu);
    ugol->addAction(svernut);
    ugol->addAction(zakrit);
    menu->setCornerWidget(ugol, Qt::TopRightCorner);
}

TShema_Vidzhet::TShema_Vidzhet(QWidget *parent) : QWidget(parent)
{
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
    shagi.Vikl_Podsvet = [] { Ust_Podsvet(0, 1); };
    shagi.Ris_Lamp = [](int lamp, int sost) { Ris_Lamp(lamp, sost); };
}

} // namespace pult
