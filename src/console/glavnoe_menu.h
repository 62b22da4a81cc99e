/** @file glavnoe_menu.h The main window's menu bar: its items, the auto-hiding bar over the diagram, and the
 *  always-shown bar of a bordered window with "Не скрывать главное меню". */
#pragma once

#include <QObject>
#include <array>
#include <functional>

class QAction;
class QMainWindow;
class QMenu;
class QMenuBar;

namespace pult {

extern int vis_menu; ///< height of the menu bar, taken by the first composition; below 1 before it

/** The main menu N1 .. N10. "Свернуть" and "Закрыть" (N9, N10) stand at the right end of the bar in a corner
 *  bar of their own, so no spacer caption is needed. */
class TGlavnoe_Menu : public QObject {
    Q_OBJECT
public:
    /** Builds the bar for the window okno (all items hidden until the first composition). */
    explicit TGlavnoe_Menu(QMainWindow *okno);

    /** The first composition's menu step: vis_menu, and for a bordered window with ne_skrivat the bar shown
     *  above the diagram with the window made vis_menu higher (unless the diagram scrolls vertically or the
     *  screen is not higher than the view's H). */
    void Pervaya_Kompoziciya(bool bez_ramki, bool ne_skrivat, bool vert_prokrutka, int ekran_vis, int H);
    /** The pointer moved over the diagram at height y: the auto-hiding bar is shown at the top edge (y < 16)
     *  and taken away once the pointer is at least vis_menu lower. ne_skrivat = the settings' check box. */
    void Mysh(int y, bool ne_skrivat);
    /** Takes an auto-shown bar away (the reports, "Свернуть", the settings window under the pointer): the same as a
     *  pointer move below the bar, whatever the bar's height. A bar shown for good stays. */
    void Ubrat(bool ne_skrivat);
    /** "Не скрывать главное меню" changed while the simulation runs in a bordered window. vert_prokrutka = the
     *  window shows its vertical scroll bar. */
    void Ne_Skrivat(bool vkl, bool vert_prokrutka);
    /** The bar is shown (N1 visible). */
    bool Pokazano() const;
    /** The bar is shown for good above the diagram (it then takes vis_menu rows of the window). */
    bool V_Makete() const { return v_maket_; }

    QMenuBar *bar = nullptr;           ///< the bar itself
    std::array<QAction *, 11> N{};     ///< N[1] .. N[10]: the top-level items
    QMenu *N3 = nullptr, *N5 = nullptr, *N7 = nullptr; ///< reports, formation, "?"

    // What the items do (set by the main window; any may be empty).
    std::function<void()> gid, ngdp, nastroiki, o_programme, svernut, zakrit;
    std::function<void(int)> spravka;        ///< report 1..3 (по составам, по подходам, по графикам курсирования)
    std::function<void(int, int)> sformirovat; ///< formation menu: direction 1..3 (I1..I3), item 1..7
    std::function<void(int)> sdvig;          ///< the diagram's controls move by this many rows (show: -vis_menu)
    /** The window's size is fitted to the screen again after the bar came into or left the layout. */
    std::function<void()> razmer_okna;

private:
    void Pokaz(bool da, bool bez_ramki);

    QMainWindow *okno_;
    QMenuBar *ugol_ = nullptr; ///< the corner bar of N9 and N10
    bool v_maket_ = false;     ///< the bar is shown for good above the diagram (the layout's top margin)
};

} // namespace pult
