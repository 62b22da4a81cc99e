/** @file sohranenie.cpp The saved state: the image's byte layout, its rebuild, the writes and the checked restore. */
#include "model/sohranenie.h"

#include "model/globals.h"
#include "model/grafik_port.h"
#include "model/pomoshniki.h"
#include "model/oshibka_programmi.h"
#include "model/porty.h"
#include "model/sim_loop.h"
#include "model/zapis_faila.h"
#include "model/zapusk.h"
#include "platform/sys/oshibka.h"
#include "platform/sys/sistema.h"

#include <QFile>
#include <algorithm>
#include <array>
#include <vector>

namespace pult {

QByteArray save_stream;
TSohr_Porty sohr_porty;

namespace {

[[maybe_unused]] const bool sbros_zaregistrirovan = Dobavit_Sbros([] { save_stream.clear(); });

// ---- Record layouts ----------------------------------------------------------------------------------------

/** One byte field of a record at its offset. */
template <class R>
struct TPole1 {
    int smesh;
    uint8_t R::*pole;
};
/** One two-byte field of a record at its offset, high byte first. */
template <class R>
struct TPole2 {
    int smesh;
    uint16_t R::*pole;
};
/** The bytes of a record in the image: its length and its fields; every other byte is zero. */
template <class R>
struct TRaskladka {
    int dlina;
    std::vector<TPole1<R>> b;
    std::vector<TPole2<R>> w;
};

const TRaskladka<TRec_Strel> rask_strel{8,
    {{0, &TRec_Strel::polojenie}, {1, &TRec_Strel::polojenie_cel}, {2, &TRec_Strel::schet_perevoda},
     {3, &TRec_Strel::faza_perevoda}},
    {}};

const TRaskladka<TRec_Pereg> rask_pereg{8,
    {{0, &TRec_Pereg::napr_ab}, {1, &TRec_Pereg::napr_ab_cel}, {2, &TRec_Pereg::schet_smeni},
     {3, &TRec_Pereg::faza_smeni}, {4, &TRec_Pereg::schet_zvonka}, {5, &TRec_Pereg::faza_zvonka}},
    {}};

const TRaskladka<TRec_Zapros_Marsh> rask_zapros{8,
    {{0, &TRec_Zapros_Marsh::zapr_stanz}, {1, &TRec_Zapros_Marsh::zapr_nach}, {2, &TRec_Zapros_Marsh::zapr_kon},
     {3, &TRec_Zapros_Marsh::zapr_tip}, {4, &TRec_Zapros_Marsh::zapr_schet}, {5, &TRec_Zapros_Marsh::zapr_faza},
     {6, &TRec_Zapros_Marsh::rezerv6}, {7, &TRec_Zapros_Marsh::rezerv7}},
    {}};

const TRaskladka<TRec_Marsh_Gotov> rask_gotov{4,
    {{0, &TRec_Marsh_Gotov::gotov_stanz}, {1, &TRec_Marsh_Gotov::gotov_nach}, {2, &TRec_Marsh_Gotov::gotov_kon},
     {3, &TRec_Marsh_Gotov::gotov_tip}},
    {}};

const TRaskladka<TRec_Stanz> rask_stanz{4,
    {{0, &TRec_Stanz::razr_ch}, {1, &TRec_Stanz::faza_razr_ch}, {2, &TRec_Stanz::razr_n},
     {3, &TRec_Stanz::faza_razr_n}},
    {}};

const TRaskladka<TRec_Zadan_DSP> rask_zadan{8,
    {{0, &TRec_Zadan_DSP::zadan_put}, {1, &TRec_Zadan_DSP::zadan_chet}, {2, &TRec_Zadan_DSP::zadan_zaderjka},
     {3, &TRec_Zadan_DSP::zadan_faza}, {4, &TRec_Zadan_DSP::schet_zaprosa}, {5, &TRec_Zadan_DSP::schet_vistav}},
    {}};

using P = TRec_Poezd;
const TRaskladka<P> rask_poezd{dlina_zap_poezd,
    {{0, &P::vid_sostav},   {1, &P::napr},          {2, &P::skorost},      {3, &P::uskor},
     {14, &P::max_skorost_poezd}, {15, &P::faza},   {16, &P::skor_cel},    {17, &P::max_usk},
     {18, &P::max_torm},    {19, &P::d_usk},        {20, &P::d_torm},      {21, &P::zapas_rasst},
     {22, &P::rejim},       {23, &P::ves},          {32, &P::zapas_skor1}, {33, &P::zapas_skor2},
     {34, &P::zaderjka},    {37, &P::tip_sostav},   {38, &P::zapas_skor},  {39, &P::ogr_pred},
     {41, &P::gid_min},     {42, &P::gid_metka},    {43, &P::gid_sost},    {48, &P::doklad_schet},
     {49, &P::doklad_min},  {50, &P::doklad_vid},   {51, &P::min_na_linii}, {56, &P::stanz_formir},
     {57, &P::stanz_naznach}, {68, &P::och_sekunda}, {69, &P::och_sost},   {72, &P::och_nom},
     {73, &P::och_poz}},
    {{4, &P::dlina_sost},   {6, &P::sekz_gol},      {8, &P::sekz_hv},      {10, &P::rasst_gol},
     {12, &P::rasst_hv},    {24, &P::nom_poezd},    {26, &P::km},          {28, &P::km_dm},
     {30, &P::stoyanka},    {35, &P::tr_stoyanka},  {44, &P::gid_x},       {46, &P::gid_y},
     {52, &P::do_ost},      {64, &P::och_zaderjka}, {66, &P::och_min_pribit}, {70, &P::och_opozd}}};

/** Appends the record's bytes. */
template <class R>
void Zapisat_Zap(QByteArray &v, const R &r, const TRaskladka<R> &l)
{
    const qsizetype nach = v.size();
    v.append(l.dlina, '\0');
    char *p = v.data() + nach;
    for (const TPole1<R> &f : l.b) p[f.smesh] = static_cast<char>(r.*f.pole);
    for (const TPole2<R> &f : l.w) {
        p[f.smesh] = static_cast<char>((r.*f.pole) >> 8);
        p[f.smesh + 1] = static_cast<char>((r.*f.pole) & 0xFF);
    }
}

/** Fills the record's saved fields from its bytes (the zero bytes are ignored). */
template <class R>
void Prochitat_Zap(const uint8_t *p, R &r, const TRaskladka<R> &l)
{
    for (const TPole1<R> &f : l.b) r.*f.pole = p[f.smesh];
    for (const TPole2<R> &f : l.w) r.*f.pole = static_cast<uint16_t>(p[f.smesh] << 8 | p[f.smesh + 1]);
}

// ---- The image as values ------------------------------------------------------------------------------------

/** A saved state taken apart: what the sections hold, before it goes into the live tables. */
struct TObraz {
    std::array<uint8_t, 18> zag{};
    std::array<uint8_t, 24> nastr{};
    std::vector<uint8_t> lampi, sekz, mig, gr_str;
    std::vector<TRec_Strel> strel;
    std::vector<TRec_Pereg> pereg;
    std::vector<TRec_Zapros_Marsh> zapros;
    std::vector<TRec_Marsh_Gotov> gotov;
    std::vector<TRec_Stanz> stanz;
    std::vector<TRec_Zadan_DSP> zadan;
    std::vector<TRec_Poezd> poezda;
};

/** Lengths the line data gives the sections. */
struct TDlini {
    size_t lampi, strel, sekz, pereg, mig, stanz, zadan;
};

TDlini Dlini_Dannih()
{
    auto bez_nulevogo = [](size_t n) { return n > 0 ? n - 1 : 0; };
    return {static_cast<size_t>(std::max(kol_lamp, 0)), bez_nulevogo(Strel.Count()),
            static_cast<size_t>(std::max(kol_sekz, 0)), bez_nulevogo(Pereg.Count()),
            static_cast<size_t>(std::max(kol_mig_lamp, 0)), bez_nulevogo(Stanz.Count()), Zadan_DSP.Count()};
}

/** Reads a saved state byte by byte; every read past the end fails. */
class TChtenie {
public:
    explicit TChtenie(const QByteArray &b) : b_(b) {}

