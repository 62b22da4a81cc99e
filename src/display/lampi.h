/** @file lampi.h Lamp states and the recolouring of a lamp's glyph on the diagram. */
#pragma once

#include <QRect>
#include <cstdint>

namespace pult {

/** Lamp states (sost_lamp). */
namespace Lamp {
constexpr int Temno = 0;   ///< dark
constexpr int Krasn = 1;   ///< red: occupied
constexpr int Svetlo = 2;  ///< light yellow: locked, selected, shunting signal, lit flash phase
constexpr int Zelen = 3;   ///< green (and any higher value)
} // namespace Lamp

/** The glyph area of a lamp at (x, y) with width code w: w x 3 for codes 1..45, w x 9 for 46..99 (the
 *  caps of a plate lie outside it), 5 x (w - 100) for 101..200, 3 x (w - 200) above 200; empty for 0 and
 *  100. Painting and the constructor's hit test share it. */
QRect Pryam_Glifa(int x, int y, int w);

/** Recolours the glyph of width code w at (x, y) in the colours of lamp state s, storing no state (the
 *  constructor marks a measured glyph with it). Nothing for a zero x, y or w. */
void Ris_Glif(int x, int y, int w, int s);

/** Stores the state of lamp n and recolours its glyph on image_mnem by its width code. The only writer of
 *  sost_lamp. A lamp outside sost_lamp raises a data error. */
void Ris_Lamp(int n, int s);

/** Repaints every lamp whose stored state is not dark (after a composition and the palette). */
void Ris_Vse_Lampi();

} // namespace pult
