/** @file podpisi.h The layout constructor's number labels drawn onto the diagram beside lamps. */
#pragma once

#include <QString>
#include <cstdint>

namespace pult {

/** The face of the labels: "Small Font" is a face of another platform, so a fixed face stands in for it. */
extern const char *const shrift_podpisei;

/** Draws text with its top left at diagram point (x, y) in palette index ind, on a transparent ground: the
 *  fixed face at razmer pixels (bold when zhirny), rendered without antialiasing and thresholded, so that
 *  only whole pixels of ind are written. */
void Ris_Podpis(int x, int y, const QString &tekst, int razmer, bool zhirny, uint8_t ind);

/** Every lamp with a place: its number at (x, y - 3), 7 px, light yellow. */
void Podpisat_Lampi();
/** Every section shown by a lamp: its number in hexadecimal, 9 px, light yellow, at (x, y - 4) of its lamp
 *  (one-lamp sections, the middle lamp of a station track, block sections, a switch section's first common
 *  or first plus-branch lamp). */
void Podpisat_Sekzii();
/** Every switch section: its switch number, 12 px bold, light yellow, at (x, y - 6) of the lamp above. */
void Podpisat_Strelki();
/** Every lamp of Data_Mig_Lamp: its flashing index, 9 px, cyan, at (x, y - 4). */
void Podpisat_Mig_Lampi();

/** A section number as the labels write it: upper-case hexadecimal without leading zeros. */
QString Hex_Podpisi(int v);

} // namespace pult
