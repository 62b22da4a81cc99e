/** @file stroitel.cpp Building the stations, line sections, lamps, routes and fragment drawings of the line. */
#include "liniya.h"

#include <algorithm>

namespace linegen {

namespace {

constexpr int shag_ryada = 20; ///< vertical distance of two track rows in a fragment
constexpr int zona_puti = 40;  ///< width of a track's lamp bar
constexpr int dlina_puti_pix = 120; ///< width of a track's band between the two fans

/** Track number : section pairs of a key like "tracks=6:6,4:4". */
QVector<std::pair<int, int>> Pari(const TStroka_Opis &o, const QString &k)
{
    QVector<std::pair<int, int>> v;
    for (const QString &s : o.Str(k).split(',', Qt::SkipEmptyParts)) {
        const QStringList p = s.split(':');
        if (p.size() != 2) Oshibka_Opisaniya(QStringLiteral("строка %1: %2 ждёт пары путь:секция").arg(o.nomer).arg(k));
        v.push_back({p[0].toInt(), p[1].toInt()});
    }
    return v;
}

/** Index of track 1 (the main row) in a station's track list; a station without it is a fault of the description. */
int Ryad_Puti_1(const QVector<std::pair<int, int>> &puti, int kod)
{
    for (int i = 0; i < puti.size(); ++i)
        if (puti[i].first == 1) return i;
    Oshibka_Opisaniya(QStringLiteral("станция %1: нет пути 1").arg(kod));
}

/** The drawing and section helpers of one station. */
struct TPostroika {
    TLiniya &l;
    TStanz_G &st;

