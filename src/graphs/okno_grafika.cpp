/** @file okno_grafika.cpp What the three graph windows share. */
#include "graphs/okno_grafika.h"

#include "graphs/kartinki.h"

#include "model/globals.h"
#include "platform/qt/klavishi_vk.h"
#include "platform/qt/podskazki.h"
#include "platform/sys/sistema.h"

#include <QApplication>
#include <QCursor>
#include <QGridLayout>
#include <QKeyEvent>
#include <QPainter>
#include <QScreen>
#include <QScrollBar>
#include <QStyle>
#include <QToolTip>
#include <cstdlib>

namespace pult {

// Scrolls, drags and repaints a picture that the window points to but does not own, so the picture
// must outlive the window. The field turns mouse events into picture coordinates and hands them,
// with paint and wheel events, to the window. Keys, wheel, bars and dragging all end in Ust_Poz,
// which clamps the position, brings the bars into line and repaints. Scrolling and the end of a
// drag also move the coupled window through Sledovat, which passes nothing on, so two windows
// coupled to each other do not loop. Changes of the picture are gathered by a timer; a hidden
// window catches up in showEvent.
TGrafiki &Grafiki_Okna(TGrafiki *g, void (TGrafiki::*sozdat)())
{
    TGrafiki &r = g ? *g : Grafiki();
    // The window's constructor already reads the picture's size for its ranges, so the picture has
    // to be made before that.
    if (sozdat) (r.*sozdat)();
    return r;
}

// A settings list too short to hold entry 9 counts as hints off.
bool Podskazki_Grafikov() { return mas_nastr.size() > 9 && mas_nastr[9] != 0; }

TPole_Grafika::TPole_Grafika(TOkno_Grafika *okno) : QWidget(okno), okno_(okno)
{
    // Without tracking, moves would arrive only with a button held, and the hints could not follow
    // the mouse.
    setMouseTracking(true);
    // Qt no longer clears the field before painting, so Risovat must cover every pixel of the
    // rectangle it is given.
    setAttribute(Qt::WA_OpaquePaintEvent);
    setFocusPolicy(Qt::NoFocus);
}

void TPole_Grafika::paintEvent(QPaintEvent *e)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing, false);
    okno_->Risovat(p, e->rect());
}

void TPole_Grafika::mousePressEvent(QMouseEvent *e) { okno_->Mysh_Nazhata(e, okno_->V_Kartinu(e->pos())); }
void TPole_Grafika::mouseMoveEvent(QMouseEvent *e) { okno_->Mysh_Dvizhenie(e, okno_->V_Kartinu(e->pos())); }
void TPole_Grafika::mouseReleaseEvent(QMouseEvent *e) { okno_->Mysh_Otpushena(e, okno_->V_Kartinu(e->pos())); }

void TPole_Grafika::wheelEvent(QWheelEvent *e)
{
    okno_->Koleso(e->angleDelta().y());
    e->accept();
}

TOkno_Grafika::TOkno_Grafika(const QString &zagolovok, const QImage *kartina, bool gorizontal)
    : QWidget(nullptr, Qt::Window | Qt::WindowStaysOnTopHint | Qt::WindowSystemMenuHint |
                           Qt::WindowMaximizeButtonHint | Qt::WindowCloseButtonHint),
      kartina_(kartina), gorizontal_(gorizontal)
{
    setWindowTitle(zagolovok);
    setFocusPolicy(Qt::StrongFocus);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, QColor(192, 192, 192));
    setPalette(pal);
    setAutoFillBackground(true);
    pole_ = new TPole_Grafika(this);
    h_bar_ = new QScrollBar(Qt::Horizontal, this);
    v_bar_ = new QScrollBar(Qt::Vertical, this);
    auto *g = new QGridLayout(this);
    g->setContentsMargins(0, 0, 0, 0);
    g->setSpacing(0);
    g->addWidget(pole_, 0, 0);
    g->addWidget(v_bar_, 0, 1);
    g->addWidget(h_bar_, 1, 0);
    // The bars take no focus, otherwise the arrow and page keys would go to them and not to
    // keyPressEvent.
    h_bar_->setFocusPolicy(Qt::NoFocus);
    v_bar_->setFocusPolicy(Qt::NoFocus);
    h_bar_->installEventFilter(this);
    v_bar_->installEventFilter(this);
    connect(h_bar_, &QScrollBar::valueChanged, this, [this](int v) { Ust_Poz(v, v_poz_); });
    connect(v_bar_, &QScrollBar::valueChanged, this, [this](int v) { Ust_Poz(h_poz_, v); });
    timer_hint_.setSingleShot(true);
    timer_hint_.setInterval(500);
    timer_hint_hide_.setSingleShot(true);
    timer_hint_hide_.setInterval(2500);
    connect(&timer_hint_, &QTimer::timeout, this, [this] {
        if (drag_) return;
        // The cursor's place is kept only when a hint really came up; Slezhenie_Podskazki measures
        // its 20 px from there.
        hint_ = Podskazka() ? QCursor::pos() : QPoint();
    });
    connect(&timer_hint_hide_, &QTimer::timeout, this, [this] {
        hint_ = {};
        QToolTip::hideText();
    });
    taimer_obnov_.setSingleShot(true);
    taimer_obnov_.setInterval(100);
    connect(&taimer_obnov_, &QTimer::timeout, this, [this] {
        // The ranges are renewed first because Ust_Poz returns early when the position stays the
        // same. The flag is dropped for a hidden window too, since showEvent renews the ranges and
        // repaints anyway.
        if (izmeneno_ && isVisible()) {
            // A picture that changed its size (a speed row more or less) changes the ranges.
            Ust_Polosi();
            Ust_Poz(h_poz_, v_poz_);
            pole_->update();
        }
        izmeneno_ = false;
    });
    // The window is as large as the screen: its ranges are known before it is first shown.
    if (QScreen *s = QGuiApplication::primaryScreen()) setGeometry(s->availableGeometry());
    Ust_Polosi();
}

