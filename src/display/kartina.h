/** @file kartina.h The diagram picture held as palette indices, and the clipped pixel work done on it by hand. */
#pragma once

#include <QImage>
#include <QRect>
#include <cstdint>

namespace pult {

/** Palette indices of the diagram picture; the picture stores these, never colours. */
namespace Ind {
constexpr uint8_t Cherny = 0;      ///< black
constexpr uint8_t Fon = 1;         ///< background
constexpr uint8_t Fon_Pol = 2;     ///< mean(background, black)
constexpr uint8_t Temno = 3;       ///< dark grey: a dark lamp
constexpr uint8_t Temno_Ch = 4;    ///< mean(dark grey, black)
constexpr uint8_t Temno_Fon = 5;   ///< mean(dark grey, background)
constexpr uint8_t Svetlo = 6;      ///< light yellow
constexpr uint8_t Svetlo_Ch = 7;   ///< mean(light yellow, black)
constexpr uint8_t Svetlo_Fon = 8;  ///< mean(light yellow, background)
constexpr uint8_t Krasn = 9;       ///< red
constexpr uint8_t Krasn_Ch = 10;   ///< mean(red, black)
constexpr uint8_t Krasn_Fon = 11;  ///< mean(red, background)
constexpr uint8_t Zelen = 12;      ///< green
constexpr uint8_t Zelen_Ch = 13;   ///< mean(green, black)
constexpr uint8_t Zelen_Fon = 14;  ///< mean(green, background)
constexpr uint8_t Goluboi = 15;    ///< cyan: lit clock segments
} // namespace Ind

/** The composed diagram (Format_Indexed8, 16-entry colour table): the picture every lamp painting works on. */
extern QImage image_mnem;

/** Marks a rectangle of the screen (diagram coordinates) as changed since the last repaint. */
void Otmetit_Izmenenie(const QRect &r);
/** Marks the whole screen as changed (palette, composition). */
void Otmetit_Vse();
/** The changed area since the last call, then clears it; an empty rectangle when nothing changed, the whole
 *  picture's rectangle after Otmetit_Vse. */
QRect Vzyat_Izmeneniya();

/** A new indexed picture of w x h filled with index ind, with the standard palette. */
QImage Novaya_Kartina(int w, int h, uint8_t ind = Ind::Fon);
/** A picture built into the program (resource :/display/<imya>) as indexed with the standard palette; a
 *  missing one raises an error. */
QImage Vstroennaya_Kartina(const QString &imya);
/** The index at (x, y); vne when the point lies outside the picture. */
uint8_t Pix(const QImage &k, int x, int y, uint8_t vne = Ind::Cherny);
/** Sets the index at (x, y); a point outside the picture is ignored. */
void Ust_Pix(QImage &k, int x, int y, uint8_t ind);
/** Fills columns x .. x + w - 1, rows y .. y + h - 1 (right and bottom edges excluded), clipped. */
void Zaliv_Ind(QImage &k, int x, int y, int w, int h, uint8_t ind);
/** Copies the source rectangle (x1, y1)-(x2, y2), corners included, with its top left at (dx, dy); both
 *  sides clipped, indices kept. */
void Kopir_Pryam(const QImage &ist, int x1, int y1, int x2, int y2, QImage &cel, int dx, int dy);
/** A one-pixel line from (x1, y1) to (x2, y2), both ends included, clipped. */
void Liniya(QImage &k, int x1, int y1, int x2, int y2, uint8_t ind);
/** Flood fill: the 4-connected area of the colour index at (x, y) becomes ind. Nothing outside the picture. */
void Zaliv_Oblasti(QImage &k, int x, int y, uint8_t ind);

} // namespace pult
