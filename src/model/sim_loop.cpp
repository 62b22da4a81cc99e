/** @file sim_loop.cpp The simulation loop: pacing, speed keys, pause and the fixed order of one step. */
#include "model/sim_loop.h"

#include "model/globals.h"
#include "model/pomoshniki.h"
#include "model/porty.h"
#include "platform/sys/sistema.h"

namespace pult {

TShagi shagi;

namespace {

int glubina_shaga = 0; ///< steps in progress (nested ones inside a selector box count too)

/** Counts a step in progress for as long as it runs, also when it ends by an exception. */
struct TSchet_Shaga {
    TSchet_Shaga() { ++glubina_shaga; }
    ~TSchet_Shaga() { --glubina_shaga; }
};

/** Calls a hook when it is plugged in. */
template <class F, class... A>
void Vizov(const F &f, A... a)
{
    if (f) f(a...);
}

/** The label under the clock, kept in the model and shown through the screen port. */
void Ust_Label(const QString &tekst)
{
    label_pause = tekst;
    if (porty.ekran) porty.ekran->Ust_Label_Pause(tekst);
}

/** The autosave interval of setting byte 4 in seconds, held to the settings' range 1..240 minutes. */
int Interval_Sohr()
{
    int min = mas_nastr.size() > 4 ? mas_nastr[4] : 10;
    if (min < 1) min = 1;
    if (min > 240) min = 240;
    return min * 60;
}

/** Step 1: the clock and, past midnight, the date; the digits that changed are redrawn. */
void Shag_Chasov()
{
    bool sek_proshla = false, min_proshla = false;
    if (++tek_desyat >= 10) {
        Vizov(shagi.Ris_Dvoetochie, true);
        tek_desyat = 0;
        if (++tek_sek >= 60) {
            tek_sek = 0;
            sek_proshla = true;
            if (++tek_min >= 60) {
                tek_min = 0;
                min_proshla = true;
                if (++tek_chas >= 24) {
                    tek_chas = 0;
                    const int d = Vich_Sl_Date(tek_den, tek_mes);
                    tek_den = d / 100;
                    tek_mes = d % 100;
                }
            }
        }
    }
    if (min_proshla) {
        Vizov(shagi.Ris_Cifra_Chas, 0, tek_chas / 10 == 0 ? 10 : tek_chas / 10);
        Vizov(shagi.Ris_Cifra_Chas, 1, tek_chas % 10);
    }
    if (sek_proshla) {
        Vizov(shagi.Ris_Cifra_Chas, 2, tek_min / 10);
        Vizov(shagi.Ris_Cifra_Chas, 3, tek_min % 10);
    }
}

/** Step 3: the selected station's countdown; at its end the selection and its pending keys are cleared. */
void Shag_Vibora()
{
    if (vibr_stanz_vremya <= 0 || vibr_stanz_faza != tek_desyat) return;
    if (vibr_stanz_vremya != 1) {
        --vibr_stanz_vremya;
        return;
    }
    Vizov(shagi.Vikl_Podsvet);
    vibr_stanz_vremya = vibr_stanz_faza = 0;
    knopka_nach = knopka_kon = 0;
    rejim_otmena = rejim_manevr = rejim_bez_sign = 0;
    if (vibr_stanz > 0) Vizov(shagi.Ris_Lamp, 8 * (vibr_stanz - 1), 0);
    vibr_stanz = 0;
}

/** Step 4: the blink counter, period 11 steps, lit for 4 and dark for 7. */
void Shag_Migania()
{
    ++mig_schet;
    if (mig_schet >= 11) {
        mig_schet = 0;
        Vizov(shagi.Ris_Faza_Mig, 1);
    } else if (mig_schet == 4) {
        Vizov(shagi.Ris_Faza_Mig, 0);
    }
}

/** Step 16: the graphs' time lines every 10 s, the stale forecast lines every 5 minutes. */
void Shag_Grafikov()
{
    if (tek_desyat != 0 || tek_sek % 10 != 0) return;
    const double minuty = tek_chas * 60 + tek_min;
    Vizov(shagi.Ust_Time_Line, static_cast<int>(Okrugl(minuty / 10.0 * 18.0 + 120.0)));
    if (tek_sek == 0 && tek_min % 5 == 0) Vizov(shagi.ClearPGD);
}

/** Step 17: the in-memory image every second; the file when the interval is reached or passed, so that
 *  lowering the interval below the count already run up still saves at once and then goes on. */
void Shag_Sohraneniya()
{
    if (tek_desyat != 0) return;
    Vizov(shagi.Sohr_Sostoyanie, false);
    ++schet_sohr;
    if (schet_sohr >= Interval_Sohr()) {
        schet_sohr = 0;
        Vizov(shagi.Sohr_Sostoyanie, true);
    }
}

} // namespace

int Glubina_Shaga() { return glubina_shaga; }

void Timer1Timer()
{
    if (!timer1_vkl) return;
    const uint32_t t = GetTickCount();
    const uint32_t lag = t - tick_modeli;
    if (lag > 150 && t - tick_taimera < 70) return;
    tick_taimera = t;
    if (lag < 100) return;
    tick_modeli += 100;

    // The speed is read after every step: a pause or a return to real time inside a step ends the run.
    int schet = 0;
    for (;;) {
        Shag_Modeli();
        if (mnoj_vremeni <= 0) break;
        ++schet;
        if (schet > mnoj_vremeni) break;
    }
    if (test_rejim) Vizov(shagi.Posle_Shagov_Test);
}

void Shag_Modeli()
{
    TSchet_Shaga schet;
    Shag_Chasov();
    if (tek_desyat == 4) Vizov(shagi.Ris_Dvoetochie, false);
    Shag_Vibora();
    Shag_Migania();
    Vizov(shagi.Perevod_Strel);
    Vizov(shagi.Obrab_Zapros_Marsh);
    Vizov(shagi.Smena_Napr);
    Vizov(shagi.Zvonok);
    Vizov(shagi.Kontrol_Marsh);
    Vizov(shagi.Razresh_Otschet);
    Vizov(shagi.Dvizhenie);
    if (variant_uchastka == 1) {
        Vizov(shagi.Vip_Zadan_DSP);
        Vizov(shagi.Doklad_DSP);
    }
    Vizov(shagi.Obrab_Plan);
    Vizov(shagi.Gen_Negraf_Poezd);
    Vizov(shagi.Obrab_Ocheredei);
    Shag_Grafikov();
    Shag_Sohraneniya();
}

void ActionPlusExecute()
{
    if (!timer1_vkl) return;
    if (mnoj_vremeni < 499) ++mnoj_vremeni;
    Ust_Label(QStringLiteral("x ") + QString::number(mnoj_vremeni + 1));
}

void ActionMinusExecute()
{
    if (!timer1_vkl) return;
    mnoj_vremeni = 0;
    tick_modeli = tick_taimera = GetTickCount();
    Ust_Label(QString());
}

void ActionPExecute()
{
    if (timer1_vkl) {
        Pauza_Esli_Idet();
        return;
    }
    timer1_vkl = true;
    tick_modeli = GetTickCount(); // tick_taimera stays: the lag test starts from the last accepted event
    Ust_Label(QString());
}

void Start_Modeli()
{
    tick_modeli = tick_taimera = GetTickCount();
    timer1_vkl = true;
}

} // namespace pult