// A vertical bar, when needed, takes its width from the field: a picture 2000 wide in a window
// 1900 wide with a bar of 17 gives 2000 - 1883 = 117. The window's own size is used, so the result
// does not wait for the layout.
int TOkno_Grafika::H_Diapazon() const
{
    const int bar = style()->pixelMetric(QStyle::PM_ScrollBarExtent);
    const bool v_nado = kartina_->height() > height();
    return std::max(0, kartina_->width() - (width() - (v_nado ? bar : 0)));
}

int TOkno_Grafika::V_Diapazon() const
{
    const int bar = style()->pixelMetric(QStyle::PM_ScrollBarExtent);
    const bool h_nado = gorizontal_ && kartina_->width() > width();
    return std::max(0, kartina_->height() - (height() - (h_nado ? bar : 0)));
}

void TOkno_Grafika::Ust_Polosi()
{
    const int hd = H_Diapazon(), vd = V_Diapazon();
    h_bar_->setVisible(gorizontal_ && hd > 0);
    v_bar_->setVisible(vd > 0);
    // With signals on, setRange could cut a bar's old value and send it back through Ust_Poz in
    // the middle of the update. Blocked, the bars follow the stored position and never change it
    // here.
    QSignalBlocker b1(h_bar_), b2(v_bar_);
    h_bar_->setRange(0, hd);
    v_bar_->setRange(0, vd);
    h_bar_->setPageStep(std::max(1, width()));
    v_bar_->setPageStep(std::max(1, height()));
    h_bar_->setValue(h_poz_);
    v_bar_->setValue(v_poz_);
}

void TOkno_Grafika::Ust_Poz(int h, int v)
{
    // A window made without horizontal scrolling stays at 0, whatever a key, a drag or the coupled
    // window asks for.
    h = gorizontal_ ? std::clamp(h, 0, H_Diapazon()) : 0;
    v = std::clamp(v, 0, V_Diapazon());
    if (h == h_poz_ && v == v_poz_) return;
    h_poz_ = h;
    v_poz_ = v;
    Ust_Polosi();
    pole_->update();
}

bool TOkno_Grafika::eventFilter(QObject *o, QEvent *e)
{
    // The wheel over a scroll bar steps as over the picture, not by the bar's own step.
    if (e->type() == QEvent::Wheel && (o == h_bar_ || o == v_bar_)) {
        Koleso(static_cast<QWheelEvent *>(e)->angleDelta().y());
        return true;
    }
    return QWidget::eventFilter(o, e);
}

void TOkno_Grafika::resizeEvent(QResizeEvent *e)
{
    QWidget::resizeEvent(e);
    Ust_Polosi();
    Ust_Poz(h_poz_, v_poz_);
}

void TOkno_Grafika::Scrolling(int delta, bool vertikalno)
{
    if (vertikalno)
        Ust_Poz(h_poz_, v_poz_ + delta);
    else
        Ust_Poz(h_poz_ + delta, v_poz_);
    if (drugoe) drugoe->Sledovat(*this, vertikalno ? delta : 0);
    // The picture has moved under a resting mouse, so the stored point is stale; the next move
    // only records a new one.
    mysh_ = {};
    hint_ = {};
}

