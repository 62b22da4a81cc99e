/** @file zadan_dsp.cpp The duty officers carry out the tasks of their slots, once per second per slot. */
#include "dsp/zadan_dsp.h"

#include "display/lampi.h"
#include "display/sekzii.h"
#include "dsp/razreshenie.h"
#include "dsp/sostoyanie_dsp.h"
#include "model/globals.h"
#include "model/pomoshniki.h"
#include "model/porty.h"
#include "model/soobsh_selektor.h"
#include "model/stanz_po_kodu.h"
#include "model/tablici.h"
#include "model/topologiya.h"
#include "model/zapros_napr.h"
#include "platform/sys/sistema.h"

#include <algorithm>

namespace pult {

std::function<void()> Obnov_Zadan_DSP;

namespace {

constexpr uint8_t priostanovleno = 255; ///< delay of a task the duty officer refused
constexpr int vremya_zaprosa = 1;       ///< schet_zaprosa while a request is on screen

/** One arrival row of the slot table. */
struct TPriem {
    int A, B, sv, L, g;
};

/** The arrival rows of slots 0..11 (slot 0 for tracks below 101; its "А" park row is in Vip_Zadan_DSP). */
constexpr TPriem priem[12] = {
    {9, 8, 270, 1, 0},       {194, 183, 308, 6, 1},  {195, 184, 312, 12, 2}, {204, 193, 309, 7, 3},
    {309, 300, 344, 11, 4},  {310, 310, 611, 0, 5},  {14, 14, 605, 0, 10},   {16, 16, 607, 0, 8},
    {50, 71, 288, 2, 11},    {51, 78, 289, 3, 12},   {112, 111, 298, 4, 13}, {128, 136, 299, 5, 14},
};

using namespace dsp;

void Obnovit_Dialog()
{
    if (Obnov_Zadan_DSP) Obnov_Zadan_DSP();
}

void Ochistit_Zadanie(TRec_Zadan_DSP &z)
{
    z.zadan_put = z.zadan_chet = z.zadan_zaderjka = z.zadan_faza = 0;
}

/** The refusals at the junction's entrance from the Сургут side: a train bound north onto a track whose
 *  departure goes towards Нижневартовск, or the other way round, or a northbound train onto an even track with
 *  no departure task. "" when the train may come in (also when the taken section holds no train's head). */
QString Otkaz_Uzla(const TRec_Zadan_DSP &z, int T)
{
    const long n = Poezd.Find_index_sekz_gol(T);
    if (n < 0) return {};
    const TRec_Poezd &p = Poezd.Item(static_cast<size_t>(n));
    const QString N = QString::number(p.nom_poezd);
    const auto otpr_na_put = [&](int i) {
        const TRec_Zadan_DSP *s = Slot_DSP(i);
        return s && s->zadan_put == z.zadan_put && s->zadan_put > 0 && s->zadan_chet == 0;
    };
    if (otpr_na_put(1)) return p.stanz_naznach > 7 ? N + QStringLiteral("-й должен следовать на север.") : QString();
    if (otpr_na_put(2))
        return p.stanz_naznach < 7 ? N + QStringLiteral("-й должен следовать в сторону Нижневартовска.") : QString();
    const int t = z.zadan_put;
    if (p.stanz_naznach > 7 && (t == 2 || t == 4 || t == 6 || t == 8))
        return N + QStringLiteral("-й ") + Put_Str(t, QStringLiteral("с *-го")) + QStringLiteral(" на север не отправить.");
    return {};
}

/** The departure throat's words of the permission request: none at the line's two terminal stations. */
QString Slova_Chetnosti(int st, int chet)
{
    const int poslednyaya = variant_uchastka == 1 ? std::min<int>(Zagolovok(1), 12) : Zagolovok(1);
    if (st == 1 || st == poslednyaya) return {};
    return chet == 0 ? QStringLiteral(" четного") : QStringLiteral(" нечетного");
}

/** The duty officer asks the dispatcher for the departure permission (one selector message). */
void Zapros_Razresheniya(int st, int chet)
{
    const QString slovo = Random(2) == 0 ? QStringLiteral("жду") : QStringLiteral("дайте");
    const QString razr = slovo + QStringLiteral(" разрешение на отправление") + Slova_Chetnosti(st, chet);
    if (Random(2) == 0)
        Soobsh_Selektor(razr + QStringLiteral(" по ") + Imya_Stanz_Po(st), static_cast<uint8_t>(st), 0, 1);
    else
        Soobsh_Selektor(QStringLiteral(", ") + razr + QStringLiteral("."), static_cast<uint8_t>(100 + st), 0, 1);
}

/** The throat's word of Data_Sl_Sekz for section s (13 words per section), 0 outside the block. */
int Slovo_Sekz(int s, int k)
{
    if (s <= 0) return 0;
    const uint32_t z = nach_data_sl_sekz() + 13u * static_cast<uint32_t>(s - 1) + static_cast<uint32_t>(k);
    return z < Konec_Bloka(Blok::Sl_Sekz) ? Dat(z) : 0;
}

/** The data error of a departure throat that the automation cannot work: shown once per slot and cause,
 *  after which the slot is suspended so that it neither pauses nor reports again. */
void Oshibka_Slota(TRec_Zadan_DSP &z, const QString &tekst)
{
    z.zadan_zaderjka = priostanovleno;
    Soobsh_Oshibka_Shaga(QStringLiteral("Ошибка данных"), tekst);
}

} // namespace

TRec_Zadan_DSP *Slot_DSP(int i)
{
    if (i < 0 || static_cast<size_t>(i) >= Zadan_DSP.Count()) return nullptr;
    return Zadan_DSP.GetItem(static_cast<size_t>(i));
}

int Poz_Put(int put)
{
    static const int poz[9] = {0, 5, 4, 6, 3, 7, 2, 8, 1};
    return put >= 1 && put <= 8 ? poz[put] : 0;
}

int Put_Poz(int poz)
{
    static const int put[9] = {0, 8, 6, 4, 2, 1, 3, 5, 7};
    return poz >= 1 && poz <= 8 ? put[poz] : 0;
}

bool Find_Zadan(int st, int chet, int put)
{
    for (size_t i = 0; i < Zadan_DSP.Count(); ++i) {
        const TRec_Zadan_DSP *z = Zadan_DSP.GetItem(i);
        if (z && z->gorl_stanz == st && z->gorl_chet == chet && z->zadan_put == put && z->zadan_chet == chet && put > 0)
            return true;
    }
    return false;
}

bool Vip_Marsh_Sv(int i, int A, int B, int sv, int L, int g)
{
    TRec_Zadan_DSP *z = Slot_DSP(i);
    if (!z || z->zadan_zaderjka == priostanovleno || z->zadan_faza != tek_desyat) return false;
    if (!Svob(A)) return false;
    Gruppa(g, z->zadan_put);
    if (L > 0) {
        const TRec_Pereg *p = static_cast<size_t>(L) < Pereg.Count() ? Pereg.GetItem(static_cast<size_t>(L)) : nullptr;
        if (!p || p->napr_ab == z->gorl_chet) return false;
    }
    const int k_putyam = z->gorl_chet ^ 1;
    if (Lampa(sv) != Lamp::Temno || !Svob(B) || !Svob(Vich_Sl_Sekz(A, k_putyam))) return false;

    int T = 0;
    for (int s = B, shag = 0; shag < 3; ++shag) {
        s = Vich_Sl_Sekz(s, z->gorl_chet);
        if (s == 0) return false;
        if (Sost(s) != 0) {
            T = s;
            break;
        }
    }
    if (T == 0) return false;
    if (z->zadan_zaderjka != 0) {
        --z->zadan_zaderjka;
        return false;
    }
    if (variant_uchastka == 1 && z->gorl_chet == 1 && B == 193) {
        const QString otkaz = Otkaz_Uzla(*z, T);
        if (!otkaz.isEmpty()) {
            z->zadan_zaderjka = priostanovleno;
            Soobsh_Selektor(otkaz, 7, 0, 2);
            return false;
        }
    }
    Ust_Sekz(B, 4);
    Ust_Sekz(A, 4);
    Ust_Sekz(Vich_Sl_Sekz(A, k_putyam), 4);
    Ris_Lamp(sv, Lamp::Zelen);
    Ochistit_Zadanie(*z);
    Obnovit_Dialog();
    return true;
}

bool Vip_Otpr(int i)
{
    TRec_Zadan_DSP *z = Slot_DSP(i);
    if (!z || z->zadan_zaderjka == priostanovleno) return false;
    const int st = z->gorl_stanz, chet = z->gorl_chet, k = z->gorl_pereg;
    if (k == 0 || static_cast<size_t>(k) >= Pereg.Count()) {
        Oshibka_Slota(*z, QStringLiteral("Data_Gorl_Stanz нет указан номер перегона "));
        return false;
    }
    if (z->zadan_faza != tek_desyat) return false;

    // The train on the track: ready when its required stop is over or its departure was agreed.
    const int D = Vspom2(st, z->zadan_put);
    if (DSP_Upr(st)) {
        const int d = Sost(D);
        if (d <= 0 || d == 3) return false;
        if (d == 1 || d == 2) {
            const long n = Poezd.Find_index_sekz_gol(D);
            if (n < 0) return false;
            const TRec_Poezd &p = Poezd.Item(static_cast<size_t>(n));
            if (p.tr_stoyanka != 0 && p.doklad_vid != 4) return false;
        }
    }

    int sv = 0, X = 0;
    if (variant_uchastka == 1 && st == 7 && chet == 0) {
        sv = k == 6 ? 307 : 311;
        X = k == 6 ? 194 : 195;
    } else {
        sv = Vich_Sv_Sekz(D, chet);
        X = Vich_Sl_Sekz(D, chet);
    }
    int F = 0, last = 0;
    Blok_Sekzii_Pereg(k, F, last);
    const int near = chet == 1 ? F : last, second = chet == 1 ? F + 1 : last - 1, far = chet == 1 ? last : F;
    const int E = Vich_Sl_Sekz(near, chet ^ 1);
    const int strelka = Dat(Zapis_Pereg(k) + (chet == 1 ? 7u : 8u));
    TRec_Pereg &per = Pereg.Item(static_cast<size_t>(k));

    const bool razr = Razr_Gorit(st, chet);
    if (Svob(D) && !razr) return false;
    if (Lampa(strelka) == Lamp::Krasn || !Svob(near) || !Svob(second)) return false;
    if (per.napr_ab == (chet ^ 1) && !Svob(far)) return false;
    if (!Svob(E) || !Svob(X)) return false;

    if (!razr) {
        if (per.napr_ab_cel == chet) {
            per.napr_ab_cel = 2;
            per.schet_smeni = 0;
            per.faza_smeni = 0;
        }
        if (z->schet_zaprosa == 0) {
            z->schet_zaprosa = static_cast<uint8_t>(Random(61) + 30);
        } else if (z->schet_zaprosa > vremya_zaprosa && --z->schet_zaprosa == vremya_zaprosa) {
            // The count stays at 1 while the box is open, so that nested steps do not ask again.
            Zapros_Razresheniya(st, chet);
            // Drawn again in the next second. A count that nested steps started meanwhile (the trainee gave the
            // slot a new task while the box was open) is that task's own and stays.
            if (z->schet_zaprosa == vremya_zaprosa) z->schet_zaprosa = 0;
            return false; // the box may have let anything happen: nothing looked up before counts
        }
        if (z->zadan_zaderjka < 6) z->zadan_zaderjka = static_cast<uint8_t>(Random(16) + 5);
        return false;
    }

    if (z->schet_zaprosa > 0) z->zadan_zaderjka = static_cast<uint8_t>(Random(16) + 5);
    z->schet_zaprosa = 0;
    if (z->zadan_zaderjka >= 6) {
        --z->zadan_zaderjka;
        return false;
    }
    if (z->zadan_zaderjka == 5) {
        const int knopka = variant_uchastka == 1 && st == 7 && chet == 0 && k == 12 ? 13 : chet == 1 ? 41 : 11;
        if (!Zapros_Napr_Pereg(st, knopka)) z->zadan_zaderjka = static_cast<uint8_t>(Random(16) + 5);
        --z->zadan_zaderjka;
    }
    if (per.napr_ab != chet) return false;
    if (z->zadan_zaderjka != 0) {
        --z->zadan_zaderjka;
        return false;
    }
    if (Svob(D)) return false;
    const int slovo = Slovo_Sekz(X, chet == 1 ? 3 : 0);
    if (slovo < 100 || slovo >= 100 + kol_grupp) {
        Oshibka_Slota(*z, QStringLiteral("Data_Sl_Sekz нет группы стрелок ДСП у секции %1").arg(Hex4(X)));
        return false;
    }
    Gruppa(slovo - 100, z->zadan_put);
    Ust_Sekz(X, 4);
    Ust_Sekz(E, 4);
    Ust_Sekz(near, 4);
    Ris_Lamp(sv, Lamp::Zelen);
    Ochistit_Zadanie(*z);
    Pogasit_Razr(st, chet);
    Obnovit_Dialog();
    return true;
}

namespace {

/** An arrival of parity p through slot i with its table row, when the slot holds such a task. */
bool Priem(int i, int p, const TPriem &r)
{
    const TRec_Zadan_DSP *z = Slot_DSP(i);
    if (!z || z->zadan_put == 0 || z->zadan_chet != p) return false;
    return Vip_Marsh_Sv(i, r.A, r.B, r.sv, r.L, r.g);
}
bool Priem(int i, int p) { return Priem(i, p, priem[i]); }

/** A departure of parity p through slot i, when the slot holds such a task. */
bool Otpr(int i, int p)
{
    const TRec_Zadan_DSP *z = Slot_DSP(i);
    if (!z || z->zadan_put == 0 || z->zadan_chet != p) return false;
    return Vip_Otpr(i);
}

bool Est_Zadanie(int i, int p)
{
    const TRec_Zadan_DSP *z = Slot_DSP(i);
    return z && z->zadan_put > 0 && z->zadan_chet == p;
}
int Put_Zadaniya(int i)
{
    const TRec_Zadan_DSP *z = Slot_DSP(i);
    return z ? z->zadan_put : 0;
}

/** Station 1's even throat (slot 0): the arrival and the departure, with the "А" park over track 1. */
void Gorlovina_1()
{
    if (Est_Zadanie(0, 0)) {
        if (Put_Zadaniya(0) < 101) {
            Priem(0, 0);
        } else if (Svob(9)) {
            Gruppa(0, 1);
            if (Svob(1) && Priem(0, 0, {16, 8, 270, 1, 9})) {
                Ust_Sekz(1, 4);
                Ust_Sekz(9, 4);
                Gruppa(8, 1);
                Ris_Lamp(608, Lamp::Zelen);
            }
        }
    }
    if (Est_Zadanie(0, 1)) {
        if (Put_Zadaniya(0) < 101) {
            Otpr(0, 1);
        } else if (Svob(1) && Svob(9)) {
            Gruppa(0, 1);
            if (Otpr(0, 1)) {
                Ust_Sekz(1, 4);
                Ust_Sekz(9, 4);
                Gruppa(8, 1);
                Ris_Lamp(271, Lamp::Zelen);
            }
        }
    }
}

/** Station 7's two even throats: a route through one of them may not cross the track the other throat's
 *  group is laid for. The slot's group must lie beyond the task's track on its own side (sdvig > 0 for the
 *  throat of line section 6, < 0 for that of 12); otherwise the other group is laid one track further out
 *  while its exit section is free. A departure needs it only while the other group is laid at all.
 *  The other group is never laid for the track this throat's group leads a train or a locked route onto:
 *  with both groups on one track the track's way out answers the other throat, and a train still in this
 *  throat, or the route it runs on, would lose its way back over it. */
void Uzel_7(int i, int svoya_gr, int sekz_svoei, int drugaya_gr, int sekz_drugoi, int sdvig)
{
    const auto razoshlis = [&](int put) {
        const int a = Poz_Put(Gr(drugaya_gr)), b = Poz_Put(put);
        return sdvig > 0 ? a > b : a < b;
    };
    const auto razvesti = [&](int put) {
        if (razoshlis(put)) return true;
        if (!Svob(sekz_drugoi)) return false;
        const int novi = Put_Poz(Poz_Put(put) + sdvig);
        if (novi != 0 && novi == Gr(svoya_gr) && !Svob(sekz_svoei)) return false;
        Gruppa(drugaya_gr, novi);
        return true;
    };
    if (Est_Zadanie(i, 1) && razvesti(Put_Zadaniya(i))) Priem(i, 1);
    if (Est_Zadanie(i, 0) && (Gr(drugaya_gr) == 0 || razvesti(Put_Zadaniya(i)))) Otpr(i, 0);
}

/** Station 12's odd throat of the placing (slot 5). */
void Gorlovina_12()
{
    if (!Est_Zadanie(5, 0) || !Svob(310)) return;
    Gruppa(7, 1);
    const int t = Put_Zadaniya(5);
    if (t == 102 || (t >= 107 && t <= 117)) {
        if (!Svob(313)) return;
        Gruppa(6, 0);
    }
    Priem(5, 0);
}

/** Lays switch 24 at once (no throw), repainting its section when it moved. */
void Ust_Str_24(int pol)
{
    if (Strel.Count() <= 24) return;
    TRec_Strel &s = Strel.Item(24);
    if (s.polojenie == pol) return;
    s.polojenie = static_cast<uint8_t>(pol);
    Ust_Sekz(323, 6);
}

/** The sections an odd train leaving Ингуягун runs over up to and including the first block section of the
 *  branch (323, 324, 325, 342): all of them free, so that the train never runs into one that holds a train. */
bool Vihod_Inguyagun_Svoboden()
{
    return Svob(323) && Do_Bloka(323, 1, [](int s) { return Svob(s); }, false);
}

/** Sets a signal lamp, when the line data has it (0 = the track has none). */
void Otkrit(int sv)
{
    if (Lampa(sv) >= 0) Ris_Lamp(sv, Lamp::Zelen);
}

/** Puts a signal out once the train has passed it onto section s. */
void Zakrit_Za_Poezdom(int sv, int s)
{
    const int a = Sost(s);
    if (sv != 0 && Lampa(sv) == Lamp::Zelen && a >= 1 && a <= 3) Ris_Lamp(sv, Lamp::Temno);
}

/** The passing loop Ингуягун: an odd train on track 2 (321) or on the main track (322) sent on towards the
 *  junction over 323, 324 and 325 as soon as line section 12 has its direction and the way up to the first
 *  block section of the branch is free; an even train approaching over the branch let in onto the main track. */
void Inguyagun()
{
    const auto napr_12 = [] {
        if (Pereg.Count() > 12 && Pereg.Item(12).napr_ab == 1) return true;
        Zapros_Napr_Pereg(13, 41);
        return false;
    };
    const int vihod_1 = Vich_Sv_Sekz(322, 1);                  // track I's exit signal, when the data has one
    const int blok = Vich_Sl_Sekz(325, 1);                     // the first block section of the branch
    const int vhod = blok != 0 ? Vich_Sv_Sekz(blok, 0) : 0;    // the entry signal from it, when there is one
    // an even train on the block section before the entry signal or on the one before that: let in as it
    // approaches, so that it runs on without braking for a signal that is about to open
    const bool chetni_podhodit = vhod != 0 && (Sost(blok) == 2 || Sost(Vich_Sl_Sekz(blok, 1)) == 2);
    const TRec_Zadan_DSP *z2 = Slot_DSP(2);
    const bool otpr_2 = z2 && z2->zadan_put > 0 && z2->zadan_chet == 0;
    if (Sost(321) == 1 && Lampa(609) != Lamp::Zelen && Sost(322) != 1 && !otpr_2) {
        if (napr_12() && Vihod_Inguyagun_Svoboden()) {
            Ust_Str_24(1);
            Ust_Sekz(323, 4);
            Ust_Sekz(324, 4);
            Ust_Sekz(325, 4);
            Ris_Lamp(609, Lamp::Zelen);
        }
    }
    if (Sost(322) == 1) {
        if (napr_12() && Vihod_Inguyagun_Svoboden()) {
            Ust_Str_24(0);
            Ust_Sekz(323, 4);
            Ust_Sekz(324, 4);
            Ust_Sekz(325, 4);
            Otkrit(vihod_1);
        }
    } else if (chetni_podhodit && Lampa(vhod) != Lamp::Zelen && Lampa(609) != Lamp::Zelen && Svob(322) &&
               Svob(323) && Svob(324) && Svob(325)) {
        Ust_Str_24(0);
        Ust_Sekz(325, 4);
        Ust_Sekz(324, 4);
        Ust_Sekz(323, 4);
        Ust_Sekz(322, 4);
        Otkrit(vhod);
    } else if (Svob(323)) {
        Ust_Str_24(0);
    }
    Zakrit_Za_Poezdom(609, 323);
    Zakrit_Za_Poezdom(vihod_1, 323);
    Zakrit_Za_Poezdom(vhod, 325);
}

} // namespace

void Vip_Zadan_DSP()
{
    if (variant_uchastka != 1) return;
    Priem(6, 1);
    if (Est_Zadanie(7, 1) && Svob(16)) {
        Gruppa(9, 104);
        Priem(7, 1);
    }
    Gorlovina_1();
    for (int i : {8, 9, 10, 11}) {
        const int p = Slot_DSP(i) ? Slot_DSP(i)->gorl_chet : 0;
        Priem(i, p ^ 1);
        Otpr(i, p);
    }
    Uzel_7(1, 1, 194, 2, 195, +1);
    Uzel_7(2, 2, 195, 1, 194, -1);
    Priem(3, 0);
    Otpr(3, 1);
    Priem(4, 1);
    Otpr(4, 0);
    Gorlovina_12();
    Inguyagun();
}

} // namespace pult
