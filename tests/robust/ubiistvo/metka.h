/** @file metka.h The number a kill-test write puts into a picture: 32 pixels of its first row, white for a one,
 *  black (grey in the forecast overlay, whose file has no black) for a zero, the top byte a fixed signature.
 *  A picture drawn by the program itself carries no such row and reads as unmarked. */
#pragma once

#include <QImage>
#include <cstdint>

namespace pult::test {

constexpr uint32_t podpis_metki = 0xA5000000u; ///< the top byte of every mark
constexpr int bitov_metki = 32;                ///< pixels of the first row the mark takes

/** Writes n (below 2^24) into the first row of im (RGB32, or indexed with the colours in its table); seraya:
 *  zeros in grey instead of black. */
inline void Ust_Metku(QImage &im, int n, bool seraya = false)
{
    if (im.isNull() || im.width() < bitov_metki) return;
    const uint32_t v = podpis_metki | (static_cast<uint32_t>(n) & 0xFFFFFFu);
    const bool indeksi = im.format() == QImage::Format_Indexed8;
    for (int i = 0; i < bitov_metki; ++i) {
        const QRgb c = (v >> i) & 1u ? qRgb(255, 255, 255) : seraya ? qRgb(128, 128, 128) : qRgb(0, 0, 0);
        im.setPixel(i, 0, indeksi ? static_cast<uint>(im.colorTable().indexOf(c)) : c);
    }
}

/** The number marked in im; -1 when the picture carries no mark. */
inline int Metka(const QImage &im)
{
    if (im.isNull() || im.width() < bitov_metki || im.height() < 1) return -1;
    uint32_t v = 0;
    for (int i = 0; i < bitov_metki; ++i) {
        const QRgb c = im.pixel(i, 0) & 0xFFFFFFu;
        if (c == 0xFFFFFFu) v |= 1u << i;
        else if (c != 0 && c != 0x808080u) return -1;
    }
    if ((v & 0xFF000000u) != podpis_metki) return -1;
    return static_cast<int>(v & 0xFFFFFFu);
}

} // namespace pult::test
