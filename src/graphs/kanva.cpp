/** @file kanva.cpp The drawing adapter of the graphs. */
#include "graphs/kanva.h"

#include <QFontMetrics>
#include <QPainter>
#include <QTransform>
#include <algorithm>
#include <array>
#include <climits>
#include <cstring>
#include <cstdlib>
#include <vector>

namespace pult {

const QList<QRgb> &Palitra16()
{
    static const QList<QRgb> p(palitra16.begin(), palitra16.end());
    return p;
}

uint8_t detail::Blizhaishii(QRgb c)
{
    const QList<QRgb> &p = Palitra16();
    // The toolkit's nearest match when it converts a 32-bit picture to a table: the first entry with the least
    // sum of the differences of the four channels.
    int luchshii = 0, min = INT_MAX;
    for (int i = 0; i < p.size(); ++i) {
        const QRgb e = p[i];
        const int d = std::abs(qRed(c) - qRed(e)) + std::abs(qGreen(c) - qGreen(e)) + std::abs(qBlue(c) - qBlue(e)) +
                      std::abs(qAlpha(c) - qAlpha(e));
        if (d < min) {
            min = d;
            luchshii = i;
        }
    }
    return static_cast<uint8_t>(luchshii);
}

QImage Novaya_Kartinka(int w, int h)
{
    QImage im(w, h, QImage::Format_Indexed8);
    im.setColorTable(Palitra16());
    return im;
}

QImage V_16_Cvetov(const QImage &im)
{
    if (im.format() == QImage::Format_Indexed8 && im.colorTable() == Palitra16()) return im;
    return im.convertToFormat(QImage::Format_RGB32)
        .convertToFormat(QImage::Format_Indexed8, Palitra16(), Qt::ThresholdDither | Qt::AvoidDither);
}

namespace {

QFont Novii_Shrift(Shrift s, int punkti, bool zhirnii)
{
    QFont f(s == Shrift::Serif ? QStringLiteral("Liberation Serif") : QStringLiteral("Liberation Sans"));
    // Points at 96 dpi: 8 pt = 11 px, 9 pt = 12 px, 14 pt = 19 px, 20 pt = 27 px.
    f.setPixelSize((punkti * 96 + 36) / 72);
    f.setBold(zhirnii);
    f.setStyleStrategy(QFont::NoAntialias);
    f.setHintingPreference(QFont::PreferFullHinting);
    return f;
}

} // namespace

QFont Sozdat_Shrift(Shrift s, int punkti, bool zhirnii)
{
    // The plotting asks for its fonts thousands of times a second at full speed: each is made once.
    struct TKlyuch {
        Shrift s;
        int punkti;
        bool zhirnii;
        QFont f;
    };
    static std::vector<TKlyuch> gotovie;
    // A linear search will do, as the list holds one entry per distinct face, size and weight. The
    // font is returned by value, so later growth of the list does not disturb fonts already handed
    // out.
    for (const TKlyuch &k : gotovie)
        if (k.s == s && k.punkti == punkti && k.zhirnii == zhirnii) return k.f;
    gotovie.push_back({s, punkti, zhirnii, Novii_Shrift(s, punkti, zhirnii)});
    return gotovie.back().f;
}

uint32_t TKanva::Pixel(int x, int y) const
{
    if (x < 0 || y < 0 || x >= k_->width() || y >= k_->height()) return 0xFFFFFFFFu;
    const QRgb c = Indeksi() ? palitra16[k_->constScanLine(y)[x] & 15] : k_->pixel(x, y);
    return static_cast<uint32_t>(qRed(c)) | (static_cast<uint32_t>(qGreen(c)) << 8) |
           (static_cast<uint32_t>(qBlue(c)) << 16);
}

void TKanva::Ust_Pixel(int x, int y, uint32_t cvet)
{
    if (x < 0 || y < 0 || x >= k_->width() || y >= k_->height()) return;
    if (Indeksi())
        k_->scanLine(y)[x] = Indeks_Cveta(Cvet(cvet));
    else
        reinterpret_cast<QRgb *>(k_->scanLine(y))[x] = Cvet(cvet);
}

namespace {

/** The platform's line walk: every point from a to b, b left out. */
template <class F> void Shag_Linii(QPoint a, QPoint b, F &&tochka)
{
    int x = a.x(), y = a.y();
    const int dx = std::abs(b.x() - x), dy = -std::abs(b.y() - y);
    const int sx = x < b.x() ? 1 : -1, sy = y < b.y() ? 1 : -1;
    int err = dx + dy;
    while (x != b.x() || y != b.y()) {
        tochka(x, y);
        const int e2 = 2 * err;
        if (e2 >= dy) { err += dy; x += sx; }
        if (e2 <= dx) { err += dx; y += sy; }
    }
}

} // namespace

void TKanva::Prohod_Linii(QPoint a, QPoint b, const std::function<void(int, int)> &tochka) { Shag_Linii(a, b, tochka); }

void TKanva::Liniya_Pryamaya(QPoint a, QPoint b)
{
    // A level or upright thin solid line: the walk's points are one run of a row or a column.
    if (a.y() == b.y()) {
        const int x1 = a.x() < b.x() ? a.x() : b.x() + 1, x2 = a.x() < b.x() ? b.x() : a.x() + 1;
        Zaliv(x1, a.y(), x2, a.y() + 1, pero);
    } else {
        const int y1 = a.y() < b.y() ? a.y() : b.y() + 1, y2 = a.y() < b.y() ? b.y() : a.y() + 1;
        Zaliv(a.x(), y1, a.x() + 1, y2, pero);
    }
}

void TKanva::Shtamp(int x, int y, uint32_t cvet, int tolsh)
{
    if (tolsh <= 1) {
        Ust_Pixel(x, y, cvet);
        return;
    }
    // A wide pen covers the point and the pixels above and to the left of it, centred as well as an even
    // width allows.
    const int d = tolsh / 2;
    for (int j = y - d; j < y - d + tolsh; ++j)
        for (int i = x - d; i < x - d + tolsh; ++i) Ust_Pixel(i, j, cvet);
}

void TKanva::LineTo(int x, int y)
{
    const QPoint a = poz_;
    if (pero_tolsh <= 1 && pero_stil == Stil_Pera::Sploshnoi && (a.x() == x || a.y() == y) && a != QPoint(x, y)) {
        Liniya_Pryamaya(a, {x, y});
        poz_ = {x, y};
        return;
    }
    int n = 0;
    Shag_Linii(a, {x, y}, [&](int px, int py) {
        if (pero_stil == Stil_Pera::Punktir && (n++ & 1)) return;
        Shtamp(px, py, pero, pero_tolsh);
    });
    poz_ = {x, y};
}

void TKanva::Zaliv(int x1, int y1, int x2, int y2, uint32_t cvet)
{
    x1 = std::max(x1, 0);
    y1 = std::max(y1, 0);
    x2 = std::min(x2, k_->width());
    y2 = std::min(y2, k_->height());
    if (x2 <= x1) return;
    if (Indeksi()) {
        const uint8_t i = Indeks_Cveta(Cvet(cvet));
        for (int y = y1; y < y2; ++y) std::memset(k_->scanLine(y) + x1, i, static_cast<size_t>(x2 - x1));
        return;
    }
    const QRgb c = Cvet(cvet);
    for (int y = y1; y < y2; ++y) {
        QRgb *s = reinterpret_cast<QRgb *>(k_->scanLine(y));
        std::fill(s + x1, s + std::max(x1, x2), c);
    }
}

void TKanva::Pryamougolnik(int x1, int y1, int x2, int y2)
{
    if (x2 <= x1 || y2 <= y1) return;
    if (!kist_prozr) Zaliv(x1, y1, x2, y2, kist);
    const int d = pero_tolsh / 2;
    // Position and style are saved because the border is drawn with the ordinary line calls,
    // always solid; both are put back at the end.
    const QPoint poz = poz_;
    const Stil_Pera stil = pero_stil;
    pero_stil = Stil_Pera::Sploshnoi;
    // The border lies inside the box: the last column and row are x2 − 1 and y2 − 1.
    const int l = x1 + d, t = y1 + d, r = x2 - 1 - (pero_tolsh - 1 - d), b = y2 - 1 - (pero_tolsh - 1 - d);
    MoveTo(l, t);
    LineTo(r, t);
    LineTo(r, b);
    LineTo(l, b);
    // Each side leaves out its end point, which the next side paints; this last one closes at the
    // corner painted first.
    LineTo(l, t);
    pero_stil = stil;
    poz_ = poz;
}

void TKanva::Ellips(int x1, int y1, int x2, int y2)
{
    if (x2 - x1 < 2 || y2 - y1 < 2) return;
    const QRect r(x1, y1, x2 - x1 - 1, y2 - y1 - 1);
    const int d = pero_tolsh + 2;
    Risovat(r.adjusted(-d, -d, d, d), [&](QPainter &p) {
        p.setRenderHint(QPainter::Antialiasing, false);
        p.setPen(QPen(QColor(Cvet(pero)), pero_tolsh));
        p.setBrush(kist_prozr ? QBrush(Qt::NoBrush) : QBrush(QColor(Cvet(kist))));
        p.drawEllipse(r);
    });
}

void TKanva::Risovat(const QRect &oblast, const std::function<void(QPainter &)> &ris)
{
    if (!Indeksi()) {
        QPainter p(k_);
        ris(p);
        return;
    }
    const QRect o = oblast.intersected(k_->rect());
    if (o.isEmpty()) return;
    const auto &pal = palitra16;
    QImage rgb(o.size(), QImage::Format_RGB32);
    for (int y = 0; y < o.height(); ++y) {
        const uchar *s = k_->constScanLine(o.top() + y) + o.left();
        QRgb *t = reinterpret_cast<QRgb *>(rgb.scanLine(y));
        for (int x = 0; x < o.width(); ++x) t[x] = pal[s[x] & 15];
    }
    {
        QPainter p(&rgb);
        p.translate(-o.left(), -o.top());
        ris(p);
    }
    for (int y = 0; y < o.height(); ++y) {
        uchar *t = k_->scanLine(o.top() + y) + o.left();
        const QRgb *s = reinterpret_cast<const QRgb *>(rgb.constScanLine(y));
        QRgb bilo = pal[t[0] & 15];
        uint8_t ind = t[0];
        for (int x = 0; x < o.width(); ++x) {
            if (s[x] != bilo) {
                bilo = s[x];
                ind = Indeks_Cveta(bilo);
            }
            t[x] = ind;
        }
    }
}

void TKanva::Kopirovat(int x, int y, int w, int h, int x2, int y2)
{
    if (w <= 0 || h <= 0) return;
    if (Indeksi()) {
        Kopirovat_Indeksi(x, y, w, h, x2, y2);
        return;
    }
    // A copy first: a picture painted onto itself is undefined.
    const QImage kusok = k_->copy(x, y, w, h);
    QPainter p(k_);
    p.setCompositionMode(QPainter::CompositionMode_Source);
    p.drawImage(x2, y2, kusok);
}

void TKanva::Kopirovat_Indeksi(int x, int y, int w, int h, int x2, int y2)
{
    const int W = k_->width(), H = k_->height();
    if (x >= 0 && y >= 0 && x + w <= W && y + h <= H && x2 >= 0 && y2 >= 0 && x2 + w <= W && y2 + h <= H) {
        // Rows in the order that never reads a row already overwritten.
        uchar *b = k_->bits();
        const qsizetype bpl = k_->bytesPerLine();
        const size_t n = static_cast<size_t>(w);
        if (y2 <= y)
            for (int j = 0; j < h; ++j) std::memmove(b + (y2 + j) * bpl + x2, b + (y + j) * bpl + x, n);
        else
            for (int j = h - 1; j >= 0; --j) std::memmove(b + (y2 + j) * bpl + x2, b + (y + j) * bpl + x, n);
        return;
    }
    // Partly outside: what lies outside the picture is copied as black, what falls outside it is dropped.
    std::vector<uint8_t> kusok(static_cast<size_t>(w) * static_cast<size_t>(h), 0);
    for (int j = 0; j < h; ++j)
        for (int i = 0; i < w; ++i)
            if (x + i >= 0 && x + i < W && y + j >= 0 && y + j < H)
                kusok[static_cast<size_t>(j * w + i)] = k_->constScanLine(y + j)[x + i];
    for (int j = 0; j < h; ++j)
        for (int i = 0; i < w; ++i)
            if (x2 + i >= 0 && x2 + i < W && y2 + j >= 0 && y2 + j < H)
                k_->scanLine(y2 + j)[x2 + i] = kusok[static_cast<size_t>(j * w + i)];
}

void TKanva::TextOut(int x, int y, const QString &tekst) { TextOut_Pod_Uglom(x, y, 0, tekst); }

void TKanva::TextOut_Pod_Uglom(int x, int y, int ugol, const QString &tekst)
{
    if (tekst.isEmpty()) return;
    const QFontMetrics fm(shrift);
    const QRect fon(0, 0, fm.horizontalAdvance(tekst), fm.height());
    QTransform t;
    t.translate(x, y);
    if (ugol != 0) t.rotate(-ugol / 10.0);
    // Every pixel the text can touch: its background and its glyphs' ink, with a margin for the rasteriser.
    const QRect chernila = fm.boundingRect(tekst).translated(0, fm.ascent()).united(fon).adjusted(-2, -2, 2, 2);
    Risovat(t.mapRect(QRectF(chernila)).toAlignedRect().adjusted(-1, -1, 1, 1), [&](QPainter &p) {
        p.setRenderHint(QPainter::Antialiasing, false);
        p.setRenderHint(QPainter::TextAntialiasing, false);
        p.setFont(shrift);
        p.setTransform(t, true);
        if (!tekst_prozr) p.fillRect(fon, QColor(Cvet(kist)));
        p.setPen(QColor(Cvet(shrift_cvet)));
        p.drawText(0, fm.ascent(), tekst);
    });
}

int TKanva::TextWidth(const QString &tekst) const { return QFontMetrics(shrift).horizontalAdvance(tekst); }

// The height depends on the font alone; the text is not looked at.
int TKanva::TextHeight(const QString &) const { return QFontMetrics(shrift).height(); }

} // namespace pult
