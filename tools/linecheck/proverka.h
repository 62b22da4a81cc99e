/** @file proverka.h The line checker: rules over data.dat (read by the program's own reader) and Pult.bmp. */
#pragma once

#include <QString>
#include <vector>

namespace linecheck {

/** The findings of one run: every failed rule with where it failed. */
struct TOtchet {
    int oshibok = 0;
    int pravil = 0;
    /** Counts a rule check; prints "FAIL rule: text" when it does not hold. */
    bool Prov(bool ok, const char *pravilo, const QString &tekst);
};

/** The data rules (file, header, references, topology, signals, kilometres, duty officers, timetable).
 *  The file must have been read into mas_dat already. syroi = the raw bytes of data.dat. */
void Prov_Dannie(TOtchet &o, const QByteArray &syroi);
/** The drawing rules of Pult.bmp against the fragments, lamps and views of the data. */
void Prov_Kartinka(TOtchet &o, const QString &fail_bmp);

/** The composition rule: the program's own diagram of every view, with and without every block section
 *  shown, places each lamp where its fragment says and wholly inside the diagram, on a glyph. */
void Prov_Kompoziciya(TOtchet &o, const QString &fail_bmp);

/** The interlocking rules, proved by the program's own interlocking on the loaded line: every shunting route
 *  sets and locks its walk, and the switches of a group wait for the group's other section. */
void Prov_Zamikanie(TOtchet &o);

/** The other files of the set: the duty officers' recorded phrases by voice, nothing that belongs to a run. */
void Prov_Faili(TOtchet &o);

} // namespace linecheck
