/** @file x_server.h Tests on a real X server of their own (an Xvfb, no window manager): the server is started by
 *  the main() of x_server.cpp, keys and pointer go through xdotool, and a test waits for the program to react. */
#pragma once

#include <QApplication>
#include <QGuiApplication>
#include <QWidget>
#include <QWindow>
#include <QElapsedTimer>
#include <QList>
#include <QProcess>
#include <QRect>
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

/** A top-level window of the display as xwininfo lists it. */
struct TOkno_X {
    quint64 id = 0;   ///< the X window
    QString imya;     ///< its title
    QString klass;    ///< its resource name (the program's name)
    QRect r;          ///< its place on the screen, without a window manager's frame
};

/** The top-level windows of the display from the topmost down, mapped or not (xwininfo -root -children); empty
 *  when xwininfo is not there. */
QList<TOkno_X> Okna_X();
/** Whether xwininfo, which reads the stacking order, is there. */
bool Est_Xwininfo();
/** Whether the X window is mapped and viewable. */
bool Pokazano_X(quint64 id);
/** The place of the X window id in the stacking order (0 the topmost), -1 when it is not a top-level window. */
int Mesto_X(const QList<TOkno_X> &okna, quint64 id);
/** The mapped windows of the program klass whose title begins with nachalo, from the topmost down. */
QList<TOkno_X> Pokazannie_X(const QString &klass, const QString &nachalo);

} // namespace pult::test
