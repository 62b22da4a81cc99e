/** @file oshibka_programmi.h What an error that nobody caught does: the decision of the exception hook.
 *
 * The application hands every error that escapes an event handler to AppError (the platform's catching
 * wrapper is wired to it at start-up). Start-up runs the main window's creation steps with sozdanie_form1
 * set, so that an error there counts as a data error. */
#pragma once

#include <QString>
#include <functional>

namespace pult {

/** Writes the in-memory saved state unchanged to "save-err.sav" and returns true when it was written.
 *  Empty until the saved state exists; the saved-state code plugs itself in. */
extern std::function<bool()> zapis_save_err;

/** True while the main window's creation steps run: an unhandled error then sets oshibka_dat. */
extern bool sozdanie_form1;

/** The hook for one unhandled error with text tekst. Running simulation: "save-err.sav" written (when the
 *  saved state can write it), the simulation paused, box "Программная ошибка" that tells whether the file
 *  was written; otherwise box "Ошибка в data.dat" (and a data error while the main window is created). */
void AppError(const QString &tekst);

} // namespace pult
