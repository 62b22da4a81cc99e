/** @file otmetki.h The layout constructor's marks on the running diagram: every lamp, section or flashing lamp
 *  lit, every switch reversed, a station's fragment moved. */
#pragma once

namespace pult {

/** Every lamp 0 .. kol_lamp - 1 in state s. */
void Vse_Lampi(int s);
/** Every section 1 .. kol_sekz - 1 in state a (4 locked, 0 free). */
void Vse_Sekzii(int a);
/** Every switch to minus (minus = true) or plus, without repainting: the sections show it when next painted. */
void Vse_Strelki(bool minus);
/** Starts (vkl) or stops the flashing of every lamp of Data_Mig_Lamp. */
void Vse_Mig_Lampi(bool vkl);

/** The anchor x of station st (1 .. number of stations) in the view in use; 0 for a station outside. */
int Yakor_X(int st);
/** Sets the anchor x of station st in the view in use, in the data held in memory (never the file), and
 *  composes the diagram again with the palette and the lit lamps. A value that is already there recomposes
 *  nothing. False when the composition reported a data error or the station is outside. */
bool Ust_Yakor_X(int st, int x);

} // namespace pult
