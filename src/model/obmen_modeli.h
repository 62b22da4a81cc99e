/** @file obmen_modeli.h The model's state as one value: a line loaded anew is swapped in whole, or not at all. */
#pragma once

#include "model/globals.h"
#include "model/tablici.h"
#include "model/zapusk.h"

namespace pult {

/** Everything the main window's creation builds from data.dat and Save.sav: the values, the tables and
 *  lists, the state arrays, the clock and the selection. The flags (oshibka_dat, sohranenie, test_rejim)
 *  and the running loop's marks stay outside. State added to globals.h that the creation builds belongs
 *  here too. A new value is the state of a program before its data was read. */
struct TModel {
    TMassiv<uint16_t> mas_dat{"mas_dat"};
    uint32_t kol_znach = 0;
    std::array<TNach_Bloka, kol_blokov> nach_blokov{};
    TIndeks_Linii indeks_linii;
    TMassiv<QString> stanz_name{"stanz_name"};
    TMassiv<QString> stanz_name_po{"stanz_name_po"};
    int nom_stroki = 0;
    int32_t variant_uchastka = 0;

    TStanz Stanz;
    TZadan_DSP Zadan_DSP;
    TStrel Strel;
    TPereg Pereg;
    TPoezd Poezd;
    TMassiv<std::unique_ptr<TOchered_Form>> ochered_podhod{"ochered_podhod"};
    TMassiv<TRec_Data_Str> mas_str{"mas_str"};
    TMassiv<TRec_Data_Gr_Str> mas_gr_str{"mas_gr_str"};
    int32_t kol_lamp = 0, kol_sekz = 0, kol_mig_lamp = 0, kol_zapros_marsh = 0, kol_marsh_gotov = 0;

    TMassiv<uint8_t> save_zag{"save_zag"};
    TMassiv<uint8_t> mas_nastr{"mas_nastr"};
    TMassiv<uint8_t> sost_lamp{"sost_lamp"};
    TMassiv<uint8_t> sost_sekz{"sost_sekz"};
    TMassiv<uint8_t> sost_mig_lamp{"sost_mig_lamp"};
    TMassiv<uint8_t> sost_gr_str{"sost_gr_str"};
    TMassiv<uint16_t> lamp_koord{"lamp_koord"};
    TMassiv<TRec_Zapros_Marsh> zapros_marsh{"zapros_marsh"};
    TMassiv<TRec_Marsh_Gotov> marsh_gotov{"marsh_gotov"};

    int32_t tek_chas = 0, tek_min = 0, tek_sek = 0, tek_desyat = 0;
    int32_t tek_den = 1, tek_mes = 1;
    int32_t vibr_stanz = 0, vibr_stanz_vremya = 0, vibr_stanz_faza = 0;
    int32_t knopka_nach = 0, knopka_kon = 0;
    int32_t rejim_otmena = 0, rejim_manevr = 0, rejim_bez_sign = 0;
    int32_t mig_schet = 0, schet_sohr = 0, mnoj_vremeni = 0;
    int32_t speed_x = 0, speed_x2 = 0;
    QByteArray save_stream; ///< the image of the last whole second (a restore reads Save.sav into it)

    TModel();
};

/** Exchanges m with the model in the globals. */
void Obmen_Modeli(TModel &m);

/** Runs the model part of the main window's creation on a fresh model (staraya: a new TModel) (data.dat read, the tables built
 *  from scratch, Save.sav restored as at start-up) and swaps it in only when every step passed; staraya then
 *  holds the model before (dropping it releases the old lists, Obmen_Modeli with it undoes the load).
 *  Otherwise the model before stays in the globals as it was, its error already shown, and staraya
 *  keeps what was half built. oshibka_dat and
 *  sohranenie keep their values either way: loading anew never turns saving back on. Returns true when the
 *  new model is in. */
bool Zagruzit_Model_Zanovo(const TSozdanie_Hooki &hooki, TModel &staraya);

} // namespace pult
