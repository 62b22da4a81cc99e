/** @file okno_grafika.h What the three graph windows share: a picture in a scrolled field that the window
 *  scrolls itself (keys, wheel, dragging), the window's hot keys by physical key, the hints' two timers, the
 *  time line, and the hooks the program wires up (activation, the coupled window). */
#pragma once

#include <QImage>
#include <QPoint>
#include <QTimer>
#include <QWidget>
#include <functional>

class QScrollBar;

namespace pult {

class TOkno_Grafika;
class TGrafiki;

/** The graphs a window shows: g, or the program's own when g is null; with sozdat, the window's picture is made
 *  first. */
TGrafiki &Grafiki_Okna(TGrafiki *g, void (TGrafiki::*sozdat)() = nullptr);

/** The field the picture is painted in. */
class TPole_Grafika : public QWidget {
    Q_OBJECT
public:
    explicit TPole_Grafika(TOkno_Grafika *okno);

protected:
    void paintEvent(QPaintEvent *e) override;
    void mousePressEvent(QMouseEvent *e) override;
    void mouseMoveEvent(QMouseEvent *e) override;
    void mouseReleaseEvent(QMouseEvent *e) override;
    void wheelEvent(QWheelEvent *e) override;

private:
    TOkno_Grafika *okno_;
};

/** A graph window. Created once, shown and hidden. */
class TOkno_Grafika : public QWidget {
    Q_OBJECT
public:
    TOkno_Grafika(const QString &zagolovok, const QImage *kartina, bool gorizontal);

    /** Called when the window becomes active (the program hides the other graph windows and switches the
     *  console's hot keys off). */
    std::function<void()> pri_aktivacii;
    /** The window scrolled in step with this one (null: none). */
    TOkno_Grafika *drugoe = nullptr;

    /** The window's activation work: the mouse and hint points cleared, both hint timers stopped, then the
     *  program's hook (the task dialog's activation runs that of the executed-movement window too). */
    void FormActivate();
    /** Shows the window as large as the screen allows, on top, and takes the keyboard. */
    void Pokazat();
    /** Shows it when hidden, hides it when shown. */
    void Pereklyuchit();

    int H_Poz() const { return h_poz_; }
    int V_Poz() const { return v_poz_; }
    /** Horizontal and vertical scroll ranges (picture size less the field's size, never below 0). Known before
     *  the window was first shown: the field then has the size the window will have. */
    int H_Diapazon() const;
    int V_Diapazon() const;
    /** Sets the scroll positions, kept within their ranges. */
    void Ust_Poz(int h, int v);
    /** Scrolls by delta (vertically or horizontally) and takes the coupled window along. */
    void Scrolling(int delta, bool vertikalno);
    /** A turn of the wheel by delta (eighths of a degree, up above 0): every whole notch of 120 that the turns
     *  add up to scrolls as the Up or Down key does, so a touchpad's many small turns move as far as a wheel's
     *  notches; a turn the other way drops what was left of the notch before. */
    void Koleso(int delta);
    /** The coupled move of another window: vertical positions in proportion of the ranges, horizontal equal. */
    void Sledovat(const TOkno_Grafika &vedushee, int delta_v);

    /** The time line's x on the picture (the current time; 0 = none). */
    void Ust_Time_Line(int x);
    /** Repaints soon (coalesced: at most ten times a second while the pictures change fast). */
    void Obnovit();

    /** Converts a field position into a picture position. */
    QPoint V_Kartinu(QPoint p) const { return p + QPoint(h_poz_, v_poz_); }
    const QImage *Kartina() const { return kartina_; }
    TPole_Grafika *Pole() const { return pole_; }

protected:
    friend class TPole_Grafika;
    /** Paints the picture's part shown (field rectangle r, picture offset). Subclasses add layers. */
    virtual void Risovat(QPainter &p, const QRect &r);
    virtual void Mysh_Nazhata(QMouseEvent *e, QPoint x);
    virtual void Mysh_Dvizhenie(QMouseEvent *e, QPoint x);
    virtual void Mysh_Otpushena(QMouseEvent *e, QPoint x);
    /** The hint text at the mouse point (empty: none). */
    virtual QString Tekst_Podskazki(QPoint mysh) const { return {}; }
    /** A key of the window itself; true when taken. */
    virtual bool Klavisha(int vk, Qt::KeyboardModifiers mod);

    void keyPressEvent(QKeyEvent *e) override;
    void changeEvent(QEvent *e) override;
    void resizeEvent(QResizeEvent *e) override;
    void showEvent(QShowEvent *e) override;
    bool eventFilter(QObject *o, QEvent *e) override;

    // Panning and hints, shared by the two time graphs.
    void Nachat_Panoramu(QPoint x);
    void Panorama(QPoint x);
    void Zakonchit_Panoramu(QPoint x);
    void Slezhenie_Podskazki(QPoint x, bool ctrl);
    bool Podskazka();
    void Skrit_Podskazku();
    void Sbros_Podskazki();

    bool drag_ = false;
    QPoint drag_tochka_;
    int vpos0_ = 0;
    QPoint mysh_;            ///< the mouse point; (0, 0) none
    QPoint hint_;            ///< where the last hint was shown, on the screen; (0, 0) none
    QTimer timer_hint_, timer_hint_hide_;

private:
    void Ust_Polosi();

    const QImage *kartina_;
    bool gorizontal_;
    TPole_Grafika *pole_;
    QScrollBar *h_bar_, *v_bar_;
    int h_poz_ = 0, v_poz_ = 0;
    int time_x_ = 0;
    int koleso_ = 0; ///< the wheel's turn not yet a whole notch
    static constexpr int shag_kolesa = 120; ///< one notch of a mouse wheel
    bool izmeneno_ = false;
    QTimer taimer_obnov_;
};

/** Whether the setting "Показывать подсказки в графиках" is on. */
bool Podskazki_Grafikov();

} // namespace pult
