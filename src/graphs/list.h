/** @file list.h Painting the empty sheets of the two train graphs and the dotted normative passenger lines. */
#pragma once

#include "graphs/geometriya.h"
#include "graphs/kanva.h"

namespace pult {

/** Sheet modes: the whole executed-movement sheet, its part 0:00-21:00, its part 21:00-24:00, the normative
 *  sheet. */
enum class Rezhim_Lista : int { Ves_GID = 0, Do_21 = 1, Posle_21 = 2, GDP = 4 };

/** The dotted-line plotter: red single pixels on every other point of consecutive line walks. */
struct TPunktir {
    TKanva *kanva = nullptr;
    int rezhim = 0; ///< clip: 0 everywhere, 1 only x < 2390, 2 only x > 2386
    int schet = 0;  ///< points passed since the last reset
    /** One point of a line walk. */
    void Tochka(int x, int y);
    /** Walks from a to b (b left out). */
    void Liniya(QPoint a, QPoint b);
};

/** Paints the empty sheet (or a part of the executed-movement sheet) on k, whose size the caller set. In the
 *  executed-movement modes the dotted normative passenger lines follow, clipped to the part repainted. */
void RisPustGIDiGDP(TKanva &k, const TRaskladka &r, Rezhim_Lista rezhim);

/** The dotted normative lines of the even (vid 0) or odd (vid 1) passenger trains on the executed-movement
 *  picture, with the clip mode given. A thread of one station only is skipped; the drawing stops at a thread
 *  that runs past its block (reported once at start-up). */
void Ris_Nit_PGD(TKanva &k, const TRaskladka &r, int vid, int rezhim_klip);

/** The track label of the sheet: the track's name, with a blank in front for tracks 1 and 101. */
QString Metka_Puti(int put);

} // namespace pult
