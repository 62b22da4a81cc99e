/** @file kons_podkl.h The layout constructor hooked into the main window in test mode: the diagram's clicks
 *  and the reload of the line. */
#pragma once

namespace pult {

class TForm1;
class TForm_Nastr;
class TForm_Kons;

/** Loads the line anew from data.dat into a fresh model and composes it through the settings window's
 *  creation (the palette and the lit lamps with it), then sizes the main window for it. The old model and
 *  picture stay when any step fails, its error shown. Saving stays as it was (off after K), no file is
 *  written or deleted. Refused (false) while a box holds a step suspended. */
bool Perezagruzit_Liniyu(TForm1 *f, TForm_Nastr *n);

/** In test mode: every mouse press on the diagram to the constructor while it is shown, and its reload
 *  ("Перерисовать"). K, J and the keys over the constructor's window belong to the main window. Without test
 *  mode nothing is hooked. */
void Podkl_Konstruktor(TForm1 *f, TForm_Nastr *n, TForm_Kons *k);

} // namespace pult
