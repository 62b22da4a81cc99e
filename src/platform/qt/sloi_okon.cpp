/** @file sloi_okon.cpp The windows kept above the console, and the place of a new box among the open ones. */
#include "platform/qt/sloi_okon.h"

#include <QApplication>
#include <QEvent>
#include <QPointer>
#include <QScreen>
#include <QStyle>
#include <QTimer>
#include <QWidget>
#include <algorithm>
#include <vector>

namespace pult {

namespace {

constexpr int zazor = 4; ///< px between two boxes placed side by side

struct TVerhnee {
    QPointer<QWidget> okno;
    Vid_Verhnego vid;
};

/** The kept windows in their stacking order (the last one on top), and the filter that watches every window of
 *  the program for what may have put another window over them. */
class TSloi : public QObject {
public:
    static TSloi &Ya()
    {
        static TSloi *s = new TSloi; // lives as long as the program
        return *s;
    }

    void Dobavit(QWidget *okno, Vid_Verhnego vid)
    {
        if (qApp && prilozhenie_ != qApp) {
            prilozhenie_ = qApp;
            qApp->installEventFilter(this);
        }
        Ubrat(okno);
        spisok_.push_back({okno, vid});
    }

    void Podnyat()
    {
        Ochistit();
        podnimaem_ = true;
        for (const TVerhnee &v : spisok_)
            if (v.okno->isVisible()) v.okno->raise();
        // A modal window is the only one that takes input, and an open menu goes the moment it is left: nothing
        // may lie over them.
        QWidget *modalnoe = QApplication::activeModalWidget();
        if (modalnoe && Nomer(modalnoe) < 0) modalnoe->raise();
        if (QWidget *menu = QApplication::activePopupWidget()) menu->raise();
        podnimaem_ = false;
    }

    bool Derzhitsya(const QWidget *w) const { return Nomer(w) >= 0; }

    QList<QRect> Ramki(const QWidget *krome)
    {
        Ochistit();
        QList<QRect> r;
        for (const TVerhnee &v : spisok_)
            if (v.vid == Vid_Verhnego::Korobka && v.okno != krome && v.okno->isVisible())
                r.push_back(v.okno->frameGeometry());
        return r;
    }

    /** The window manager's frame round a shown box (none without a window manager). */
    QMargins Pole(const QWidget *krome)
    {
        for (auto it = spisok_.rbegin(); it != spisok_.rend(); ++it) {
            const QWidget *w = it->okno;
            if (!w || w == krome || !w->isVisible() || it->vid != Vid_Verhnego::Korobka) continue;
            const QRect f = w->frameGeometry(), g = w->geometry();
            return {g.left() - f.left(), g.top() - f.top(), f.right() - g.right(), f.bottom() - g.bottom()};
        }
        return {};
    }

protected:
    bool eventFilter(QObject *o, QEvent *e) override
    {
        const QEvent::Type t = e->type();
        if (t != QEvent::Show && t != QEvent::Hide && t != QEvent::ZOrderChange && t != QEvent::WindowActivate)
            return false;
        if (podnimaem_ || !o->isWidgetType()) return false;
        auto *w = static_cast<QWidget *>(o);
        // Menus, tool tips and pop-ups stay where Qt puts them.
        if (!w->isWindow() || (w->windowType() != Qt::Window && w->windowType() != Qt::Dialog)) return false;
        const int i = Nomer(w);
        if (i >= 0 && (t == QEvent::Show || t == QEvent::ZOrderChange)) {
            // Shown or raised on purpose: it goes on top of the others.
            const TVerhnee v = spisok_[static_cast<size_t>(i)];
            spisok_.erase(spisok_.begin() + i);
            spisok_.push_back(v);
        }
        if (t == QEvent::ZOrderChange && i < 0) {
            // Another window was raised just now (the console taking the keyboard back): come up over it at once.
            Podnyat();
            return false;
        }
        // A window shown is mapped only after its show event; a window manager raises a clicked window itself.
        // So the windows come up once the event is done.
        if (!zaplanirovano_) {
            zaplanirovano_ = true;
            QTimer::singleShot(0, this, [this] {
                zaplanirovano_ = false;
                Podnyat();
            });
        }
        return false;
    }

private:
    int Nomer(const QWidget *w) const
    {
        for (size_t i = 0; i < spisok_.size(); ++i)
            if (spisok_[i].okno == w) return static_cast<int>(i);
        return -1;
    }
    void Ubrat(const QWidget *w)
    {
        std::erase_if(spisok_, [w](const TVerhnee &v) { return v.okno == w; });
    }
    void Ochistit()
    {
        std::erase_if(spisok_, [](const TVerhnee &v) { return v.okno.isNull(); });
    }

