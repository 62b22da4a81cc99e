/** @file menu_formir.h The formation menu's items: their captions and the train each one forms. */
#pragma once

#include <cstdint>

namespace pult {

/** One item of the formation menu: its caption and the arguments of its menu formation. */
struct TMenu_Formir {
    const char *imya; ///< the item's caption (UTF-8)
    int stanz;        ///< station where the train is placed
    int vid;          ///< kind: 1 freight, 4 light engine
    int napr;         ///< direction: 0 even, 1 odd
    int sostav;       ///< composition code
    int otkuda;       ///< station of formation (14 and 19 lie beyond the line's ends)
    int kuda;         ///< destination; 0 = asked by the chooser
};

constexpr int kol_menu_formir = 7; ///< items in each of the three submenus

/** The submenus' captions, d = 1..3 ("" outside). */
const char *Imya_Podmenu_Formir(int d);
/** Item i (1..7) of submenu d (1..3); nullptr outside. */
const TMenu_Formir *Menu_Formir(int d, int i);
/** The menu formation of item i of submenu d: one call of the formation routine. Returns the train's identity,
 *  0 when nothing was formed (refused, the chooser closed, no such item). */
uint32_t Formir_Iz_Menu(int d, int i);

} // namespace pult
