/** @file invarianti.cpp The safety rules and the random command stream. */
#include "invarianti.h"

#include "avtopilot.h"
#include "display/lampi.h"
#include "display/sekzii.h"
#include "interlocking/komandi_pulta.h"
#include "interlocking/marshruti.h"
#include "interlocking/peregoni.h"
#include "model/globals.h"
#include "model/sim_loop.h"
#include "model/sohranenie.h"
#include "model/topologiya.h"
#include "traffic/ostanovka.h"

#include <QElapsedTimer>
#include <cstdio>
#include <QFile>
#include <QTextStream>

#include <algorithm>
#include <map>
#include <memory>
#include <random>
#include <set>
#include <tuple>

namespace pult::robust {

namespace {

constexpr int max_sekz_marsh = 10; ///< a route reaches its last section within this many sections

/** One set route as the rules see it. */
struct TMarshrut {
    std::tuple<int, int, int, int> klyuch; ///< station, start key, end key, type
    std::vector<int> sekzii;               ///< its sections from the one after the approach section
    bool proiden = false;                  ///< the walk reached its last section
    int sv = 0;                            ///< its start signal
    int podhod = 0;                        ///< its approach section, at whose end the start signal stands
    bool gorit = false;                    ///< its start signal shows a proceed aspect for it
    int pereg = 0, napr = 0;               ///< the line section it leaves onto and the direction it needs
    std::vector<std::pair<int, int>> strelki; ///< its switches and their positions
};

/** One train on the line as the rules see it. */
struct TPoezd_Vid {
    int gol = 0, napr = 0;
    int sv_sekz = 0;            ///< the section at whose end the next signal ahead stands (0: none in sight)
    bool sv_otkr = false;       ///< that signal shows proceed for it
    bool ne_ostanovitsya = false; ///< that signal closed while the train was nearer to it than it needs to stop
};

/** The state of the line before a step. */
struct TSnimok {
    std::map<uint32_t, TPoezd_Vid> poezda; ///< by the train's identity
    std::map<std::tuple<int, int, int, int>, TMarshrut> marshruti;
    std::vector<uint8_t> sekz;
    std::vector<uint8_t> str_pol;
    std::vector<uint8_t> napr_ab;
    std::vector<bool> vihod_ustanovlen; ///< per line section: a set departure route leaves onto it
    std::vector<bool> blok_zanyat;      ///< per line section: a block section is occupied
};

uint8_t Sost(int s) { return sost_sekz[static_cast<size_t>(s)]; }

/** The rules and the stream only look: while one lives, the route lookup's globals (the record last found)
 *  are kept as the program left them, and a box that a walk of theirs raises (a duty officers' group laid
 *  nowhere on a route not set) is not shown and pauses nothing. Otherwise a generated run (whose stream walks
 *  routes) and its replay (which does not) would be different runs. */
struct TBez_Sledov {
    uint32_t ind = ind_marsh;
    int32_t kol = kol_str_marsh;
    TPort_Soobsh *soobsh = porty.soobsh;
    TPort_Ekran *ekran = porty.ekran;
    bool vkl = timer1_vkl;
    int32_t mnoj = mnoj_vremeni;
    QString label = label_pause;
    TBez_Sledov()
    {
        porty.soobsh = nullptr;
        porty.ekran = nullptr;
    }
    ~TBez_Sledov()
    {
        ind_marsh = ind;
        kol_str_marsh = kol;
        porty.soobsh = soobsh;
        porty.ekran = ekran;
        timer1_vkl = vkl;
        mnoj_vremeni = mnoj;
        label_pause = label;
    }
};

std::vector<TMarshrut> Marshruti()
{
    const TBez_Sledov sohr;
    std::vector<TMarshrut> v;
    for (int i = 0; i < kol_marsh_gotov; ++i) {
        const TRec_Marsh_Gotov m = marsh_gotov[static_cast<size_t>(i)];
        TMarshrut r;
        r.klyuch = {m.gotov_stanz, m.gotov_nach, m.gotov_kon, m.gotov_tip};
        if (!Find_Marsh(m.gotov_stanz, m.gotov_nach, m.gotov_kon,
                        m.gotov_tip == Zapros::Manevrovi ? Tablica::Manevr : Tablica::Poezd)) {
            v.push_back(r);
            continue;
        }
        const int d = (Slovo_Marsh(0) / 10) % 2;
        const int podhod = Slovo_Marsh(4), posl = Slovo_Marsh(5);
        r.podhod = podhod;
        for (int k = 0; k < kol_str_marsh; ++k)
            if (const int w = Slovo_Marsh(6 + k)) r.strelki.push_back({w % 100, w / 100});
        r.sv = Vich_Sv_Sekz(podhod, d);
        r.gorit = r.sv != 0 && sost_lamp[static_cast<size_t>(r.sv)] > 0;
        int s = podhod;
        for (int k = 0; k < max_sekz_marsh; ++k) {
            s = Vich_Sl_Sekz(s, d);
            if (s == 0) break;
            r.sekzii.push_back(s);
            if (s == posl) {
                r.proiden = true;
                break;
            }
        }
        if (m.gotov_tip == Zapros::Poezdnoi) {
            const TVihod_Pereg p = Pereg_Vihoda(m.gotov_stanz, m.gotov_kon);
            r.pereg = p.pereg;
            r.napr = p.napr;
        }
        v.push_back(r);
    }
    // Routes from one signal share its lamp: a lit lamp shows proceed for the route set last from it whose kind
    // its aspect shows (green a train route, light yellow a shunting one). An older route from that signal, its
    // own aspect long closed behind its train and a section still locked, does not show proceed again when a new
    // route lights the lamp (its switches may since lie for the new one).
    std::set<int> svetofori;
    for (auto it = v.rbegin(); it != v.rend(); ++it) {
        if (!it->gorit) continue;
        const bool poezdnoi = std::get<3>(it->klyuch) == Zapros::Poezdnoi;
        const int l = sost_lamp[static_cast<size_t>(it->sv)];
        const bool aspekt = poezdnoi ? l >= Lamp::Zelen : l == Lamp::Svetlo;
        if (!aspekt || !svetofori.insert(it->sv).second) it->gorit = false;
    }
    return v;
}

constexpr int max_sekz_poezda = 10;   ///< a train holds no more sections than this (the movement step's own bound)
constexpr int gorizont_signala = 30000; ///< dm ahead of a head within which its next signal is looked for
constexpr int max_sekz_gorizonta = 20;  ///< sections ahead within which its next signal is looked for

/** The sections train p holds, from its head back to its tail; the two ends alone when the walk does not reach the
 *  tail (the switches under it no longer lie as it came). */
std::vector<int> Sekzii_Poezda(const TRec_Poezd &p)
{
    std::vector<int> v{p.sekz_gol};
    for (int s = p.sekz_gol, k = 0; s != p.sekz_hv; ++k) {
        s = k < max_sekz_poezda ? Vich_Sl_Sekz(s, 1 - p.napr) : 0;
        if (s == 0) {
            if (p.sekz_gol == p.sekz_hv) return {p.sekz_gol};
            return {p.sekz_gol, p.sekz_hv};
        }
        v.push_back(s);
    }
    return v;
}

/** Train p as the rules see it; ranee is the same train in the snapshot before (null for a train new on the line).
 *  A signal that closes while the train is nearer to it than it needs to stop (a route cancelled in front of it)
 *  cannot be obeyed: the train is marked as one that will pass it, and the interlocking must keep its path. */
TPoezd_Vid Vid_Poezda(const TRec_Poezd &p, const TPoezd_Vid *ranee)
{
    TPoezd_Vid v;
    v.gol = p.sekz_gol;
    v.napr = p.napr;
    int s = p.sekz_gol;
    int64_t do_sv = p.rasst_gol;
    for (int k = 0; s != 0 && k < max_sekz_gorizonta && do_sv <= gorizont_signala; ++k) {
        if (Vich_Sv_Sekz(s, p.napr) != 0) {
            v.sv_sekz = s;
            break;
        }
        s = Vich_Sl_Sekz(s, p.napr);
        do_sv += Vich_Dlina_Sekz(s);
    }
    if (v.sv_sekz == 0) return v;
    v.sv_otkr = Prov_Sv_Otkr(v.sv_sekz, p.napr);
    if (!v.sv_otkr && ranee && ranee->sv_sekz == v.sv_sekz)
        v.ne_ostanovitsya = ranee->ne_ostanovitsya || (ranee->sv_otkr && do_sv <= Vich_Put_Ostanovki(p));
    return v;
}

TSnimok Snyat(const TSnimok *ranee = nullptr)
{
    const TBez_Sledov sohr;
    TSnimok s;
    for (size_t i = 0; i < Poezd.Count(); ++i) {
        const TRec_Poezd *p = Poezd.GetItem(i);
        if (!p || p->vid_sostav == 0) continue;
        const TPoezd_Vid *bil = nullptr;
        if (ranee)
            if (const auto it = ranee->poezda.find(p->id); it != ranee->poezda.end()) bil = &it->second;
        s.poezda[p->id] = Vid_Poezda(*p, bil);
    }
    for (const TMarshrut &m : Marshruti()) s.marshruti[m.klyuch] = m;
    s.sekz.assign(sost_sekz.begin(), sost_sekz.end());
    for (size_t i = 0; i < Strel.Count(); ++i) s.str_pol.push_back(i == 0 ? 0 : Strel.Item(i).polojenie);
    s.napr_ab.assign(Pereg.Count(), 0);
    s.vihod_ustanovlen.assign(Pereg.Count(), false);
    s.blok_zanyat.assign(Pereg.Count(), false);
    for (size_t k = 1; k < Pereg.Count(); ++k) {
        s.napr_ab[k] = Pereg.Item(k).napr_ab;
        s.blok_zanyat[k] = !Prov_Sekz_Pereg(static_cast<int>(k), 0);
    }
    for (const auto &[kl, m] : s.marshruti)
        if (m.pereg > 0 && static_cast<size_t>(m.pereg) < Pereg.Count()) s.vihod_ustanovlen[static_cast<size_t>(m.pereg)] = true;
    return s;
}

QString Imya(const std::tuple<int, int, int, int> &k)
{
    return QStringLiteral("route %1:%2-%3 type %4").arg(std::get<0>(k)).arg(std::get<1>(k)).arg(std::get<2>(k)).arg(std::get<3>(k));
}

/** The passes of signals closed in front of trains too late for them to stop, in this run: train, section, second
 *  of the day (a pass is seen by the check after a command and again by the next step's). */
std::set<std::tuple<uint32_t, int, int>> proezdi_zakritogo;

/** The rules of the trains between the state before a step and after it: no train passes a signal showing stop
 *  (unless it was past the signal, or nearer to it than it needs to stop, when it closed), no train's head enters a
 *  section locked in a route but along that route, and no train's head comes onto a section another train holds
 *  (entering it, or placed there). */
QString Proverit_Poezda(const TSnimok &ranee)
{
    std::map<uint32_t, std::vector<int>> derzhat;
    for (size_t i = 0; i < Poezd.Count(); ++i)
        if (const TRec_Poezd *p = Poezd.GetItem(i); p && p->vid_sostav != 0) derzhat[p->id] = Sekzii_Poezda(*p);
    for (size_t i = 0; i < Poezd.Count(); ++i) {
        const TRec_Poezd *p = Poezd.GetItem(i);
        if (!p || p->vid_sostav == 0) continue;
        const auto bil = ranee.poezda.find(p->id);
        const bool novy = bil == ranee.poezda.end();
        if (!novy && (bil->second.gol == p->sekz_gol || bil->second.napr != p->napr)) continue; // no head moved on
        if (!novy && bil->second.sv_sekz == bil->second.gol) {
            // The head has left the section at whose end its signal stands.
            const TPoezd_Vid &b = bil->second;
            if (!b.sv_otkr && !Prov_Sv_Otkr(b.gol, p->napr)) {
                if (!b.ne_ostanovitsya)
                    return QStringLiteral("train %1 passed signal %2 at the end of section %3 showing stop, into section %4")
                        .arg(p->nom_poezd).arg(Vich_Sv_Sekz(b.gol, p->napr)).arg(b.gol).arg(p->sekz_gol);
                // Closed in front of it too late to stop: its path must still be locked for it.
                const size_t s = p->sekz_gol;
                if (s >= ranee.sekz.size() || ranee.sekz[s] != 4)
                    return QStringLiteral("train %1 ran past signal %2, closed nearer than it could stop, into section %3 "
                                          "in state %4, not locked for it")
                        .arg(p->nom_poezd).arg(Vich_Sv_Sekz(b.gol, p->napr)).arg(s)
                        .arg(s < ranee.sekz.size() ? ranee.sekz[s] : -1);
                proezdi_zakritogo.insert({p->id, b.gol, (tek_chas * 60 + tek_min) * 60 + tek_sek});
            }
        }
        if (!novy && p->sekz_gol < ranee.sekz.size() && ranee.sekz[p->sekz_gol] == 4) {
            // A section locked in a route is entered only along that route, from its approach section or the
            // route's section before it: never head-on, nor from the side over a switch thrown in front of it.
            const int otkuda = bil->second.gol;
            QStringList chi;
            bool po_marshrutu = false;
            for (const auto &[kl, m] : ranee.marshruti) {
                const auto it = std::find(m.sekzii.begin(), m.sekzii.end(), static_cast<int>(p->sekz_gol));
                if (it == m.sekzii.end()) continue;
                chi << Imya(kl);
                po_marshrutu = po_marshrutu || (it == m.sekzii.begin() ? otkuda == m.podhod : *(it - 1) == otkuda);
            }
            if (!chi.isEmpty() && !po_marshrutu)
                return QStringLiteral("train %1 entered section %2 of %3 from section %4, off the route")
                    .arg(p->nom_poezd).arg(p->sekz_gol).arg(chi.join(QStringLiteral(", "))).arg(otkuda);
        }
        const std::vector<int> &moi = derzhat[p->id];
        for (const auto &[id, sekzii] : derzhat) {
            if (id == p->id) continue;
            // A train new on the line may not stand on any held section; a moving head not enter one.
            for (int s : novy ? moi : std::vector<int>{p->sekz_gol})
                if (std::find(sekzii.begin(), sekzii.end(), s) != sekzii.end()) {
                    const TRec_Poezd *q = Poezd.Find_po_id(id);
                    return QStringLiteral("train %1 %2 section %3 that train %4 holds")
                        .arg(p->nom_poezd).arg(novy ? QStringLiteral("placed on") : QStringLiteral("entered"))
                        .arg(s).arg(q ? q->nom_poezd : 0);
                }
        }
    }
    return {};
}

/** The program's own boxes: every error box of the program (a train's fault, a data or a program error) shown
 *  while the rules watch is a broken rule; the duty officers' selector boxes are traffic, passed on. */
struct TLovushka : TPort_Soobsh {
    TPort_Soobsh *dalee;
    QStringList okna; ///< error boxes not yet reported
    explicit TLovushka(TPort_Soobsh *p) : dalee(p) {}
    void Pokazat(Vid_Okna vid, const QString &zagolovok, const QString &tekst) override
    {
        okna << zagolovok + QStringLiteral(": ") + tekst;
        if (dalee) dalee->Pokazat(vid, zagolovok, tekst);
    }
    int Selektor(const QString &zagolovok, const QString &tekst, const QStringList &knopki) override
    {
        return dalee ? dalee->Selektor(zagolovok, tekst, knopki) : 0;
    }
    int Selektor_Ikona(const QString &zagolovok, const QString &tekst, const QStringList &knopki, Ikona_Okna ikona) override
    {
        return dalee ? dalee->Selektor_Ikona(zagolovok, tekst, knopki, ikona) : 0;
    }
};

QString Proverit_Marshruti(const TSnimok &ranee);

/** The rules between the state before a step (do) and after it; the first broken one, or empty. */
QString Proverit(const TSnimok &ranee, const TLovushka &lovushka)
{
    // The box last: a fault of the interlocking or the trains that raised it in the same step is its cause.
    QString r = Proverit_Marshruti(ranee);
    if (r.isEmpty() && !lovushka.okna.isEmpty())
        r = QStringLiteral("the program showed the box \"%1\"").arg(lovushka.okna.front().simplified());
    return r;
}

/** The rules of the routes, the switches, the line sections and the trains. */
QString Proverit_Marshruti(const TSnimok &ranee)
{
    const TBez_Sledov sohr;
    if (kol_zapros_marsh < 0 || kol_zapros_marsh > max_zapros || zapros_marsh.size() != static_cast<size_t>(kol_zapros_marsh))
        return QStringLiteral("route requests counted %1, listed %2").arg(kol_zapros_marsh).arg(zapros_marsh.size());
    if (kol_marsh_gotov < 0 || kol_marsh_gotov > max_zapros || marsh_gotov.size() != static_cast<size_t>(kol_marsh_gotov))
        return QStringLiteral("set routes counted %1, listed %2").arg(kol_marsh_gotov).arg(marsh_gotov.size());
    if (Poezd.Count() > 256) return QStringLiteral("%1 trains listed").arg(Poezd.Count());

    const std::vector<TMarshrut> seichas = Marshruti();
    std::map<int, std::tuple<int, int, int, int>> zamok; // locked section -> the route that locked it
    for (const TMarshrut &m : seichas) {
        const auto bil = ranee.marshruti.find(m.klyuch);
        const bool novy = bil == ranee.marshruti.end();
        // A new route locks only sections no other route held locked before the step.
        if (novy)
            for (int s : m.sekzii)
                if (static_cast<size_t>(s) < ranee.sekz.size() && ranee.sekz[static_cast<size_t>(s)] == 4)
                    return QStringLiteral("%1 locked section %2 that was locked already").arg(Imya(m.klyuch)).arg(s);
        if (m.gorit && std::get<3>(m.klyuch) == Zapros::Poezdnoi) {
            // A proceed aspect for a train: every section of the route locked and free. A train that passed
            // the signal during the step closes it in the next one, so only a state that held over a whole
            // step counts.
            if (!m.proiden && !novy && !bil->second.proiden)
                return QStringLiteral("%1 shows proceed but cannot be walked to its end").arg(Imya(m.klyuch));
            for (int s : m.sekzii) {
                if (Sost(s) == 4) continue;
                const uint8_t bilo = static_cast<size_t>(s) < ranee.sekz.size() ? ranee.sekz[static_cast<size_t>(s)] : 0;
                // A route set in this step locked every section; a train standing at its signal may have entered
                // one in the same step's movement (the supervision sees it in the next step). A section left
                // free, or occupied already before the step, was never locked for it.
                const bool nelzya = novy ? Sost(s) == 0 || (bilo >= 1 && bilo <= 3) : bilo != 4;
                if (nelzya)
                    return QStringLiteral("%1 shows proceed into section %2 in state %3").arg(Imya(m.klyuch)).arg(s).arg(Sost(s));
            }
            if (m.pereg > 0 && Pereg.Item(static_cast<size_t>(m.pereg)).napr_ab != m.napr)
                return QStringLiteral("%1 shows proceed onto line section %2 set against it").arg(Imya(m.klyuch)).arg(m.pereg);
        }
        if (m.gorit)
            for (auto [n, p] : m.strelki)
                if (Strel.Item(static_cast<size_t>(n)).polojenie != p)
                    return QStringLiteral("%1 shows proceed with switch %2 not in position %3").arg(Imya(m.klyuch)).arg(n).arg(p);
    }
    // Two opposing departures onto one line section.
    for (size_t i = 0; i < seichas.size(); ++i)
        for (size_t j = i + 1; j < seichas.size(); ++j)
            if (seichas[i].pereg > 0 && seichas[i].pereg == seichas[j].pereg && seichas[i].napr != seichas[j].napr)
                return QStringLiteral("%1 and %2 depart against each other onto line section %3")
                    .arg(Imya(seichas[i].klyuch), Imya(seichas[j].klyuch)).arg(seichas[i].pereg);
    // A section locked by two routes (both walks hold it locked and both signals show proceed).
    for (const TMarshrut &m : seichas) {
        if (!m.gorit) continue;
        for (int s : m.sekzii) {
            if (Sost(s) != 4) continue;
            const auto [it, da] = zamok.emplace(s, m.klyuch);
            if (!da) return QStringLiteral("section %1 locked by %2 and %3").arg(s).arg(Imya(it->second), Imya(m.klyuch));
        }
    }
    // No switch thrown under a locked section.
    for (const TRec_Data_Str &z : mas_str) {
        const size_t n = z.nom_str, s = z.sekz_str;
        if (n == 0 || n >= Strel.Count() || n >= ranee.str_pol.size() || s >= ranee.sekz.size()) continue;
        if (Strel.Item(n).polojenie != ranee.str_pol[n] && ranee.sekz[s] == 4)
            return QStringLiteral("switch %1 thrown under locked section %2").arg(n).arg(s);
    }
    // No line section reversed under a set departure or an occupied block section. A departure released in the
    // step (its cancel's release comes before the direction changes) no longer holds its line section.
    std::vector<bool> vihod_seichas(Pereg.Count(), false);
    for (const TMarshrut &m : seichas)
        if (m.pereg > 0 && static_cast<size_t>(m.pereg) < vihod_seichas.size()) vihod_seichas[static_cast<size_t>(m.pereg)] = true;
    for (size_t k = 1; k < Pereg.Count() && k < ranee.napr_ab.size(); ++k) {
        if (Pereg.Item(k).napr_ab == ranee.napr_ab[k]) continue;
        if (ranee.vihod_ustanovlen[k] && vihod_seichas[k])
            return QStringLiteral("line section %1 reversed under a set departure route").arg(k);
        if (ranee.blok_zanyat[k]) return QStringLiteral("line section %1 reversed under an occupied block section").arg(k);
    }
    return Proverit_Poezda(ranee);
}

/** The route key pairs of both tables by station. */
std::map<int, std::vector<std::pair<int, int>>> Pary()
{
    std::map<int, std::vector<std::pair<int, int>>> v;
    for (uint32_t p0 : {nach_data_marsh_p(), nach_data_marsh_m()}) {
        uint32_t p = p0;
        for (int st = 1; st <= Zagolovok(1) && p + 2 <= kol_znach; ++st) {
            const uint32_t n = Dat(p), kol = Dat(p + 1);
            for (uint32_t r = 0, q = p + 2; r < kol && q + n + 6 <= kol_znach; ++r, q += n + 6) v[st].push_back({Dat(q), Dat(q + 1)});
            p += 2 + kol * (n + 6);
        }
    }
    return v;
}

void Vipolnit(avto::TAvtopilot &a, const TKomanda &k)
{
    switch (k.vid) {
    case TKomanda::Stanz: return Najat_Stanz(k.a, k.b);
    case TKomanda::Marsh: return Najat_Marsh(k.a);
    case TKomanda::Rejim: return Najat_Rejim(static_cast<Rejim_Knopki>(k.a));
    case TKomanda::Razr: return Najat_Razr(k.a != 0);
    case TKomanda::Podsvet: return Najat_Podsvet();
    case TKomanda::Otpustit: return Otpustit_Knopku();
    case TKomanda::Otpustit_Podsvet: return Otpustit_Podsvet();
    case TKomanda::Pauza: return ActionPExecute();
    case TKomanda::Plus: return ActionPlusExecute();
    case TKomanda::Minus: return ActionMinusExecute();
    case TKomanda::Shagi:
        for (int i = 0; i < k.a && timer1_vkl; ++i) Shag_Modeli();
        return;
    case TKomanda::Sekunda:
        if (timer1_vkl) a.Sekunda();
        return;
    }
}

} // namespace

namespace {

const char *const imena_komand[] = {"station", "route key", "mode", "permission", "highlight", "release",
                                    "highlight release", "pause", "faster", "real time", "steps", "second"};

bool S_Chislom(TKomanda::Vid v) { return v <= TKomanda::Razr || v == TKomanda::Shagi; }

} // namespace

QString Tekst(const TKomanda &k)
{
    QString t = QString::fromLatin1(imena_komand[k.vid]);
    if (S_Chislom(k.vid)) t += QLatin1Char(' ') + QString::number(k.a);
    if (k.vid == TKomanda::Stanz && k.b) t += QStringLiteral(" shift");
    return t;
}

bool Razobrat(const QString &stroka, TKomanda &k)
{
    QStringList slova = stroka.split(QLatin1Char(' '), Qt::SkipEmptyParts);
    // The longest name first: "highlight release" before "highlight".
    for (int v = TKomanda::Sekunda; v >= 0; --v) {
        const QStringList imya = QString::fromLatin1(imena_komand[v]).split(QLatin1Char(' '));
        if (slova.mid(0, imya.size()) != imya) continue;
        QStringList ostatok = slova.mid(imya.size());
        TKomanda p;
        p.vid = static_cast<TKomanda::Vid>(v);
        if (S_Chislom(p.vid)) {
            bool da = false;
            if (ostatok.isEmpty()) return false;
            p.a = ostatok.takeFirst().toInt(&da);
            if (!da) return false;
        }
        if (p.vid == TKomanda::Stanz && !ostatok.isEmpty() && ostatok.front() == QStringLiteral("shift")) {
            p.b = true;
            ostatok.removeFirst();
        }
        if (!ostatok.isEmpty()) return false;
        k = p;
        return true;
    }
    return false;
}

bool Zapisat_Komandi(const QString &fail, uint64_t zerno, const std::vector<TKomanda> &komandi)
{
    QFile f(fail);
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate | QIODevice::Text)) return false;
    QTextStream o(&f);
    o << "seed " << zerno << '\n';
    for (const TKomanda &k : komandi) o << Tekst(k) << '\n';
    o.flush();
    return o.status() == QTextStream::Ok && f.error() == QFileDevice::NoError;
}

