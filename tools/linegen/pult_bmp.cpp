/** @file pult_bmp.cpp Drawing Pult.bmp: the name bands, the station fragments with their lamp glyphs, and the views. */
#include "liniya.h"

#include "display/kartina.h"
#include "display/palitra.h"

#include <QBuffer>
#include <QFont>
#include <QFontMetrics>
#include <QImage>
#include <QPainter>
#include <array>
#include <map>

namespace linegen {

namespace {

// The diagram's own palette at the default background, so that the picture and the program agree on it.
const QList<QRgb> palitra = pult::Palitra_Standart();
const QRgb fon = palitra[pult::Ind::Fon], chern = palitra[pult::Ind::Cherny], tyomn = palitra[pult::Ind::Temno],
           tyomn_chern = palitra[pult::Ind::Temno_Ch], tyomn_fon = palitra[pult::Ind::Temno_Fon],
           goluboi = palitra[pult::Ind::Goluboi];

constexpr int bmp_shirina = 1024; ///< width of Pult.bmp
constexpr int polya = 3;          ///< margin of a fragment around its drawing
constexpr int pole_imeni = 4;     ///< plate columns left free on either side of a name

/** The 5 x 7 font of the track names: rows top to bottom, bit 4 = left column. */
const std::map<QChar, std::array<int, 7>> shrift = {
    {'0', {14, 17, 19, 21, 25, 17, 14}}, {'1', {4, 12, 4, 4, 4, 4, 14}},   {'2', {14, 17, 1, 2, 4, 8, 31}},
    {'3', {30, 1, 1, 14, 1, 1, 30}},     {'4', {2, 6, 10, 18, 31, 2, 2}},  {'5', {31, 16, 30, 1, 1, 17, 14}},
    {'6', {6, 8, 16, 30, 17, 17, 14}},   {'7', {31, 1, 2, 4, 8, 8, 8}},    {'8', {14, 17, 17, 14, 17, 17, 14}},
    {'9', {14, 17, 17, 15, 1, 2, 12}},   {u'А', {4, 10, 17, 17, 31, 17, 17}},
};

/** A label in the track font, black; "I" is one column wide. */
void Nadpis(QImage &img, int x, int y, const QString &t)
{
    for (QChar c : t) {
        if (c == 'I') {
            for (int j = 0; j < vis_shrifta; ++j) img.setPixel(x, y + j, chern);
            x += 2;
            continue;
        }
        const auto &g = shrift.at(c);
        for (int j = 0; j < vis_shrifta; ++j)
            for (int i = 0; i < 5; ++i)
                if (g[static_cast<size_t>(j)] & (16 >> i)) img.setPixel(x + i, y + j, chern);
        x += 6;
    }
}

/** The area a glyph of width code w covers. */
QSize Razmer_Glifa(int w)
{
    if (w >= 1 && w <= 45) return {w, 3};
    if (w >= 101 && w <= 200) return {5, w - 100};
    if (w > 200) return {3, w - 200};
    return {0, 0};
}

/** A lamp glyph: dark grey body, the four corners in the half shade of the ground they stand on. */
void Glif(QImage &img, int x, int y, int w)
{
    const QSize r = Razmer_Glifa(w);
    const QRgb ugol = img.pixel(x - 1, y) == fon ? tyomn_fon : tyomn_chern;
    for (int j = 0; j < r.height(); ++j)
        for (int i = 0; i < r.width(); ++i) {
            const bool krai_x = i == 0 || i == r.width() - 1, krai_y = j == 0 || j == r.height() - 1;
            img.setPixel(x + i, y + j, krai_x && krai_y && r.width() > 1 && r.height() > 1 ? ugol : tyomn);
        }
}

/** Moves a station's drawing so that its anchor stands in the middle of the fragment. */
void Granici(TLiniya &l, TStanz_G &st)
{
    int x1 = 100000, y1 = 100000, x2 = -100000, y2 = -100000;
    for (const TPrim &p : st.prim) {
        x1 = std::min(x1, p.x1); y1 = std::min(y1, p.y1);
        x2 = std::max(x2, p.x2); y2 = std::max(y2, p.y2);
    }
    for (const auto &[n, lp] : l.lampi) {
        if (lp.st != st.kod) continue;
        const QSize r = Razmer_Glifa(lp.w);
        x1 = std::min(x1, lp.x); y1 = std::min(y1, lp.y);
        x2 = std::max(x2, lp.x + r.width() - 1); y2 = std::max(y2, lp.y + r.height() - 1);
    }
    st.x1 = x1 - polya; st.y1 = y1 - polya; st.x2 = x2 + polya; st.y2 = y2 + polya;
}

/** One station name band: black letters on dark grey, the cyan marker after the name. The name takes the
 *  largest type whose letters, accents and descenders all fit the band's 9 rows and whose width fits the plate
 *  (94 columns), bold before regular at each size. */
void Polosa_Imeni(QImage &img, int i, const QString &tekst)
{
    QImage luchshee;
    for (int razmer = 14; razmer >= 6 && luchshee.isNull(); --razmer)
        for (bool zhirn : {true, false}) {
            QFont f(QStringLiteral("DejaVu Sans"));
            f.setStyleStrategy(QFont::NoAntialias);
            f.setHintingPreference(QFont::PreferFullHinting);
            f.setPixelSize(razmer);
            f.setBold(zhirn);
            const int w = QFontMetrics(f).horizontalAdvance(tekst) + 8;
            QImage tmp(w, 40, QImage::Format_RGB32);
            tmp.fill(tyomn);
            {
                QPainter p(&tmp);
                p.setRenderHint(QPainter::Antialiasing, false);
                p.setRenderHint(QPainter::TextAntialiasing, false);
                p.setFont(f);
                p.setPen(QColor(chern));
                p.drawText(4, 26, tekst);
            }
            int x1 = w, x2 = -1, y1 = 40, y2 = -1;
            for (int y = 0; y < 40; ++y)
                for (int x = 0; x < w; ++x)
                    if (tmp.pixel(x, y) == chern) {
                        x1 = std::min(x1, x); x2 = std::max(x2, x);
                        y1 = std::min(y1, y); y2 = std::max(y2, y);
                    }
            if (x2 < 0 || y2 - y1 + 1 > 9 || x2 - x1 + 1 + 2 * pole_imeni > 94) continue;
            // the ink with plate on either side, clear of the frame's rounded ends, centred in the band's rows
            const int m = x2 - x1 + 1 + 2 * pole_imeni, verh = y1 - (9 - (y2 - y1 + 1)) / 2;
            luchshee = tmp.copy(x1 - pole_imeni, verh, m, 9);
            break;
        }
    if (luchshee.isNull()) Oshibka_Opisaniya(QStringLiteral("название %1 не помещается в табло").arg(tekst));
    const int y0 = 10 * i, m = luchshee.width();
    for (int y = 0; y < 9; ++y)
        for (int x = 0; x < m; ++x) img.setPixel(x, y0 + y, luchshee.pixel(x, y) == chern ? chern : tyomn);
    img.setPixel(m, y0, goluboi);
}

} // namespace

int Shirina_Nadpisi(const QString &t)
{
    int w = 0;
    for (QChar c : t) w += c == 'I' ? 2 : 6;
    return w - 1;
}

QString Imya_Puti(int nomer)
{
    if (nomer == 1) return QStringLiteral("I");
    if (nomer < 100) return QString::number(nomer);
    if (nomer == 101) return QStringLiteral("IА");
    return QString::number(nomer - 100) + QStringLiteral("А");
}

QByteArray Risovat_Pult(TLiniya &l)
{
    // fragment sizes, then their places in the picture right of the name bands
    int x = 100, y = 2, ryad = 0;
    for (auto &[kod, st] : l.stanz) {
        Granici(l, st);
        const int w = st.x2 - st.x1 + 1, h = st.y2 - st.y1 + 1;
        if (x + w > bmp_shirina - 2) {
            x = 100;
            y += ryad + 3;
            ryad = 0;
        }
        st.bx = x - st.x1;
        st.by = y - st.y1;
        x += w + 3;
        ryad = std::max(ryad, h);
    }
    l.bmp_w = bmp_shirina;
    l.bmp_h = std::max(y + ryad + 2, 132);
    QImage img(l.bmp_w, l.bmp_h, QImage::Format_RGB32);
    img.fill(fon);
    img.setPixel(0, 9, goluboi);
    for (const auto &[kod, st] : l.stanz) {
        Polosa_Imeni(img, kod - 1, st.tablichka);
        for (const TPrim &p : st.prim)
            if (p.vid == TPrim::Nadpis) Nadpis(img, st.bx + p.x1, st.by + p.y1, p.tekst);
            else for (int yy = p.y1; yy <= p.y2; ++yy)
                for (int xx = p.x1; xx <= p.x2; ++xx) img.setPixel(st.bx + xx, st.by + yy, chern);
    }
    for (const auto &[n, lp] : l.lampi) {
        if (lp.st == 0) continue;
        const TStanz_G &st = l.stanz.at(lp.st);
        Glif(img, st.bx + lp.x, st.by + lp.y, lp.w);
    }
    const QImage ind = img.convertToFormat(QImage::Format_Indexed8, palitra, Qt::ThresholdDither);
    QByteArray b;
    QBuffer buf(&b);
    buf.open(QIODevice::WriteOnly);
    if (!ind.save(&buf, "BMP")) Oshibka_Opisaniya(QStringLiteral("не удалось записать Pult.bmp"));
    return b;
}

} // namespace linegen
