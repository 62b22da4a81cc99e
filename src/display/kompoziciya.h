/** @file kompoziciya.h Composing the diagram of a view from Pult.bmp, the built-in sprite sheet and the data. */
#pragma once

#include <QImage>
#include <QPoint>
#include <QRect>
#include <QString>

namespace pult {

/** One view of Data_Graph_Vid. */
struct TVid_Mnemo {
    int shir = 0;     ///< W, diagram width
    int vis = 0;      ///< H, the screen height it is made for (the diagram is H - 1 high)
    int chasi_x = 0;  ///< clock x (the face stands at x + 6, y 6)
};

extern int knop_y1; ///< top of the station-key rows (diagram height - 48)
extern int knop_y2; ///< base of the keypad and command keys (diagram height - 82)
extern TVid_Mnemo vid_mnemo; ///< the view of the last composition

/** Number of views Q. */
int Kol_Vidov();
/** View v (1-based), checked against Q. */
TVid_Mnemo Vid_Mnemo(int v);
/** The view in use: setting byte 19, brought into 1 .. Q. */
int Nomer_Vida();

/** The built-in sprite sheet (90 x 105, indexed, standard palette). */
const QImage &Sprait_List();

/** Width M of station I's name in the picture pult (Pult.bmp): the first column of name band row 10I in the
 *  marker colour of pixel (0, 9). A picture without the band or without its marker throws ENeverno_Dannie
 *  (model/prov_linii.h) with the fault's text. */
int Shir_Imeni(const QImage &pult, int I);

/** Checks at start-up that every lamp slot, section number and flash index the data names lies in its table;
 *  the first fault is shown as a data error ("Ошибка данных") and false returned. */
bool Prov_Lamp_Dannih();

/** Composes image_mnem for the view in use from the picture pult (Pult.bmp, indexed) and fills lamp_koord,
 *  knop_y1, knop_y2 and vid_mnemo. Slots placed by an earlier composition are cleared first. A data fault
 *  (a name band without its width marker, a slot out of range) is shown as a data error and false returned. */
bool Sostavit_Mnemoshemu(const QImage &pult);
/** Loads Pult.bmp from the working directory (case-insensitive) and composes; false with a message on failure. */
bool ProrisMnemoshemi();

/** Top left of the pause label under the clock face for a label shir pixels wide. */
QPoint Polozh_Label_Pause(int shir);

/** Where console button N (1..34, no 4 or 9) stands on the diagram; an empty rectangle for other numbers. */
QRect Polozh_Knopki(int n);

} // namespace pult
