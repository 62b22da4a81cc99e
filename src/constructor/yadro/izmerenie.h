/** @file izmerenie.h The layout constructor's measurements on the composed diagram: a lamp glyph under a
 *  point, the lamp whose area holds a point, and the check of every lamp of the lamp table against its glyph. */
#pragma once

#include <QString>

namespace pult {

constexpr int net_lampi = 65535; ///< no lamp under the point (FFFF)

/** A lamp glyph measured on the diagram. */
struct TIzmer_Lampi {
    bool glif = false;  ///< a lamp-coloured area of glyph size lies under the point
    bool est = false;   ///< ... and it lies inside a station fragment: the results below are set
    int X = 0, Y = 0;   ///< its top left in Pult.bmp coordinates (the lamp table's x and y)
    int levo = 0, verh = 0, pravo = 0, niz = 0; ///< its rectangle on the diagram, corners included
    int w = 0;          ///< its width code
};

/** Largest extent of a glyph: a lamp-coloured area wider or higher than this (a plate's ground, the
 *  separator line) is no lamp. */
constexpr int max_glif = 200;

/** Measures the glyph under the diagram point (x, y): the 4-connected area of the point's lamp colour (dark,
 *  red, light yellow or green), worked out on a mask of its own (the picture is not touched), its width code
 *  from its size and the fragment that holds it. */
TIzmer_Lampi VichKoordLamp(int x, int y);

/** The width code of a measured area of shir x vis pixels: the width for a bar up to 3 rows high, else the
 *  height + 200 for an area 3 wide and the height + 100 for the others. */
int Kod_Shiriny(int shir, int vis);

/** The first lamp 0 .. kol_lamp - 1 whose glyph area (the painting's rectangle, a row more above and below
 *  for a 3-row bar) holds the diagram point (x, y); net_lampi when none does. */
int VichNomLamp(int x, int y);

/** The text a lamp-data click appends: x in 7 characters, y and w in 3, each followed by a comma. */
QString Tekst_Lampy(int X, int Y, int w);

/** The outcome of the check of the lamp table. */
struct TProv_Koord {
    bool verno = true;  ///< every lamp sits on its glyph
    int lamp = 0;       ///< the first lamp that does not
    QString tekst;      ///< the text for the output field: the lamp's triple and what it should be
};

/** Checks every lamp of the lamp table (a triple without a zero, placed in a fragment) against the glyph
 *  under it, painting each light yellow while it is measured and dark again when it matches; stops at the
 *  first that does not (it stays light yellow, or red when no glyph was found under it). */
TProv_Koord ProvKoord();

} // namespace pult
