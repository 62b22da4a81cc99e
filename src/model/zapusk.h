/** @file zapusk.h Start-up without windows: the file checks and the model part of the main window's creation. */
#pragma once

#include <QString>
#include <QStringList>
#include <cstdint>
#include <functional>

namespace pult {

/** The files the program cannot start without, in the order they are checked ("\" read as "/"). */
extern const QStringList nuzhnie_faili;

/** The message for the first required file missing from the working directory ("Отсутствует файл Ring.wav",
 *  the name without its folder, letter case ignored); empty when all are there. */
QString Prov_Failov_Tekst();
/** The start-up file check: the first missing file is shown in a box "Ошибка!"; false then. */
bool Prov_Failov();

/** The speed-graph columns (the speed-graph window draws with them): speed_x from the saved-state header or
 *  set at start-up, speed_x2 the column of the last plotted point. */
extern int32_t speed_x;
extern int32_t speed_x2;

/** The restore of the saved state from "Save.sav" (the saved-state code plugs itself in here): returns false when
 *  it reported a format error. While it is empty, start-up behaves as without "Save.sav". */
extern std::function<bool()> vosstanovlenie_sostoyaniya;

/** Steps of the main window's creation that belong to other subsystems; an empty hook is skipped. */
struct TSozdanie_Hooki {
    /** After the tables are built: further checks of the data (the display's lamp and section numbers).
     *  Returns false when it reported a data error. */
    std::function<bool()> prov_posle_tablic;
    /** Restores the saved state from "Save.sav" in place of vosstanovlenie_sostoyaniya (tests); returns false
     *  when it reported a format error. */
    std::function<bool()> vosstanovlenie;
    /** Without "Save.sav", delete the graph pictures of the last run (a fresh start). The layout constructor's
     *  reload of the line deletes nothing. */
    bool udalit_kartinki = true;
};

/** The main window's creation steps that need no window, in their order: sohranenie, versiya, the random
 *  seed, data.dat read and checked, the tables built, the saved state restored (or, without one, "GID.bmp",
 *  "PGD.bmp" and "Speed.bmp" deleted; anything under the name "Save.sav" that is no readable file is a damaged
 *  state, refused, not a fresh start), what a kill left of a write removed unread ("Save.sav.tmp",
 *  "GID.bmp.tmp", …), the clock and selection from the header, real-time speed, the speed
 *  graph's column, the train plotting fields and the autosave counter. The first step that reports an error
 *  sets oshibka_dat and skips the rest; an unhandled error inside counts as a data error and is shown with
 *  the caption "Ошибка в data.dat". Nothing is written or deleted before the data has passed every check.
 *  Returns true when all steps ran. */
bool Sozdanie_Modeli(const TSozdanie_Hooki &hooki = {});

/** True when the last Sozdanie_Modeli restored a saved state (the simulation then starts at once, without the
 *  date window). */
bool Sostoyanie_Vosstanovleno();

} // namespace pult