void TOkno_Grafika::Sledovat(const TOkno_Grafika &vedushee, int delta_v)
{
    int v = v_poz_;
    // A leading window that cannot scroll gives no proportion: the vertical position stays.
    if (delta_v != 0 && vedushee.V_Diapazon() > 0)
        v += static_cast<int>(Okrugl(static_cast<double>(V_Diapazon()) * delta_v / vedushee.V_Diapazon()));
    Ust_Poz(vedushee.H_Poz(), v);
}

void TOkno_Grafika::Koleso(int delta)
{
    if (delta == 0) return;
    // A turn the other way starts a notch of its own.
    if ((koleso_ > 0) != (delta > 0)) koleso_ = 0;
    koleso_ += delta;
    // The remainder stays for the next event: three turns of 50 make 150, which scrolls once and
    // leaves 30.
    for (; koleso_ >= shag_kolesa; koleso_ -= shag_kolesa) Scrolling(-50, true);
    for (; koleso_ <= -shag_kolesa; koleso_ += shag_kolesa) Scrolling(50, true);
}

void TOkno_Grafika::Ust_Time_Line(int x)
{
    if (x == time_x_) return;
    const int bilo = time_x_;
    time_x_ = x;
    if (!isVisible()) return;
    // Only the old and the new column are repainted, each with a pixel to spare on both sides.
    pole_->update(QRect(bilo - h_poz_ - 1, 0, 3, pole_->height()));
    pole_->update(QRect(x - h_poz_ - 1, 0, 3, pole_->height()));
}

void TOkno_Grafika::Obnovit()
{
    izmeneno_ = true;
    // A running timer is not restarted; otherwise changes coming faster than every 100 ms would
    // put the repaint off for good.
    if (!taimer_obnov_.isActive()) taimer_obnov_.start();
}

void TOkno_Grafika::Risovat(QPainter &p, const QRect &r)
{
    p.fillRect(r, QColor(192, 192, 192));
    // The field rectangle is moved into picture coordinates and cut to the picture; what lies
    // outside keeps the grey fill.
    const QRect v = r.translated(h_poz_, v_poz_).intersected(kartina_->rect());
    if (!v.isEmpty()) p.drawImage(v.topLeft() - QPoint(h_poz_, v_poz_), *kartina_, v);
    if (time_x_ <= 0) return;
    // The time line: a dotted cyan column from y 80, 140 px shorter than the picture.
    const int x = time_x_ - h_poz_;
    if (x < r.left() - 1 || x > r.right() + 1) return;
    p.setPen(QColor(0, 255, 255));
    // y runs in picture coordinates, so the dots stay on the same picture rows while scrolling: a
    // height of 1000 gives 80 to 938.
    for (int y = 80; y < 80 + kartina_->height() - 140; y += 2) p.drawPoint(x, y - v_poz_);
}

bool TOkno_Grafika::Klavisha(int vk, Qt::KeyboardModifiers mod)
{
    if (mod != Qt::NoModifier) return false;
    // Page keys move by half the vertical range, End and Home by half the horizontal one, not to
    // the ends.
    const int pol_v = static_cast<int>(Okrugl(V_Diapazon() / 2.0));
    const int pol_h = static_cast<int>(Okrugl(H_Diapazon() / 2.0));
    switch (vk) {
    case VK::Escape: hide(); return true;
    case VK::Down: Scrolling(50, true); return true;
    case VK::Up: Scrolling(-50, true); return true;
    case VK::Right: Scrolling(50, false); return true;
    case VK::Left: Scrolling(-50, false); return true;
    case VK::Next: Scrolling(pol_v, true); return true;
    case VK::Prior: Scrolling(-pol_v, true); return true;
    case VK::End: Scrolling(pol_h, false); return true;
    case VK::Home: Scrolling(-pol_h, false); return true;
    default: return false;
    }
}

void TOkno_Grafika::keyPressEvent(QKeyEvent *e)
{
    // A held scrolling key goes on scrolling as the keyboard repeats it; a held Esc hides the window once.
    if (e->isAutoRepeat() && VK_Klavishi(e) == VK::Escape) {
        e->accept();
        return;
    }
    if (Klavisha(VK_Klavishi(e), Modifikatori(e))) {
        e->accept();
        return;
    }
    QWidget::keyPressEvent(e);
}

void TOkno_Grafika::changeEvent(QEvent *e)
{
    QWidget::changeEvent(e);
    // This event comes on both gaining and losing activation; on losing it, the timers stop so
    // that no hint pops up over another window.
    if (e->type() != QEvent::ActivationChange) return;
    if (isActiveWindow()) {
        FormActivate();
    } else {
        timer_hint_.stop();
        timer_hint_hide_.stop();
        QToolTip::hideText();
    }
}

void TOkno_Grafika::FormActivate()
{
    timer_hint_.stop();
    timer_hint_hide_.stop();
    mysh_ = {};
    hint_ = {};
    if (pri_aktivacii) pri_aktivacii();
}

