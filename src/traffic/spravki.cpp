/** @file spravki.cpp The text reports: trains on the line, approaching trains and the passenger calendars. */
#include "traffic/spravki.h"

#include "model/globals.h"
#include "model/poezd.h"
#include "model/pomoshniki.h"
#include "model/stanz_po_kodu.h"
#include "traffic/formirovanie.h"
#include "traffic/plan.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

namespace pult {

namespace {

constexpr int dlina_vagona = 140;     ///< dm per conventional wagon
constexpr int gorizont_podhoda = 180; ///< minutes ahead the approach report looks
constexpr int min_v_sutkah = 1440;
constexpr int dni_v_godu = 365;       ///< the simulated calendar has no leap day
constexpr uint32_t dlina_zapisi_plana = 10; ///< words of a plan record before its list of dates
constexpr int dlina_mes[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};

QString Pad(int v, int n) { return Dopoln_Stroku(QString::number(v), QLatin1Char(' '), n); }
QString Dve(int v) { return Dopoln_Stroku(QString::number(v), QLatin1Char('0'), 2); }

/** A station's name with blanks appended up to n characters; "" (blanks) for a code without a name. */
QString Imya_Do(int kod, int n) { return Imya_Stanz(kod).leftJustified(n, QLatin1Char(' ')); }

/** Conventional wagons of a length in dm, halves to even. */
int Vagoni(int dlina) { return static_cast<int>(std::nearbyint(dlina / static_cast<double>(dlina_vagona))); }

/** A date day × 100 + month as "DD.MM". */
QString Data_Tekst(int data) { return Dve(data / 100) + QLatin1Char('.') + Dve(data % 100); }
/** Minutes of the day as "HH-MM". */
QString Vremya_Tekst(int t) { return Dve(t / 60) + QLatin1Char('-') + Dve(t % 60); }

/** A train's line of the trains report. */
QString Stroka_Sostava(const TRec_Poezd &p)
{
    return QLatin1Char(' ') + Pad(p.nom_poezd, 4) + QStringLiteral("   ") + Pad(p.ves * 100, 4) +
           QStringLiteral("    ") + Pad(Vagoni(p.dlina_sost), 4) + QStringLiteral("   ") + Imya_Do(p.stanz_formir, 18) +
           QLatin1Char(' ') + Imya_Stanz(p.stanz_naznach);
}

/** The queue lines of one queue of the approach report; c counts the lines. */
void Ochered_V_Stroki(const TOchered_Form &o, QStringList &s, int &c)
{
    const bool podhod = o.podhod_vid == 1;
    const int data = tek_den * 100 + tek_mes;
    const QString sh = Data_Tekst(data) + QLatin1Char(' ') + Vremya_Tekst(tek_chas * 60 + tek_min);
    const QString imya = Bolsh_Bukv(Imya_Stanz(o.podhod_stanz));
    if (podhod) {
        s << QStringLiteral(" ВЦ УРБЕ   92 ") + sh + QStringLiteral(" НОД41");
        s << QStringLiteral(" НАЛИЧИЕ ") + (o.podhod_napr == 0 ? QStringLiteral("ЧЕТНЫХ") : QStringLiteral("НЕЧЕТНЫХ")) +
                 QStringLiteral(" ПОЕЗДОВ НАЗНАЧЕНИЕМ НА СТ. ") + imya;
        s << QString();
        s << QStringLiteral(" НОМЕР   ВЕС   ДЛИНА   СТ. ФОРМИРОВАНИЯ   СТ. НАЗНАЧЕНИЯ    ДАТА   ВРЕМЯ   ОПОЗД ");
        s << QLatin1Char(' ') + QString(79, QLatin1Char('-'));
    } else {
        s << QStringLiteral(" ВЦ УРБЕ   91 ") + sh + QStringLiteral(" НОД41");
        s << QStringLiteral(" НАЛИЧИЕ ПОЕЗДОВ МЕСТНОГО ФОРМИРОВАНИЯ ПО СТ. ") + imya;
        s << QString();
        s << QStringLiteral(" НОМЕР   ВЕС   ДЛИНА   СТ. НАЗНАЧЕНИЯ    ДАТА   ВРЕМЯ");
        s << QLatin1Char(' ') + QString(52, QLatin1Char('-'));
    }
    c += 5;
    for (size_t i = 0; i < o.Count(); ++i) {
        const TRec_Poezd &p = *o.GetItem(i);
        // A train being released (0xFFFF) is beyond the horizon too.
        if (p.och_min_pribit > gorizont_podhoda) continue;
        int t = tek_chas * 60 + tek_min + p.och_min_pribit + 2;
        int data_p = data;
        if (t >= min_v_sutkah) {
            t -= min_v_sutkah;
            data_p = Vich_Sl_Date(tek_den, tek_mes);
        }
        QString l = QLatin1Char(' ') + Pad(p.nom_poezd, 4) + QStringLiteral("   ") + Pad(p.ves * 100, 4) +
                    QStringLiteral("      ") + Pad(Vagoni(p.dlina_sost), 2) + QStringLiteral("   ");
        if (podhod) l += Imya_Do(p.stanz_formir, 18) + QLatin1Char(' ');
        l += Imya_Do(p.stanz_naznach, 18) + Data_Tekst(data_p) + QStringLiteral("  ") + Vremya_Tekst(t);
        const int opozd = p.Vich_Opozd();
        if (opozd == 1) l += QStringLiteral("   НЕГР.");
        else if (opozd > 1 && podhod) l += QStringLiteral("   ") + Dve(opozd / 60) + QLatin1Char('-') + Dve(opozd % 60);
        s << l;
        ++c;
    }
    s << QString() << QString();
    c += 2;
}

/** A plan record's place and length: the walk stays inside the block, a record cut by its end is none. */
struct TZapis_Plana {
    uint32_t z = 0;
    uint32_t dlina = 0;
};
std::vector<TZapis_Plana> Zapisi_Plana()
{
    std::vector<TZapis_Plana> v;
    if (!nach_blokov[static_cast<int>(Blok::Plan_Form)].naiden) return v;
    const uint32_t konec = Konec_Bloka(Blok::Plan_Form);
    uint32_t p = nach_data_plan_form();
    while (p < konec && Dat(p) != konec_bloka && p + dlina_zapisi_plana <= konec) {
        uint32_t dlina = dlina_zapisi_plana;
        if (Dat(p + 9) != 0) {
            if (p + dlina_zapisi_plana + 1 > konec) break;
            dlina += 1u + Dat(p + 10);
        }
        if (p + dlina > konec) break;
        v.push_back({p, dlina});
        p += dlina;
    }
    return v;
}

/** The four train numbers of the timetable thread of block b that carries nom; all 0 when none does. The walk
 *  ends at the block's end. */
std::array<int, 4> Nit_Nomera(Blok b, int nom)
{
    std::array<int, 4> r{};
    if (!nach_blokov[static_cast<int>(b)].naiden) return r;
    const uint32_t konec = Konec_Bloka(b);
    uint32_t p = Nach(b);
    while (p + 7 <= konec && Dat(p) != konec_bloka) {
        std::array<int, 4> n{};
        for (uint32_t i = 0; i < 4; ++i) n[i] = Dat(p + i);
        const int posl = Dat(p + 4);
        p += 7;
        bool konec_niti = false;
        while (p + 3 <= konec && !konec_niti) {
            konec_niti = Dat(p) == posl;
            p += 3;
        }
        if (std::find(n.begin(), n.end(), nom) != n.end()) return n;
        if (!konec_niti) break;
    }
    return r;
}

/** True when the running dates of the plan record at z are faulty whatever the date (a start without an end, a
 *  range with a list of dates, an unknown period): the check reports such a record at every date it is asked. */
bool Daty_Neverni(uint32_t z)
{
    const int pervaya = Dat(z + 7), poslednyaya = Dat(z + 8), period = Dat(z + 9);
    return (pervaya == 0) != (poslednyaya == 0) || (pervaya != 0 && period == 3) || period > 4;
}

/** A listed train of the calendar: its number and the days it is formed on, from 1 January. */
struct TKurs {
    int nom = 0;
    std::array<bool, dni_v_godu> dni{};
};

/** The first day two calendars share as day × 100 + month; 0 when none. */
int Obshii_Den(const TKurs &a, const TKurs &b)
{
    int d = 0;
    for (int m = 1; m <= 12; ++m)
        for (int den = 1; den <= dlina_mes[m - 1]; ++den, ++d)
            if (a.dni[static_cast<size_t>(d)] && b.dni[static_cast<size_t>(d)]) return den * 100 + m;
    return 0;
}

/** The same-day check of the listed trains, in listing order: the fault's text, "" when there is none. A train
 *  whose thread is not found is passed over; the others are still checked. */
QString Prov_Odin_Den(const std::vector<TKurs> &kursi)
{
    for (size_t i = 0; i < kursi.size(); ++i) {
        const int nom = kursi[i].nom;
        const std::array<int, 4> nit = Nit_Nomera(nom % 2 == 0 ? Blok::Graf_Pass_Ch : Blok::Graf_Pass_N, nom);
        if (nit == std::array<int, 4>{}) continue;
        for (size_t j = i + 1; j < kursi.size(); ++j) {
            if (std::find(nit.begin(), nit.end(), kursi[j].nom) == nit.end()) continue;
            if (const int den = Obshii_Den(kursi[i], kursi[j]); den != 0)
                return QStringLiteral("Ошибка в блоке [Data_Plan_Form]\r\nформирование в один день (") +
                       QString::number(den / 100) + QLatin1Char(' ') + ConvertMesRod(den % 100) + QStringLiteral(")") +
                       QStringLiteral("\r\nу поездов №") + QString::number(nom) + QStringLiteral(" и №") +
                       QString::number(kursi[j].nom);
        }
    }
    return {};
}

} // namespace

TSpravka Spravka_Sostavi()
{
    TSpravka r;
    r.zagolovok = QStringLiteral("Справка по составам");
    r.shirina = 558;
    const int n = Poezd.Kol_Na_Linii();
    r.strok = n + 6;
    QStringList &s = r.stroki;
    s << QStringLiteral(" НОМЕР   ВЕС   ДЛИНА   СТ. ФОРМИРОВАНИЯ   СТ. НАЗНАЧЕНИЯ");
    s << QLatin1Char(' ') + QString(59, QLatin1Char('-'));
    std::vector<const TRec_Poezd *> v;
    for (size_t i = 0; i < Poezd.Count(); ++i)
        if (const TRec_Poezd *p = Poezd.GetItem(i)) v.push_back(p);
    std::stable_sort(v.begin(), v.end(),
                     [](const TRec_Poezd *a, const TRec_Poezd *b) { return Sravn_Nom_Poezd(*a, *b) < 0; });
    for (int chet = 0; chet < 2; ++chet) {
        for (const TRec_Poezd *p : v)
            if (p->vid_sostav >= 1 && p->vid_sostav <= 4 && p->nom_poezd % 2 == chet) s << Stroka_Sostava(*p);
        if (chet == 0) s << QStringLiteral(" -----------------");
    }
    s << QStringLiteral(" =================");
    s << QStringLiteral(" Всего на участке: ") + QString::number(n);
    return r;
}

TSpravka Spravka_Podhodi()
{
    TSpravka r;
    r.zagolovok = QStringLiteral("Справка по подходам");
    r.shirina = 738;
    int c = 0;
    for (int vid = 1; vid <= 2; ++vid)
        for (size_t k = 0; k < ochered_podhod.size(); ++k)
            if (const TOchered_Form *o = ochered_podhod[k].get(); o && o->podhod_vid == vid)
                Ochered_V_Stroki(*o, r.stroki, c);
    r.strok = c;
    return r;
}

TSpravka Spravka_Grafiki()
{
    TSpravka r;
    r.vsegda_prokrutka = true;
    r.shirina = 963;
    const bool var1 = variant_uchastka == 1;
    if (var1) r.zagolovok = QStringLiteral("Графики курсирования четных пассажирских поездов по ст. Сургут");
    QStringList &s = r.stroki;
    s << QString();
    const QString cherta = QLatin1Char(' ') + QString(102, QLatin1Char('-'));
    QString dni = QStringLiteral(" мес\\день");
    for (int d = 1; d <= 31; ++d) dni += Pad(d, 3);
    std::vector<TKurs> kursi;
    for (const TZapis_Plana &zp : var1 ? Zapisi_Plana() : std::vector<TZapis_Plana>{}) {
        const uint32_t z = zp.z;
        const int nom = Dat(z + 1);
        const int och = Dat(z + 2);
        if ((och != 2 && och != 3) || Vid_Po_Nom(nom) != 2 || nom % 2 != 0) continue;
        TKurs k;
        k.nom = nom;
        s << QStringLiteral(" поезд №") + QString::number(nom) + QStringLiteral("  ") +
                 Udal_Amp(Imya_Stanz(Dat(z + 4)) + QStringLiteral(" - ") + Imya_Stanz(Dat(z + 5)));
        s << cherta << dni << cherta;
        // A faulty record is reported once, not at each of its 365 days; it then runs on none.
        const bool neverni = Daty_Neverni(z);
        if (neverni) Prov_Date_Kurs(z, 101);
        int d = 0;
        for (int m = 1; m <= 12; ++m) {
            QString l = (QLatin1Char(' ') + ConvertMes(m)).leftJustified(9, QLatin1Char(' '));
            for (int den = 1; den <= dlina_mes[m - 1]; ++den, ++d) {
                const bool da = !neverni && Prov_Date_Kurs(z, den * 100 + m);
                k.dni[static_cast<size_t>(d)] = da;
                l += da ? QStringLiteral("  Х") : QStringLiteral("  .");
            }
            s << l;
        }
        s << QString() << QString();
        kursi.push_back(k);
    }
    s << QStringLiteral(" =================");
    s << QStringLiteral(" Всего поездов: ") + QString::number(kursi.size());
    r.oshibka = Prov_Odin_Den(kursi);
    return r;
}

TRazmer_Spravki Vich_Razmer_Spravki(const TSpravka &s, int ekran_vis, int vis_stroki)
{
    TRazmer_Spravki r;
    r.shirina = s.shirina;
    const int vl = std::max(vis_stroki, 1);
    const int L = std::max(ekran_vis / vl - 3, 1);
    if (s.vsegda_prokrutka) {
        r.visota = L * vl + 10;
        r.prokrutka = true;
    } else if (s.strok > L) {
        r.visota = L * vl + 10;
        r.prokrutka = true;
        r.shirina += 18;
    } else {
        r.visota = std::max(s.strok, 0) * vl + 10;
    }
    return r;
}

} // namespace pult
