/** @file kanva.h The drawing adapter of the graphs: a canvas on a picture of the 16 colours (or RGB32) that draws
 *  by the classic desktop rules — a line leaves out its end point, fills and rectangles leave out their right and bottom
 *  edges, text is placed by its top-left corner, rotated text turns counter-clockwise — with antialiasing off,
 *  so that every pixel can be read back exactly. */
#pragma once

#include <QFont>
#include <QList>
#include <array>
#include <QRect>
#include <QImage>
#include <QPoint>
#include <QString>
#include <cstdint>
#include <functional>

class QPainter;

namespace pult {

/** A colour word 0x00BBGGRR (red is 0x0000FF) as a Qt colour. */
constexpr QRgb Cvet(uint32_t bgr)
{
    return 0xFF000000u | ((bgr & 0xFFu) << 16) | (bgr & 0xFF00u) | ((bgr >> 16) & 0xFFu);
}

// The colours the graphs use, as colour words.
constexpr uint32_t cl_black = 0x000000, cl_maroon = 0x000080, cl_green = 0x008000, cl_olive = 0x008080,
                   cl_navy = 0x800000, cl_purple = 0x800080, cl_teal = 0x808000, cl_silver = 0xC0C0C0,
                   cl_gray = 0x808080, cl_red = 0x0000FF, cl_lime = 0x00FF00, cl_yellow = 0x00FFFF,
                   cl_blue = 0xFF0000, cl_fuchsia = 0xFF00FF, cl_aqua = 0xFFFF00, cl_white = 0xFFFFFF;

/** The standard 16-colour table the 4-bit pictures are saved with and the graphs' pictures are held in. */
const QList<QRgb> &Palitra16();
/** The same table for the pixel loops. */
constexpr std::array<QRgb, 16> palitra16 = {
    Cvet(cl_black), Cvet(cl_maroon), Cvet(cl_green), Cvet(cl_olive), Cvet(cl_navy), Cvet(cl_purple),
    Cvet(cl_teal),  Cvet(cl_silver), Cvet(cl_gray),  Cvet(cl_red),   Cvet(cl_lime), Cvet(cl_yellow),
    Cvet(cl_blue),  Cvet(cl_fuchsia), Cvet(cl_aqua), Cvet(cl_white),
};

namespace detail {
/** The level of a channel of the table's colours (0, 0x80, 0xC0, 0xFF) as 0..3; other values land somewhere. */
constexpr int Uroven(int v) { return (v >> 7) + ((v >> 6) & 1) + (v & 1); }
constexpr int Klyuch(QRgb c) { return (Uroven(qRed(c)) * 16 + Uroven(qGreen(c)) * 4 + Uroven(qBlue(c))) & 63; }
/** For every key the entry whose colour gives it (-1: none). */
constexpr std::array<int8_t, 64> po_klyuchu = [] {
    std::array<int8_t, 64> r{};
    for (int8_t &v : r) v = -1;
    for (size_t i = 0; i < palitra16.size(); ++i) r[static_cast<size_t>(Klyuch(palitra16[i]))] = static_cast<int8_t>(i);
    return r;
}();
/** The nearest entry by the toolkit's own match. */
uint8_t Blizhaishii(QRgb c);
} // namespace detail

/** The entry of the 16-colour table nearest to a colour (the toolkit's own nearest match, so that a picture
 *  held in the table is the one a 32-bit picture converted for its file would be); a colour of the table is
 *  found at once. */
inline uint8_t Indeks_Cveta(QRgb c)
{
    const int8_t t = detail::po_klyuchu[static_cast<size_t>(detail::Klyuch(c))];
    if (t >= 0 && palitra16[static_cast<size_t>(t)] == c) return static_cast<uint8_t>(t);
    return detail::Blizhaishii(c);
}
/** A picture of w × h held in the 16-colour table, one byte a pixel (contents undefined). */
QImage Novaya_Kartinka(int w, int h);
/** A picture as the 4-bit picture it is saved as: one already held in the table as it is (no copy), any other
 *  with every colour mapped to its nearest entry. */
QImage V_16_Cvetov(const QImage &im);

/** Font faces of the graphs, asked for by name at 96-dpi pixel sizes. */
enum class Shrift { Sans, Serif };
/** A font without antialiasing: face, size in points at 96 dpi, bold. */
QFont Sozdat_Shrift(Shrift s, int punkti, bool zhirnii = false);

/** Pen styles the graphs use. */
enum class Stil_Pera { Sploshnoi, Punktir };

/** The canvas. It does not own the picture; the picture must outlive it and be Format_RGB32 or a picture of the
 *  16-colour table (Format_Indexed8 with Palitra16): the toolkit's painter cannot paint on an indexed picture, so
 *  pixels, lines, fills and copies are written on its indices by hand and text and ellipses are painted on a
 *  32-bit copy of the few pixels they touch. Both forms give the same colours pixel for pixel. */
class TKanva {
public:
    explicit TKanva(QImage *kartina) : k_(kartina) {}

