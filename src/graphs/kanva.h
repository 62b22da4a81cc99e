/** @file kanva.h The drawing adapter of the graphs: a canvas on an RGB32 picture that draws by the classic
 *  desktop rules — a line leaves out its end point, fills and rectangles leave out their right and bottom
 *  edges, text is placed by its top-left corner, rotated text turns counter-clockwise — with antialiasing off,
 *  so that every pixel can be read back exactly. */
#pragma once

#include <QFont>
#include <QImage>
#include <QPoint>
#include <QString>
#include <cstdint>
#include <functional>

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

/** The standard 16-colour table the 4-bit pictures are saved with. */
const QList<QRgb> &Palitra16();
/** An RGB32 picture as the 4-bit picture it is saved as (every colour mapped to its nearest entry). */
QImage V_16_Cvetov(const QImage &rgb);

/** Font faces of the graphs, asked for by name at 96-dpi pixel sizes. */
enum class Shrift { Sans, Serif };
/** A font without antialiasing: face, size in points at 96 dpi, bold. */
QFont Sozdat_Shrift(Shrift s, int punkti, bool zhirnii = false);

/** Pen styles the graphs use. */
enum class Stil_Pera { Sploshnoi, Punktir };

/** The canvas. It does not own the picture; the picture must outlive it and be Format_RGB32. */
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

    QImage *k_;
    QPoint poz_;
};

} // namespace pult
