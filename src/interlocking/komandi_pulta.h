/** @file komandi_pulta.h The console's commands without widgets: one function per button press and release.
 *
 * The buttons, the hot keys and the diagram's clicks call these; every command is refused while the
 * simulation is paused, except opening a station's task dialog. One press gives one command: knopka_najata
 * stays set from a press to its release. */
#pragma once

#include <functional>

namespace pult {

extern bool knopka_najata;   ///< a console key is held: further presses do nothing until its release
extern bool vizov_zadan_dsp; ///< a right click on a station of the diagram asks for its task dialog

/** The console's command keys. */
enum class Rejim_Knopki { Bez_Sign, Otmena, Manevr };

/** Opens the task dialog of station st (the main window plugs it in; empty = nothing). */
extern std::function<void(int st)> Otkrit_Zadan_DSP;

/** The stations whose key opens a task dialog with Shift (1, 3, 5, 7 and 12). */
bool Est_Zadan_DSP(int st);
/** The route code of keypad button N (1..16), 0 for any other number. */
int Kod_Knopki_Marsh(int n);

/** Station key of station st (1..12) pressed; shift: the Shift state the press came with. */
void Najat_Stanz(int st, bool shift);
/** Route key with code kod pressed. */
void Najat_Marsh(int kod);
/** A mode key ("Без сигн.", "Отмена", "Маневры") pressed. */
void Najat_Rejim(Rejim_Knopki r);
/** A permission key pressed: chet true "Разр. Ч" (even), false "Разр. Н" (odd). */
void Najat_Razr(bool chet);
/** "Подсвет" pressed: the highlight of the selected station on while it is held. */
void Najat_Podsvet();
/** Any console key released (the shared release): the next press is taken again. */
void Otpustit_Knopku();
/** "Подсвет" released: the highlight off, whether the simulation runs or not, and the key free again. */
void Otpustit_Podsvet();

/** Console button N (1..34, no 4 or 9; 29 is "Подсвет") pressed, as by a mouse button or its hot key. */
void Najat_Knopku(int n, bool shift);

} // namespace pult
