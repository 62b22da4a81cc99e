/** @file vibor_stanz.cpp Station selection and the route keypad: the pair is looked up, checked against the
 *  pending requests and the block direction, and accepted or silently dropped. */
#include "interlocking/vibor_stanz.h"

#include "display/lampi.h"
#include "display/miganie.h"
#include "display/sekzii.h"
#include "interlocking/marshruti.h"
#include "interlocking/peregoni.h"
#include "model/globals.h"

#include <algorithm>

namespace pult {

namespace {

/** The name-plate lamp of station st. */
int Lamp_Tablichki(int st) { return 8 * (st - 1); }

/** True when a pending request of the selected station ends at the other end of track key e. */
bool Est_Prot_Kon(int e)
{
    for (int i = 0; i < kol_zapros_marsh; ++i) {
        const TRec_Zapros_Marsh &z = zapros_marsh[static_cast<size_t>(i)];
        if (z.zapr_stanz == vibr_stanz && Prot_Knopka(z.zapr_kon) == e) return true;
    }
    return false;
}

/** Room for n more requests; a set route must also still fit. */
bool Est_Mesto(int n) { return kol_zapros_marsh + n <= max_zapros && kol_marsh_gotov < max_zapros; }

/** Accepts the route (a, b) found in table t: its key lamps flash, its switches are ordered, a request of
 *  type tip is appended. */
void Prinyat(int tip, int a, int b, int t)
{
    if (!Find_Marsh(vibr_stanz, a, b, t)) return;
    Ust_Mig_Lamp(Slovo_Marsh(2), 1);
    Ust_Mig_Lamp(Slovo_Marsh(3), 1);
    Perevod_Str_Marsh();
    Add_Zapros_Marsh(tip, vibr_stanz, a, b);
}

/** One half of a through route passes its checks (the last may order a direction change). */
bool Prov_Polovini(int a, int b)
{
    return Prov_Gorl(a, b) && Find_Marsh(vibr_stanz, a, b, Tablica::Poezd) && Ust_Napr_Pereg(vibr_stanz, b);
}

/** A train route: the through routes as two halves, any other pair as one. */
void Poezdnoi_Marsh(int a, int b)
{
    int a1 = 0, b1 = 0, a2 = 0, b2 = 0;
    if (a == 11 && b == 41) {
        a1 = 11, b1 = 21, a2 = 31, b2 = 41;
    } else if (a == 41 && b == 11) {
        a1 = 41, b1 = 31, a2 = 21, b2 = 11;
    }
    if (a1 != 0) {
        if (!Est_Mesto(2) || !Prov_Polovini(a1, b1) || !Prov_Polovini(a2, b2)) return;
        Prinyat(Zapros::Poezdnoi, a1, b1, Tablica::Poezd);
        Prinyat(Zapros::Poezdnoi, a2, b2, Tablica::Poezd);
        return;
    }
    if (!Est_Mesto(1) || Est_Prot_Kon(b) || !Prov_Gorl(a, b) || !Find_Marsh(vibr_stanz, a, b, Tablica::Poezd) ||
        !Ust_Napr_Pereg(vibr_stanz, b))
        return;
    Prinyat(Zapros::Poezdnoi, a, b, Tablica::Poezd);
}

void Bez_Signala(int a, int b)
{
    if (!Prov_Gorl(a, b)) return;
    const int t = Find_Marsh(vibr_stanz, a, b, Tablica::Poezd)   ? Tablica::Poezd
                  : Find_Marsh(vibr_stanz, a, b, Tablica::Manevr) ? Tablica::Manevr
                                                                  : -1;
    if (t < 0) {
        Poezdnoi_Marsh(a, b);
        return;
    }
    if (Est_Mesto(1)) Prinyat(Zapros::Bez_Sign, a, b, t);
}

void Manevr(int a, int b)
{
    // Out onto the line a shunting move takes the block direction away from the station, as a departure does.
    if (!Prov_Gorl(a, b) || !Find_Marsh(vibr_stanz, a, b, Tablica::Manevr) || Est_Prot_Kon(b) || !Est_Mesto(1) ||
        !Ust_Napr_Pereg(vibr_stanz, b))
        return;
    Prinyat(Zapros::Manevrovi, a, b, Tablica::Manevr);
}

void Otmena(int a, int b)
{
    for (int i = 0; i < kol_zapros_marsh; ++i) {
        TRec_Zapros_Marsh &z = zapros_marsh[static_cast<size_t>(i)];
        if (z.zapr_stanz != vibr_stanz || z.zapr_nach != a || z.zapr_kon != b) continue;
        if (z.zapr_tip >= Zapros::Otmena_Poezd) return;
        const bool poezd = z.zapr_tip == Zapros::Poezdnoi;
        const bool napr = poezd || z.zapr_tip == Zapros::Manevrovi; // the requests that order a direction change
        z.zapr_tip = static_cast<uint8_t>(poezd ? Zapros::Otmena_Poezd : Zapros::Otmena_Proch);
        z.zapr_schet = 2;
        z.zapr_faza = static_cast<uint8_t>(tek_desyat);
        if (napr) Otmena_Smeni_Napr(vibr_stanz, b);
        return;
    }
    for (int i = 0; i < kol_marsh_gotov; ++i) {
        const TRec_Marsh_Gotov &m = marsh_gotov[static_cast<size_t>(i)];
        if (m.gotov_stanz == vibr_stanz && m.gotov_nach == a && m.gotov_kon == b) {
            Add_Zapros_Marsh(Zapros::Otmena_Sv, vibr_stanz, a, b);
            return;
        }
    }
}

} // namespace

void Vibor_Stanz(int st)
{
    if (!timer1_vkl) return;
    if (st != vibr_stanz && vibr_stanz_vremya > 0 && vibr_stanz > 0) Ris_Lamp(Lamp_Tablichki(vibr_stanz), Lamp::Temno);
    vibr_stanz_vremya = vremya_vibora;
    vibr_stanz_faza = tek_desyat;
    if (podsvet_vkl) Ust_Podsvet(0, 1);
    knopka_nach = knopka_kon = 0;
    rejim_bez_sign = rejim_manevr = rejim_otmena = 0;
    if (st != vibr_stanz) {
        Ris_Lamp(Lamp_Tablichki(st), Lamp::Svetlo);
        vibr_stanz = st;
    }
}

bool Prov_Gorl(int a, int b)
{
    const int gorl = std::min(a, b) / 10;
    for (int i = 0; i < kol_zapros_marsh; ++i) {
        const TRec_Zapros_Marsh &z = zapros_marsh[static_cast<size_t>(i)];
        if (z.zapr_stanz == vibr_stanz && std::min<int>(z.zapr_nach, z.zapr_kon) / 10 == gorl) return false;
    }
    return true;
}

bool Prov_Gorl() { return Prov_Gorl(knopka_nach, knopka_kon); }

void Knopka_Marsh(int key)
{
    if (vibr_stanz == 0 || !timer1_vkl) return;
    if (knopka_nach == 0) {
        knopka_nach = key;
        return;
    }
    if (knopka_kon != 0) return;
    knopka_kon = key;
    const int a = knopka_nach, b = knopka_kon;
    if (rejim_bez_sign)
        Bez_Signala(a, b);
    else if (rejim_manevr)
        Manevr(a, b);
    else if (rejim_otmena)
        Otmena(a, b);
    else
        Poezdnoi_Marsh(a, b);
    knopka_nach = knopka_kon = 0;
    rejim_bez_sign = rejim_manevr = rejim_otmena = 0;
}

} // namespace pult
