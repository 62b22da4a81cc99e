/** @file zadan_dialog.cpp The task dialog's state and rules: station set-up, kind and direction rules, the
 *  dispatch of "OK" to the checks, the cancel and the list of current tasks. */
#include "dsp/zadan_dialog.h"

#include "dsp/proverki_zadan.h"
#include "dsp/sostoyanie_dsp.h"
#include "dsp/zadan_dsp.h"
#include "model/globals.h"
#include "model/soobsh_selektor.h"
#include "model/topologiya.h"

namespace pult {

namespace {

using namespace dsp;
using namespace Vid_Zadan;

/** One station's set-up: the track buttons' captions and numbers, the default track button, the kinds. */
struct TNastroika {
    // Stations 1, 3, 5, 7 and 12 have a set-up. The same code is matched against tag and against
    // the st column of the "OK" rows.
    int st;
    const char *imya;
    // An empty caption marks an unused button: Otkrit disables it, and nomer holds 0 at the same
    // index. Both arrays must therefore keep the same order.
    std::array<const char *, kol_putei_dialoga> podpis;
    std::array<int, kol_putei_dialoga> nomer;
    // An index into podpis and nomer, not a track number: station 3 starts at 4, which is caption
    // " I" and track 1.
    int put;
    // Indexed by the Vid_Zadan constants, so the order is PriemCh, OtprCh, ProhCh, PriemNCh,
    // OtprNCh, ProhNCh. Station 1 thus offers only PriemCh and OtprNCh.
    std::array<bool, kol_vidov_zadan> vidi;
    int vid;
};

// Tracks with an "A" caption are numbered from 101 up, so "3A" is 103 and "17A" is 117. The t >
// 100 tests of the pre-checks rely on this. Station 12 leaves button 0 unused and starts on button
// 3, track 101.
const TNastroika nastroiki[] = {
    {1, "Нижневартовск-I", {"2A", " IA", "3A", "5A", "7", "6", "5", "4", "3", "2", " I"},
     {102, 101, 103, 105, 7, 6, 5, 4, 3, 2, 1}, 1, {true, false, false, false, true, false}, PriemCh},
    {3, "Мегион", {"8", "6", "4", "2", " I", "3", "", "", "", "", ""}, {8, 6, 4, 2, 1, 3, 0, 0, 0, 0, 0}, 4,
     {true, true, true, true, true, true}, PriemCh},
    {5, "Лангепас", {"7", "6", "4", "2", " I", "3", "5", "", "", "", ""}, {7, 6, 4, 2, 1, 3, 5, 0, 0, 0, 0}, 4,
     {true, true, true, true, true, true}, PriemCh},
    {7, "Ульт-Ягун", {"8", "6", "4", "2", " I", "3", "5", "7", "", "", ""}, {8, 6, 4, 2, 1, 3, 5, 7, 0, 0, 0}, 4,
     {true, true, true, true, true, true}, PriemCh},
    {12, "Сургут", {"", "4A", "3A", " IA", "2A", "7A", "9A", "11A", "13A", "15A", "17A"},
     {0, 104, 103, 101, 102, 107, 109, 111, 113, 115, 117}, 3, {true, true, false, true, false, false}, OtprCh},
};

// Gives nullptr for a code without a set-up. Otkrit refuses such a code, and Vspom1 uses the same
// answer to return 0 while tag is still 0.
const TNastroika *Nastroika(int st)
{
    for (const TNastroika &n : nastroiki)
        if (n.st == st) return &n;
    return nullptr;
}

// A read-only view of the slot, nullptr when the index is out of range, which is why the callers
// test the pointer first.
const TRec_Zadan_DSP *Slot_Chtenie(int i) { return Slot_DSP(i); }

/** Slot i holds an arrival of parity p on track t. */
bool Priem_Na(int i, int t, int p)
{
    const TRec_Zadan_DSP *z = Slot_Chtenie(i);
    // The test for a positive track keeps an empty slot from matching when t is 0, the value
    // Vspom1 gives without a track.
    return z && z->zadan_put > 0 && z->zadan_put == t && z->zadan_chet == p;
}

/** Slot i holds a task; its track in put. */
bool Zadanie(int i, int &put, int &chet)
{
    const TRec_Zadan_DSP *z = Slot_Chtenie(i);
    // On false, put and chet keep what they held, so a caller may use them only after a true
    // result.
    if (!z || z->zadan_put == 0) return false;
    put = z->zadan_put;
    chet = z->zadan_chet;
    return true;
}

// Shows the refusal and gives false, so a pre-check can show its reason and end "OK" in one return
// statement.
bool Otkaz(const char *tekst)
{
    Soobsh_Selektor(QString::fromUtf8(tekst), 0, 0, 2);
    return false;
}

/** The pre-checks before the acceptance check. */
enum class Pred { Net, Otpr_1, Priem_1, Priem_Ch, Priem_NCh, Ohrana_N, Ohrana_Y };
enum class Prov { Otpr, Priem, Proh };

/** One row of "OK": station, kind, direction (-1 any) → pre-check (with its slots) → check (with its
 *  arguments: departure (parity, line section); arrival (slot, A, B, parity); pass (arrival slot, departure
 *  slot, g1, g2, line section, exit section, A, B, parity)). */
struct TStroka {
    int st, vid, napr;
    Pred pred;
    // The slots searched for an opposing arrival, -1 for none. The two Ohrana checks don't read
    // them, as each has its slot fixed in the code.
    int s1, s2;
    Prov prov;
    std::array<int, 9> a;
};

// OK takes the first row that fits, so a station, kind and direction should fit one row only. Only
// station 7 splits rows by direction. Its PriemCh and OtprNCh rows keep -1, since they use the
// side of the station shared by both branches.
const TStroka stroki[] = {
    {1, OtprNCh, -1, Pred::Otpr_1, -1, -1, Prov::Otpr, {1, 0}},
    {1, PriemCh, -1, Pred::Priem_1, 6, 7, Prov::Priem, {0, 17, 18, 0}},
    {3, OtprCh, -1, Pred::Net, -1, -1, Prov::Otpr, {0, 0}},
    {3, PriemNCh, -1, Pred::Priem_Ch, 9, -1, Prov::Priem, {8, 69, 70, 1}},
    {3, OtprNCh, -1, Pred::Net, -1, -1, Prov::Otpr, {1, 0}},
    {3, PriemCh, -1, Pred::Priem_NCh, 8, -1, Prov::Priem, {9, 79, 80, 0}},
    {3, ProhCh, -1, Pred::Net, -1, -1, Prov::Proh, {9, 8, 11, 255, 2, 71, 79, 80, 0}},
    {3, ProhNCh, -1, Pred::Net, -1, -1, Prov::Proh, {8, 9, 12, 255, 3, 78, 69, 70, 1}},
    {5, OtprCh, -1, Pred::Net, -1, -1, Prov::Otpr, {0, 0}},
    {5, PriemNCh, -1, Pred::Priem_Ch, 11, -1, Prov::Priem, {10, 109, 110, 1}},
    {5, OtprNCh, -1, Pred::Net, -1, -1, Prov::Otpr, {1, 0}},
    {5, PriemCh, -1, Pred::Priem_NCh, 10, -1, Prov::Priem, {11, 137, 138, 0}},
    {5, ProhCh, -1, Pred::Net, -1, -1, Prov::Proh, {11, 10, 13, 255, 4, 111, 137, 138, 0}},
    {5, ProhNCh, -1, Pred::Net, -1, -1, Prov::Proh, {10, 11, 14, 255, 5, 136, 109, 110, 1}},
    {7, OtprNCh, -1, Pred::Net, -1, -1, Prov::Otpr, {1, 0}},
    {7, PriemCh, -1, Pred::Priem_NCh, 1, 2, Prov::Priem, {3, 205, 206, 0}},
    {7, OtprCh, Napr_Zadan::Nijn, Pred::Ohrana_N, -1, -1, Prov::Otpr, {0, 6}},
    {7, PriemNCh, Napr_Zadan::Nijn, Pred::Ohrana_N, -1, -1, Prov::Priem, {1, 181, 182, 1}},
    {7, ProhCh, Napr_Zadan::Nijn, Pred::Ohrana_N, -1, -1, Prov::Proh, {3, 1, 1, 2, 6, 183, 205, 206, 0}},
    {7, ProhNCh, Napr_Zadan::Nijn, Pred::Ohrana_N, -1, -1, Prov::Proh, {1, 3, 3, 255, 7, 193, 181, 182, 1}},
    {7, OtprCh, Napr_Zadan::Noyab, Pred::Ohrana_Y, -1, -1, Prov::Otpr, {0, 12}},
    {7, PriemNCh, Napr_Zadan::Noyab, Pred::Ohrana_Y, -1, -1, Prov::Priem, {2, 349, 350, 1}},
    {7, ProhCh, Napr_Zadan::Noyab, Pred::Ohrana_Y, -1, -1, Prov::Proh, {3, 2, 1, 2, 12, 184, 205, 206, 0}},
    {7, ProhNCh, Napr_Zadan::Noyab, Pred::Ohrana_Y, -1, -1, Prov::Proh, {2, 3, 3, 255, 7, 193, 349, 350, 1}},
    {12, OtprCh, -1, Pred::Net, -1, -1, Prov::Otpr, {0, 0}},
    {12, PriemNCh, -1, Pred::Priem_Ch, 5, -1, Prov::Priem, {4, 298, 299, 1}},
    {12, PriemCh, -1, Pred::Priem_NCh, 4, -1, Prov::Priem, {5, 0, 0, 0}},
};

/** The pre-checks of a row for track t; false ends "OK". */
bool Predvaritelno(const TStroka &r, int t)
{
    switch (r.pred) {
    case Pred::Net: return true;
    case Pred::Otpr_1:
        // Only the tracks above 100 depend on track 1, because their trains leave over it. An
        // occupied track 1 (states 1 to 3) or one under a route (state 4) raises a question, not a
        // refusal: the task may wait for it.
        if (t <= 100) return true;
        if (Sost(1) >= 1 && Sost(1) <= 3 &&
            !Soobsh_Selektor(QStringLiteral("I-й путь занят\r\nОтправить состав после его освобождения?"), 0, 1, 2))
            return false;
        if (Sost(1) == 4 &&
            !Soobsh_Selektor(QStringLiteral("I-й путь под маршрутом\r\nОтправить состав после его освобождения?"), 0, 1, 2))
            return false;
        return true;
    case Pred::Priem_1:
        // Three refusals in order: track 1 itself, then a track that slot 6 or 7 already fills
        // with an odd train, then a track above 100 while track 1 isn't free. Unlike a departure,
        // such an arrival can't be stored to wait for track 1.
        if (t == 1) return Otkaz("На I-й путь принимать нельзя");
        if (Priem_Na(r.s1, t, 1) || Priem_Na(r.s2, t, 1)) return Otkaz("На данный путь уже есть задание на прием нечетного");
        if (t > 100 && !Svob(1)) return Otkaz("I-й путь занят");
        return true;
    case Pred::Priem_Ch:
        // The slot searched is that of the opposite throat: at station 3 an odd arrival goes to
        // slot 8, so slot 9 is searched for an even arrival on the same track. Without this, two
        // trains could be sent head-on to one track.
        if (Priem_Na(r.s1, t, 0)) return Otkaz("На данный путь уже есть задание на прием четного");
        return true;
    case Pred::Priem_NCh:
        // Station 7 fills both slots, since odd trains can arrive there from either branch through
        // slots 1 and 2. The other rows leave s2 at -1.
        if (Priem_Na(r.s1, t, 1) || (r.s2 >= 0 && Priem_Na(r.s2, t, 1)))
            return Otkaz("На данный путь уже есть задание на прием нечетного");
        return true;
    case Pred::Ohrana_N: {
        int x = 0, c = 0;
        // Poz_Put orders the tracks across the station as 8, 6, 4, 2, 1, 3, 5, 7, positions 1 to
        // 8. The task in slot 2 must lie strictly beyond track t, or the two routes would cross.
        // With slot 2 on track 1 (position 5), track 4 (position 3) passes, while tracks 1 and 3
        // are refused.
        if (Zadanie(2, x, c) && Poz_Put(x) <= Poz_Put(t)) return Otkaz("Выполняется задание на(с) Ноябрьск(а)");
        return true;
    }
    case Pred::Ohrana_Y: {
        int x = 0, c = 0;
        // The mirror of Ohrana_N: the task in slot 1 must lie strictly before track t. With slot 1
        // on track 4 (position 3), track 1 (position 5) passes and track 6 (position 2) is
        // refused.
        if (Zadanie(1, x, c) && Poz_Put(x) >= Poz_Put(t)) return Otkaz("Выполняется задание на(с) Нижневартовск(а)");
        return true;
    }
    }
    return true;
}

} // namespace

// The order matters: tag and the track buttons are set before Vibrat_Vid and Vibrat_Napr, because
// the rules those two run read tag and change put and put_vkl.
bool TDialog_DSP::Otkrit(int st)
{
    const TNastroika *n = Nastroika(st);
    if (!n) return false;
    tag = st;
    zagolovok = QStringLiteral("Задание для ДСП ") + QString::fromUtf8(n->imya);
    for (int i = 0; i < kol_putei_dialoga; ++i) {
        podpis[static_cast<size_t>(i)] = QString::fromUtf8(n->podpis[static_cast<size_t>(i)]);
        nomer[static_cast<size_t>(i)] = n->nomer[static_cast<size_t>(i)];
        put_vkl[static_cast<size_t>(i)] = !podpis[static_cast<size_t>(i)].isEmpty();
    }
    // Set directly, not through Vibrat_Put, as the index comes from the table and names an enabled
    // button.
    put = n->put;
    const bool uzel = st == 7;
    panel_napr = uzel;
    shirina = uzel ? 485 : 310;
    x_ok = uzel ? 203 : 118;
    x_zakrit = uzel ? 291 : 206;
    x_otmena = uzel ? 115 : 30;
    vid_vkl = n->vidi;
    Vibrat_Vid(n->vid);
    // Brings the junction back to the first direction. If it was left on Noyab, Pravilo_Nijn runs
    // as well; otherwise the call changes nothing.
    if (uzel) Vibrat_Napr(Napr_Zadan::Nijn);
    shirina_linii = uzel ? 450 : 275;
    x_zagolovka_spiska = uzel ? 192 : 110;
    return true;
}

// At station 7 buttons 0 to 3 are the even tracks 8, 6, 4 and 2, which Pravilo_Noyab takes away
// and this rule gives back.
void TDialog_DSP::Pravilo_Nijn()
{
    for (int i = 0; i < 4; ++i) put_vkl[static_cast<size_t>(i)] = true;
}

void TDialog_DSP::Pravilo_Noyab()
{
    // The choice moves before the buttons go off, so the checked button isn't left disabled:
    // button 2 (track 4) becomes button 4 (track 1), while button 5 (track 3) stays.
    if (put < 4) put = 4;
    for (int i = 0; i < 4; ++i) put_vkl[static_cast<size_t>(i)] = false;
}

// For the kinds where the branch plays no part. The direction buttons go off but napr keeps its
// value, so Pravilo_Otpr can apply it again later.
void TDialog_DSP::Pravilo_Priema()
{
    napr_vkl = {false, false};
    if (tag == 7) Pravilo_Nijn();
}

void TDialog_DSP::Pravilo_Otpr()
{
    napr_vkl = {true, true};
    // Needed after a detour: with Noyab chosen, switching to PriemCh enables the even tracks, and
    // switching back to OtprCh must disable them again although napr hasn't changed.
    if (tag == 7 && napr == Napr_Zadan::Noyab) Pravilo_Noyab();
}

void TDialog_DSP::Vibrat_Vid(int v)
{
    if (v < 0 || v >= kol_vidov_zadan || v == vid) return;
    vid = v;
    // These two kinds use the throat towards Сургут, shared by both branches; the other four go
    // through a branch throat at station 7 and need a direction.
    if (v == PriemCh || v == OtprNCh)
        Pravilo_Priema();
    else
        Pravilo_Otpr();
}

void TDialog_DSP::Vibrat_Napr(int n)
{
    if ((n != Napr_Zadan::Nijn && n != Napr_Zadan::Noyab) || n == napr) return;
    napr = n;
    if (n == Napr_Zadan::Noyab)
        Pravilo_Noyab();
    else
        Pravilo_Nijn();
}

void TDialog_DSP::Vibrat_Put(int i)
{
    if (i >= 0 && i < kol_putei_dialoga && put_vkl[static_cast<size_t>(i)]) put = i;
}

// Turns the button index into a track number: at station 5, button 5 gives track 3.
int TDialog_DSP::Vspom1() const
{
    if (!Nastroika(tag) || put < 0 || put >= kol_putei_dialoga) return 0;
    return nomer[static_cast<size_t>(put)];
}

bool TDialog_DSP::OK() const
{
    // Read once before a question box can open, so the pre-check and the acceptance check judge
    // the same track.
    const int t = Vspom1();
    for (const TStroka &r : stroki) {
        // A row with napr -1 fits either direction. For station 7, OtprCh, Noyab and button 4, the
        // row found runs Ohrana_Y for track 1 and then asks for a departure of parity 0 over line
        // section 12.
        if (r.st != tag || r.vid != vid || (r.napr >= 0 && r.napr != napr)) continue;
        if (!Predvaritelno(r, t)) return false;
        const auto &a = r.a;
        switch (r.prov) {
        case Prov::Otpr: return Vsp_Zadan_DSP_otpr(tag, a[0], a[1], Rejim_Prov::Dialog, t);
        case Prov::Priem: return Vsp_Zadan_DSP_priem(tag, t, a[0], a[1], a[2], a[3]);
        case Prov::Proh: return Vsp_Zadan_DSP_proh(tag, t, a[0], a[1], a[2], a[3], a[4], a[5], a[6], a[7], a[8]);
        }
    }
    // Reached when the station has no row for the kind, such as ProhCh at station 1.
    return false;
}

QString Spisok_Zadan(int st)
{
    const QString lf = QStringLiteral("\n\r");
    const auto P = [](int x, const char *sh) { return Put_Str(x, QString::fromUtf8(sh)); };
    QString t;
    int x = 0, c = 0, x2 = 0, c2 = 0;
    switch (st) {
    case 1:
        // The meaning of parity depends on the throat: in slot 0 an even task is an arrival and an
        // odd one a departure, while slots 6 and 7 are listed only for odd trains.
        if (Zadanie(0, x, c))
            t += (c == 0 ? QStringLiteral("Принять четный ") + P(x, "на *-й") : QStringLiteral("Отправить нечетный ") + P(x, "с *-го")) + lf;
        if (Zadanie(6, x, c) && c == 1) t += QStringLiteral("Выставить из тупика нечетный ") + P(x, "на *-й") + lf;
        if (Zadanie(7, x, c) && c == 1) t += QStringLiteral("Выставить из тупика нечетный ") + P(x, "на *-й");
        break;
    case 3:
    case 5: {
        const int A = st == 3 ? 8 : 10, B = A + 1;
        const bool a = Zadanie(A, x, c), b = Zadanie(B, x2, c2);
        // A pass is stored as two halves, one in each throat's slot. Equal track and parity show
        // it: slots 8 and 9 both with track 2 and parity 0 give one even pass instead of a
        // departure and an arrival.
        if (a && b && x == x2 && c == c2) {
            t += (c == 0 ? QStringLiteral("Напроход четный ") : QStringLiteral("Напроход нечетный ")) + P(x, "по *-му") + lf;
            break;
        }
        if (a)
            t += (c == 0 ? QStringLiteral("Отправить четный ") + P(x, "с *-го") : QStringLiteral("Принять нечетный ") + P(x, "на *-й")) + lf;
        if (b)
            t += c2 == 0 ? QStringLiteral("Принять четный ") + P(x2, "на *-й") : QStringLiteral("Отправить нечетный ") + P(x2, "с *-го");
        break;
    }
    case 7: {
        int x1 = 0, c1 = 0, x3 = 0, c3 = 0;
        const bool z1 = Zadanie(1, x1, c1), z2 = Zadanie(2, x2, c2), z3 = Zadanie(3, x3, c3);
        // Slot 3 can be the other half of a pass with either branch, so it is compared with slots
        // 1 and 2 separately.
        const bool proh1 = z3 && z1 && x1 == x3 && c1 == c3, proh2 = z3 && z2 && x2 == x3 && c2 == c3;
        if (proh1)
            t += (c3 == 0 ? QStringLiteral("Напроход четный ") + P(x3, "по *-му") + QStringLiteral(" на Нижневартовск")
                          : QStringLiteral("Напроход нечетный ") + P(x3, "по *-му") + QStringLiteral(" с Нижневартовска")) + lf;
        if (proh2)
            t += (c3 == 0 ? QStringLiteral("Напроход четный ") + P(x3, "по *-му") + QStringLiteral(" на Ноябрьск")
                          : QStringLiteral("Напроход нечетный ") + P(x3, "по *-му") + QStringLiteral(" с Ноябрьска")) + lf;
        // Every task that is not half of a pass is listed, whatever the other slots hold.
        if (z1 && !proh1)
            t += (c1 == 0 ? QStringLiteral("Отправить четный ") + P(x1, "с *-го") + QStringLiteral(" на Нижневартовск")
                          : QStringLiteral("Принять нечетный ") + P(x1, "на *-й") + QStringLiteral(" с Нижневартовска")) + lf;
        if (z2 && !proh2)
            t += (c2 == 0 ? QStringLiteral("Отправить четный ") + P(x2, "с *-го") + QStringLiteral(" на Ноябрьск")
                          : QStringLiteral("Принять нечетный ") + P(x2, "на *-й") + QStringLiteral(" с Ноябрьска")) + lf;
        if (z3 && !proh1 && !proh2)
            t += c3 == 0 ? QStringLiteral("Принять четный ") + P(x3, "на *-й") : QStringLiteral("Отправить нечетный ") + P(x3, "с *-го");
        break;
    }
    case 12:
        if (Zadanie(4, x, c))
            t += (c == 0 ? QStringLiteral("Отправить четный ") + P(x, "с *-го") : QStringLiteral("Принять нечетный ") + P(x, "на *-й")) + lf;
        if (Zadanie(5, x, c))
            t += c == 0 ? QStringLiteral("Принять четный ") + P(x, "на *-й") : QStringLiteral("Отправить нечетный ") + P(x, "с *-го");
        break;
    default: break;
    }
    return t.isEmpty() ? QStringLiteral("нет") : t;
}

QString Otmenit_Zadaniya(int st)
{
    QString otvet = QStringLiteral("Текущих заданий нет");
    for (size_t i = 0; i < Zadan_DSP.Count(); ++i) {
        TRec_Zadan_DSP *z = Slot_DSP(static_cast<int>(i));
        // Empty slots are skipped, so the answer changes only when a task was really ended.
        if (!z || z->gorl_stanz != st || z->zadan_put == 0) continue;
        // Clearing the delay also lifts the suspension of a refused task (255), so the slot can
        // work again with its next task.
        z->zadan_put = z->zadan_chet = z->zadan_zaderjka = z->zadan_faza = z->schet_zaprosa = z->schet_vistav = 0;
        if (z->gorl_pereg > 0 && static_cast<size_t>(z->gorl_pereg) < Pereg.Count()) {
            TRec_Pereg &p = Pereg.Item(static_cast<size_t>(z->gorl_pereg));
            // The wanted direction is withdrawn only when it equals this throat's own parity; a
            // change asked for from the other end of the line section stays. The value 2 means
            // that no change is wanted.
            if (p.napr_ab_cel == z->gorl_chet) {
                p.napr_ab_cel = 2;
                p.schet_smeni = 0;
                p.faza_smeni = 0;
            }
        }
        otvet = QStringLiteral("Все задания отменены");
    }
    Soobsh_Selektor(otvet, 0, 0, 0);
    return otvet;
}

} // namespace pult
