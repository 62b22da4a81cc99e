/** @file pult_app.cpp The application object with the exception hook around every event. */
#include "platform/qt/pult_app.h"

#include "platform/qt/oshibka_prilozh.h"

namespace pult {

TPult_App::TPult_App(int &argc, char **argv) : QApplication(argc, argv) {}

bool TPult_App::notify(QObject *poluchatel, QEvent *sobytie)
{
    bool rez = false;
    Vipolnit_S_Perehvatom([&] { rez = QApplication::notify(poluchatel, sobytie); });
    return rez;
}

} // namespace pult
