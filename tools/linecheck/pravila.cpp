/** @file pravila.cpp The data rules of the line: file and header, references, topology, signals, kilometres,
 *  duty-officer data and the timetable. Everything is read in place from mas_dat through the block starts. */
#include "proverka.h"

#include "model/globals.h"
#include "model/topologiya.h"

#include <QStringList>
#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <deque>
#include <functional>
#include <map>
#include <set>
#include <tuple>

using namespace pult;

namespace linecheck {

// Every call counts as one check, passed or failed, so a rule tested in a loop raises pravil once
// for each item. The result comes back unchanged, which lets callers write if (!P(...)) continue.
// The text is built by the caller before the call, so whatever a message reads must be valid when
// the check passes as well.
bool TOtchet::Prov(bool ok, const char *pravilo, const QString &tekst)
{
    ++pravil;
    if (!ok) {
        ++oshibok;
        std::printf("FAIL %s: %s\n", pravilo, qPrintable(tekst));
    }
    return ok;
}

namespace {

// The end marker is the largest value a 16-bit word can hold. Zapisi and the timetable reader stop
// on it, so a real field of such a record must not take this value: it would be read as a record
// cut short.
constexpr int konec = 65535;

// The report of the current run. Prov_Dannie sets it before the first rule; P uses it without a
// test, so no helper that calls P may run earlier.
TOtchet *ot = nullptr;
bool P(bool ok, const char *pr, const QString &t) { return ot->Prov(ok, pr, t); }

// Header word k. The rules use word 1 as the station count, 2 as the switch count, 3 as one more
// than the highest section number and 5 as the graph scale. That is why loops over sections run
// while s < H(3).
int H(int k) { return Zagolovok(k); }
/** Word k of section s's topology record; 0 for a section out of range (reported by R1). */
int W(int s, int k)
{
    // Section 0, the "no section" of the next-section words, comes out here too. A 0 reads as no
    // neighbour, no switch and no signal, so the walks and rules below go on with a bad reference
    // instead of reading words of another block.
    if (s < 1 || s >= H(3)) return 0;
    // Thirteen words for each section, section 1 first: word 6 of section 3 is at 13 * 2 + 6 = 32
    // from the block start. Words 0 to 2 are the switch or group code, straight and diverging
    // neighbour in direction 1, and 3 to 5 the same for direction 0. Words 6 and 7 are the length
    // and the diverging length, 8 and 9 the signals at the direction-1 and direction-0 end, 10 to
    // 12 the passenger, freight and diverging limits.
    return Dat(nach_data_sl_sekz() + 13u * static_cast<uint32_t>(s - 1) + static_cast<uint32_t>(k));
}

/** The records of an end-marked block: start indices. Missing end marker: reported, records so far. */
std::vector<uint32_t> Zapisi(Blok b, uint32_t nach, uint32_t dlina)
{
    std::vector<uint32_t> v;
    const uint32_t k = Konec_Bloka(b);
    for (uint32_t p = nach;; p += dlina) {
        // This test comes before Dat(p), so a block without its marker is read no further than its
        // own end, and the records found so far are still handed on to the other rules.
        if (p >= k) {
            P(false, "X4", QStringLiteral("%1: no end marker inside the block").arg(Imya_Bloka(b)));
            return v;
        }
        if (Dat(p) == konec) return v;
        // A record must fit in the block and hold no marker. With dlina = 7 and the marker at the
        // fourth word, the record is reported by its offset from the block start and left out,
        // together with everything behind it, since the record grid can no longer be relied on.
        bool cel = p + dlina <= k;
        for (uint32_t i = 0; i < dlina && cel; ++i)
            if (Dat(p + i) == konec) cel = false;
        if (!P(cel, "X4", QStringLiteral("%1: record at %2 is cut by an end marker").arg(Imya_Bloka(b)).arg(p - nach))) return v;
        v.push_back(p);
    }
}

// One Data_Put record: section, first lamp, number of lamps, station, track number, class and gap.
// Chitat_Bloki fills it by position, so the members must stay in the word order of the block.
// Class 4 marks a record that does not count as a station track.
struct TPut_Z {
    int sekz, lamp1, kol, st, nomer, klass, interval;
};
// Kept in the order of the block, which matters: Stanz_Puti takes the first match, and Prov_Dsp
// checks the first record and the sequence of the station groups.
std::vector<TPut_Z> puti;

int Stanz_Puti(int s) // Vich_Stanz_Put(s, 1)
{
    // Gives the station of a counted track, or 0 for any other section. Class-4 records are passed
    // over, so S15, which D4 requires to be class 4, yields 0. Callers use the result as a truth
    // value for "is a counted track".
    for (const auto &p : puti)
        if (p.klass != 4 && p.sekz == s) return p.st;
    return 0;
}

/** The tracks a duty officer's group can be laid to. */
std::vector<int> Puti_Gruppi(int g, int st)
{
    // The group g is the topology word less 100. At station 1, with tracks 1 to 7, 101, 102, 103,
    // 105 and the class-4 track 104, group 0 gives 1 to 7, group 10 gives 101, 102, 103 and 105,
    // and group 9 gives those four and 104. A code without a branch of its own gives all counted
    // tracks of the station. A station of 0 matches no valid record and gives an empty list.
    std::vector<int> v;
    for (const auto &p : puti) {
        if (p.st != st) continue;
        if (g == 0 || g == 8) {
            if (p.klass != 4 && p.nomer < 100) v.push_back(p.sekz);
        } else if (g == 9) {
            // Class 4 is let in here, unlike in the other branches. S15 is track 104 of class 4
            // and leads in direction 1 to section 16, whose direction-0 word is 109; without class
            // 4 in group 9 the way back from 16 to 15 would be lost and T2 would fail.
            if (p.nomer > 100) v.push_back(p.sekz);
        } else if (g == 6) {
            // the exit group of Сургут leads onto park 2 only (the junction case names its tracks)
            if (p.klass != 4 && p.nomer != 101 && p.nomer != 103 && p.nomer != 104) v.push_back(p.sekz);
        } else if (g == 10) {
            if (p.klass != 4 && p.nomer > 100) v.push_back(p.sekz);
        } else if (p.klass != 4) {
            v.push_back(p.sekz);
        }
    }
    return v;
}

/** Every next section of s in direction d under some setting (0 = the track ends). */
std::vector<int> Sled(int s, int d)
{
    std::vector<int> v;
    // These two places do not follow the topology words: the station-7 tracks 185 to 192 lead back
    // to both 194 and 195, and 310 leads on to both 311 and 314. They must come before the general
    // reading, which would give only what words 1 to 5 hold.
    if (d == 0 && s >= 185 && s <= 192) return {194, 195};
    if (d == 1 && s == 310) return {311, 314};
    const int w = W(s, d == 1 ? 0 : 3), pl = W(s, d == 1 ? 1 : 4), mn = W(s, d == 1 ? 2 : 5);
    if (w == 0) v.push_back(pl);
    else if (w < 100) {
        // Both branches of a switch count as next sections, because the line rules ask what is
        // possible under some setting. The route walks, which know the switch positions, read the
        // words themselves.
        v.push_back(pl);
        v.push_back(mn);
    } else {
        // The group belongs to the station of the track named in the straight word, so that word
        // must be a counted track (T3). If it is not, the station is 0, the list is empty and a
        // single 0 is put in. The result therefore has at least one element, and Prov_Km relies on
        // that when it takes element 0.
        v = Puti_Gruppi(w - 100, Stanz_Puti(pl));
        if (v.empty()) v.push_back(0);
    }
    // Word 1 of these tracks is 313, yet they can reach 310 as well. Section 310 has group word
    // 105, which leads back to every counted track of its station, so without this extra neighbour
    // T2 would find no way forward from these tracks to 310.
    if (d == 1 && (s == 304 || s == 305 || s == 306 || s == 307 || s == 308 || s == 315 || s == 316)) v.push_back(310);
    return v;
}

/** Length (m) of s on the passage from p (its d0 side) to q (its d1 side). */
int Dlina(int s, int p, int q)
{
    // Word 7 is 0 when both branches are equally long. Otherwise the side with the switch decides:
    // with a switch in word 0 the section being left for tells the branch, with one in word 3 the
    // section come from. With word 2 = 20, length 120 and diverging length 150, a passage to 20
    // counts 150 m and any other 120 m.
    if (W(s, 7) != 0) {
        if (W(s, 0) > 0 && W(s, 0) < 100) return q == W(s, 2) ? W(s, 7) : W(s, 6);
        if (W(s, 3) > 0 && W(s, 3) < 100) return p == W(s, 5) ? W(s, 7) : W(s, 6);
    }
    return W(s, 6);
}

// Filled by Imenovana while Prov_Ssilki runs. The topology, signal, block, speed and kilometre
// rules loop over this set, so they would check nothing if they ran before it was filled.
std::set<int> sekcii;           // every section named anywhere
std::map<int, std::set<QString>> lampi_ist; // lamp -> sources

void Imenovana(int s, const QString &gde)
{
    // Zero stands for "none" in the reference words and is not a reference. A number out of range
    // is reported but still collected; W answers 0 for it, so later rules will report the same
    // section again, for instance T1 for its length.
    if (s == 0) return;
    P(s >= 1 && s < H(3), "R1", QStringLiteral("%1 names section %2 outside 1..%3").arg(gde).arg(s).arg(H(3) - 1));
    sekcii.insert(s);
}
void Lampa(int l, const QString &ist)
{
    // The set keeps names of sources, not occurrences. Two records of the same source name that
    // light one lamp stay a single source, which is why repeated signals are counted separately in
    // Prov_Ssilki.
    if (l == 0) return;
    lampi_ist[l].insert(ist);
}

// ---- file, header, counted blocks ------------------------------------------------------------------

void Prov_Fail(const QByteArray &syroi)
{
    // The markers are counted in the raw bytes of the file, not in the words already read. The
    // closing bracket is part of the pattern, so a block whose name begins with another block's
    // name is not counted for that one, as with Data_Stanz_Name and Data_Stanz_Name_Po.
    for (int b = 0; b < kol_blokov; ++b) {
        const QByteArray m = QByteArray("[") + Imya_Bloka(static_cast<Blok>(b)) + "]";
        int n = 0;
        for (qsizetype i = syroi.indexOf(m); i >= 0; i = syroi.indexOf(m, i + 1)) ++n;
        P(n == 1, "X1", QStringLiteral("marker %1 occurs %2 times").arg(QString::fromLatin1(m)).arg(n));
        P(Nach(static_cast<Blok>(b)) > 0 && Nach(static_cast<Blok>(b)) < 65536, "X1",
          QStringLiteral("%1 starts at %2").arg(Imya_Bloka(static_cast<Blok>(b))).arg(Nach(static_cast<Blok>(b))));
    }
    // Prov_Grafik uses the start of Data_Plan_Form as the limit when it reads the four thread
    // blocks, and the start of Data_Stanz_Name as the limit of the plan. Those limits hold only
    // with the blocks in this order.
    for (Blok b : {Blok::Graf_Pass_Ch, Blok::Graf_Pass_N, Blok::Graf_Gruz_Ch, Blok::Graf_Gruz_N})
        P(Nach(b) < nach_data_plan_form(), "X1", QStringLiteral("%1 stands after Data_Plan_Form").arg(Imya_Bloka(b)));
    P(nach_data_plan_form() < nach_data_stanz_name() && nach_data_stanz_name() < nach_data_stanz_name_po(), "X1",
      QStringLiteral("Data_Plan_Form, Data_Stanz_Name, Data_Stanz_Name_Po out of order"));

    P(H(0) == 1, "H1", QStringLiteral("line variant %1, not 1").arg(H(0)));
    P(H(1) == 13, "H1", QStringLiteral("%1 stations, not 13").arg(H(1)));
    // The pinned words of T6 need this much room: they put switch 24 at section 323, and they name
    // section 350, which is in range only when H(3) is at least 351. The station count of 13 is
    // likewise written into the loops of the rules.
    P(H(2) >= 24, "H1", QStringLiteral("%1 switches, fewer than 24").arg(H(2)));
    P(H(3) >= 351, "H1", QStringLiteral("section table %1, below 351").arg(H(3)));
    P(H(5) >= 1, "H1", QStringLiteral("graph scale 0"));

    // counted blocks end exactly where the next block starts
    const uint32_t vid = nach_data_graph_vid(), q = Dat(vid);
    // With Q views the block holds the count, 3 words for each view, and 4 words for each view at
    // each of 13 stations: 1 + 3Q + 52Q = 1 + 55Q. Two views make 111 words.
    P(Konec_Bloka(Blok::Graph_Vid) - vid == 1 + 55 * q, "X3", QStringLiteral("Data_Graph_Vid has %1 words, not 1 + 55Q").arg(Konec_Bloka(Blok::Graph_Vid) - vid));
    P(Konec_Bloka(Blok::Graph_Fragm) - nach_data_graph_fragm() == 156, "X3", QStringLiteral("Data_Graph_Fragm is not 13 x 12 words"));
    const uint32_t lamp = nach_data_graph_lamp();
    P(Konec_Bloka(Blok::Graph_Lamp) - lamp == 2 + 3u * Dat(lamp + 1), "X3", QStringLiteral("Data_Graph_Lamp is not 2 + 3K words"));
    // Each station has a voice word, a count and that many line section numbers, so a list with
    // two numbers takes 4 words. The size of one list gives the start of the next, and one wrong
    // count shifts all the lists behind it.
    uint32_t p = nach_data_stanz();
    for (int s = 0; s < 13; ++s) p += 2 + Dat(p + 1);
    P(p == Konec_Bloka(Blok::Stanz), "X3", QStringLiteral("Data_Stanz words do not match the 13 lists"));
    P(Konec_Bloka(Blok::Sl_Sekz) - nach_data_sl_sekz() == 13u * (H(3) - 1), "X3", QStringLiteral("Data_Sl_Sekz is not 13 x (H3 - 1) words"));
    for (Blok b : {Blok::Marsh_P, Blok::Marsh_M}) {
        uint32_t r = Nach(b);
        // A station's group starts with the number n of switch words in a route and the number of
        // routes; each route takes 6 fixed words and n more. With n = 3 and 4 routes the group is
        // 2 + 4 * 9 = 38 words. The loop stops at the block end, so a wrong count does not lead
        // the reading on through further stations.
        for (int s = 0; s < 13 && r < Konec_Bloka(b); ++s) r += 2 + Dat(r + 1) * (Dat(r) + 6u);
        P(r == Konec_Bloka(b), "X3", QStringLiteral("%1 groups do not fill the block").arg(Imya_Bloka(b)));
    }
    // names
    P(stanz_name.size() == 31 && stanz_name_po.size() == 31, "X5", QStringLiteral("%1 / %2 names, not 31").arg(stanz_name.size()).arg(stanz_name_po.size()));
    // Set as soon as one name carries "&". A name may hold at most one, and it is removed before
    // the first 13 names are compared with the expected station names.
    bool amp = false;
    for (const TMassiv<QString> *m : {&stanz_name, &stanz_name_po})
        for (size_t i = 0; i < m->size(); ++i) {
            const QString &n = (*m)[i];
            bool ok = !n.isEmpty() && n.count('&') <= 1;
            for (QChar c : n) {
                const char16_t u = c.unicode();
                // The two ranges and single codes are the Russian letters: 0x410 to 0x44F covers А
                // to я, while Ё (0x401) and ё (0x451) lie outside that range in Unicode and have
                // to be named on their own.
                ok = ok && ((u >= 0x410 && u <= 0x44F) || u == 0x401 || u == 0x451 || (u >= 'A' && u <= 'Z') ||
                            (u >= 'a' && u <= 'z') || (u >= '0' && u <= '9') || u == ' ' || u == '-' || u == '&');
            }
            amp = amp || n.contains('&');
            P(ok, "X5", QStringLiteral("name %1 \"%2\" has a character outside the set").arg(i + 1).arg(n));
        }
    P(amp, "X5", QStringLiteral("no name carries \"&\""));
    const char *imena[13] = {"Нижневартовск-I", "Нижневартовск-II", "Мегион", "Урьевский", "Лангепас", "Чумпас",
                             "Ульт-Ягун", "Вач-Ягун", "Сурмятин", "Почекуйка", "Силинский", "Сургут", "Ингуягун"};
    // Entry i belongs to station i + 1. The second condition keeps the index inside a list that is
    // too short, which X5 has reported above; names 14 to 31 are only checked for their
    // characters.
    for (int i = 0; i < 13 && static_cast<size_t>(i) < stanz_name.size(); ++i)
        P(QString(stanz_name[static_cast<size_t>(i)]).remove('&') == QString::fromUtf8(imena[i]), "X5",
          QStringLiteral("station %1 is named \"%2\"").arg(i + 1).arg(stanz_name[static_cast<size_t>(i)]));
}

// ---- the blocks read once for the other rules ---------------------------------------------------------

struct TPereg_Z {
    // One Data_Graph_Peregon record: its two stations, two pairs of coordinates, ris, the first
    // arrow lamp of each direction, the first and last lamp, and the first section. Chitat_Bloki
    // stores the 12 words by position, so all members must remain int and in this order.
    int ot, do_, dx1, dy1, dx2, dy2, ris, ech, en, l1, l2, s1;
    // Lamps and block sections run in parallel: section s1 + j is painted by lamp l1 + j, so the
    // lamp range also gives the number of block sections.
    int n() const { return l2 - l1 + 1; }
};
std::vector<TPereg_Z> peregi;
// Line sections are numbered from 1 here while peregi is indexed from 0. Line section 1, which
// starts at S17 and has two blocks, gives 17 -> 1 and 18 -> 1.
std::map<int, int> blok_pereg; // block section -> line section

void Chitat_Bloki()
{
    // The three tables are emptied and read anew. puti and peregi keep only whole records, as
    // Zapisi returns them, so a damaged block makes them shorter rather than wrong.
    puti.clear();
    for (uint32_t p : Zapisi(Blok::Put, nach_data_put(), 7))
        puti.push_back({Dat(p), Dat(p + 1), Dat(p + 2), Dat(p + 3), Dat(p + 4), Dat(p + 5), Dat(p + 6)});
    peregi.clear();
    for (uint32_t p : Zapisi(Blok::Graph_Peregon, nach_data_graph_peregon(), 12)) {
        TPereg_Z z;
        int *f = &z.ot;
        for (int i = 0; i < 12; ++i) f[i] = Dat(p + static_cast<uint32_t>(i));
        peregi.push_back(z);
    }
    blok_pereg.clear();
    for (size_t k = 0; k < peregi.size(); ++k)
        for (int j = 0; j < peregi[k].n(); ++j) blok_pereg[peregi[k].s1 + j] = static_cast<int>(k) + 1;
}

// ---- the route tables, walked once ---------------------------------------------------------------------

struct TMarsh_Z {
    // One route: station, start and end key, approach section, last section and direction. The
    // direction is the parity of the start key's tens digit: key 12 gives 1 % 2 = 1 and key 42
    // gives 4 % 2 = 0.
    int st, k1, k2, podhod, posl, d;
    std::map<int, int> pol;   ///< switch -> required position
    std::vector<int> put;     ///< the walk, approach section excluded, as the route's own words lead it
};
std::vector<TMarsh_Z> marsh[2]; // 0 train routes, 1 shunting routes
// Worked out by Chitat_Marshruti from both route tables, so it has to be ready before the
// topology, shunting, signal and block rules, which treat these sections differently.
std::set<int> tupiki_man;       // spurs: sections that only shunting routes reach

void Chitat_Marshruti()
{
    for (int t : {0, 1}) {
        marsh[t].clear();
        const Blok b = t == 0 ? Blok::Marsh_P : Blok::Marsh_M;
        uint32_t r = Nach(b);
        // The bounds are tested before each group and each route, because Prov_Fail only reports
        // wrong group sizes and does not stop the run. A group cut by the block end yields the
        // routes that still fit.
        for (int st = 1; st <= 13 && r + 2 <= Konec_Bloka(b); ++st) {
            const int n = Dat(r), kol = Dat(r + 1);
            uint32_t m = r + 2;
            for (int i = 0; i < kol && m + 6 + n <= Konec_Bloka(b); ++i, m += 6u + static_cast<uint32_t>(n)) {
                TMarsh_Z z{st, Dat(m), Dat(m + 1), Dat(m + 4), Dat(m + 5), (Dat(m) / 10) % 2, {}, {}};
                for (int j = 0; j < n; ++j) {
                    const int w = Dat(m + 6u + static_cast<uint32_t>(j));
                    // A switch word is 100 * position + number: 5 lays switch 5 to position 0,
                    // normal, and 105 lays it to position 1, reverse. Zero words are empty places.
                    if (w) z.pol[w % 100] = w / 100;
                }
                // The walk starts at the approach section and takes the diverging word only for a
                // switch that the route lays reverse; a switch the route does not name reads as 0.
                // At a group word it goes on by the straight word. Ten steps bound it, so bad data
                // that runs in a circle cannot hang the reader; whether the last section was
                // reached is judged by T7.
                for (int s = z.podhod, shag = 0; s != z.posl && s != 0 && shag < 10; ++shag) {
                    const int w = W(s, z.d == 1 ? 0 : 3);
                    s = W(s, (z.d == 1 ? 1 : 4) + (w > 0 && w < 100 && z.pol[w] == 1 ? 1 : 0));
                    z.put.push_back(s);
                }
                marsh[t].push_back(z);
            }
            r = m;
        }
    }
    // Collects every section of the train routes, approach sections included. What the shunting
    // routes touch beyond that is a spur. The 0 that a broken walk may leave at its end is kept
    // out of the spur set.
    std::set<int> poezdnie;
    for (const auto &z : marsh[0]) {
        poezdnie.insert(z.podhod);
        poezdnie.insert(z.put.begin(), z.put.end());
    }
    tupiki_man.clear();
    for (const auto &z : marsh[1]) {
        if (!poezdnie.count(z.podhod)) tupiki_man.insert(z.podhod);
        for (int s : z.put)
            if (!poezdnie.count(s) && s != 0) tupiki_man.insert(s);
    }
}

// ---- references and lamp sources ---------------------------------------------------------------------

void Prov_Ssilki()
{
    const int F = Dat(nach_data_graph_lamp()), K = Dat(nach_data_graph_lamp() + 1);
    // The lamps from F to F + K - 1 have their coordinates in Data_Graph_Lamp, and F + K is the
    // number of lamps. Signal 612 is required by T6, so at least 613 lamps are needed for it to
    // exist.
    P(F >= 104 && F <= 270, "R2", QStringLiteral("F = %1 outside 104..270").arg(F));
    P(F + K >= 613, "R2", QStringLiteral("F + K = %1 below 613").arg(F + K));
    for (uint32_t p : Zapisi(Blok::Sekz, nach_data_sekz(), 2)) {
        Imenovana(Dat(p), QStringLiteral("Data_Sekz"));
        Lampa(Dat(p + 1), QStringLiteral("Data_Sekz"));
    }
    for (const auto &t : puti) {
        Imenovana(t.sekz, QStringLiteral("Data_Put"));
        for (int i = 0; i < t.kol; ++i) Lampa(t.lamp1 + i, QStringLiteral("Data_Put"));
        P(t.kol >= 1, "D4", QStringLiteral("Data_Put section %1 has no lamp").arg(t.sekz));
        // Station 13 has no counted tracks; it may appear in Data_Put only with a class-4 record.
        P(t.st >= 1 && t.st <= 13 && (t.st != 13 || t.klass == 4), "R8", QStringLiteral("Data_Put section %1 station %2").arg(t.sekz).arg(t.st));
    }
    const uint32_t ns = nach_data_str();
    // The block begins with the sizes of three lamp lists, the same for every record. A record is
    // section, switch, station and then all three lists: with sizes 1, 2 and 2 it is 3 + 5 = 8
    // words long.
    const uint32_t l0 = Dat(ns), l1 = Dat(ns + 1), l2 = Dat(ns + 2), dl = 3 + l0 + l1 + l2;
    std::set<int> strelki;
    for (uint32_t p : Zapisi(Blok::Str, ns + 3, dl)) {
        Imenovana(Dat(p), QStringLiteral("Data_Str"));
        P(Dat(p + 1) >= 1 && Dat(p + 1) <= H(2) && Dat(p + 1) < 256, "R5", QStringLiteral("Data_Str switch %1").arg(Dat(p + 1)));
        P(Dat(p + 2) >= 1 && Dat(p + 2) <= 13, "R8", QStringLiteral("Data_Str station %1").arg(Dat(p + 2)));
        // The switch may stand on either side of its section, so word 0 or word 3 must name it.
        // This ties the painting table to the topology the trains run on.
        P(W(Dat(p), 0) == Dat(p + 1) || W(Dat(p), 3) == Dat(p + 1), "T4",
          QStringLiteral("Data_Str section %1 does not carry switch %2").arg(Dat(p)).arg(Dat(p + 1)));
        strelki.insert(Dat(p + 1));
        for (uint32_t i = 3; i < dl; ++i) Lampa(Dat(p + i), QStringLiteral("Data_Str"));
    }
    for (int s = 1; s <= H(2); ++s) P(strelki.count(s) == 1, "R5", QStringLiteral("switch %1 has no Data_Str record").arg(s));
    for (uint32_t p : Zapisi(Blok::Gr_Str, nach_data_gr_str(), 4)) {
        P(Dat(p) != 3 || Dat(p + 3) != 0, "R1", QStringLiteral("type-3 group without C"));
        for (int i = 1; i <= 3; ++i) Imenovana(Dat(p + static_cast<uint32_t>(i)), QStringLiteral("Data_Gr_Str"));
    }
    std::set<int> mig;
    const auto mz = Zapisi(Blok::Mig_Lamp, nach_data_mig_lamp(), 1);
    for (uint32_t p : mz) {
        // The insert tells in one step whether the lamp is new. The lamp then gets the source
        // "key", so a flashing lamp that is also painted by a section or a signal will fail R3.
        P(mig.insert(Dat(p)).second, "R7", QStringLiteral("lamp %1 twice in Data_Mig_Lamp").arg(Dat(p)));
        Lampa(Dat(p), QStringLiteral("key"));
    }
    P(mz.size() <= 255, "R7", QStringLiteral("%1 flashing lamps").arg(mz.size()));
    for (uint32_t p : Zapisi(Blok::Zakr_Sv, nach_data_zakr_sv(), 2)) Imenovana(Dat(p + 1), QStringLiteral("Data_Zakr_Sv"));
    for (uint32_t p : Zapisi(Blok::Podhod_Form, nach_data_podhod_form(), 4)) Imenovana(Dat(p + 2), QStringLiteral("Data_Podhod_Form"));
    for (size_t k = 0; k < peregi.size(); ++k) {
        const TPereg_Z &z = peregi[k];
        for (int j = 0; j < z.n(); ++j) {
            Imenovana(z.s1 + j, QStringLiteral("line section %1").arg(k + 1));
            Lampa(z.l1 + j, QStringLiteral("block"));
        }
        // Each direction has two arrow lamps with consecutive numbers. A record with 0 for the
        // first one would still name lamp 1, which R2 reports as a station slot.
        for (int a : {z.ech, z.ech + 1, z.en, z.en + 1}) Lampa(a, QStringLiteral("arrow %1.%2").arg(k + 1).arg(a));
    }
    const uint32_t fr = nach_data_graph_fragm();
    for (int i = 0; i < 13; ++i) {
        Lampa(Dat(fr + 12u * i + 9), QStringLiteral("permission"));
        Lampa(Dat(fr + 12u * i + 10), QStringLiteral("permission"));
    }
    for (int s = 1; s < H(3); ++s) {
        for (int k : {1, 2, 4, 5}) Imenovana(W(s, k), QStringLiteral("Data_Sl_Sekz %1 word %2").arg(s).arg(k));
        Lampa(W(s, 8), QStringLiteral("signal"));
        Lampa(W(s, 9), QStringLiteral("signal"));
    }
    // R3: a signal lamp stands in several w8/w9 words only where the program shares it
    std::map<int, int> sv_kol;
    // Counts in how many words a signal stands. lampi_ist cannot show this, as all signals share
    // one source name. A signal may stand at several ends only if listed in obsh; 606, 608, 610
    // and 612, for example, are shared by whole groups of tracks according to L8 and T6.
    for (int s = 1; s < H(3); ++s)
        for (int k : {8, 9})
            if (W(s, k)) ++sv_kol[W(s, k)];
    const std::set<int> obsh = {271, 307, 606, 608, 610, 612};
    for (const auto &[l, n] : sv_kol) P(n == 1 || obsh.count(l), "R3", QStringLiteral("signal %1 stands at %2 section ends").arg(l).arg(n));
    // R3: one source per lamp (shared signals are one source), and every lamp below kol_lamp
    for (const auto &[l, ist] : lampi_ist) {
        P(l < F + K, "R2", QStringLiteral("lamp %1 >= kol_lamp %2").arg(l).arg(F + K));
        P(l >= 104, "R2", QStringLiteral("lamp %1 is a station slot").arg(l));
        // lampi_ist is complete only now, after all blocks have been gone through. A lamp with two
        // names here would be painted by two parts of the data, each overriding the other.
        QStringList s(ist.begin(), ist.end());
        P(ist.size() == 1, "R3", QStringLiteral("lamp %1 has several sources: %2").arg(l).arg(s.join(", ")));
    }
    // R4: one painting source per section
    std::map<int, int> ist;
    // A section gets its colour from Data_Sekz, Data_Put, a line section or Data_Str. The first
    // check finds sections painted twice, the second sections that are named somewhere but painted
    // nowhere.
    for (uint32_t p : Zapisi(Blok::Sekz, nach_data_sekz(), 2)) ++ist[Dat(p)];
    for (const auto &t : puti) ++ist[t.sekz];
    for (const auto &[s, k] : blok_pereg) ++ist[s];
    for (uint32_t p : Zapisi(Blok::Str, ns + 3, dl)) ++ist[Dat(p)];
    for (const auto &[s, n] : ist) P(n == 1, "R4", QStringLiteral("section %1 in %2 painting sources").arg(s).arg(n));
    for (int s : sekcii) P(ist.count(s) == 1, "R4", QStringLiteral("section %1 has no painting source").arg(s));
}

// ---- topology ------------------------------------------------------------------------------------

void Prov_Topologiya()
{
    for (int s : sekcii) {
        P(W(s, 6) >= 1 && W(s, 6) <= 6553, "T1", QStringLiteral("section %1 length %2").arg(s).arg(W(s, 6)));
        // Values 1 to 99 in word 0 or 3 are switch numbers and values from 100 are track groups.
        // Only a switch gives a section a diverging branch with a length of its own.
        const bool str = (W(s, 0) > 0 && W(s, 0) < 100) || (W(s, 3) > 0 && W(s, 3) < 100);
        P(W(s, 7) == 0 || str, "T1", QStringLiteral("section %1 has a diverging length but no switch").arg(s));
        for (int k : {0, 3}) {
            const int w = W(s, k);
            P(w < 100 ? w <= H(2) : (w >= 100 && w <= 114 && w != 107), "R6", QStringLiteral("section %1 word %2 = %3").arg(s).arg(k).arg(w));
            if (w >= 100) {
                const int pr = W(s, k + 1);
                P(W(s, 7) == 0 && Stanz_Puti(pr) > 0, "T3", QStringLiteral("group section %1: straight route %2 is no counted track").arg(s).arg(pr));
                // The other side of a group section may be plain or a second group, as at section
                // 16 with words 108 and 109, but not a switch.
                P(W(s, k == 0 ? 3 : 0) == 0 || W(s, k == 0 ? 3 : 0) >= 100, "T3", QStringLiteral("group section %1 has a switch on its other side").arg(s));
            }
        }
        const bool gr = W(s, 0) >= 100 || W(s, 3) >= 100;
        P(W(s, 10) >= 1 && W(s, 10) <= 91 && W(s, 11) >= 1 && W(s, 11) <= 91, "L6", QStringLiteral("section %1 limits %2/%3").arg(s).arg(W(s, 10)).arg(W(s, 11)));
        if (str || gr) P(W(s, 12) >= 1 && W(s, 12) <= 91, "L6", QStringLiteral("section %1 diverging limit %2").arg(s).arg(W(s, 12)));
        // T2 reciprocity
        for (int d : {0, 1})
            for (int t : Sled(s, d)) {
                // If t can follow s in direction d, then s must be among the sections that follow
                // t in the other direction. Section 1 leads to 9, and 9 leads back by group 0, so
                // section 1 has to be a counted track with a number below 100.
                if (t == 0) continue;
                const auto nazad = Sled(t, 1 - d);
                P(std::find(nazad.begin(), nazad.end(), s) != nazad.end(), "T2",
                  QStringLiteral("%1 follows %2 in direction %3, but not back").arg(t).arg(s).arg(d));
            }
    }
    // T5 dead ends
    const std::set<std::pair<int, int>> tupiki = {{15, 0}, {19, 0}, {321, 0}, {322, 0}, {312, 1}, {313, 1}, {314, 1}};
    for (int s : sekcii)
        for (int d : {0, 1}) {
            // A 0 among the next sections means that the track can end there. For a spur, one end
            // is allowed: if direction 1 gives {0} and direction 0 a section, the end in direction
            // 1 is right, while an end in direction 0 as well would fail on both sides.
            const auto v = Sled(s, d);
            const bool konec_puti = std::find(v.begin(), v.end(), 0) != v.end();
            // a spur ends towards the outside of its station: the track ends there and nowhere else
            const bool tupik = tupiki.count({s, d}) == 1 || (tupiki_man.count(s) && Sled(s, 1 - d) != std::vector<int>{0});
            P(konec_puti == tupik, "T5",
              QStringLiteral("section %1 direction %2: %3").arg(s).arg(d).arg(konec_puti ? "the track ends here" : "the line should end here"));
        }
    // T5 no directed cycle
    for (int d : {0, 1}) {
        // Depth-first search with three states: 0 not visited, 1 on the current way, 2 finished.
        // Coming upon a section in state 1 means the way has closed on itself. The two directions
        // are searched separately, since going forth and back over one section is no cycle.
        std::map<int, int> cvet;
        std::function<bool(int)> dfs = [&](int s) {
            cvet[s] = 1;
            for (int t : Sled(s, d)) {
                if (t == 0) continue;
                if (cvet[t] == 1) return false;
                if (cvet[t] == 0 && !dfs(t)) return false;
            }
            cvet[s] = 2;
            return true;
        };
        for (int s : sekcii)
            if (cvet[s] == 0) P(dfs(s), "T5", QStringLiteral("a directed cycle in direction %1 through %2").arg(d).arg(s));
    }
    // T6 pinned words: section, word, value
    const int zakr[][3] = {
        {1, 1, 9}, {1, 4, 16}, {1, 6, 1000}, {1, 8, 271}, {1, 9, 608}, {9, 0, 0}, {9, 1, 8}, {9, 3, 100}, {8, 1, 17},
        {8, 4, 9}, {16, 0, 108}, {16, 3, 109}, {16, 7, 0}, {14, 0, 110}, {14, 3, 0}, {14, 4, 19}, {15, 1, 16},
        {15, 4, 0}, {15, 8, 607}, {19, 1, 14}, {19, 4, 0}, {19, 8, 605}, {17, 1, 18}, {17, 4, 8}, {17, 9, 270},
        {50, 0, 111}, {50, 4, 71}, {51, 1, 78}, {51, 3, 112}, {71, 1, 50}, {71, 4, 70}, {78, 1, 79}, {78, 4, 51},
        {70, 1, 71}, {70, 8, 288}, {79, 4, 78}, {79, 9, 289}, {112, 0, 113}, {112, 4, 111}, {128, 1, 136},
        {128, 3, 114}, {111, 1, 112}, {111, 4, 110}, {136, 1, 137}, {136, 4, 128}, {110, 1, 111}, {110, 8, 298},
        {137, 4, 136}, {137, 9, 299}, {194, 0, 101}, {194, 4, 183}, {195, 0, 102}, {195, 4, 184}, {204, 1, 193},
        {204, 3, 103}, {183, 1, 194}, {183, 4, 182}, {184, 1, 195}, {184, 4, 350}, {193, 1, 205}, {193, 4, 204},
        {182, 1, 183}, {182, 8, 308}, {350, 1, 184}, {350, 8, 312}, {205, 4, 193}, {205, 9, 309}, {309, 0, 104},
        {309, 4, 300}, {300, 1, 309}, {300, 4, 299}, {299, 1, 300}, {299, 8, 344}, {310, 0, 0}, {310, 1, 311},
        {310, 3, 105}, {310, 4, 303}, {311, 1, 312}, {311, 4, 310}, {311, 9, 611}, {312, 1, 0}, {312, 4, 311},
        {312, 9, 0}, {313, 0, 0}, {313, 1, 0}, {313, 3, 106}, {314, 1, 0}, {314, 4, 310}, {321, 1, 323},
        {321, 4, 0}, {321, 8, 609}, {322, 1, 323}, {322, 4, 0}, {323, 1, 324}, {323, 3, 24},
        {323, 4, 322}, {323, 5, 321}, {324, 1, 325}, {324, 4, 323}, {325, 4, 324},
    };
    // Each triple is section, word and the value it must have. {323, 3, 24}, {323, 4, 322} and
    // {323, 5, 321} together say that switch 24 of section 323 leads in direction 0 straight to
    // 322 and diverging to 321.
    for (const auto &z : zakr)
        P(W(z[0], z[1]) == z[2], "T6", QStringLiteral("section %1 word %2 = %3, must be %4").arg(z[0]).arg(z[1]).arg(W(z[0], z[1])).arg(z[2]));
    // Only direction 1 is pinned for the next section. In direction 0 Sled answers 194 and 195 for
    // these tracks without looking at their words.
    for (int s = 185; s <= 192; ++s)
        P(W(s, 1) == 204 && W(s, 8) != 0 && W(s, 9) != 0, "T6", QStringLiteral("station-7 track %1: w1 = 204, signals at both ends").arg(s));
    for (int s : {304, 305, 306, 307, 308, 315, 316})
        P(W(s, 1) == 313 && W(s, 4) == 309 && W(s, 8) == 612 && W(s, 9) != 0, "T6", QStringLiteral("Сургут track %1").arg(s));
    for (int s : {301, 302, 303})
        P(W(s, 1) == 310 && W(s, 4) == 309 && W(s, 8) == 610 && W(s, 9) != 0, "T6", QStringLiteral("Сургут track %1").arg(s));
}

// ---- routes --------------------------------------------------------------------------------------

void Prov_Marshruti()
{
    // every route between a line section and the tracks is equally long (track lengths aside)
    std::map<std::pair<int, int>, std::set<long>> marsh_dlina;
    for (Blok b : {Blok::Marsh_P, Blok::Marsh_M}) {
        uint32_t r = Nach(b);
        for (int st = 1; st <= 13 && r < Konec_Bloka(b); ++st) {
            const int n = Dat(r), kol = Dat(r + 1);
            // At the stations with a duty officer, and at station 13, both route tables must be
            // empty; their groups still take up the two leading words.
            if (st == 1 || st == 3 || st == 5 || st == 7 || st == 12 || st == 13)
                P(kol == 0, "D3", QStringLiteral("%1: station %2 of a duty officer has routes").arg(Imya_Bloka(b)).arg(st));
            uint32_t m = r + 2;
            for (int i = 0; i < kol; ++i, m += 6u + static_cast<uint32_t>(n)) {
                const int k1 = Dat(m), k2 = Dat(m + 1), podhod = Dat(m + 4), posl = Dat(m + 5);
                const int d = (k1 / 10) % 2;
                std::map<int, int> pol;
                // Empty places may stand only at the end of the switch list: 3, 104, 0, 0 is
                // accepted, while 3, 0, 104 is not. Each other word must name an existing switch
                // with position 0 or 1.
                bool nuli = false, ok_slova = true;
                for (int j = 0; j < n; ++j) {
                    const int w = Dat(m + 6u + static_cast<uint32_t>(j));
                    if (w == 0) { nuli = true; continue; }
                    ok_slova = ok_slova && !nuli && w % 100 >= 1 && w % 100 <= H(2) && w / 100 <= 1;
                    pol[w % 100] = w / 100;
                }
                const QString gde = QStringLiteral("station %1 route %2->%3").arg(st).arg(k1).arg(k2);
                P(ok_slova, "R5", gde + QStringLiteral(": switch words"));
                P(Dat(m + 2) < kol_mig_lamp && Dat(m + 3) < kol_mig_lamp, "R7", gde + QStringLiteral(": flash index"));
                // The start signal stands at the end of the approach section that faces the route:
                // word 8 in direction 1, word 9 in direction 0. Shunting routes get the same
                // demand in Prov_Manevri.
                if (b == Blok::Marsh_P) P(W(podhod, d == 1 ? 8 : 9) != 0, "T7", gde + QStringLiteral(": no start signal"));
                int s = podhod, shag = 0;
                while (s != posl && s != 0 && shag < 10) {
                    const int w = W(s, d == 1 ? 0 : 3);
                    s = W(s, (d == 1 ? 1 : 4) + (w > 0 && w < 100 && pol[w] == 1 ? 1 : 0));
                    ++shag;
                }
                P(s == posl, "T7", gde + QStringLiteral(": the walk does not reach %1").arg(posl));
                // the same walk through the program's own topology query, with the route's switches laid
                for (size_t k = 1; k < Strel.Count(); ++k) Strel.Item(k).polojenie = 0;
                // All switches are set to 0 just before this, so a route does not inherit
                // positions from the one checked before it. The positions go into the program's
                // own switch table, because Vich_Sl_Sekz takes its answer from there.
                for (const auto &[sw, poz] : pol)
                    if (sw >= 1 && static_cast<size_t>(sw) < Strel.Count()) Strel.Item(static_cast<size_t>(sw)).polojenie = static_cast<uint8_t>(poz);
                int t = podhod;
                long dlina = 0;
                // Adds up the sections between the approach and the last one, leaving both out. A
                // route A, B, C, D with approach A and last section D counts B + C, so unequal
                // track lengths do not disturb the comparison in L5.
                for (shag = 0; t != posl && t != 0 && shag < 10; ++shag) {
                    t = Vich_Sl_Sekz(t, d);
                    if (t != posl) dlina += Vich_Dlina_Sekz(t);
                }
                P(t == posl, "T7", gde + QStringLiteral(": Vich_Sl_Sekz does not lead to %1").arg(posl));
                if (b == Blok::Marsh_P) P(Prov_Sv_Otkr(podhod, d) == false, "T7", gde + QStringLiteral(": start signal open before any route"));
                // The key is the one at the line side, in column 1 or 4, whichever end of the
                // route it is: 12->23 is filed under 12 and 23->42 under 42. All lengths under one
                // key go into a set, which must end up with a single value.
                marsh_dlina[{st, (k1 / 10 == 1 || k1 / 10 == 4) ? k1 : k2}].insert(dlina); // the throat between block and track
            }
            r = m;
        }
    }
    for (const auto &[k, v] : marsh_dlina)
        P(v.size() == 1, "L5", QStringLiteral("station %1: routes from key %2 differ in length").arg(k.first).arg(k.second));
}

// ---- shunting: spurs, shunting routes of their own, crossovers -------------------------------------------

void Prov_Manevri()
{
    // M1: the spurs: reached by shunting routes only, at trainee stations, with a shunting signal towards the
    // station; the shunting table holds every train route with the same switches and routes of its own
    std::map<int, std::set<int>> kl_stanz; // station -> spur keys used
    std::set<std::tuple<int, int, int>> poezdnie;
    // Routes are compared by station and both keys. A shunting route with the same triple as a
    // train route needs only its start signal here; the others count as routes of their own and
    // must lead to or from a spur.
    for (const auto &z : marsh[0]) poezdnie.insert({z.st, z.k1, z.k2});
    std::set<int> stanz_svoi;
    for (const auto &z : marsh[1]) {
        const QString gde = QStringLiteral("station %1 shunting route %2->%3").arg(z.st).arg(z.k1).arg(z.k2);
        P(W(z.podhod, z.d == 1 ? 8 : 9) != 0, "M1", gde + QStringLiteral(": no start signal"));
        if (poezdnie.count({z.st, z.k1, z.k2})) continue;
        stanz_svoi.insert(z.st);
        // Entrance keys in column 1 or 4 whose last digit is not 1 are the spur keys. Taken over
        // all stations, exactly 12, 13, 42 and 43 must be in use.
        for (int k : {z.k1, z.k2})
            if ((k / 10 == 1 || k / 10 == 4) && k % 10 != 1) kl_stanz[z.st].insert(k);
        // a route of its own runs between a track end and an entrance key (columns 1, 4) that is a spur
        const bool k_vhod = z.k1 / 10 == 1 || z.k1 / 10 == 4 || z.k2 / 10 == 1 || z.k2 / 10 == 4;
        P(k_vhod && (tupiki_man.count(z.podhod) || tupiki_man.count(z.posl)), "M1", gde + QStringLiteral(": leads to no spur"));
    }
    for (int s : tupiki_man) {
        P(Stanz_Puti(s) == 0 && W(s, 6) >= 150, "M1", QStringLiteral("spur %1: a counted track, or shorter than 150 m").arg(s));
        // If the track ends in direction 0, the station lies in direction 1, and the signal must
        // then be in word 8; otherwise it must be in word 9.
        const int d = Sled(s, 0) == std::vector<int>{0} ? 1 : 0; // towards the station
        P(W(s, d == 1 ? 8 : 9) != 0, "M1", QStringLiteral("spur %1 has no shunting signal towards its station").arg(s));
    }
    std::set<int> vse_kl;
    for (const auto &[st, k] : kl_stanz) vse_kl.insert(k.begin(), k.end());
    P(stanz_svoi.size() >= 4 && vse_kl == std::set<int>{12, 13, 42, 43}, "M1",
      QStringLiteral("shunting routes of their own at %1 stations, spur keys used: %2").arg(stanz_svoi.size()).arg(vse_kl.size()));
    // between tracks: from a track into a spur and out of it onto another track
    bool mezhdu = false;
    // Looks for two routes of one station that join in a spur: the first ends there and the second
    // begins there, while their outer ends are two different counted tracks. One such pair in the
    // whole data set is enough.
    for (const auto &a : marsh[1])
        for (const auto &b : marsh[1])
            mezhdu = mezhdu || (a.st == b.st && a.posl == b.podhod && tupiki_man.count(a.posl) && Stanz_Puti(a.podhod) &&
                                Stanz_Puti(b.posl) && a.podhod != b.posl);
    P(mezhdu, "M1", QStringLiteral("no shunting move from one track to another over a spur"));

    // M2: the groups: crossovers of two switch sections of one station, next to each other over the diverging
    // branches; a route over the crossover lays both switches reverse, one over either switch alone lays it normal
    const auto gr = Zapisi(Blok::Gr_Str, nach_data_gr_str(), 4);
    P(gr.size() >= 4, "M2", QStringLiteral("%1 switch groups").arg(gr.size()));
    // Returns the switch of a section from whichever side has one, or 0 if it has none. A group
    // code is not taken for a switch.
    auto strelka = [](int s) {
        for (int k : {0, 3})
            if (W(s, k) > 0 && W(s, k) < 100) return W(s, k);
        return 0;
    };
    for (uint32_t g : gr) {
        const int tip = Dat(g), a = Dat(g + 1), b = Dat(g + 2), c = Dat(g + 3);
        const QString gde = QStringLiteral("group %1 - %2").arg(a).arg(b);
        const int na = strelka(a), nb = strelka(b);
        P(tip == 2 && c == 0 && na && nb && na != nb, "M2", gde + QStringLiteral(": not a crossover of two switches (type %1)").arg(tip));
        const TRec_Data_Str *za = Find_Data_Str(a), *zb = Find_Data_Str(b);
        P(za && zb && za->nom_stanz == zb->nom_stanz && za->nom_str == na && zb->nom_str == nb, "M2", gde + QStringLiteral(": not switch sections of one station"));
        // the diagonal: a's diverging neighbour is b and b's is a
        auto minus = [](int s) { return W(s, 0) > 0 && W(s, 0) < 100 ? W(s, 2) : W(s, 5); };
        // Word 2 is the diverging neighbour when the switch is on the direction-1 side, word 5
        // when it is on the other. Both sections have to name each other there, otherwise the two
        // switches do not form one diagonal.
        P(minus(a) == b && minus(b) == a, "M2", gde + QStringLiteral(": the sections do not meet over their diverging branches"));
        for (int t : {0, 1})
            for (const auto &z : marsh[t]) {
                // The approach section is not part of put and has to be asked for separately. A
                // route that touches both sections runs over the diagonal and needs both switches
                // at 1; a route that touches only one passes straight and needs that switch at 0.
                const bool ea = std::count(z.put.begin(), z.put.end(), a) || z.podhod == a, eb = std::count(z.put.begin(), z.put.end(), b) || z.podhod == b;
                if (!ea && !eb) continue;
                const bool oba = ea && eb;
                const QString m = QStringLiteral(" route %1->%2 at station %3").arg(z.k1).arg(z.k2).arg(z.st);
                if (oba) P(z.pol.count(na) && z.pol.count(nb) && z.pol.at(na) == 1 && z.pol.at(nb) == 1, "M2", gde + m + QStringLiteral(": crosses over with a switch not reverse"));
                else P(z.pol.count(ea ? na : nb) && z.pol.at(ea ? na : nb) == 0, "M2", gde + m + QStringLiteral(": passes a crossover switch not laid normal"));
            }
    }
}

// ---- signals and lengths -------------------------------------------------------------------------

void Prov_Signali()
{
    // L2: the section ahead of a signal leads back to the signal's section under some setting
    for (int s : sekcii)
        for (int d : {0, 1}) {
            // For each signal a section ahead is sought from which the opposite direction can lead
            // back to the signal's own section. One such neighbour is enough, because with
            // switches not every setting leads there.
            if (W(s, d == 1 ? 8 : 9) == 0) continue;
            bool ok = false;
            for (int t : Sled(s, d))
                if (t != 0)
                    for (int u : Sled(t, 1 - d)) ok = ok || u == s;
            P(ok, "L2", QStringLiteral("signal %1 of section %2: no setting leads back").arg(W(s, d == 1 ? 8 : 9)).arg(s));
        }
    for (int s : sekcii)
        for (int k : {8, 9})
            if (W(s, k) != 0 && !tupiki_man.count(s)) // the shunting signals of the spurs are no train's business
                P(W(s, 6) >= 1000, "L1", QStringLiteral("signal %1 at section %2 of %3 m").arg(W(s, k)).arg(s).arg(W(s, 6)));
    // Prov_Bloki takes a section of 1000 m or more for a block section. These short sections must
    // stay below that length, or they would be counted as blocks, while L1 demands at least 1000 m
    // wherever a train signal stands.
    for (int s : {8, 9, 14, 16, 50, 51, 71, 78, 111, 112, 128, 136, 183, 184, 193, 194, 195, 204, 300, 309, 310, 323, 324})
        P(W(s, 6) < 1000, "L3", QStringLiteral("section %1 must be shorter than 1000 m").arg(s));
    for (const auto &t : puti)
        if (t.klass != 4 && (t.st == 1 || t.st == 3 || t.st == 5 || t.st == 7 || t.st == 12))
            P(W(t.sekz, 6) >= 1000 && W(t.sekz, 8) != 0 && W(t.sekz, 9) != 0, "L4/L8", QStringLiteral("track section %1 of station %2").arg(t.sekz).arg(t.st));
    for (int s : {15, 19, 311, 312, 321, 322}) P(W(s, 6) >= 1000, "L4", QStringLiteral("section %1 shorter than 1000 m").arg(s));
    // an exit holds the longest train (994 m) with its head still 500 m short of the end, and a margin
    for (int s : {15, 19, 322, 313, 314}) P(W(s, 6) >= 1500, "L4", QStringLiteral("exit section %1 shorter than 1500 m").arg(s));
    for (const auto &[s, k] : blok_pereg) P(W(s, 6) >= 1000, "L4", QStringLiteral("block section %1 of %2 m").arg(s).arg(W(s, 6)));
    // The key is station * 1000, plus 1 for track numbers above 100: 1000 holds the lengths of
    // station 1's tracks 1 to 7, 1001 those of its tracks from 101 on. A group without tracks has
    // an empty set and fails the checks for a single length.
    std::map<int, std::set<int>> dl;
    for (const auto &t : puti)
        if (t.klass != 4) dl[t.st * 1000 + (t.nomer > 100 ? 1 : 0)].insert(W(t.sekz, 6));
    P(dl[1000] == std::set<int>{1000}, "L5", QStringLiteral("station 1 tracks below 100 are not all 1000 m"));
    for (int k : {1001, 3000, 5000, 7000}) P(dl[k].size() == 1, "L5", QStringLiteral("tracks of group %1 differ in length").arg(k));
    P(dl[12001] == std::set<int>{1020}, "L5", QStringLiteral("Сургут tracks are not all 1020 m"));
    // L7: closing pairs
    std::set<std::pair<int, int>> zs;
    // Pairs of a signal and the section that closes it. They are collected as a set so that the
    // fixed list and the exit signals of the tracks can both be looked up, whatever the order of
    // the block.
    for (uint32_t p : Zapisi(Blok::Zakr_Sv, nach_data_zakr_sv(), 2)) zs.insert({Dat(p), Dat(p + 1)});
    const int pary[][2] = {{270, 8}, {271, 9}, {288, 71}, {289, 78}, {298, 111}, {299, 136}, {307, 194}, {308, 183},
                           {309, 193}, {311, 195}, {312, 184}, {344, 300}, {605, 14}, {606, 14}, {607, 16}, {608, 16},
                           {610, 310}, {611, 310}, {612, 313}};
    for (const auto &pr : pary) P(zs.count({pr[0], pr[1]}) == 1, "L7", QStringLiteral("Data_Zakr_Sv lacks %1 -> %2").arg(pr[0]).arg(pr[1]));
    for (const auto &t : puti) {
        if (t.klass == 4) continue;
        // A missing signal needs no closing pair. For the others the expected section depends on
        // the station and end: a station 1 track below 100 closes its word-8 signal at section 9,
        // one above 100 at section 16.
        auto est = [&](int sv, int s) { return sv == 0 || zs.count({sv, s}) == 1; };
        const int s = t.sekz;
        bool ok = true;
        if (t.st == 1) ok = est(W(s, 8), t.nomer < 100 ? 9 : 16);
        if (t.st == 3) ok = est(W(s, 9), 50) && est(W(s, 8), 51);
        if (t.st == 5) ok = est(W(s, 9), 112) && est(W(s, 8), 128);
        if (t.st == 7) ok = est(W(s, 8), 204);
        if (t.st == 12) ok = est(W(s, 9), 309);
        P(ok, "L7", QStringLiteral("an exit signal of track section %1 has no closing pair").arg(s));
    }
    // L8, L9
    for (const auto &t : puti) {
        if (t.klass == 4) continue;
        if (t.st == 1 && t.nomer < 100) P(W(t.sekz, 9) == 608, "L8", QStringLiteral("station 1 track %1 w9").arg(t.nomer));
        if (t.st == 1 && t.nomer > 100) P(W(t.sekz, 9) == 606, "L8", QStringLiteral("station 1 track %1 w9").arg(t.nomer));
    }
}

/** L10: a train that enters a block section has tested that it holds no train, on every way into it. A train
 *  tests the track ahead only at the end of a block section: without a signal there it looks at the one section
 *  right after it, and at a signal it needs the signal open, which it is only for a set route whose sections were
 *  all free (the route requests, the duty officers' and Ингуягун's own checks). A way that reaches block section
 *  x from block section p straight is therefore tested either way; over shorter sections in between, only at a
 *  signal at p's end. */
void Prov_Bloki()
{
    auto blok = [](int s) { return W(s, 6) >= 1000; };
    // The topology turned round, so that the search can go from a block section back to everything
    // that can lead into it. It is built with Sled and so includes both branches of switches and
    // all tracks of a group.
    std::map<int, std::vector<int>> pered[2]; // pered[d][x]: the sections that x follows in direction d
    for (int s : sekcii)
        for (int d : {0, 1})
            for (int t : Sled(s, d))
                if (t != 0) pered[d][t].push_back(s);
    // the sections trains are placed on, with their direction (the approach queues and the formation)
    const std::set<std::pair<int, int>> vistavka = {{15, 1}, {19, 1}, {311, 0}, {312, 0}, {321, 1}, {322, 1}};
    constexpr size_t max_korotkih = 12; // shorter sections between two block sections: a throat at most
    for (int x : sekcii) {
        if (!blok(x) || tupiki_man.count(x)) continue;
        for (int d : {0, 1}) {
            // The search goes backwards from x. Each entry holds a section and the way from behind
            // it up to x, with the section next to it in front. For p, a, x with a short, the
            // entry (a, {x}) becomes (p, {a, x}).
            std::vector<std::pair<int, std::vector<int>>> stek; // a section and the way from it up to x
            for (int y : pered[d][x]) stek.push_back({y, {x}});
            while (!stek.empty()) {
                auto [y, put] = stek.back();
                stek.pop_back();
                if (tupiki_man.count(y)) continue; // no train comes out of a spur
                if (blok(y)) {
                    // a way from a block section no train of this direction comes onto (an exit of the other
                    // direction) is none
                    if (pered[d][y].empty() && !vistavka.count({y, d})) continue;
                    QStringList korotkie;
                    for (size_t i = 0; i + 1 < put.size(); ++i) korotkie << QString::number(put[i]);
                    // A way of size 1 is x itself, so y borders on it directly and no signal is
                    // needed. With {a, x} a short section lies between, and y must have a signal
                    // at its end in this direction. The search stops at y, as the ways into y are
                    // checked when y is the target.
                    P(put.size() == 1 || W(y, d == 1 ? 8 : 9) != 0, "L10",
                      QStringLiteral("block section %1, direction %2: entered from block section %3 over %4 with no "
                                     "signal at %3's end, where the train tests only section %5")
                          .arg(x).arg(d).arg(y).arg(korotkie.join(", ")).arg(put.front()));
                    continue;
                }
                // T5 reports a cycle but the run goes on, so this limit is what ends the search in
                // circular data. put includes x but not yet y, so its size equals the number of
                // short sections once y is added.
                if (!P(put.size() <= max_korotkih, "L10", QStringLiteral("block section %1, direction %2: more than %3 "
                       "shorter sections before it from %4").arg(x).arg(d).arg(max_korotkih).arg(y)))
                    continue;
                put.insert(put.begin(), y);
                for (int z : pered[d][y]) stek.push_back({z, put});
            }
        }
    }
    // a signal at a block section's end opens for a train route only when all the route's sections were free:
    // so every train route runs on at least to the next block section, testing the way into it
    for (const auto &z : marsh[0]) {
        // put does not contain the approach section, so this asks for a block section ahead of the
        // signal, with the last section of the route included. A walk that ended in 0 has nothing
        // beyond that point.
        bool do_bloka = false;
        for (int s : z.put) {
            if (s == 0) break;
            if (blok(s)) {
                do_bloka = true;
                break;
            }
        }
        P(!blok(z.podhod) || do_bloka, "L10", QStringLiteral("station %1 route %2->%3 ends at %4 short of the next block "
          "section, which a train from its signal then enters untested").arg(z.st).arg(z.k1).arg(z.k2).arg(z.posl));
    }
}

// ---- speed limits --------------------------------------------------------------------------------

/** Braking distance (dm) from a down to b dm/s at the braking rate every train kind has (d_torm 2, max_torm 2),
 *  counted second by second as the trains count it. */
long Tormoznoi_Put(int a, int b)
{
    // The speed loss grows with time: r / 10 is rounded to whole dm/s, giving 0, 0, 1, 1, 1, 1, 1,
    // 2 for the first eight seconds and 2 from then on. Stopping from 3 dm/s adds 3 + 3 + 3 + 2 +
    // 1 = 12 dm.
    if (b >= a) return 0;
    auto okr = [](double x) { return static_cast<int>(std::nearbyint(x)); };
    int r = 2;
    long sum = 0;
    if (b == 0) {
        for (int v = a; v > 0;) {
            sum += v;
            v -= okr(r / 10.0 + 0.01);
            if (r < 20) r += 2;
        }
        return sum;
    }
    // Braking to a speed above 0 eases off as it began, so the seconds are counted in pairs, one
    // from the top and one from the bottom, until they meet at the middle speed, which counts
    // once. From 20 to 16 this gives 4 * 36 + 18 = 162 dm. The 0.01 makes an exact half round up;
    // nearbyint by default would round it to the even number.
    const int mid = okr(a - (a - b) / 2.0 + 0.01);
    for (int h = a, l = b; h >= mid;) {
        sum += h == mid ? mid : h + l;
        const int shag = okr(r / 10.0 + 0.01);
        h -= shag;
        l += shag;
        if (r < 20) r += 2;
    }
    return sum;
}

// Converts km/h to whole dm/s, the unit of Tormoznoi_Put: 80 km/h is 222.2 and becomes 222, 40
// km/h becomes 111.
int Dm_S(int kmch) { return static_cast<int>(std::nearbyint(kmch / 3.6 * 10)); }

void Prov_Skorosti()
{
    constexpr int v_poezda = 80; // the trains' own top speed
    int verh = 0;
    std::set<int> urovni_pass;
    std::set<int> s_krivoi, s_gruz;
    // Only block sections of the open line count here. The sets hold line section numbers, so
    // several slow blocks in one line section count as one place with a lower limit.
    for (const auto &[s, k] : blok_pereg) {
        verh = std::max(verh, W(s, 10));
        urovni_pass.insert(W(s, 10));
        if (W(s, 10) < v_poezda) s_krivoi.insert(k);
        if (W(s, 11) != W(s, 10)) s_gruz.insert(k);
    }
    P(verh == v_poezda, "V1", QStringLiteral("the open line's top limit is %1 km/h, not the trains' own %2").arg(verh).arg(v_poezda));
    P(urovni_pass.size() >= 3 && s_krivoi.size() >= 3 && s_gruz.size() >= 2, "V1",
      QStringLiteral("the line has %1 limit levels, %2 line sections with a lower limit, %3 with a freight limit of their own")
          .arg(urovni_pass.size()).arg(s_krivoi.size()).arg(s_gruz.size()));
    // the look-ahead of a train sees 2000 m; a train at its top speed must be able to come down to any limit in it
    const long zapas = 500; // a driver's distance margin at most, and some
    for (int s : sekcii) {
        const bool str = (W(s, 0) > 0 && W(s, 0) < 100) || (W(s, 3) > 0 && W(s, 3) < 100);
        const bool gr = W(s, 0) >= 100 || W(s, 3) >= 100;
        const QString gde = QStringLiteral("section %1").arg(s);
        // The freight limit may equal the passenger limit but not exceed it. Word 12 has to be
        // exactly 40 where a switch or group gives a diverging way, and 0 everywhere else.
        P(W(s, 10) >= 1 && W(s, 10) <= v_poezda && W(s, 11) >= 1 && W(s, 11) <= W(s, 10), "V2",
          gde + QStringLiteral(": limits %1/%2 km/h").arg(W(s, 10)).arg(W(s, 11)));
        P(str || gr ? W(s, 12) == 40 : W(s, 12) == 0, "V2", gde + QStringLiteral(": diverging limit %1 km/h").arg(W(s, 12)));
        if (str || gr) P(W(s, 10) < verh, "V3", gde + QStringLiteral(": a throat at %1 km/h, not slower than the open line").arg(W(s, 10)));
        // Each limit must be reachable from 80 km/h with the 500 dm margin inside 20000 dm, which
        // is the 2000 m of the look-ahead. A limit of 0 means there is none and is not tested.
        for (int k : {10, 11, 12})
            if (W(s, k) != 0)
                P(Tormoznoi_Put(Dm_S(v_poezda), Dm_S(W(s, k))) + zapas <= 20000, "V4",
                  gde + QStringLiteral(": %1 km/h cannot be reached from %2 km/h within the look-ahead").arg(W(s, k)).arg(v_poezda));
    }
    // fast entries: placed at 55 km/h on 312 and 311, at 65 km/h on 322 running the straight route onto line section 12
    for (int s : {311, 312}) P(W(s, 10) >= 50 && W(s, 11) >= 50, "V5", QStringLiteral("section %1 below 50 km/h").arg(s));
    for (int s : {322, 323, 324, 325}) P(W(s, 10) >= 65 && W(s, 11) >= 65, "V5", QStringLiteral("section %1 below 65 km/h").arg(s));
    for (const auto &[s, k] : blok_pereg)
        if (k == 12) P(W(s, 10) >= 65 && W(s, 11) >= 65, "V5", QStringLiteral("branch block section %1 below 65 km/h").arg(s));
}

// ---- kilometres ----------------------------------------------------------------------------------

void Prov_Km()
{
    // Maps a boundary (a, b), where direction 1 passes from a to b, to its chainage in metres. A 0
    // on either side is the end of a track. Lengths are counted from boundary to boundary, because
    // the length of a switch section depends on its neighbours.
    std::map<std::pair<int, int>, long> poz;
    std::deque<std::pair<int, int>> och;
    bool ok = true;
    // The first value of a boundary is kept and its neighbours are queued. Reaching it again by
    // another way must give the same metres, which proves that parallel ways are equally long.
    // Only the first contradiction is reported; ok then stays false, because one wrong length
    // would spoil many boundaries after it.
    auto ust = [&](std::pair<int, int> k, long v) {
        auto it = poz.find(k);
        if (it == poz.end()) {
            poz[k] = v;
            och.push_back(k);
        } else if (it->second != v && ok) {
            ok = P(false, "K1", QStringLiteral("boundary %1/%2 gets %3 m and %4 m").arg(k.first).arg(k.second).arg(it->second).arg(v));
        }
    };
    const int s16 = W(1, 4);
    // Everything is measured from this one boundary, at 914.100 km. Chainage falls in direction 1:
    // section 1 is 1000 m long, so its far boundary (1, 9) must be at 913100, the first value K2
    // asks for.
    ust({s16, 1}, 914100);
    while (!och.empty()) {
        // The pair is copied before it is removed from the queue. From each boundary the walk goes
        // on both ways, subtracting the length of b ahead and adding that of a behind, so sections
        // on either side of the starting point are reached.
        const auto [a, b] = och.front();
        och.pop_front();
        const long v = poz[{a, b}];
        if (b != 0)
            for (int q : Sled(b, 1)) ust({b, q}, v - Dlina(b, a, q));
        if (a != 0)
            for (int p : Sled(a, 0)) ust({p, a}, v + Dlina(a, p, b));
    }
    auto km = [&](int a, int b) { auto it = poz.find({a, b}); return it == poz.end() ? -1L : it->second; };
    P(km(1, 9) == 913100, "K2", QStringLiteral("e1(S1) = %1").arg(km(1, 9)));
    P(km(15, 16) == 913100 + W(1, 6) + W(16, 6), "K2", QStringLiteral("e1(S15) = %1").arg(km(15, 16)));
    P(km(19, 14) == km(15, 16) + W(11, 6) + W(14, 6), "K2", QStringLiteral("e1(S19) = %1").arg(km(19, 14)));
    for (int s : {301, 302, 303}) P(km(s, 310) == 697780, "K2", QStringLiteral("e1 of Сургут track %1 = %2").arg(s).arg(km(s, 310)));
    for (int s : {304, 305, 306, 307, 308, 315, 316}) P(km(s, 313) == 697780, "K2", QStringLiteral("e1 of Сургут track %1 = %2").arg(s).arg(km(s, 313)));
    // Agrees with the Сургут values above: L5 wants section 303 to be 1020 m, and 698800 - 1020 =
    // 697780, the far boundary of its tracks; the length of 310 is then taken off as well.
    P(km(310, 311) == 698800 - W(303, 6) - W(310, 6), "K2", QStringLiteral("e0(S311) = %1").arg(km(310, 311)));
    P(km(324, 325) == 782300, "K2", QStringLiteral("e0(S325) = %1").arg(km(324, 325)));
    P(km(321, 323) == 782530 && km(322, 323) == 782530, "K2", QStringLiteral("e1(S321), e1(S322) = %1, %2").arg(km(321, 323)).arg(km(322, 323)));
    // Sled returns at least one element, so index 0 exists; at the end of a track it is 0, and the
    // boundary (0, s) was entered by the walk like any other.
    for (int s : sekcii)
        P(poz.count({Sled(s, 0)[0], s}) == 1, "K1", QStringLiteral("section %1 is not reached from the kilometre posts").arg(s));
    // K5: the junction station 7 lies on two chainages, the main line's from 914.100 and the branch's from
    // 782.300; walked separately, both give its tracks the same kilometre
    auto e0_puti = [&](int nach, long e0, int cel) {
        // Goes only in direction 1 and keeps for each section where it came from, since Dlina
        // needs both neighbours to choose the branch length. The first way to reach a section
        // fixes its value. A target that is not reached gives -1, which the glav > 0 test in K5
        // rejects even if both walks fail alike.
        std::map<int, std::pair<int, long>> vidim; // section -> (previous, its e0)
        std::deque<int> q{nach};
        vidim[nach] = {0, e0};
        while (!q.empty()) {
            const int s = q.front();
            q.pop_front();
            if (s == cel) return vidim[s].second;
            for (int t : Sled(s, 1))
                if (t != 0 && !vidim.count(t)) {
                    vidim[t] = {s, vidim[s].second - Dlina(s, vidim[s].first, t)};
                    q.push_back(t);
                }
        }
        return -1L;
    };
    for (int s = 185; s <= 192; ++s) {
        const long glav = e0_puti(1, 914100, s), vetv = e0_puti(325, 782300, s);
        P(glav > 0 && glav == vetv, "K5", QStringLiteral("station-7 track section %1 at %2 m from line section 6, %3 m from line section 12")
              .arg(s).arg(glav).arg(vetv));
    }
    // K4: a passenger train takes the first stopping point within 4 km ahead: no two stations' points of one
    // direction lie that close
    {
        std::vector<std::array<long, 3>> tochki; // station, direction-0 point, direction-1 point (m)
        // Kilometre and metre are two words of the record: 782 and 530 make 782530 m. Only points
        // of the same direction are compared with each other, since a train looks for the point of
        // its own direction.
        for (uint32_t p : Zapisi(Blok::Ost_Lok, nach_data_ost_lok(), 7))
            tochki.push_back({Dat(p), Dat(p + 1) * 1000L + Dat(p + 2), Dat(p + 3) * 1000L + Dat(p + 4)});
        for (size_t i = 0; i < tochki.size(); ++i)
            for (size_t j = i + 1; j < tochki.size(); ++j)
                for (int k : {1, 2})
                    P(std::labs(tochki[i][k] - tochki[j][k]) >= 4000, "K4", QStringLiteral("stopping points of stations %1 and %2 lie %3 m apart")
                          .arg(tochki[i][0]).arg(tochki[j][0]).arg(std::labs(tochki[i][k] - tochki[j][k])));
    }
    // K3: stopping points on their station's track span
    for (uint32_t p : Zapisi(Blok::Ost_Lok, nach_data_ost_lok(), 7)) {
        const int st = Dat(p);
        P(st >= 1 && st <= 13, "R8", QStringLiteral("Data_Ost_Lok station %1").arg(st));
        const long t0 = Dat(p + 1) * 1000L + Dat(p + 2), t1 = Dat(p + 3) * 1000L + Dat(p + 4);
        P(Dat(p + 2) <= 999 && Dat(p + 4) <= 999, "K3", QStringLiteral("station %1: metres above 999").arg(st));
        bool na0 = false, na1 = false;
        // The boundary (a, s) gives e0, the direction-0 end of section s, which then stretches
        // down to e0 - length. Station 13 has no counted tracks, so 321 and 322 stand in for them.
        for (const auto &[k, v] : poz) {
            const int s = k.second;
            if (s == 0) continue;
            const bool put = std::any_of(puti.begin(), puti.end(), [&](const TPut_Z &t) { return t.sekz == s && t.st == st; }) ||
                             (st == 13 && (s == 321 || s == 322));
            if (!put) continue;
            const long e0 = v, dlina = W(s, 6);
            // In direction 0 the chainage rises and the train stands on the lower side of its
            // stopping point, in direction 1 on the higher side. For a track of 1000 m with e0 =
            // 914100 the points may lie in 914018 to 914100 and in 913100 to 913182. One fitting
            // track for each direction is enough.
            if (t0 <= e0 && t0 >= e0 - dlina + 918) na0 = true;
            if (t1 >= e0 - dlina && t1 <= e0 - 918) na1 = true;
        }
        P(na0 && na1, "K3", QStringLiteral("stopping points of station %1 are not on its tracks with a train's length behind").arg(st));
    }
}

// ---- duty officers --------------------------------------------------------------------------------

void Prov_Dsp()
{
    const int gorl[12][3] = {{1, 1, 1}, {7, 0, 6}, {7, 0, 12}, {7, 1, 7}, {12, 0, 11}, {12, 1, 0},
                             {1, 0, 0}, {1, 0, 0}, {3, 0, 2}, {3, 1, 3}, {5, 0, 4}, {5, 1, 5}};
    const auto g = Zapisi(Blok::Gorl_Stanz, nach_data_gorl_stanz(), 3);
    P(g.size() == 12, "D1", QStringLiteral("%1 task slots, not 12").arg(g.size()));
    // The slots are compared by position, so the same twelve records in another order fail as
    // well.
    for (size_t i = 0; i < g.size() && i < 12; ++i)
        P(Dat(g[i]) == gorl[i][0] && Dat(g[i] + 1) == gorl[i][1] && Dat(g[i] + 2) == gorl[i][2], "D1", QStringLiteral("task slot %1").arg(i));
    const uint32_t fr = nach_data_graph_fragm();
    uint32_t ps = nach_data_stanz();
    for (int st = 1; st <= 13; ++st) {
        const uint32_t f = fr + 12u * (st - 1);
        const bool dsp = st == 1 || st == 3 || st == 5 || st == 7 || st == 12;
        // The five stations with a duty officer. The fragment flag, the permission lamps and the
        // voice all have to agree with this list, and the other stations must have voice 0.
        P(Dat(f + 6) == (dsp ? 1 : 0), "D2", QStringLiteral("station %1 fragment word 6").arg(st));
        P((Dat(f + 9) != 0) == (st == 3 || st == 5 || st == 7 || st == 12), "D2", QStringLiteral("station %1 even permission lamp").arg(st));
        P((Dat(f + 10) != 0) == (st == 1 || st == 3 || st == 5 || st == 7), "D2", QStringLiteral("station %1 odd permission lamp").arg(st));
        const int golos = Dat(ps);
        P(dsp ? (golos == 1 || golos == 2) : golos == 0, "D2", QStringLiteral("station %1 voice %2").arg(st).arg(golos));
        std::vector<int> pr;
        for (int i = 0; i < Dat(ps + 1); ++i) pr.push_back(Dat(ps + 2 + static_cast<uint32_t>(i)));
        // The expected line sections follow from the numbering: line section k joins stations k
        // and k + 1, so station 3 has 2 and 3. Stations 1 and 12 stand at the ends of the main
        // line, 7 has the branch 12 as well, and 13 lies on the branch alone. The order in the
        // list counts.
        std::vector<int> nado = st == 1 ? std::vector<int>{1} : st == 7 ? std::vector<int>{6, 7, 12} : st == 12 ? std::vector<int>{11} :
                                st == 13 ? std::vector<int>{12} : std::vector<int>{st - 1, st};
        P(pr == nado, "D2", QStringLiteral("station %1 adjacent line sections").arg(st));
        ps += 2 + Dat(ps + 1);
    }
    // D4 track records
    P(!puti.empty() && puti[0].sekz == 15 && puti[0].st == 1 && puti[0].nomer == 104 && puti[0].klass == 4, "D4",
      QStringLiteral("the first Data_Put record must be (S15, station 1, track 104, class 4)"));
    const std::map<int, std::set<int>> nabor = {{1, {1, 2, 3, 4, 5, 6, 7, 101, 102, 103, 105}}, {3, {1, 2, 3, 4, 6, 8}},
                                                {5, {1, 2, 3, 4, 5, 6, 7}}, {7, {1, 2, 3, 4, 5, 6, 7, 8}},
                                                {12, {101, 102, 103, 104, 107, 109, 111, 113, 115, 117}}};
    std::map<int, std::set<int>> est;
    // The station of the group being read. Class-4 records leave it unchanged, so they may stand
    // before a station's group or among another station's tracks, but not after the first counted
    // track of their own station while that group is still open.
    int pred = 0;
    std::set<int> vidennie;
    for (size_t i = 0; i < puti.size(); ++i) {
        const auto &t = puti[i];
        if (t.klass == 4) {
            P(pred == 0 || t.st != pred, "D4/D6", QStringLiteral("class-4 record %1 inside station %2's run").arg(t.sekz).arg(t.st));
            continue;
        }
        est[t.st].insert(t.nomer);
        P(t.st != 13, "D4", QStringLiteral("station 13 has a counted track"));
        if (t.st != pred) {
            // Each station forms one unbroken group, and the groups follow in rising station
            // order. The first record of every group but the first carries the gap to the group
            // before it; all later records of a group must have gap 0.
            P(vidennie.insert(t.st).second && t.st > pred, "D4", QStringLiteral("station groups out of code order at %1").arg(t.sekz));
            if (pred != 0) P(t.interval >= 1 && t.interval * H(5) != 12, "H1", QStringLiteral("gap %1 before station %2").arg(t.interval).arg(t.st));
            pred = t.st;
        } else {
            P(t.interval == 0, "D4", QStringLiteral("gap on a record other than its group's first (%1)").arg(t.sekz));
        }
        if (t.st == 1) P(t.klass == (t.nomer < 100 ? 1 : 2), "D6", QStringLiteral("station 1 track %1 class %2").arg(t.nomer).arg(t.klass));
    }
    // The comparison is between whole sets, so both a missing track and an extra one are found,
    // and a station without any record fails with an empty set.
    for (const auto &[st, n] : nabor) P(est[st] == n, "D4", QStringLiteral("station %1 tracks differ from the task dialog's set").arg(st));
    std::set<int> kl12;
    for (const auto &t : puti)
        if (t.st == 12 && t.klass != 4) kl12.insert(t.klass);
    P(kl12.count(3) || (kl12.count(1) && kl12.count(2)), "D6", QStringLiteral("station 12 lacks a class"));
    // D5 approach pairs: the two block sections next to the station, in their line section
    const int pary[][3] = {{1, 17, 18}, {2, 69, 70}, {3, 79, 80}, {4, 109, 110}, {5, 137, 138}, {6, 181, 182}, {7, 205, 206}, {11, 298, 299}, {12, 349, 350}};
    // Reading with [] adds an entry with value 0 for a section that is no block section. The rules
    // that loop over blok_pereg therefore run before this one.
    for (const auto &p : pary)
        P(blok_pereg[p[1]] == p[0] && blok_pereg[p[2]] == p[0], "D5", QStringLiteral("sections %1, %2 are not blocks of line section %3").arg(p[1]).arg(p[2]).arg(p[0]));
    P(peregi.size() >= 12, "G4", QStringLiteral("%1 line sections").arg(peregi.size()));
    // The block below indexes up to peregi[11]; a shorter table has been reported by G4 just above
    // and is not looked at further.
    if (peregi.size() >= 12) {
        P(peregi[0].s1 == 17 && peregi[0].n() == 2, "D5", QStringLiteral("line section 1 must be S17, S18"));
        for (int k = 1; k <= 11; ++k) P(peregi[k - 1].ot == k && peregi[k - 1].do_ == k + 1, "G4", QStringLiteral("line section %1 stations").arg(k));
        P(peregi[11].ot == 13 && peregi[11].do_ == 7 && peregi[11].ech == 464, "G4", QStringLiteral("line section 12 must be 13 -> 7 with arrow 464"));
        const int konc[][2] = {{2, 70}, {4, 110}, {6, 182}, {11, 299}, {12, 350}}, nach[][2] = {{3, 79}, {5, 137}, {7, 205}};
        // The last block section is s1 + n - 1. The lists fix, for the line sections next to a
        // duty officer's station, the block at which each ends or starts.
        for (const auto &c : konc) P(peregi[c[0] - 1].s1 + peregi[c[0] - 1].n() - 1 == c[1], "G4", QStringLiteral("line section %1 must end at %2").arg(c[0]).arg(c[1]));
        for (const auto &c : nach) P(peregi[c[0] - 1].s1 == c[1], "G4", QStringLiteral("line section %1 must start at %2").arg(c[0]).arg(c[1]));
        for (const auto &z : peregi) P(z.s1 > 0 && z.l2 >= z.l1 && z.ris == 1, "G4", QStringLiteral("line section record from %1").arg(z.s1));
    }
    // approach queues
    const auto q = Zapisi(Blok::Podhod_Form, nach_data_podhod_form(), 4);
    // station, direction, approach section (the entry section the release actually uses), kind
    const int och[][4] = {{1, 1, 19, 2}, {1, 1, 15, 2}, {12, 0, 311, 2}, {12, 0, 312, 1}, {1, 1, 19, 1}, {13, 1, 321, 1}};
    P(q.size() == 6, "P6", QStringLiteral("%1 approach queues, not 6").arg(q.size()));
    // The position in the block is the queue number that the plan records use. The stations and
    // directions repeated in Prov_Grafik as qst and qnapr have to match this table.
    for (size_t i = 0; i < q.size() && i < 6; ++i)
        P(Dat(q[i]) == och[i][0] && Dat(q[i] + 1) == och[i][1] && Dat(q[i] + 2) == och[i][2] && Dat(q[i] + 3) == och[i][3], "P6",
          QStringLiteral("queue %1 is (%2, %3, %4, %5)").arg(i).arg(Dat(q[i])).arg(Dat(q[i] + 1)).arg(Dat(q[i] + 2)).arg(Dat(q[i] + 3)));
}

// ---- timetable -----------------------------------------------------------------------------------

int Vid(int n) { return (n < 1000 || (n >= 6001 && n <= 7499)) ? 2 : (n >= 4001 && n <= 4999) ? 4 : 1; }

// One thread of the timetable. st, prib and otpr run in parallel: the same index is one station
// with its arrival and departure.
struct TNit_Z {
    int blok;
    std::vector<int> nomera, st, prib, otpr;
    int posl, nach, kon;
};

void Prov_Grafik()
{
    std::vector<TNit_Z> niti;
    const Blok bloki[4] = {Blok::Graf_Pass_Ch, Blok::Graf_Pass_N, Blok::Graf_Gruz_Ch, Blok::Graf_Gruz_N};
    for (int b = 0; b < 4; ++b) {
        uint32_t p = Nach(bloki[b]);
        const uint32_t kon = nach_data_plan_form();
        while (p < kon && Dat(p) != konec) {
            TNit_Z n;
            n.blok = b;
            // A thread has four places for train numbers, and empty ones hold 0. Several numbers
            // share a thread when their trains run on different days, which P4 checks.
            for (int i = 0; i < 4; ++i)
                if (Dat(p + i)) n.nomera.push_back(Dat(p + i));
            n.posl = Dat(p + 4);
            n.nach = Dat(p + 5);
            n.kon = Dat(p + 6);
            p += 7;
            // There is no count of stations: the triples go on until one names the last station
            // given in the head. The limit at Data_Plan_Form ends the loop when that station never
            // comes.
            while (p + 2 < kon) {
                n.st.push_back(Dat(p));
                n.prib.push_back(Dat(p + 1));
                n.otpr.push_back(Dat(p + 2));
                p += 3;
                if (n.st.back() == n.posl) break;
            }
            niti.push_back(n);
        }
        P(p < kon && Dat(p) == konec, "X4", QStringLiteral("%1 has no end marker before Data_Plan_Form").arg(Imya_Bloka(bloki[b])));
    }
    for (const auto &n : niti) {
        const QString gde = QStringLiteral("thread %1").arg(n.nomera.empty() ? 0 : n.nomera[0]);
        P(n.st.size() >= 2 && n.st.front() != n.posl && n.st.back() == n.posl, "P1", gde + QStringLiteral(": triples"));
        // Blocks 1 and 3 hold the odd threads and blocks 0 and 1 the passenger ones, so a number's
        // parity and its kind together decide the block it belongs to.
        const bool nech = n.blok % 2 == 1;
        for (int x : n.nomera) P((x % 2 == 1) == nech && (Vid(x) == 2) == (n.blok < 2), "P1", gde + QStringLiteral(": number %1 in the wrong block").arg(x));
        std::vector<int> nado;
        // A thread with station 13 at either end uses the branch: 13, 7, 8 up to 12. All others
        // run the main line from 1 to 12. Even trains go through the same stations in reverse, so
        // the list is turned round for them.
        const bool sever = n.st.front() == 13 || n.st.back() == 13;
        if (sever) nado = {13, 7, 8, 9, 10, 11, 12};
        else nado = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12};
        if (!nech) std::reverse(nado.begin(), nado.end());
        P(n.st == nado, "P1", gde + QStringLiteral(": stations not in running order of the whole route"));
        // Times are written as hours * 100 + minutes: 2359 is accepted, 1260 is not. A departure
        // must not be 0, at the last station either.
        for (size_t i = 0; i < n.otpr.size(); ++i) P(n.otpr[i] != 0 && n.otpr[i] % 100 < 60 && n.otpr[i] < 2400, "P1", gde + QStringLiteral(": departure %1").arg(n.otpr[i]));
        if (nech) P(n.prib.back() != 0, "P5", gde + QStringLiteral(": arrival at the last station is 0"));
        if (n.blok == 2) P(n.st.back() != 1 || n.prib.back() != 0, "P5", gde + QStringLiteral(": arrival at station 1 is 0"));
    }
    // the plan
    struct TPlan_Z { int nomer, och, pred, ot, kuda, sostav, d1, d2, per; std::vector<int> sp; };
    std::vector<TPlan_Z> plan;
    uint32_t p = nach_data_plan_form();
    while (p < nach_data_stanz_name() && Dat(p) != konec) {
        TPlan_Z z{Dat(p + 1), Dat(p + 2), Dat(p + 3), Dat(p + 4), Dat(p + 5), Dat(p + 6), Dat(p + 7), Dat(p + 8), Dat(p + 9), {}};
        P(Dat(p) % 100 < 60 && Dat(p) < 2400, "P2", QStringLiteral("train %1 due time %2").arg(z.nomer).arg(Dat(p)));
        p += 10;
        // A record has ten words, and only with a periodicity other than 0 do a length and a list
        // follow. With two entries it takes 10 + 1 + 2 = 13 words, so the position of the next
        // record depends on this field.
        if (z.per != 0) {
            const int L = Dat(p);
            for (int i = 0; i < L; ++i) z.sp.push_back(Dat(p + 1 + static_cast<uint32_t>(i)));
            p += 1 + static_cast<uint32_t>(L);
        }
        plan.push_back(z);
    }
    P(p < nach_data_stanz_name() && Dat(p) == konec, "X4", QStringLiteral("Data_Plan_Form has no end marker"));
    const int qst[6] = {1, 1, 12, 12, 1, 13}, qnapr[6] = {1, 1, 0, 0, 1, 1};
    std::map<int, int> pred_kol;
    std::set<int> nomera;
    for (const auto &z : plan) {
        const QString gde = QStringLiteral("train %1").arg(z.nomer);
        const int vid = Vid(z.nomer);
        P(z.nomer != 0 && !(z.nomer >= 2802 && z.nomer <= 2850) && !(z.nomer >= 2901 && z.nomer <= 2949) && !(z.nomer >= 4301 && z.nomer <= 4320),
          "P2", gde + QStringLiteral(": number in a drawn range"));
        P(nomera.insert(z.nomer).second, "P2", gde + QStringLiteral(": twice in the plan"));
        P(z.ot >= 1 && z.ot <= 31 && z.kuda >= 1 && z.kuda <= 31, "R8", gde + QStringLiteral(": origin or destination"));
        P(z.och >= 0 && z.och < 6, "P2", gde + QStringLiteral(": queue %1").arg(z.och));
        // The queue number is used as an index into qst and qnapr from here on, so a record with a
        // bad one gets no further checks in this loop.
        if (z.och < 0 || z.och >= 6) continue;
        P((z.nomer % 2 == 1) == (qnapr[z.och] == 1), "P2", gde + QStringLiteral(": parity against the queue's direction"));
        if (qst[z.och] == 12) P((z.ot == 12) == (z.och == 2), "P2", gde + QStringLiteral(": Сургут origin and queue"));
        if (qst[z.och] == 1) P((vid == 1) == (z.och == 1), "P2", gde + QStringLiteral(": station 1 kind and queue"));
        if (z.nomer % 2 == 1) P(z.kuda == 12 || z.kuda == 19 || z.kuda > 19, "P2", gde + QStringLiteral(": odd destination %1").arg(z.kuda));
        else P(z.kuda == 1 || (z.kuda >= 13 && z.kuda <= 18), "P2", gde + QStringLiteral(": even destination %1").arg(z.kuda));
        if (vid == 2) P(z.sostav >= 1 && z.sostav <= 30, "P2", gde + QStringLiteral(": coaches"));
        // P8: the composition fits the kind the number gives: a freight train carries a freight code (not 2
        // "пассажирский", 3 "локомотив" or 10 "дрезину"), a light engine 3
        static const std::set<int> gruzovie = {0, 1, 4, 5, 6, 7, 8, 9, 11};
        if (vid == 1) P(gruzovie.count(z.sostav) == 1, "P8", gde + QStringLiteral(": composition code %1 is no freight train's").arg(z.sostav));
        if (vid == 4) P(z.sostav == 3, "P8", gde + QStringLiteral(": composition code %1 is no light engine's").arg(z.sostav));
        // Both dates of a range are given or neither. Periodicity 3 lists dates itself and so
        // cannot have a range besides.
        P((z.d1 == 0) == (z.d2 == 0) && !(z.d1 && z.per == 3) && z.per <= 4, "P2", gde + QStringLiteral(": running dates"));
        // A predecessor may serve one train only, must be a passenger train as its follower is,
        // and must run the other way. Its thread has to pass the station of the queue where the
        // follower enters.
        if (z.pred) {
            P(++pred_kol[z.pred] == 1, "P3", gde + QStringLiteral(": predecessor %1 used twice").arg(z.pred));
            P(Vid(z.pred) == 2 && vid == 2 && z.pred % 2 != z.nomer % 2, "P3", gde + QStringLiteral(": predecessor %1").arg(z.pred));
            bool est = false;
            for (const auto &n : niti)
                if (std::count(n.nomera.begin(), n.nomera.end(), z.pred))
                    est = std::count(n.st.begin(), n.st.end(), qst[z.och]) > 0;
            P(est, "P3", gde + QStringLiteral(": the thread of %1 lacks the queue's station").arg(z.pred));
        }
        if (vid == 2) {
            int kol = 0;
            for (const auto &n : niti)
                if (std::count(n.nomera.begin(), n.nomera.end(), z.nomer)) {
                    ++kol;
                    P(n.blok == (z.nomer % 2 == 1 ? 1 : 0), "P1", gde + QStringLiteral(": thread in the wrong block"));
                }
            P(kol == 1, "P1", gde + QStringLiteral(": in %1 threads").arg(kol));
        }
    }
    // P4: over a year (no leap day) no two records of one thread run on the same date
    auto begaet = [](const TPlan_Z &z, int den, int mes) {
        // Dates in the plan are day * 100 + month; they are turned into month * 100 + day so that
        // they can be compared as numbers. A range from 2512 to 1001 becomes 1225 to 110, which
        // goes over the new year: 105 (5 January) is inside it, 601 is not.
        const int k = mes * 100 + den;
        if (z.d1 && z.d2) {
            const int a = (z.d1 % 100) * 100 + z.d1 / 100, b = (z.d2 % 100) * 100 + z.d2 / 100;
            if (a < b ? (k < a || k > b) : (k < a && k > b)) return false;
        }
        if (z.per == 1 || z.per == 2)
            for (int e : z.sp) {
                // For odd and even days the list holds exceptions. Entry 131 cancels every 31st.
                // In a month that follows one with 31 days, entry d adds day d and entry 100 + d
                // cancels it. The first entry that applies decides, before the parity is looked
                // at.
                if (e == 131 && den == 31) return false;
                const bool posle31 = mes == 1 || mes == 2 || mes == 4 || mes == 6 || mes == 8 || mes == 9 || mes == 11;
                if (posle31 && e <= 100 && e == den) return true;
                if (posle31 && e == 100 + den) return false;
            }
        switch (z.per) {
        case 0: return true;
        case 1: return den % 2 == 1;
        case 2: return den % 2 == 0;
        case 3: return std::count(z.sp.begin(), z.sp.end(), den * 100 + mes) > 0;
        case 4: return std::count(z.sp.begin(), z.sp.end(), den) > 0;
        }
        return false;
    };
    const int dni[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    // Every date of the year is tried for each thread with at least two numbers. Trains with a
    // predecessor are left out, as their running days hang on another train and not on their own
    // record.
    for (const auto &n : niti) {
        if (n.nomera.size() < 2) continue;
        for (int mes = 1; mes <= 12; ++mes)
            for (int den = 1; den <= dni[mes - 1]; ++den) {
                int kol = 0;
                for (const auto &z : plan)
                    if (z.pred == 0 && std::count(n.nomera.begin(), n.nomera.end(), z.nomer) && begaet(z, den, mes)) ++kol;
                P(kol <= 1, "P4", QStringLiteral("thread %1: %2 records run on %3.%4").arg(n.nomera[0]).arg(kol).arg(den).arg(mes));
            }
    }
    // dnei sums the days on which begaet is true. A range and a list that exclude each other, such
    // as summer dates with a day list that never falls in them, leave it at 0.
    for (const auto &z : plan) {
        int dnei = 0;
        for (int mes = 1; mes <= 12; ++mes)
            for (int den = 1; den <= dni[mes - 1]; ++den) dnei += begaet(z, den, mes);
        P(dnei > 0, "P2", QStringLiteral("train %1 never runs").arg(z.nomer));
    }
    // P7: the plan exercises what the trains can do: every periodicity, both date-range forms, the list entries
    // of the odd and even days, daily passenger trains into every passenger queue with both number ranges and
    // both sides of 900, turnarounds inside the line and return trains of every origin with a turnaround time
    std::set<int> per, sp12, och_ezhedn;
    bool perehod = false, prostoi = false, nizh = false, verh = false, mal = false, bol = false;
    for (const auto &z : plan) {
        // Trains with a predecessor do not count towards the variety asked for here; they have
        // their own part further down.
        if (z.pred != 0) continue;
        per.insert(z.per);
        if (z.d1 && z.d2) {
            const int a = (z.d1 % 100) * 100 + z.d1 / 100, b = (z.d2 % 100) * 100 + z.d2 / 100;
            (a < b ? prostoi : perehod) = true;
        }
        // Reduces the exceptions to three kinds: 131 itself, an added day (up to 100) and a
        // cancelled day. All three must occur in the plan.
        if (z.per == 1 || z.per == 2)
            for (int e : z.sp) sp12.insert(e == 131 ? 131 : e <= 100 ? 1 : 101);
        if (Vid(z.nomer) == 2 && z.per == 0 && z.d1 == 0) {
            och_ezhedn.insert(z.och);
            (z.nomer < 1000 ? nizh : verh) = true;
            (z.nomer < 900 ? mal : bol) = true;
        }
    }
    P(per == std::set<int>{0, 1, 2, 3, 4}, "P7", QStringLiteral("the plan does not use every periodicity 0..4"));
    P(perehod && prostoi, "P7", QStringLiteral("the plan lacks a date range over the new year or a plain one"));
    P(sp12 == std::set<int>{1, 101, 131}, "P7", QStringLiteral("odd/even-day lists lack an entry 131, d or 100 + d"));
    P(och_ezhedn == std::set<int>{0, 2, 3, 4, 5}, "P7", QStringLiteral("a passenger queue without a daily passenger train"));
    P(nizh && verh && mal && bol, "P7", QStringLiteral("daily passenger numbers do not cover both ranges and both sides of 900"));
    std::map<int, const TPlan_Z *> po_nomeru;
    // Keeps pointers into plan, so plan must not grow or be reordered after this.
    for (const auto &z : plan) po_nomeru[z.nomer] = &z;
    bool oborot = false;
    std::set<int> vozvrat;
    for (const auto &z : plan) {
        if (!z.pred) continue;
        const auto it = po_nomeru.find(z.pred);
        if (!P(it != po_nomeru.end(), "P3", QStringLiteral("train %1: predecessor %2 is not in the plan").arg(z.nomer).arg(z.pred))) continue;
        const TPlan_Z &pr = *it->second;
        // A destination from 1 to 13 is a station of the line itself, so the same coaches turn
        // round there. Any other destination lies beyond the line, and the train comes back later
        // as a return train with origin and destination exchanged.
        if (pr.kuda >= 1 && pr.kuda <= 13) {
            // the predecessor turns round where it ends, into this train, which must leave from there
            oborot = true;
            P(z.ot == pr.kuda && qst[z.och] == pr.kuda, "P3", QStringLiteral("train %1 turns round from %2 at %3, but leaves from %4 by queue %5")
                  .arg(z.nomer).arg(z.pred).arg(pr.kuda).arg(z.ot).arg(z.och));
        } else {
            // Origins 15, 18 and 31 are kept apart and all others fall together under 0, so that
            // P7 can ask for each of the three and for at least one other.
            vozvrat.insert(z.ot == 15 || z.ot == 18 || z.ot == 31 ? z.ot : 0);
            P(z.ot == pr.kuda && z.kuda == pr.ot, "P3", QStringLiteral("return train %1 does not come back from where %2 went").arg(z.nomer).arg(z.pred));
        }
    }
    P(oborot, "P7", QStringLiteral("no train turns round inside the line"));
    P(vozvrat == std::set<int>{0, 15, 18, 31}, "P7", QStringLiteral("return trains do not come from 15, 18, 31 and one other origin"));

    // Data_Ost_Lok
    std::map<int, std::pair<int, int>> ost;
    // If a station has several records, the first one holds. The second number of the pair is the
    // freight stop: at least one station must have 0 there, so that freight trains pass somewhere.
    for (uint32_t r : Zapisi(Blok::Ost_Lok, nach_data_ost_lok(), 7))
        if (!ost.count(Dat(r))) ost[Dat(r)] = {Dat(r + 5), Dat(r + 6)};
    P(ost.count(12) && ost[12].first >= 1 && ost[12].second >= 1, "P5", QStringLiteral("station 12 stops"));
    P(ost.count(1) && ost[1].second >= 1, "P5", QStringLiteral("station 1 freight stop"));
    P(std::any_of(ost.begin(), ost.end(), [](const auto &o) { return o.second.second == 0; }), "P5",
      QStringLiteral("every station makes freight trains stop"));
    // Only passenger threads are looked at. An arrival other than 0 means that the train stops,
    // and it can do so only at a station with a record in Data_Ost_Lok.
    for (const auto &n : niti)
        if (n.blok < 2)
            for (size_t i = 0; i < n.st.size(); ++i)
                if (n.prib[i] != 0) P(ost.count(n.st[i]) == 1, "P5", QStringLiteral("no stopping point at station %1").arg(n.st[i]));
}

} // namespace

// The order is fixed by what each step leaves behind. Chitat_Bloki fills puti, which Sled needs
// for the groups; Chitat_Marshruti finds the spurs; Prov_Ssilki gathers sekcii, the list most
// later rules work through. Failures do not stop the run, so every rule must cope with data that
// an earlier one has already reported.
void Prov_Dannie(TOtchet &o, const QByteArray &syroi)
{
    ot = &o;
    Prov_Fail(syroi);
    Chitat_Bloki();
    Chitat_Marshruti();
    Prov_Ssilki();
    Prov_Topologiya();
    Prov_Marshruti();
    Prov_Manevri();
    Prov_Signali();
    Prov_Bloki();
    Prov_Skorosti();
    Prov_Km();
    Prov_Dsp();
    Prov_Grafik();
}

} // namespace linecheck
