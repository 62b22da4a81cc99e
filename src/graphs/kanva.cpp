/** @file kanva.cpp The drawing adapter of the graphs. */
#include "graphs/kanva.h"

#include <QFontMetrics>
#include <QPainter>
#include <algorithm>
#include <cstdlib>
#include <vector>

namespace pult {

// Draws lines, boxes, ellipses and text straight onto a 32-bit picture and reads its pixels back
// as colour words. Lines and fills write pixels themselves: LineTo walks the points, Shtamp widens
// each to the pen and Ust_Pixel clips it. Ellipses, copies and text go through a short-lived
// painter. Lines start at the stored pen position and leave it at their end, whereas text and
// boxes do not move it for the caller.
const QList<QRgb> &Palitra16()
{
    static const QList<QRgb> p = {
        Cvet(cl_black), Cvet(cl_maroon), Cvet(cl_green), Cvet(cl_olive), Cvet(cl_navy), Cvet(cl_purple),
        Cvet(cl_teal),  Cvet(cl_silver), Cvet(cl_gray),  Cvet(cl_red),   Cvet(cl_lime), Cvet(cl_yellow),
        Cvet(cl_blue),  Cvet(cl_fuchsia), Cvet(cl_aqua), Cvet(cl_white),
    };
    return p;
}

QImage V_16_Cvetov(const QImage &rgb)
{
    // Dithering is avoided so that a flat colour stays one flat entry and does not become a
    // pattern of two.
    return rgb.convertToFormat(QImage::Format_Indexed8, Palitra16(), Qt::ThresholdDither | Qt::AvoidDither);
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
    // Colour words built below have a zero top byte, so this value cannot be mistaken for a real
    // pixel.
    if (x < 0 || y < 0 || x >= k_->width() || y >= k_->height()) return 0xFFFFFFFFu;
    const QRgb c = k_->pixel(x, y);
    return static_cast<uint32_t>(qRed(c)) | (static_cast<uint32_t>(qGreen(c)) << 8) |
           (static_cast<uint32_t>(qBlue(c)) << 16);
}

void TKanva::Ust_Pixel(int x, int y, uint32_t cvet)
{
    if (x < 0 || y < 0 || x >= k_->width() || y >= k_->height()) return;
    // Treating the row as QRgb needs a picture with 32 bits per pixel.
    reinterpret_cast<QRgb *>(k_->scanLine(y))[x] = Cvet(cvet);
}

// An integer error walk: dy is kept negative, and err decides whether x, y or both advance. From
// (0, 0) to (4, 2) it visits (0, 0), (1, 1), (2, 1) and (3, 2). When a equals b nothing is
// visited.
void TKanva::Prohod_Linii(QPoint a, QPoint b, const std::function<void(int, int)> &tochka)
{
    int x = a.x(), y = a.y();
    const int dx = std::abs(b.x() - x), dy = -std::abs(b.y() - y);
    const int sx = x < b.x() ? 1 : -1, sy = y < b.y() ? 1 : -1;
    int err = dx + dy;
    while (x != b.x() || y != b.y()) {
        tochka(x, y);
        // The doubled error is taken once, before either step, so both tests judge the same point.
        const int e2 = 2 * err;
        if (e2 >= dy) { err += dy; x += sx; }
        if (e2 <= dx) { err += dx; y += sy; }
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
    int n = 0;
    Prohod_Linii(poz_, {x, y}, [&](int px, int py) {
        // The dotted pen paints every other point, starting with the first. The count begins anew
        // with each call, so a chain of short lines restarts its pattern at each joint.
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
    const QRgb c = Cvet(cvet);
    for (int y = y1; y < y2; ++y) {
        QRgb *s = reinterpret_cast<QRgb *>(k_->scanLine(y));
        // For a box wholly to the left or right of the picture, the clipped x2 can be less than
        // x1; the maximum then makes the fill empty.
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
    QPainter p(k_);
    p.setRenderHint(QPainter::Antialiasing, false);
    p.setPen(QPen(QColor(Cvet(pero)), pero_tolsh));
    p.setBrush(kist_prozr ? QBrush(Qt::NoBrush) : QBrush(QColor(Cvet(kist))));
    // The painter's outline reaches one pixel past the given width and height, hence the extra −
    // 1.
    p.drawEllipse(QRect(x1, y1, x2 - x1 - 1, y2 - y1 - 1));
}

void TKanva::Kopirovat(int x, int y, int w, int h, int x2, int y2)
{
    if (w <= 0 || h <= 0) return;
    // A copy first: a picture painted onto itself is undefined.
    const QImage kusok = k_->copy(x, y, w, h);
    QPainter p(k_);
    // Source mode replaces the target pixels instead of blending with them.
    p.setCompositionMode(QPainter::CompositionMode_Source);
    p.drawImage(x2, y2, kusok);
}

void TKanva::TextOut(int x, int y, const QString &tekst) { TextOut_Pod_Uglom(x, y, 0, tekst); }

void TKanva::TextOut_Pod_Uglom(int x, int y, int ugol, const QString &tekst)
{
    if (tekst.isEmpty()) return;
    QPainter p(k_);
    p.setRenderHint(QPainter::Antialiasing, false);
    p.setRenderHint(QPainter::TextAntialiasing, false);
    p.setFont(shrift);
    const QFontMetrics fm(shrift);
    // Moving the origin before rotating makes the text turn about its own corner.
    p.translate(x, y);
    // The painter turns clockwise for positive angles, hence the minus: 900 becomes −90 degrees
    // and the text runs upward.
    if (ugol != 0) p.rotate(-ugol / 10.0);
    if (!tekst_prozr) p.fillRect(QRect(0, 0, fm.horizontalAdvance(tekst), fm.height()), QColor(Cvet(kist)));
    p.setPen(QColor(Cvet(shrift_cvet)));
    // The painter places text by its baseline, so the ascent is added to put the top at the
    // origin.
    p.drawText(0, fm.ascent(), tekst);
}

int TKanva::TextWidth(const QString &tekst) const { return QFontMetrics(shrift).horizontalAdvance(tekst); }

// The height depends on the font alone; the text is not looked at.
int TKanva::TextHeight(const QString &) const { return QFontMetrics(shrift).height(); }

} // namespace pult