bool Prochitat_Komandi(const QString &fail, uint64_t &zerno, std::vector<TKomanda> &komandi)
{
    QFile f(fail);
    if (!f.open(QIODevice::ReadOnly | QIODevice::Text)) return false;
    QTextStream in(&f);
    const QStringList zag = in.readLine().split(QLatin1Char(' '));
    bool da = false;
    if (zag.size() != 2 || zag[0] != QStringLiteral("seed") || (zerno = zag[1].toULongLong(&da), !da)) return false;
    komandi.clear();
    while (!in.atEnd()) {
        const QString stroka = in.readLine();
        if (stroka.trimmed().isEmpty()) continue;
        TKomanda k;
        if (!Razobrat(stroka, k)) return false;
        komandi.push_back(k);
    }
    return true;
}

namespace {

/** The stream's generator: its own seeded generator, so that the stream depends on the seed only and on the
 *  state of the line it reads (routes into occupied or locked sections are picked more often). */
class TGenerator {
public:
    explicit TGenerator(uint64_t zerno) : g_(zerno), pary_(Pary()) {}

    /** Appends the next commands to v. */
    void Sled(std::vector<TKomanda> &v)
    {
        const int c = r(1000);
        if (c < 300 && !pary_[st_].empty()) {
            // A route of the tables: its station, perhaps a mode, its two keys.
            const auto [x, y] = Para();
            v.push_back({TKomanda::Stanz, st_, r(20) == 0});
            v.push_back({TKomanda::Otpustit});
            if (r(3) == 0) {
                v.push_back({TKomanda::Rejim, r(3)});
                v.push_back({TKomanda::Otpustit});
            }
            v.push_back({TKomanda::Marsh, x});
            v.push_back({TKomanda::Otpustit});
            v.push_back({TKomanda::Marsh, y});
            v.push_back({TKomanda::Otpustit});
        } else if (c < 350 && kol_zapros_marsh + kol_marsh_gotov > 0) {
            // A cancel of a request in progress or of a set route.
            const int i = r(kol_zapros_marsh + kol_marsh_gotov);
            int x, y;
            if (i < kol_zapros_marsh) {
                const TRec_Zapros_Marsh &z = zapros_marsh[static_cast<size_t>(i)];
                st_ = z.zapr_stanz, x = z.zapr_nach, y = z.zapr_kon;
            } else {
                const TRec_Marsh_Gotov &m = marsh_gotov[static_cast<size_t>(i - kol_zapros_marsh)];
                st_ = m.gotov_stanz, x = m.gotov_nach, y = m.gotov_kon;
            }
            v.push_back({TKomanda::Stanz, st_});
            v.push_back({TKomanda::Otpustit});
            v.push_back({TKomanda::Rejim, static_cast<int>(Rejim_Knopki::Otmena)});
            v.push_back({TKomanda::Otpustit});
            v.push_back({TKomanda::Marsh, x});
            v.push_back({TKomanda::Otpustit});
            v.push_back({TKomanda::Marsh, y});
            v.push_back({TKomanda::Otpustit});
        } else if (c < 400) {
            st_ = 1 + r(13);
            v.push_back({TKomanda::Stanz, st_, r(20) == 0});
            if (r(10)) v.push_back({TKomanda::Otpustit});
        } else if (c < 480) {
            v.push_back({TKomanda::Marsh, Kod_Knopki_Marsh(1 + r(16))});
            if (r(10)) v.push_back({TKomanda::Otpustit});
        } else if (c < 540) {
            v.push_back({TKomanda::Rejim, r(3)});
            v.push_back({TKomanda::Otpustit});
        } else if (c < 580) {
            v.push_back({TKomanda::Razr, r(2)});
            v.push_back({TKomanda::Otpustit});
        } else if (c < 600) {
            v.push_back({TKomanda::Podsvet});
            v.push_back({r(2) ? TKomanda::Otpustit_Podsvet : TKomanda::Otpustit});
        } else if (c < 603) {
            v.push_back({TKomanda::Pauza});
        } else if (c < 610) {
            v.push_back({r(2) ? TKomanda::Plus : TKomanda::Minus});
        } else if (c < 850) {
            v.push_back({TKomanda::Shagi, 1 + r(10)});
        } else {
            v.push_back({TKomanda::Sekunda});
        }
        // A pause only stops the trains; it ends after a few commands, which it refuses.
        if (!timer1_vkl && r(8) == 0) v.push_back({TKomanda::Pauza});
    }

private:
    std::mt19937_64 g_;
    std::map<int, std::vector<std::pair<int, int>>> pary_;
    int st_ = 1;

