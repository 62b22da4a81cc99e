/** @file selektor.cpp Waiting for a non-modal box with a pacer timer of its own nesting level. */
#include "platform/qt/selektor.h"

#include "interlocking/sim_loop.h"
#include "model/globals.h"

#include <QDialog>
#include <QEventLoop>
#include <QPointer>
#include <QTimer>

namespace pult {

namespace {
int glubina_selektora = 0;

/** Counts an open box for as long as its loop runs, also when it ends by an exception. */
struct TSchet_Selektora {
    TSchet_Selektora() { ++glubina_selektora; }
    ~TSchet_Selektora() { --glubina_selektora; }
};
} // namespace

int Glubina_Selektora() { return glubina_selektora; }

int Jdat_Okna(QDialog *okno)
{
    TSchet_Selektora schet;
    QPointer<QDialog> ukaz(okno);
    QEventLoop cikl;
    QObject::connect(okno, &QDialog::finished, &cikl, &QEventLoop::quit);
    QObject::connect(okno, &QObject::destroyed, &cikl, &QEventLoop::quit);

    QTimer pacer;
    pacer.setTimerType(Qt::PreciseTimer);
    pacer.setInterval(1);
    QObject::connect(&pacer, &QTimer::timeout, [] {
        if (timer1_vkl) Timer1Timer();
    });

    okno->setWindowModality(Qt::NonModal);
    okno->setModal(false);
    okno->show();
    pacer.start();
    if (okno->isVisible()) cikl.exec();
    pacer.stop();
    if (!ukaz) return QDialog::Rejected;
    if (ukaz->isVisible()) ukaz->hide(); // the application is quitting: the loop ended with the box open
    return ukaz->result();
}

} // namespace pult
