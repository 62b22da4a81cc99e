/** @file upravlenie.h The driver of one train in its worked second. */
#pragma once

#include "model/poezd.h"

namespace pult {

/** Bits of TRec_Poezd::pokazano: a fault box already shown for the condition that still holds. */
namespace Pokazano {
constexpr uint8_t prohod = 1;     ///< the walk from head to tail failed
constexpr uint8_t tupik = 2;      ///< ran into a dead end
constexpr uint8_t dlina = 4;      ///< head and tail too far apart
constexpr uint8_t km = 8;         ///< kilometre mismatch
constexpr uint8_t prevyshenie = 16; ///< overspeed
} // namespace Pokazano

/** Runs the driver of train p after it moved, with svetofor the aspect from its head's section: finds the speed
 *  limit under the train, looks ahead over signals, limits, dead ends and the passenger stopping point, and sets
 *  skor_cel, zapas_skor, uskor, skorost and zaderjka. Returns the limit under the train (dm/s). A train removed
 *  while a box of the limit walk was open is left alone (the caller finds it gone). */
int Upravlenie_Poezdom(TRec_Poezd &p, int svetofor);

/** The speed limit under train p, from its head's section back to its tail's, and at most its own maximum. A
 *  walk that fails is reported once (while it keeps failing) and gives the limit found so far. */
int Vich_Ogr_Pod_Poezdom(TRec_Poezd &p);

/** The acceleration state of the second (uskor, and the small speed corrections that go with it), from the
 *  target skor_cel, the projected speed v and the lowest limit of the projection max2. */
void Vich_Uskor(TRec_Poezd &p, int v, int max2);
/** The speed after the second from the acceleration state. */
void Vich_Skorost(TRec_Poezd &p);

} // namespace pult
