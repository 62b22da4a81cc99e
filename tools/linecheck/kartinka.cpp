/** @file kartinka.cpp The drawing rules: Pult.bmp's format and palette, name bands, fragments, lamp glyphs, views. */
#include "proverka.h"

#include "display/kartina.h"
#include "display/palitra.h"
#include "model/globals.h"

#include <QFile>
#include <QImage>
#include <QRect>
#include <set>

using namespace pult;

namespace linecheck {

namespace {


// Offsets are stored as unsigned words: below 1000 the value is itself, from 1000 up it is
// negative by the excess, so 12 stays 12, 1012 gives -12 and 1000 gives 0.
int So_Znakom(int v) { return v >= 1000 ? -(v - 1000) : v; }

/** The constructor's measurement: flood fill of dark grey from (x + 2, y + 2), its box and width code. */
bool Izmerit(const QImage &img, int x, int y, int &mx, int &my, int &mw, int &kol)
{
    const int tyomn = Ind::Temno;
    // On this early return the output arguments stay unset, so the caller may read them only when
    // the result is true.
    if (!img.valid(x + 2, y + 2) || img.pixelIndex(x + 2, y + 2) != tyomn) return false;
    std::vector<QPoint> st = {{x + 2, y + 2}};
    std::set<std::pair<int, int>> bil;
    int x1 = x + 2, x2 = x + 2, y1 = y + 2, y2 = y + 2;
    while (!st.empty()) {
        const QPoint p = st.back();
        st.pop_back();
        // A pixel can be pushed by several neighbours; the failed insert into bil drops the
        // repeats, which ends the fill and lets the size of bil serve as the pixel count.
        if (!img.valid(p) || img.pixelIndex(p) != tyomn || !bil.insert({p.x(), p.y()}).second) continue;
        x1 = std::min(x1, p.x()); x2 = std::max(x2, p.x()); y1 = std::min(y1, p.y()); y2 = std::max(y2, p.y());
        // Diagonal neighbours count too, so dark grey pixels that touch only at a corner are
        // measured as one glyph.
        for (int dy = -1; dy <= 1; ++dy)
            for (int dx = -1; dx <= 1; ++dx) st.push_back({p.x() + dx, p.y() + dy});
    }
    const int w = x2 - x1 + 1, h = y2 - y1 + 1;
    mx = x1; my = y1; kol = static_cast<int>(bil.size());
    // The order of the tests matters: a 3 x 3 box gets code 3, not 203. A box 5 wide and 20 high
    // gives 120, one 3 wide and 20 high gives 220, and any other shape gives 0.
    mw = h == 3 && w <= 44 ? w : w == 5 ? 100 + h : w == 3 ? 200 + h : 0;
    return true;
}

} // namespace

// Needs the line tables already loaded, since all the rules read them through Dat. Only a picture
// that cannot be read or decoded ends the run early; any other broken rule is reported and the
// checks go on.
void Prov_Kartinka(TOtchet &o, const QString &fail_bmp)
{
    QFile f(fail_bmp);
    if (!o.Prov(f.open(QIODevice::ReadOnly), "G1", QStringLiteral("Pult.bmp cannot be read"))) return;
    const QByteArray b = f.readAll();
    // The depth is taken from the raw header because the decoded image has one byte per pixel and
    // no longer shows it. The size test comes first and guards the indexed bytes.
    o.Prov(b.size() > 54 && b[0] == 'B' && b[1] == 'M' && b[28] == 4 && b[29] == 0, "G1", QStringLiteral("Pult.bmp is not a 4-bit BMP"));
    QImage img;
    if (!o.Prov(img.loadFromData(b, "BMP") && img.format() == QImage::Format_Indexed8, "G1", QStringLiteral("Pult.bmp does not load as an indexed picture"))) return;
    const QVector<QRgb> t = img.colorTable();
    const QList<QRgb> palitra = Palitra_Standart();
    // The size test also keeps the loop from indexing the standard palette when the counts differ;
    // the mask leaves alpha out of the comparison.
    bool pal = t.size() == 16;
    for (int i = 0; i < t.size() && pal; ++i) pal = (t[i] & 0xFFFFFF) == (palitra[i] & 0xFFFFFF);
    o.Prov(pal, "G1", QStringLiteral("Pult.bmp palette differs from the diagram palette"));
    const int marker = img.pixelIndex(0, 9);
    o.Prov(marker == Ind::Goluboi, "G1", QStringLiteral("marker colour at (0, 9) is %1, not cyan").arg(marker));
    for (int i = 0; i < 13; ++i) {
        int m = -1;
        for (int x = 0; x < img.width(); ++x)
            if (img.pixelIndex(x, 10 * i) == marker) { m = x; break; }
        // The width is the column of the first marker pixel in row 10 * i. A row without a marker
        // leaves -1 and fails, as does a marker in column 0.
        o.Prov(m >= 1 && m <= 94, "G1", QStringLiteral("name band %1: width %2").arg(i).arg(m));
    }
    // fragments
    const uint32_t fr = nach_data_graph_fragm();
    std::vector<QRect> pr;
    for (int i = 0; i < 13; ++i) {
        const uint32_t p = fr + 12u * i;
        // Built from two corner points, so the right and bottom values are themselves part of the
        // fragment.
        const QRect r(QPoint(Dat(p), Dat(p + 1)), QPoint(Dat(p + 2), Dat(p + 3)));
        o.Prov(img.rect().contains(r) && (r.left() > 94 || r.top() > 128), "G2", QStringLiteral("fragment %1 outside the picture or over the names").arg(i + 1));
        o.Prov(r.contains(Dat(p + 4), Dat(p + 5)), "G2", QStringLiteral("fragment %1: anchor outside").arg(i + 1));
        for (size_t j = 0; j < pr.size(); ++j) o.Prov(!r.intersects(pr[j]), "G2", QStringLiteral("fragments %1 and %2 overlap").arg(j + 1).arg(i + 1));
        pr.push_back(r);
    }
    // lamps: inside exactly one fragment, glyph measured back to its triple
    const uint32_t nl = nach_data_graph_lamp();
    const int F = Dat(nl), K = Dat(nl + 1);
    std::set<int> kompoz;
    for (uint32_t p = nach_data_graph_peregon(); Dat(p) != 65535; p += 12) {
        for (int l = Dat(p + 9); l <= Dat(p + 10); ++l) kompoz.insert(l);
        // A nonzero word here names the first of two consecutive lamps; zero means none.
        for (int l : {Dat(p + 7), Dat(p + 8)})
            if (l) { kompoz.insert(l); kompoz.insert(l + 1); }
    }
    for (int i = 0; i < 13; ++i)
        for (int k : {9, 10})
            if (Dat(fr + 12u * i + k)) kompoz.insert(Dat(fr + 12u * i + k));
    for (int i = 0; i < K; ++i) {
        const uint32_t p = nl + 2 + 3u * i;
        const int x = Dat(p), y = Dat(p + 1), w = Dat(p + 2), n = F + i;
        if (kompoz.count(n)) o.Prov(x == 0 && y == 0 && w == 0, "G2", QStringLiteral("lamp %1 is placed by the composition but has a triple").arg(n));
        if (x == 0 || y == 0) continue;
        int v = 0;
        for (const QRect &r : pr) v += r.contains(x, y);
        o.Prov(v == 1, "G2", QStringLiteral("lamp %1 at (%2, %3) lies in %4 fragments").arg(n).arg(x).arg(y).arg(v));
        int mx, my, mw, kol;
        const bool izm = Izmerit(img, x, y, mx, my, mw, kol);
        // The expected pixel count is the full box less four: code 10 gives 26, code 120 gives 96,
        // code 220 gives 56. Codes without a glyph shape give -1, which no count can equal.
        const int ploshad = w <= 44 ? w * 3 - 4 : w > 200 ? 3 * (w - 200) - 4 : w > 100 ? 5 * (w - 100) - 4 : -1;
        o.Prov(izm && mx == x && my == y && mw == w && kol == ploshad, "G3",
               QStringLiteral("lamp %1: glyph at (%2, %3) code %4 measures (%5, %6) code %7, %8 pixels").arg(n).arg(x).arg(y).arg(w)
                   .arg(izm ? mx : -1).arg(izm ? my : -1).arg(izm ? mw : -1).arg(izm ? kol : -1));
    }
    // every lamp a fragment must show has a glyph: sections, tracks, switches, signals, route keys
    std::set<int> vidimie;
    for (uint32_t p = nach_data_sekz(); Dat(p) != 65535; p += 2) vidimie.insert(Dat(p + 1));
    for (uint32_t p = nach_data_put(); Dat(p) != 65535; p += 7)
        for (int i = 0; i < Dat(p + 2); ++i) vidimie.insert(Dat(p + 1) + i);
    {
        // A record's length depends on the data: three fixed words plus the three counts in the
        // table's header, so counts 2, 1 and 1 make records of 7 words.
        const uint32_t ns = nach_data_str(), dl = 3u + Dat(ns) + Dat(ns + 1) + Dat(ns + 2);
        for (uint32_t p = ns + 3; Dat(p) != 65535; p += dl)
            for (uint32_t i = 3; i < dl; ++i)
                if (Dat(p + i)) vidimie.insert(Dat(p + i));
    }
    for (uint32_t p = nach_data_mig_lamp(); Dat(p) != 65535; ++p) vidimie.insert(Dat(p));
    for (int s = 1; s < Zagolovok(3); ++s)
        for (int k : {8, 9}) {
            const int l = Dat(nach_data_sl_sekz() + 13u * (s - 1) + k);
            if (l) vidimie.insert(l);
        }
    for (int extra : {307, 311, 605, 606, 607, 608, 609, 610, 611, 612}) vidimie.insert(extra);
    for (int l : vidimie) {
        // The range test must come first, as it keeps the triple's address inside the lamp table.
        const bool est = l >= F && l < F + K && Dat(nl + 2 + 3u * (l - F)) != 0;
        o.Prov(est, "G2", QStringLiteral("lamp %1 has no glyph in any fragment").arg(l));
    }
    // views and line sections
    const uint32_t vid = nach_data_graph_vid();
    const int q = Dat(vid);
    for (int v = 1; v <= q; ++v) {
        const int W = Dat(vid + 1 + 3u * (v - 1)), Hs = Dat(vid + 2 + 3u * (v - 1));
        o.Prov(W >= 776, "G5", QStringLiteral("view %1 width %2").arg(v).arg(W));
        // After the count and q triples come q anchors of four words for each station. With q = 2,
        // station 3 in view 2 starts at word 1 + 6 + 16 + 4 = 27.
        auto yakor = [&](int st) {
            const uint32_t p = vid + 1 + 3u * q + 4u * q * (st - 1) + 4u * (v - 1);
            return std::array<int, 4>{Dat(p), Dat(p + 1), Dat(p + 2), Dat(p + 3)};
        };
        std::vector<QRect> zoni;
        for (int st = 1; st <= 13; ++st) {
            const auto a = yakor(st);
            const uint32_t p = fr + 12u * (st - 1);
            o.Prov(a[1] - 105 - a[2] >= 0, "G5", QStringLiteral("view %1 station %2: plate above the top").arg(v).arg(st));
            // The fragment is shifted so that its own anchor lands on the view's: with anchors 120
            // and 300, columns 100 to 180 become 280 to 360. The area also reaches up over the
            // plate and 10 rows below the fragment.
            const QRect z(QPoint(a[0] - Dat(p + 4) + Dat(p), a[1] - 100 - a[2]), QPoint(a[0] - Dat(p + 4) + Dat(p + 2), a[1] - Dat(p + 5) + Dat(p + 3) + 10));
            for (size_t j = 0; j < zoni.size(); ++j) o.Prov(!z.intersects(zoni[j]), "G5", QStringLiteral("view %1: hit areas of stations %2 and %3 overlap").arg(v).arg(j + 1).arg(st));
            zoni.push_back(z);
            o.Prov(z.right() < W && z.bottom() < Hs - 83, "G5", QStringLiteral("view %1 station %2 leaves the diagram or meets the buttons").arg(v).arg(st));
        }
        for (uint32_t p = nach_data_graph_peregon(); Dat(p) != 65535; p += 12) {
            const auto a = yakor(Dat(p)), b2 = yakor(Dat(p + 1));
            const int ax = a[0] + So_Znakom(Dat(p + 2)), ay = a[1] + So_Znakom(Dat(p + 3));
            const int bx = b2[0] + So_Znakom(Dat(p + 4)), by = b2[1] + So_Znakom(Dat(p + 5));
            // Ends on one height must run left to right with at least 14 columns between them:
            // from 100, 114 passes and 113 fails. On different heights the first end may not lie
            // left of the second.
            const bool ok = ((ay == by && bx - ax >= 14) || (ay != by && ax >= bx)) && ax >= 0 && ax <= W && bx >= 0 && bx <= W;
            o.Prov(ok, "G4", QStringLiteral("view %1: line section %2 - %3 cannot be drawn").arg(v).arg(Dat(p)).arg(Dat(p + 1)));
        }
    }
}

} // namespace linecheck
