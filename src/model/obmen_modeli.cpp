/** @file obmen_modeli.cpp Swapping the model's state as one value; loading a line anew. */
#include "model/obmen_modeli.h"

#include "model/sohranenie.h"

#include <utility>

namespace pult {

// Only these three blocks get a size here, filled with zeros; the other arrays of a new model
// start empty and wait for the creation to fill them.
TModel::TModel()
{
    save_zag.assign(18, 0);
    mas_nastr.assign(24, 0);
    sost_gr_str.assign(16, 0);
}

// Exchanges field by field, so a second call with the same m undoes the first;
// Zagruzit_Model_Zanovo relies on this. A field of TModel left out here would stay in the globals
// and mix two lines' states.
void Obmen_Modeli(TModel &m)
{
    using std::swap;
    swap(mas_dat, m.mas_dat);
    swap(kol_znach, m.kol_znach);
    swap(nach_blokov, m.nach_blokov);
    swap(indeks_linii, m.indeks_linii);
    swap(stanz_name, m.stanz_name);
    swap(stanz_name_po, m.stanz_name_po);
    swap(nom_stroki, m.nom_stroki);
    swap(variant_uchastka, m.variant_uchastka);
    // The queues refer to trains of Poezd: both go together.
    Stanz.Obmen(m.Stanz);
    Zadan_DSP.Obmen(m.Zadan_DSP);
    Strel.Obmen(m.Strel);
    Pereg.Obmen(m.Pereg);
    // The identity map goes along with the trains, but the counter behind new identities is
    // shared: an identity kept from the other model finds null, never a different train.
    Poezd.Obmen(m.Poezd);
    swap(ochered_podhod, m.ochered_podhod);
    swap(mas_str, m.mas_str);
    swap(mas_gr_str, m.mas_gr_str);
    swap(kol_lamp, m.kol_lamp);
    swap(kol_sekz, m.kol_sekz);
    swap(kol_mig_lamp, m.kol_mig_lamp);
    swap(kol_zapros_marsh, m.kol_zapros_marsh);
    swap(kol_marsh_gotov, m.kol_marsh_gotov);
    swap(save_zag, m.save_zag);
    swap(mas_nastr, m.mas_nastr);
    swap(sost_lamp, m.sost_lamp);
    swap(sost_sekz, m.sost_sekz);
    swap(sost_mig_lamp, m.sost_mig_lamp);
    swap(sost_gr_str, m.sost_gr_str);
    swap(lamp_koord, m.lamp_koord);
    swap(zapros_marsh, m.zapros_marsh);
    swap(marsh_gotov, m.marsh_gotov);
    swap(tek_chas, m.tek_chas);
    swap(tek_min, m.tek_min);
    swap(tek_sek, m.tek_sek);
    swap(tek_desyat, m.tek_desyat);
    swap(tek_den, m.tek_den);
    swap(tek_mes, m.tek_mes);
    swap(vibr_stanz, m.vibr_stanz);
    swap(vibr_stanz_vremya, m.vibr_stanz_vremya);
    swap(vibr_stanz_faza, m.vibr_stanz_faza);
    swap(knopka_nach, m.knopka_nach);
    swap(knopka_kon, m.knopka_kon);
    swap(rejim_otmena, m.rejim_otmena);
    swap(rejim_manevr, m.rejim_manevr);
    swap(rejim_bez_sign, m.rejim_bez_sign);
    swap(mig_schet, m.mig_schet);
    swap(schet_sohr, m.schet_sohr);
    swap(mnoj_vremeni, m.mnoj_vremeni);
    swap(speed_x, m.speed_x);
    swap(speed_x2, m.speed_x2);
    swap(save_stream, m.save_stream);
}

bool Zagruzit_Model_Zanovo(const TSozdanie_Hooki &hooki, TModel &staraya)
{
    // Both flags lie outside TModel, so the swap does not carry them and they are kept by hand.
    const bool osh = oshibka_dat, sohr = sohranenie;
    Obmen_Modeli(staraya); // the globals now hold an empty model, the creation fills it
    oshibka_dat = false;
    const bool ok = Sozdanie_Modeli(hooki);
    sohranenie = sohr;
    if (!ok) Obmen_Modeli(staraya); // the old model is back; staraya keeps the half-built one
    // Whatever the load did to the flag is dropped, so the caller learns of a failure from the
    // return value alone.
    oshibka_dat = osh;
    return ok;
}

} // namespace pult
