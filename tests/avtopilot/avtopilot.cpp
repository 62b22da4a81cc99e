/** @file avtopilot.cpp The trainee without a window. */
#include "avtopilot.h"

#include "dsp/podkl_dsp.h"
#include "interlocking/komandi_pulta.h"
#include "interlocking/marshruti.h"
#include "interlocking/zavisimosti.h"
#include "model/dannie.h"
#include "model/globals.h"
#include "model/sim_loop.h"
#include "model/svob_put.h"
#include "model/tablici.h"
#include "model/topologiya.h"
#include "platform/sys/sistema.h"
#include "model/normativ.h"
#include "traffic/dvizhenie.h"
#include "traffic/plan.h"

#include <QRegularExpression>
#include <algorithm>

namespace pult::avto {

namespace {

constexpr int stanz_ingu = 13;          ///< the passing loop worked on its own
constexpr int stanz_uzla = 7;           ///< the junction where the branch joins
constexpr int put1_ingu = 322;          ///< Ингуягун's track I, where even trains leave the line
constexpr int put2_ingu = 321;          ///< its track 2
constexpr int predel_vpered = 200;      ///< sections looked ahead for the next station
constexpr int rasst_zadaniya = 60000;   ///< dm: an arrival task is given this near the station

/** The faults of the trains and the data set that a run must never meet. */
const char *const oshibki[] = {"Несоответствие километража", "Неверная длина поезда", "Выезд за пределы тупика",
                               "Ошибка при вычислении следующей секции", "Повторное замыкание",
                               "Превышение скорости", "Затор на подходе"};

bool Dsp(int st)
{
    if (st < 1 || static_cast<size_t>(st) >= Stanz.Count()) return false;
    const TRec_Stanz *s = Stanz.GetItem(static_cast<size_t>(st));
    return s && s->dsp_upr != 0;
}

void Knopka_Stanz(int st)
{
    Najat_Stanz(st, false);
    Otpustit_Knopku();
}

/** True when station st has a route request in progress or a set route from start key a. */
bool Est_Marsh_Ot(int st, int a)
{
    for (int k = 0; k < kol_zapros_marsh; ++k)
        if (zapros_marsh[static_cast<size_t>(k)].zapr_stanz == st && zapros_marsh[static_cast<size_t>(k)].zapr_nach == a) return true;
    for (int k = 0; k < kol_marsh_gotov; ++k)
        if (marsh_gotov[static_cast<size_t>(k)].gotov_stanz == st && marsh_gotov[static_cast<size_t>(k)].gotov_nach == a) return true;
    return false;
}

/** True when no train of the other direction is on the way from section s in direction napr to the next
 *  station's tracks. */
bool Liniya_Svobodna(int s, int napr)
{
    const int vstrechny = napr == 0 ? 1 : 2;
    for (int k = 0; s != 0 && k < predel_vpered && Vich_Stanz_Put(s, 1) == 0; ++k) {
        if (sost_sekz[static_cast<size_t>(s)] == vstrechny) return false;
        s = Vich_Sl_Sekz(s, napr, Gruppi::Na_Put1);
    }
    return true;
}

/** True when no train of the other direction is on the way from the station train p stands at to the next
 *  station ahead: a departure towards it would meet that train on the single track. */
bool Liniya_Vperedi_Svobodna(const TRec_Poezd &p)
{
    const int st = Vich_Stanz_Put(p.sekz_gol, 1);
    int s = p.sekz_gol;
    for (int k = 0; k < 20 && s != 0 && (Vich_Stanz_Put(s, 1) == st || k == 0); ++k)
        s = Vich_Sl_Sekz(s, p.napr, Gruppi::Na_Put1);
    return s == 0 || Liniya_Svobodna(s, p.napr);
}

bool Put_V_Zadanii(int st, int put);
TRec_Zadan_DSP *Slot(int st, int chet, const TRec_Poezd &p, bool otpr);
int Stanz_Za_Peregonom(int s, int napr);

bool Na_Sever(const TRec_Poezd &p) { return p.stanz_naznach >= 13 && p.stanz_naznach <= 18; }
bool S_Severa(const TRec_Poezd &p) { return p.stanz_formir >= 13 && p.stanz_formir <= 18; }

/** The station train p comes to next when it leaves station st: the line runs 1 .. 12 for odd trains, the branch
 *  from Ингуягун (13) joins at Ульт-Ягун (7), and an even train bound for the north turns there onto the branch; 0
 *  beyond the line's ends. */
int Stanz_Dalee(int st, const TRec_Poezd &p)
{
    if (p.napr == 1) return st == stanz_ingu ? stanz_uzla : st >= 1 && st < 12 ? st + 1 : 0;
    if (st == stanz_ingu || st <= 1) return 0;
    return st == stanz_uzla && Na_Sever(p) ? stanz_ingu : st - 1;
}

/** The station train p comes to st from (0 from beyond the line's ends). */
int Stanz_Otkuda(int st, const TRec_Poezd &p)
{
    if (p.napr == 0) return st == stanz_ingu ? stanz_uzla : st >= 1 && st < 12 ? st + 1 : 0;
    if (st == stanz_ingu || st <= 1) return 0;
    return st == stanz_uzla && S_Severa(p) ? stanz_ingu : st - 1;
}

/** True when train p, standing on a track of station st, has been given its way out: the route ahead of it is
 *  set, a route request from its track waits, or a duty officer holds its departure with the permission given. */
bool Otpravlen(const TRec_Poezd &p, int st)
{
    // The exit signal in front of it open (a section locked ahead may be another train's route into the station).
    if (Vich_Sv_Sekz(p.sekz_gol, p.napr) != 0 && Prov_Sv_Otkr(p.sekz_gol, p.napr)) return true;
    if (!Dsp(st)) {
        auto s_puti = [&](int nach) {
            return (nach / 10 == 2 || nach / 10 == 3) && ((nach / 10) & 1) == p.napr && Vspom2(st, nach % 10) == p.sekz_gol;
        };
        for (int k = 0; k < kol_zapros_marsh; ++k) {
            const TRec_Zapros_Marsh &z = zapros_marsh[static_cast<size_t>(k)];
            if (z.zapr_stanz == st && z.zapr_tip == Zapros::Poezdnoi && s_puti(z.zapr_nach)) return true;
        }
        for (int k = 0; k < kol_marsh_gotov; ++k) {
            const TRec_Marsh_Gotov &g = marsh_gotov[static_cast<size_t>(k)];
            if (g.gotov_stanz == st && g.gotov_tip == 2 && s_puti(g.gotov_nach)) return true;
        }
        return false;
    }
    const int put = Vich_Stanz_Put(p.sekz_gol, 0);
    const TRec_Stanz *s = Stanz.GetItem(static_cast<size_t>(st));
    const bool razresheno = s && (p.napr == 0 ? s->razr_ch : s->razr_n) != 0;
    for (size_t i = 0; razresheno && i < Zadan_DSP.Count(); ++i) {
        const TRec_Zadan_DSP *z = Zadan_DSP.GetItem(i);
        if (z && z->gorl_stanz == st && z->zadan_put == put && z->zadan_chet == p.napr && z->gorl_chet == p.napr) return true;
    }
    return false;
}

int Stanz_Vperedi(const TRec_Poezd &p, int &rasst);

/** The departure task of parity napr at duty officer's station st whose track an arrival route of that parity
 *  is set or given into: a pass; null when there is none. */
const TRec_Zadan_DSP *Zadan_Prohoda(int st, int napr)
{
    for (size_t i = 0; Dsp(st) && i < Zadan_DSP.Count(); ++i) {
        const TRec_Zadan_DSP *z = Zadan_DSP.GetItem(i);
        if (!z || z->gorl_stanz != st || z->zadan_put == 0 || z->zadan_chet != napr || z->gorl_chet != napr) continue;
        const int sekz = Vspom2(st, z->zadan_put);
        if (sekz > 0 && sekz < kol_sekz && sost_sekz[static_cast<size_t>(sekz)] == 4) return z;
        for (size_t j = 0; j < Zadan_DSP.Count(); ++j) {
            const TRec_Zadan_DSP *y = Zadan_DSP.GetItem(j);
            if (y && y->gorl_stanz == st && y->zadan_put == z->zadan_put && y->zadan_chet == napr && y->gorl_chet != napr) return z;
        }
    }
    return nullptr;
}

/** The train nearest to station st of those of direction napr on their way to it. */
const TRec_Poezd *Blizhaishii(int st, int napr)
{
    const TRec_Poezd *r = nullptr;
    int luchshe = 1 << 30;
    for (size_t i = 0; i < Poezd.Count(); ++i) {
        const TRec_Poezd *q = Poezd.GetItem(i);
        if (!q || q->vid_sostav == 0 || q->napr != napr || Vich_Stanz_Put(q->sekz_gol, 1) > 0) continue;
        int rasst = 0;
        if (Stanz_Vperedi(*q, rasst) == st && rasst < luchshe) {
            luchshe = rasst;
            r = q;
        }
    }
    return r;
}

/** True when train p, on its way to duty officer's station st, is the one its pass there is given for, with the
 *  permission lit: it runs through onto the line beyond. */
bool Prohod_Razreshen(const TRec_Poezd &p, int st)
{
    if (st <= 0 || !Dsp(st) || !Zadan_Prohoda(st, p.napr)) return false;
    const TRec_Stanz *s = Stanz.GetItem(static_cast<size_t>(st));
    return s && (p.napr == 0 ? s->razr_ch : s->razr_n) != 0 && Blizhaishii(st, p.napr) == &p;
}

/** The station whose track train p holds or will need next: the one it stands at until it is given its way out,
 *  then the next one; on the way, the one it runs to. */
int Cel_Stanz(const TRec_Poezd &p)
{
    // Ингуягун's tracks are not station tracks of the line's data: a train standing on one is at Ингуягун.
    if ((p.sekz_gol == put1_ingu || p.sekz_gol == put2_ingu) && p.skorost == 0) return stanz_ingu;
    const int st = Vich_Stanz_Put(p.sekz_gol, 1);
    if (st > 0) return Otpravlen(p, st) ? Stanz_Dalee(st, p) : st;
    int rasst = 0;
    const int vperedi = Stanz_Vperedi(p, rasst);
    return Prohod_Razreshen(p, vperedi) ? Stanz_Dalee(vperedi, p) : vperedi;
}

/** The tracks of station st that take trains. */
int Putei_Stanz(int st)
{
    if (st <= 0 || !nach_blokov[static_cast<int>(Blok::Put)].naiden) return 0;
    const uint32_t konec = Konec_Bloka(Blok::Put);
    int n = 0;
    for (uint32_t z = nach_data_put(); z + 7 <= konec && Dat(z) != konec_bloka; z += 7)
        if (Dat(z + 3) == st && Dat(z + 4) > 0 && Dat(z + 5) != 4 && Dat(z) > 0 && Dat(z) < kol_sekz) ++n;
    return n;
}

/** The tracks of Нижневартовск-I free for even train p, as Svob_Put_Priema chooses them. */
int Svobodnih_NV(const TRec_Poezd &p)
{
    if (!nach_blokov[static_cast<int>(Blok::Put)].naiden) return 0;
    const uint32_t konec = Konec_Bloka(Blok::Put);
    int n = 0;
    const bool put1 = Sekz_Svobodna(Vspom2(1, 1));
    for (uint32_t z = nach_data_put(); z + 7 <= konec && Dat(z) != konec_bloka; z += 7) {
        const int sekz = Dat(z), stanz = Dat(z + 3), put = Dat(z + 4), klass = Dat(z + 5);
        if (stanz != 1 || put <= 1 || klass == 4 || (put > 100 && !put1)) continue;
        const bool goden = p.vid_sostav == 1 ? klass == 1 || klass == 3 : p.vid_sostav == 2 ? klass == 2 || klass == 3 : klass < 5;
        if (goden && sekz > 0 && sekz < kol_sekz && Sekz_Svobodna(sekz) && !Put_V_Zadanii(1, put)) ++n;
    }
    return n;
}

/** True when a train stands on Нижневартовск-I's track I: the "А" park's trains leave over it. */
bool Put1_NV_Zanyat()
{
    const int s = Vspom2(1, 1);
    const int a = s > 0 && s < kol_sekz ? sost_sekz[static_cast<size_t>(s)] : 0;
    return a >= 1 && a <= 3;
}

/** True when odd train p stands in Нижневартовск-I's "А" park behind a train on track I: that one goes first, or
 *  the departure waits in the station's only odd slot and the train on track I can never get one. */
bool Za_Putem1_NV(const TRec_Poezd &p)
{
    return p.napr == 1 && Vich_Stanz_Put(p.sekz_gol, 1) == 1 && Vich_Stanz_Put(p.sekz_gol, 0) > 100 && Put1_NV_Zanyat();
}

/** True when train p may be sent on from station st as a dispatcher sends trains on a single track. No train
 *  comes the other way between st and the next station, and that station keeps a track for every train that
 *  will need one there, from both sides: those on its tracks, those on their way to it and those given their way
 *  out towards it. Trains of one direction never take its last track, so that a train of the other can always
 *  come in and the two can pass; otherwise two loops filled from both sides, each waiting for the other, hold
 *  every train between them for good. */
bool Mozhno_Otpravit_S(const TRec_Poezd &p, int st)
{
    if (st == 1 && Za_Putem1_NV(p)) return false;
    const int dalee = Stanz_Dalee(st, p);
    if (dalee <= 0) return true; // off the line: the officers' own checks hold
    // Ингуягун's two tracks are no receiving tracks of the line's data: track I takes an even train in and off
    // the line, track 2 holds the trains placed there.
    const int putei = dalee == stanz_ingu ? 2 : Putei_Stanz(dalee);
    int vsego = 0, svoih = 0, na_vetku = 0;
    // Trains for the branch leave the junction only between the trains Ингуягун sends on its own: a few of them
    // waiting there would fill its tracks, and the branch's trains could then never come in to let them out.
    const bool p_na_vetku = dalee == stanz_uzla && p.napr == 0 && Na_Sever(p);
    // Нижневартовск-I fills with the odd trains its officer places there by himself, unasked: an even train is
    // sent there only while a track is left for it beyond one for every even train on its way there and every odd
    // train at the station's entries, and one more that the officer may place meanwhile. Sent on a count of the
    // station's tracks, it could find every one taken, and the odd trains there could then never leave towards it.
    if (dalee == 1 && p.napr == 0) {
        int nuzhno = 2, idut = 0;
        for (size_t i = 0; i < Poezd.Count(); ++i) {
            const TRec_Poezd *q = Poezd.GetItem(i);
            if (!q || q->vid_sostav == 0 || q == &p || Vich_Stanz_Put(q->sekz_gol, 1) == 1) continue;
            if (q->napr == 0 && Cel_Stanz(*q) == 1) ++idut;
            else if (q->napr == 1 && (q->sekz_gol == 15 || q->sekz_gol == 19)) ++nuzhno;
        }
        // An "А" park arrival given while no other even train is on its way there is this train's own, given
        // before it is sent: its track is kept for it.
        const TRec_Zadan_DSP *pr = Slot(1, 1, p, false);
        const int svoi = idut == 0 && pr && pr->zadan_put > 100 && pr->zadan_chet == 0 ? 1 : 0;
        if (Svobodnih_NV(p) + svoi < nuzhno + idut) return false;
    }
    for (size_t i = 0; i < Poezd.Count(); ++i) {
        const TRec_Poezd *q = Poezd.GetItem(i);
        if (!q || q->vid_sostav == 0 || q == &p) continue;
        const int cel = Cel_Stanz(*q);
        // Coming the other way on this line section, or given its way out towards it at the next station.
        if (cel == st && q->napr != p.napr && Vich_Stanz_Put(q->sekz_gol, 1) != st && Stanz_Otkuda(st, *q) == dalee)
            return false;
        // A train given its way out still holds its track until it has gone: a request that is taken back, or a
        // permission that runs out, leaves it there.
        if (cel != dalee && Vich_Stanz_Put(q->sekz_gol, 1) != dalee && !(dalee == stanz_ingu && cel == stanz_ingu)) continue;
        ++vsego;
        if (q->napr == p.napr) ++svoih;
        if (p_na_vetku && q->napr == 0 && Na_Sever(*q)) ++na_vetku;
    }
    return vsego + 1 <= putei && svoih + 1 <= putei - 1 && na_vetku < 1;
}

bool Mozhno_Otpravit(const TRec_Poezd &p)
{
    const int st = Vich_Stanz_Put(p.sekz_gol, 1);
    int rasst = 0;
    return Mozhno_Otpravit_S(p, st > 0 ? st : Stanz_Vperedi(p, rasst));
}

void Komanda(int st, int a, int b)
{
    Knopka_Stanz(st);
    Najat_Marsh(a);
    Otpustit_Knopku();
    Najat_Marsh(b);
    Otpustit_Knopku();
}

/** The station that a train of direction napr running over the last block section before s (or s itself) comes
 *  to: the one whose throat from that line section takes in the other parity. A throat whose groups lead to no
 *  track 1 (Сургут's) ends the look before its tracks; 0 when s is on no line section. */
int Stanz_Za_Peregonom(int s, int napr)
{
    for (size_t k = 1; k < Pereg.Count(); ++k) {
        int F = 0, last = 0;
        Blok_Sekzii_Pereg(static_cast<int>(k), F, last);
        const int kraj = napr == 1 ? last : F; // the block section next to the station the train comes to
        if (F <= 0 || Vich_Sl_Sekz(kraj, napr, Gruppi::Na_Put1) == 0) continue;
        bool na_nem = s >= F && s <= last;
        for (int t = Vich_Sl_Sekz(kraj, napr, Gruppi::Na_Put1), shag = 0; !na_nem && t != 0 && shag < 5; ++shag) {
            na_nem = t == s;
            t = Vich_Sl_Sekz(t, napr, Gruppi::Na_Put1);
        }
        if (!na_nem) continue;
        for (size_t i = 0; i < Zadan_DSP.Count(); ++i) {
            const TRec_Zadan_DSP *z = Zadan_DSP.GetItem(i);
            if (z && z->gorl_pereg == k && z->gorl_chet != napr) return z->gorl_stanz;
        }
    }
    return 0;
}

/** The next station ahead of a train's head within the look-ahead, and the distance to it (dm); 0 when none. */
int Stanz_Vperedi(const TRec_Poezd &p, int &rasst)
{
    rasst = p.rasst_gol;
    int s = p.sekz_gol;
    int posl = s;
    for (int k = 0; k < predel_vpered; ++k) {
        s = Vich_Sl_Sekz(s, p.napr, Gruppi::Na_Put1); // a look of our own: a throat not laid yet is no fault
        if (s == 0) return Stanz_Za_Peregonom(posl, p.napr);
        posl = s;
        const int st = Vich_Stanz_Put(s, 1);
        if (st > 0) return st;
        rasst += Vich_Dlina_Sekz(s);
    }
    return 0;
}

/** The task slot of station st whose departures have parity chet, of a throat onto a line section; at the
 *  junction the one that leads towards the train's destination (the branch for the north). */
TRec_Zadan_DSP *Slot(int st, int chet, const TRec_Poezd &p, bool otpr)
{
    TRec_Zadan_DSP *pervi = nullptr;
    for (size_t i = 0; i < Zadan_DSP.Count(); ++i) {
        TRec_Zadan_DSP *z = Zadan_DSP.GetItem(i);
        if (!z || z->gorl_stanz != st || z->gorl_chet != chet) continue;
        if (z->gorl_pereg == 0) continue; // a placing slot: the duty officer takes entering trains in by himself
        if (!pervi) pervi = z;
        if (st == 7 && z->gorl_pereg != 0) {
            const bool sever = p.stanz_naznach >= 13 && p.stanz_naznach <= 18;
            const bool s_severa = p.stanz_formir >= 13 && p.stanz_formir <= 18;
            const bool vetka = otpr ? sever : s_severa;
            if ((z->gorl_pereg == 12) == vetka) return z;
        }
    }
    return pervi;
}

bool Svoboden(const TRec_Zadan_DSP *z) { return z && z->zadan_put == 0; }

/** True when a task slot of station st names track put. */
bool Put_V_Zadanii(int st, int put)
{
    for (size_t i = 0; i < Zadan_DSP.Count(); ++i) {
        const TRec_Zadan_DSP *z = Zadan_DSP.GetItem(i);
        if (z && z->gorl_stanz == st && z->zadan_put == put) return true;
    }
    return false;
}

/** True when an arrival task of station st names track put: a train is on its way to it. */
bool Priem_Na_Put(int st, int put)
{
    for (size_t i = 0; i < Zadan_DSP.Count(); ++i) {
        const TRec_Zadan_DSP *z = Zadan_DSP.GetItem(i);
        if (z && z->gorl_stanz == st && z->zadan_put == put && z->zadan_chet != z->gorl_chet) return true;
    }
    return false;
}

/** A free receiving track of station st for a train of kind vid, chosen as a dispatcher does it: from the
 *  station's track records and the section states, none that a task of the station already names. The duty
 *  officers' own search answers only for the stations that place trains (1, 7, 12); 0 when none is free. */
int Svob_Put_Priema(int st, const TRec_Poezd &p)
{
    const int vid = p.vid_sostav;
    // At the junction an even train bound for the north is taken in only on an odd track, from which the
    // branch's throat can be laid: the officer refuses any other.
    const bool na_vetku = st == stanz_uzla && p.napr == 0 && Na_Sever(p);
    if (st == 12 || (st == 1 && p.napr != 0)) return Find_Svob_Put(st, vid, Filtr_Put::Vse);
    if (!nach_blokov[static_cast<int>(Blok::Put)].naiden) return 0;
    const uint32_t konec = Konec_Bloka(Blok::Put);
    constexpr uint32_t dlina_zap = 7; // words per track record
    int vibor = 0;
    for (uint32_t z = nach_data_put(); z + dlina_zap <= konec && Dat(z) != konec_bloka; z += dlina_zap) {
        const int sekz = Dat(z), stanz = Dat(z + 3), put = Dat(z + 4), klass = Dat(z + 5);
        if (stanz != st || put <= 0 || klass == 4 || (na_vetku && put % 2 == 0)) continue;
        // Нижневартовск-I takes an even train on its own tracks but track I, or into the "А" park over track I
        // while that is free; elsewhere the tracks above 100 are none of the line's.
        if (st == 1 ? p.napr == 0 && (put == 1 || (put > 100 && !Sekz_Svobodna(Vspom2(1, 1)))) : put >= 100) continue;
        const bool goden = vid == 1 ? klass == 1 || klass == 3 : vid == 2 ? klass == 2 || klass == 3 : klass < 5;
        if (!goden || sekz <= 0 || sekz >= kol_sekz || !Sekz_Svobodna(sekz) || Put_V_Zadanii(st, put)) continue;
        vibor = put;
        if (vid != 2) break; // freight on the first free track, passenger trains on the last, as the officers do
    }
    return vibor;
}

void Dat_Zadanie(TRec_Zadan_DSP *z, int put, int chet)
{
    z->zadan_put = static_cast<uint8_t>(put);
    z->zadan_chet = static_cast<uint8_t>(chet);
    z->zadan_zaderjka = static_cast<uint8_t>(5 + Random(16));
    z->zadan_faza = static_cast<uint8_t>(Random(10));
    z->schet_zaprosa = 0;
}

} // namespace

void TPorty_Avto::Pokazat(Vid_Okna, const QString &zagolovok, const QString &tekst)
{
    okna << zagolovok + QStringLiteral(": ") + tekst;
}

int TPorty_Avto::Selektor(const QString &zagolovok, const QString &tekst, const QStringList &knopki)
{
    okna << zagolovok + QStringLiteral(": ") + tekst;
    ++voprosov;
    // "Отправить NNNN-й?": the dispatcher holds a departure that would meet a train or find no track ahead; the
    // officer asks again later.
    static const QRegularExpression nomer(QStringLiteral("(\\d+)-й"));
    if (knopki.size() > 1 && tekst.contains(QStringLiteral("Отправить"))) {
        const QRegularExpressionMatch m = nomer.match(tekst);
        for (size_t i = 0; m.hasMatch() && i < Poezd.Count(); ++i) {
            const TRec_Poezd *p = Poezd.GetItem(i);
            if (p && p->vid_sostav != 0 && p->nom_poezd == m.captured(1).toInt() && Vich_Stanz_Put(p->sekz_gol, 1) > 0 &&
                !Mozhno_Otpravit(*p)) {
                ++otkazov;
                return 1;
            }
        }
    }
    return 0;
}

bool TAvtopilot::Zagruzit(const QString &katalog, int chas, int den, int mes, uint64_t zerno)
{
    Randomize(zerno); // a run is repeatable: the same line, seed and start give the same traffic
    Ust_Rabochii_Katalog(katalog);
    shagi = TShagi{};
    Sbros_Sostoyaniya();
    porty.soobsh = &porti;
    porty.zvuk = &porti;
    porty.ekran = &porti;
    if (!Chtenie_Dannih() || !Prov_Nalichiya_Blokov() || !Postroenie_Tablic()) return false;
    for (size_t i = 1; i < Strel.Count(); ++i) Strel.Item(i).polojenie_cel = 2;
    for (size_t k = 1; k < Pereg.Count(); ++k) Pereg.Item(k).napr_ab_cel = 2;
    // The settings' defaults that the traffic reads: reports on, lateness, non-scheduled trains on.
    const std::pair<int, int> nastr[] = {{10, 1}, {12, 2}, {13, 5}, {14, 1}, {15, 5}, {16, 1}, {17, 2}, {18, 5}};
    for (auto [b, v] : nastr)
        if (static_cast<size_t>(b) < mas_nastr.size()) mas_nastr[static_cast<size_t>(b)] = static_cast<uint8_t>(v);
    sohranenie = false; // a run of the driver writes nothing into the line's folder
    Podkl_Zavisimosti();
    Podkl_Dvizhenie();
    Podkl_DSP();
    Podkl_Formirovanie();
    tek_chas = chas;
    tek_min = tek_sek = tek_desyat = 0;
    tek_den = den;
    tek_mes = mes;
    knopka_najata = false;
    timer1_vkl = true;
    Chitat_Marshruti();
    return true;
}

void TAvtopilot::Chitat_Marshruti()
{
    marsh_.clear();
    const uint32_t konec = Konec_Bloka(Blok::Marsh_P);
    uint32_t p = nach_data_marsh_p();
    for (int st = 1; st <= 13 && p + 2 <= konec; ++st) {
        const int n = Dat(p), kol = Dat(p + 1);
        p += 2;
        for (int r = 0; r < kol && p + 6 + static_cast<uint32_t>(n) <= konec; ++r) {
            TMarsh m;
            m.stanz = st;
            m.nach = Dat(p);
            m.kon = Dat(p + 1);
            m.podhod = Dat(p + 4);
            m.posl = Dat(p + 5);
            m.napr = (m.nach / 10) & 1;
            marsh_.push_back(m);
            p += 6 + static_cast<uint32_t>(n);
        }
    }
}

bool TAvtopilot::Ne_Chasche(const QString &klyuch, int sekund)
{
    auto it = sdelano_.find(klyuch);
    if (it != sdelano_.end() && sekunda_ - it->second < sekund) return false;
    sdelano_[klyuch] = sekunda_;
    return true;
}

void TAvtopilot::Sekunda()
{
    for (int i = 0; i < 10; ++i) Shag_Modeli();
    ++sekunda_;
    if (!timer1_vkl) ActionPExecute(); // the trainee resumes after every error box
    Uchet_Poezdov();
    Marshruti_Dispetchera();
    Zadaniya_DSP();
    Razresheniya();
}

void TAvtopilot::Sekundi(int64_t n)
{
    for (int64_t i = 0; i < n; ++i) Sekunda();
}

void TAvtopilot::Uchet_Poezdov()
{
    const size_t den = static_cast<size_t>((sekunda_ - 1) / 86400);
    if (vishlo_za_sutki.size() <= den) vishlo_za_sutki.resize(den + 1, 0);
    std::map<uint32_t, int> seichas;
    for (size_t i = 0; i < Poezd.Count(); ++i) {
        const TRec_Poezd *p = Poezd.GetItem(i);
        // A return train is queued with half of its turnaround as the delay; plan and drawn trains with none.
        if (p && p->vid_sostav == 0 && p->och_zaderjka > 0) vozvrati.insert(p->id);
        if (!p || p->vid_sostav == 0) continue;
        seichas[p->id] = p->sekz_hv;
        if (!na_linii_.count(p->id)) ++voshlo;
        auto n = nomera_.find(p->id);
        if (n != nomera_.end() && n->second != p->nom_poezd && p->gid_metka == 240) ++oborotov;
        nomera_[p->id] = p->nom_poezd;
        if (p->vid_sostav == 2 && p->skorost == 0 && p->stoyanka == 1) {
            const int st = Vich_Stanz_Put(p->sekz_gol, 1);
            if (st > 0) ostanovki_pass.insert(st);
        }
        if (p->vid_sostav == 2) {
            const int st = Vich_Stanz_Put(p->sekz_gol, 1);
            if (vizit_[p->id].stanz != st) {
                Konec_Vizita(p->id, p->nom_poezd);
                vizit_[p->id].stanz = st;
            }
            if (st > 0 && p->skorost == 0) vizit_[p->id].stoyal = true;
        }
    }
    for (const auto &[id, hv] : na_linii_)
        if (!seichas.count(id)) {
            ++vishlo;
            ++vishlo_za_sutki[den];
            vihodi.insert(hv);
            Konec_Vizita(id, nomera_[id]);
            vizit_.erase(id);
            nomera_.erase(id);
        }
    na_linii_ = std::move(seichas);
}

void TAvtopilot::Konec_Vizita(uint32_t id, int nom)
{
    auto it = vizit_.find(id);
    if (it == vizit_.end()) return;
    const TVizit v = it->second;
    it->second = TVizit{};
    if (v.stanz < 2 || v.stanz > 11) return;
    const int64_t nit = Find_Nit(2, nom);
    const int64_t troika = nit < 0 ? -1 : Find_Troika(static_cast<uint32_t>(nit), v.stanz);
    if (troika < 0 || Dat(static_cast<uint32_t>(troika) + 1) == 0) return; // the thread passes there
    ++ostanovok_nado;
    if (v.stoyal) ++ostanovok_sdelano;
    else propuski << QStringLiteral("%1 at %2, %3:%4").arg(nom).arg(v.stanz).arg(tek_chas).arg(tek_min, 2, 10, QLatin1Char('0'));
}

void TAvtopilot::Otmena_Zaprosov()
{
    for (int k = 0; k < kol_zapros_marsh; ++k) {
        const TRec_Zapros_Marsh z = zapros_marsh[static_cast<size_t>(k)];
        if (z.zapr_tip != Zapros::Poezdnoi || Dsp(z.zapr_stanz)) continue;
        const QString klyuch = QStringLiteral("Z %1 %2 %3").arg(z.zapr_stanz).arg(z.zapr_nach).arg(z.zapr_kon);
        if (!sdelano_.count(klyuch)) sdelano_[klyuch] = sekunda_;
        const TMarsh *m = nullptr;
        for (const TMarsh &r : marsh_)
            if (r.stanz == z.zapr_stanz && r.nach == z.zapr_nach && r.kon == z.zapr_kon) m = &r;
        const int kol = z.zapr_nach / 10;
        const bool otpr = m && (kol == 2 || kol == 3);
        // A departure asked while the line was clear waits while a train comes the other way after all; standing,
        // it holds its throat, and the train can never be taken in there. The trainee takes it back.
        const bool zator = otpr && !Liniya_Svobodna(m->posl, m->napr);
        if (!zator && sekunda_ - sdelano_[klyuch] < 180) continue;
        sdelano_.erase(klyuch);
        Knopka_Stanz(z.zapr_stanz);
        Najat_Rejim(Rejim_Knopki::Otmena);
        Otpustit_Knopku();
        Najat_Marsh(z.zapr_nach);
        Otpustit_Knopku();
        Najat_Marsh(z.zapr_kon);
        Otpustit_Knopku();
        return; // the list has changed
    }
}

bool TAvtopilot::Priem_NV_Dan(const TRec_Poezd &p)
{
    // Нижневартовск-I takes a train into its "А" park only over track I, and its officer places the odd trains
    // coming from the entries there unasked: one placed on track I while the train runs towards the station takes
    // every "А" park track at once, and the two then wait for each other on the single track for good. A task on
    // the "А" park keeps him off track I, so the arrival is given before the train is sent; the throat's slot it
    // takes serves no odd departure meanwhile, the line being taken by this train.
    const QString klyuch = QStringLiteral("P %1 1").arg(p.id);
    TRec_Zadan_DSP *pr = Slot(1, 1, p, false);
    if (!pr) return true;
    if (sdelano_.count(klyuch) && pr->zadan_put != 0 && pr->zadan_chet == 0) return true;
    const int put = Svob_Put_Priema(1, p);
    if (put <= 100) return true; // on the station's own tracks no placing takes more than the one track
    if (!Svoboden(pr)) return false;
    Dat_Zadanie(pr, put, 0);
    sdelano_[klyuch] = sekunda_;
    return true;
}

void TAvtopilot::Marshruti_Dispetchera()
{
    Otmena_Zaprosov();
    for (size_t i = 0; i < Poezd.Count(); ++i) {
        const TRec_Poezd *p = Poezd.GetItem(i);
        if (!p || p->vid_sostav == 0) continue;
        const TMarsh *vibor = nullptr;
        int svobodnih = 0;
        for (const TMarsh &m : marsh_) {
            if (m.podhod != p->sekz_gol || m.napr != p->napr || m.stanz == stanz_ingu || Dsp(m.stanz)) continue;
            const int kol = m.nach / 10;
            if (kol == 2 || kol == 3) {
                // The departure from the track the train stands on, once the line beyond is clear: asked while a
                // train comes the other way, it would block that train's way in and neither could move.
                if (!Liniya_Svobodna(m.posl, m.napr) || !Mozhno_Otpravit(*p)) break;
                if (m.napr == 0 && Stanz_Dalee(m.stanz, *p) == 1 && !Priem_NV_Dan(*p)) break;
                vibor = &m;
                svobodnih = 2;
                break;
            }
            if (!Sekz_Svobodna(m.posl)) continue;
            ++svobodnih;
            if (!vibor) vibor = &m; // the first free track
        }
        // A train on its way in was sent only with a track kept for it here: it takes the first free one.
        if (svobodnih < 1) continue;
        // One request from a start key at a time: a second one for another track would be set later as well and
        // hold its sections for a train that has gone.
        if (!vibor || Est_Marsh_Ot(vibor->stanz, vibor->nach)) continue;
        const QString klyuch = QStringLiteral("M %1 %2 %3").arg(p->id).arg(vibor->stanz).arg(p->sekz_gol);
        if (Ne_Chasche(klyuch, 90)) Komanda(vibor->stanz, vibor->nach, vibor->kon);
    }
}

void TAvtopilot::Zadaniya_DSP()
{
    for (size_t i = 0; i < Poezd.Count(); ++i) {
        const TRec_Poezd *p = Poezd.GetItem(i);
        if (!p || p->vid_sostav == 0) continue;
        const int d = p->napr;
        // A train standing at a duty officer's station with a stop to serve is sent on through his own question
        // ("к отправлению готов"), answered Yes: no task of ours there, it would be stored twice. One without a
        // stop (formed there, or its stop served) gets its departure from the trainee.
        if (Vich_Stanz_Put(p->sekz_gol, 1) > 0) {
            Otpravlenie(*p);
            continue;
        }
        int rasst = 0;
        const int st = Stanz_Vperedi(*p, rasst);
        // At the two end stations the officers place the trains entering the line on any track no task names: the
        // arrival is given as soon as the train is on its way there, so that its track is kept for it.
        const bool konec = st == 1 || st == 12;
        if (!Dsp(st) || (rasst > rasst_zadaniya && !konec)) continue;
        const QString klyuch = QStringLiteral("P %1 %2").arg(p->id).arg(st);
        TRec_Zadan_DSP *pr = Slot(st, 1 - d, *p, false);
        // A departure waiting in the throat this train must come in by can never leave while the train is on the
        // line: the trainee cancels it and gives the arrival (the departure is given again once the line is clear).
        // One stored there after the arrival was given (the officer's own question) is cancelled as well once the
        // train has stopped in front of the station, and the arrival given anew.
        const bool otpr_v_gorle = pr && pr->zadan_put != 0 && pr->zadan_chet == pr->gorl_chet;
        if (sdelano_.count(klyuch) && !(otpr_v_gorle && p->skorost == 0)) continue;
        if (otpr_v_gorle) pr->zadan_put = 0;
        if (!Svoboden(pr)) continue;
        const int put = Svob_Put_Priema(st, *p);
        if (put == 0) continue;
        Dat_Zadanie(pr, put, d);
        sdelano_[klyuch] = sekunda_;
        // A pass: the departure on the same track at once, unless the train ends here.
        if (st == p->stanz_naznach) continue;
        TRec_Zadan_DSP *ot = Slot(st, d, *p, true);
        if (Svoboden(ot)) Dat_Zadanie(ot, put, d);
    }
}

void TAvtopilot::Otpravlenie(const TRec_Poezd &p)
{
    const int st = Vich_Stanz_Put(p.sekz_gol, 1), put = Vich_Stanz_Put(p.sekz_gol, 0);
    if (!Dsp(st) || st == p.stanz_naznach || put <= 0 || p.skorost != 0 || p.tr_stoyanka != 0) return;
    // In the officer's ready flow his question comes; once he has been told to ask again later, the trainee gives
    // the departure himself as soon as it may go.
    if (p.doklad_vid >= 3 && p.doklad_vid <= 5) return;
    if (p.sekz_hv != p.sekz_gol && Vich_Stanz_Put(p.sekz_hv, 1) != st) return; // still coming in
    if (Find_Zadan_Otpr(st, p.napr, put) || !Liniya_Vperedi_Svobodna(p) || !Mozhno_Otpravit(p)) return;
    TRec_Zadan_DSP *ot = Slot(st, p.napr, p, true);
    if (!Svoboden(ot) || !Ne_Chasche(QStringLiteral("O %1 %2").arg(p.id).arg(st), 120)) return;
    Dat_Zadanie(ot, put, p.napr);
}

bool TAvtopilot::Find_Zadan_Otpr(int st, int chet, int put) const
{
    for (size_t i = 0; i < Zadan_DSP.Count(); ++i) {
        const TRec_Zadan_DSP *z = Zadan_DSP.GetItem(i);
        if (z && z->gorl_stanz == st && z->zadan_put == put && z->zadan_chet == chet && z->gorl_chet == chet) return true;
    }
    return false;
}

void TAvtopilot::Razresheniya()
{
    // A task the officer refused stays suspended until the trainee cancels it: he does, and gives it anew.
    for (size_t i = 0; i < Zadan_DSP.Count(); ++i) {
        TRec_Zadan_DSP *z = Zadan_DSP.GetItem(i);
        if (!z || z->zadan_put == 0 || z->zadan_zaderjka != 255 || z->schet_zaprosa != 0) continue;
        z->zadan_put = 0;
        const QString st = QStringLiteral(" %1").arg(z->gorl_stanz);
        for (auto it = sdelano_.begin(); it != sdelano_.end();)
            it = it->first.startsWith(QLatin1String("P ")) && it->first.endsWith(st) ? sdelano_.erase(it) : std::next(it);
    }
    // A departure from the "А" park stored while a train stands on track I is taken back: that train goes first.
    for (size_t i = 0; i < Zadan_DSP.Count(); ++i) {
        TRec_Zadan_DSP *z = Zadan_DSP.GetItem(i);
        if (z && z->gorl_stanz == 1 && z->zadan_put > 100 && z->zadan_chet == 1 && z->gorl_chet == 1 &&
            Put1_NV_Zanyat()) {
            const long i_p = Poezd.Find_index_sekz_gol(Vspom2(1, z->zadan_put));
            const TRec_Poezd *p = i_p >= 0 ? Poezd.GetItem(static_cast<size_t>(i_p)) : nullptr;
            if (p && p->skorost == 0 && Za_Putem1_NV(*p)) z->zadan_put = 0;
        }
    }
    // An arrival task whose train is not on its way to the station is taken back after three minutes: a train
    // taken in elsewhere, or one not sent after its arrival was given ahead, would keep the track and the throat's
    // slot for good, and the trains on both sides of the station could then never pass each other there.
    for (size_t i = 0; i < Zadan_DSP.Count(); ++i) {
        TRec_Zadan_DSP *z = Zadan_DSP.GetItem(i);
        const int st = z ? z->gorl_stanz : 0;
        if (!z || st < 1 || st > 12 || z->zadan_put == 0 || z->zadan_chet == z->gorl_chet || z->gorl_pereg == 0) continue;
        bool idet = false;
        for (size_t j = 0; !idet && j < Poezd.Count(); ++j) {
            const TRec_Poezd *q = Poezd.GetItem(j);
            if (!q || q->vid_sostav == 0 || q->napr != z->zadan_chet || Vich_Stanz_Put(q->sekz_gol, 1) == st) continue;
            int rasst = 0;
            idet = Cel_Stanz(*q) == st || (Vich_Stanz_Put(q->sekz_gol, 1) == 0 && Stanz_Vperedi(*q, rasst) == st);
        }
        const QString klyuch = QStringLiteral("N %1").arg(i);
        if (idet) {
            sdelano_.erase(klyuch);
            continue;
        }
        auto it = sdelano_.find(klyuch);
        if (it == sdelano_.end()) sdelano_[klyuch] = sekunda_;
        else if (sekunda_ - it->second > 180) {
            z->zadan_put = 0;
            sdelano_.erase(it);
            const QString k_st = QStringLiteral(" %1").arg(st);
            for (auto k = sdelano_.begin(); k != sdelano_.end();)
                k = k->first.startsWith(QLatin1String("P ")) && k->first.endsWith(k_st) ? sdelano_.erase(k) : std::next(k);
        }
    }
    // A departure task for a track with no train on it is cancelled once it has stayed so for a minute, as the
    // trainee clears a task whose train has gone.
    for (size_t i = 0; i < Zadan_DSP.Count(); ++i) {
        TRec_Zadan_DSP *z = Zadan_DSP.GetItem(i);
        if (!z || z->zadan_put == 0 || z->zadan_chet != z->gorl_chet) continue;
        const int s = Vspom2(z->gorl_stanz, z->zadan_put);
        const QString klyuch = QStringLiteral("T %1 %2").arg(i).arg(z->zadan_put);
        // A pass given while the train is still on its way: the track waits for the arrival.
        if ((s != 0 && !Sekz_Svobodna(s)) || Priem_Na_Put(z->gorl_stanz, z->zadan_put)) {
            sdelano_.erase(klyuch);
            continue;
        }
        auto it = sdelano_.find(klyuch);
        if (it == sdelano_.end()) sdelano_[klyuch] = sekunda_;
        else if (sekunda_ - it->second > 60) {
            z->zadan_put = 0;
            sdelano_.erase(it);
        }
    }
    for (size_t i = 0; i < Zadan_DSP.Count(); ++i) {
        const TRec_Zadan_DSP *z = Zadan_DSP.GetItem(i);
        if (!z || z->zadan_put == 0 || z->zadan_chet != z->gorl_chet || z->gorl_pereg == 0) continue;
        const int st = z->gorl_stanz;
        if (st < 1 || static_cast<size_t>(st) >= Stanz.Count() || st > 12) continue;
        const TRec_Stanz *s = Stanz.GetItem(static_cast<size_t>(st));
        if (!s) continue;
        const bool chet = z->gorl_chet == 0;
        if ((chet ? s->razr_ch : s->razr_n) != 0) continue;
        // The permission is the dispatcher's say that the train may go: only for a train on the task's track, and
        // only when the next station keeps a track for it.
        const long i_p = Poezd.Find_index_sekz_gol(Vspom2(st, z->zadan_put));
        const TRec_Poezd *p = i_p >= 0 ? Poezd.GetItem(static_cast<size_t>(i_p)) : nullptr;
        // A pass: the train on its way in, so that it runs through without a stop at the exit signal.
        if (!p && Zadan_Prohoda(st, z->gorl_chet) == z) p = Blizhaishii(st, z->gorl_chet);
        if (!p || p->napr != z->gorl_chet || !Mozhno_Otpravit_S(*p, st)) continue;
        if (!Ne_Chasche(QStringLiteral("R %1 %2").arg(st).arg(z->gorl_chet), 30)) continue;
        Knopka_Stanz(st);
        Najat_Razr(chet);
        Otpustit_Knopku();
    }
}

QString TAvtopilot::Opisanie() const
{
    QString r = QStringLiteral("%1:%2 entered %3 left %4 turnarounds %5 return trains %6 exits")
                    .arg(tek_chas).arg(tek_min).arg(voshlo).arg(vishlo).arg(oborotov).arg(vozvrati.size());
    for (int s : vihodi) r += QStringLiteral(" %1").arg(s);
    r += QLatin1Char('\n');
    for (size_t i = 0; i < Poezd.Count(); ++i) {
        const TRec_Poezd *p = Poezd.GetItem(i);
        if (!p || p->vid_sostav == 0) continue;
        r += QStringLiteral("train %1 kind %2 dir %3 head %4 (st %5) tail %6 v %7 stand %8/%9 report %10 to %11\n")
                 .arg(p->nom_poezd).arg(p->vid_sostav).arg(p->napr).arg(p->sekz_gol).arg(Vich_Stanz_Put(p->sekz_gol, 1))
                 .arg(p->sekz_hv).arg(p->skorost).arg(p->stoyanka).arg(p->tr_stoyanka).arg(p->doklad_vid).arg(p->stanz_naznach);
    }
    for (size_t i = 0; i < Zadan_DSP.Count(); ++i) {
        const TRec_Zadan_DSP *z = Zadan_DSP.GetItem(i);
        if (z && z->zadan_put != 0)
            r += QStringLiteral("slot %1 st %2 par %3 line %4: track %5 par %6 delay %7\n").arg(i).arg(z->gorl_stanz)
                     .arg(z->gorl_chet).arg(z->gorl_pereg).arg(z->zadan_put).arg(z->zadan_chet).arg(z->zadan_zaderjka);
    }
    return r;
}

QStringList TAvtopilot::Oshibki_Poezdov() const
{
    QStringList r;
    for (const QString &o : porti.okna) {
        // Every box the program captions as an error is a fault of its own, whatever it says.
        const QString zagolovok = o.section(QStringLiteral(": "), 0, 0);
        bool oshibka = zagolovok.contains(QStringLiteral("шибка")) || zagolovok == QStringLiteral("Error");
        for (const char *t : oshibki) oshibka = oshibka || o.contains(QString::fromUtf8(t));
        if (oshibka) r << o;
    }
    return r;
}

} // namespace pult::avto
