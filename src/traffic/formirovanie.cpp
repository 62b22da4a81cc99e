/** @file formirovanie.cpp Train formation: draws, numbering, refusals, the entry section, placing and announcing. */
#include "traffic/formirovanie.h"

#include "display/lampi.h"
#include "display/sekzii.h"
#include "model/globals.h"
#include "model/grafik_port.h"
#include "model/normativ.h"
#include "model/porty.h"
#include "model/soobsh_selektor.h"
#include "model/svob_put.h"
#include "model/topologiya.h"
#include "model/zapros_napr.h"
#include "platform/sys/sistema.h"

#include <algorithm>
#include <vector>

namespace pult {

namespace {

constexpr int dlina_vagona = 140;      ///< a conventional wagon, dm
constexpr int max_dlina = 9940;        ///< the longest train a margin can be drawn for, dm
constexpr int max_vagonov_pass = (max_dlina - 180) / 250; ///< coaches that still fit
constexpr int dlina_lok = 340;         ///< a light engine, dm
constexpr int och_surgut = 3;          ///< the queue of trains approaching Сургут from beyond
constexpr int och_vartovsk_park_a = 0; ///< Нижневартовск-I queue of the "А" park tracks
constexpr int och_vartovsk = 1;        ///< Нижневартовск-I queue of its own tracks
constexpr int lamp_inguyagun = 464;    ///< Ингуягун's signal that keeps the branch for an arrival
constexpr int slot_inguyagun = 2;      ///< the task slot of the branch towards Ингуягун

TVibor_Nazn vibor_nazn; ///< the destination chooser of the windows

/** The state of section s; a section outside the table counts as occupied. */
int Sost(int s) { return s > 0 && s < kol_sekz ? sost_sekz[static_cast<size_t>(s)] : 3; }
bool Svob(int s) { return Sost(s) == 0; }
/** The state of lamp l; a lamp outside the table counts as red. */
int Sost_Lamp(int l) { return l >= 0 && static_cast<size_t>(l) < sost_lamp.size() ? sost_lamp[static_cast<size_t>(l)] : 1; }

/** The head of queue k, or null when the queue is missing or empty. */
const TRec_Poezd *Golova(size_t k)
{
    if (k >= ochered_podhod.size() || !ochered_podhod[k] || ochered_podhod[k]->Count() == 0) return nullptr;
    return ochered_podhod[k]->GetItem(0);
}

/** True when every section from track I of Ингуягун (322) up to and including the first block section of the
 *  branch is free: a train placed there at speed runs over all of them before it could stop. */
bool Put_1_Do_Bloka_Svoboden()
{
    return Svob(322) && Do_Bloka(322, 1, [](int s) { return Svob(s); }, false);
}

/** The way of a train placed on Ингуягун's track I at speed: switch 24 normal, 323 to 325 locked, track I's exit
 *  signal (when the data has one) open, and line section 12 asked for the odd direction when it has another. */
void Ust_Vihod_Puti_1()
{
    if (Strel.Count() > 24 && Strel.Item(24).polojenie != 0) {
        Strel.Item(24).polojenie = 0;
        Ust_Sekz(323, 6);
    }
    for (int s : {323, 324, 325}) Ust_Sekz(s, 4);
    const int sv = Vich_Sv_Sekz(322, 1);
    if (sv > 0 && static_cast<size_t>(sv) < sost_lamp.size()) Ris_Lamp(sv, Lamp::Zelen);
    if (Pereg.Count() <= 12 || Pereg.Item(12).napr_ab != 1) Zapros_Napr_Pereg(13, 41);
}

/** Ингуягун's track 1 is taken only when the branch is clear up to its first block section and kept for no
 *  arrival. */
bool Inguyagun_Put_1()
{
    if (Sost_Lamp(lamp_inguyagun) == 1 || Sost(350) == 4) return false;
    if (!Put_1_Do_Bloka_Svoboden()) return false;
    if (Zadan_DSP.Count() <= static_cast<size_t>(slot_inguyagun)) return true;
    const TRec_Zadan_DSP *z = Zadan_DSP.GetItem(slot_inguyagun);
    return !z || z->zadan_put == 0 || z->zadan_chet == 1;
}

/** The free track at Нижневартовск-I; a light engine prefers the station's own tracks while 15 is free. */
int Svob_Put_Vartovsk(int vid)
{
    if (vid != 4) return Find_Svob_Put(st_vartovsk, vid, Filtr_Put::Vse);
    if (Svob(15)) {
        const int put = Find_Svob_Put(st_vartovsk, 4, Filtr_Put::Svoi);
        if (put != 0) return put;
    }
    return Find_Svob_Put(st_vartovsk, 4, Filtr_Put::Park_A);
}

/** A kilometre position km × 10000 + dm split into its kilometre and decimetres. */
void Ust_Km(TRec_Poezd &p, int64_t poz)
{
    if (poz < 0) poz = 0;
    p.km = static_cast<uint16_t>(poz / 10000);
    p.km_dm = static_cast<uint16_t>(poz % 10000);
}

/** Head's kilometre position at placing, with margin g. */
int64_t Km_Vhoda(int stanz, int sekz, int g)
{
    switch (stanz) {
    case st_surgut: {
        int64_t v = 698 * 10000LL + 8000 - g - Vich_Dlina_Sekz(303) - Vich_Dlina_Sekz(310);
        if (sekz == 312) v -= Vich_Dlina_Sekz(311);
        return v;
    }
    case st_vartovsk: {
        int64_t v = 913 * 10000LL + Vich_Dlina_Sekz(1) + g + Vich_Dlina_Sekz(16) + 1000;
        if (sekz == 19) v += Vich_Dlina_Sekz(11) + Vich_Dlina_Sekz(14);
        return v;
    }
    case st_inguyagun:
        return 782 * 10000LL + g + 5300;
    default:
        return 0;
    }
}

/** The distance from the head to the end of the entry section, drawn for the train's length. */
int Vich_Zapas(int dlina)
{
    if (dlina < 9000) return (5 + Random(95)) * 10;
    return (2 + Random(std::max(1, 998 - static_cast<int>(Okrugl(dlina / 10.0))))) * 10;
}

/** The announcement of a placed train, when one is made. */
QString Obyavlenie(int stanz, int sekz, int skorost, const TRec_Poezd &p, int put, int &adresat)
{
    adresat = 0;
    if (stanz == st_surgut && sekz == 312 && skorost == 0) {
        adresat = st_surgut;
        return QString::number(p.nom_poezd) + QStringLiteral("-й у входного по Сургуту");
    }
    if (stanz != st_inguyagun) return {};
    const QString na = QStringLiteral("На ") + QString::number(put) + QStringLiteral("-м пути по Ингуягуну ");
    switch (p.vid_sostav) {
    case 1:
        return na + QStringLiteral("грузовой состав №") + QString::number(p.nom_poezd) + QStringLiteral("\r\r") +
               QStringLiteral("Длина ") + QString::number(Okrugl(p.dlina_sost / 140.0)) + QStringLiteral(" у.в., вес ") +
               QString::number(p.ves * 100) + QStringLiteral(" т.");
    case 2:
        return na + QStringLiteral("пассажирский поезд №") + QString::number(p.nom_poezd);
    case 4:
        return na + QStringLiteral("локомотив резервом №") + QString::number(p.nom_poezd);
    default:
        return {};
    }
}

/** Puts train p (kind vid) on its entry: position, dynamics, its section occupied, its speed-graph row; then the
 *  announcement, if any. Returns the train's identity (the train may be gone after an announcement). */
uint32_t Razmestit(TRec_Poezd &p, int stanz, int vid, int napr, const TVhod &vhod)
{
    const int g = Vich_Zapas(p.dlina_sost);
    int v_kmch = 0;
    if (stanz == st_surgut && vhod.sekz == 312 && Svob(311)) v_kmch = 55;
    if (stanz == st_inguyagun && vhod.sekz == 322) v_kmch = 65;

    p.vid_sostav = static_cast<uint8_t>(vid);
    p.napr = static_cast<uint8_t>(napr);
    p.skorost = static_cast<uint8_t>(Okrugl(v_kmch / 3.6 * 10));
    p.uskor = 0;
    p.sekz_gol = p.sekz_hv = static_cast<uint16_t>(vhod.sekz);
    p.rasst_gol = static_cast<uint16_t>(g);
    p.rasst_hv = static_cast<uint16_t>(g + p.dlina_sost);
    p.max_skorost_poezd = vid == 3 ? 167 : 222;
    p.faza = 5;
    p.skor_cel = 0;
    p.zapas_rasst = static_cast<uint8_t>(Okrugl(g / 10.0));
    p.rejim = 2;
    Ust_Km(p, Km_Vhoda(stanz, vhod.sekz, g));
    p.stoyanka = 0;
    p.zapas_skor1 = p.zapas_skor2 = static_cast<uint8_t>(5 + Random(18));
    p.zaderjka = static_cast<uint8_t>(10 + Random(20));
    p.Ust_Harakt(2);
    p.och_zaderjka = p.och_min_pribit = 0;
    p.och_sekunda = p.och_sost = 0;
    p.och_opozd = 0;
    p.och_nom = p.och_poz = 0;
    Ust_Sekz(vhod.sekz, 2 - napr);
    if (stanz == st_inguyagun && vhod.sekz == 322 && v_kmch > 0) Ust_Vihod_Puti_1();
    Grafik().Dobav_Stroku(Poezd.Kol_Na_Linii());

    const uint32_t id = p.id;
    int adresat = 0;
    const QString tekst = Obyavlenie(stanz, vhod.sekz, p.skorost, p, vhod.put, adresat);
    if (!tekst.isEmpty())
        Soobsh_Selektor(tekst, static_cast<uint8_t>(adresat), Vid_Selektor::Info, Zvuk_Selektor::Soobsh);
    return id;
}

/** A menu refusal, shown as the formation's error box. */
void Otkaz(const QString &tekst) { Soobsh_Oshibka(QStringLiteral("Ошибка!"), tekst); }

} // namespace

int Vid_Po_Nom(int nom)
{
    if (nom < 1000 || (nom >= 6001 && nom <= 7499)) return 2;
    if (nom >= 4001 && nom <= 4999) return 4;
    return 1;
}

TRazmer Vich_Razmer(int vid, int sostav)
{
    TRazmer r;
    r.sostav = static_cast<uint8_t>(sostav);
    switch (vid) {
    case 1: {
        const int n = 56 + Random(16);
        r.dlina = static_cast<uint16_t>(n * dlina_vagona);
        auto ves = [n](int na_100) { return static_cast<int>(Okrugl(n * na_100 / 100.0)); };
        int v = 0;
        switch (sostav) {
        case 1: v = 15 + Random(11); break;
        case 4: v = ves(79 + Random(6)); break;
        case 5: v = ves(56 + Random(6)); break;
        case 6: v = ves(57 + Random(6)); break;
        case 7: v = ves(24); break;
        case 8: v = ves(21); break;
        case 9: v = ves(22); break;
        default: v = 30 + Random(34); break;
        }
        r.ves = static_cast<uint8_t>(v);
        break;
    }
    case 2: {
        int c = sostav;
        if (c > 10) c = c + Random(5) - 2;
        c = std::clamp(c, 0, max_vagonov_pass);
        r.dlina = static_cast<uint16_t>(250 * c + 180);
        r.ves = static_cast<uint8_t>(Okrugl((50 * c + 140) / 100.0));
        r.sostav = 2;
        break;
    }
    case 4:
        r.dlina = dlina_lok;
        break;
    default:
        break;
    }
    return r;
}

bool Nomer_Zanyat(int nom)
{
    bool zanyat = false;
    Prohod_Plana([&](uint32_t z) {
        if (Dat(z + 1) == nom) zanyat = true;
        return !zanyat;
    });
    for (size_t i = 0; i < Poezd.Count() && !zanyat; ++i) {
        const TRec_Poezd *p = Poezd.GetItem(i);
        if (p && p->nom_poezd == nom) zanyat = true;
    }
    return zanyat;
}

int Vich_Nomer(int vid, int napr)
{
    int nach = 0, kol = 0;
    if (vid == 1) {
        nach = napr == 1 ? 2901 : 2802;
        kol = 25;
    } else if (vid == 4) {
        nach = napr == 1 ? 4301 : 4302;
        kol = 10;
    }
    std::vector<int> svob;
    for (int k = 0; k < kol; ++k)
        if (!Nomer_Zanyat(nach + 2 * k)) svob.push_back(nach + 2 * k);
    if (svob.empty()) return 0;
    return svob[static_cast<size_t>(Random(static_cast<int>(svob.size())))];
}

TVhod Vich_Vhod(int stanz, int vid, int otkuda, int put, int sekz_podhoda)
{
    TVhod v;
    v.put = put;
    switch (stanz) {
    case st_surgut:
        v.sekz = otkuda == st_surgut ? 311 : 312;
        break;
    case st_vartovsk:
        if (sekz_podhoda == 15 || sekz_podhoda == 19) v.sekz = sekz_podhoda;
        else v.sekz = put > 100 || (put == 0 && (vid == 2 || vid == 4)) ? 19 : 15;
        break;
    case st_inguyagun:
        if (Inguyagun_Put_1()) {
            v.sekz = 322;
            v.put = 1;
        } else {
            v.sekz = 321;
            v.put = 2;
        }
        break;
    default:
        break;
    }
    return v;
}

QString Prov_Otkaz_Formir(int stanz, int vid, int &put)
{
    static const QString zanyat_podhod = QStringLiteral("Формирование невозможно, т.к. занят подход");
    put = stanz == st_vartovsk ? Svob_Put_Vartovsk(vid) : Find_Svob_Put(stanz, vid, Filtr_Put::Vse);
    if (put == 0 && (stanz == st_vartovsk || stanz == st_surgut))
        return QStringLiteral("Формирование невозможно, т.к. на станции\n\rнет свободного пути для данного типа ПС");

    if (stanz == st_surgut) {
        if (!Svob(311) || !Svob(312)) return zanyat_podhod;
        const TRec_Poezd *g = Golova(och_surgut);
        if (g && g->och_min_pribit < 11)
            return QStringLiteral("Формирование невозможно, т.к. через ") + QString::number(g->och_min_pribit) +
                   QStringLiteral(" мин. ожидается поезд №") + QString::number(g->nom_poezd);
    } else if (stanz == st_vartovsk) {
        const TRec_Poezd *g = Golova(put > 100 ? och_vartovsk_park_a : och_vartovsk);
        if (g && g->och_min_pribit <= 10)
            return QStringLiteral("Формирование невозможно, т.к. через ") + QString::number(g->och_min_pribit) +
                   QStringLiteral(" мин. будет выставлен поезд №") + QString::number(g->nom_poezd);
        if ((put > 100 && !Svob(19)) || (put >= 1 && put <= 100 && !Svob(15))) return zanyat_podhod;
    } else if (stanz == st_inguyagun) {
        if (!Inguyagun_Put_1() && !Svob(321))
            return QStringLiteral("Невозможно сформировать состав, т.к.\n\r2-й путь по Ингуягуну занят");
    }
    return {};
}

void Ust_Vibor_Nazn(TVibor_Nazn vibor) { vibor_nazn = std::move(vibor); }

uint32_t Formir_Poezd(int stanz, int vid, int napr, int sostav, int otkuda, int kuda, int nom, bool iz_menu,
                      TRec_Poezd *zapis, int sekz_podhoda)
{
    const bool var1 = variant_uchastka == 1;

    if (zapis) { // release of a queued train
        if (!var1 || iz_menu || Poezd.IndexOf(zapis) < 0) return 0;
        const int vid_z = Vid_Po_Nom(zapis->nom_poezd);
        const int put = stanz == st_vartovsk && sekz_podhoda != 15 && sekz_podhoda != 19 ? Svob_Put_Vartovsk(vid_z) : 0;
        const TVhod vhod = Vich_Vhod(stanz, vid_z, zapis->stanz_formir, put, sekz_podhoda);
        if (vhod.sekz == 0 || !Svob(vhod.sekz)) return 0;
        Poezd.V_Konec(zapis);
        return Razmestit(*zapis, stanz, vid_z, napr, vhod);
    }

    if (iz_menu && !var1) return 0;
    if (Poezd.Count() >= max_poezdov) {
        if (iz_menu) Otkaz(QStringLiteral("Формирование невозможно, т.к. на линии слишком много поездов"));
        return 0;
    }
    const TRazmer r = Vich_Razmer(vid, sostav);
    if (nom == 0 && var1) {
        nom = Vich_Nomer(vid, napr);
        if (nom == 0 && (vid == 1 || vid == 4)) {
            if (iz_menu) Otkaz(QStringLiteral("Формирование невозможно, т.к. нет свободного номера"));
            return 0;
        }
    }

    auto p = std::make_unique<TRec_Poezd>();
    p->dlina_sost = r.dlina;
    p->ves = r.ves;
    p->nom_poezd = static_cast<uint16_t>(nom);
    p->tip_sostav = r.sostav;
    p->stanz_formir = static_cast<uint8_t>(otkuda);
    p->stanz_naznach = static_cast<uint8_t>(kuda);
    if (!iz_menu) return Poezd.GetItem(Poezd.Add(std::move(p)))->id;

    int put = 0;
    QString otkaz = Prov_Otkaz_Formir(stanz, vid, put);
    if (!otkaz.isEmpty()) {
        Otkaz(otkaz);
        return 0;
    }
    if (stanz == st_surgut && kuda == 0) {
        kuda = vibor_nazn ? vibor_nazn() : 0;
        if (kuda <= 0) return 0;
        p->stanz_naznach = static_cast<uint8_t>(kuda);
        // Steps ran while the chooser was open: the station may have changed, and so may the trains and numbers.
        if (Poezd.Count() >= max_poezdov) {
            Otkaz(QStringLiteral("Формирование невозможно, т.к. на линии слишком много поездов"));
            return 0;
        }
        otkaz = Prov_Otkaz_Formir(stanz, vid, put);
        if (!otkaz.isEmpty()) {
            Otkaz(otkaz);
            return 0;
        }
        if (Nomer_Zanyat(p->nom_poezd) && (vid == 1 || vid == 4)) {
            p->nom_poezd = static_cast<uint16_t>(Vich_Nomer(vid, napr));
            if (p->nom_poezd == 0) {
                Otkaz(QStringLiteral("Формирование невозможно, т.к. нет свободного номера"));
                return 0;
            }
        }
    }
    const TVhod vhod = Vich_Vhod(stanz, vid, otkuda, put);
    if (vhod.sekz == 0) return 0;
    TRec_Poezd *novy = Poezd.GetItem(Poezd.Add(std::move(p)));
    return Razmestit(*novy, stanz, vid, napr, vhod);
}

} // namespace pult
