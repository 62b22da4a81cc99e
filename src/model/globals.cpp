/** @file globals.cpp The shared state of the line and its reset. */
#include "model/globals.h"

#include "model/porty.h"
#include "model/tablici.h"

#include <algorithm>
#include <vector>

namespace pult {

// Holds the model's shared variables and returns them to their starting values in one call.
// Sbros_Sostoyaniya resets the model's own values first and then runs the functions collected by
// Dobavit_Sbros, so those find the model already emptied. Pauza_Esli_Idet works on the same
// running flag, speed and label, and passes the label on to the screen port.
TMassiv<uint16_t> mas_dat("mas_dat");
uint32_t kol_znach = 0;
std::array<TNach_Bloka, kol_blokov> nach_blokov{};
TMassiv<QString> stanz_name("stanz_name");
TMassiv<QString> stanz_name_po("stanz_name_po");
int nom_stroki = 0;
int32_t variant_uchastka = 0;

bool oshibka_dat = false;
bool sohranenie = true;
bool test_rejim = false;
int32_t versiya = 2096;

TStanz Stanz;
TZadan_DSP Zadan_DSP;
TStrel Strel;
TPereg Pereg;
TPoezd Poezd;
// Defined after Poezd on purpose of order: statics of one file are destroyed in reverse, so at
// exit too the queues go before the trains they refer to.
TMassiv<std::unique_ptr<TOchered_Form>> ochered_podhod("ochered_podhod");
TMassiv<TRec_Data_Str> mas_str("mas_str");
TMassiv<TRec_Data_Gr_Str> mas_gr_str("mas_gr_str");

int32_t kol_lamp = 0, kol_sekz = 0, kol_mig_lamp = 0, kol_zapros_marsh = 0, kol_marsh_gotov = 0;

TMassiv<uint8_t> save_zag("save_zag");
TMassiv<uint8_t> mas_nastr("mas_nastr");
TMassiv<uint8_t> sost_lamp("sost_lamp");
TMassiv<uint8_t> sost_sekz("sost_sekz");
TMassiv<uint8_t> sost_mig_lamp("sost_mig_lamp");
TMassiv<uint8_t> sost_gr_str("sost_gr_str");
TMassiv<uint16_t> lamp_koord("lamp_koord");
TMassiv<TRec_Zapros_Marsh> zapros_marsh("zapros_marsh");
TMassiv<TRec_Marsh_Gotov> marsh_gotov("marsh_gotov");

int32_t tek_chas = 0, tek_min = 0, tek_sek = 0, tek_desyat = 0;
int32_t tek_den = 1, tek_mes = 1;
int32_t vibr_stanz = 0, vibr_stanz_vremya = 0, vibr_stanz_faza = 0;
int32_t knopka_nach = 0, knopka_kon = 0;
int32_t rejim_otmena = 0, rejim_manevr = 0, rejim_bez_sign = 0;
int32_t mig_schet = 0;
int32_t schet_sohr = 0;
uint32_t tick_modeli = 0;
uint32_t tick_taimera = 0;
int32_t mnoj_vremeni = 0;
bool timer1_vkl = false;
QString label_pause;

namespace {

/** The registered resets; a function-local static, as files register themselves during static
 *  initialisation in an order of the linker's choosing. */
std::vector<TSbros> &Sbrosi()
{
    static std::vector<TSbros> sbrosi;
    return sbrosi;
}

} // namespace

bool Dobavit_Sbros(TSbros f)
{
    std::vector<TSbros> &v = Sbrosi();
    // Null is dropped because the reset loop calls its entries unchecked; the others keep their
    // order of registration.
    if (f && std::find(v.begin(), v.end(), f) == v.end()) v.push_back(f);
    return true;
}

void Sbros_Sostoyaniya()
{
    mas_dat.clear();
    kol_znach = 0;
    // With naiden false again, Find_Nit and Prohod_Plana return early and do not index the emptied
    // mas_dat.
    nach_blokov.fill({});
    // Konec_Bloka answers from this index once it is built, so one left over would give block ends
    // of the previous data.
    indeks_linii = TIndeks_Linii{};
    stanz_name.clear();
    stanz_name_po.clear();
    nom_stroki = 0;
    variant_uchastka = 0;
    oshibka_dat = false;
    sohranenie = true;
    test_rejim = false;
    versiya = 2096;
    ochered_podhod.clear(); // refers to trains of Poezd: cleared first
    Poezd.Clear();
    Stanz.Clear();
    Zadan_DSP.Clear();
    Strel.Clear();
    Pereg.Clear();
    mas_str.clear();
    mas_gr_str.clear();
    kol_lamp = kol_sekz = kol_mig_lamp = kol_zapros_marsh = kol_marsh_gotov = 0;
    // Sized here, not just emptied: the definition leaves the array without elements, so its 18
    // bytes exist only after a reset or another fill.
    save_zag.assign(18, 0);
    mas_nastr.assign(24, 0);
    sost_lamp.clear();
    sost_sekz.clear();
    sost_mig_lamp.clear();
    sost_gr_str.assign(16, 0);
    lamp_koord.clear();
    zapros_marsh.clear();
    marsh_gotov.clear();
    tek_chas = tek_min = tek_sek = tek_desyat = 0;
    tek_den = tek_mes = 1;
    vibr_stanz = vibr_stanz_vremya = vibr_stanz_faza = 0;
    knopka_nach = knopka_kon = 0;
    rejim_otmena = rejim_manevr = rejim_bez_sign = 0;
    mig_schet = 0;
    schet_sohr = 0;
    tick_modeli = tick_taimera = 0;
    mnoj_vremeni = 0;
    timer1_vkl = false;
    label_pause.clear();
    // A registered function must not add a new one: push_back may reallocate the vector being
    // walked.
    for (TSbros f : Sbrosi()) f();
}

void Pauza_Esli_Idet()
{
    if (!timer1_vkl) return;
    timer1_vkl = false;
    // The value is the speed minus one, so 0 means single speed.
    mnoj_vremeni = 0;
    label_pause = QStringLiteral("Пауза");
    if (porty.ekran) porty.ekran->Ust_Label_Pause(label_pause);
}

} // namespace pult
