/** @file oshibka_prilozh.h Catching what an event handler did not: every such error goes to one handler.
 *
 * Every event handler runs inside TPult_App::notify (pult_app.h), which runs it in Vipolnit_S_Perehvatom.
 * The program hands in the handler once at start-up; without one an error is only swallowed. */
#pragma once

#include "platform/sys/oshibka.h"

#include <QString>
#include <exception>
#include <functional>

namespace pult {

/** The handler of every error caught by Vipolnit_S_Perehvatom (the program's exception hook). */
void Ust_Obrabotchik_Oshibok(std::function<void(const QString &tekst)> obrabotchik);
/** Hands one caught error's text to the handler (nothing without one). */
void Obrab_Oshibki(const QString &tekst);

/** Runs f; an error escaping from it goes to the handler. Returns false when f ended by an error. */
template <class F>
bool Vipolnit_S_Perehvatom(F &&f)
{
    try {
        f();
        return true;
    } catch (const EPult &e) {
        Obrab_Oshibki(e.Tekst());
    } catch (const std::exception &e) {
        Obrab_Oshibki(QString::fromUtf8(e.what()));
    } catch (...) {
        Obrab_Oshibki(QStringLiteral("Неизвестная программная ошибка"));
    }
    return false;
}

} // namespace pult
