/** @file zapisi.h The records of the line's object lists and tables, and the lists that own them.
 *
 * The records are plain data; what each subsystem does with them is in its own files (a list's
 * per-step methods are defined where their subsystem lives, e.g. TStrel::Perevod in interlocking/). */
#pragma once

#include "platform/sys/massiv.h"

#include <cstdint>
#include <vector>

namespace pult {

/** One station. */
struct TRec_Stanz {
    uint8_t golos_dsp = 0;           ///< duty officer's voice: 0 none, 1 female, 2 male
    std::vector<uint8_t> mas_pereg;  ///< line sections adjacent to the station
    uint8_t dsp_upr = 0;             ///< 1 = worked by its duty officer
    uint8_t razr_ch = 0;             ///< seconds left of the even departure permission
    uint8_t faza_razr_ch = 0;        ///< tenth at which razr_ch steps
    uint8_t razr_n = 0;              ///< seconds left of the odd departure permission
    uint8_t faza_razr_n = 0;         ///< tenth at which razr_n steps
    uint8_t vopros_dsp = 0;          ///< 1 while a question of this station's duty officer is on screen
};

/** The stations, element 0 empty, 1 .. number of stations by code. */
class TStanz : public TSpisok<TRec_Stanz> {
public:
    TStanz() : TSpisok("Stanz") {}
};

/** One duty-officer task slot (a station throat). */
struct TRec_Zadan_DSP {
    uint8_t gorl_stanz = 0;      ///< station code of the throat
    uint8_t gorl_chet = 0;       ///< parity of departures through it: 0 even, 1 odd
    uint8_t gorl_pereg = 0;      ///< line section the throat leads onto
    uint8_t zadan_put = 0;       ///< track of the task, 0 = none
    uint8_t zadan_chet = 0;      ///< parity of the task's train
    uint8_t zadan_zaderjka = 0;  ///< seconds before the duty officer acts; 255 suspended
    uint8_t zadan_faza = 0;      ///< tenth at which the slot is worked
    uint8_t schet_zaprosa = 0;   ///< seconds to the next departure-permission request
    uint8_t schet_vistav = 0;    ///< placing countdown of the placing slots
};

/** The task slots, 0-based (slot i is record i of Data_Gorl_Stanz). */
class TZadan_DSP : public TSpisok<TRec_Zadan_DSP> {
public:
    TZadan_DSP() : TSpisok("Zadan_DSP") {}
};

/** One switch. */
struct TRec_Strel {
    uint8_t polojenie = 0;       ///< 0 plus, 1 minus
    uint8_t polojenie_cel = 0;   ///< target of a pending throw; 2 = none
    uint8_t schet_perevoda = 0;  ///< throw countdown, seconds
    uint8_t faza_perevoda = 0;   ///< tenth at which the countdown steps
};

/** The switches, element 0 empty, 1 .. number of switches. Per-step work in interlocking/. */
class TStrel : public TSpisok<TRec_Strel> {
public:
    TStrel() : TSpisok("Strel") {}
    /** Works the pending throws once per step. */
    void Perevod();
    /** The switch whose switch section is s; reports an unknown section. */
    int VichNomStr(int s);
    /** The station of switch section s; reports an unknown section. */
    int VichNomStanz(int s);
};

/** One switch section (element of mas_str). */
struct TRec_Data_Str {
    uint16_t sekz_str = 0;             ///< the switch section
    uint8_t nom_str = 0;               ///< its switch
    uint8_t nom_stanz = 0;             ///< its station code
    std::vector<uint16_t> lamp_obsh;   ///< lamps shown in either position
    std::vector<uint16_t> lamp_plus;   ///< lamps of the plus branch
    std::vector<uint16_t> lamp_minus;  ///< lamps of the minus branch
};

/** One switch group (element of mas_gr_str). */
struct TRec_Data_Gr_Str {
    uint8_t tip_gr = 0;    ///< group type 1..6
    uint16_t sekz_a = 0;   ///< section A
    uint16_t sekz_b = 0;   ///< section B
    uint16_t sekz_c = 0;   ///< section C (0 in a group of two)
};

/** One line section between two stations. */
struct TRec_Pereg {
    uint8_t podsvet_pereg = 0;  ///< 1 while its arrows are shown under the highlight
    uint8_t napr_ab = 0;        ///< block direction: 1 from station k to k + 1, 0 back
    uint8_t napr_ab_cel = 0;    ///< target of a pending change; 2 = none
    uint8_t schet_smeni = 0;    ///< change countdown, seconds
    uint8_t faza_smeni = 0;     ///< tenth at which it steps
    uint8_t schet_zvonka = 0;   ///< bell countdown, seconds
    uint8_t faza_zvonka = 0;    ///< tenth at which it steps
};

/** The line sections, element 0 empty; element k is record k of Data_Graph_Peregon. */
class TPereg : public TSpisok<TRec_Pereg> {
public:
    TPereg() : TSpisok("Pereg") {}
    /** Works the pending direction changes once per step. */
    void Smena_Napr();
    /** Rings the approach bells once per step. */
    void Zvonok();
};

/** A route request in progress (8 bytes in the saved state). */
struct TRec_Zapros_Marsh {
    uint8_t zapr_stanz = 0;  ///< station code
    uint8_t zapr_nach = 0;   ///< start key
    uint8_t zapr_kon = 0;    ///< end key
    uint8_t zapr_tip = 0;    ///< request type 1..7
    uint8_t zapr_schet = 0;  ///< countdown, seconds
    uint8_t zapr_faza = 0;   ///< tenth at which it is worked
    uint8_t rezerv6 = 0;
    uint8_t rezerv7 = 0;
};

/** A set route (4 bytes in the saved state). */
struct TRec_Marsh_Gotov {
    uint8_t gotov_stanz = 0;
    uint8_t gotov_nach = 0;
    uint8_t gotov_kon = 0;
    uint8_t gotov_tip = 0;   ///< 2 train, 3 shunting
};

} // namespace pult
