/** @file sohranenie.h The saved state: its in-memory image of thirteen tagged sections, "Save.sav" with its
 *  earlier copies, "save-err.sav", and the restore at start-up.
 *
 * The image is rebuilt every simulated second; every N simulated minutes and at close it is written to
 * "Save.sav" through a temporary file, so that a crash at any moment leaves the last complete state. The
 * reader compares every section's tag and checks every field that is used as an index or a state before
 * anything goes into the live tables: a damaged or foreign file is refused whole and nothing is changed. */
#pragma once

#include <QByteArray>
#include <QString>
#include <cstdint>
#include <functional>

namespace pult {

constexpr int kol_razdelov_sohr = 13; ///< sections of the saved state
constexpr int dlina_tega = 16;        ///< bytes of a section's tag
constexpr int dlina_zap_poezd = 80;   ///< bytes of a train record
constexpr int max_zapisei_sohr = 255; ///< trains, route requests and set routes the format can count
constexpr int versiya_min = 2088;     ///< the oldest saved-state version that is read
constexpr int versiya_max = 2096;     ///< the newest (this program's)

/** The in-memory image of the last rebuild ("save-err.sav" receives it unchanged); until the first rebuild
 *  the file that was read at start-up, or nothing. */
extern QByteArray save_stream;

/** The tag of section n: its number in decimal, filled on the left with "-" to 16 characters. */
QByteArray Teg_Razdela(int n);

/** What the windows plug in; any may be empty. */
struct TSohr_Porty {
    /** Setting bytes 0, 1, 3..19 and 23 refreshed from the settings window's controls. */
    std::function<void()> obnovit_nastr;
    /** Runs f with the highlight of the selected station taken off and put back after, all without a repaint
     *  on screen in between, so that the lamp states in the image are those without the highlight. */
    std::function<void(const std::function<void()> &f)> bez_podsveta;
    /** The phase of the flashing lamps (header byte 11), kept by the display. */
    std::function<int()> faza_miganiya;
};
extern TSohr_Porty sohr_porty;

/** The image of the current state, as every rebuild makes it: the setting bytes refreshed, the queue number
 *  and position stamped into every queued train, the highlight left out of the lamps, the duty officers'
 *  markers of a box on screen written as the state after the box. More than 255 trains, route requests or set
 *  routes cannot be counted in the format: that throws, and nothing is built. */
QByteArray Postroit_Obraz();

/** Rebuilds the image into save_stream; with pisat (and sohranenie on) also sets the earlier copies aside and
 *  writes "Save.sav" and, through the plotting port, "GID.bmp". A state that the reader would refuse (a fault
 *  of the program) is not written: that throws, and the last "Save.sav" stays. A failed write throws (the
 *  exception hook shows it); "Save.sav" and every earlier copy are then as they were. */
void Sohr_Sostoyanie(bool pisat);

/** Writes save_stream unchanged to "save-err.sav"; false when that failed or there is no image yet. */
bool Zapisat_Save_Err();

/** Why a saved state was refused. */
enum class Otkaz_Sohr {
    Net,     ///< accepted
    Format,  ///< "Неверный формат файла загрузки."
    Versiya, ///< the long message asking to delete the saved files
};

/** The message box text of a refusal ("" for Net). */
QString Tekst_Otkaza(Otkaz_Sohr o);

/** Checks a saved state against the tables of the line data read, changing nothing. When opisanie is given it
 *  receives what was wrong (for tests and logs, not shown to the user). */
Otkaz_Sohr Prov_Obraz(const QByteArray &baity, QString *opisanie = nullptr);

/** Checks a saved state and, only when it is accepted, puts it into the live tables: the header into save_zag,
 *  the settings, lamps, sections, switches, line sections, flashing lamps, requests, set routes, stations,
 *  task slots, switch groups and the trains (queued ones into their approach queues, in their saved order). */
Otkaz_Sohr Zagruzit_Obraz(const QByteArray &baity, QString *opisanie = nullptr);

/** The restore step of start-up: reads "Save.sav" into save_stream and the live tables. A refused file is
 *  shown in a box "Ошибка!", sets oshibka_dat and returns false; the file stays as it is. */
bool Vosst_Sostoyanie();

/** Moves the earlier copies on once a new "Save.sav" is in place: with numbered copies on (setting byte 3) the
 *  copies SaveNN.sav move up by one up to N (setting byte 5) and Save01.sav becomes the state that was replaced,
 *  kept aside before the write under its temporary name; otherwise Save.bak does. */
void Povorot_Kopii();

/** Plugs the saved state in: the restore step of start-up, the loop's per-second rebuild and periodic write,
 *  and the exception hook's "save-err.sav". */
void Podkl_Sohranenie();

} // namespace pult
