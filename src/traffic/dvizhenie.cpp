/** @file dvizhenie.cpp The movement step of the trains, worked every tenth of a second. */
#include "traffic/dvizhenie.h"

#include "model/globals.h"
#include "model/poezd.h"
#include "model/sim_loop.h"

namespace pult {

void TPoezd::Dvizhenie() {}

void Podkl_Dvizhenie()
{
    shagi.Dvizhenie = [] { Poezd.Dvizhenie(); };
}

} // namespace pult
