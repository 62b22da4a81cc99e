/** @file kartina.cpp Clipped pixel work on indexed pictures (QPainter cannot paint on them). */
#include "display/kartina.h"

#include "display/palitra.h"
#include "display/sbros_displeya.h"
#include "model/globals.h"

#include "platform/sys/oshibka.h"

#include <vector>

// Q_INIT_RESOURCE declares a function, so Qt requires it outside any namespace; this wrapper lets
// code inside pult run it.
static void Init_Resursov() { Q_INIT_RESOURCE(display); }

namespace pult {

QImage image_mnem;

static QRect izmeneniya;     // changed area since the last repaint
static bool izmeneno_vse = false;

// Every piece of the display paints on image_mnem, so this file is linked wherever the display is: the
// display's reset registers from here to run with the model's.
[[maybe_unused]] static const bool sbros_zaregistrirovan = Dobavit_Sbros(&Sbros_Displeya);

// The union is one bounding rectangle, so two distant changes also mark everything between them.
void Otmetit_Izmenenie(const QRect &r) { izmeneniya |= r; }
void Otmetit_Vse() { izmeneno_vse = true; }

// After Otmetit_Vse each side is at least 16384 (1 << 14), even for a small or null picture, so a
// caller must clip the result. Both marks are cleared here, so a change is handed out once.
QRect Vzyat_Izmeneniya()
{
    QRect r = izmeneno_vse ? QRect(0, 0, qMax(image_mnem.width(), 1 << 14), qMax(image_mnem.height(), 1 << 14)) : izmeneniya;
    izmeneniya = QRect();
    izmeneno_vse = false;
    return r;
}

QImage Novaya_Kartina(int w, int h, uint8_t ind)
{
    QImage k(qMax(w, 1), qMax(h, 1), QImage::Format_Indexed8);
    k.setColorTable(Palitra_Standart());
    k.fill(ind);
    return k;
}

// A resource that is already Indexed8 keeps its own indices and colour table; other formats are
// matched to the standard palette.
QImage Vstroennaya_Kartina(const QString &imya)
{
    Init_Resursov();
    QImage k(QStringLiteral(":/display/") + imya);
    if (k.isNull()) Oshibka(QStringLiteral("Нет встроенной картинки ") + imya);
    // Kept by index: the pictures are drawn with the standard palette.
    if (k.format() != QImage::Format_Indexed8)
        k = k.convertToFormat(QImage::Format_Indexed8, Palitra_Standart(), Qt::ThresholdDither);
    return k;
}

static inline bool Vnutri(const QImage &k, int x, int y)
{
    return x >= 0 && y >= 0 && x < k.width() && y < k.height();
}

uint8_t Pix(const QImage &k, int x, int y, uint8_t vne)
{
    if (!Vnutri(k, x, y)) return vne;
    return k.constScanLine(y)[x];
}

// scanLine detaches a picture that shares its pixels, so copies of k made earlier stay unchanged.
void Ust_Pix(QImage &k, int x, int y, uint8_t ind)
{
    if (!Vnutri(k, x, y)) return;
    k.scanLine(y)[x] = ind;
}

// Clipping moves the start but not the end: x = -3 with w = 5 fills columns 0 and 1.
void Zaliv_Ind(QImage &k, int x, int y, int w, int h, uint8_t ind)
{
    const int x0 = qMax(x, 0), y0 = qMax(y, 0);
    const int x1 = qMin(x + w, k.width()), y1 = qMin(y + h, k.height());
    for (int yy = y0; yy < y1; ++yy) {
        uchar *s = k.scanLine(yy);
        for (int xx = x0; xx < x1; ++xx) s[xx] = ind;
    }
}

void Kopir_Pryam(const QImage &ist, int x1, int y1, int x2, int y2, QImage &cel, int dx, int dy)
{
    for (int y = y1; y <= y2; ++y) {
        const int ty = dy + (y - y1);
        if (y < 0 || y >= ist.height() || ty < 0 || ty >= cel.height()) continue;
        const uchar *s = ist.constScanLine(y);
        uchar *t = cel.scanLine(ty);
        for (int x = x1; x <= x2; ++x) {
            const int tx = dx + (x - x1);
            if (x < 0 || x >= ist.width() || tx < 0 || tx >= cel.width()) continue;
            t[tx] = s[x];
        }
    }
}

// For (0, 0)-(3, 1) err starts at 2 and the points are (0, 0), (1, 0), (2, 1), (3, 1). Points off
// the picture are still stepped through, and Ust_Pix drops them.
void Liniya(QImage &k, int x1, int y1, int x2, int y2, uint8_t ind)
{
    // Bresenham, both ends drawn.
    int dx = std::abs(x2 - x1), sx = x1 < x2 ? 1 : -1;
    int dy = -std::abs(y2 - y1), sy = y1 < y2 ? 1 : -1;
    int err = dx + dy;
    for (;;) {
        Ust_Pix(k, x1, y1, ind);
        if (x1 == x2 && y1 == y2) break;
        const int e2 = 2 * err;
        if (e2 >= dy) { err += dy; x1 += sx; }
        if (e2 <= dx) { err += dx; y1 += sy; }
    }
}

void Zaliv_Oblasti(QImage &k, int x, int y, uint8_t ind)
{
    if (!Vnutri(k, x, y)) return;
    const uint8_t staryi = Pix(k, x, y);
    // Without this return a painted pixel would still match staryi and the loop would never end.
    if (staryi == ind) return;
    std::vector<std::pair<int, int>> stek{{x, y}};
    while (!stek.empty()) {
        auto [px, py] = stek.back();
        stek.pop_back();
        // A pixel can be pushed by several neighbours; the test on popping drops repeats and
        // points off the picture.
        if (!Vnutri(k, px, py) || Pix(k, px, py) != staryi) continue;
        Ust_Pix(k, px, py, ind);
        stek.push_back({px + 1, py});
        stek.push_back({px - 1, py});
        stek.push_back({px, py + 1});
        stek.push_back({px, py - 1});
    }
}

} // namespace pult
