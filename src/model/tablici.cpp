/** @file tablici.cpp The build of the line's object lists and tables, with the format checks. */
#include "model/tablici.h"

#include "model/porty.h"

#include <algorithm>

namespace pult {

TIndeks_Linii indeks_linii;

// Builds the line's lists, tables and state arrays from the data blocks. Postroenie_Tablic runs
// the Stroim_ steps in order, and the counts must be known before Stroim_Massivi sizes the arrays
// by them. Blocks closed by an end marker are walked by Prohod_Do_Oshibki, which hands each
// record's start to a step's lambda. A malformed record ends in Oshibka_Formata, whose false
// travels up and stops the build, while a block without its end marker goes to Oshibka. Lists
// addressed by number begin with a null entry, so their numbers count from 1.
bool Oshibka_Formata(Blok b)
{
    oshibka_dat = true;
    Soobsh_Oshibka(QStringLiteral("Ошибка!"),
                   QStringLiteral("Неверный формат блока данных %1 в data.dat").arg(QString::fromLatin1(Imya_Bloka(b))));
    return false;
}

uint32_t Zapis_Pereg(int k)
{
    if (k >= 1 && k < indeks_linii.predel_pereg) [[likely]]
        return nach_data_graph_peregon() + 12u * static_cast<uint32_t>(k - 1);
    const uint64_t z = uint64_t(nach_data_graph_peregon()) + 12ull * uint64_t(k - 1);
    if (k < 1 || z + 12 > Konec_Bloka(Blok::Graph_Peregon) || Dat(static_cast<uint32_t>(z)) == konec_bloka)
        Oshibka(QStringLiteral("п/п Zapis_Pereg - неверный номер перегона %1").arg(k));
    return static_cast<uint32_t>(z);
}

namespace {

/** The walk of Prohod_Bloka that stops as soon as rec returns false: a record cut short by the end
 *  marker is reported once and the walk must not go on past the marker it swallowed. */
void Prohod_Do_Oshibki(Blok b, uint32_t nach, uint32_t dlina, const char *podprogramma,
                       const std::function<bool(uint32_t)> &rec)
{
    const uint32_t konec = Konec_Bloka(b);
    for (uint32_t p = nach;; p += dlina) {
        if (p >= konec || p >= kol_znach) Oshibka_Konca_Bloka(b, podprogramma);
        if (Dat(p) == konec_bloka || !rec(p)) return;
    }
}

/** True when one of the words p .. p + n - 1 holds the end marker. */
bool Est_Marker(uint32_t p, uint32_t n)
{
    for (uint32_t k = 0; k < n; ++k)
        if (Dat(p + k) == konec_bloka) return true;
    return false;
}

bool Stroim_Stanz()
{
    Stanz.Clear();
    Stanz.Add(nullptr);
    uint32_t p = nach_data_stanz();
    const uint32_t fragm = nach_data_graph_fragm();
    // The number of stations comes from the header, not from an end marker, so a marker met inside
    // a record is a format error.
    for (int s = 1; s <= Zagolovok(1); ++s) {
        // A record cut short by the next block would take that block's words for its line sections.
        if (uint64_t(p) + 2 > Konec_Bloka(Blok::Stanz)) return Oshibka_Formata(Blok::Stanz);
        const uint32_t n = Dat(p + 1);
        // Records vary in length: the voice, the count n, then n line sections. With n = 3 a
        // record takes 5 words and the next one starts at p + 5. The whole length is checked
        // before the sections are read.
        if (uint64_t(p) + n + 2 > Konec_Bloka(Blok::Stanz) || Est_Marker(p, n + 2)) return Oshibka_Formata(Blok::Stanz);
        auto st = std::make_unique<TRec_Stanz>();
        st->golos_dsp = static_cast<uint8_t>(Dat(p));
        // This flag comes from another block, word 6 of the station's 12-word record there; for
        // station 2 that is word 12 + 6 = 18 from the start of the block.
        st->dsp_upr = static_cast<uint8_t>(Dat(fragm + 12u * static_cast<uint32_t>(s - 1) + 6));
        for (uint32_t k = 0; k < n; ++k) st->mas_pereg.push_back(static_cast<uint8_t>(Dat(p + 2 + k)));
        Stanz.Add(std::move(st));
        p += n + 2;
    }
    return true;
}

bool Stroim_Zadan_DSP()
{
    Zadan_DSP.Clear();
    bool ok = true;
    Prohod_Do_Oshibki(Blok::Gorl_Stanz, nach_data_gorl_stanz(), 3, "Zadan_DSP", [&](uint32_t p) {
        // The assignment inside the return does two jobs: the false stops the walk, and ok carries
        // the failure out of the lambda to the caller.
        if (Est_Marker(p, 3)) return ok = Oshibka_Formata(Blok::Gorl_Stanz);
        auto z = std::make_unique<TRec_Zadan_DSP>();
        z->gorl_stanz = static_cast<uint8_t>(Dat(p));
        z->gorl_chet = static_cast<uint8_t>(Dat(p + 1));
        z->gorl_pereg = static_cast<uint8_t>(Dat(p + 2));
        Zadan_DSP.Add(std::move(z));
        return true;
    });
    return ok;
}

bool Stroim_Str()
{
    mas_str.clear();
    const uint32_t nach = nach_data_str();
    const uint32_t l0 = Dat(nach), l1 = Dat(nach + 1), l2 = Dat(nach + 2);
    // The block opens with three lamp counts that fix the length of its records, so the walk
    // starts 3 words in. Counts of 2, 1 and 1 give records of 3 + 4 = 7 words.
    const uint32_t dlina = 3 + l0 + l1 + l2;
    bool ok = true;
    Prohod_Do_Oshibki(Blok::Str, nach + 3, dlina, "mas_str", [&](uint32_t p) {
        if (Est_Marker(p, dlina)) return ok = Oshibka_Formata(Blok::Str);
        TRec_Data_Str r;
        r.sekz_str = Dat(p);
        r.nom_str = static_cast<uint8_t>(Dat(p + 1));
        r.nom_stanz = static_cast<uint8_t>(Dat(p + 2));
        uint32_t q = p + 3;
        auto lampi = [&](std::vector<uint16_t> &v, uint32_t n) {
            // q moves on even past a zero word, which is an unused lamp place, so that the next
            // group starts at its own offset. The three calls below share q and must keep their
            // order.
            for (uint32_t k = 0; k < n; ++k, ++q)
                if (Dat(q) != 0) v.push_back(Dat(q));
        };
        lampi(r.lamp_obsh, l0);
        lampi(r.lamp_plus, l1);
        lampi(r.lamp_minus, l2);
        mas_str.push_back(std::move(r));
        return true;
    });
    return ok;
}

bool Stroim_Gr_Str()
{
    mas_gr_str.clear();
    bool ok = true;
    Prohod_Do_Oshibki(Blok::Gr_Str, nach_data_gr_str(), 4, "mas_gr_str", [&](uint32_t p) {
        if (Est_Marker(p, 4)) return ok = Oshibka_Formata(Blok::Gr_Str);
        mas_gr_str.push_back({static_cast<uint8_t>(Dat(p)), Dat(p + 1), Dat(p + 2), Dat(p + 3)});
        return true;
    });
    return ok;
}

bool Stroim_Pereg()
{
    Pereg.Clear();
    Pereg.Add(nullptr);
    bool bez_blokov = false, ok = true;
    Prohod_Do_Oshibki(Blok::Graph_Peregon, nach_data_graph_peregon(), 12, "Pereg", [&](uint32_t p) {
        // A record whose word 11 is 0 gets no entry in Pereg. Such records must therefore come
        // last: with words 5, 9 and 0 the list holds entries 1 and 2, which match records 1 and 2.
        if (Dat(p + 11) == 0) {
            bez_blokov = true;
        } else if (bez_blokov) {
            // A record with block sections after one without them would shift every line section
            // against its record.
            return ok = Oshibka_Formata(Blok::Graph_Peregon);
        } else {
            auto p = std::make_unique<TRec_Pereg>();
            p->napr_ab_cel = 2; // no direction change pending
            Pereg.Add(std::move(p));
        }
        return true;
    });
    return ok;
}

bool Stroim_Ochered()
{
    ochered_podhod.clear();
    bool ok = true;
    Prohod_Do_Oshibki(Blok::Podhod_Form, nach_data_podhod_form(), 4, "ochered_podhod", [&](uint32_t p) {
        if (Est_Marker(p, 4)) return ok = Oshibka_Formata(Blok::Podhod_Form);
        auto o = std::make_unique<TOchered_Form>();
        o->podhod_stanz = static_cast<uint8_t>(Dat(p));
        o->podhod_napr = static_cast<uint8_t>(Dat(p + 1));
        o->podhod_sekz = Dat(p + 2);
        o->podhod_vid = static_cast<uint8_t>(Dat(p + 3));
        ochered_podhod.push_back(std::move(o));
        return true;
    });
    return ok;
}

bool Stroim_Schetchiki()
{
    kol_lamp = Dat(nach_data_graph_lamp()) + Dat(nach_data_graph_lamp() + 1);
    kol_sekz = Zagolovok(3);
    kol_mig_lamp = 0;
    // One word per flashing lamp, so the number of steps to the marker is the count. The limit is
    // checked after the walk.
    Prohod_Bloka(Blok::Mig_Lamp, nach_data_mig_lamp(), 1, "kol_mig_lamp", [&](uint32_t) { ++kol_mig_lamp; });
    // Flashing indices are bytes: more lamps could not be addressed.
    if (kol_mig_lamp > 255) return Oshibka_Formata(Blok::Mig_Lamp);
    kol_zapros_marsh = 0;
    kol_marsh_gotov = 0;
    return true;
}

void Stroim_Massivi()
{
    // The sizes below come partly from the counts set by Stroim_Schetchiki, which must have run
    // first. assign also resets whatever an earlier build left in the arrays.
    save_zag.assign(18, 0);
    mas_nastr.assign(24, 0);
    sost_lamp.assign(static_cast<size_t>(kol_lamp), 0);
    sost_sekz.assign(static_cast<size_t>(kol_sekz), 0);
    sost_mig_lamp.assign(static_cast<size_t>(kol_mig_lamp), 0);
    zapros_marsh.clear();
    marsh_gotov.clear();
    sost_gr_str.assign(16, 0);
    lamp_koord.assign(3u * static_cast<size_t>(kol_lamp), 0);
}

constexpr uint32_t dlina_put = 7; ///< words per record of Data_Put

/** The records of Data_Put in the order the topology queries walk them, up to the end marker or up to where the
 *  walk would fail. */
void Stroim_Indeks_Put(TIndeks_Linii &ind)
{
    const uint64_t konec = ind.konci[static_cast<size_t>(Blok::Put)];
    const uint64_t est_znach = mas_dat.size();
    std::vector<std::pair<uint32_t, uint16_t>> puti;
    for (uint64_t p = nach_data_put();; p += dlina_put) {
        if (p < konec && p < est_znach && Dat(static_cast<uint32_t>(p)) == konec_bloka) {
            ind.put_celikom = true;
            break;
        }
        if (p + dlina_put > konec || p + dlina_put > est_znach) break;
        const uint32_t z = static_cast<uint32_t>(p);
        const uint16_t sekz = Dat(z), stanz = Dat(z + 3), put = Dat(z + 4);
        puti.push_back({uint32_t{stanz} << 16 | put, sekz});
        if (Dat(z + 5) == 4) continue; // listed only for its lamps: no station track
        if (sekz >= ind.stanz_put.size()) ind.stanz_put.resize(size_t{sekz} + 1);
        TStanz_Put &sp = ind.stanz_put[sekz];
        if (!sp.est) sp = {stanz, put, true};
    }
    // The first record of a station track answers, as the walk meets it first.
    std::stable_sort(puti.begin(), puti.end(), [](const auto &a, const auto &b) { return a.first < b.first; });
    puti.erase(std::unique(puti.begin(), puti.end(), [](const auto &a, const auto &b) { return a.first == b.first; }),
               puti.end());
    ind.sekz_puti = std::move(puti);
}

/** The pairs of Data_Zakr_Sv as the walk meets them, taken only when the walk ends at the marker and no pair reaches
 *  past the values. */
void Stroim_Zakr_Sv(TIndeks_Linii &ind)
{
    const uint64_t konec = std::min<uint64_t>(ind.konci[static_cast<size_t>(Blok::Zakr_Sv)], kol_znach);
    const uint64_t est_znach = mas_dat.size();
    for (uint64_t p = nach_data_zakr_sv(); p < konec && p < est_znach; p += 2) {
        if (Dat(static_cast<uint32_t>(p)) == konec_bloka) {
            ind.zakr_sv_celikom = true;
            return;
        }
        if (p + 1 >= est_znach) break;
        ind.zakr_sv.push_back({Dat(static_cast<uint32_t>(p)), Dat(static_cast<uint32_t>(p + 1))});
    }
    ind.zakr_sv.clear();
}

/** How many sections and line sections have a whole record: the checks of Zapis_Pereg and of the topology
 *  queries, made once. */
void Stroim_Predeli(TIndeks_Linii &ind)
{
    const uint64_t est_znach = mas_dat.size();
    const uint64_t nach_sl = nach_data_sl_sekz(), konec_sl = ind.konci[static_cast<size_t>(Blok::Sl_Sekz)];
    const int64_t zapisei = konec_sl >= nach_sl ? int64_t((konec_sl - nach_sl) / 13) : 0;
    ind.predel_sl_sekz = est_znach > 3 ? static_cast<int>(std::min<int64_t>(Zagolovok(3), zapisei + 1)) : 0;
    const uint64_t nach_pg = nach_data_graph_peregon(), konec_pg = ind.konci[static_cast<size_t>(Blok::Graph_Peregon)];
    int k = 1;
    for (uint64_t z = nach_pg; z + 12 <= konec_pg && z < est_znach && Dat(static_cast<uint32_t>(z)) != konec_bloka; z += 12) ++k;
    ind.predel_pereg = k;
}

} // namespace

void Postroenie_Indeksa()
{
    TIndeks_Linii ind;
    for (int b = 0; b < kol_blokov; ++b) ind.konci[static_cast<size_t>(b)] = Vich_Konec_Bloka(static_cast<Blok>(b));
    Stroim_Indeks_Put(ind);
    if (ind.put_celikom && mas_dat.size() > 3 && ind.stanz_put.size() < Zagolovok(3)) ind.stanz_put.resize(Zagolovok(3));
    Stroim_Predeli(ind);
    Stroim_Zakr_Sv(ind);
    ind.est = true;
    indeks_linii = std::move(ind);
}

void Oshibka_Konca_Bloka(Blok b, const char *podprogramma)
{
    Oshibka(QStringLiteral("п/п %1 - не найден конец блока данных %2")
                .arg(QString::fromLatin1(podprogramma), QString::fromLatin1(Imya_Bloka(b))));
}

bool Postroenie_Tablic()
{
    Postroenie_Indeksa();
    if (!Stroim_Stanz() || !Stroim_Zadan_DSP()) return false;
    Strel.Clear();
    Strel.Add(nullptr);
    for (int i = 1; i <= Zagolovok(2); ++i) {
        auto s = std::make_unique<TRec_Strel>();
        s->polojenie_cel = 2; // no throw pending
        Strel.Add(std::move(s));
    }
    if (!Stroim_Str() || !Stroim_Gr_Str() || !Stroim_Pereg() || !Stroim_Ochered() || !Stroim_Schetchiki())
        return false;
    Stroim_Massivi();
    Poezd.Clear();
    return true;
}

} // namespace pult
