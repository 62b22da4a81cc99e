/** @file liniya.h The line as the generator builds it: description lines, sections, lamps, drawing, timetable. */
#pragma once

#include <QMap>
#include <QString>
#include <QStringList>
#include <QVector>
#include <map>
#include <set>
#include <stdexcept>
#include <vector>

namespace linegen {

/** A fault of the description: the generator stops with this text. */
struct EOpisanie : std::runtime_error {
    using std::runtime_error::runtime_error;
};
[[noreturn]] void Oshibka_Opisaniya(const QString &tekst);

/** One directive of line.txt: its word, positional words and key=value pairs. */
struct TStroka_Opis {
    int nomer = 0;             ///< line number in the file
    QString slovo;             ///< directive word
    QStringList poz;           ///< positional words
    QMap<QString, QString> kl; ///< key=value pairs
    QString tekst;             ///< the rest of the line (for names)

    bool Est(const QString &k) const { return kl.contains(k); }
    int Chislo(const QString &k) const;
    int Chislo(const QString &k, int po_umolch) const;
    QVector<int> Spisok(const QString &k) const;
    QString Str(const QString &k, const QString &po_umolch = {}) const;
};

/** Reads line.txt; ";" starts a comment. */
std::vector<TStroka_Opis> Chtenie_Opisaniya(const QString &fail);

/** A glyph or a static band in a station fragment, in coordinates relative to the fragment's anchor. */
struct TPrim {
    enum Vid { Polosa, Nadpis } vid = Polosa; ///< black band, or a small black label
    int x1 = 0, y1 = 0, x2 = 0, y2 = 0;        ///< inclusive rectangle
    QString tekst;                             ///< the label's text (digits, "I", "А")
};

constexpr int vis_shrifta = 7; ///< height of the track names' font
/** Width in pixels of a label in the track names' 5 x 7 font. */
int Shirina_Nadpisi(const QString &t);
/** A track's name on the diagram: "I", "2", …, "IА", "2А", … */
QString Imya_Puti(int nomer);

/** One lamp slot. */
struct TLamp {
    int st = 0;             ///< station whose fragment draws it; 0 = placed by the composition
    int x = 0, y = 0, w = 0; ///< glyph top-left relative to the anchor, and width code
    QString chto;           ///< what it shows, for the comment
};

/** One track section's record of Data_Sl_Sekz, with what the generator knows about it. */
struct TSekz {
    bool est = false;
    int w[13] = {};
    int st = 0;         ///< station (0 = on a line section)
    QString imya;       ///< for the comment
    QVector<int> sl[2]; ///< every section reachable in direction 0 / 1 (all settings)
};

struct TPut {
    int sekz, lamp1, kol, st, nomer, klass, interval;
};
struct TStr {
    int sekz, str, st, obsh, plus, minus;
};
struct TMarsh {
    int k1, k2, m1, m2, podhod, posl;
    QVector<int> str;
};
struct TPereg_G {
    int k = 0, ot = 0, do_ = 0;
    int dx1 = 0, dy1 = 0, dx2 = 0, dy2 = 0;
    int strelka_ch = 0, strelka_n = 0, lamp1 = 0, lamp2 = 0, sekz1 = 0;
    QVector<int> dlini;
    QVector<int> v_pass, v_gruz; ///< speed limits (km/h) of each block section, passenger and freight
    QString vhod_ot, vhod_do; ///< entry signal lamps ("auto", "none" or a number)
};
struct TStanz_G {
    int kod = 0;
    QString imya, imya_po, tablichka;
    int golos = 0, dsp = 0, su = 0, razr_ch = 0, razr_n = 0, znak = 0;
    QVector<int> peregi;
    QVector<TPrim> prim;
    // where the line sections meet the fragment (relative to the anchor)
    int lev_x = 0, lev_y = 0, prav_x = 0, prav_y = 0, vetv_x = 0, vetv_y = 0;
    int x1 = 0, y1 = 0, x2 = 0, y2 = 0; ///< fragment bounds relative to the anchor (set when drawn)
    int bx = 0, by = 0;                 ///< anchor in Pult.bmp
    int ost_km0 = 0, ost_km1 = 0, ost_pass = 0, ost_gruz = 0; ///< stopping points (m) and stops (min)
    bool ost = false;
    QVector<int> puti;                  ///< counted track sections
    int lev_sekz = 0, prav_sekz = 0, vetv_sekz = 0; ///< sections that join the line sections
    bool razezd = false;                ///< a trainee station with route keys
    int kl11 = 0, kl41 = 0;             ///< flash indices of the entrance keys
    std::map<int, int> kl_lev, kl_prav, sek_put;       ///< track -> key flash index / section
    std::map<int, QVector<int>> marsh_str_lev, marsh_str_prav; ///< track -> switch words
    std::vector<TMarsh> manevr;         ///< shunting routes of the spurs, beyond the train routes
    int dlina_str = 0;                  ///< switch words per route
};
struct TVid {
    int w, h, chasi;
    QMap<int, QVector<int>> mesto; ///< station -> x, y, lift, separator
};
struct TNit {
    QVector<int> nomera;
    int posl = 0, nach = 0, kon = 0;
    QVector<int> troiki; ///< station, arrival, departure
    int blok = 0;        ///< 0 pass even, 1 pass odd, 2 freight even, 3 freight odd
};

/** The whole line. */
struct TLiniya {
    int zag[6] = {};
    std::vector<TSekz> sekz;
    std::map<int, TLamp> lampi;
    std::set<int> zakrepl_lampi; ///< pinned lamp numbers, never handed out
    int sled_lamp = 104;
    int perv_lamp = 104;
    std::map<int, TStanz_G> stanz;
    std::vector<TPereg_G> peregi;
    std::vector<std::pair<int, int>> data_sekz, zakr_sv;
    std::vector<std::vector<int>> gr_str; ///< switch groups: type, sections A, B, C
    std::vector<TPut> puti;
    std::vector<TStr> strelki;
    std::vector<int> mig;
    std::map<int, std::vector<TMarsh>> marsh;
    std::vector<std::vector<int>> gorl, podhod, plan;
    std::vector<TNit> niti;
    std::vector<TVid> vidi;
    QStringList imena, imena_po; ///< 31 each
    int sled_str = 1;
    std::map<int, long> km_stanz; ///< station -> reference post (m)
    int bmp_w = 0, bmp_h = 0;     ///< size of Pult.bmp

    TSekz &S(int n);
    /** A fresh lamp slot (or a consecutive run of n) above the pinned numbers' reach. */
    int Novaya_Lamp(int n = 1);
    /** Records a lamp glyph of a station fragment. */
    int Lamp_Fragm(int nomer, int st, int x, int y, int w, const QString &chto);
    int Nov_Str();
    void Svyaz(int a, int d, int b); ///< b follows a in direction d (and a follows b in 1 - d)
};

/** Builds the line from the description. */
void Postroit_Liniyu(const std::vector<TStroka_Opis> &opis, TLiniya &l);
/** Kilometre positions (metres) of the stations' track ends, propagated from the pinned posts. */
void Vichislit_Km(TLiniya &l, const std::vector<TStroka_Opis> &opis);
/** Builds the threads and the plan. */
void Postroit_Grafik(const std::vector<TStroka_Opis> &opis, TLiniya &l);
/** Writes data.dat. */
QByteArray Zapis_Dat(const TLiniya &l);
/** Draws Pult.bmp (and places the fragments in it; call before Zapis_Dat). */
QByteArray Risovat_Pult(TLiniya &l);

} // namespace linegen
