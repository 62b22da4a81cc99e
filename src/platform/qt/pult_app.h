/** @file pult_app.h The application object: every event is delivered inside the exception hook. */
#pragma once

#include <QApplication>

namespace pult {

/** The program's QApplication. An error thrown by any event handler (a window, a key, a timer step, also
 *  one nested inside a selector box) ends that event only: it is handed to the exception hook and the event loop
 *  goes on. */
class TPult_App : public QApplication {
public:
    TPult_App(int &argc, char **argv);
    bool notify(QObject *poluchatel, QEvent *sobytie) override;
};

} // namespace pult
