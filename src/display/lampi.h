/** @file lampi.h Lamp states and the recolouring of a lamp's glyph on the diagram. */
#pragma once

#include <cstdint>

namespace pult {

/** Lamp states (sost_lamp). */
namespace Lamp {
constexpr int Temno = 0;   ///< dark
constexpr int Krasn = 1;   ///< red: occupied
constexpr int Svetlo = 2;  ///< light yellow: locked, selected, shunting signal, lit flash phase
constexpr int Zelen = 3;   ///< green (and any higher value)
} // namespace Lamp

/** Stores the state of lamp n and recolours its glyph on image_mnem by its width code. The only writer of
 *  sost_lamp. A lamp outside sost_lamp raises a data error. */
void Ris_Lamp(int n, int s);

/** Repaints every lamp whose stored state is not dark (after a composition and the palette). */
void Ris_Vse_Lampi();

} // namespace pult
