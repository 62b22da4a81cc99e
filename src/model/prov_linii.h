/** @file prov_linii.h The start-up checks of the line data that the table build leaves to them: every number a
 *  step or a key would later follow is proved to lead somewhere, so that bad data ends the start and never a
 *  step in the middle of a run. */
#pragma once

#include <QString>
#include <functional>

namespace pult {

/** A fault that a start-up check of the line data finds: the text of its box. */
struct ENeverno_Dannie {
    QString tekst;
};

/** A start-up check's ending on a fault: the box "Ошибка данных" with tekst, oshibka_dat set; false. */
bool Oshibka_Dannih(const QString &tekst);

/** Runs a start-up check that throws ENeverno_Dannie (or a helper's EPult) at the first fault it finds. A fault
 *  shows its box "Ошибка данных", sets oshibka_dat and gives false. */
bool Prov_Dannih(const std::function<void()> &proverka);

/** The checks before the tables are built: no block starts inside the header, and the counted drawing
 *  blocks (Data_Graph_Vid, Data_Graph_Fragm, Data_Graph_Lamp) hold all the records their counts name.
 *  A failed check shows "Неверный формат блока данных X в data.dat", sets oshibka_dat, returns false. */
bool Prov_Blokov_Do_Tablic();

/** The checks after the tables are built: the stations' line sections, the topology of every section, the
 *  signals to close, the route words and walks of both route tables, and the switch groups. A failed check
 *  shows its box "Ошибка данных" naming the block and the record, sets oshibka_dat and returns false. */
bool Prov_Dannih_Linii();

} // namespace pult