    void Polosa(int x1, int y, int x2) { st.prim.push_back({TPrim::Polosa, x1, y - 2, x2, y + 2, {}}); }
    /** The track's name above its band, centred on xc. */
    void Nomer(int nomer, int xc, int y)
    {
        const QString t = Imya_Puti(nomer);
        const int w = Shirina_Nadpisi(t);
        st.prim.push_back({TPrim::Nadpis, xc - w / 2, y - 4 - vis_shrifta, xc - w / 2 + w - 1, y - 4, t});
    }
    void Vert(int x, int y1, int y2) { st.prim.push_back({TPrim::Polosa, x - 2, std::min(y1, y2) - 2, x + 2, std::max(y1, y2) + 2, {}}); }
    /** A bar lamp inside a band from x1 to x2 on row y. */
    int Bar(int lamp, int x1, int x2, int y, const QString &chto)
    {
        return l.Lamp_Fragm(lamp, st.kod, x1, y - 1, x2 - x1 + 1, chto);
    }
    /** A signal head (5 x 5): below the band for direction 1, above it for direction 0. */
    int Signal(int lamp, int x, int y, int d, const QString &chto)
    {
        return l.Lamp_Fragm(lamp, st.kod, x, d == 1 ? y + 4 : y - 8, 105, chto);
    }
    /** A route-key lamp (5 x 3). */
    int Klyuch(int x, int y, const QString &chto)
    {
        const int n = l.Lamp_Fragm(0, st.kod, x, y, 5, chto);
        l.mig.push_back(n);
        return static_cast<int>(l.mig.size()) - 1;
    }
    TSekz &Sek(int n, const QString &imya, int dlina, int v_pass = 60, int v_gruz = 60, int v_bok = 0)
    {
        TSekz &s = l.S(n);
        if (s.est) Oshibka_Opisaniya(QStringLiteral("секция %1 описана дважды").arg(n));
        s.est = true;
        s.st = st.kod;
        s.imya = imya;
        s.w[6] = dlina;
        s.w[10] = v_pass;
        s.w[11] = v_gruz;
        s.w[12] = v_bok;
        return s;
    }
    /** A plain section between w1 (direction 1) and w4 (direction 0), 0 where nothing follows; linked towards w1. */
    TSekz &Sek_Mezhdu(int n, const QString &imya, int dlina, int v, int w1, int w4)
    {
        TSekz &s = Sek(n, imya, dlina, v, v);
        s.w[1] = w1;
        s.w[4] = w4;
        if (w1) l.Svyaz(n, 1, w1);
        return s;
    }
    /** The two-section throat B, A on row y left of the tracks (the line joins at x 0); lamps {B, A}. */
    std::pair<int, int> Gorl_Lev(int y, const QString &imya_b, const QString &imya_a)
    {
        Polosa(0, y, 20);
        const int lb = Bar(0, 7, 18, y, imya_b);
        Polosa(20, y, 36);
        const int la = Bar(0, 22, 33, y, imya_a);
        return {lb, la};
    }
    /** The two-section throat A, B on the main row right of the tracks from x1 (the line joins at x1 + 36);
     *  lamps {A, B}. */
    std::pair<int, int> Gorl_Prav(int x1, const QString &imya_a, const QString &imya_b)
    {
        Polosa(x1, 0, x1 + 16);
        const int la = Bar(0, x1 + 4, x1 + 14, 0, imya_a);
        Polosa(x1 + 16, 0, x1 + 36);
        const int lb = Bar(0, x1 + 18, x1 + 29, 0, imya_b);
        return {la, lb};
    }
    /** Sections of a left throat: b at the line section, a (switch group g) towards track 1's section t1. */
    void Sek_Gorl_Lev(int b, int a, const QString &imya_b, const QString &imya_a, int dl_b, int dl_a, int g, int t1)
    {
        TSekz &B = Sek(b, imya_b, dl_b);
        B.w[1] = a;
        l.Svyaz(b, 1, a);
        TSekz &A = Sek(a, imya_a, dl_a, 60, 60, 40);
        A.w[0] = 100 + g;
        A.w[1] = t1;
        A.w[4] = b;
    }
    /** Sections of a right throat: a (switch group g) from track 1's section t1, b at the line section. */
    void Sek_Gorl_Prav(int a, int b, const QString &imya_a, const QString &imya_b, int dl_a, int dl_b, int g, int t1)
    {
        TSekz &A = Sek(a, imya_a, dl_a, 60, 60, 40);
        A.w[1] = b;
        A.w[3] = 100 + g;
        A.w[4] = t1;
        l.Svyaz(a, 1, b);
        TSekz &B = Sek(b, imya_b, dl_b);
        B.w[4] = a;
    }
    /** A track's band from xa to xb, its lamp bar and name in the track zone from x0; the bar's lamp. */
    int Put_Polosa(int nom, int xa, int xb, int x0, int y)
    {
        Polosa(xa, y, xb);
        // the lamp bar and the name in the middle of the track zone, clear of the signals and keys at its ends
        const int xm = x0 + dlina_puti_pix / 2;
        const int lp = Bar(0, xm - zona_puti / 2, xm - zona_puti / 2 + zona_puti - 1, y, QStringLiteral("путь %1").arg(nom));
        Nomer(nom, xm, y);
        return lp;
    }
    /** A track's exit signal in direction d (1 odd, 0 even). */
    int Vihod(int lamp, int nom, int x, int y, int d)
    {
        const QString chto = d == 1 ? QStringLiteral("путь %1 нечётный выход") : QStringLiteral("путь %1 чётный выход");
        return Signal(lamp, x, y, d, chto.arg(nom));
    }
    /** A counted track: its section between w1 (direction 1) and w4 (direction 0) with the exit signals sn (odd)
     *  and sch (even), linked both ways when svyaz, and its Data_Put record of class klass with the bar lamp lp. */
    TSekz &Put(int s, int nom, int lp, int klass, int dl, int w1, int w4, int sn, int sch, bool svyaz = true)
    {
        TSekz &t = Sek(s, QStringLiteral("ст.%1 путь %2").arg(st.kod).arg(nom), dl);
        t.w[1] = w1;
        t.w[4] = w4;
        t.w[8] = sn;
        t.w[9] = sch;
        if (svyaz) {
            l.Svyaz(s, 1, w1);
            l.Svyaz(s, 0, w4);
        }
        l.puti.push_back(TPut{s, lp, 1, st.kod, nom, klass, 0});
        st.puti.push_back(s);
        return t;
    }
};


// ---- Station 1: tracks, the А park, the two spurs and the group throats -----------------------------

void Stanz_Nv(TLiniya &l, TStanz_G &st, const TStroka_Opis &o)
{
    TPostroika p{l, st};
    const auto puti = Pari(o, QStringLiteral("tracks"));
    const auto park = Pari(o, QStringLiteral("park"));
    const int b = o.Chislo("b"), a = o.Chislo("a"), s16 = o.Chislo("s16"), s14 = o.Chislo("s14"),
              s15 = o.Chislo("s15"), s19 = o.Chislo("s19");
    const int dl = o.Chislo("len"), dl_park = o.Chislo("parklen");
    // rows: T1 on the main row 0; the А park from row 0 down, the spur S15 one row above it
    const int r0 = Ryad_Puti_1(puti, st.kod);
    // x layout from the left (the spurs) to the right (the line)
    p.Polosa(0, 0, 24);                               // S19
    const int lamp19 = p.Bar(0, 1, 22, 0, QStringLiteral("S19"));
    p.Polosa(24, 0, 38);                              // S14
    const int l14 = p.Bar(0, 26, 36, 0, QStringLiteral("S14"));
    p.Vert(40, 0, shag_ryada * (park.size() - 1));
    p.Vert(82, -shag_ryada, shag_ryada * (park.size() - 1));
    p.Polosa(20, -shag_ryada, 82);                    // S15
    const int l15 = p.Bar(0, 24, 67, -shag_ryada, QStringLiteral("S15"));
    p.Polosa(82, 0, 100);                             // S16
    const int l16 = p.Bar(0, 86, 97, 0, QStringLiteral("S16"));
    const int yv = -shag_ryada * r0, yn = shag_ryada * (puti.size() - 1 - r0);
    p.Vert(102, yv, yn);
    p.Vert(148, yv, yn);
    p.Polosa(146, 0, 166);                            // S9
    const int l9 = p.Bar(0, 152, 163, 0, QStringLiteral("S9"));
    p.Polosa(166, 0, 190);                            // S8
    const int l8 = p.Bar(0, 169, 184, 0, QStringLiteral("S8"));
    st.lev_x = 0; st.lev_y = 0; st.prav_x = 190; st.prav_y = 0;

    l.data_sekz.insert(l.data_sekz.end(), {{b, l8}, {a, l9}, {s16, l16}, {s14, l14}, {s19, lamp19}});

    // the pseudo-track 104 (spur S15) stands first in Data_Put
    l.puti.insert(l.puti.begin(), TPut{s15, l15, 1, 1, 104, 4, 0});

    const int sig_t1 = o.Chislo("t1odd"), sig_ev = o.Chislo("tev"), sig_park_ev = o.Chislo("pev");
    const int sig15 = o.Chislo("spur15"), sig19 = o.Chislo("spur19");
    p.Signal(sig19, 17, 0, 1, QStringLiteral("S19 нечётный вход"));
    p.Signal(sig15, 72, -shag_ryada, 1, QStringLiteral("S15 нечётный вход"));
    p.Signal(sig_park_ev, 44, 0, 0, QStringLiteral("парк А чётный выход"));
    p.Signal(sig_ev, 106, yv, 0, QStringLiteral("пути 1-7 чётный выход"));

    TSekz &S8 = p.Sek(b, QStringLiteral("ст.1 B"), o.Chislo("len8"));
    S8.w[4] = a;
    l.Svyaz(b, 0, a);
    TSekz &S9 = p.Sek(a, QStringLiteral("ст.1 A (g0)"), o.Chislo("len9"), 60, 60, 40);
    S9.w[1] = b;
    S9.w[3] = 100;
    S9.w[4] = puti[r0].second;
    TSekz &S16 = p.Sek(s16, QStringLiteral("ст.1 A (g8, g9)"), o.Chislo("len16"), 60, 60, 40);
    S16.w[0] = 108;
    S16.w[1] = puti[r0].second;
    S16.w[3] = 109;
    S16.w[4] = park[0].second;
    TSekz &S14 = p.Sek(s14, QStringLiteral("ст.1 A (g10)"), o.Chislo("len14"), 60, 60, 40);
    S14.w[0] = 110;
    S14.w[1] = park[0].second;
    S14.w[4] = s19;
    TSekz &S15 = p.Sek(s15, QStringLiteral("ст.1 тупик 104"), o.Chislo("len15"));
    S15.w[1] = s16;
    S15.w[8] = sig15;
    l.Svyaz(s15, 1, s16);
    TSekz &S19 = p.Sek(s19, QStringLiteral("ст.1 тупик"), o.Chislo("len19"));
    S19.w[1] = s14;
    S19.w[8] = sig19;
    l.Svyaz(s19, 1, s14);

    for (int i = 0; i < puti.size(); ++i) {
        const int y = shag_ryada * (i - r0);
        const auto [nom, s] = puti[i];
        p.Polosa(100, y, 148);
        const int lp = p.Bar(0, 110, 139, y, QStringLiteral("путь %1").arg(nom));
        p.Nomer(nom, 124, y);
        const int so = p.Vihod(nom == 1 ? sig_t1 : 0, nom, 140, y, 1);
        p.Put(s, nom, lp, 1, dl, a, s16, so, sig_ev);
        l.zakr_sv.push_back({so, a});
    }
    for (int i = 0; i < park.size(); ++i) {
        const int y = shag_ryada * i;
        const auto [nom, s] = park[i];
        p.Polosa(38, y, 82);
        const int lp = p.Bar(0, 46, 69, y, QStringLiteral("путь %1").arg(nom));
        p.Nomer(nom, 58, y);
        const int so = p.Vihod(0, nom, 72, y, 1);
        p.Put(s, nom, lp, 2, dl_park, s16, s14, so, sig_park_ev);
        l.zakr_sv.push_back({so, s16});
    }
    l.zakr_sv.insert(l.zakr_sv.end(), {{sig_t1, a}, {sig19, s14}, {sig_park_ev, s14}, {sig15, s16}, {sig_ev, s16}});
    st.lev_sekz = 0;
    st.prav_sekz = b;
}

// ---- Stations 3 and 5: two group throats between the line sections ---------------------------------

void Stanz_Dsp(TLiniya &l, TStanz_G &st, const TStroka_Opis &o)
{
    TPostroika p{l, st};
    const auto puti = Pari(o, QStringLiteral("tracks"));
    const int bl = o.Chislo("bl"), al = o.Chislo("al"), ar = o.Chislo("ar"), br = o.Chislo("br");
    const int gl = o.Chislo("gl"), gr = o.Chislo("gr"), dl = o.Chislo("len");
    const int r0 = Ryad_Puti_1(puti, st.kod);
    const int yv = -shag_ryada * r0, yn = shag_ryada * (puti.size() - 1 - r0);
    const auto [lbl, lal] = p.Gorl_Lev(0, QStringLiteral("B"), QStringLiteral("A"));
    p.Vert(38, yv, yn);
    const int x0 = 36, x1 = x0 + dlina_puti_pix;
    p.Vert(x1 + 2, yv, yn);
    const auto [lar, lbr] = p.Gorl_Prav(x1, QStringLiteral("A"), QStringLiteral("B"));
    st.lev_x = 0; st.lev_y = 0; st.prav_x = x1 + 36; st.prav_y = 0;
    l.data_sekz.insert(l.data_sekz.end(), {{bl, lbl}, {al, lal}, {ar, lar}, {br, lbr}});
    const int t1 = puti[r0].second;
    p.Sek_Gorl_Lev(bl, al, QStringLiteral("B чётной горловины"), QStringLiteral("A чётной горловины (g%1)").arg(gl),
                   o.Chislo("lenb"), o.Chislo("lena"), gl, t1);
    p.Sek_Gorl_Prav(ar, br, QStringLiteral("A нечётной горловины (g%1)").arg(gr), QStringLiteral("B нечётной горловины"),
                    o.Chislo("lena"), o.Chislo("lenb"), gr, t1);
    for (int i = 0; i < puti.size(); ++i) {
        const int y = shag_ryada * (i - r0);
        const auto [nom, s] = puti[i];
        const int lp = p.Put_Polosa(nom, x0, x1, x0, y);
        const int sch = p.Vihod(0, nom, x0 + 2, y, 0);
        const int sn = p.Vihod(0, nom, x1 - 7, y, 1);
        p.Put(s, nom, lp, 3, dl, ar, al, sn, sch);
        l.zakr_sv.push_back({sch, al});
        l.zakr_sv.push_back({sn, ar});
    }
    st.lev_sekz = bl;
    st.prav_sekz = br;
}

// ---- Station 7: the junction, two even throats (main line and branch) -------------------------------

void Stanz_Uzel(TLiniya &l, TStanz_G &st, const TStroka_Opis &o)
{
    TPostroika p{l, st};
    const auto puti = Pari(o, QStringLiteral("tracks"));
    const int a1 = o.Chislo("a1"), b1 = o.Chislo("b1"), a2 = o.Chislo("a2"), b2 = o.Chislo("b2"),
              ar = o.Chislo("ar"), br = o.Chislo("br"), dl = o.Chislo("len");
    const int ev1 = o.Chislo("ev1"), ev2 = o.Chislo("ev2");
    const int r0 = Ryad_Puti_1(puti, st.kod);
    const int yv = -shag_ryada * r0, yn = shag_ryada * (puti.size() - 1 - r0);
    const int yb = yv - shag_ryada; // the branch row
    const auto [lb1, la1] = p.Gorl_Lev(0, QStringLiteral("B"), QStringLiteral("A g1"));
    const auto [lb2, la2] = p.Gorl_Lev(yb, QStringLiteral("B ветви"), QStringLiteral("A g2"));
    p.Vert(38, yb, yn);
    const int x0 = 36, x1 = x0 + dlina_puti_pix;
    p.Vert(x1 + 2, yv, yn);
    const auto [lar, lbr] = p.Gorl_Prav(x1, QStringLiteral("A g3"), QStringLiteral("B"));
    p.Signal(ev1, 24, 0, 0, QStringLiteral("чётный выход на S%1").arg(a1));
    p.Signal(ev2, 24, yb, 0, QStringLiteral("чётный выход на S%1").arg(a2));
    st.lev_x = 0; st.lev_y = 0; st.prav_x = x1 + 36; st.prav_y = 0; st.vetv_x = 0; st.vetv_y = yb;
    l.data_sekz.insert(l.data_sekz.end(), {{b1, lb1}, {a1, la1}, {b2, lb2}, {a2, la2}, {ar, lar}, {br, lbr}});
    const int t1 = puti[r0].second;
    p.Sek_Gorl_Lev(b1, a1, QStringLiteral("B чётной горловины"), QStringLiteral("A чётной горловины (g1)"),
                   o.Chislo("lenb"), o.Chislo("lena"), 1, t1);
    p.Sek_Gorl_Lev(b2, a2, QStringLiteral("B горловины ветви"), QStringLiteral("A горловины ветви (g2)"),
                   o.Chislo("lenb"), o.Chislo("lena"), 2, t1);
    p.Sek_Gorl_Prav(ar, br, QStringLiteral("A нечётной горловины (g3)"), QStringLiteral("B нечётной горловины"),
                    o.Chislo("lena"), o.Chislo("lenb"), 3, t1);
    for (int i = 0; i < puti.size(); ++i) {
        const int y = shag_ryada * (i - r0);
        const auto [nom, s] = puti[i];
        const int lp = p.Put_Polosa(nom, x0, x1, x0, y);
        const int sn = p.Vihod(0, nom, x1 - 7, y, 1);
        p.Put(s, nom, lp, 3, dl, ar, a1, sn, ev1);
        if (nom % 2 == 1) l.Svyaz(s, 0, a2); // towards the branch only the odd tracks
        l.zakr_sv.push_back({sn, ar});
    }
    l.zakr_sv.insert(l.zakr_sv.end(), {{ev1, a1}, {ev2, a2}});
    st.lev_sekz = b1;
    st.prav_sekz = br;
    st.vetv_sekz = b2;
}

// ---- Station 12: two parks, the entry tracks and the exits beyond the line's end --------------------

void Stanz_Surgut(TLiniya &l, TStanz_G &st, const TStroka_Opis &o)
{
    TPostroika p{l, st};
    const auto park1 = Pari(o, QStringLiteral("park1"));
    const auto park2 = Pari(o, QStringLiteral("park2"));
    const int b = o.Chislo("b"), a = o.Chislo("a"), a2 = o.Chislo("a2"), s311 = o.Chislo("s311"),
              s312 = o.Chislo("s312"), s313 = o.Chislo("s313"), s314 = o.Chislo("s314"), dl = o.Chislo("len");
    const int odd1 = o.Chislo("odd1"), odd2 = o.Chislo("odd2"), in311 = o.Chislo("in311");
    const int yv = -shag_ryada * park2.size(), yn = shag_ryada * (park1.size() - 1);
    const int y313 = -shag_ryada * ((park2.size() + 1) / 2);
    const auto [lb, la] = p.Gorl_Lev(0, QStringLiteral("S300"), QStringLiteral("S309"));
    p.Vert(38, yv, yn);
    const int x0 = 36, x1 = x0 + dlina_puti_pix;
    p.Vert(x1 + 2, 0, yn);
    p.Vert(x1 + 2, yv, -shag_ryada);
    p.Polosa(x1, 0, x1 + 16);
    const int l310 = p.Bar(0, x1 + 3, x1 + 10, 0, QStringLiteral("S310"));
    p.Vert(x1 + 14, 0, shag_ryada);
    p.Polosa(x1 + 14, shag_ryada, x1 + 50);
    const int l314 = p.Bar(0, x1 + 18, x1 + 47, shag_ryada, QStringLiteral("S314"));
    p.Polosa(x1 + 16, 0, x1 + 40);
    const int l311 = p.Bar(0, x1 + 18, x1 + 38, 0, QStringLiteral("S311"));
    p.Polosa(x1 + 40, 0, x1 + 70);
    const int l312 = p.Bar(0, x1 + 42, x1 + 68, 0, QStringLiteral("S312"));
    p.Polosa(x1, y313, x1 + 50);
    const int l313 = p.Bar(0, x1 + 6, x1 + 47, y313, QStringLiteral("S313"));
    p.Signal(odd1, x1 - 12, 0, 1, QStringLiteral("парк 1 нечётный выход"));
    p.Signal(odd2, x1 - 12, y313, 1, QStringLiteral("парк 2 нечётный выход"));
    p.Signal(in311, x1 + 18, 0, 0, QStringLiteral("S311 чётный вход"));
    st.lev_x = 0; st.lev_y = 0; st.prav_x = x1 + 70; st.prav_y = 0;
    l.data_sekz.insert(l.data_sekz.end(),
                       {{b, lb}, {a, la}, {a2, l310}, {s311, l311}, {s312, l312}, {s313, l313}, {s314, l314}});
    const int t101 = park1[0].second;
    p.Sek_Gorl_Lev(b, a, QStringLiteral("ст.12 B"), QStringLiteral("ст.12 A (g4)"), o.Chislo("lenb"), o.Chislo("lena"), 4, t101);
    TSekz &S310 = p.Sek(a2, QStringLiteral("ст.12 A (g5)"), o.Chislo("len310"), 60, 60, 40);
    S310.w[1] = s311;
    S310.w[3] = 105;
    S310.w[4] = t101;
    l.Svyaz(a2, 1, s311);
    l.Svyaz(a2, 1, s314);
    p.Sek_Mezhdu(s311, QStringLiteral("ст.12 I-й путь приёма"), o.Chislo("len311"), 60, s312, a2).w[9] = in311;
    p.Sek_Mezhdu(s312, QStringLiteral("ст.12 вход"), o.Chislo("len312"), 60, 0, s311);
    TSekz &S313 = p.Sek(s313, QStringLiteral("ст.12 выход (g6)"), o.Chislo("len313"), 60, 60, 40);
    S313.w[3] = 106;
    S313.w[4] = park2[0].second;
    p.Sek_Mezhdu(s314, QStringLiteral("ст.12 выход"), o.Chislo("len314"), 60, 0, a2);
    auto put = [&](int nom, int s, int y, bool perv) {
        const int lp = p.Put_Polosa(nom, x0, x1, x0, y);
        const int sch = p.Vihod(0, nom, x0 + 2, y, 0);
        p.Put(s, nom, lp, 3, dl, perv ? a2 : s313, a, perv ? odd1 : odd2, sch);
        if (!perv) l.Svyaz(s, 1, a2); // the second park reaches S310 too
        l.zakr_sv.push_back({sch, a});
    };
    for (int i = 0; i < park1.size(); ++i) put(park1[i].first, park1[i].second, shag_ryada * i, true);
    for (int i = 0; i < park2.size(); ++i) put(park2[i].first, park2[i].second, -shag_ryada * (i + 1), false);
    l.zakr_sv.insert(l.zakr_sv.end(), {{odd1, a2}, {in311, a2}, {odd2, s313}});
    st.lev_sekz = b;
    st.prav_sekz = 0;
}

// ---- Station 13: the passing loop at the branch's end -----------------------------------------------

void Stanz_Tupik(TLiniya &l, TStanz_G &st, const TStroka_Opis &o)
{
    TPostroika p{l, st};
    const int t1 = o.Chislo("t1"), t2 = o.Chislo("t2"), sw = o.Chislo("sw"), s324 = o.Chislo("s324"),
              s325 = o.Chislo("s325"), nom_str = o.Chislo("switch"), in = o.Chislo("in");
    const int v = o.Chislo("v", 65); // trains are placed on track I at 65 km/h and run the straight route at it
    const int y2 = -shag_ryada;
    p.Polosa(0, 0, 40);
    const int l322 = p.Bar(0, 2, 36, 0, QStringLiteral("путь I"));
    p.Nomer(1, 14, 0);
    p.Polosa(0, y2, 44);
    const int l321 = p.Bar(0, 2, 36, y2, QStringLiteral("путь 2"));
    p.Nomer(2, 14, y2);
    p.Vert(42, y2, 0);
    p.Polosa(40, 0, 60);
    const int lp = p.Bar(0, 41, 46, 0, QStringLiteral("стрелка плюс"));
    const int lm = l.Lamp_Fragm(0, st.kod, 41, y2 + 3, 200 + 9, QStringLiteral("стрелка минус"));
    const int lo = p.Bar(0, 49, 58, 0, QStringLiteral("стрелка"));
    p.Polosa(60, 0, 76);
    const int l324 = p.Bar(0, 62, 74, 0, QStringLiteral("S324"));
    p.Polosa(76, 0, 100);
    const int l325 = p.Bar(0, 78, 93, 0, QStringLiteral("S325"));
    p.Signal(in, 30, y2, 1, QStringLiteral("путь 2 нечётный выход"));
    const int out = o.Chislo("out", 0); // track I's exit signal; 0 = none
    if (out != 0) p.Signal(out, 30, 0, 1, QStringLiteral("путь I нечётный выход"));
    st.lev_x = 0; st.lev_y = 0; st.prav_x = 100; st.prav_y = 0;
    l.data_sekz.insert(l.data_sekz.end(), {{t2, l321}, {t1, l322}, {s324, l324}, {s325, l325}});
    l.strelki.push_back(TStr{sw, nom_str, 13, lo, lp, lm});
    p.Sek_Mezhdu(t2, QStringLiteral("ст.13 путь 2"), o.Chislo("len321"), 60, sw, 0).w[8] = in;
    p.Sek_Mezhdu(t1, QStringLiteral("ст.13 путь I"), o.Chislo("len322"), v, sw, 0).w[8] = out;
    TSekz &S = p.Sek(sw, QStringLiteral("ст.13 стрелка %1").arg(nom_str), o.Chislo("len323"), v, v, 40);
    S.w[1] = s324;
    S.w[3] = nom_str;
    S.w[4] = t1;
    S.w[5] = t2;
    l.Svyaz(sw, 1, s324);
    p.Sek_Mezhdu(s324, QStringLiteral("ст.13 S324"), o.Chislo("len324"), v, s325, sw);
    p.Sek_Mezhdu(s325, QStringLiteral("подход к р-зд. Ингуягун"), o.Chislo("len325"), v, 0, s324);
    l.zakr_sv.push_back({in, sw});
    if (out != 0) l.zakr_sv.push_back({out, sw});
    st.lev_sekz = 0;
    st.prav_sekz = s325;
    st.puti = {t1, t2};
}

// ---- Trainee stations: spurs that shunting routes reach --------------------------------------------

/** The sections and geometry of a trainee station that its spurs attach to. */
struct TRazezd_Opora {
    int la, lb, lc, ra, rb, rc; ///< ladder sections, left and right (lc, rc 0 with three tracks)
    int tn, nn, yn;             ///< the outermost track: section, number, row
    int xk;                     ///< right end of the right ladder
    bool chetyre;
};

/** Removes the link b after a in direction d (and a before b). */
void Razvyaz(TLiniya &l, int a, int d, int b)
{
    l.S(a).sl[d].removeAll(b);
    l.S(b).sl[1 - d].removeAll(a);
}

/** Spurs of a trainee station, reached by shunting routes only:
 *  neck=12 / neck=42: a shunting neck off the left / right entrance (its switch on the main line, laid plus by
 *  every train route of that side); yard=13 / yard=43: a freight yard track prolonging the outermost track to
 *  the left / right, joined to the ladder over a crossover whose two switch sections form a group. */
void Dopolneniya_Razezd(TLiniya &l, TStanz_G &st, const TStroka_Opis &o, const TRazezd_Opora &r,
                        const std::map<int, int> &kl_lev, const std::map<int, int> &kl_prav,
                        std::map<int, QVector<int>> &str_lev, std::map<int, QVector<int>> &str_prav)
{
    TPostroika p{l, st};
    const QString sheya = o.Str("neck"), park = o.Str("yard");
    if (sheya.isEmpty() && park.isEmpty()) return;
    if ((sheya == "12" && park == "13") || (sheya == "42" && park == "43") ||
        !(sheya.isEmpty() || sheya == "12" || sheya == "42") || !(park.isEmpty() || park == "13" || park == "43"))
        Oshibka_Opisaniya(QStringLiteral("станция %1: neck=12|42, yard=13|43, не с одной стороны").arg(st.kod));
    int ext = o.Chislo("extra", 0);
    auto nov_sek = [&]() {
        if (ext <= 0) Oshibka_Opisaniya(QStringLiteral("станция %1: тупикам нужен extra= (первая свободная секция)").arg(st.kod));
        return ext++;
    };
    const int y3 = shag_ryada, dl_tupik = o.Chislo("necklen", 300), dl_park = o.Chislo("yardlen", 650);
    const QString im_str = QStringLiteral("стрелка %1");

    if (!sheya.isEmpty()) {
        const bool lev = sheya == "12";
        const int sz = nov_sek(), n = nov_sek(), z = l.Nov_Str(), kod = lev ? 12 : 42;
        // drawing: the neck's switch on the main row outside the ladder, the spur below it running outwards
        const int x0 = lev ? -24 : r.xk, xs = lev ? -10 : r.xk + 10;
        p.Polosa(x0, 0, x0 + 24);
        p.Vert(xs, 0, y3);
        if (lev) p.Polosa(-48, y3, xs + 2);
        else p.Polosa(xs - 2, y3, r.xk + 48);
        const QString im = im_str.arg(z);
        const int lo = lev ? p.Bar(0, -7, -2, 0, im) : p.Bar(0, r.xk + 2, r.xk + 7, 0, im);
        const int lp = lev ? p.Bar(0, -22, -13, 0, im + QStringLiteral(" плюс")) : p.Bar(0, r.xk + 13, r.xk + 22, 0, im + QStringLiteral(" плюс"));
        const int lm = l.Lamp_Fragm(0, st.kod, xs - 1, 3, 200 + (y3 - 5), im + QStringLiteral(" минус"));
        l.strelki.push_back(TStr{sz, z, st.kod, lo, lp, lm});
        const QString imt = QStringLiteral("вытяжной тупик %1").arg(kod);
        const int ln = lev ? p.Bar(0, -44, -16, y3, imt) : p.Bar(0, r.xk + 16, r.xk + 44, y3, imt);
        l.data_sekz.push_back({n, ln});
        const int sv = p.Signal(0, lev ? -20 : r.xk + 16, y3, lev ? 1 : 0, QStringLiteral("маневровый с тупика %1").arg(kod));
        const int kl = p.Klyuch(lev ? -46 : r.xk + 42, y3 + 4, QStringLiteral("кнопка %1").arg(kod));
        // sections: the switch faces the spur; the line section joins its other end
        TSekz &S = p.Sek(sz, QStringLiteral("ст.%1 стрелка %2 (вытяжка)").arg(st.kod).arg(z), 60, 60, 60, 40);
        S.w[7] = 60;
        TSekz &N = p.Sek(n, QStringLiteral("ст.%1 %2").arg(st.kod).arg(imt), dl_tupik, 40, 40);
        if (lev) {
            S.w[3] = z; S.w[5] = n; S.w[1] = r.la;
            l.S(r.la).w[4] = sz;
            N.w[1] = sz; N.w[8] = sv;
            l.Svyaz(sz, 1, r.la);
            l.Svyaz(n, 1, sz);
            st.lev_sekz = sz;
            st.lev_x = x0;
        } else {
            S.w[0] = z; S.w[2] = n; S.w[4] = r.ra;
            l.S(r.ra).w[1] = sz;
            N.w[4] = sz; N.w[9] = sv;
            l.Svyaz(r.ra, 1, sz);
            l.Svyaz(sz, 1, n);
            st.prav_sekz = sz;
            st.prav_x = x0 + 24;
        }
        auto &slova = lev ? str_lev : str_prav;
        const auto &kl_put = lev ? kl_lev : kl_prav;
        for (auto &[t, w] : slova) {
            QVector<int> m = w;
            m.push_front(z + 100);
            w.push_front(z); // trains pass the neck's switch in plus
            const int k = (lev ? 20 : 30) + t, sek = st.sek_put.at(t);
            st.manevr.push_back({k, kod, kl_put.at(t), kl, sek, n, m});
            st.manevr.push_back({kod, k, kl, kl_put.at(t), n, sek, m});
        }
    }
    if (!park.isEmpty()) {
        const bool lev = park == "13";
        const int sd = nov_sek(), y = nov_sek(), d = l.Nov_Str(), kod = lev ? 13 : 43;
        // the ladder section whose diverging branch led onto the outermost track now leads onto the crossover
        const int L = lev ? (r.chetyre ? r.lc : r.lb) : (r.chetyre ? r.rc : r.rb);
        TStr *lst = nullptr;
        for (TStr &x : l.strelki)
            if (x.sekz == L) lst = &x;
        TLamp &vert = l.lampi.at(lst->minus);
        const int xs = vert.x + 1, yv = vert.y, hv = vert.w - 200; // the crossover's diagonal
        // its upper part belongs to the ladder's switch, the lower to the crossover's second switch
        vert.w = 200 + (hv - 1) / 2;
        const QString im = im_str.arg(d);
        const int lm = l.Lamp_Fragm(0, st.kod, xs - 1, yv + hv - (hv - 1) / 2, 200 + (hv - 1) / 2, im + QStringLiteral(" минус"));
        const QString imt = QStringLiteral("погрузочный путь %1").arg(kod);
        int lo, lp, ly, sv, kl;
        if (lev) {
            p.Polosa(xs - 44, r.yn, xs + 2);
            lo = p.Bar(0, xs + 3, xs + 8, r.yn, im);
            lp = p.Bar(0, xs - 10, xs - 3, r.yn, im + QStringLiteral(" плюс"));
            ly = p.Bar(0, xs - 40, xs - 14, r.yn, imt);
            sv = p.Signal(0, xs - 18, r.yn, 1, QStringLiteral("маневровый с пути %1").arg(kod));
            kl = p.Klyuch(xs - 44, r.yn + 4, QStringLiteral("кнопка %1").arg(kod));
        } else {
            p.Polosa(xs - 2, r.yn, xs + 44);
            lo = p.Bar(0, xs - 8, xs - 3, r.yn, im);
            lp = p.Bar(0, xs + 3, xs + 10, r.yn, im + QStringLiteral(" плюс"));
            ly = p.Bar(0, xs + 14, xs + 40, r.yn, imt);
            sv = p.Signal(0, xs + 14, r.yn, 0, QStringLiteral("маневровый с пути %1").arg(kod));
            kl = p.Klyuch(xs + 40, r.yn + 4, QStringLiteral("кнопка %1").arg(kod));
        }
        l.strelki.push_back(TStr{sd, d, st.kod, lo, lp, lm});
        l.data_sekz.push_back({y, ly});
        // sections: the ladder's diverging length is shared with the crossover's, so every route keeps its length
        TSekz &Ls = l.S(L);
        const int pol = Ls.w[7] / 2;
        Ls.w[7] -= pol;
        TSekz &S = p.Sek(sd, QStringLiteral("ст.%1 стрелка %2 (съезд)").arg(st.kod).arg(d), pol, 60, 60, 40);
        S.w[7] = pol;
        TSekz &Y = p.Sek(y, QStringLiteral("ст.%1 %2").arg(st.kod).arg(imt), dl_park, 40, 40);
        if (lev) {
            Razvyaz(l, L, 1, r.tn);
            Ls.w[2] = sd;
            l.S(r.tn).w[4] = sd;
            S.w[1] = r.tn; S.w[3] = d; S.w[4] = y; S.w[5] = L;
            Y.w[1] = sd; Y.w[8] = sv;
            l.Svyaz(sd, 1, r.tn);
            l.Svyaz(L, 1, sd);
            l.Svyaz(y, 1, sd);
        } else {
            Razvyaz(l, r.tn, 1, L);
            Ls.w[5] = sd;
            l.S(r.tn).w[1] = sd;
            S.w[4] = r.tn; S.w[0] = d; S.w[1] = y; S.w[2] = L;
            Y.w[4] = sd; Y.w[9] = sv;
            l.Svyaz(r.tn, 1, sd);
            l.Svyaz(sd, 1, L);
            l.Svyaz(sd, 1, y);
        }
        l.gr_str.push_back({2, L, sd, 0});
        (lev ? str_lev : str_prav)[r.nn].push_back(d + 100); // the train routes of the outermost track cross over
        const int k = (lev ? 20 : 30) + r.nn, kl_t = (lev ? kl_lev : kl_prav).at(r.nn);
        st.manevr.push_back({k, kod, kl_t, kl, r.tn, y, {d}});
        st.manevr.push_back({kod, k, kl, kl_t, y, r.tn, {d}});
    }
}

// ---- Trainee stations: a switch ladder at each end and up to four tracks ----------------------------

void Stanz_Razezd(TLiniya &l, TStanz_G &st, const TStroka_Opis &o)
{
    TPostroika p{l, st};
    const QVector<int> nom = o.Spisok(QStringLiteral("tracks"));
    int s = o.Chislo("first");
    const int dl = o.Chislo("len");
    const bool chetyre = nom.size() == 4;
    if (nom.size() != 3 && nom.size() != 4) Oshibka_Opisaniya(QStringLiteral("станция %1: 3 или 4 пути").arg(st.kod));
    // sections: left ladder A, B (C), tracks, right ladder A, B (C)
    const int la = s++, lb = s++, lc = chetyre ? s++ : 0;
    QVector<int> ts;
    for (int i = 0; i < nom.size(); ++i) ts.push_back(s++);
    const int ra = s++, rb = s++, rc = chetyre ? s++ : 0;
    const int t2 = ts[0], t1 = ts[1], t3 = ts[2], t5 = chetyre ? ts[3] : 0;
    const int swa = l.Nov_Str(), swb = l.Nov_Str(), swc = chetyre ? l.Nov_Str() : 0;
    const int swra = l.Nov_Str(), swrb = l.Nov_Str(), swrc = chetyre ? l.Nov_Str() : 0;
    const int glub = chetyre ? 3 : 2;
    const int x0 = 16 * glub, x1 = x0 + dlina_puti_pix, xk = x1 + 16 * glub;
    const int dlina_gorl = 60 * glub;
    // drawing of one ladder section: band on row y from xa to xa + 16, split at the track side
    auto lestnica = [&](int sek, int sw, int xa, int y, int y_bok, bool levaya) {
        const QString imya = QStringLiteral("стрелка %1").arg(sw);
        p.Polosa(xa, y, xa + 16);
        const int xs = levaya ? xa + 14 : xa + 2; // where the diverging branch leaves
        p.Vert(xs, y, y_bok);
        int lo, lp, lm;
        if (levaya) {
            lo = p.Bar(0, xa + 1, xa + 6, y, imya);
            lp = p.Bar(0, xa + 8, xa + 13, y, imya + QStringLiteral(" плюс"));
        } else {
            lp = p.Bar(0, xa + 3, xa + 8, y, imya + QStringLiteral(" плюс"));
            lo = p.Bar(0, xa + 10, xa + 15, y, imya);
        }
        const int yv = std::min(y, y_bok) + 3;
        lm = l.Lamp_Fragm(0, st.kod, xs - 1, yv, 200 + (std::abs(y_bok - y) - 5), imya + QStringLiteral(" минус"));
        l.strelki.push_back(TStr{sek, sw, st.kod, lo, lp, lm});
    };
    const int y2 = -shag_ryada, y3 = shag_ryada, y5 = 2 * shag_ryada;
    lestnica(la, swa, 0, 0, y2, true);
    lestnica(lb, swb, 16, 0, y3, true);
    if (chetyre) lestnica(lc, swc, 32, y3, y5, true);
    lestnica(ra, swra, xk - 16, 0, y2, false);
    lestnica(rb, swrb, xk - 32, 0, y3, false);
    if (chetyre) lestnica(rc, swrc, xk - 48, y3, y5, false);
    st.lev_x = 0; st.lev_y = 0; st.prav_x = xk; st.prav_y = 0;

    auto lest_sek = [&](int sek, int sw, int dl_plus, int dl_minus, bool levaya) -> TSekz & {
        TSekz &t = p.Sek(sek, QStringLiteral("ст.%1 стрелка %2").arg(st.kod).arg(sw), dl_plus, 60, 60, 40);
        t.w[7] = dl_minus;
        t.w[levaya ? 0 : 3] = sw;
        return t;
    };
    // lengths: every route between the line sections is 2 * dlina_gorl + track
    TSekz &A = lest_sek(la, swa, 60, dlina_gorl, true);
    A.w[1] = lb; A.w[2] = t2;
    TSekz &B = lest_sek(lb, swb, chetyre ? 120 : 60, 60, true);
    B.w[1] = t1; B.w[2] = chetyre ? lc : t3; B.w[4] = la;
    l.Svyaz(la, 1, lb); l.Svyaz(la, 1, t2); l.Svyaz(lb, 1, t1); l.Svyaz(lb, 1, chetyre ? lc : t3);
    TSekz &Ra = lest_sek(ra, swra, 60, dlina_gorl, false);
    Ra.w[4] = rb; Ra.w[5] = t2;
    TSekz &Rb = lest_sek(rb, swrb, chetyre ? 120 : 60, 60, false);
    Rb.w[4] = t1; Rb.w[5] = chetyre ? rc : t3; Rb.w[1] = ra;
    l.Svyaz(ra, 0, rb); l.Svyaz(ra, 0, t2); l.Svyaz(rb, 0, t1); l.Svyaz(rb, 0, chetyre ? rc : t3);
    if (chetyre) {
        TSekz &C = lest_sek(lc, swc, 60, 60, true);
        C.w[1] = t3; C.w[2] = t5; C.w[4] = lb;
        l.Svyaz(lc, 1, t3); l.Svyaz(lc, 1, t5);
        TSekz &Rc = lest_sek(rc, swrc, 60, 60, false);
        Rc.w[4] = t3; Rc.w[5] = t5; Rc.w[1] = rb;
        l.Svyaz(rc, 0, t3); l.Svyaz(rc, 0, t5);
    }
    // tracks, their exit signals and key lamps
    const int ylist[4] = {y2, 0, y3, y5};
    const int lev_sek[4] = {la, lb, chetyre ? lc : lb, lc};
    const int prav_sek[4] = {ra, rb, chetyre ? rc : rb, rc};
    std::map<int, int> kl_lev, kl_prav; // track number -> flash index
    std::map<int, std::pair<int, int>> sig; // track number -> (odd exit, even exit)
    for (int i = 0; i < nom.size(); ++i) {
        const int y = ylist[i];
        // where each track's band leaves its ladder (see the ladder drawing above)
        const int nach_3[3] = {12, 32, 28}, nach_4[4] = {12, 32, 48, 44};
        const int xa = chetyre ? nach_4[i] : nach_3[i], xb = xk - xa;
        const int lp = p.Put_Polosa(nom[i], xa, xb, x0, y);
        const int sch = p.Vihod(0, nom[i], x0 + 2, y, 0);
        const int sn = p.Vihod(0, nom[i], x1 - 7, y, 1);
        kl_lev[nom[i]] = p.Klyuch(x0 + 9, y + 4, QStringLiteral("кнопка 2%1").arg(nom[i]));
        kl_prav[nom[i]] = p.Klyuch(x1 - 14, y - 6, QStringLiteral("кнопка 3%1").arg(nom[i]));
        sig[nom[i]] = {sn, sch};
        // the ladders link the tracks already
        p.Put(ts[i], nom[i], lp, nom[i] == 1 ? 3 : (nom[i] == 2 ? 2 : 1), dl, prav_sek[i], lev_sek[i], sn, sch, false);
    }
    st.kl11 = p.Klyuch(1, -8, QStringLiteral("кнопка 11"));
    st.kl41 = p.Klyuch(xk - 6, 4, QStringLiteral("кнопка 41"));
    // switch words of the route to each track, from the left and from the right
    std::map<int, QVector<int>> str_lev, str_prav;
    str_lev[2] = {swa + 100};
    str_lev[1] = {swa, swb};
    str_lev[3] = chetyre ? QVector<int>{swa, swb + 100, swc} : QVector<int>{swa, swb + 100};
    str_prav[2] = {swra + 100};
    str_prav[1] = {swra, swrb};
    str_prav[3] = chetyre ? QVector<int>{swra, swrb + 100, swrc} : QVector<int>{swra, swrb + 100};
    if (chetyre) {
        str_lev[5] = {swa, swb + 100, swc + 100};
        str_prav[5] = {swra, swrb + 100, swrc + 100};
    }
    st.sek_put.clear();
    for (int i = 0; i < nom.size(); ++i) st.sek_put[nom[i]] = ts[i];
    st.lev_sekz = la;
    st.prav_sekz = ra;
    Dopolneniya_Razezd(l, st, o, {la, lb, lc, ra, rb, rc, ts.back(), nom.back(), ylist[nom.size() - 1], xk, chetyre},
                       kl_lev, kl_prav, str_lev, str_prav);
    st.marsh_str_lev = str_lev;
    st.marsh_str_prav = str_prav;
    st.kl_lev = kl_lev;
    st.kl_prav = kl_prav;
    st.razezd = true;
    st.dlina_str = 0;
    for (const auto *m : {&str_lev, &str_prav})
        for (const auto &[t, w] : *m) st.dlina_str = std::max(st.dlina_str, static_cast<int>(w.size()));
}

} // namespace

TSekz &TLiniya::S(int n)
{
    if (n <= 0 || n >= static_cast<int>(sekz.size()))
        Oshibka_Opisaniya(QStringLiteral("секция %1 вне 1..%2").arg(n).arg(sekz.size() - 1));
    return sekz[static_cast<size_t>(n)];
}

int TLiniya::Novaya_Lamp(int n)
{
    for (int nach = sled_lamp;; ++nach) {
        bool ok = true;
        for (int k = 0; k < n && ok; ++k)
            ok = !zakrepl_lampi.count(nach + k) && !lampi.count(nach + k);
        if (ok) {
            sled_lamp = nach + n;
            for (int k = 0; k < n; ++k) lampi[nach + k] = TLamp{};
            return nach;
        }
    }
}

int TLiniya::Lamp_Fragm(int nomer, int st, int x, int y, int w, const QString &chto)
{
    if (nomer == 0) nomer = Novaya_Lamp();
    else if (lampi.count(nomer) && lampi[nomer].st != 0)
        Oshibka_Opisaniya(QStringLiteral("лампа %1 нарисована дважды").arg(nomer));
    lampi[nomer] = TLamp{st, x, y, w, chto};
    return nomer;
}

int TLiniya::Nov_Str()
{
    if (sled_str == 24) ++sled_str; // switch 24 belongs to Ингуягун
    return sled_str++;
}

void TLiniya::Svyaz(int a, int d, int b)
{
    if (!S(a).sl[d].contains(b)) S(a).sl[d].push_back(b);
    if (!S(b).sl[1 - d].contains(a)) S(b).sl[1 - d].push_back(a);
}

namespace {

/** Routes of a trainee station: arrivals and departures at both ends, through running by halves. */
void Marshruti_Razezd(TLiniya &l, TStanz_G &st)
{
    std::vector<TMarsh> v;
    const TPereg_G *lev = nullptr, *prav = nullptr;
    for (const auto &p : l.peregi) {
        if (p.k == st.kod - 1) lev = &p;
        if (p.k == st.kod) prav = &p;
    }
    if (!lev || !prav) Oshibka_Opisaniya(QStringLiteral("станция %1: нет перегона с одной из сторон").arg(st.kod));
    const int lev_blok = lev->sekz1 + lev->lamp2 - lev->lamp1;
    const int prav_blok = prav->sekz1;
    for (const auto &[nom, sek] : st.sek_put) {
        v.push_back({11, 20 + nom, st.kl11, st.kl_lev[nom], lev_blok, sek, st.marsh_str_lev[nom]});
        v.push_back({20 + nom, 11, st.kl_lev[nom], st.kl11, sek, lev_blok, st.marsh_str_lev[nom]});
        v.push_back({41, 30 + nom, st.kl41, st.kl_prav[nom], prav_blok, sek, st.marsh_str_prav[nom]});
        v.push_back({30 + nom, 41, st.kl_prav[nom], st.kl41, sek, prav_blok, st.marsh_str_prav[nom]});
    }
    l.marsh[st.kod] = v;
}

/** Moves a station's drawing so that its anchor stands in the middle of its width, on the main row. */
void Centrirovat(TLiniya &l, TStanz_G &st)
{
    int x1 = 100000, x2 = -100000;
    for (const TPrim &p : st.prim) {
        x1 = std::min(x1, p.x1);
        x2 = std::max(x2, p.x2);
    }
    const int c = (x1 + x2) / 2;
    for (TPrim &p : st.prim) {
        p.x1 -= c;
        p.x2 -= c;
    }
    for (auto &[n, lp] : l.lampi)
        if (lp.st == st.kod) lp.x -= c;
    st.lev_x -= c;
    st.prav_x -= c;
    st.vetv_x -= c;
}

} // namespace

void Postroit_Liniyu(const std::vector<TStroka_Opis> &opis, TLiniya &l)
{
    for (const auto &o : opis) {
        if (o.slovo == "header") {
            l.zag[0] = o.Chislo("variant");
            l.zag[1] = o.Chislo("stations");
            l.zag[3] = o.Chislo("sections");
            l.zag[4] = o.Chislo("colours");
            l.zag[5] = o.Chislo("scale");
            l.sekz.assign(static_cast<size_t>(l.zag[3]), TSekz{});
            l.perv_lamp = l.sled_lamp = o.Chislo("firstlamp");
        } else if (o.slovo == "pinned-lamps") {
            for (const QString &s : o.poz) l.zakrepl_lampi.insert(s.toInt());
        } else if (o.slovo == "name") {
            const int kod = o.poz.value(0).toInt();
            const QString ost = o.tekst.mid(o.tekst.indexOf(' ') + 1);
            const QStringList ch = ost.split('|');
            if (ch.size() != 2 || kod != l.imena.size() + 1)
                Oshibka_Opisaniya(QStringLiteral("строка %1: имя кода %2 не по порядку").arg(o.nomer).arg(kod));
            l.imena << ch[0].trimmed();
            l.imena_po << ch[1].trimmed();
        }
    }
    // composition lamps first, so that they stay in one low range
    for (const auto &o : opis) {
        if (o.slovo != "pereg") continue;
        TPereg_G p;
        p.k = o.poz.value(0).toInt();
        p.ot = o.Chislo("from");
        p.do_ = o.Chislo("to");
        for (const QString &s : o.Str("blocks").split(',', Qt::SkipEmptyParts)) p.dlini.push_back(s == "rest" ? 0 : s.toInt());
        const int n = p.dlini.size();
        // the line's own limit, lowered on the curves: curves=block:v or block:passenger/freight (blocks from 1)
        p.v_pass.fill(o.Chislo("v", 80), n);
        p.v_gruz.fill(o.Chislo("vf", o.Chislo("v", 80)), n);
        for (const QString &c : o.Str("curves").split(',', Qt::SkipEmptyParts)) {
            const QStringList k = c.split(':');
            const QStringList v = k.value(1).split('/');
            const int i = k.value(0).toInt() - 1;
            if (k.size() != 2 || i < 0 || i >= n || v.value(0).toInt() <= 0)
                Oshibka_Opisaniya(QStringLiteral("строка %1: curves ждёт блок:скорость[/скорость]").arg(o.nomer));
            p.v_pass[i] = v[0].toInt();
            p.v_gruz[i] = std::min(p.v_gruz[i], v.value(1, v[0]).toInt());
        }
        p.sekz1 = o.Est("first") ? o.Chislo("first") : o.Chislo("last") - n + 1;
        p.lamp1 = l.Novaya_Lamp(n);
        p.lamp2 = p.lamp1 + n - 1;
        if (o.Est("arrows")) {
            const QVector<int> s = o.Spisok("arrows");
            p.strelka_ch = s[0];
            p.strelka_n = s[1];
            for (int k : {s[0], s[0] + 1, s[1], s[1] + 1}) l.lampi[k] = TLamp{};
        } else {
            p.strelka_ch = l.Novaya_Lamp(4);
            p.strelka_n = p.strelka_ch + 2;
        }
        p.vhod_ot = o.Str("in0", "auto");
        p.vhod_do = o.Str("in1", "auto");
        l.peregi.push_back(p);
    }
    // departure-permission lamps: even at the stations that dispatch even trains, odd likewise
    for (int kod : {3, 5, 7, 12}) l.stanz[kod].razr_ch = l.Novaya_Lamp();
    for (int kod : {1, 3, 5, 7}) l.stanz[kod].razr_n = l.Novaya_Lamp();
    for (const auto &o : opis) {
        if (o.slovo != "station") continue;
        const int kod = o.poz.value(0).toInt();
        TStanz_G &st = l.stanz[kod];
        st.kod = kod;
        st.golos = o.Chislo("voice", 0);
        st.dsp = o.Chislo("dsp", 0);
        st.su = o.Chislo("su", 0);
        st.znak = o.Chislo("sign", 0);
        st.tablichka = o.Str("plate").replace('_', ' ');
        st.ost_pass = o.Chislo("stop", 0);
        st.ost_gruz = o.Chislo("freightstop", 0);
        const QString vid = o.Str("kind");
        if (vid == "nv") Stanz_Nv(l, st, o);
        else if (vid == "dsp") Stanz_Dsp(l, st, o);
        else if (vid == "uzel") Stanz_Uzel(l, st, o);
        else if (vid == "surgut") Stanz_Surgut(l, st, o);
        else if (vid == "tupik") Stanz_Tupik(l, st, o);
        else if (vid == "razezd") Stanz_Razezd(l, st, o);
        else Oshibka_Opisaniya(QStringLiteral("строка %1: неизвестный вид станции %2").arg(o.nomer).arg(vid));
        Centrirovat(l, st);
    }
    // the block sections, their signals at the stations and the joins to the stations
    for (auto &p : l.peregi) {
        TStanz_G &ot = l.stanz[p.ot];
        TStanz_G &do_ = l.stanz[p.do_];
        if (ot.kod == 0 || do_.kod == 0)
            Oshibka_Opisaniya(QStringLiteral("перегон %1: станция %2 не описана").arg(p.k).arg(ot.kod == 0 ? p.ot : p.do_));
        const bool vetv = p.do_ == 7 && p.ot == 13;
        p.dx1 = ot.prav_x;
        p.dy1 = ot.prav_y;
        p.dx2 = vetv ? do_.vetv_x : do_.lev_x;
        p.dy2 = vetv ? do_.vetv_y : do_.lev_y;
        const int n = p.dlini.size();
        const int sek_ot = ot.prav_sekz, sek_do = vetv ? do_.vetv_sekz : do_.lev_sekz;
        for (int i = 0; i < n; ++i) {
            const int s = p.sekz1 + i;
            TSekz &b = l.S(s);
            if (b.est) Oshibka_Opisaniya(QStringLiteral("секция %1 перегона %2 уже занята").arg(s).arg(p.k));
            b.est = true;
            b.imya = QStringLiteral("перегон %1, блок-участок %2").arg(p.k).arg(i + 1);
            b.w[6] = p.dlini[i];
            b.w[10] = p.v_pass[i];
            b.w[11] = p.v_gruz[i];
            b.w[1] = i + 1 < n ? s + 1 : sek_do;
            b.w[4] = i > 0 ? s - 1 : sek_ot;
            l.Svyaz(s, 1, b.w[1]);
            l.Svyaz(s, 0, b.w[4]);
        }
        l.S(sek_ot).w[1] = p.sekz1;
        l.S(sek_do).w[4] = p.sekz1 + n - 1;
        // entry signals: into the from-station at the first block's d0 end, into the to-station at the last's d1 end
        if (p.vhod_ot != "none") {
            const int lamp = p.vhod_ot == "auto" ? 0 : p.vhod_ot.toInt();
            const int sv = l.Lamp_Fragm(lamp, ot.kod, ot.prav_x - 6, ot.prav_y - 8, 105,
                                        QStringLiteral("входной с перегона %1").arg(p.k));
            l.S(p.sekz1).w[9] = sv;
            if (ot.dsp || vetv) l.zakr_sv.push_back({sv, sek_ot});
        }
        if (p.vhod_do != "none") {
            const int lamp = p.vhod_do == "auto" ? 0 : p.vhod_do.toInt();
            const int sv = l.Lamp_Fragm(lamp, do_.kod, (vetv ? do_.vetv_x : do_.lev_x) + 1,
                                        (vetv ? do_.vetv_y : do_.lev_y) + 4, 105,
                                        QStringLiteral("входной с перегона %1").arg(p.k));
            l.S(p.sekz1 + n - 1).w[8] = sv;
            if (do_.dsp) l.zakr_sv.push_back({sv, sek_do});
        }
    }
    for (auto &[kod, st] : l.stanz)
        if (st.razezd) Marshruti_Razezd(l, st);
    for (const auto &p : l.peregi) {
        l.stanz.at(p.ot).peregi.push_back(p.k);
        l.stanz.at(p.do_).peregi.push_back(p.k);
    }
    for (auto &[kod, st] : l.stanz) std::sort(st.peregi.begin(), st.peregi.end());
    for (const auto &o : opis) {
        if (o.slovo == "gorl")
            for (const QString &s : o.poz) {
                std::vector<int> r;
                for (const QString &c : s.split(',')) r.push_back(c.toInt());
                l.gorl.push_back(r);
            }
        if (o.slovo == "podhod") {
            std::vector<int> r;
            for (const QString &c : o.poz) r.push_back(c.toInt());
            l.podhod.push_back(r);
        }
    }
    l.zag[2] = l.sled_str - 1 < 24 ? 24 : l.sled_str - 1;
}

} // namespace linegen
