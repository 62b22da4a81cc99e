/** @file stanz_po_kodu.cpp Bounds-safe look-ups of stations by code. */
#include "model/stanz_po_kodu.h"

#include "model/globals.h"
#include "model/pomoshniki.h"

namespace pult {

// Resolves station codes against a record list that counts from 1 and name lists that count from
// 0, testing the range first so that a bad code gives null, an empty name or false.
TRec_Stanz *Stanz_Po_Kodu(int kod)
{
    if (kod < 1 || static_cast<size_t>(kod) >= Stanz.Count()) return nullptr;
    return Stanz.GetItem(static_cast<size_t>(kod));
}

namespace {

QString Imya(const TMassiv<QString> &imena, int kod)
{
    // The name lists have no placeholder at index 0, so a code equal to the size is still valid,
    // unlike in Stanz_Po_Kodu.
    if (kod < 1 || static_cast<size_t>(kod) > imena.size()) return {};
    return Udal_Amp(imena[static_cast<size_t>(kod - 1)]);
}

} // namespace

QString Imya_Stanz(int kod) { return Imya(stanz_name, kod); }

QString Imya_Stanz_Po(int kod) { return Imya(stanz_name_po, kod); }

bool DSP_Upr(int kod)
{
    const TRec_Stanz *s = Stanz_Po_Kodu(kod);
    return s && s->dsp_upr > 0;
}

} // namespace pult
