/** @file grafik.cpp Kilometre posts of the line and the day's timetable: threads, plan and stopping points. */
#include "liniya.h"

#include <QDebug>
#include <cmath>
#include <deque>

namespace linegen {

namespace {

using TKlyuch = std::pair<int, int>; ///< boundary: (section on the d0 side, section on the d1 side), 0 = end

/** Length of s (m) on the passage from its d0 neighbour p to its d1 neighbour q. */
int Dlina_Prohoda(const TLiniya &l, int s, int p, int q)
{
    // w[6] is the straight length and w[7] the diverging one. A code of 1..99 in w[0] or w[3]
    // means a single switch, and the neighbour in w[2] or w[5] selects the diverging branch: with
    // w[0] = 5, w[2] = 8, w[6] = 60 and w[7] = 120, a passage to q = 8 is 120 m and to another q
    // 60 m. Group throats (codes from 100) leave w[7] at zero and have one length.
    const TSekz &x = l.sekz[static_cast<size_t>(s)];
    if (x.w[7] != 0) {
        if (x.w[0] > 0 && x.w[0] < 100) return q == x.w[2] ? x.w[7] : x.w[6];
        if (x.w[3] > 0 && x.w[3] < 100) return p == x.w[5] ? x.w[7] : x.w[6];
    }
    return x.w[6];
}

/** Positions of every section boundary, propagated from the boundary between S16 and S1 (914.100 km). */
std::map<TKlyuch, long> Rasprostranit(const TLiniya &l, int s_nach_lev, int s_nach, long km_nach)
{
    // Breadth-first walk over the boundaries. Each is queued once, when it first gets a position,
    // so loops in the track do not keep the walk going. A second path to a known boundary must
    // bring exactly the same metre, so tracks that part and rejoin need equal total lengths.
    std::map<TKlyuch, long> poz;
    std::deque<TKlyuch> och;
    auto ust = [&](TKlyuch k, long v) {
        auto it = poz.find(k);
        if (it == poz.end()) {
            poz[k] = v;
            och.push_back(k);
        } else if (it->second != v) {
            Oshibka_Opisaniya(QStringLiteral("километраж не сходится на стыке %1/%2: %3 и %4 м")
                                  .arg(k.first).arg(k.second).arg(it->second).arg(v));
        }
    };
    ust({s_nach_lev, s_nach}, km_nach);
    while (!och.empty()) {
        const auto [a, b] = och.front();
        och.pop_front();
        const long v = poz[{a, b}];
        if (b != 0) {
            const auto &sl = l.sekz[static_cast<size_t>(b)].sl[1];
            // Kilometres fall in direction 1: with (a, b) at 914100 and b 1000 m long, (b, q) lies
            // at 913100. The walk back through a adds its length instead.
            if (sl.isEmpty()) ust({b, 0}, v - Dlina_Prohoda(l, b, a, 0));
            for (int q : sl) ust({b, q}, v - Dlina_Prohoda(l, b, a, q));
        }
        if (a != 0) {
            const auto &sl = l.sekz[static_cast<size_t>(a)].sl[0];
            if (sl.isEmpty()) ust({0, a}, v + Dlina_Prohoda(l, a, 0, b));
            for (int p : sl) ust({p, a}, v + Dlina_Prohoda(l, a, p, b));
        }
    }
    return poz;
}

/** The d0 and d1 ends of a track section. */
std::pair<long, long> Koncy(const TLiniya &l, const std::map<TKlyuch, long> &poz, int s)
{
    // The first neighbour on each side stands for them all, and 0 for a side where the track ends.
    // The d0 end comes first in the result and is the larger number.
    const TSekz &x = l.sekz[static_cast<size_t>(s)];
    const int p = x.sl[0].isEmpty() ? 0 : x.sl[0][0];
    const int q = x.sl[1].isEmpty() ? 0 : x.sl[1][0];
    const auto a = poz.find({p, s}), b = poz.find({s, q});
    if (a == poz.end() || b == poz.end()) Oshibka_Opisaniya(QStringLiteral("секция %1 не связана с линией").arg(s));
    return {a->second, b->second};
}

// 1435 gives 14 * 60 + 35 = 875 minutes after midnight.
int Minuti(int hhmm) { return hhmm / 100 * 60 + hhmm % 100; }
int Hhmm(int min)
{
    // Folds a running minute count into one day, negative counts included: 1445 becomes 5 and
    // prints as 0005, -5 becomes 1435 and prints as 2355.
    min = ((min % 1440) + 1440) % 1440;
    return min / 60 * 100 + min % 60;
}

} // namespace

// Needs the sections and links of Postroit_Liniyu, and must run before Postroit_Grafik, which
// takes its distances from km_stanz.
void Vichislit_Km(TLiniya &l, const std::vector<TStroka_Opis> &opis)
{
    int s1 = 0, s1_lev = 0;
    long km1 = 0;
    int br_lev = 0, br_prav = 0;
    long km_br = 0, km_surgut = 0;
    int surgut_lev = 0, surgut_put = 0;
    for (const auto &o : opis)
        if (o.slovo == "km") {
            s1_lev = o.Chislo("left");
            s1 = o.Chislo("right");
            km1 = o.Chislo("m");
            surgut_lev = o.Chislo("endleft");
            surgut_put = o.Chislo("endright");
            km_surgut = o.Chislo("endm");
            br_lev = o.Chislo("branchleft");
            br_prav = o.Chislo("branchright");
            km_br = o.Chislo("branchm");
        }
    // the "rest" block of a line section takes what the pinned posts leave over
    auto rest = [&](int k) -> TPereg_G * {
        for (auto &p : l.peregi)
            if (p.k == k)
                for (int d : p.dlini)
                    if (d == 0) return &p;
        return nullptr;
    };
    for (int k : {11, 12}) {
        TPereg_G *p = rest(k);
        if (!p) continue;
        // The open block still counts as 0 m here, so the computed post misses the pinned one by
        // exactly the length sought. Section 11 leads in direction 1, where kilometres fall:
        // 702000 computed against 700000 pinned leaves 2000 m. The branch is reached in direction
        // 0, so its difference is taken the other way round.
        auto poz = Rasprostranit(l, s1_lev, s1, km1);
        long nado;
        if (k == 11) nado = poz.at({surgut_lev, surgut_put}) - km_surgut;
        else nado = km_br - poz.at({br_lev, br_prav});
        for (int i = 0; i < p->dlini.size(); ++i)
            if (p->dlini[i] == 0) {
                if (nado < 1000 || nado > 2600)
                    Oshibka_Opisaniya(QStringLiteral("перегон %1: остаток %2 м вне 1000..2600").arg(k).arg(nado));
                p->dlini[i] = static_cast<int>(nado);
                // The section record got its own copy of the length when the line was built, and
                // the walk reads that copy, so both must change together.
                l.S(p->sekz1 + i).w[6] = static_cast<int>(nado);
            }
    }
    // Walked again with the filled lengths. This also catches a section with two "rest" blocks,
    // since each received the whole remainder, and a description without "rest" whose lengths miss
    // the posts.
    const auto poz = Rasprostranit(l, s1_lev, s1, km1);
    if (poz.at({surgut_lev, surgut_put}) != km_surgut || poz.at({br_lev, br_prav}) != km_br)
        Oshibka_Opisaniya(QStringLiteral("закреплённые километры не получились"));
    // stopping points and the station's reference post
    std::map<int, long> km_st;
    for (auto &[kod, st] : l.stanz) {
        // Track 1 is preferred, else the first listed track. Station 13 has no TPut records and so
        // keeps its first one. A station without tracks ends in the error of Koncy.
        int s = st.puti.isEmpty() ? 0 : st.puti[0];
        if (kod == 1) s = l.stanz[1].puti[7]; // the А park receives the passenger trains
        for (int t : st.puti)
            for (const TPut &p : l.puti)
                if (p.sekz == t && p.nomer == 1 && kod != 1) s = t;
        const auto [e0, e1] = Koncy(l, poz, s);
        // Both points lie 50 m inside the track: ends at 914100 and 913050 give 914050 and 913100.
        st.ost_km0 = static_cast<int>(e0 - 50);
        st.ost_km1 = static_cast<int>(e1 + 50);
        st.ost = true;
        km_st[kod] = (e0 + e1) / 2;
    }
    l.km_stanz = km_st;
    // the gap before each station group on the graphs grows with the distance
    int pred = 0;
    // Relies on the tracks of a station standing together in l.puti. Only the first track of a new
    // group gets a gap: 30 km gives 6, 10 km is raised to 3, 45 km is cut to 8.
    for (TPut &p : l.puti) {
        if (p.klass == 4) continue;
        if (p.st != pred) {
            if (pred != 0) {
                const double km = std::abs(km_st[pred] - km_st[p.st]) / 1000.0;
                p.interval = std::clamp(static_cast<int>(std::lround(km / 5.0)), 3, 8);
            }
            pred = p.st;
        }
    }
}

void Postroit_Grafik(const std::vector<TStroka_Opis> &opis, TLiniya &l)
{
    const QVector<int> nech_osn = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12};
    const QVector<int> nech_sev = {13, 7, 8, 9, 10, 11, 12};
    for (const auto &o : opis) {
        if (o.slovo == "nit") {
            TNit n;
            n.nomera = o.Spisok("numbers");
            const bool pass = o.Str("kind") == "pass";
            const bool nech = o.Str("dir") == "odd";
            QVector<int> put = o.Str("route") == "north" ? nech_sev : nech_osn;
            if (!nech) std::reverse(put.begin(), put.end());
            n.posl = put.back();
            n.nach = o.Chislo("start");
            n.kon = o.Chislo("end");
            n.blok = (pass ? 0 : 2) + (nech ? 1 : 0);
            std::map<int, int> stoyanki;
            // "7:5,9:2" means 5 minutes at station 7 and 2 at station 9.
            for (const QString &s : o.Str("stops").split(',', Qt::SkipEmptyParts))
                stoyanki[s.section(':', 0, 0).toInt()] = s.section(':', 1, 1).toInt();
            const double v = pass ? 75.0 : 55.0;
            // t runs on past midnight unfolded, so that additions stay simple; Hhmm folds it only
            // on output.
            int t = Minuti(o.Chislo("dep"));
            for (int i = 0; i < put.size(); ++i) {
                const int st = put[i];
                const int stoy = stoyanki.count(st) ? stoyanki[st] : 0;
                if (i > 0) {
                    const double km = std::abs(l.km_stanz.at(put[i - 1]) - l.km_stanz.at(st)) / 1000.0;
                    // Running time at the average speed, plus a minute for starting and a minute
                    // for braking: 40 km at 75 km/h is 32 minutes, 33 on a first leg that ends
                    // without a stop. No leg takes less than 2.
                    int m = static_cast<int>(std::lround(km / v * 60.0));
                    const int pr = put[i - 1];
                    if (stoyanki.count(pr) || i == 1) m += 1;
                    if (stoy > 0 || i + 1 == put.size()) m += 1;
                    t += std::max(m, 2);
                }
                int prib, otpr;
                if (i == 0) {
                    // "dep" is the time before the stay at the first station, so the departure
                    // comes stoy minutes later.
                    prib = n.nach == 1 ? Hhmm(t) : 0;
                    otpr = Hhmm(t + stoy);
                    t += stoy;
                } else if (i + 1 == put.size()) {
                    prib = Hhmm(t);
                    otpr = Hhmm(t + (stoy > 0 ? stoy : (n.kon == 2 ? 1 : 0)));
                } else if (stoy > 0) {
                    prib = Hhmm(t);
                    otpr = Hhmm(t + stoy);
                    t += stoy;
                } else {
                    // An arrival of 0 marks a station passed without stopping.
                    prib = 0;
                    otpr = Hhmm(t);
                }
                if (otpr == 0) Oshibka_Opisaniya(QStringLiteral("строка %1: отправление в 0000").arg(o.nomer));
                n.troiki << st << prib << otpr;
            }
            l.niti.push_back(n);
        } else if (o.slovo == "poezd") {
            std::vector<int> r = {o.Chislo("due"), o.poz.value(0).toInt(), o.Chislo("q"), o.Chislo("pred", 0),
                                  o.Chislo("from"), o.Chislo("to"), o.Chislo("comp"), o.Chislo("first", 0),
                                  o.Chislo("last", 0), o.Chislo("period", 0)};
            // The list is preceded by its length, so a record holds 10 values or 11 plus the list:
            // list=1,3,5 appends 3, 1, 3, 5.
            if (r[9] != 0) {
                const QVector<int> sp = o.Spisok("list");
                r.push_back(sp.size());
                for (int e : sp) r.push_back(e);
            }
            l.plan.push_back(r);
        }
    }
}

} // namespace linegen