    /** The next n bytes, or null when the file ends before them. */
    const uint8_t *Vzyat(qsizetype n)
    {
        if (n < 0 || b_.size() - poz_ < n) return nullptr;
        const uint8_t *p = reinterpret_cast<const uint8_t *>(b_.constData()) + poz_;
        poz_ += n;
        return p;
    }
    /** The tag of section n: false when the file ends or the tag differs. */
    bool Teg(int n)
    {
        const uint8_t *p = Vzyat(dlina_tega);
        return p && QByteArray(reinterpret_cast<const char *>(p), dlina_tega) == Teg_Razdela(n);
    }
    /** Moves on to the next multiple of 16 (the fill bytes). */
    void Vyrovnyat() { poz_ = (poz_ + 15) / 16 * 16; }
    bool Konec() const { return poz_ == b_.size(); }

private:
    const QByteArray &b_;
    qsizetype poz_ = 0;
};

/** n records of one layout; false when the file ends first. */
template <class R>
bool Chitat_Zapisi(TChtenie &c, size_t n, const TRaskladka<R> &l, std::vector<R> &v)
{
    v.assign(n, R{});
    for (R &r : v) {
        const uint8_t *p = c.Vzyat(l.dlina);
        if (!p) return false;
        Prochitat_Zap(p, r, l);
    }
    return true;
}

bool Chitat_Baity(TChtenie &c, size_t n, std::vector<uint8_t> &v)
{
    const uint8_t *p = c.Vzyat(static_cast<qsizetype>(n));
    if (!p) return false;
    v.assign(p, p + n);
    return true;
}

/** Takes a file apart by its sections; false when a tag differs or the file ends too early or too late. */
bool Razobrat(const QByteArray &baity, const TDlini &d, TObraz &o, QString &chto)
{
    TChtenie c(baity);
    for (int n = 1; n <= kol_razdelov_sohr; ++n) {
        chto = QStringLiteral("раздел %1").arg(n);
        if (!c.Teg(n)) {
            chto += QStringLiteral(": метка");
            return false;
        }
        bool ok = true;
        switch (n) {
        case 1: {
            const uint8_t *p = c.Vzyat(18);
            if ((ok = p != nullptr)) std::copy(p, p + 18, o.zag.begin());
            break;
        }
        case 2: {
            const uint8_t *p = c.Vzyat(24);
            if ((ok = p != nullptr)) std::copy(p, p + 24, o.nastr.begin());
            break;
        }
        case 3: ok = Chitat_Baity(c, d.lampi, o.lampi); break;
        case 4: ok = Chitat_Zapisi(c, d.strel, rask_strel, o.strel); break;
        case 5: ok = Chitat_Baity(c, d.sekz, o.sekz); break;
        case 6: ok = Chitat_Zapisi(c, d.pereg, rask_pereg, o.pereg); break;
        case 7: ok = Chitat_Baity(c, d.mig, o.mig); break;
        case 8: ok = Chitat_Zapisi(c, o.zag[17], rask_zapros, o.zapros); break;
        case 9: ok = Chitat_Zapisi(c, o.zag[15], rask_gotov, o.gotov); break;
        case 10: ok = Chitat_Zapisi(c, d.stanz, rask_stanz, o.stanz); break;
        case 11: ok = Chitat_Zapisi(c, d.zadan, rask_zadan, o.zadan); break;
        case 12: ok = Chitat_Baity(c, 16, o.gr_str); break;
        case 13: ok = Chitat_Zapisi(c, o.zag[16], rask_poezd, o.poezda); break;
        }
        if (!ok) {
            chto += QStringLiteral(": файл короче");
            return false;
        }
        if (n < kol_razdelov_sohr) c.Vyrovnyat();
    }
    if (!c.Konec()) {
        chto = QStringLiteral("байты после раздела 13");
        return false;
    }
    return true;
}

// ---- Range checks -------------------------------------------------------------------------------------------

/** Days of a month of a calendar without leap years. */
int Dney_V_Mesyace(int mes)
{
    static const int dni[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    return mes >= 1 && mes <= 12 ? dni[mes - 1] : 31;
}

/** Collects the first field found out of range. */
class TProverka {
public:
    /** Checks lo <= v <= hi; the name says which field it is. */
    void V(const QString &imya, int v, int lo, int hi)
    {
        if (!plohoe_.isEmpty() || (v >= lo && v <= hi)) return;
        plohoe_ = QStringLiteral("%1 = %2 (допустимо %3..%4)").arg(imya).arg(v).arg(lo).arg(hi);
    }
    bool Ok() const { return plohoe_.isEmpty(); }
    const QString &Plohoe() const { return plohoe_; }

private:
    QString plohoe_;
};

QString Imya(const char *pole, size_t i) { return QStringLiteral("%1[%2]").arg(QLatin1String(pole)).arg(i); }

/** The fields of the header that are a time, a date, a station or a phase. */
void Prov_Zagolovka(const TObraz &o, TProverka &p)
{
    const auto &z = o.zag;
    p.V(QStringLiteral("tek_chas"), z[2], 0, 23);
    p.V(QStringLiteral("tek_min"), z[3], 0, 59);
    p.V(QStringLiteral("tek_sek"), z[4], 0, 59);
    p.V(QStringLiteral("tek_desyat"), z[5], 0, 9);
    p.V(QStringLiteral("tek_mes"), z[7], 0, 12);
    p.V(QStringLiteral("tek_den"), z[6], 0, Dney_V_Mesyace(z[7]));
    // Only the stations with a key can be selected.
    const int kluchei = std::min<int>(12, static_cast<int>(o.stanz.size()));
    p.V(QStringLiteral("vibr_stanz"), z[8], 0, kluchei);
    p.V(QStringLiteral("vibr_stanz_faza"), z[10], 0, 9);
    p.V(QStringLiteral("mig_faza"), z[11], 0, 1);
    p.V(QStringLiteral("mig_schet"), z[12], 0, 10);
}

/** The fields of the records of sections 3 to 12 that are a state, an index or a phase. */
void Prov_Razdelov(const TObraz &o, TProverka &p)
{
    const int stanzii = static_cast<int>(o.stanz.size());
    for (size_t i = 0; i < o.lampi.size(); ++i) p.V(Imya("sost_lamp", i), o.lampi[i], 0, 3);
    for (size_t i = 0; i < o.strel.size(); ++i) {
        p.V(Imya("polojenie", i + 1), o.strel[i].polojenie, 0, 1);
        p.V(Imya("polojenie_cel", i + 1), o.strel[i].polojenie_cel, 0, 2);
        p.V(Imya("faza_perevoda", i + 1), o.strel[i].faza_perevoda, 0, 9);
    }
    for (size_t i = 0; i < o.sekz.size(); ++i) p.V(Imya("sost_sekz", i), o.sekz[i], 0, 4);
    for (size_t i = 0; i < o.pereg.size(); ++i) {
        p.V(Imya("napr_ab", i + 1), o.pereg[i].napr_ab, 0, 1);
        p.V(Imya("napr_ab_cel", i + 1), o.pereg[i].napr_ab_cel, 0, 2);
        p.V(Imya("faza_smeni", i + 1), o.pereg[i].faza_smeni, 0, 9);
        p.V(Imya("faza_zvonka", i + 1), o.pereg[i].faza_zvonka, 0, 9);
    }
    for (size_t i = 0; i < o.mig.size(); ++i) {
        // A flashing lamp holds its real state times 16 plus 1; a lamp that does not flash holds 0.
        p.V(Imya("sost_mig_lamp.mig", i), o.mig[i] & 0x0F, 0, 1);
        p.V(Imya("sost_mig_lamp.sost", i), o.mig[i] >> 4, 0, 3);
    }
    for (size_t i = 0; i < o.zapros.size(); ++i) {
        p.V(Imya("zapr_stanz", i), o.zapros[i].zapr_stanz, 1, stanzii);
        p.V(Imya("zapr_tip", i), o.zapros[i].zapr_tip, 1, 7);
        p.V(Imya("zapr_faza", i), o.zapros[i].zapr_faza, 0, 9);
    }
    for (size_t i = 0; i < o.gotov.size(); ++i) {
        p.V(Imya("gotov_stanz", i), o.gotov[i].gotov_stanz, 1, stanzii);
        p.V(Imya("gotov_tip", i), o.gotov[i].gotov_tip, 2, 3);
    }
    for (size_t i = 0; i < o.stanz.size(); ++i) {
        p.V(Imya("faza_razr_ch", i + 1), o.stanz[i].faza_razr_ch, 0, 9);
        p.V(Imya("faza_razr_n", i + 1), o.stanz[i].faza_razr_n, 0, 9);
    }
    for (size_t i = 0; i < o.zadan.size(); ++i) {
        // Tracks below 100 are the station's own, 101..117 those of its "А" park.
        p.V(Imya("zadan_put", i), o.zadan[i].zadan_put, 0, 117);
        p.V(Imya("zadan_chet", i), o.zadan[i].zadan_chet, 0, 1);
        p.V(Imya("zadan_faza", i), o.zadan[i].zadan_faza, 0, 9);
    }
}

/** The fields of a train that are a kind, a section, a queue or a phase, and the dynamics' steps that must not
 *  be 0 for a train that moves by them. */
void Prov_Poezda(const TRec_Poezd &t, size_t i, TProverka &p)
{
    const int sekz_max = std::max(kol_sekz - 1, 0);
    p.V(Imya("vid_sostav", i), t.vid_sostav, 0, 4);
    p.V(Imya("napr", i), t.napr, 0, 1);
    // A train on the line stands on sections; a queued one on none yet.
    const int sekz_min = t.vid_sostav == 0 ? 0 : 1;
    p.V(Imya("sekz_gol", i), t.sekz_gol, sekz_min, sekz_max);
    p.V(Imya("sekz_hv", i), t.sekz_hv, sekz_min, sekz_max);
    p.V(Imya("faza", i), t.faza, 0, 9);
    if (t.vid_sostav == 1 || t.vid_sostav == 2 || t.vid_sostav == 4) {
        p.V(Imya("d_usk", i), t.d_usk, 1, 255);
        p.V(Imya("d_torm", i), t.d_torm, 1, 255);
    }
    p.V(Imya("rejim", i), t.rejim, 0, 3);
    p.V(Imya("km_dm", i), t.km_dm, 0, 9999);
    p.V(Imya("tip_sostav", i), t.tip_sostav, 0, 11);
    p.V(Imya("gid_sost", i), t.gid_sost, 0, 2);
    p.V(Imya("doklad_vid", i), t.doklad_vid, 0, 6);
    p.V(Imya("stanz_formir", i), t.stanz_formir, 0, 31);
    p.V(Imya("stanz_naznach", i), t.stanz_naznach, 0, 31);
    p.V(Imya("och_sekunda", i), t.och_sekunda, 0, 59);
    p.V(Imya("och_sost", i), t.och_sost, 0, 3);
    if (t.vid_sostav == 0) p.V(Imya("och_nom", i), t.och_nom, 0, static_cast<int>(ochered_podhod.size()) - 1);
}

// ---- Building the image -------------------------------------------------------------------------------------

/** The fill bytes 0xFF up to the next multiple of 16. */
void Zapolnit(QByteArray &v)
{
    const qsizetype n = (16 - v.size() % 16) % 16;
    v.append(n, '\xFF');
}

void Baity(QByteArray &v, const TMassiv<uint8_t> &m)
{
    for (uint8_t b : m) v.append(static_cast<char>(b));
}

/** Stamps its queue number and place into every queued train (TOchered_Form.Ust_Index for every queue). */
void Ust_Index_Ocheredei()
{
    for (size_t q = 0; q < ochered_podhod.size(); ++q) {
        const TOchered_Form &o = *ochered_podhod[q];
        for (size_t i = 0; i < o.Count(); ++i) {
            TRec_Poezd *t = o.GetItem(i);
            if (t->vid_sostav != 0) continue;
            t->och_nom = static_cast<uint8_t>(q);
            t->och_poz = static_cast<uint8_t>(i);
        }
    }
}

/** The header as the current values give it. */
std::array<uint8_t, 18> Zagolovok_Seichas()
{
    auto b = [](int32_t v) { return static_cast<uint8_t>(v & 0xFF); };
    return {b(versiya >> 8), b(versiya), b(tek_chas), b(tek_min), b(tek_sek), b(tek_desyat), b(tek_den),
            b(tek_mes), b(vibr_stanz), b(vibr_stanz_vremya), b(vibr_stanz_faza),
            b(sohr_porty.faza_miganiya ? sohr_porty.faza_miganiya() : 0), b(mig_schet),
            b(speed_x >> 8), b(speed_x), b(kol_marsh_gotov), b(static_cast<int32_t>(Poezd.Count())),
            b(kol_zapros_marsh)};
}

/** A train as it goes into the image: a report or question on screen (its count cleared before the box) is
 *  due again after the restart, or it would never come. */
TRec_Poezd Poezd_Dlya_Obraza(const TRec_Poezd &t)
{
    TRec_Poezd r = t;
    const bool vopros = r.doklad_vid == 3 || r.doklad_vid == 5 || r.doklad_vid == 6;
    if (vopros && r.doklad_schet == 0) r.doklad_schet = 5;
    return r;
}

/** A task slot as it goes into the image: a placing or a permission request with its box on screen is written
 *  as idle, so that it arms and asks again after the restart. */
TRec_Zadan_DSP Zadan_Dlya_Obraza(const TRec_Zadan_DSP &z)
{
    TRec_Zadan_DSP r = z;
    if (r.schet_vistav == 255) r.schet_vistav = 0;
    if (r.schet_zaprosa == 1) r.schet_zaprosa = 0;
    return r;
}

void Prov_Kolichestva(const char *chto, size_t n)
{
    if (n > static_cast<size_t>(max_zapisei_sohr))
        Oshibka(QStringLiteral("п/п Sohr_Sostoyanie - %1 %2, сохраняется не более %3")
                    .arg(QLatin1String(chto)).arg(n).arg(max_zapisei_sohr));
}

QByteArray Sobrat_Obraz()
{
    Prov_Kolichestva("поездов", Poezd.Count());
    Prov_Kolichestva("запросов маршрутов", static_cast<size_t>(std::max(kol_zapros_marsh, 0)));
    Prov_Kolichestva("установленных маршрутов", static_cast<size_t>(std::max(kol_marsh_gotov, 0)));
    if (sohr_porty.obnovit_nastr) sohr_porty.obnovit_nastr();
    Ust_Index_Ocheredei();

    QByteArray v;
    v.reserve(16 * 2 * kol_razdelov_sohr + 64 + kol_lamp + kol_sekz + kol_mig_lamp + 8 * static_cast<qsizetype>(Strel.Count() + Pereg.Count() + Zadan_DSP.Count()) +
              4 * static_cast<qsizetype>(Stanz.Count()) + 8 * kol_zapros_marsh + 4 * kol_marsh_gotov +
              dlina_zap_poezd * static_cast<qsizetype>(Poezd.Count()));
    auto razdel = [&v](int n, const auto &dannie) {
        v.append(Teg_Razdela(n));
        dannie();
        if (n < kol_razdelov_sohr) Zapolnit(v);
    };
    razdel(1, [&] {
        for (uint8_t b : Zagolovok_Seichas()) v.append(static_cast<char>(b));
    });
    razdel(2, [&] {
        for (int i = 0; i < 24; ++i) v.append(static_cast<char>(i < static_cast<int>(mas_nastr.size()) ? mas_nastr[static_cast<size_t>(i)] : 0));
    });
    razdel(3, [&] { Baity(v, sost_lamp); });
    razdel(4, [&] {
        for (size_t i = 1; i < Strel.Count(); ++i) Zapisat_Zap(v, Strel.Item(i), rask_strel);
    });
    razdel(5, [&] { Baity(v, sost_sekz); });
    razdel(6, [&] {
        for (size_t i = 1; i < Pereg.Count(); ++i) Zapisat_Zap(v, Pereg.Item(i), rask_pereg);
    });
    razdel(7, [&] { Baity(v, sost_mig_lamp); });
    razdel(8, [&] {
        for (int i = 0; i < kol_zapros_marsh; ++i) Zapisat_Zap(v, zapros_marsh[static_cast<size_t>(i)], rask_zapros);
    });
    razdel(9, [&] {
        for (int i = 0; i < kol_marsh_gotov; ++i) Zapisat_Zap(v, marsh_gotov[static_cast<size_t>(i)], rask_gotov);
    });
    razdel(10, [&] {
        for (size_t i = 1; i < Stanz.Count(); ++i) Zapisat_Zap(v, Stanz.Item(i), rask_stanz);
    });
    razdel(11, [&] {
        for (size_t i = 0; i < Zadan_DSP.Count(); ++i) Zapisat_Zap(v, Zadan_Dlya_Obraza(Zadan_DSP.Item(i)), rask_zadan);
    });
    razdel(12, [&] {
        for (int i = 0; i < 16; ++i) v.append(static_cast<char>(i < static_cast<int>(sost_gr_str.size()) ? sost_gr_str[static_cast<size_t>(i)] : 0));
    });
    razdel(13, [&] {
        for (size_t i = 0; i < Poezd.Count(); ++i) Zapisat_Zap(v, Poezd_Dlya_Obraza(*Poezd.GetItem(i)), rask_poezd);
    });
    return v;
}

// ---- Putting an accepted image into the live tables ---------------------------------------------------------

/** Copies the saved fields of a record (the rest of the live record comes from the line data). */
template <class R>
void Kopirovat_Polya(const R &iz, R &v, const TRaskladka<R> &l)
{
    for (const TPole1<R> &f : l.b) v.*f.pole = iz.*f.pole;
    for (const TPole2<R> &f : l.w) v.*f.pole = iz.*f.pole;
}

template <class R, class S>
void Vzyat_Zapisi(const std::vector<R> &iz, S &spisok, size_t pervyi, const TRaskladka<R> &l)
{
    for (size_t i = 0; i < iz.size(); ++i) Kopirovat_Polya(iz[i], spisok.Item(i + pervyi), l);
}

void Vzyat_Baity(const std::vector<uint8_t> &iz, TMassiv<uint8_t> &v)
{
    v.assign(iz.size(), 0);
    for (size_t i = 0; i < iz.size(); ++i) v[i] = iz[i];
}

/** A new train record at the end of the train list. */
TRec_Poezd &Novyi_Poezd()
{
    return Poezd.Item(Poezd.Add(std::make_unique<TRec_Poezd>()));
}

/** Every approach queue in the saved order of its trains. */
void Sortirovat_Ocheredi()
{
    for (size_t q = 0; q < ochered_podhod.size(); ++q) {
        TOchered_Form &o = *ochered_podhod[q];
        std::vector<TRec_Poezd *> v;
        for (size_t i = 0; i < o.Count(); ++i) v.push_back(o.GetItem(i));
        std::stable_sort(v.begin(), v.end(),
                         [](const TRec_Poezd *a, const TRec_Poezd *b) { return Sravn_Poz_Ochered(*a, *b) < 0; });
        o.Clear();
        for (TRec_Poezd *t : v) o.Add(t);
    }
}

void Primenit(const TObraz &o)
{
    save_zag.assign(18, 0);
    for (size_t i = 0; i < 18; ++i) save_zag[i] = o.zag[i];
    kol_marsh_gotov = o.zag[15];
    kol_zapros_marsh = o.zag[17];
    mas_nastr.assign(24, 0);
    for (size_t i = 0; i < 24; ++i) mas_nastr[i] = o.nastr[i];
    Vzyat_Baity(o.lampi, sost_lamp);
    Vzyat_Zapisi(o.strel, Strel, 1, rask_strel);
    Vzyat_Baity(o.sekz, sost_sekz);
    Vzyat_Zapisi(o.pereg, Pereg, 1, rask_pereg);
    Vzyat_Baity(o.mig, sost_mig_lamp);
    zapros_marsh.clear();
    for (const TRec_Zapros_Marsh &z : o.zapros) zapros_marsh.push_back(z);
    marsh_gotov.clear();
    for (const TRec_Marsh_Gotov &m : o.gotov) marsh_gotov.push_back(m);
    Vzyat_Zapisi(o.stanz, Stanz, 1, rask_stanz);
    Vzyat_Zapisi(o.zadan, Zadan_DSP, 0, rask_zadan);
    Vzyat_Baity(o.gr_str, sost_gr_str);

    for (size_t q = 0; q < ochered_podhod.size(); ++q) ochered_podhod[q]->Clear();
    Poezd.Clear();
    for (const TRec_Poezd &t : o.poezda) {
        TRec_Poezd &n = Novyi_Poezd();
        Kopirovat_Polya(t, n, rask_poezd);
        if (n.vid_sostav == 0) ochered_podhod[n.och_nom]->Add(&n);
    }
    Sortirovat_Ocheredi();
}

/** Takes apart and checks; the first fault found is described. */
Otkaz_Sohr Prov(const QByteArray &baity, TObraz &o, QString *opisanie)
{
    QString chto;
    auto otkaz = [&](Otkaz_Sohr r) {
        if (opisanie) *opisanie = chto;
        return r;
    };
    if (!Razobrat(baity, Dlini_Dannih(), o, chto)) return otkaz(Otkaz_Sohr::Format);
    const int v = o.zag[0] * 256 + o.zag[1];
    if (v < versiya_min || v > versiya_max) {
        chto = QStringLiteral("версия %1").arg(v);
        return otkaz(Otkaz_Sohr::Versiya);
    }
    TProverka p;
    Prov_Zagolovka(o, p);
    Prov_Razdelov(o, p);
    for (size_t i = 0; i < o.poezda.size(); ++i) Prov_Poezda(o.poezda[i], i, p);
    if (!p.Ok()) {
        chto = p.Plohoe();
        return otkaz(Otkaz_Sohr::Format);
    }
    if (opisanie) opisanie->clear();
    return Otkaz_Sohr::Net;
}

/** kk: the number as two digits. */
QString Imya_Kopii(int k) { return QStringLiteral("Save%1.sav").arg(k, 2, 10, QLatin1Char('0')); }

/** The copy the current "Save.sav" becomes at the next write: "Save01.sav" with numbered copies on (setting
 *  byte 3), "Save.bak" with them off; empty when no copy is kept (fewer than one numbered copy). */
QString Imya_Pervoi_Kopii()
{
    if (mas_nastr.size() < 6) return {};
    if (mas_nastr[3] == 0) return QStringLiteral("Save.bak");
    return mas_nastr[5] >= 1 ? Imya_Kopii(1) : QString();
}

/** Writes "Save.sav" from save_stream. The state it replaces is kept aside under a temporary name first and
 *  becomes the first copy only once the new one is in place: a write that fails leaves "Save.sav" and every
 *  copy as they were. */
void Zapisat_Save_Sav()
{
    const QString pervaya = Imya_Pervoi_Kopii();
    const bool otlozheno = !pervaya.isEmpty() && Otlozhit_Kopiyu(QStringLiteral("Save.sav"), pervaya);
    QString prichina;
    if (!Zapisat_Fail(QStringLiteral("Save.sav"), save_stream, &prichina)) {
        if (otlozheno) Udalit_Fail(Imya_Vremennogo(pervaya));
        Oshibka(QStringLiteral("Не удалось записать Save.sav: ") + prichina +
                QStringLiteral("\nПоследнее записанное состояние и его копии остались прежними."));
    }
    if (otlozheno) Povorot_Kopii();
}


} // namespace

QByteArray Teg_Razdela(int n)
{
    static const std::array<QByteArray, kol_razdelov_sohr + 1> tegi = [] {
        std::array<QByteArray, kol_razdelov_sohr + 1> t;
        for (int i = 0; i <= kol_razdelov_sohr; ++i) t[static_cast<size_t>(i)] = QByteArray::number(i).rightJustified(dlina_tega, '-');
        return t;
    }();
    if (n >= 0 && n <= kol_razdelov_sohr) return tegi[static_cast<size_t>(n)];
    return QByteArray::number(n).rightJustified(dlina_tega, '-');
}

QByteArray Postroit_Obraz()
{
    QByteArray v;
    // The highlight repaints lamps through their states: the image takes the states without it.
    if (sohr_porty.bez_podsveta) sohr_porty.bez_podsveta([&v] { v = Sobrat_Obraz(); });
    else v = Sobrat_Obraz();
    return v;
}

void Sohr_Sostoyanie(bool pisat)
{
    save_stream = Postroit_Obraz();
    if (!pisat || !sohranenie) return;
    // A state the next start would refuse is not written over the last one that loads: the fault is shown.
    QString pochemu;
    if (Prov_Obraz(save_stream, &pochemu) != Otkaz_Sohr::Net)
        Oshibka(QStringLiteral("п/п Sohr_Sostoyanie - состояние не записано в Save.sav: ") + pochemu);
    Zapisat_Save_Sav();
    if (!Grafik().Sohr_GID(QStringLiteral("GID.bmp"))) Oshibka(QStringLiteral("Не удалось записать GID.bmp"));
}

bool Zapisat_Save_Err()
{
    if (save_stream.isEmpty()) return false;
    return Zapisat_Fail(QStringLiteral("save-err.sav"), save_stream);
}

QString Tekst_Otkaza(Otkaz_Sohr o)
{
    switch (o) {
    case Otkaz_Sohr::Net: return {};
    case Otkaz_Sohr::Format: return QStringLiteral("Неверный формат файла загрузки.");
    case Otkaz_Sohr::Versiya:
        return QStringLiteral("Неверный формат файла загрузки. Удалите все файлы с\rрасширением sav перед "
                              "следующим запуском программы.");
    }
    return {};
}

Otkaz_Sohr Prov_Obraz(const QByteArray &baity, QString *opisanie)
{
    TObraz o;
    return Prov(baity, o, opisanie);
}

Otkaz_Sohr Zagruzit_Obraz(const QByteArray &baity, QString *opisanie)
{
    TObraz o;
    const Otkaz_Sohr r = Prov(baity, o, opisanie);
    if (r == Otkaz_Sohr::Net) Primenit(o);
    return r;
}

bool Vosst_Sostoyanie()
{
    QFile f(Put_Faila(QStringLiteral("Save.sav")));
    QByteArray baity;
    Otkaz_Sohr r = Otkaz_Sohr::Format;
    // No state of any line is near this size: a larger file is refused unread.
    constexpr qint64 max_dlina = 64 * 1024 * 1024;
    if (f.open(QIODevice::ReadOnly) && f.size() <= max_dlina) {
        baity = f.readAll();
        if (f.error() == QFile::NoError) r = Zagruzit_Obraz(baity);
    }
    if (r != Otkaz_Sohr::Net) {
        oshibka_dat = true;
        Soobsh_Oshibka(QStringLiteral("Ошибка!"), Tekst_Otkaza(r));
        return false;
    }
    save_stream = baity;
    return true;
}

void Povorot_Kopii()
{
    const QString pervaya = Imya_Pervoi_Kopii();
    if (pervaya.isEmpty()) return;
    if (mas_nastr[3] != 0)
        for (int k = mas_nastr[5]; k >= 2; --k) Pereimenovat_Fail(Imya_Kopii(k - 1), Imya_Kopii(k));
    Pereimenovat_Fail(Imya_Vremennogo(pervaya), pervaya);
}

void Podkl_Sohranenie()
{
    vosstanovlenie_sostoyaniya = Vosst_Sostoyanie;
    shagi.Sohr_Sostoyanie = Sohr_Sostoyanie;
    zapis_save_err = Zapisat_Save_Err;
}

} // namespace pult
