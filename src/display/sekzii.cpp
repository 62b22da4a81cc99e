/** @file sekzii.cpp Section states painted through the lamps the line data gives them, and the highlight. */
#include "display/sekzii.h"

#include "display/lampi.h"
#include "display/miganie.h"
#include "model/globals.h"
#include "model/pomoshniki.h"
#include "model/porty.h"
#include "model/tablici.h"

namespace pult {

// Turns a section's state into lamp colours. Ust_Sekz stores the state in sost_sekz and then looks
// for the section's owner in turn: plain section, track, line section, switch group, single
// switch; the first match does the painting. Requests 5 and 6 store nothing and go straight to the
// switches, which is how Ust_Podsvet draws and removes the highlight. Painting depends on the
// shared podsvet_vkl, vibr_stanz and switch positions, so the state must be stored before any
// painting reads it back. Find_Sekz_Lamp goes the other way, from lamp to section.
bool podsvet_vkl = false;

namespace {

/** The lamp colour of a request. */
int Cvet_Zaprosa(int a)
{
    // States 1, 2 and 3 all come out red; the difference between them shows only on tracks, where
    // Ust_Sekz picks each lamp's colour itself.
    switch (a) {
    case 0: case 6: return Lamp::Temno;
    case 4: case 5: return Lamp::Svetlo;
    default: return Lamp::Krasn;
    }
}

bool Minus(int str) { return Strel.Item(static_cast<size_t>(str)).polojenie != 0; }

// Line sections count from 1, so 0 and numbers past the end give null and callers must test for
// it.
TRec_Pereg *Per(int k) { return (k >= 1 && static_cast<size_t>(k) < Pereg.Count()) ? Pereg.GetItem(k) : nullptr; }

/** Paints a switch group containing s; true when s is in a group (the group decides even when not painted). */
bool Gruppa(int s, int a, int c)
{
    for (const TRec_Data_Gr_Str &g : mas_gr_str) {
        const bool tri = g.tip_gr >= 4;
        const int sek[3] = {g.sekz_a, g.sekz_b, tri ? g.sekz_c : 0};
        const int kol = tri ? 3 : 2;
        bool v = false;
        for (int i = 0; i < kol; ++i) v = v || sek[i] == s;
        if (!v) continue;
        bool drugie_svob = true;
        // Sections of a group are painted together, so freeing or locking one while another is in
        // use would wipe out the red of the other.
        for (int i = 0; i < kol; ++i)
            if (sek[i] != s && !Sekz_Svobodna(sek[i])) drugie_svob = false;
        bool risovat;
        // States 1..3 paint regardless of the others, 0 and 4 need the others free, and 5 and 6
        // need s free too, so that the highlight never covers an occupied or locked section.
        if (a == 0) risovat = drugie_svob;
        else if (a <= 3) risovat = true;
        else if (a == 4) risovat = drugie_svob;
        else if (a <= 6) risovat = drugie_svob && Sekz_Svobodna(s);
        else risovat = false;
        // True although nothing was painted: false would make Ust_Sekz paint s alone and bypass
        // the group's decision.
        if (!risovat) return true;
        // Done here because ris passes h = 0, which turns off the same substitution in
        // Ris_Sekz_Str.
        if (a == 0 && podsvet_vkl && Strel.VichNomStanz(s) == vibr_stanz) c = Lamp::Svetlo;
        int nom[3] = {0, 0, 0};
        for (int i = 0; i < kol; ++i) {
            // All the switches are looked up before the first lamp is painted, so a section
            // without a switch leaves the group's picture untouched.
            nom[i] = Strel.VichNomStr(sek[i]);
            if (nom[i] == 0) {
                Soobsh_Oshibka_Shaga(QStringLiteral("Ошибка данных"), QStringLiteral("В блоке Data_Gr_Str секция №") +
                                                                           Hex4(sek[i]) + QStringLiteral("h не относится к стрелке"));
                return true;
            }
        }
        const bool mA = Minus(nom[0]), mB = Minus(nom[1]);
        const int A = sek[0], B = sek[1], C = sek[2];
        auto ris = [c](int x) { Ris_Sekz_Str(x, c, 0); };
        // The type says which sections join in the present switch positions. In type 6, for
        // instance, A is painted always, B only with A's switch on plus, and C only with both A's
        // and B's on plus.
        switch (g.tip_gr) {
        case 1: ris(A); ris(B); break;
        case 2:
            if (!mA && !mB) { ris(A); ris(B); }
            else if (mA && mB) {
                ris(s);
                // With both switches on minus the sections are painted apart. Once s is in use,
                // the highlight left on its partner is cleared; Sekz_Svobodna sees the new state
                // because Ust_Sekz has already stored it.
                if (!Sekz_Svobodna(s) && podsvet_vkl && Strel.VichNomStanz(s) == vibr_stanz) Ris_Sekz_Str(s == A ? B : A, Lamp::Temno, 0);
            } else if (mA) ris(A);
            else ris(B);
            break;
        case 3: ris(A); if (!mA) ris(B); break;
        case 4: if (!mB) ris(A); ris(B); ris(C); break;
        case 5:
            if (mA && !mB) ris(A);
            else if (!mA && mB) { ris(B); ris(C); }
            else { ris(A); ris(B); ris(C); }
            break;
        case 6: ris(A); if (!mA) ris(B); if (!mA && !mB) ris(C); break;
        default: break;
        }
        return true;
    }
    return false;
}

} // namespace

void Ris_Sekz_Str(int s, int c, int h)
{
    const TRec_Data_Str *r = Find_Data_Str(s);
    if (!r) return;
    if (h == 1 && podsvet_vkl && r->nom_stanz == vibr_stanz) c = Lamp::Svetlo;
    // Ris_Lamp_Mig rather than Ris_Lamp: a flashing lamp keeps flashing and only remembers the new
    // colour. The switch position is read at painting time, so lamps of the other branch are left
    // as they were.
    for (uint16_t l : r->lamp_obsh) Ris_Lamp_Mig(l, c);
    for (uint16_t l : Minus(r->nom_str) ? r->lamp_minus : r->lamp_plus) Ris_Lamp_Mig(l, c);
}

void Ust_Sekz(int s, int a)
{
    if (s == 0) return;
    const int c = Cvet_Zaprosa(a);
    if (a != 5 && a != 6) {
        const uint8_t bilo = sost_sekz[static_cast<size_t>(s)];
        // Only a train state set over 1..3 is reported, such as 1 followed by 2; 4 followed by 1
        // is the normal entry onto a locked section. The new state is stored in either case.
        if ((a == 1 || a == 2) && bilo >= 1 && bilo <= 3)
            Soobsh_Oshibka_Shaga(QStringLiteral("Ошибка"), QStringLiteral("Повторное замыкание секции №") + Hex4(s) + QStringLiteral("h"));
        sost_sekz[static_cast<size_t>(s)] = static_cast<uint8_t>(a);

        const int64_t zs = Najti_Zapis(Blok::Sekz, 2, [s](uint32_t z) { return Dat(z) == s; });
        if (zs >= 0) {
            Ris_Lamp_Mig(Dat(static_cast<uint32_t>(zs) + 1), c);
            return;
        }
        const int64_t zp = Najti_Zapis(Blok::Put, 7, [s](uint32_t z) { return Dat(z) == s; });
        if (zp >= 0) {
            const int f = Dat(static_cast<uint32_t>(zp) + 1), n = Dat(static_cast<uint32_t>(zp) + 2);
            // With more than one lamp, the end left dark tells the train's direction: for lamps
            // 50..52 state 1 darkens 50 and state 2 darkens 52. A single lamp is red in both
            // states.
            for (int i = 0; i < n; ++i) {
                int st;
                switch (a) {
                case 0: st = Lamp::Temno; break;
                case 1: st = (n > 1 && i == 0) ? Lamp::Temno : Lamp::Krasn; break;
                case 2: st = (n > 1 && i == n - 1) ? Lamp::Temno : Lamp::Krasn; break;
                case 3: st = Lamp::Krasn; break;
                default: st = Lamp::Svetlo; break;
                }
                Ris_Lamp(f + i, st);
            }
            return;
        }
        // Records without an automatic block (word 11 = 0) hold no block sections.
        const int64_t zg = Najti_Zapis(Blok::Graph_Peregon, 12, [s](uint32_t z) {
            const int p11 = Dat(z + 11), p9 = Dat(z + 9), p10 = Dat(z + 10);
            return p11 != 0 && p11 <= s && s <= p11 + p10 - p9;
        });
        if (zg >= 0) {
            const uint32_t z = static_cast<uint32_t>(zg);
            // Records are 12 words long and line sections count from 1, so a record 24 words into
            // the block is line section 3.
            const int k = static_cast<int>((z - nach_data_graph_peregon()) / 12) + 1;
            // A lamp has the same offset in its range as the section has in its own: with first
            // lamp 200 and first section 40, section 42 lights lamp 202.
            Ris_Lamp(Dat(z + 9) + (s - Dat(z + 11)), c);
            // Locking a block section leaves the arrow alone. Freeing one restores the highlighted
            // arrow if the line section is marked so, but Ris_Napr_Pereg drops the request while
            // another block section is still occupied.
            if (c != Lamp::Svetlo) {
                const TRec_Pereg *p = Per(k);
                Ris_Napr_Pereg(k, (a == 0 && p && p->podsvet_pereg) ? Lamp::Svetlo : c);
            }
            return;
        }
    }
    if (Gruppa(s, a, c)) return;
    Ris_Sekz_Str(s, c, a == 0 ? 1 : 0);
}

bool Prov_Sekz_Pereg(int k, int rejim)
{
    int pervaya = 0, poslednyaya = 0;
    Blok_Sekzii_Pereg(k, pervaya, poslednyaya);
    if (pervaya == 0 || poslednyaya < pervaya) return true;
    // The first train with a nonzero vid_sostav whose head is on s decides; a section occupied
    // only by a train's tail gives false.
    auto gol_pass = [](int s) {
        for (size_t i = 0; i < Poezd.Count(); ++i) {
            const TRec_Poezd *p = Poezd.GetItem(i);
            if (p && p->vid_sostav != 0 && p->sekz_gol == s) return p->vid_sostav == 2;
        }
        return false;
    };
    for (int s = pervaya; s <= poslednyaya; ++s) {
        const int st = sost_sekz[static_cast<size_t>(s)];
        switch (rejim) {
        case 0: if (st >= 1 && st <= 3) return false; break;
        case 1: if (st != 0) return false; break;
        case 2: if (st == 2 && gol_pass(s)) return false; break;
        case 3: if (st == 1 && gol_pass(s)) return false; break;
        default: break;
        }
    }
    return true;
}

void Ris_Napr_Pereg(int k, int c)
{
    // Dark and light yellow are refused while any block section is occupied, so the arrow stays
    // red until the last one is freed. Red needs no test.
    if ((c == Lamp::Temno || c == Lamp::Svetlo) && !Prov_Sekz_Pereg(k, 0)) return;
    const TRec_Pereg *p = Per(k);
    const uint32_t z = Zapis_Pereg(k);
    const int l = Dat(z + ((p && p->napr_ab != 0) ? 8 : 7));
    if (l == 0) return;
    Ris_Lamp(l, c);
    Ris_Lamp(l + 1, c);
}

void Ust_Podsvet(int cvet, int obnov)
{
    if (vibr_stanz == 0) return;
    if (obnov == 1) podsvet_vkl = cvet != 0;
    const TRec_Stanz *st = Stanz.GetItem(static_cast<size_t>(vibr_stanz));
    if (st) {
        for (uint8_t k : st->mas_pereg) {
            // The values 0 and 2 of cvet are also the dark and light yellow lamp states, so it is
            // passed on as a colour.
            Ris_Napr_Pereg(k, cvet);
            // Recorded even when the arrow could not be repainted because of a train: Ust_Sekz
            // reads the mark later, when the line section becomes free.
            if (TRec_Pereg *p = Per(k)) p->podsvet_pereg = cvet != 0;
        }
    }
    for (size_t i = 0; i < mas_str.size(); ++i) {
        const TRec_Data_Str &r = mas_str[i];
        if (r.nom_stanz == vibr_stanz && Sekz_Svobodna(r.sekz_str)) Ust_Sekz(r.sekz_str, cvet == 2 ? 5 : 6);
    }
}

void Find_Sekz_Lamp(int lamp, int &sekz, int &str, int &vetv)
{
    sekz = 0;
    str = 0;
    vetv = 255;
    const int64_t zs = Najti_Zapis(Blok::Sekz, 2, [lamp](uint32_t z) { return Dat(z + 1) == lamp; });
    if (zs >= 0) {
        sekz = Dat(static_cast<uint32_t>(zs));
        return;
    }
    for (const TRec_Data_Str &r : mas_str) {
        const std::vector<uint16_t> *vetvi[3] = {&r.lamp_obsh, &r.lamp_plus, &r.lamp_minus};
        for (int b = 0; b < 3; ++b)
            for (uint16_t l : *vetvi[b])
                if (l == lamp) {
                    sekz = r.sekz_str;
                    str = r.nom_str;
                    vetv = b;
                    return;
                }
    }
    const int64_t zp = Najti_Zapis(Blok::Put, 7, [lamp](uint32_t z) {
        // A track with lamp count 0 gives a range that ends before it starts and so matches no
        // lamp.
        return Dat(z + 1) <= lamp && lamp <= Dat(z + 1) + Dat(z + 2) - 1;
    });
    if (zp >= 0) {
        sekz = Dat(static_cast<uint32_t>(zp));
        return;
    }
    const int64_t zg = Najti_Zapis(Blok::Graph_Peregon, 12, [lamp](uint32_t z) {
        return Dat(z + 11) != 0 && Dat(z + 9) <= lamp && lamp <= Dat(z + 10);
    });
    // The reverse of the offset in Ust_Sekz: lamp 202 with first lamp 200 and first section 40
    // gives section 42. If no block matches, sekz stays 0.
    if (zg >= 0) sekz = lamp - Dat(static_cast<uint32_t>(zg) + 9) + Dat(static_cast<uint32_t>(zg) + 11);
}

} // namespace pult
