/** @file marshruti.h Route tables, route requests and set routes: from an accepted command to a locked route
 *  with its signal open, its supervision, and cancelling. */
#pragma once

#include <cstdint>
#include <functional>

namespace pult {

struct TRec_Poezd;

/** Route tables of data.dat. */
namespace Tablica {
constexpr int Poezd = 0;  ///< Data_Marsh_P, train routes
constexpr int Manevr = 1; ///< Data_Marsh_M, shunting routes
} // namespace Tablica

/** Request types (zapr_tip). */
namespace Zapros {
constexpr int Bez_Sign = 1;     ///< throw the route's switches only
constexpr int Poezdnoi = 2;     ///< train route
constexpr int Manevrovi = 3;    ///< shunting route
constexpr int Otmena_Poezd = 4; ///< withdraw a pending train route
constexpr int Otmena_Proch = 5; ///< withdraw a pending route of type 1 or 3
constexpr int Otmena_Sv = 6;    ///< cancel a set route: close its signal
constexpr int Otmena_Sekz = 7;  ///< cancel a set route: release its sections
} // namespace Zapros

constexpr int max_zapros = 255; ///< the saved state counts requests and set routes in one byte each
/** Seconds a cancelled train route stays locked for a train still running towards its signal: the time release of
 *  approach locking, three minutes as the interlockings of the line's railway give train routes. */
constexpr int vyderzhka_otmeni = 180;

/** The distance in dm a train needs to come to a stand from where it runs now; the traffic plugs its dynamics in.
 *  Unplugged, every moving train is taken to need more than any distance. */
extern std::function<int(const TRec_Poezd &)> put_ostanovki;

extern uint32_t ind_marsh;     ///< position in mas_dat of word 0 of the route record last found
extern int32_t kol_str_marsh;  ///< switch words per route of that station's group

/** Looks the pair (a, b) of station st up in a table (Tablica::Poezd or Tablica::Manevr); on success sets
 *  ind_marsh. Sets kol_str_marsh from the station's group in any case. */
bool Find_Marsh(int st, int a, int b, int t);
/** Word k of the route record at ind_marsh. */
uint16_t Slovo_Marsh(int k);
/** The key at the other end of the same track (21..29 ↔ 31..39), 0 for other keys. */
int Prot_Knopka(int key);

/** Orders every switch of the route at ind_marsh that does not lie in its position. */
void Perevod_Str_Marsh();
/** True when every switch of the route at ind_marsh lies as it needs. */
bool Strelki_Na_Meste();
/** True when switch n belongs to a set route whose start signal shows proceed: it is locked in its position
 *  (a shunting route over an occupied section leaves that section unlocked once the unit has left it). */
bool Strelka_Pod_Sv(int n);
/** Appends a request of station st for keys (a, b). False (nothing appended) when the list is full. */
bool Add_Zapros_Marsh(int tip, int st, int a, int b);

/** The per-step request work. */
void Obrab_Zapros_Marsh();
/** The per-step supervision of set routes and the closing of the signals of Data_Zakr_Sv. */
void Kontrol_Marsh();

/** Checks the route tables at load: every station's group lies within its block, every flashing index
 *  addresses a lamp of Data_Mig_Lamp, every switch word names a switch of the list in position 0 or 1 with
 *  no gap before it, and a key pair in both tables names the same switches. The first fault is shown as a
 *  format error of its block, sets oshibka_dat and gives false. */
bool Prov_Tablic_Marsh();

} // namespace pult
