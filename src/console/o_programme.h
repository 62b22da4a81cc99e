/** @file o_programme.h The About box of the main menu's "?" / "О программе". */
#pragma once

#include <QString>
#include <cstdint>

class QMessageBox;

namespace pult {

/** The version word as the About box writes it: "v " and the high byte's two nibbles, then the low byte's high
 *  nibble when the low byte is not 0, then its low nibble when that is not 0 too (0x0830 → "v 0.8.3"). */
QString Tekst_Versii(uint16_t versiya);

/** The About box's text, its lines separated by "\r". */
QString Tekst_O_Programme(uint16_t versiya);

/** Shows the About box ("   О программе", information icon, OK) without an owner and without waiting: the
 *  simulation runs on and the console stays usable while it is open. The box deletes itself when closed. */
QMessageBox *Pokazat_O_Programme(uint16_t versiya);

} // namespace pult
