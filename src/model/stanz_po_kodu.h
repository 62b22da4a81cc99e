/** @file stanz_po_kodu.h Station records and names by a station code that may come from anywhere (a track
 *  look-up, an addressee, a train's destination): a code outside the list is a station without a duty
 *  officer, without a question flag, without a voice and without a name, never an index out of range. */
#pragma once

#include "model/zapisi.h"

#include <QString>

namespace pult {

/** The record of station kod, or null when kod names no record of the station list. */
TRec_Stanz *Stanz_Po_Kodu(int kod);

/** The station's name (stanz_name[kod - 1]) without its "&" marks; "" for a code without a name. */
QString Imya_Stanz(int kod);
/** The station's name in the form used after " по " (stanz_name_po[kod - 1]) without "&"; "" without one. */
QString Imya_Stanz_Po(int kod);

/** True when station kod is worked by its duty officer (dsp_upr > 0). */
bool DSP_Upr(int kod);

} // namespace pult
