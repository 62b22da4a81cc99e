/** @file shema_vidzhet.h The widget that shows the composed diagram and the clock, and the main window's size. */
#pragma once

#include "model/porty.h"

#include <QSize>
#include <QWidget>

class QScrollArea;
class QMenuBar;
class QAction;

namespace pult {

/** How the main window is sized for a view: one picture pixel is one screen pixel. */
struct TRazmer_Okna {
    bool bez_ramki = false;       ///< the view is exactly the screen: borderless, full screen
    bool gor_prokrutka = false;   ///< the diagram is wider than the room for it
    bool vert_prokrutka = false;  ///< the diagram is higher than the room for it
    int klient_shir = 0;          ///< width of the visible diagram area (viewport)
    int klient_vis = 0;           ///< height of the visible diagram area (viewport)
    int okno_shir = 0;            ///< width of the window without its border (viewport and scroll bar)
    int okno_vis = 0;             ///< height of the window without its border (viewport, scroll bar, menu bar)
};

/** The room a window has on a screen. */
struct TEkran_Okna {
    QSize ekran;          ///< the whole screen
    QSize dostupno;       ///< its available area (without the desktop's panels)
    int ramka_shir = 0;   ///< the width the window's border adds
    int ramka_vis = 0;    ///< the height the window's border adds
    int menu_vis = 0;     ///< the height of a menu bar shown for good above the diagram
    int prokrutka = 0;    ///< the breadth of a scroll bar
};

/** Sizing of a view W x H (the diagram W x (H - 1)): borderless W x (H - 1) when the screen is exactly W x H;
 *  else a bordered window that fits the available area with its border, menu bar and scroll bars, the
 *  diagram scrolled in the direction(s) where it does not fit. */
TRazmer_Okna Vich_Razmer_Okna(const TEkran_Okna &e, int W, int H);

/** Sizes the main window okno for the view of the last composition on its screen: borderless when the view is
 *  exactly the screen, else a bordered window that cannot be resized and lies in the screen's available area,
 *  with scroll bars of oblast (the scroll area holding the diagram) where the diagram does not fit.
 *  menu_vis = height of a menu bar shown for good. Returns the sizing chosen. */
TRazmer_Okna Ust_Okno_Po_Vidu(QWidget *okno, QScrollArea *oblast, int menu_vis = 0);

/** Puts "Свернуть" and "Закрыть" at the right end of the menu bar (a menu bar of their own in its corner). */
void Ust_Pravoe_Menu(QMenuBar *menu, QAction *svernut, QAction *zakrit);

/** Shows image_mnem at one picture pixel per screen pixel and the clock face at its place; repaints only on
 *  update(). Mouse moves and presses are passed on in diagram coordinates. */
class TShema_Vidzhet : public QWidget {
    Q_OBJECT
public:
    explicit TShema_Vidzhet(QWidget *parent = nullptr);
    /** Takes the size of image_mnem (after a composition). */
    void Ust_Razmer();
    QSize sizeHint() const override;

signals:
    void Mysh_Dvizh(QPoint tochka, Qt::MouseButtons knopki, Qt::KeyboardModifiers mod);
    void Mysh_Najata(QPoint tochka, Qt::MouseButton knopka, Qt::KeyboardModifiers mod);
    void Mysh_Otpushena(QPoint tochka, Qt::MouseButton knopka, Qt::KeyboardModifiers mod);

protected:
    void paintEvent(QPaintEvent *e) override;
    void mouseMoveEvent(QMouseEvent *e) override;
    void mousePressEvent(QMouseEvent *e) override;
    void mouseReleaseEvent(QMouseEvent *e) override;
};

/** The screen port of the model: coalesces repaint requests into one update() of the diagram widget. */
class TEkran_Shema : public TPort_Ekran {
public:
    explicit TEkran_Shema(TShema_Vidzhet *v) : v_(v) {}
    void Obnovit() override;
    int Kol_Zaprosov() const { return zaprosi_; } ///< requests seen, for the benchmark

private:
    TShema_Vidzhet *v_;
    int zaprosi_ = 0;
    bool ozhidaet_ = false; ///< a repaint is already queued for this turn of the event loop
};

/** Plugs the clock digits, the colon, the flashing phase, the highlight's end and lamp painting into the
 *  simulation loop's hook table. */
void Podkluchit_Displei();

} // namespace pult
