/** @file formirovanie.h Train formation: new queued records, trains formed from the menu and queued trains released
 *  onto the line, with their length, weight, number, refusals, entry section and announcement. */
#pragma once

#include "model/poezd.h"

#include <QString>
#include <functional>

namespace pult {

/** Stations where trains enter the line. */
constexpr int st_vartovsk = 1;  ///< Нижневартовск-I
constexpr int st_surgut = 12;   ///< Сургут
constexpr int st_inguyagun = 13; ///< Ингуягун
constexpr size_t max_poezdov = 255; ///< the saved state counts trains in one byte

/** The kind of a train from its number: passenger below 1000 and 6001..7499, light engine 4001..4999, else freight. */
int Vid_Po_Nom(int nom);

/** Length in dm and weight in hundreds of tonnes drawn for a new train of a kind and composition code; a
 *  passenger train's code is its coaches and becomes 2. Lengths are capped at 9940 dm. */
struct TRazmer {
    uint16_t dlina = 0;
    uint8_t ves = 0;
    uint8_t sostav = 0; ///< the composition code the record keeps
};
TRazmer Vich_Razmer(int vid, int sostav);

/** A number for a new train of kind vid and direction napr, drawn among those that no plan record and no train
 *  (queued or on the line) carries; 0 when every number of the range is taken, and for kinds without a range. */
int Vich_Nomer(int vid, int napr);
/** True when a plan record or a train (queued or on the line) carries the number. */
bool Nomer_Zanyat(int nom);

/** Where a train enters the line: its entry section and, where it matters, the track it will stand on. */
struct TVhod {
    int sekz = 0; ///< entry section, 0 = none (a station where trains do not enter)
    int put = 0;  ///< track: at Нижневартовск-I the free track found, at Ингуягун 1 or 2
};
/** The entry of a train at station stanz. put: the free track found at Нижневартовск-I (0 = none); sekz_podhoda:
 *  a releasing queue's approach section, which at Нижневартовск-I decides when it is 15 or 19. No random draws. */
TVhod Vich_Vhod(int stanz, int vid, int otkuda, int put, int sekz_podhoda = 0);

/** The refusal checks of a menu formation (line variant 1): the free track (returned in put), the approach
 *  sections and the trains due soon in the station's queues. Returns the refusal's text, "" when the train can
 *  be formed. Shows nothing; the menu may call it again after the destination chooser closed. */
QString Prov_Otkaz_Formir(int stanz, int vid, int &put);

/** The destination chooser of a menu formation at Сургут: returns the chosen station code, 0 when the window was
 *  closed without a choice. Set by the windows; without one a formation that must ask is cancelled. */
using TVibor_Nazn = std::function<int()>;
void Ust_Vibor_Nazn(TVibor_Nazn vibor);

/** The one routine that creates trains; returns the identity (TRec_Poezd::id) of the train it made or placed,
 *  0 for none.
 *  - Queue record (iz_menu false, zapis null): a new kind-0 record appended to Poezd with length, weight and
 *    (when nom is 0) a drawn number. 0 when no number is free or the list is full.
 *  - Menu formation (iz_menu true, zapis null): drawn as above, checked (a refusal is shown), the destination
 *    asked at Сургут when kuda is 0 (the checks run again after the chooser), then placed.
 *  - Release (iz_menu false, zapis a queued record already taken out of its queue): the record is moved to the
 *    end of Poezd and placed, its destination kept even when 0; sekz_podhoda is the queue's approach section.
 *    0 when it could not be placed (its entry section not free, no entry at the station, another line
 *    variant); the record then stays unchanged in kind 0.
 *  A placed train may be announced by a selector message, during which further steps run: the record and its
 *  section are fully set before, and the caller looks the train up again by its identity afterwards. */
uint32_t Formir_Poezd(int stanz, int vid, int napr, int sostav, int otkuda, int kuda, int nom, bool iz_menu,
                         TRec_Poezd *zapis, int sekz_podhoda = 0);

} // namespace pult
