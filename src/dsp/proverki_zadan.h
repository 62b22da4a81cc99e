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

/** The arrival check for track put of station st through the throat of slot: A and B the approach sections
 *  (A = 0 none, B then ignored), p the train's parity. A track held by a train of the same parity or locked
 *  asks whether to take the train once the track is free; one of the other parity is a refusal. True when
 *  the task was stored ("Задание принято" shown). A task given to the slot while a question was open is
 *  kept, and the answer is "Задание уже выполняется". */
bool Vsp_Zadan_DSP_priem(int st, int put, int slot, int A, int B, int p);

/** The pass check for track put of station st: an arrival in slot_pr and a departure with the same track and
 *  parity in slot_ot; g1, g2 the exit throat's switch groups (g2 = 255 none), L the line section left onto,
 *  E the section between the station and it, A and B the approach sections, p the parity. True when both
 *  halves were stored. A task given to either slot while a question was open is kept, as in the arrival. */
bool Vsp_Zadan_DSP_proh(int st, int put, int slot_pr, int slot_ot, int g1, int g2, int L, int E, int A, int B, int p);

} // namespace pult
