/** @file pult_app.cpp The application object with the exception hook around every event. */
#include "platform/qt/pult_app.h"

#include "platform/qt/oshibka_prilozh.h"
#include "platform/qt/podskazki.h"

#include <utility>

namespace pult {

namespace {
std::function<void(const QString &)> obrabotchik_oshibok; ///< the program's exception hook
} // namespace

void Ust_Obrabotchik_Oshibok(std::function<void(const QString &tekst)> obrabotchik)
{
    obrabotchik_oshibok = std::move(obrabotchik);
}

void Obrab_Oshibki(const QString &tekst)
{
    if (obrabotchik_oshibok) obrabotchik_oshibok(tekst);
}

TPult_App::TPult_App(int &argc, char **argv) : QApplication(argc, argv) { Podkl_Zaderjku_Podskazki(); }

bool TPult_App::notify(QObject *poluchatel, QEvent *sobytie)
{
    bool rez = false;
    Vipolnit_S_Perehvatom([&] { rez = QApplication::notify(poluchatel, sobytie); });
    return rez;
}

} // namespace pult
