/** @file podkl_grafiki.h Wiring the three graph windows to each other, to the loop and to the trains. */
#pragma once

#include <functional>

namespace pult {

class TForm_Graf_Isp;
class TForm_GDP;
class TForm_Speed;

/** Couples the two time graphs' scrolling, makes the windows hide each other when one is activated (and then
 *  calls otkl_gor_klav, the console's hot keys off), plugs the time lines and the overlay's wipe into the
 *  loop and the pictures into the plotting port. */
void Podkl_Grafiki(TForm_Graf_Isp &gid, TForm_GDP &gdp, TForm_Speed &speed, std::function<void()> otkl_gor_klav);

} // namespace pult