    int r(int m) { return static_cast<int>(g_() % static_cast<uint64_t>(m)); }

    /** A key pair of the selected station; half of the time one whose sections are not all free now. */
    std::pair<int, int> Para()
    {
        const auto &p = pary_[st_];
        const TBez_Sledov sohr;
        if (r(2)) {
            std::vector<std::pair<int, int>> zanyatie;
            for (auto [x, y] : p) {
                if (!Find_Marsh(st_, x, y, Tablica::Poezd) && !Find_Marsh(st_, x, y, Tablica::Manevr)) continue;
                const int d = (Slovo_Marsh(0) / 10) % 2, posl = Slovo_Marsh(5);
                int s = Slovo_Marsh(4);
                for (int k = 0; k < max_sekz_marsh; ++k) {
                    s = Vich_Sl_Sekz(s, d);
                    if (s == 0) break;
                    if (Sost(s) != 0) {
                        zanyatie.push_back({x, y});
                        break;
                    }
                    if (s == posl) break;
                }
            }
            if (!zanyatie.empty()) return zanyatie[static_cast<size_t>(r(static_cast<int>(zanyatie.size())))];
        }
        return p[static_cast<size_t>(r(static_cast<int>(p.size())))];
    }
};

/** One line on the traffic: the time, trains in and out, on the line and moving, queued, routes and boxes. */
void Svodka(const avto::TAvtopilot &a, int64_t komanda)
{
    int na_linii = 0, edut = 0;
    for (size_t i = 0; i < Poezd.Count(); ++i)
        if (const TRec_Poezd *p = Poezd.GetItem(i); p && p->vid_sostav != 0) {
            ++na_linii;
            if (p->skorost > 0) ++edut;
        }
    std::printf("command %lld, %02d.%02d %02d:%02d: %d trains entered, %d left, %d on the line (%d moving), %d queued; "
                "%d set routes, %d requests; %lld boxes%s%s\n",
                static_cast<long long>(komanda), tek_den, tek_mes, tek_chas, tek_min, a.voshlo, a.vishlo, na_linii,
                edut, static_cast<int>(Poezd.Count()) - na_linii, kol_marsh_gotov, kol_zapros_marsh,
                static_cast<long long>(a.porti.okna.size()), a.porti.okna.isEmpty() ? "" : ", the last: ",
                a.porti.okna.isEmpty() ? "" : qPrintable(a.porti.okna.back().simplified().left(160)));
    std::fflush(stdout);
}

} // namespace

