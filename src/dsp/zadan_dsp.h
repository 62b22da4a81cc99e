/** @file zadan_dsp.h The duty officers' task slots at work: arrivals, departures with their permission
 *  requests, the junction's two routes kept apart, and the passing loop Ингуягун worked on its own. */
#pragma once

#include "model/zapisi.h"

#include <functional>

namespace pult {

/** The task dialog's refresh, called whenever a task ends while the dialog is shown (the dialog plugs it in;
 *  empty = nothing). */
extern std::function<void()> Obnov_Zadan_DSP;

/** Task slot i, or null when the list has no such slot. */
TRec_Zadan_DSP *Slot_DSP(int i);

/** Works the arrival task of slot i for one second: A the entry section, B the approach section, sv the entry
 *  signal, L the line section (0 none), g the duty officers' switch group of the throat. True when it set the
 *  route. */
bool Vip_Marsh_Sv(int i, int A, int B, int sv, int L, int g);

/** Works the departure task of slot i for one second: waits for a ready train, asks for permission, requests
 *  the direction, locks the exit and opens the exit signal. True when it opened the signal. */
bool Vip_Otpr(int i);

/** The per-step routine of the slots (line variant 1 only): every slot in its fixed order, then Ингуягун. */
void Vip_Zadan_DSP();

/** True when some slot of station st with departure parity chet holds a departure task on track put. */
bool Find_Zadan(int st, int chet, int put);

/** The position of a track across the junction station 7 (8, 6, 4, 2, 1, 3, 5, 7 are 1..8), 0 for another. */
int Poz_Put(int put);
/** The track at a position across station 7, 0 for another position. */
int Put_Poz(int poz);

} // namespace pult
