/** @file sim_loop.h Moved to model/sim_loop.h; kept for a short while so that branches in progress build. */
#pragma once
#include "model/sim_loop.h"