void TOkno_Grafika::Pokazat()
{
    show();
    raise();
    activateWindow();
    setFocus();
}

void TOkno_Grafika::showEvent(QShowEvent *e)
{
    // Maximised: as large as the screen's free area, whoever shows the window.
    if (QScreen *s = screen() ? screen() : QGuiApplication::primaryScreen())
        if (geometry() != s->availableGeometry()) setGeometry(s->availableGeometry());
    QWidget::showEvent(e);
    // Without a window manager the window may not become active by itself: its activation work runs anyway.
    if (pri_aktivacii) pri_aktivacii();
    Ust_Polosi();
    pole_->update();
}

void TOkno_Grafika::Pereklyuchit()
{
    if (isVisible())
        hide();
    else
        Pokazat();
}

void TOkno_Grafika::Mysh_Nazhata(QMouseEvent *e, QPoint x) { Nachat_Panoramu(x); }

void TOkno_Grafika::Mysh_Dvizhenie(QMouseEvent *e, QPoint x)
{
    if (drag_) Panorama(x);
    Slezhenie_Podskazki(x, false);
}

void TOkno_Grafika::Mysh_Otpushena(QMouseEvent *e, QPoint x) { Zakonchit_Panoramu(x); }

void TOkno_Grafika::Nachat_Panoramu(QPoint x)
{
    drag_tochka_ = x;
    drag_ = true;
    hint_ = {};
    vpos0_ = v_poz_;
    pole_->setCursor(Qt::SizeAllCursor);
}

void TOkno_Grafika::Panorama(QPoint x)
{
    const int h = h_poz_, v = v_poz_;
    // Both points are picture points, so the gripped one is brought back under the cursor: gripped
    // at 500 with scroll 100, a cursor now over 480 gives 100 + 20 = 120, and the same field point
    // shows 500 again.
    Ust_Poz(h - (x.x() - drag_tochka_.x()), v - (x.y() - drag_tochka_.y()));
    // At the end of a range the grip moves to the point now under the cursor, so pulling back
    // scrolls at once and need not first make up the overshoot.
    if (h_poz_ == h) drag_tochka_.setX(x.x());
    if (v_poz_ == v) drag_tochka_.setY(x.y());
}

void TOkno_Grafika::Zakonchit_Panoramu(QPoint x)
{
    pole_->unsetCursor();
    timer_hint_.stop();
    const bool bilo = drag_;
    drag_ = false;
    // The coupled window stays still during the drag and gets the whole vertical shift here; with
    // a shift of 0 it still takes over the horizontal position.
    mysh_ = x;
    // The start position is that of this press, so a release after keyboard scrolling moves nothing.
    if (drugoe && bilo) drugoe->Sledovat(*this, v_poz_ - vpos0_);
}

void TOkno_Grafika::Slezhenie_Podskazki(QPoint x, bool ctrl)
{
    // Over a graph only the window's own hints come up, never the toolkit's.
    Ust_Zaderjku_Podskazki(zaderjka_podskazki_max);
    if (!ctrl && mysh_.x() > 0 && x != mysh_) {
        // Stored before the hint is asked for, because Podskazka takes its text from this point.
        mysh_ = x;
        const QPoint p = QCursor::pos();
        if (std::abs(p.x() - hint_.x()) > 20 || std::abs(p.y() - hint_.y()) > 20) {
            // Each move far from the last hint restarts the wait, so a hint comes only after the
            // mouse has rested for 500 ms.
            if (!drag_) timer_hint_.start();
            Skrit_Podskazku();
            hint_ = {};
        } else if (!drag_) {
            if (!timer_hint_.isActive()) timer_hint_.start();
            // Within 20 px of the last hint the text is renewed at once, without the wait; where
            // there is none, the place is forgotten and the wait applies again.
            if (!Podskazka()) hint_ = {};
        }
    }
    mysh_ = x;
}

bool TOkno_Grafika::Podskazka()
{
    if (!Podskazki_Grafikov()) return false;
    const QString t = Tekst_Podskazki(mysh_);
    if (t.isEmpty()) return false;
    QToolTip::showText(QCursor::pos(), t, pole_);
    // Restarted with every hint shown, so the 2.5 seconds count from the latest one.
    timer_hint_hide_.start();
    return true;
}

void TOkno_Grafika::Skrit_Podskazku() { QToolTip::hideText(); }

void TOkno_Grafika::Sbros_Podskazki()
{
    // With no mouse point stored, the next move only records one, and it takes a further move to
    // start the wait for a hint.
    mysh_ = {};
    hint_ = {};
}

} // namespace pult