TItog Progon(const QString &katalog, uint64_t zerno, const std::vector<TKomanda> &zadannie, int64_t n,
             const std::function<void()> &posle_zagruzki)
{
    TItog itog;
    std::vector<TKomanda> &komandi = itog.komandi;
    komandi = zadannie;
    avto::TAvtopilot a;
    if (!a.Zagruzit(katalog, 6, 1, 1, zerno)) {
        itog.narushenie = QStringLiteral("the line does not load: ") + a.porti.okna.join(QLatin1Char('\n'));
        return itog;
    }
    if (posle_zagruzki) posle_zagruzki();
    proezdi_zakritogo.clear();
    TLovushka lovushka(porty.soobsh);
    porty.soobsh = &lovushka;
    TSnimok pered = Snyat();
    auto perevod = shagi.Perevod_Strel;
    // Every step checks the rules against the state the previous one left, then takes its own snapshot.
    shagi.Perevod_Strel = [&] {
        if (itog.narushenie.isEmpty()) {
            itog.narushenie = Proverit(pered, lovushka);
            pered = Snyat(&pered);
            ++itog.shagov;
        }
        if (perevod) perevod();
    };
    std::set<std::tuple<int, int, int, int>> vidennie;
    // PULT_SVODKA=N: a line every N simulated hours on how the traffic flows (a long run read without a window).
    const int svodka = n > 0 ? qEnvironmentVariableIntValue("PULT_SVODKA") : 0; // not in the shortening's replays
    int chas_svodki = tek_chas, den_svodki = tek_den;
    std::unique_ptr<TGenerator> gen;
    if (n > 0) gen = std::make_unique<TGenerator>(zerno);
    for (size_t i = 0; itog.narushenie.isEmpty(); ++i) {
        if (gen && i >= komandi.size() && static_cast<int64_t>(komandi.size()) < n) gen->Sled(komandi);
        if (i >= komandi.size()) break;
        Vipolnit(a, komandi[i]);
        if (itog.narushenie.isEmpty()) {
            // The command itself (outside a step) is checked too, against the state before the last step. The
            // snapshot stays the step's: taken here, the next step's check would compare the state after the
            // last step with itself and take a train that entered a route in that step for one the route
            // supervision (which runs before the trains move) had a whole step to see.
            itog.narushenie = Proverit(pered, lovushka);
        }
        for (const auto &[kl, m] : pered.marshruti) vidennie.insert(kl);
        if (!itog.narushenie.isEmpty()) itog.komanda = static_cast<int64_t>(i);
        if (svodka > 0 && (tek_chas != chas_svodki || tek_den != den_svodki) && tek_chas % svodka == 0) {
            chas_svodki = tek_chas;
            den_svodki = tek_den;
            Svodka(a, static_cast<int64_t>(i));
        }
    }
    if (!itog.narushenie.isEmpty()) {
        // Where it happened: the simulated time and the trains on the line.
        QStringList p;
        for (size_t i = 0; i < Poezd.Count(); ++i)
            if (const TRec_Poezd *q = Poezd.GetItem(i); q && q->vid_sostav != 0)
                p << QStringLiteral("%1 kind %2 head %3 tail %4 speed %5").arg(q->nom_poezd).arg(q->vid_sostav).arg(q->sekz_gol).arg(q->sekz_hv).arg(q->skorost);
        itog.narushenie += QStringLiteral(" at %1:%2:%3.%4; trains: %5").arg(tek_chas).arg(tek_min).arg(tek_sek).arg(tek_desyat).arg(p.join(QStringLiteral(", ")));
    }
    if (!itog.narushenie.isEmpty() && itog.komanda < 0) itog.komanda = static_cast<int64_t>(komandi.size()) - 1;
    itog.marshrutov = static_cast<int64_t>(vidennie.size());
    itog.poezdov = a.voshlo;
    itog.proezdov = static_cast<int64_t>(proezdi_zakritogo.size());
    itog.obraz = Postroit_Obraz();
    shagi = TShagi{};
    porty.soobsh = lovushka.dalee;
    return itog;
}

