/** @file palitra.h Colours of the diagram: the background from the settings, the half shades, the 16-entry palette. */
#pragma once

#include <QColor>
#include <QImage>
#include <array>
#include <functional>

class QPainter;

namespace pult {

constexpr QRgb cvet_temno = qRgb(64, 64, 64);     ///< dark lamp
constexpr QRgb cvet_svetlo = qRgb(255, 255, 128); ///< light yellow lamp
constexpr QRgb cvet_krasn = qRgb(255, 0, 0);      ///< red lamp
constexpr QRgb cvet_zelen = qRgb(0, 255, 0);      ///< green lamp
constexpr QRgb cvet_goluboi = qRgb(0, 255, 255);  ///< lit clock segment
constexpr QRgb cvet_fona_standart = qRgb(80, 128, 80);     ///< background before the settings are read
constexpr QRgb cvet_fona_pol_standart = qRgb(40, 64, 40);  ///< its mean with black
constexpr int yarkost_standart = 100;                      ///< brightness before the settings are read

extern QRgb cvet_fona;                  ///< background of the diagram
extern QRgb cvet_fona_pol;              ///< mean of the background and black
extern std::array<QRgb, 8> cvet_lamp;   ///< half shades: dark grey/black, dark grey/bg, yellow/black, ... green/bg
extern int yarkost_fona;                ///< brightness in per cent (the settings' track bar), 50..150

/** Mean of two colours, each channel (a + b) / 2 rounded half to even. */
QRgb Sred_Cvet(QRgb a, QRgb b);
/** Background from the three colour bytes (blue, green, red) and the brightness, each channel capped at 255. */
QRgb Vich_Cvet_Fona(int sinii, int zeleny, int krasny, int yarkost);
/** The 16-entry palette for a background (the table of indices in kartina.h). */
QList<QRgb> Palitra_Dlya_Fona(QRgb fon);
/** The palette of the default background (80, 128, 80). */
QList<QRgb> Palitra_Standart();

/** Recomputes the background from setting bytes 20..22 and yarkost_fona, the half shades and the palette of
 *  image_mnem (table entries only; no pixel changes), then tells the labels through pri_smene_fona. */
void Ust_Cvet_Fon();
/** Called by Ust_Cvet_Fon with the new background, for the labels of the main window; may be empty. */
extern std::function<void(QRgb)> pri_smene_fona;

/** Fills the rectangle (x, y)-(x + w, y + h), right and bottom edges excluded, in colour c (graphs). */
void Zaliv_Pryam(QPainter &p, int x, int y, int w, int h, QColor c);

} // namespace pult