    std::vector<TVerhnee> spisok_;
    QPointer<QCoreApplication> prilozhenie_;
    bool podnimaem_ = false;    ///< the windows are being raised now: their own raises change nothing
    bool zaplanirovano_ = false; ///< a raise is due once the current event is done
};

/** p moved so that a rectangle of size r starting there lies inside ekran (its top left corner when too big). */
QPoint V_Ekran(QPoint p, QSize r, const QRect &ekran)
{
    const int x = std::max(ekran.left(), std::min(p.x(), ekran.left() + ekran.width() - r.width()));
    const int y = std::max(ekran.top(), std::min(p.y(), ekran.top() + ekran.height() - r.height()));
    return {x, y};
}

} // namespace

void Derzhat_Nad_Pultom(QWidget *okno, Vid_Verhnego vid)
{
    if (okno) TSloi::Ya().Dobavit(okno, vid);
}

void Podnyat_Verhnie() { TSloi::Ya().Podnyat(); }

bool Derzhitsya_Nad_Pultom(const QWidget *okno) { return okno && TSloi::Ya().Derzhitsya(okno); }

QList<QRect> Ramki_Korobok(const QWidget *krome) { return TSloi::Ya().Ramki(krome); }

QPoint Mesto_Korobki(QSize ramka, const QList<QRect> &otkritie, const QRect &ekran, int stroka)
{
    const int w = ramka.width(), h = ramka.height();
    if (otkritie.isEmpty())
        return V_Ekran(ekran.topLeft() + QPoint((ekran.width() - w) / 2, (ekran.height() - h) / 2), ramka, ekran);
    auto svobodno = [&](QPoint p) {
        const QRect r(p, ramka);
        return std::none_of(otkritie.begin(), otkritie.end(), [&](const QRect &o) { return o.intersects(r); });
    };
    for (auto it = otkritie.rbegin(); it != otkritie.rend(); ++it) {
        const QRect &o = *it;
        const int cx = o.left() + (o.width() - w) / 2, cy = o.top() + (o.height() - h) / 2;
        for (const QPoint p : {QPoint(cx, o.bottom() + 1 + zazor), QPoint(cx, o.top() - zazor - h),
                               QPoint(o.right() + 1 + zazor, cy), QPoint(o.left() - zazor - w, cy)}) {
            const QPoint v = V_Ekran(p, ramka, ekran);
            if (svobodno(v)) return v;
        }
    }
    // The screen is full of boxes: the newest one's title line stays in sight.
    QPoint p = otkritie.last().topLeft() + QPoint(stroka, stroka);
    if (p.y() + h > ekran.top() + ekran.height()) p.setY(ekran.top());
    if (p.x() + w > ekran.left() + ekran.width()) p.setX(ekran.left());
    return V_Ekran(p, ramka, ekran);
}

void Razmestit_Korobku(QWidget *okno)
{
    const QScreen *s = QGuiApplication::primaryScreen();
    if (!okno || !s) return;
    TSloi &sloi = TSloi::Ya();
    const QMargins pole = sloi.Pole(okno);
    const int stroka = std::max(pole.top(), okno->style()->pixelMetric(QStyle::PM_TitleBarHeight) + 4);
    const QPoint ramka = Mesto_Korobki(okno->size().grownBy(pole), sloi.Ramki(okno), s->availableGeometry(), stroka);
    // The window manager's frame of a box not yet mapped is not known to Qt: the box's own area is placed, inside
    // the frame the other boxes have.
    okno->setGeometry(QRect(ramka + QPoint(pole.left(), pole.top()), okno->size()));
}

} // namespace pult