std::vector<TKomanda> Ukorotit(const QString &katalog, uint64_t zerno, std::vector<TKomanda> komandi,
                               int64_t do_komandi, int popitok, int64_t msek, const std::function<void()> &posle_zagruzki)
{
    if (do_komandi >= 0 && static_cast<size_t>(do_komandi) + 1 < komandi.size()) komandi.resize(static_cast<size_t>(do_komandi) + 1);
    QElapsedTimer chasy;
    chasy.start();
    for (size_t kusok = komandi.size() / 2; kusok >= 1 && popitok > 0 && chasy.elapsed() < msek; kusok /= 2) {
        for (size_t nach = 0; nach < komandi.size() && popitok > 0 && chasy.elapsed() < msek;) {
            std::vector<TKomanda> prob(komandi.begin(), komandi.begin() + static_cast<ptrdiff_t>(nach));
            const size_t kon = std::min(komandi.size(), nach + kusok);
            prob.insert(prob.end(), komandi.begin() + static_cast<ptrdiff_t>(kon), komandi.end());
            --popitok;
            const TItog t = Progon(katalog, zerno, prob, 0, posle_zagruzki);
            if (!t.narushenie.isEmpty()) {
                prob.resize(static_cast<size_t>(t.komanda) + 1);
                komandi = prob;
            } else {
                nach += kusok;
            }
        }
        if (kusok == 1) break;
    }
    return komandi;
}

} // namespace pult::robust
