/** @file zapros_napr.cpp The plugged-in direction request. */
#include "model/zapros_napr.h"

namespace pult {

std::function<bool(int st, int e)> ust_napr_pereg;

} // namespace pult
