/** @file chasi.h The seven-segment clock face above the diagram: digits and the blinking colon. */
#pragma once

#include <QImage>
#include <array>

namespace pult {

extern QImage image_clock;                       ///< the clock face, 74 x 25, indexed
constexpr std::array<int, 4> cifr_chas_x{0, 17, 39, 56}; ///< left of the four digit cells
constexpr int chasi_shir = 74, chasi_vis = 25;   ///< size of the clock face

/** Loads the clock face from the built-in picture (all segments dark). */
void Zagruzit_Chasi();
/** Repaints digit cell pos (0..3) with digit code kod (0..9, 10 = blank). */
void Ris_Cifra_Chas(int pos, int kod);
/** Lights (true) or darkens the two dots of the colon. */
void Ris_Dvoetochie(bool gorit);
/** Shows hours and minutes: a leading hour 0 is blank. */
void Ris_Vremya(int chas, int min);

} // namespace pult
