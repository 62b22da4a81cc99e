/** @file skorost.h The speed-graph picture: one 110-px strip chart per train on the line, with a time strip. */
#pragma once

#include "graphs/kanva.h"

#include <QString>

namespace pult {

struct TRec_Poezd;

constexpr int shirina_speed = 1008; ///< width of the speed picture
constexpr int stroka_speed = 110;   ///< height of one train's row

/** The height of the speed picture for n trains on the line (never below the time strip's 30 px). */
inline int Visota_Speed(int n) { return std::max(n, 0) * stroka_speed + 30; }

/** The grid and scale labels of row r (1-based), horizontal lines from x x1 to 990, vertical lines from x1 on. */
void Ris_Setku_Speed(TKanva &k, int r, int x1 = 30);
/** Time labels i0..16 from the simulated hour and minute (label i0 = now, one minute each). */
void Ris_Metki_Vremeni(TKanva &k, int i0);
/** A fresh picture of n rows. */
QImage Novaya_Speed(int n);
/** The number with blanks put in front until it is at least chars × 6 px wide in the canvas's font (at most
 *  chars × 6 blanks, so a font with narrow blanks cannot hold it up). */
QString Dopoln_Probel(const TKanva &k, long long chislo, int simvoli);
/** The text line of a train above its row. */
QString Tekst_Stroki_Poezda(const TKanva &k, const TRec_Poezd &p);
/** Moves the chart half a picture to the left once the column has reached x 990 (n rows); new column 510. */
void Sdvig_Speed(TKanva &k, int n, int32_t &speed_x);

} // namespace pult
