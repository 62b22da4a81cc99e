/** @file plan.cpp The timetable plan, return trains and non-scheduled trains feeding the approach queues. */
#include "traffic/plan.h"

#include "model/globals.h"
#include "model/normativ.h"
#include "model/pomoshniki.h"
#include "model/porty.h"
#include "model/sim_loop.h"
#include "platform/sys/sistema.h"
#include "traffic/formirovanie.h"
#include "traffic/ochered.h"

namespace pult {

namespace {

constexpr int gorizont_plana = 720; ///< minutes ahead the plan queues its trains
constexpr int max_zator = 10;       ///< held trains at a queue's head before congestion is reported

/** Queue k, or null when the data has no such queue. */
TOchered_Form *Ochered(int k)
{
    if (k < 0 || static_cast<size_t>(k) >= ochered_podhod.size()) return nullptr;
    return ochered_podhod[static_cast<size_t>(k)].get();
}

/** A station's name without its line-break marks; "" for a code the names do not cover. */
QString Imya_Stanz(int kod)
{
    if (kod < 1 || static_cast<size_t>(kod) > stanz_name.size()) return {};
    return Udal_Amp(stanz_name[static_cast<size_t>(kod - 1)]);
}

/** The running-date error of a plan record. */
bool Oshibka_Dat(const QString &chto, int nom)
{
    Soobsh_Oshibka_Shaga(QStringLiteral("Ошибка!"), QStringLiteral("Ошибка в блоке [Data_Plan_Form] - \r\n") + chto +
                                                       QStringLiteral("\r\nу поезда №") + QString::number(nom));
    return false;
}

/** True when the queue holds a train with this number. */
bool V_Ocheredi(const TOchered_Form &o, int nom)
{
    for (size_t i = 0; i < o.Count(); ++i)
        if (o.GetItem(i)->nom_poezd == nom) return true;
    return false;
}

/** True when a train with this number has been on the line for less than an hour. */
bool Nedavno_Na_Linii(int nom)
{
    for (size_t i = 0; i < Poezd.Count(); ++i) {
        const TRec_Poezd *p = Poezd.GetItem(i);
        if (p && p->vid_sostav != 0 && p->nom_poezd == nom && p->min_na_linii < 60) return true;
    }
    return false;
}

/** Queues the plan record at z when it is due within the horizon and not there yet. */
void Plan_Zapis(uint32_t z)
{
    if (Dat(z + 3) != 0) return; // a return train: queued when its predecessor leaves
    const int nom = Dat(z + 1);
    int d = Minuti_Grafika(Dat(z)) - Tek_Minuti();
    int data = tek_den * 100 + tek_mes;
    if (d < 0) {
        d += 1440;
        data = Vich_Sl_Date(tek_den, tek_mes);
    }
    if (d >= gorizont_plana) return;
    d = std::max(1, d - 2 - Random(2));
    if (Vid_Po_Nom(nom) == 2 && !Prov_Date_Kurs(z, data)) return;
    TOchered_Form *o = Ochered(Dat(z + 2));
    if (!o || V_Ocheredi(*o, nom) || Nedavno_Na_Linii(nom)) return;
    o->Add_Poezd(nom, 0, d, Dat(z + 4), Dat(z + 5), Dat(z + 6));
}

} // namespace

bool Prov_Date_Kurs(uint32_t z, int data)
{
    const uint32_t konec = Konec_Bloka(Blok::Plan_Form);
    if (z + 10 > konec) return false;
    const int nom = Dat(z + 1);
    const int pervaya = Dat(z + 7), poslednyaya = Dat(z + 8), period = Dat(z + 9);
    uint32_t kol = 0;
    if (period != 0) {
        if (z + 11 > konec) return false;
        kol = Dat(z + 10);
        if (z + 11 + kol > konec) return false;
    }
    const int den = data / 100;
    const int mes = data % 100;

    if ((pervaya == 0) != (poslednyaya == 0))
        return Oshibka_Dat(QStringLiteral("нет даты начала или конца курсирования"), nom);
    if (pervaya != 0 && period == 3)
        return Oshibka_Dat(QStringLiteral("указан диапазон курсирования и формирование по датам"), nom);
    if (pervaya != 0) {
        const int kp = Date_Klyuch(pervaya), kk = Date_Klyuch(poslednyaya), kd = Date_Klyuch(data);
        bool v_periode;
        if (kp < kk) v_periode = kp <= kd && kd <= kk;
        else if (kp == kk) v_periode = kd == kp; // a period of one day
        else v_periode = kd >= kp || kd <= kk;   // over the new year
        if (!v_periode) return false;
    }
    auto spisok = [&](uint32_t j) { return static_cast<int>(Dat(z + 11 + j)); };
    if (period == 1 || period == 2) {
        // After a month of 31 days two odd days follow each other: the list says which of them the train keeps.
        const bool posle_31 = mes == 1 || mes == 2 || mes == 4 || mes == 6 || mes == 8 || mes == 9 || mes == 11;
        for (uint32_t j = 0; j < kol; ++j) {
            const int e = spisok(j);
            if (e == 131 && den == 31) return false;
            if (posle_31 && e <= 100 && e == den) return true;
            if (posle_31 && e == 100 + den) return false;
        }
    }
    switch (period) {
    case 0: return true;
    case 1: return den % 2 == 1;
    case 2: return den % 2 == 0;
    case 3:
        for (uint32_t j = 0; j < kol; ++j)
            if (spisok(j) == data) return true;
        return false;
    case 4:
        for (uint32_t j = 0; j < kol; ++j)
            if (spisok(j) == den) return true;
        return false;
    default:
        return Oshibka_Dat(QStringLiteral("неверно указана периодичность курсирования"), nom);
    }
}

void Obrab_Plan()
{
    if (tek_desyat != 1 || tek_sek != 0 || tek_min % 10 != 0) return;
    for (size_t k = 0; k < ochered_podhod.size(); ++k) {
        const TOchered_Form *o = ochered_podhod[k].get();
        if (o && o->Kol_Zator() > max_zator) {
            Soobsh_Oshibka_Shaga(QStringLiteral("Ошибка!"),
                                 QStringLiteral("Затор на подходе к ст.(р-зд.) ") + Imya_Stanz(o->podhod_stanz));
            return;
        }
    }
    const bool konec = Prohod_Plana([](uint32_t z) {
        Plan_Zapis(z);
        return true;
    });
    if (!konec)
        Soobsh_Oshibka_Shaga(QStringLiteral("Ошибка!"),
                             QStringLiteral("Ошибка в блоке данных [Data_Plan_Form] - не найден конец блока"));
}

void Oborot_Poezd(int nom)
{
    if (Vid_Po_Nom(nom) != 2) return;
    int64_t zapis = -1;
    Prohod_Plana([&](uint32_t z) {
        if (Dat(z + 3) == nom) zapis = z;
        return zapis < 0;
    });
    if (zapis < 0) return;
    const uint32_t z = static_cast<uint32_t>(zapis);
    TOchered_Form *o = Ochered(Dat(z + 2));
    if (!o) return;

    int m = 1; // the shortest turnaround beyond the line's ends
    if (variant_uchastka == 1) {
        switch (Dat(z + 4)) {
        case 15: m = 660; break;
        case 18: m = 1440; break;
        case 31: m = 480; break;
        default: break;
        }
    }
    const int a = Vich_Vremya_Graf(o->podhod_stanz, 2, nom, 1);
    int p = Minuti_Grafika(Dat(z)) - a;
    while (p < m) p += 1440;
    int l = Tek_Minuti() - a;
    if (l < -30) l += 1440;
    if (l > 1410) l -= 1440;
    p = std::max(m, p - l);
    int zaderjka = 0, eta = p;
    if (m >= 2) {
        zaderjka = static_cast<int>(Okrugl(p / 2.0));
        eta = p - zaderjka;
    }
    o->Add_Poezd(Dat(z + 1), zaderjka, eta, Dat(z + 4), Dat(z + 5), Dat(z + 6));
}

void Gen_Negraf_Poezd()
{
    if (tek_desyat != 0 || variant_uchastka != 1) return;
    if (mas_nastr.size() <= 18 || mas_nastr[16] == 0) return;
    struct TRozygrysh {
        int nastr;     ///< setting byte of the rate
        int ochered;   ///< queue
        bool gruzhen;  ///< towards the junction (loaded and empty compositions differ)
        int otkuda;    ///< origin; 0 = one of the northern stations
        int kuda;      ///< destination; 0 = one of the northern stations
    };
    static const TRozygrysh rozygryshi[] = {
        {17, 1, true, 1, 19},
        {17, 3, false, 19, 1},
        {18, 5, true, 0, 19},
        {18, 3, false, 19, 0},
    };
    static const int sostav_k[2][4] = {{0, 7, 5, 6}, {1, 4, 8, 9}};
    static const int sever[4] = {14, 15, 17, 18};
    for (const TRozygrysh &r : rozygryshi) {
        if (Random(86400) >= mas_nastr[static_cast<size_t>(r.nastr)]) continue;
        const int sostav = sostav_k[r.gruzhen ? 1 : 0][Random(4)];
        const int otkuda = r.otkuda != 0 ? r.otkuda : sever[Random(4)];
        const int kuda = r.kuda != 0 ? r.kuda : sever[Random(4)];
        if (TOchered_Form *o = Ochered(r.ochered)) o->Add_Poezd(0, 0, gorizont_plana, otkuda, kuda, sostav);
    }
}

void Podkl_Formirovanie()
{
    shagi.Obrab_Plan = [] { Obrab_Plan(); };
    shagi.Gen_Negraf_Poezd = [] { Gen_Negraf_Poezd(); };
    shagi.Obrab_Ocheredei = [] { Obrab_Ocheredei(); };
}

} // namespace pult
