/** @file oshibka_prilozh.h The application-wide exception hook: what an error that nobody caught does.
 *
 * Every event handler runs inside TPult_App::notify (pult_app.h), which hands such an error to AppError.
 * Start-up runs the main window's creation steps inside Vipolnit_S_Perehvatom with sozdanie_form1 set, so
 * that an error there counts as a data error. */
#pragma once

#include "platform/sys/oshibka.h"

#include <QString>
#include <exception>
#include <functional>

namespace pult {

/** Writes the in-memory saved state unchanged to "save-err.sav" and returns true when it was written.
 *  Empty until the saved state exists; the saved-state code plugs itself in. */
extern std::function<bool()> zapis_save_err;

/** True while the main window's creation steps run: an unhandled error then sets oshibka_dat. */
extern bool sozdanie_form1;

/** The hook for one unhandled error with text tekst. Running simulation: "save-err.sav" written, the
 *  simulation paused, box "Программная ошибка"; otherwise box "Ошибка в data.dat" (and a data error while
 *  the main window is created). The event in which the error happened is then abandoned. */
void AppError(const QString &tekst);

/** Runs f; an error escaping from it goes to AppError. Returns false when f ended by an error. */
template <class F>
bool Vipolnit_S_Perehvatom(F &&f)
{
    try {
        f();
        return true;
    } catch (const EPult &e) {
        AppError(e.Tekst());
    } catch (const std::exception &e) {
        AppError(QString::fromUtf8(e.what()));
    } catch (...) {
        AppError(QStringLiteral("Неизвестная программная ошибка"));
    }
    return false;
}

} // namespace pult
