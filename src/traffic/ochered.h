/** @file ochered.h The approach queues: random delays and the per-tenth work of every queue. The queue's own
 *  methods (TOchered_Form in model/poezd.h) are defined in ochered.cpp. */
#pragma once

#include "model/poezd.h"

namespace pult {

/** Minutes of a random delay for a train that may still be x minutes late: 10 when x < 0, else a² + 0..1 + 10 with
 *  a = Random(round(√x)). */
int Sluch_Opozd(int x);

/** Works every approach queue once, in index order (the loop's queue hook). */
void Obrab_Ocheredei();

/** The queue that holds record p and its place there; null when p is in none. */
TOchered_Form *Find_Ochered(const TRec_Poezd *p, size_t *poz = nullptr);

} // namespace pult
