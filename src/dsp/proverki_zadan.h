/** @file proverki_zadan.h The departure check of a task for a duty officer: whether a departure task may be
 *  given, with the trainee's refusals, silently for the duty officers' own questions, or stored outright. */
#pragma once

namespace pult {

/** Modes of Vsp_Zadan_DSP_otpr. */
namespace Rejim_Prov {
constexpr int Dialog = 0;   ///< every test, refusals shown, "Задание принято" on success
constexpr int Proverka = 1; ///< the slot and line-section tests only, silent, nothing written
constexpr int Zapis = 2;    ///< no test: the task is stored
} // namespace Rejim_Prov

/** The departure slot of station st for parity p: the first slot with a line section (a departure throat)
 *  whose station and parity match and, when L0 is not 0, whose line section is L0. -1 when there is none. */
int Slot_Otpr(int st, int p, int L0);

/** The departure check for track put of station st, parity p, through the throat of line section L0 (0 any).
 *  True when the task was stored (modes 0 and 2) or could be (mode 1). No matching departure throat is a
 *  data error in mode 0 (the box "Data_Gorl_Stanz нет указан номер перегона ", after a pause) and a silent
 *  false in modes 1 and 2. */
bool Vsp_Zadan_DSP_otpr(int st, int p, int L0, int rejim, int put);

} // namespace pult
