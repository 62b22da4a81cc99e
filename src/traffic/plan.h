/** @file plan.h Where trains come from: the timetable plan, the return trains and the non-scheduled freight trains. */
#pragma once

#include <cstdint>

namespace pult {

/** True when the planned train of the Data_Plan_Form record starting at z runs on the date data (day × 100 + month).
 *  Bad running dates are reported (after pausing a running simulation) and give false. */
bool Prov_Date_Kurs(uint32_t z, int data);

/** The plan step, at tenth 1 of second 0 of every tenth minute: reports congestion and an unterminated plan block,
 *  else queues every plan train due within 12 hours that is not queued or newly on the line yet. */
void Obrab_Plan();

/** A train numbered nom left the line: its return train, the first plan record naming it as predecessor, is queued
 *  with its turnaround time (passenger numbers only). */
void Oborot_Poezd(int nom);

/** Non-scheduled freight trains, at tenth 0 of every second while their generation is on (line variant 1). */
void Gen_Negraf_Poezd();

/** Plugs the plan step, the non-scheduled trains and the approach queues into the loop's hooks. */
void Podkl_Formirovanie();

} // namespace pult
