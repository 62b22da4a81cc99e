/** @file globals.h The shared state of the line: the data file's values, the tables and lists, the state
 *  arrays, the simulated clock and the loop's flags. One place, named as the whole program names them. */
#pragma once

#include "model/poezd.h"
#include "model/zapisi.h"
#include "platform/sys/massiv.h"

#include <QString>
#include <array>
#include <cstdint>
#include <memory>

namespace pult {

// ---- The line data file ------------------------------------------------------------------------

/** The 25 blocks of data.dat, in the order of the presence check. */
enum class Blok : int {
    Graph_Fragm, Graph_Vid, Graph_Peregon, Graph_Lamp, Sekz, Stanz, Gorl_Stanz, Put, Str, Gr_Str,
    Mig_Lamp, Marsh_P, Marsh_M, Zakr_Sv, Sl_Sekz, Ost_Lok, Prov_Torm, Graf_Pass_Ch, Graf_Pass_N,
    Graf_Gruz_Ch, Graf_Gruz_N, Podhod_Form, Plan_Form, Stanz_Name, Stanz_Name_Po,
};
constexpr int kol_blokov = 25; ///< number of named blocks
constexpr uint16_t konec_bloka = 65535; ///< the end marker of a block's record list

/** Where a block starts: value index at its marker, and whether the marker was found. */
struct TNach_Bloka {
    uint32_t nach = 0;   ///< index in mas_dat
    bool naiden = false; ///< the marker was read
};

extern TMassiv<uint16_t> mas_dat;                   ///< every number of data.dat in file order
extern uint32_t kol_znach;                          ///< number of values read into mas_dat
extern std::array<TNach_Bloka, kol_blokov> nach_blokov; ///< block starts, indexed by Blok
extern TMassiv<QString> stanz_name;                 ///< station names, index = code - 1
extern TMassiv<QString> stanz_name_po;              ///< names after " по ", index = code - 1
extern int nom_stroki;                              ///< the line being read, from 1
extern int32_t variant_uchastka;                    ///< line variant, header value 0

/** The marker name of a block ("Data_Graph_Fragm" …). */
const char *Imya_Bloka(Blok b);
/** The start index of a block (its start word). */
inline uint32_t Nach(Blok b) { return nach_blokov[static_cast<int>(b)].nach; }
/** The first index past a block: the nearest later block start, or the end of the values. Read from the line's
 *  index once it is built (TIndeks_Linii), else found by Vich_Konec_Bloka. */
uint32_t Konec_Bloka(Blok b);
/** The same found from the block starts and kol_znach as they stand. */
uint32_t Vich_Konec_Bloka(Blok b);
/** Value i of mas_dat, checked. */
inline uint16_t Dat(uint32_t i) { return mas_dat[i]; }
/** Header value k (0..5). */
inline uint16_t Zagolovok(int k) { return mas_dat[static_cast<uint32_t>(k)]; }

// The start words as the program names them.
#define PULT_NACH(imya, blok) inline uint32_t imya() { return Nach(Blok::blok); }
PULT_NACH(nach_data_graph_fragm, Graph_Fragm)
PULT_NACH(nach_data_graph_vid, Graph_Vid)
PULT_NACH(nach_data_graph_peregon, Graph_Peregon)
PULT_NACH(nach_data_graph_lamp, Graph_Lamp)
PULT_NACH(nach_data_sekz, Sekz)
PULT_NACH(nach_data_stanz, Stanz)
PULT_NACH(nach_data_gorl_stanz, Gorl_Stanz)
PULT_NACH(nach_data_put, Put)
PULT_NACH(nach_data_str, Str)
PULT_NACH(nach_data_gr_str, Gr_Str)
PULT_NACH(nach_data_mig_lamp, Mig_Lamp)
PULT_NACH(nach_data_marsh_p, Marsh_P)
PULT_NACH(nach_data_marsh_m, Marsh_M)
PULT_NACH(nach_data_zakr_sv, Zakr_Sv)
PULT_NACH(nach_data_sl_sekz, Sl_Sekz)
PULT_NACH(nach_data_ost_lok, Ost_Lok)
PULT_NACH(nach_data_prov_torm, Prov_Torm)
PULT_NACH(nach_data_graf_pass_ch, Graf_Pass_Ch)
PULT_NACH(nach_data_graf_pass_n, Graf_Pass_N)
PULT_NACH(nach_data_graf_gruz_ch, Graf_Gruz_Ch)
PULT_NACH(nach_data_graf_gruz_n, Graf_Gruz_N)
PULT_NACH(nach_data_podhod_form, Podhod_Form)
PULT_NACH(nach_data_plan_form, Plan_Form)
PULT_NACH(nach_data_stanz_name, Stanz_Name)
PULT_NACH(nach_data_stanz_name_po, Stanz_Name_Po)
#undef PULT_NACH

// ---- Flags -------------------------------------------------------------------------------------

extern bool oshibka_dat;    ///< a data error was found; never cleared
extern bool sohranenie;     ///< saving of the state is on
extern bool test_rejim;     ///< test mode (off)
extern int32_t versiya;     ///< program and saved-state version, 2096

// ---- Tables and object lists -------------------------------------------------------------------

extern TStanz Stanz;
extern TZadan_DSP Zadan_DSP;
extern TStrel Strel;
extern TPereg Pereg;
extern TPoezd Poezd;
extern TMassiv<std::unique_ptr<TOchered_Form>> ochered_podhod; ///< one per Data_Podhod_Form record
extern TMassiv<TRec_Data_Str> mas_str;
extern TMassiv<TRec_Data_Gr_Str> mas_gr_str;
/** The first switch-section record of section s in mas_str, or null. */
const TRec_Data_Str *Find_Data_Str(int s);

extern int32_t kol_lamp;          ///< lamp slots
extern int32_t kol_sekz;          ///< size of the section-state table
extern int32_t kol_mig_lamp;      ///< lamps that can flash
extern int32_t kol_zapros_marsh;  ///< route requests in progress
extern int32_t kol_marsh_gotov;   ///< set routes

extern TMassiv<uint8_t> save_zag;       ///< saved-state header, 18 bytes
extern TMassiv<uint8_t> mas_nastr;      ///< the 24 setting bytes
extern TMassiv<uint8_t> sost_lamp;      ///< lamp states 0 dark, 1 red, 2 light yellow, 3 green
extern TMassiv<uint8_t> sost_sekz;      ///< section states 0 free, 1 odd, 2 even, 3 occupied, 4 locked
extern TMassiv<uint8_t> sost_mig_lamp;  ///< flashing states
extern TMassiv<uint8_t> sost_gr_str;    ///< duty officers' switch groups, 16 bytes
extern TMassiv<uint16_t> lamp_koord;    ///< x, y, width code per lamp slot
extern TMassiv<TRec_Zapros_Marsh> zapros_marsh; ///< route requests, kol_zapros_marsh entries
extern TMassiv<TRec_Marsh_Gotov> marsh_gotov;   ///< set routes, kol_marsh_gotov entries

/** Section s is free (state 0). */
inline bool Sekz_Svobodna(int s) { return sost_sekz[static_cast<size_t>(s)] == 0; }
/** Section s holds a train or is occupied (states 1..3); a locked one (4) does not. */
inline bool Sekz_Zanyata(int s)
{
    const uint8_t a = sost_sekz[static_cast<size_t>(s)];
    return a >= 1 && a <= 3;
}

// ---- Simulated clock and the loop --------------------------------------------------------------

extern int32_t tek_chas, tek_min, tek_sek, tek_desyat; ///< simulated time of day
extern int32_t tek_den, tek_mes;                        ///< simulated date
extern int32_t vibr_stanz, vibr_stanz_vremya, vibr_stanz_faza; ///< selected station and its countdown
extern int32_t knopka_nach, knopka_kon;                 ///< pending route keys
extern int32_t rejim_otmena, rejim_manevr, rejim_bez_sign; ///< armed modes of the selected station
extern int32_t mig_schet;                               ///< blink step counter 0..10
extern int32_t schet_sohr;                              ///< simulated seconds since the last save
extern uint32_t tick_modeli;                            ///< tick of the current simulated step
extern uint32_t tick_taimera;                           ///< tick of the last accepted timer event
extern int32_t mnoj_vremeni;                            ///< speed minus one, 0..499
extern bool timer1_vkl;                                 ///< the simulation timer is enabled (running)
extern QString label_pause;                             ///< text of the label under the clock

/** Clears the whole shared state back to that of a program before its data was read, then runs the resets
 *  registered by the parts that keep state of their own (the display). */
void Sbros_Sostoyaniya();

/** A reset of state kept outside this header, run by Sbros_Sostoyaniya after the model's own. */
using TSbros = void (*)();
/** Registers f to run with every Sbros_Sostoyaniya (once: a second registration of f is ignored). Returns true,
 *  so that a file can register itself from the initialiser of a static. */
bool Dobavit_Sbros(TSbros f);

/** Pauses a running simulation (the pause toggle's running branch); nothing when it is paused. */
void Pauza_Esli_Idet();

} // namespace pult
