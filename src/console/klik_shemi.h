/** @file klik_shemi.h Which station of the diagram a click falls on, and what a click there does. */
#pragma once

namespace pult {

/** The area of station s on the diagram in the view in use: its fragment as placed, 10 px lower and up to
 *  100 + the plate lift above the anchor, borders inside. */
struct TOblast_Stanz {
    int levo = 0, pravo = 0, verh = 0, niz = 0;
    bool Soderzhit(int x, int y) const { return x >= levo && x <= pravo && y >= verh && y <= niz; }
};

/** The area of station s (1 .. header value 1) in view v (setting byte 19 brought into range). */
TOblast_Stanz Oblast_Stanz(int s, int v);

/** The first station 1 .. n whose area holds the diagram point (x, y) in the view in use; 0 when none. */
int Stanz_V_Tochke(int x, int y);

/** What a mouse button pressed on the diagram does. */
enum class Klik_Shemi {
    Nichego, ///< nothing
    Vibor,   ///< the station's key, as its F-key
    Zadanie, ///< the station's key asking for its task dialog
};

/** The effect of a press of a mouse button (1 left, 2 right, 3 middle) on station s (0: no station). A station
 *  beyond the twelve keys has no key, so a click on it does nothing; a right click opens a task dialog only at
 *  the five stations that have one. */
Klik_Shemi Deistvie_Klika(int knopka, int s);

} // namespace pult
