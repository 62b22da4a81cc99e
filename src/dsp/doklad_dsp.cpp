/** @file doklad_dsp.cpp The duty officers' placings, reports and questions, once per second. */
#include "dsp/doklad_dsp.h"

#include "display/lampi.h"
#include "display/sekzii.h"
#include "dsp/proverki_zadan.h"
#include "dsp/sostoyanie_dsp.h"
#include "dsp/zadan_dsp.h"
#include "model/globals.h"
#include "model/pomoshniki.h"
#include "model/soobsh_selektor.h"
#include "model/stanz_po_kodu.h"
#include "model/svob_put.h"
#include "model/topologiya.h"
#include "platform/sys/sistema.h"

#include <vector>

namespace pult {

namespace {

constexpr size_t bait_dokl = 10; ///< setting byte of "Доклады ДСП о прибытии, отправлении и проследовании"

/** Placing countdown states. */
constexpr uint8_t vist_otkaz = 253;   ///< refused by the trainee (Сургут)
constexpr uint8_t vist_net_puti = 254; ///< no free track
constexpr uint8_t vist_idet = 255;    ///< the announcement or question is on screen

using namespace dsp;

bool Doklady_Vkl() { return mas_nastr.size() > bait_dokl && mas_nastr[bait_dokl] != 0; }

/** The train whose head is on section s, or null. */
TRec_Poezd *Poezd_Na(int s)
{
    const long n = Poezd.Find_index_sekz_gol(s);
    return n < 0 ? nullptr : Poezd.GetItem(static_cast<size_t>(n));
}

/** The way out through the outer end of station 1 is clear. The test of line section "0" names no line
 *  section, so there are no block sections to test. */
bool Vihod_1_Svoboden() { return true; }

QString Dlina_Ves(const TRec_Poezd &p)
{
    return QStringLiteral("\r\rДлина - ") + QString::number(Vagonov(p.dlina_sost)) + QStringLiteral(" у.в., вес - ") +
           QString::number(p.ves * 100) + QStringLiteral(" т.");
}

/** Track put of station st is still free for a train to be taken in: its section free and no task slot of
 *  the station naming it (at station 1 track 1 also not needed by a task into the "А" park over it). */
bool Put_Vse_Esche_Svoboden(int st, int put)
{
    if (!Svob(Vspom2(st, put))) return false;
    for (size_t i = 0; i < Zadan_DSP.Count(); ++i) {
        const TRec_Zadan_DSP *z = Zadan_DSP.GetItem(i);
        if (!z || z->gorl_stanz != st) continue;
        if (z->zadan_put == put || (st == 1 && put == 1 && i == 0 && z->zadan_put > 100)) return false;
    }
    return true;
}

/** The end of a placing's box: the arrival task onto track put is stored only while the box still says what
 *  is so, for the box let nested steps run. The slot must still be this placing's (in progress, no task), the
 *  same train must still wait on the entry section and the track must still be free; otherwise nothing is
 *  stored and the slot goes idle, to arm again for whatever train waits there. A slot that the trainee took
 *  over meanwhile (a task given, which also clears the count) is left as it is. */
void Zadanie_Vistavki(int i, int sekz, uint32_t id, int put, int chet)
{
    TRec_Zadan_DSP *z = Slot_DSP(i);
    if (!z || z->schet_vistav != vist_idet) return;
    z->schet_vistav = 0;
    if (z->zadan_put > 0) return;
    const TRec_Poezd *p = Poezd_Na(sekz);
    if (!p || p->id != id || !Put_Vse_Esche_Svoboden(z->gorl_stanz, put)) return;
    z->zadan_put = static_cast<uint8_t>(put);
    z->zadan_chet = static_cast<uint8_t>(chet);
    z->zadan_zaderjka = static_cast<uint8_t>(Random(16) + 5);
    z->zadan_faza = static_cast<uint8_t>(Random(10));
    if (Obnov_Zadan_DSP) Obnov_Zadan_DSP();
}

/** The placing of slot i ends in state sost after its box, unless the trainee took the slot over meanwhile. */
void Konec_Vistavki(int i, uint8_t sost)
{
    TRec_Zadan_DSP *z = Slot_DSP(i);
    if (z && z->schet_vistav == vist_idet) z->schet_vistav = sost;
}

/** The arming of a placing slot once a train waits on its entry section. */
void Vzvesti(TRec_Zadan_DSP &z)
{
    z.schet_vistav = static_cast<uint8_t>(Random(6) + 5);
    z.zadan_faza = static_cast<uint8_t>(Random(10));
}

/** One placing slot when it is due: the common waiting states and the count. Returns the train to be placed
 *  now (the count reached 0, the slot then in progress), or null. A slot whose entry section holds no
 *  train's head any more goes idle, so that it arms again for the next train. */
TRec_Poezd *Vistavka_Due(TRec_Zadan_DSP &z, int sekz, int st, int filtr, bool otkaz_est)
{
    if (z.schet_vistav < 1 || z.schet_vistav > vist_net_puti || z.zadan_faza != tek_desyat) return nullptr;
    TRec_Poezd *p = Poezd_Na(sekz);
    if (!p) {
        z.schet_vistav = 0;
        return nullptr;
    }
    if (otkaz_est && z.schet_vistav == vist_otkaz) {
        if (Find_Svob_Put(st, p->vid_sostav, filtr) == 0) z.schet_vistav = vist_net_puti;
        return nullptr;
    }
    if (z.schet_vistav == vist_net_puti) {
        if (Find_Svob_Put(st, p->vid_sostav, filtr) != 0) z.schet_vistav = 0;
        return nullptr;
    }
    if (--z.schet_vistav > 0) return nullptr;
    z.schet_vistav = vist_idet;
    return p;
}

/** The placing at Сургут through section 311 (slot 5): announced for a train formed there, asked otherwise.
 *  True when a box was shown (the routine then ends for this step). */
bool Vistavka_Surgut()
{
    TRec_Zadan_DSP *z = Slot_DSP(5);
    if (!z) return false;
    if (Sost(311) == 2 && Svob(310) && Lampa(611) == Lamp::Temno && z->zadan_put == 0 && z->schet_vistav == 0) Vzvesti(*z);
    TRec_Poezd *p = Vistavka_Due(*z, 311, 12, Filtr_Put::Vse, true);
    if (!p) return false;
    const int t = Find_Svob_Put(12, p->vid_sostav, Filtr_Put::Vse);
    const QString N = QString::number(p->nom_poezd);
    const uint32_t id = p->id;
    if (t == 0) {
        Soobsh_Selektor(N + QStringLiteral("-й на I-м пути по Сургуту, принимать некуда"), 12, 0, 1);
        Konec_Vistavki(5, vist_net_puti);
        return true;
    }
    const QString na = Put_Str(t, QStringLiteral("на *-й"));
    if (p->stanz_formir == 12) {
        QString tekst;
        if (p->vid_sostav == 1)
            tekst = QStringLiteral("по Сургуту выставляю \r") + ConvertTipSostav(p->tip_sostav) + QLatin1Char(' ') + na + Dlina_Ves(*p);
        else if (p->vid_sostav == 2)
            tekst = QStringLiteral("по Сургуту выставляю ") + N + QStringLiteral("-й ") + na;
        else
            tekst = QStringLiteral("по Сургуту выставляю локомотив ") + na;
        Soobsh_Selektor(tekst, 12, 0, 1);
    } else if (!Soobsh_Selektor(N + QStringLiteral("-й на I-м пути по Сургуту, принимаю ") + na, 12, 1, 1)) {
        Konec_Vistavki(5, vist_otkaz);
        return true;
    }
    Zadanie_Vistavki(5, 311, id, t, 0);
    return true;
}

/** A placing at Нижневартовск-I: through section 15 onto the station's own tracks (slot 7) or through 19 into
 *  the "А" park (slot 6). Announced, never asked. True when a box was shown. */
bool Vistavka_NV(int i, int sekz, int sled, int sv, int filtr, bool s_nomerom)
{
    TRec_Zadan_DSP *z = Slot_DSP(i);
    if (!z) return false;
    if (Sost(sekz) == 1 && Svob(sled) && Lampa(sv) == Lamp::Temno && z->zadan_put == 0 && z->schet_vistav == 0 &&
        (i != 7 || Vihod_1_Svoboden()))
        Vzvesti(*z);
    TRec_Poezd *p = Vistavka_Due(*z, sekz, 1, filtr, false);
    if (!p) return false;
    const int t = Find_Svob_Put(1, p->vid_sostav, filtr);
    const uint32_t id = p->id;
    if (t == 0) {
        Soobsh_Selektor(ConvertVidSostav(p->vid_sostav) + QStringLiteral(" по Нижневартовску-I выставлять некуда"), 1, 0, 1);
        Konec_Vistavki(i, vist_net_puti);
        return true;
    }
    QString tekst = QStringLiteral("по Нижневартовску-I выставляю \r") + ConvertTipSostav(p->tip_sostav);
    if (p->vid_sostav != 4 && s_nomerom) tekst += QStringLiteral(" №") + QString::number(p->nom_poezd);
    tekst += QLatin1Char(' ') + Put_Str(t, QStringLiteral("на *-й"));
    if (p->vid_sostav != 4 && !s_nomerom) tekst += Dlina_Ves(*p);
    Soobsh_Selektor(tekst, 1, 0, 1);
    Zadanie_Vistavki(i, sekz, id, t, 1);
    return true;
}

uint8_t &Vopros(int s)
{
    static uint8_t net = 0; // a code outside the list has no flag: writes to it go nowhere
    TRec_Stanz *st = Stanz_Po_Kodu(s);
    if (st) return st->vopros_dsp;
    net = 0;
    return net;
}

/** Rests the ready flow after a declined question or a task gone: asked again only after 60..119 s. */
void Podojdat(TRec_Poezd &p)
{
    p.doklad_vid = 6;
    p.doklad_schet = static_cast<uint8_t>(Random(60) + 60);
}

enum class Itog { Dalee, Vihod };

/** The report or question that fell due for train id (its count just reached 0). Itog::Vihod ends the
 *  routine for this step. */
Itog Doklad_Due(uint32_t id, int s, int put)
{
    TRec_Poezd *p = Poezd.Find_po_id(id);
    const QString N = QString::number(p->nom_poezd);
    if (p->doklad_vid <= 2) {
        static const char *const slova[3] = {"прибыл", "отправился", "проследовал"};
        const QString tekst = N + QStringLiteral("-й ") + QString::fromUtf8(slova[p->doklad_vid]) + QStringLiteral(" в ") +
                              QString::number(p->doklad_min) + QStringLiteral(" мин.");
        p->doklad_min = p->doklad_vid = 0;
        if (!Doklady_Vkl()) return Itog::Dalee;
        Soobsh_Selektor(tekst, 0, 0, 1);
        return Itog::Vihod;
    }
    if (Find_Zadan(s, p->napr, put)) {
        p->doklad_vid = 4;
        return Itog::Vihod;
    }
    int L = 0;
    if (s == 7 && p->napr == 0) L = p->stanz_naznach < 7 ? 6 : 12;
    const int napr = p->napr;
    const uint8_t vid = p->doklad_vid;
    const uint8_t adresat = static_cast<uint8_t>(100 + s);
    // After a box only the same train, still on its track with nothing new scheduled for it by the nested
    // steps (a departure report once it has started, say), is what the box was about; anything else is left
    // as the nested steps left it.
    const auto tot_zhe = [&]() -> TRec_Poezd * {
        TRec_Poezd *q = Poezd.Find_po_id(id);
        if (!q || q->doklad_vid != vid || q->doklad_schet != 0) return nullptr;
        if (Vich_Stanz_Put(q->sekz_gol, 1) != s || Vich_Stanz_Put(q->sekz_gol, 0) != put) return nullptr;
        return q;
    };
    if (!Vsp_Zadan_DSP_otpr(s, napr, L, Rejim_Prov::Proverka, put)) {
        if (vid == 3) {
            Vopros(s) = 1;
            Soobsh_Selektor(QStringLiteral(", ") + N + QStringLiteral("-й к отправлению готов."), adresat, 0, 1);
            Vopros(s) = 0;
            p = tot_zhe();
        }
        if (p) {
            p->doklad_vid = 5;
            p->doklad_schet = static_cast<uint8_t>(Random(60) + 60);
        }
        return Itog::Vihod;
    }
    if (vid == 3 || vid == 5) {
        const QString s_puti = Put_Str(put, QStringLiteral("с *-го"));
        const QString vopros = vid == 3
                                   ? QStringLiteral(", ") + N + QStringLiteral("-й к отправлению готов.\n\rОтправить ") + s_puti + QLatin1Char('?')
                                   : QStringLiteral(". \n\rОтправить ") + N + QStringLiteral("-й ") + s_puti + QLatin1Char('?');
        Vopros(s) = 1;
        const bool da = Soobsh_Selektor(vopros, adresat, 2, 1);
        Vopros(s) = 0;
        p = tot_zhe();
        if (!p) return da ? Itog::Vihod : Itog::Dalee; // a declined question still goes on with the other trains
        if (da) {
            // Yes stores the task only when it may still be given as asked: no departure task for the track
            // and the slot and the line as the silent check wants them now.
            if (Find_Zadan(s, napr, put)) {
                p->doklad_vid = 4;
                return Itog::Vihod;
            }
            if (Vsp_Zadan_DSP_otpr(s, napr, L, Rejim_Prov::Proverka, put)) {
                Vsp_Zadan_DSP_otpr(s, napr, L, Rejim_Prov::Zapis, put);
                p->doklad_vid = 4;
                return Itog::Vihod;
            }
            // The slot got a task for another track while the box was open: that task stays, the question
            // is as declined.
        }
    }
    Podojdat(*p);
    return Itog::Dalee;
}

/** The report fields of a train worked in its tenth. */
Itog Doklad(uint32_t id, int s, int put)
{
    TRec_Poezd &p = *Poezd.Find_po_id(id);
    if (p.doklad_schet > 0 && (s == 0 || Vopros(s) == 0)) {
        if (p.doklad_schet > 1) {
            --p.doklad_schet;
            return Itog::Dalee;
        }
        p.doklad_schet = 0;
        return Doklad_Due(id, s, put);
    }
    if (p.doklad_vid == 4 && !Find_Zadan(s, p.napr, put)) Podojdat(p);
    return Itog::Dalee;
}

/** Schedules the ready report of a train standing before a closed exit at a duty officer's station near the
 *  end of its stop. */
void Prov_Gotovnosti(TRec_Poezd &p, int s)
{
    if (p.doklad_vid >= 3 || p.tr_stoyanka == 0) return;
    if (static_cast<int>(p.stoyanka) <= static_cast<int>(p.tr_stoyanka) - 300) return;
    if (!DSP_Upr(s) || s == p.stanz_naznach) return;
    if (p.Vich_Svetofor(p.sekz_gol) != 0) return;
    if (s == 12 && p.nom_poezd % 2 == 1) return;
    p.doklad_schet = static_cast<uint8_t>(Random(55) + 5);
    p.doklad_vid = 3;
}

/** The end of a train's required stop: it may go, or at a terminal station it is sent out of the line over
 *  the routes of the placing's far end once they are free. */
void Konec_Stoyanki(TRec_Poezd &p, int s)
{
    if (p.tr_stoyanka == 0 || p.tr_stoyanka >= p.stoyanka) return;
    const bool nechet = p.nom_poezd % 2 == 1;
    if (s != p.stanz_naznach && !(s == 12 && nechet)) {
        p.tr_stoyanka = 0;
        return;
    }
    if (s == 12) {
        if (p.napr == 0 && !p.Smena_Napr()) return;
        const int put = Vich_Stanz_Put(p.sekz_gol, 0);
        if (put == 101 || put == 103 || put == 104) {
            if (!Svob(314) || !Svob(310)) return;
            Gruppa(5, put);
            Gruppa(7, 3);
            Ust_Sekz(314, 4);
            Ust_Sekz(310, 4);
            Ris_Lamp(610, Lamp::Zelen);
        } else {
            if (!Svob(313)) return;
            const int g5 = Gr(5);
            if (g5 != 101 && g5 != 103 && g5 != 104) {
                if (!Svob(310)) return;
                Gruppa(5, 101);
            }
            Gruppa(6, put);
            Ust_Sekz(313, 4);
            Ris_Lamp(612, Lamp::Zelen);
        }
        p.tr_stoyanka = 0;
        return;
    }
    if (s == 1) {
        const int put = Vich_Stanz_Put(p.sekz_gol, 0);
        if (put > 100) {
            if (!Svob(19) || !Svob(14)) return;
            Gruppa(10, put);
            Ust_Sekz(19, 4);
            Ust_Sekz(14, 4);
            Ris_Lamp(606, Lamp::Zelen);
        } else {
            if (!Svob(15) || !Svob(16) || !Vihod_1_Svoboden()) return;
            Gruppa(8, put);
            Gruppa(9, 104);
            Ust_Sekz(16, 4);
            Ust_Sekz(15, 4);
            Ris_Lamp(608, Lamp::Zelen);
        }
        p.tr_stoyanka = 0;
    }
}

} // namespace

int Vagonov(int dlina_dm) { return static_cast<int>(Okrugl(dlina_dm / 140.0)); }

void Doklad_DSP()
{
    if (variant_uchastka != 1) return;
    if (Vistavka_Surgut()) return;
    if (Vistavka_NV(7, 15, 16, 607, Filtr_Put::Svoi, false)) return;
    if (Vistavka_NV(6, 19, 14, 605, Filtr_Put::Park_A, true)) return;

    // Trains are visited by identity: a box lets nested steps move, remove and add trains.
    std::vector<uint32_t> idi;
    idi.reserve(Poezd.Count());
    for (size_t i = 0; i < Poezd.Count(); ++i)
        if (const TRec_Poezd *p = Poezd.GetItem(i)) idi.push_back(p->id);
    for (uint32_t id : idi) {
        TRec_Poezd *p = Poezd.Find_po_id(id);
        if (!p || (p->vid_sostav != 1 && p->vid_sostav != 2 && p->vid_sostav != 4) || p->faza != tek_desyat) continue;
        const int s = Vich_Stanz_Put(p->sekz_gol, 1), put = Vich_Stanz_Put(p->sekz_gol, 0);
        if (Doklad(id, s, put) == Itog::Vihod) return;
        p = Poezd.Find_po_id(id);
        if (!p) continue;
        Prov_Gotovnosti(*p, s);
        Konec_Stoyanki(*p, s);
    }
}

} // namespace pult
