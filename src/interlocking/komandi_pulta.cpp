/** @file komandi_pulta.cpp The console's commands: station keys, route keys, modes, permissions, highlight. */
#include "interlocking/komandi_pulta.h"

#include "display/lampi.h"
#include "display/sekzii.h"
#include "interlocking/vibor_stanz.h"
#include "model/globals.h"
#include "model/tablici.h"

namespace pult {

// Turns console key presses into commands on the selected station. A press normally claims the
// shared held-key flag first and only then checks that timer1_vkl is set and a station is
// selected, so a press refused by those checks still needs its release. Numbered buttons are all
// sent through Najat_Knopku to the same functions.
bool knopka_najata = false;
bool vizov_zadan_dsp = false;
std::function<void(int st)> Otkrit_Zadan_DSP;

namespace {

// A reset starts with no key held.
[[maybe_unused]] const bool sbros_knopok = Dobavit_Sbros([] { knopka_najata = vizov_zadan_dsp = false; });

constexpr int vremya_razr = 120; ///< seconds a departure permission lasts

/** Sets the held-key flag; false when a key was held already (the press gives no command). */
bool Zanyat_Knopku()
{
    if (knopka_najata) return false;
    knopka_najata = true;
    return true;
}

/** Word w of the selected station's record of Data_Graph_Fragm. */
int Slovo_Fragm(int st, int w) { return Dat(Zapis_Fragm(st) + static_cast<uint32_t>(w)); }

} // namespace

bool Est_Zadan_DSP(int st) { return st == 1 || st == 3 || st == 5 || st == 7 || st == 12; }

int Kod_Knopki_Marsh(int n)
{
    // Indexed by button number: button 8 gives 25 and button 14 gives 42. The zeros at 4 and 9
    // mark numbers without a key.
    static const int kodi[17] = {0, 12, 11, 13, 0, 22, 21, 23, 25, 0, 32, 31, 33, 35, 42, 41, 43};
    return n >= 1 && n <= 16 ? kodi[n] : 0;
}

void Najat_Stanz(int st, bool shift)
{
    // Returns before the held-key flag is claimed, so the dialog request works while another key
    // is held and leaves nothing to release. With no handler plugged in the press is still used up
    // and selects no station.
    if (Est_Zadan_DSP(st) && (shift || vizov_zadan_dsp)) {
        if (Otkrit_Zadan_DSP) Otkrit_Zadan_DSP(st);
        return;
    }
    if (!Zanyat_Knopku()) return;
    Vibor_Stanz(st);
}

void Najat_Marsh(int kod)
{
    if (!Zanyat_Knopku()) return;
    Knopka_Marsh(kod);
}

void Najat_Rejim(Rejim_Knopki r)
{
    if (!Zanyat_Knopku()) return;
    if (vibr_stanz == 0 || !timer1_vkl) return;
    // All three are assigned together, so choosing one mode switches the other two off.
    rejim_bez_sign = r == Rejim_Knopki::Bez_Sign;
    rejim_otmena = r == Rejim_Knopki::Otmena;
    rejim_manevr = r == Rejim_Knopki::Manevr;
}

void Najat_Razr(bool chet)
{
    if (!Zanyat_Knopku()) return;
    if (vibr_stanz == 0 || !timer1_vkl) return;
    // The modes are cleared before the station's record is consulted, so they are lost even when
    // no permission follows.
    rejim_bez_sign = rejim_otmena = rejim_manevr = 0;
    if (Slovo_Fragm(vibr_stanz, 6) != 1) return;
    const int lamp = Slovo_Fragm(vibr_stanz, chet ? 9 : 10);
    if (lamp == 0) return;
    Ris_Lamp(lamp, Lamp::Svetlo);
    TRec_Stanz &s = Stanz.Item(static_cast<size_t>(vibr_stanz));
    if (chet) {
        // A repeated press starts again from the full 120 seconds, with the current tenth as the
        // new phase.
        s.razr_ch = vremya_razr;
        s.faza_razr_ch = static_cast<uint8_t>(tek_desyat);
    } else {
        s.razr_n = vremya_razr;
        s.faza_razr_n = static_cast<uint8_t>(tek_desyat);
    }
}

void Najat_Podsvet()
{
    if (!Zanyat_Knopku()) return;
    if (timer1_vkl) Ust_Podsvet(2, 1);
}

void Otpustit_Knopku() { knopka_najata = false; }

void Otpustit_Podsvet()
{
    Ust_Podsvet(0, 1);
    knopka_najata = false;
}

void Najat_Knopku(int n, bool shift)
{
    // Buttons 17 to 28 are stations 1 to 12, so button 20 selects station 4.
    if (n >= 17 && n <= 28) return Najat_Stanz(n - 16, shift);
    if (const int kod = Kod_Knopki_Marsh(n)) return Najat_Marsh(kod);
    switch (n) {
    case 29: return Najat_Podsvet();
    case 30: return Najat_Rejim(Rejim_Knopki::Bez_Sign);
    case 31: return Najat_Rejim(Rejim_Knopki::Otmena);
    case 32: return Najat_Rejim(Rejim_Knopki::Manevr);
    case 33: return Najat_Razr(true);
    case 34: return Najat_Razr(false);
    default: return;
    }
}

} // namespace pult
