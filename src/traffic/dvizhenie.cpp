/** @file dvizhenie.cpp The movement step of the trains, worked every tenth of a second: each train on the line
 *  once a second, in its own drifting tenth. */
#include "traffic/dvizhenie.h"

#include "display/sekzii.h"
#include "interlocking/marshruti.h"
#include "model/globals.h"
#include "model/grafik_port.h"
#include "model/normativ.h"
#include "model/pomoshniki.h"
#include "model/porty.h"
#include "model/poezd.h"
#include "model/sim_loop.h"
#include "model/topologiya.h"
#include "model/zapusk.h"
#include "platform/sys/sistema.h"
#include "traffic/dinamika.h"
#include "traffic/ostanovka.h"
#include "traffic/plan.h"
#include "traffic/upravlenie.h"


#include <algorithm>

namespace pult {

namespace {

constexpr int rasst_vihoda = 5000;       ///< dm: the head this near its exit section's end leaves the line
constexpr int max_shagov_poezda = 10;    ///< sections from head back to tail a walk may take
constexpr uint8_t metka_oborota = 240;   ///< gid_metka after a turnaround

/** The exit sections of direction d, where trains leave the line. */
bool Sekz_Vihoda(int s, int d)
{
    return d == 0 ? (s == 15 || s == 19 || s == 322) : (s == 313 || s == 314);
}

/** True when station st is worked by its duty officer; a code outside the station list is not. */
bool Dsp_Upr(int st)
{
    if (st < 1 || static_cast<size_t>(st) >= Stanz.Count()) return false;
    const TRec_Stanz *s = Stanz.GetItem(static_cast<size_t>(st));
    return s && s->dsp_upr != 0;
}

uint16_t Slovo16(long long v) { return static_cast<uint16_t>(std::clamp<long long>(v, 0, 65535)); }

/** Schedules the duty officer's report of kind vid 5..59 s from now. */
void Doklad(TRec_Poezd &p, uint8_t vid)
{
    p.doklad_schet = static_cast<uint8_t>(5 + Random(55));
    p.doklad_min = static_cast<uint8_t>(tek_min);
    p.doklad_vid = vid;
}

/** True while train p (identity id) is still in the list: a box may have run steps that removed it. */
bool Est(const TRec_Poezd *p, uint32_t id) { return Poezd.Find_po_id(id) == p; }

/** Shows a fault of train p once while it holds (bit of TRec_Poezd::pokazano). False when the train was removed
 *  while the box was open: nothing of it may be touched then. */
bool Odin_Raz(TRec_Poezd &p, uint8_t bit, const QString &tekst)
{
    if (p.pokazano & bit) return true;
    p.pokazano |= bit;
    const uint32_t id = p.id;
    Soobsh_Oshibka_Shaga(QStringLiteral("Ошибка!"), tekst);
    return Est(&p, id);
}

void Snyat(TRec_Poezd &p, uint8_t bit) { p.pokazano &= static_cast<uint8_t>(~bit); }

/** The sections of train p from its head back to its tail; a walk that fails gives the head and the tail. */
std::vector<int> Sekzii_Poezda(const TRec_Poezd &p)
{
    std::vector<int> v{p.sekz_gol};
    for (int s = p.sekz_gol, shag = 0; s != p.sekz_hv; ++shag) {
        s = shag < max_shagov_poezda ? Vich_Sl_Sekz(s, 1 - p.napr) : 0;
        if (s == 0) {
            if (p.sekz_hv != p.sekz_gol) return {p.sekz_gol, p.sekz_hv};
            return {p.sekz_gol};
        }
        v.push_back(s);
    }
    return v;
}

/** Step 4: the train leaves the line when its tail is on an exit section of its direction and its head is near
 *  that section's end. Every section it still holds is freed unless another train holds it too. */
bool Vihod(size_t i, int r)
{
    TRec_Poezd &p = Poezd.Item(i);
    if (!Sekz_Vihoda(p.sekz_hv, p.napr) || p.rasst_gol >= rasst_vihoda) return false;
    for (int s : Sekzii_Poezda(p))
        if (!Poezd.Sekz_U_Drugogo(s, &p)) Ust_Sekz(s, 0);
    Grafik().Udal_Stroku(r, Poezd.Kol_Na_Linii());
    const int nom = p.nom_poezd;
    Poezd.Delete(i);
    Oborot_Poezd(nom);
    return true;
}

/** Step 5: a moving train advances by its speed; st and tr follow its head. False when the train was removed
 *  while a box was open. */
bool Dvizhenie_Vpered(TRec_Poezd &p, int &st, int &tr)
{
    if (st > 0 && p.stoyanka > 0 && Dsp_Upr(st) && st != p.stanz_naznach &&
        !(variant_uchastka == 1 && st == 12 && p.napr == 1))
        Doklad(p, 1);
    p.stoyanka = 0;

    int hod = p.skorost;
    if (hod > p.rasst_gol) {
        const int sl = Vich_Sl_Sekz(p.sekz_gol, p.napr);
        if (sl == 0) {
            // Ran into a dead end: the train stops at the end of the track, once told, and the line runs on.
            if (!Odin_Raz(p, Pokazano::tupik, QStringLiteral("Выезд за пределы тупика поездом №%1").arg(p.nom_poezd)))
                return false;
            hod = p.rasst_gol;
            p.rasst_gol = 0;
            p.skorost = 0;
            p.uskor = 0;
        } else {
            Snyat(p, Pokazano::tupik);
            p.sekz_gol = static_cast<uint16_t>(sl);
            p.rasst_gol = Slovo16(Vich_Dlina_Sekz(sl) - (hod - p.rasst_gol));
            Ust_Sekz(sl, p.vid_sostav == 3 ? 3 : p.napr == 0 ? 2 : 1);
            if (p.do_ost == 0)
                p.do_ost = Slovo16(Vich_Rasst_Ost(int64_t{p.km} * 10000 + p.km_dm, p.vid_sostav, p.nom_poezd, p.napr,
                                                  p.stoyal_v_nazn == p.stanz_naznach ? p.stoyal_v_nazn : 0));
            st = Vich_Stanz_Put(p.sekz_gol, 1);
            tr = Vich_Stanz_Put(p.sekz_gol, 0);
        }
    } else {
        p.rasst_gol = static_cast<uint16_t>(p.rasst_gol - hod);
    }

    if (hod > p.rasst_hv) {
        const int sl = Vich_Sl_Sekz(p.sekz_hv, p.napr);
        if (p.sekz_hv != p.sekz_gol && !Poezd.Sekz_U_Drugogo(p.sekz_hv, &p)) Ust_Sekz(p.sekz_hv, 0);
        if (sl != 0) {
            p.sekz_hv = static_cast<uint16_t>(sl);
            p.rasst_hv = Slovo16(Vich_Dlina_Sekz(sl) - (hod - p.rasst_hv));
        } else {
            p.rasst_hv = 0;
        }
    } else {
        p.rasst_hv = static_cast<uint16_t>(p.rasst_hv - hod);
    }

    // A stopping point reached while still moving stays a stop to make (1 dm ahead) until the train stands.
    if (p.do_ost > 0) p.do_ost = Slovo16(std::max(p.do_ost - hod, 1));
    Sdvig_Km(p, p.napr == 0 ? hod : -hod);
    return true;
}

/** Step 6.2: the turnaround of a passenger train at its destination into its successor of the plan. */
void Oborot(TRec_Poezd &p, int st, bool &povernul)
{
    const uint32_t id = p.id;
    uint32_t zap = 0;
    bool est = false;
    Prohod_Plana([&](uint32_t z) {
        if (Dat(z + 3) != p.nom_poezd) return true;
        zap = z;
        est = true;
        return false;
    });
    if (!est) return;
    const int A = Vich_Vremya_Graf(st, 2, p.nom_poezd, 1, &p);
    if (!Est(&p, id)) return;
    int P = Minuti_Grafika(Dat(zap)) - A;
    if (P < 0) P += 1440;
    int L = Tek_Minuti() - A;
    if (L < -30) L += 1440;
    if (L > 1410) L -= 1440;
    const int d = P - L;
    if (d > 1080) return;
    if (d >= 30) {
        p.tr_stoyanka = Slovo16((d - 20) * 60LL + p.stoyanka);
        return;
    }
    p.Smena_Napr();
    if (!Est(&p, id)) return;
    p.nom_poezd = Dat(zap + 1);
    p.stoyanka = 0;
    p.tr_stoyanka = 0;
    p.gid_metka = metka_oborota;
    p.stanz_formir = static_cast<uint8_t>(Dat(zap + 4));
    p.stanz_naznach = static_cast<uint8_t>(Dat(zap + 5));
    p.stoyal_v_nazn = 0;
    povernul = true;
}

/** Step 6: a standing train counts its stop; its first second schedules the arrival report and its required
 *  stand. */
void Stoyanka(TRec_Poezd &p, int st)
{
    const uint32_t id = p.id;
    if (p.stoyanka == 0) {
        p.zaderjka = static_cast<uint8_t>(10 + Random(21));
        if (st > 0 && st != p.stanz_formir && Dsp_Upr(st)) Doklad(p, 0);
        p.do_ost = 0;
        if (p.vid_sostav == 2 && st > 0 && st == p.stanz_naznach)
            p.tr_stoyanka = static_cast<uint16_t>(1200 + Random(300));
        else { // minutes × 60 stops at the top of the word instead of wrapping round
            const int minut = Vich_Vremya_Graf(st, p.vid_sostav, p.nom_poezd, 0, &p);
            if (!Est(&p, id)) return;
            p.tr_stoyanka = Slovo16(int64_t{minut} * 60);
        }
    }
    // A train sent on out of the line from its destination would otherwise take that station's stopping point
    // again on its way out, stop on the exit track in front of the line's end and never start again.
    if (p.vid_sostav == 2 && st > 0 && st == p.stanz_naznach) p.stoyal_v_nazn = static_cast<uint8_t>(st);
    bool povernul = false;
    if (p.vid_sostav == 2 && st > 0 && st == p.stanz_naznach && p.stoyanka > p.tr_stoyanka - 300)
        Oborot(p, st, povernul);
    if (!Est(&p, id)) return;
    if (!povernul && p.stoyanka < 65535) ++p.stoyanka;
}

/** Step 8: head and tail in one section must be the train's length apart; a wrong pair is told once and the
 *  tail put back where the length says. */
bool Prov_Dlini(TRec_Poezd &p)
{
    if (p.sekz_gol != p.sekz_hv || p.rasst_hv - p.rasst_gol == p.dlina_sost) {
        Snyat(p, Pokazano::dlina);
        return true;
    }
    if (!Odin_Raz(p, Pokazano::dlina, QStringLiteral("Неверная длина поезда №%1").arg(p.nom_poezd))) return false;
    p.rasst_hv = Slovo16(int{p.rasst_gol} + p.dlina_sost);
    return true;
}

/** One fixed kilometre check: the head must be at km.dm_ozh; a mismatch is told once and the kilometre set. */
bool Prov_Km(TRec_Poezd &p, int km, int dm_ozh, const QString &gde)
{
    if (p.km == km && p.km_dm == dm_ozh) return true;
    if (!Odin_Raz(p, Pokazano::km,
             QStringLiteral("Несоответствие километража %1\n\rпоезд №%2, разница %3 дм").arg(gde).arg(p.nom_poezd).arg(int{p.km_dm} - dm_ozh)))
        return false;
    p.km = static_cast<uint16_t>(km);
    p.km_dm = Slovo16(dm_ozh);
    return true;
}

} // namespace

void Vich_Zapas_Rasst(TRec_Poezd &p)
{
    // A long train creeping up to a restriction gets almost all of its length as spare distance.
    if (p.dlina_sost >= 9500 && p.skorost < 16.67)
        p.zapas_rasst = static_cast<uint8_t>(2 + Random(std::max(1, 996 - static_cast<int>(Okrugl(p.dlina_sost / 10.0)))));
    else
        p.zapas_rasst = static_cast<uint8_t>(5 + Random(44));
}

namespace {

/** Step 11: the distance margin, the overspeed and the fixed kilometre checks; svetofor is the aspect ahead. */
bool Proverki(TRec_Poezd &p, int max_skorost, int svetofor, int st, int tr)
{
    if (p.skorost > 0 && p.uskor == 0 && max_skorost != p.ogr_pred) Vich_Zapas_Rasst(p);
    p.ogr_pred = static_cast<uint8_t>(max_skorost);

    // The approach speeds of a closed block end are what the driver slows down to, and a signal closed in front
    // of a train (a route cancelled before it) cannot be met at once: while the driver slows down for it, or when it
    // closed nearer than the train needs to stop, only the limits of the track under the train count.
    const bool po_puti = svetofor == 0 && (p.skor_cel < p.skorost || Pozdno_Dlya_Ostanovki(p));
    const int predel = po_puti ? Vich_Ogr_Pod_Poezdom(p) : max_skorost;
    if (p.skorost - 14 > predel) {
        if (!Odin_Raz(p, Pokazano::prevyshenie,
                      QStringLiteral("Превышение скорости больше чем на 5 км/ч. (поезд №%1)").arg(p.nom_poezd)))
            return false;
    } else {
        Snyat(p, Pokazano::prevyshenie);
    }

    if (p.sekz_gol != p.sekz_hv || p.rasst_gol >= 1000) {
        Snyat(p, Pokazano::km);
        return true;
    }
    const int rg = p.rasst_gol;
    if (variant_uchastka == 1 && st == 12 && p.napr == 1)
        return Prov_Km(p, 697, rg + 7800, QStringLiteral("на ст. Сургут"));
    if (variant_uchastka == 1 && st == 1 && tr < 100 && p.napr == 0)
        return Prov_Km(p, 914, 1000 - rg, QStringLiteral("на ст. Нижневартовск-I"));
    if (p.sekz_gol == 325 && p.napr == 0) return Prov_Km(p, 782, 3000 - rg, QStringLiteral("на подходе к р-зд. Ингуягун"));
    Snyat(p, Pokazano::km);
    return true;
}

/** Steps 3 to 12 for the train at index i in its worked tenth. False when it left the line. */
bool Obrab_Poezd(size_t i, int r)
{
    if (Vihod(i, r)) return false;
    TRec_Poezd &p = Poezd.Item(i);
    const uint32_t id = p.id;
    int st = Vich_Stanz_Put(p.sekz_gol, 1);
    int tr = Vich_Stanz_Put(p.sekz_gol, 0);
    // Each stage below may show a box; a train removed meanwhile is not touched again.
    if (p.skorost > 0) {
        if (!Dvizhenie_Vpered(p, st, tr)) return false;
    } else {
        Stoyanka(p, st);
        if (!Est(&p, id)) return false;
    }
    const int svetofor = p.Vich_Svetofor(p.sekz_gol);
    if (!Est(&p, id) || !Prov_Dlini(p)) return false;
    const int max_skorost = Upravlenie_Poezdom(p, svetofor);
    if (!Est(&p, id)) return false;
    Grafik().Ris_Stolbec(r, max_skorost, p.skorost, svetofor);
    if (!Proverki(p, max_skorost, svetofor, st, tr)) return false;
    if (tek_sek == 0 && p.min_na_linii < 255) ++p.min_na_linii;
    Grafik().Ris_GID(p, tr, st, svetofor);
    return true;
}

/** The once-a-second work before the trains: the change of day, the 03:00 wipe, the speed-graph columns. */
void Pered_Poezdami()
{
    if (tek_desyat != 0) return;
    if (tek_min == 0 && tek_sek == 0) {
        if (tek_chas == 0) Grafik_Smena_Sutok();
        if (tek_chas == 3) Grafik_3_Chasa();
    }
    ++speed_x;
    ++speed_x2;
}

/** The index at which the loop goes on after the train id was worked at index i: the next one, or i itself when
 *  the train is gone; found again by identity when the list changed meanwhile. */
size_t Dalee(size_t i, uint32_t id)
{
    if (i < Poezd.Count() && Poezd.GetItem(i) && Poezd.GetItem(i)->id == id) return i + 1;
    const TRec_Poezd *p = Poezd.Find_po_id(id);
    if (!p) return i;
    return static_cast<size_t>(Poezd.IndexOf(p)) + 1;
}

} // namespace

void TPoezd::Dvizhenie()
{
    Pered_Poezdami();
    Grafik().Sdvig_Graf_Skor();
    int r = 0;
    for (size_t i = 0; i < Count();) {
        TRec_Poezd *p = GetItem(i);
        if (!p || p->vid_sostav < 1 || p->vid_sostav > 4) {
            ++i;
            continue;
        }
        const uint32_t id = p->id;
        const uint32_t sled_id = i + 1 < Count() && GetItem(i + 1) ? GetItem(i + 1)->id : 0;
        if (tek_desyat == 0) p->faza = static_cast<uint8_t>(std::clamp(p->faza + Random(7) - 3, 0, 9));
        if (p->faza == tek_desyat && !Obrab_Poezd(i, r)) {
            // Gone: left the line (the next one took its place), or removed while a box was open (the loop goes
            // on with the train that came after it, found again by identity).
            const TRec_Poezd *sled = Find_po_id(sled_id);
            if (sled) i = static_cast<size_t>(IndexOf(sled));
            continue;
        }
        const size_t dalee = Dalee(i, id);
        if (dalee == i) continue; // removed while a box was open
        if (tek_desyat == 0) Grafik().Tekst_Stroki(r, Item(dalee - 1));
        ++r;
        i = dalee;
    }
}

void Podkl_Dvizhenie()
{
    shagi.Dvizhenie = [] { Poezd.Dvizhenie(); };
    put_ostanovki = [](const TRec_Poezd &p) { return Vich_Put_Ostanovki(p); };
}

} // namespace pult
