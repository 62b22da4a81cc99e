/** @file vibor_stanz.h Station selection and the route keypad: from two key presses to an accepted request. */
#pragma once

namespace pult {

constexpr int vremya_vibora = 20; ///< seconds a selection lasts

/** Selects station st (station keys); only while the simulation runs. */
void Vibor_Stanz(int st);
/** One press of a route key of the keypad (code 11 .. 43). */
void Knopka_Marsh(int key);
/** False when the selected station already has a pending request in the throat of keys (a, b). */
bool Prov_Gorl(int a, int b);
/** The same for the pending pair knopka_nach, knopka_kon. */
bool Prov_Gorl();

} // namespace pult
