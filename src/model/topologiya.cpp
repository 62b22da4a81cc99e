/** @file topologiya.cpp Track topology queries over Data_Sl_Sekz and Data_Put, with the junction cases. */
#include "model/topologiya.h"

#include "model/globals.h"
#include "model/pomoshniki.h"
#include "model/porty.h"
#include "model/tablici.h"
#include "platform/sys/sistema.h"

#include <algorithm>

namespace pult {

namespace {

constexpr uint32_t dlina_sl_sekz = 13; ///< words per section in Data_Sl_Sekz
constexpr uint32_t dlina_put = 7;      ///< words per record of Data_Put
constexpr int zeleny = 3;              ///< lamp state of an open signal
constexpr int kol_grupp = 16;          ///< entries of sost_gr_str

/** Zapis for a section without a whole record or before the line's index is built: the checks, and the caller's
 *  error when one fails. */
[[gnu::noinline]] uint32_t Zapis_Prov(int s, const char *pp)
{
    if (s < 1 || s >= Zagolovok(3))
        Oshibka(QStringLiteral("п/п %1 - неверный номер секции %2").arg(QString::fromLatin1(pp)).arg(s));
    const uint32_t p = nach_data_sl_sekz() + dlina_sl_sekz * static_cast<uint32_t>(s - 1);
    // A block shorter than the section table would make us read the next block's values.
    if (p + dlina_sl_sekz > Konec_Bloka(Blok::Sl_Sekz))
        Oshibka(QStringLiteral("п/п %1 - нет записи секции %2 в блоке данных Data_Sl_Sekz")
                    .arg(QString::fromLatin1(pp)).arg(s));
    return p;
}

/** The first word of the record of section s; a section without a record is the caller's error. */
inline uint32_t Zapis(int s, const char *pp)
{
    if (s >= 1 && s < indeks_linii.predel_sl_sekz) [[likely]]
        return nach_data_sl_sekz() + dlina_sl_sekz * static_cast<uint32_t>(s - 1);
    return Zapis_Prov(s, pp);
}

/** Word k of the record of section s. */
int Slovo(uint32_t zapis, uint32_t k) { return Dat(zapis + k); }

bool Gruppa(int w) { return w >= 100 && w <= 199; }

/** The position of switch w met on section s: 0 plus, otherwise minus. */
int Polozh_Str(int w, int s, const char *pp)
{
    TRec_Strel *str = (w >= 1 && static_cast<size_t>(w) < Strel.Count()) ? Strel.GetItem(static_cast<size_t>(w)) : nullptr;
    if (!str)
        Oshibka(QStringLiteral("п/п %1 - неверный номер стрелки %2 у секции %3")
                    .arg(QString::fromLatin1(pp)).arg(w).arg(s));
    return str->polojenie;
}

/** State of lamp l, checked. */
int Lampa(int l, const char *pp)
{
    if (l < 0 || static_cast<size_t>(l) >= sost_lamp.size())
        Oshibka(QStringLiteral("п/п %1 - неверный номер лампы %2").arg(QString::fromLatin1(pp)).arg(l));
    return sost_lamp[static_cast<size_t>(l)];
}

/** The track entry g of the duty officers' switch groups. */
int Gr_Str(int g) { return sost_gr_str[static_cast<size_t>(g)]; }

/** The junction cases of the bundled line (variant 1); 0 = no junction answer. */
int Styk(int s, int d)
{
    if (d == 0 && s >= 185 && s <= 192) {
        static const int puti[8] = {8, 6, 4, 2, 1, 3, 5, 7}; // tracks of station 7, sections 185..192
        const int a = Gr_Str(1), b = Gr_Str(2);
        if (a == 0) return 195;
        if (b == 0) return 194;
        const int t = puti[s - 185];
        if (t == b) return 195;
        if (t == a) return 194;
        return 0;
    }
    if (d == 1 && s == 310) {
        if (Gr_Str(7) == 1) return 311;
        if (Gr_Str(7) == 3) return 314;
        return 0;
    }
    if (d == 1 && ((s >= 304 && s <= 308) || s == 315 || s == 316))
        return Gr_Str(6) == 0 ? 310 : 0;
    return 0;
}

/** The section behind a duty officer's switch group word w met on s, whose straight route is pryamo. */
int Po_Gruppe(int s, int w, int pryamo, Gruppi gruppi)
{
    const int g = w - 100;
    if (g >= kol_grupp)
        Oshibka(QStringLiteral("п/п Vich_Sl_Sekz - неверный номер группы стрелок %1 у секции %2").arg(g).arg(s));
    const int stanz = Vich_Stanz_Put(pryamo, 1);
    // The constructor walks the layout without duty officers: every group then leads onto track 1.
    const bool put1 = gruppi == Gruppi::Na_Put1;
    const int sl = Vspom2(stanz, put1 ? 1 : Gr_Str(g));
    if (sl == 0 && gruppi == Gruppi::Po_Polozheniyu)
        Soobsh_Oshibka_Shaga(QStringLiteral("Программная ошибка!"),
                             QStringLiteral("Неверное положение группы стрелкок №%1").arg(g));
    return sl;
}

/** The next record of Data_Put after p, or the end: p = the walk's position; false at the end marker. */
bool Zapis_Put(uint32_t p, uint32_t konec, const char *pp)
{
    if (p < konec && Dat(p) == konec_bloka) return false;
    if (p + dlina_put > konec)
        Oshibka(QStringLiteral("п/п %1 - не найден конец блока данных Data_Put").arg(QString::fromLatin1(pp)));
    return true;
}

/** Vich_Stanz_Put by walking Data_Put from its start: for a line whose index is not built yet, and for a question
 *  the index cannot answer because the block has no end marker (the walk then reports that). */
int Prohod_Stanz_Put(int s, int rezhim)
{
    const uint32_t konec = Konec_Bloka(Blok::Put);
    for (uint32_t p = nach_data_put(); Zapis_Put(p, konec, "Vich_Stanz_Put"); p += dlina_put) {
        if (Dat(p + 5) == 4) continue; // a section listed only for its lamps
        if (Dat(p) == s) return rezhim == 1 ? Dat(p + 3) : Dat(p + 4);
    }
    return 0;
}

/** Vspom2 by walking Data_Put, as Prohod_Stanz_Put. */
int Prohod_Vspom2(int stanz, int put)
{
    const uint32_t konec = Konec_Bloka(Blok::Put);
    for (uint32_t p = nach_data_put(); Zapis_Put(p, konec, "Vspom2"); p += dlina_put)
        if (Dat(p + 3) == stanz && Dat(p + 4) == put) return Dat(p);
    return 0;
}

} // namespace

int Vich_Sl_Sekz(int s, int d, Gruppi gruppi)
{
    if (s == 0) return 0;
    const uint32_t p = Zapis(s, "Vich_Sl_Sekz");
    if (variant_uchastka == 1) {
        const int styk = Styk(s, d);
        if (styk != 0) return styk;
    }
    const uint32_t q = p + (d == 1 ? 0u : 3u);
    const int w = Slovo(q, 0), plus = Slovo(q, 1), minus = Slovo(q, 2);
    if (w == 0) return plus;
    if (Gruppa(w)) return Po_Gruppe(s, w, plus, gruppi);
    return Polozh_Str(w, s, "Vich_Sl_Sekz") == 0 ? plus : minus;
}

int Vich_Dlina_Sekz(int s)
{
    if (s == 0) return 0;
    const uint32_t p = Zapis(s, "Vich_Dlina_Sekz");
    const int w0 = Slovo(p, 0), w3 = Slovo(p, 3);
    int dlina = Slovo(p, 6);
    if (Slovo(p, 7) != 0) {
        if ((w0 == 0 || Gruppa(w0)) && (w3 == 0 || Gruppa(w3))) {
            Soobsh_Oshibka_Shaga(QStringLiteral("Ошибка!"),
                                 QStringLiteral("В data.dat у секции %1H есть длина набок, но не указана стрелка").arg(Hex4(s)));
            return 0;
        }
        const int w = (w0 >= 1 && w0 <= 99) ? w0 : w3;
        if (Polozh_Str(w, s, "Vich_Dlina_Sekz") != 0) dlina = Slovo(p, 7);
    }
    if (dlina == 0) {
        Soobsh_Oshibka_Shaga(QStringLiteral("Ошибка!"), QStringLiteral("В data.dat у секции %1H длина равна нулю").arg(Hex4(s)));
        return 0;
    }
    return dlina * 10;
}

int Vich_Sv_Sekz(int s, int d)
{
    if (s == 0) return 0;
    return Slovo(Zapis(s, "Vich_Sv_Sekz"), d == 1 ? 8u : 9u);
}

bool Prov_Sv_Otkr(int s, int d)
{
    if (s == 0) return false;
    Zapis(s, "Prov_Sv_Otkr");
    // The even exits of station 7 are two group signals: each is open for the track its group is laid to.
    if (variant_uchastka == 1 && d == 0 && Vich_Stanz_Put(s, 1) == 7) {
        const int t = Vich_Stanz_Put(s, 2);
        return (Lampa(307, "Prov_Sv_Otkr") == zeleny && t == Gr_Str(1)) ||
               (Lampa(311, "Prov_Sv_Otkr") == zeleny && t == Gr_Str(2));
    }
    const int l = Vich_Sv_Sekz(s, d);
    if (l == 0) return false;
    // A signal that a switch has turned away from s stands for another section.
    return Lampa(l, "Prov_Sv_Otkr") == zeleny && Vich_Sl_Sekz(Vich_Sl_Sekz(s, d), 1 - d) == s;
}

int Vich_Ogr_Skor(int s, int vid)
{
    if (s == 0) return 0;
    const uint32_t p = Zapis(s, "Vich_Ogr_Skor");
    const int baza = Slovo(p, (vid == 1 || vid == 3) ? 11u : 10u);
    const int w0 = Slovo(p, 0), w3 = Slovo(p, 3), nabok = Slovo(p, 12);
    int v = baza;
    if (w0 == 0 && w3 == 0) {
        v = baza;
    } else if (w0 < 100 && w3 < 100) {
        v = Polozh_Str(w0 != 0 ? w0 : w3, s, "Vich_Ogr_Skor") == 0 ? baza : nabok;
    } else {
        // A group counts as diverging unless it leads onto the section named as its straight route.
        const bool bok = (w0 >= 1 && w0 <= 99) || (w0 >= 100 && Vich_Sl_Sekz(s, 1) != Slovo(p, 1)) ||
                         (w3 >= 1 && w3 <= 99) || (w3 >= 100 && Vich_Sl_Sekz(s, 0) != Slovo(p, 4));
        v = bok ? nabok : baza;
    }
    return static_cast<int>(Okrugl(v / 3.6 * 10));
}

int Vich_Stanz_Put_Bez_Indeksa(int s, int rezhim)
{
    const TIndeks_Linii &ind = indeks_linii;
    if (ind.est) {
        if (s >= 0 && static_cast<size_t>(s) < ind.stanz_put.size()) {
            const TStanz_Put &sp = ind.stanz_put[static_cast<size_t>(s)];
            if (sp.est) return rezhim == 1 ? sp.stanz : sp.put;
        }
        if (ind.put_celikom) return 0;
    }
    return Prohod_Stanz_Put(s, rezhim);
}

int Vspom2(int stanz, int put)
{
    const TIndeks_Linii &ind = indeks_linii;
    if (ind.est) {
        if (stanz >= 0 && stanz <= 65535 && put >= 0 && put <= 65535) {
            const uint32_t kluch = static_cast<uint32_t>(stanz) << 16 | static_cast<uint32_t>(put);
            const auto it = std::lower_bound(ind.sekz_puti.begin(), ind.sekz_puti.end(), kluch,
                                             [](const auto &z, uint32_t k) { return z.first < k; });
            if (it != ind.sekz_puti.end() && it->first == kluch) return it->second;
        }
        if (ind.put_celikom) return 0;
    }
    return Prohod_Vspom2(stanz, put);
}

void Put_Str(int n, const QString &shablon, QString &rezultat)
{
    static const QString shabloni[] = {QStringLiteral("с *-го"), QStringLiteral("на *-й"), QStringLiteral("*-й"),
                                       QStringLiteral("по *-му"), QString()};
    bool est = false;
    for (const QString &sh : shabloni) est = est || sh == shablon;
    if (!est) {
        Soobsh_Oshibka(QStringLiteral("Ошибка"), QStringLiteral("Неверный параметр \"%1\"").arg(shablon));
        return;
    }
    const qsizetype zv = shablon.indexOf(QLatin1Char('*'));
    const QString do_zv = zv < 0 ? QString() : shablon.left(zv);
    const QString posle_zv = zv < 0 ? QString() : shablon.mid(zv + 1);
    QString r = do_zv;
    if (shablon.startsWith(QStringLiteral("с")) && (n == 2 || n == 102)) r.insert(1, QStringLiteral("о"));
    if (n <= 100)
        r += (n == 1 ? QStringLiteral("I") : QString::number(n)) + posle_zv;
    else if (n == 101)
        r += QStringLiteral("IА");
    else
        r += QString::number(n - 100) + QStringLiteral("А");
    if (!shablon.isEmpty()) r += posle_zv == QStringLiteral("-й") ? QStringLiteral(" путь") : QStringLiteral(" пути");
    rezultat = r;
}

QString Put_Str(int n, const QString &shablon)
{
    QString r;
    Put_Str(n, shablon, r);
    return r;
}

} // namespace pult