    QImage &Kartina() { return *k_; }
    int Shirina() const { return k_->width(); }
    int Visota() const { return k_->height(); }

    // ---- Pen, brush, font -------------------------------------------------------------------------------
    uint32_t pero = cl_black;      ///< pen colour word
    int pero_tolsh = 1;            ///< pen width
    Stil_Pera pero_stil = Stil_Pera::Sploshnoi;
    uint32_t kist = cl_white;      ///< brush colour word
    bool kist_prozr = false;       ///< brush clear (rectangles and ellipses not filled)
    uint32_t shrift_cvet = cl_black;
    bool tekst_prozr = false;      ///< text written on a transparent background (else on the brush colour)
    QFont shrift = Sozdat_Shrift(Shrift::Sans, 8);

    // ---- Pixels and lines -------------------------------------------------------------------------------
    /** The pixel's colour word; 0xFFFFFFFF outside the picture. */
    uint32_t Pixel(int x, int y) const;
    /** Sets a pixel to a colour word (nothing outside the picture). */
    void Ust_Pixel(int x, int y, uint32_t cvet);
    void MoveTo(int x, int y) { poz_ = {x, y}; }
    QPoint Poz() const { return poz_; }
    /** A line from the pen position to (x, y), the end point left out; the pen moves to (x, y). */
    void LineTo(int x, int y);
    /** Every point of the line from a to b, b left out, in walk order (the platform's line walk). */
    static void Prohod_Linii(QPoint a, QPoint b, const std::function<void(int, int)> &tochka);

    // ---- Areas ------------------------------------------------------------------------------------------
    /** Fills x1..x2 − 1, y1..y2 − 1 with a colour word (clipped to the picture). */
    void Zaliv(int x1, int y1, int x2, int y2, uint32_t cvet);
    /** A rectangle x1..x2 − 1, y1..y2 − 1: pen border, brush inside. */
    void Pryamougolnik(int x1, int y1, int x2, int y2);
    /** An ellipse in the box x1..x2 − 1, y1..y2 − 1: pen border, brush inside. */
    void Ellips(int x1, int y1, int x2, int y2);
    /** Copies the rectangle (x, y, w, h) to (x2, y2) within the picture (overlapping allowed). */
    void Kopirovat(int x, int y, int w, int h, int x2, int y2);

    // ---- Text -------------------------------------------------------------------------------------------
    /** Writes text with its top-left corner at (x, y). */
    void TextOut(int x, int y, const QString &tekst);
    /** Writes text turned by ugol tenths of a degree counter-clockwise about its top-left corner (x, y). */
    void TextOut_Pod_Uglom(int x, int y, int ugol, const QString &tekst);
    int TextWidth(const QString &tekst) const;
    int TextHeight(const QString &tekst) const;

private:
    void Shtamp(int x, int y, uint32_t cvet, int tolsh);
    bool Indeksi() const { return k_->format() == QImage::Format_Indexed8; }
    void Kopirovat_Indeksi(int x, int y, int w, int h, int x2, int y2);
    void Liniya_Pryamaya(QPoint a, QPoint b);
    /** Runs a painter on the picture: directly on RGB32; on an indexed picture on a 32-bit copy of the area
     *  (picture coordinates, clipped to the picture) that is put back as indices. */
    void Risovat(const QRect &oblast, const std::function<void(QPainter &)> &ris);

    QImage *k_;
    QPoint poz_;
};

} // namespace pult
