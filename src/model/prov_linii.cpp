/** @file prov_linii.cpp The start-up checks of the topology, the signals to close, the routes and the groups. */
#include "model/prov_linii.h"

#include "model/globals.h"
#include "model/pomoshniki.h"
#include "model/porty.h"
#include "model/tablici.h"
#include "model/topologiya.h"

#include <algorithm>
#include <vector>

namespace pult {

namespace {

/** The number of header values: no block may start among them. */
constexpr uint32_t kol_zagolovka = 6;
/** A route must reach its last section within as many sections as the route walk of the interlocking
 *  follows. */
constexpr int max_sekz_marsh = 10;
/** The duty officers' switch groups a section's switch word may name (100 .. 115). */
constexpr int kol_grupp_str = 16;

[[noreturn]] void Neverno(const QString &tekst) { throw ENeverno_Dannie{tekst}; }

QString Imya(Blok b) { return QString::fromLatin1(Imya_Bloka(b)); }

/** The number of records (dlina words each) of an end-marked block before its marker; -1 when the marker is
 *  missing inside the block. */
int64_t Kol_Zapisei(Blok b, uint32_t dlina)
{
    const uint32_t konec = std::min<uint32_t>(Konec_Bloka(b), kol_znach);
    int64_t n = 0;
    for (uint32_t z = Nach(b); z < konec; z += dlina, ++n)
        if (Dat(z) == konec_bloka) return n;
    return -1;
}

bool Sekz_Est(int s) { return s >= 1 && s < kol_sekz; }
bool Lamp_Est(int l) { return l >= 0 && l < kol_lamp; }

void Prov_Peregonov_Stanz()
{
    const int64_t kol = Kol_Zapisei(Blok::Graph_Peregon, 12);
    for (int st = 1; st <= Zagolovok(1); ++st)
        for (uint8_t k : Stanz.Item(static_cast<size_t>(st)).mas_pereg)
            if (k < 1 || k > kol)
                Neverno(QStringLiteral("Data_Stanz: у станции %1 перегон %2, которого нет в Data_Graph_Peregon")
                            .arg(st).arg(k));
}

/** Words 0 and 3 name no switch, a switch of the list or a duty officer's group; the next sections and the
 *  signal lamps are in their lists. */
void Prov_Sl_Sekz()
{
    const uint32_t nach = nach_data_sl_sekz();
    const uint64_t nuzhno = uint64_t(nach) + 13ull * uint64_t(std::max(0, kol_sekz - 1));
    if (nuzhno > std::min<uint32_t>(Konec_Bloka(Blok::Sl_Sekz), kol_znach))
        Neverno(QStringLiteral("Data_Sl_Sekz: блок короче %1 записей секций").arg(kol_sekz - 1));
    for (int s = 1; s < kol_sekz; ++s) {
        const uint32_t z = nach + 13u * static_cast<uint32_t>(s - 1);
        auto slovo = [&](uint32_t k) { return static_cast<int>(Dat(z + k)); };
        const QString gde = QStringLiteral("Data_Sl_Sekz: секция %1H").arg(Hex4(s));
        for (uint32_t k : {0u, 3u}) {
            const int w = slovo(k);
            const bool str = w >= 1 && w <= 99 && w < static_cast<int>(Strel.Count());
            const bool gr = w >= 100 && w < 100 + kol_grupp_str;
            if (w != 0 && !str && !gr) Neverno(gde + QStringLiteral(", слово %1: неверный номер стрелки %2").arg(k).arg(w));
        }
        for (uint32_t k : {1u, 2u, 4u, 5u})
            if (slovo(k) != 0 && !Sekz_Est(slovo(k)))
                Neverno(gde + QStringLiteral(", слово %1: неверный номер секции %2H").arg(k).arg(Hex4(slovo(k))));
        for (uint32_t k : {8u, 9u})
            if (slovo(k) != 0 && !Lamp_Est(slovo(k)))
                Neverno(gde + QStringLiteral(", слово %1: неверный номер лампы %2").arg(k).arg(slovo(k)));
    }
}

void Prov_Zakr_Sv()
{
    if (Kol_Zapisei(Blok::Zakr_Sv, 2) < 0) Neverno(QStringLiteral("Data_Zakr_Sv: не найден конец блока"));
    Najti_Zapis(Blok::Zakr_Sv, 2, [](uint32_t z) {
        if (!Lamp_Est(Dat(z)) || !Sekz_Est(Dat(z + 1)))
            Neverno(QStringLiteral("Data_Zakr_Sv: лампа %1 или секция %2H вне своего списка").arg(Dat(z)).arg(Hex4(Dat(z + 1))));
        return false;
    });
}

/** Walks the route at q with its switches laid as it requires: true when it reaches its last
 *  section. A duty officer's switch group leads onto a track of its station, which the officer chooses: a
 *  route that ends on that station's tracks counts as reaching it. */
bool Marsh_Dohodit(uint32_t q)
{
    const int d = (Dat(q) / 10) % 2;
    const int poslednyaya = Dat(q + 5);
    int s = Dat(q + 4);
    for (int shag = 0; shag < max_sekz_marsh; ++shag) {
        const int w = Dat(nach_data_sl_sekz() + 13u * static_cast<uint32_t>(s - 1) + (d == 1 ? 0u : 3u));
        if (w >= 100) {
            const int pryamo = Dat(nach_data_sl_sekz() + 13u * static_cast<uint32_t>(s - 1) + (d == 1 ? 1u : 4u));
            if (pryamo != 0 && Vich_Stanz_Put(pryamo, 1) == Vich_Stanz_Put(poslednyaya, 1)) return true;
            s = pryamo;
        } else {
            s = Vich_Sl_Sekz(s, d);
        }
        if (s == 0) return false;
        if (s == poslednyaya) return true;
    }
    return false;
}

/** The switches laid as a route requires for as long as this lives; then back as they were. */
class TPolozheniya {
public:
    TPolozheniya()
    {
        for (size_t i = 1; i < Strel.Count(); ++i) bilo_.push_back(Strel.Item(i).polojenie);
    }
    ~TPolozheniya()
    {
        for (size_t i = 1; i < Strel.Count() && i - 1 < bilo_.size(); ++i) Strel.Item(i).polojenie = bilo_[i - 1];
    }
    void Dlya_Marsh(uint32_t q, uint32_t n)
    {
        for (size_t i = 1; i < Strel.Count(); ++i) Strel.Item(i).polojenie = 0;
        for (uint32_t k = 0; k < n; ++k) {
            const int w = Dat(q + 6 + k);
            if (w % 100 != 0 && static_cast<size_t>(w % 100) < Strel.Count())
                Strel.Item(static_cast<size_t>(w % 100)).polojenie = static_cast<uint8_t>(w / 100);
        }
    }

private:
    std::vector<uint8_t> bilo_;
};

void Prov_Marsh(Blok b, uint32_t p)
{
    TPolozheniya polozh;
    const uint32_t konec = std::min<uint32_t>(Konec_Bloka(b), kol_znach);
    for (int st = 1; st <= Zagolovok(1); ++st) {
        if (p + 2 > konec) return; // the table's own check reports a table cut short
        const uint32_t n = Dat(p), kol = Dat(p + 1);
        if (p + 2ull + uint64_t(kol) * (n + 6ull) > konec) return;
        for (uint32_t r = 0, q = p + 2; r < kol; ++r, q += n + 6) {
            const QString gde = QStringLiteral("%1: станция %2, маршрут %3-%4").arg(Imya(b)).arg(st).arg(Dat(q)).arg(Dat(q + 1));
            if (!Sekz_Est(Dat(q + 4)) || !Sekz_Est(Dat(q + 5)))
                Neverno(gde + QStringLiteral(": секция подхода %1H или последняя секция %2H вне списка секций")
                                  .arg(Hex4(Dat(q + 4))).arg(Hex4(Dat(q + 5))));
            polozh.Dlya_Marsh(q, n);
            if (!Marsh_Dohodit(q))
                Neverno(gde + QStringLiteral(": маршрут не доходит до своей последней секции %1H").arg(Hex4(Dat(q + 5))));
        }
        p += 2 + kol * (n + 6);
    }
}

/** Every section of a group is a switch section; the type is 1 .. 6. */
void Prov_Gr_Str()
{
    auto strelochnaya = [](int s) {
        return std::any_of(mas_str.begin(), mas_str.end(), [s](const TRec_Data_Str &r) { return r.sekz_str == s; });
    };
    for (const TRec_Data_Gr_Str &g : mas_gr_str) {
        const QString gde = QStringLiteral("Data_Gr_Str: группа %1H-%2H").arg(Hex4(g.sekz_a)).arg(Hex4(g.sekz_b));
        if (g.tip_gr < 1 || g.tip_gr > 6) Neverno(gde + QStringLiteral(": неверный тип %1").arg(g.tip_gr));
        const bool tri = g.tip_gr >= 4 || g.sekz_c != 0;
        for (int s : {int(g.sekz_a), int(g.sekz_b), tri ? int(g.sekz_c) : -1})
            if (s != -1 && !strelochnaya(s))
                Neverno(gde + QStringLiteral(": секция %1H не стрелочная").arg(Hex4(s)));
    }
}

void Proverit()
{
    Prov_Peregonov_Stanz();
    Prov_Sl_Sekz();
    Prov_Zakr_Sv();
    Prov_Marsh(Blok::Marsh_P, nach_data_marsh_p());
    Prov_Marsh(Blok::Marsh_M, nach_data_marsh_m());
    Prov_Gr_Str();
}

} // namespace

bool Oshibka_Dannih(const QString &tekst)
{
    oshibka_dat = true;
    Soobsh_Oshibka(QStringLiteral("Ошибка данных"), tekst);
    return false;
}

bool Prov_Blokov_Do_Tablic()
{
    for (int b = 0; b < kol_blokov; ++b)
        if (nach_blokov[b].naiden && nach_blokov[b].nach < kol_zagolovka) return Oshibka_Formata(static_cast<Blok>(b));
    const int N = Zagolovok(1);
    auto vlezaet = [](Blok b, uint64_t slov) {
        return uint64_t(Nach(b)) + slov <= std::min<uint32_t>(Konec_Bloka(b), kol_znach);
    };
    if (!vlezaet(Blok::Graph_Vid, 1)) return Oshibka_Formata(Blok::Graph_Vid);
    const uint64_t Q = Dat(nach_data_graph_vid());
    if (!vlezaet(Blok::Graph_Vid, 1 + 3 * Q + 4 * Q * uint64_t(N))) return Oshibka_Formata(Blok::Graph_Vid);
    if (!vlezaet(Blok::Graph_Fragm, 12ull * uint64_t(N))) return Oshibka_Formata(Blok::Graph_Fragm);
    if (!vlezaet(Blok::Graph_Lamp, 2)) return Oshibka_Formata(Blok::Graph_Lamp);
    if (!vlezaet(Blok::Graph_Lamp, 2 + 3ull * Dat(nach_data_graph_lamp() + 1))) return Oshibka_Formata(Blok::Graph_Lamp);
    return true;
}

bool Prov_Dannih(const std::function<void()> &proverka)
{
    try {
        proverka();
    } catch (const ENeverno_Dannie &e) {
        return Oshibka_Dannih(e.tekst);
    } catch (const EPult &e) {
        return Oshibka_Dannih(e.Tekst());
    }
    return true;
}

bool Prov_Dannih_Linii() { return Prov_Dannih(Proverit); }

} // namespace pult
