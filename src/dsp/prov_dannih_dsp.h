/** @file prov_dannih_dsp.h The start-up check of what the duty officers' automation takes from data.dat. */
#pragma once

namespace pult {

/** In line variant 1: Data_Gorl_Stanz lists exactly the twelve throats the automation works, in its order
 *  (station, parity and line section of each), every line section of a throat names a line-section record,
 *  every departure throat's station has the permission lamp of its parity, and every section and lamp the
 *  automation names lies within the data's tables. The first fault is shown as a data error (sets
 *  oshibka_dat) and false returned. Any other variant: true. */
bool Prov_Dannih_DSP();

} // namespace pult
