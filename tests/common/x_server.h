/** @file x_server.h Tests on a real X server of their own (an Xvfb, no window manager): the server is started by
 *  the main() of x_server.cpp, keys and pointer go through xdotool, and a test waits for the program to react. */
#pragma once

#include <QApplication>
#include <QGuiApplication>
#include <QWidget>
#include <QWindow>
#include <QElapsedTimer>
#include <QProcess>
#include <QStringList>
#include <QThread>

namespace pult::test {

/** An X server of the test's own runs and xdotool is there; without them the tests skip. */
extern bool est_x;

/** Runs xdotool with these arguments on the test's display. */
inline void Xdotool(const QStringList &arg) { QProcess::execute(QStringLiteral("xdotool"), arg); }

/** Lets the program work until usl holds, at most ms (10 s by default: the machine may be busy with other tests). */
template <class F>
bool Jdat(F usl, int ms = 10000)
{
    QElapsedTimer t;
    t.start();
    while (!usl() && t.elapsed() < ms) {
        QApplication::processEvents(QEventLoop::AllEvents, 20);
        QThread::msleep(5);
    }
    return usl();
}

/** Activates window w and lets the program work until w has the keyboard; false when it does not come. */
inline bool Aktivirovat(QWidget *w)
{
    w->activateWindow();
    return Jdat([w] { return QGuiApplication::focusWindow() == w->windowHandle(); });
}

/** Lets the program work for a while. */
inline void Podojdat(int ms)
{
    QElapsedTimer t;
    t.start();
    while (t.elapsed() < ms) QApplication::processEvents(QEventLoop::AllEvents, 10);
}

} // namespace pult::test
