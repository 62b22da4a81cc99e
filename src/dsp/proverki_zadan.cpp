/** @file proverki_zadan.cpp The departure check: the slot, the track, the junction's destinations, the line. */
#include "dsp/proverki_zadan.h"

#include "display/lampi.h"
#include "dsp/sostoyanie_dsp.h"
#include "dsp/zadan_dsp.h"
#include "model/globals.h"
#include "model/porty.h"
#include "model/soobsh_selektor.h"
#include "model/tablici.h"
#include "model/topologiya.h"
#include "platform/sys/sistema.h"

namespace pult {

namespace {

constexpr int max_shagov = 30; ///< sections walked back from a track to find its train

using namespace dsp;

/** A refusal of the dialog's check (mode 0 only); always false. */
bool Otkaz(int rejim, const QString &tekst)
{
    if (rejim == Rejim_Prov::Dialog) Soobsh_Selektor(tekst, 0, 0, 2);
    return false;
}

/** The track tests of the dialog's check: what stands on track S and whether it has gone already. */
bool Prov_Puti(int st, int p, int L0, int put)
{
    const int S = Vspom2(st, put);
    const QString T1 = Put_Str(put, QStringLiteral("с *-го")), T2 = Put_Str(put, QStringLiteral("*-й"));
    const int X = Vich_Sl_Sekz(S, p);
    const bool ushel = X > 0 && !Svob(X) && Vich_Sl_Sekz(X, 1 - p) == S;
    switch (Sost(S)) {
    case 0: return Otkaz(0, QStringLiteral("Нечего отправлять ") + T1);
    case 3: return Otkaz(0, T2 + QStringLiteral(" занят маневровым"));
    case 1:
    case 2:
        if ((Sost(S) == 1) != (p == 1)) return Otkaz(0, T2 + (p == 0 ? QStringLiteral(" занят нечетным") : QStringLiteral(" занят четным")));
        if (Prov_Sv_Otkr(S, p)) return Otkaz(0, QStringLiteral("Маршрут ") + T1 + QStringLiteral(" уже открыт"));
        if (ushel) return Otkaz(0, QStringLiteral("Поезд уже отправлен ") + T1);
        break;
    case 4:
        if (Prov_Sv_Otkr(S, p)) return Otkaz(0, QStringLiteral("Маршрут ") + T1 + QStringLiteral(" уже открыт"));
        if (ushel) return Otkaz(0, QStringLiteral("Нечего отправлять ") + T1);
        break;
    default: return Otkaz(0, QStringLiteral("Нечего отправлять ") + T1);
    }
    if (variant_uchastka != 1 || (L0 != 6 && L0 != 12)) return true;
    // The train that will leave: on the track, or the one coming in over a route set into it.
    int s = S;
    for (int shag = 0; s > 0 && Sost(s) != 1 && Sost(s) != 2 && Sost(s) != 3 && shag < max_shagov; ++shag)
        s = Vich_Sl_Sekz(s, 1 - p);
    if (s <= 0 || Sost(s) < 1 || Sost(s) > 3) return true;
    const long n = Poezd.Find_index_sekz_gol(s);
    if (n < 0) return true;
    const TRec_Poezd &poezd = Poezd.Item(static_cast<size_t>(n));
    const QString N = QString::number(poezd.nom_poezd);
    if (L0 == 6 && poezd.stanz_naznach > 7) return Otkaz(0, N + QStringLiteral("-й должен следовать на север."));
    if (L0 == 12 && poezd.stanz_naznach >= 1 && poezd.stanz_naznach <= 6)
        return Otkaz(0, N + QStringLiteral("-й должен следовать в сторону Нижневартовска."));
    return true;
}

/** The line-section tests: no oncoming train on the line, no route set towards the station over it. */
bool Prov_Perega(const TRec_Zadan_DSP &z, int p, int rejim)
{
    const int L = z.gorl_pereg;
    int F = 0, last = 0;
    Blok_Sekzii_Pereg(L, F, last);
    const int E = p == 1 ? Vich_Sl_Sekz(F, 0) : Vich_Sl_Sekz(last, 1);
    const int dalnyaya = p == 1 ? last : F;
    const int strelka = Dat(Zapis_Pereg(L) + (p == 1 ? 7u : 8u));
    const QString ne = p == 0 ? QStringLiteral("не") : QString();
    if (Lampa(strelka) == Lamp::Krasn && Svob(E))
        return Otkaz(rejim, QStringLiteral("Перегон занят ") + ne + QStringLiteral("четным"));
    const TRec_Pereg &per = Pereg.Item(static_cast<size_t>(L));
    if (per.napr_ab == 1 - z.gorl_chet && !Svob(dalnyaya)) return Otkaz(rejim, QStringLiteral("Перегон занят встречным маршрутом"));
    return true;
}

/** The slot i holds a task, or names no slot (then nothing may be written to it). */
bool Zanyat_Slot(int i)
{
    const TRec_Zadan_DSP *z = Slot_DSP(i);
    return !z || z->zadan_put > 0;
}

/** A question to the trainee; true for OK. The slots are tested again when the box has closed: a task the
 *  trainee or a duty officer gave them meanwhile is kept, and the answer is "Задание уже выполняется". */
bool Vopros(const QString &tekst, int slot1, int slot2)
{
    if (!Soobsh_Selektor(tekst, 0, 1, 2)) return false;
    if (Zanyat_Slot(slot1) || (slot2 >= 0 && Zanyat_Slot(slot2)))
        return Otkaz(Rejim_Prov::Dialog, QStringLiteral("Задание уже выполняется"));
    return true;
}

/** The arrival's wait: short when there is no approach or a train is already near, else up to 80 s. */
uint8_t Zaderjka_Priema(int A, int B)
{
    const bool korotkaya = A == 0 || !Svob(A) || !Svob(B);
    return static_cast<uint8_t>(korotkaya ? Random(16) + 5 : Random(76) + 5);
}

/** The arrow lamp of oncoming trains of line section L for parity p is red while the exit E is free. */
bool Vstrechniy_Na_Perege(int L, int E, int p)
{
    if (L < 1 || static_cast<size_t>(L) >= Pereg.Count()) return false;
    const int strelka = Dat(Zapis_Pereg(L) + (p == 1 ? 7u : 8u));
    return Lampa(strelka) == Lamp::Krasn && Svob(E);
}

} // namespace

bool Vsp_Zadan_DSP_priem(int st, int put, int slot, int A, int B, int p)
{
    if (Zanyat_Slot(slot)) return Otkaz(Rejim_Prov::Dialog, QStringLiteral("Задание уже выполняется"));
    const int S = Vspom2(st, put);
    const QString T2 = Put_Str(put, QStringLiteral("*-й"));
    const QString vopros = QStringLiteral("\r\nПринять состав после его освобождения?");
    const int s = Sost(S);
    const int svoi = p == 0 ? 2 : 1, chuzhoi = p == 0 ? 1 : 2;
    if (s == svoi || s == 3) {
        if (!Vopros(T2 + QStringLiteral(" занят") + vopros, slot, -1)) return false;
    } else if (s == chuzhoi) {
        return Otkaz(Rejim_Prov::Dialog, T2 + QStringLiteral(" занят ") + (p == 0 ? QStringLiteral("не") : QString()) +
                                             QStringLiteral("четным"));
    } else if (s == 4) {
        if (!Vopros(T2 + QStringLiteral(" под маршрутом") + vopros, slot, -1)) return false;
    }
    TRec_Zadan_DSP *z = Slot_DSP(slot);
    if (!z) return false;
    z->zadan_put = static_cast<uint8_t>(put);
    z->zadan_chet = static_cast<uint8_t>(p);
    z->zadan_zaderjka = Zaderjka_Priema(A, B);
    z->zadan_faza = static_cast<uint8_t>(Random(10));
    z->schet_vistav = 0;
    Soobsh_Selektor(QStringLiteral("Задание принято"), 0, 0, 0);
    return true;
}

bool Vsp_Zadan_DSP_proh(int st, int put, int slot_pr, int slot_ot, int g1, int g2, int L, int E, int A, int B, int p)
{
    if (Zanyat_Slot(slot_pr) || Zanyat_Slot(slot_ot)) return Otkaz(Rejim_Prov::Dialog, QStringLiteral("Задание уже выполняется"));
    const int S = Vspom2(st, put);
    const QString T2 = Put_Str(put, QStringLiteral("*-й"));
    const QString vopros = QStringLiteral("\r\nПринять состав напроход после его освобождения?");
    const QString ne = p == 0 ? QStringLiteral("не") : QString();
    const auto uhodit = [&] {
        const bool gorlo = put == Gr(g1) || (g2 != 255 && put == Gr(g2));
        const int X = Vich_Sl_Sekz(S, p);
        return gorlo && X > 0 && !Svob(X);
    };
    const int s = Sost(S);
    const int svoi = p == 0 ? 2 : 1, chuzhoi = p == 0 ? 1 : 2;
    if (s == svoi) {
        if (!uhodit()) return Otkaz(Rejim_Prov::Dialog, T2 + QStringLiteral(" занят"));
        if (!Vopros(T2 + QStringLiteral(" занят") + vopros, slot_pr, slot_ot)) return false;
    } else if (s == 4) {
        if (!uhodit()) return Otkaz(Rejim_Prov::Dialog, T2 + QStringLiteral(" под маршрутом"));
        if (!Vopros(T2 + QStringLiteral(" под маршрутом") + vopros, slot_pr, slot_ot)) return false;
    } else if (s == 3) {
        return Otkaz(Rejim_Prov::Dialog, T2 + QStringLiteral(" занят маневровым"));
    } else if (s == chuzhoi) {
        return Otkaz(Rejim_Prov::Dialog, T2 + QStringLiteral(" занят ") + ne + QStringLiteral("четным"));
    }
    if (Vstrechniy_Na_Perege(L, E, p)) return Otkaz(Rejim_Prov::Dialog, QStringLiteral("Перегон занят ") + ne + QStringLiteral("четным"));
    TRec_Zadan_DSP *pr = Slot_DSP(slot_pr), *ot = Slot_DSP(slot_ot);
    if (!pr || !ot) return false;
    pr->zadan_put = ot->zadan_put = static_cast<uint8_t>(put);
    pr->zadan_chet = ot->zadan_chet = static_cast<uint8_t>(p);
    pr->zadan_zaderjka = Zaderjka_Priema(A, B);
    pr->zadan_faza = static_cast<uint8_t>(Random(10));
    ot->zadan_zaderjka = 5;
    ot->zadan_faza = static_cast<uint8_t>(Random(10));
    Soobsh_Selektor(QStringLiteral("Задание принято"), 0, 0, 0);
    return true;
}

int Slot_Otpr(int st, int p, int L0)
{
    for (size_t i = 0; i < Zadan_DSP.Count(); ++i) {
        const TRec_Zadan_DSP *z = Zadan_DSP.GetItem(i);
        if (!z || z->gorl_pereg == 0 || static_cast<size_t>(z->gorl_pereg) >= Pereg.Count()) continue;
        if (z->gorl_stanz == st && z->gorl_chet == p && (L0 == 0 || z->gorl_pereg == L0)) return static_cast<int>(i);
    }
    return -1;
}

bool Vsp_Zadan_DSP_otpr(int st, int p, int L0, int rejim, int put)
{
    const int i = Slot_Otpr(st, p, L0);
    if (i < 0) {
        if (rejim == Rejim_Prov::Dialog)
            Soobsh_Oshibka_Shaga(QStringLiteral("Ошибка данных"), QStringLiteral("Data_Gorl_Stanz нет указан номер перегона "));
        return false;
    }
    if (rejim != Rejim_Prov::Zapis) {
        const TRec_Zadan_DSP &z = *Slot_DSP(i);
        if (z.zadan_put > 0) return Otkaz(rejim, QStringLiteral("Задание уже выполняется"));
        if (rejim == Rejim_Prov::Dialog && !Prov_Puti(st, p, L0, put)) return false;
        if (!Prov_Perega(*Slot_DSP(i), p, rejim)) return false;
        if (rejim == Rejim_Prov::Proverka) return true;
    }
    TRec_Zadan_DSP &z = *Slot_DSP(i);
    z.zadan_put = static_cast<uint8_t>(put);
    z.zadan_chet = static_cast<uint8_t>(p);
    z.zadan_zaderjka = static_cast<uint8_t>(Random(16) + 5);
    z.zadan_faza = static_cast<uint8_t>(Random(10));
    z.schet_vistav = 0;
    if (Obnov_Zadan_DSP) Obnov_Zadan_DSP();
    if (rejim == Rejim_Prov::Dialog) Soobsh_Selektor(QStringLiteral("Задание принято"), 0, 0, 0);
    return true;
}

} // namespace pult
