/** @file selektor.cpp Waiting for a box with a pacer timer of its own nesting level. */
#include "platform/qt/selektor.h"


#include <QDialog>
#include <QEventLoop>
#include <QPointer>

namespace pult {

namespace {
int glubina_selektora = 0;
std::function<void()> sobytie_pacera; ///< the loop's timer event, empty until the program hands it in
} // namespace

void Ust_Sobytie_Pacera(std::function<void()> sobytie) { sobytie_pacera = std::move(sobytie); }

int Glubina_Selektora() { return glubina_selektora; }

TPacer_Urovnya::TPacer_Urovnya()
{
    ++glubina_selektora;
    taimer_.setTimerType(Qt::PreciseTimer);
    taimer_.setInterval(1);
    QObject::connect(&taimer_, &QTimer::timeout, [] {
        if (sobytie_pacera) sobytie_pacera();
    });
    taimer_.start();
}

TPacer_Urovnya::~TPacer_Urovnya()
{
    taimer_.stop();
    --glubina_selektora;
}

int Jdat_Okna(QDialog *okno)
{
    QPointer<QDialog> ukaz(okno);
    QEventLoop cikl;
    QObject::connect(okno, &QDialog::finished, &cikl, &QEventLoop::quit);
    QObject::connect(okno, &QObject::destroyed, &cikl, &QEventLoop::quit);

    okno->setWindowModality(Qt::NonModal);
    okno->setModal(false);
    okno->show();
    {
        TPacer_Urovnya pacer;
        if (okno->isVisible()) cikl.exec();
    }
    if (!ukaz) return QDialog::Rejected;
    if (ukaz->isVisible()) ukaz->hide(); // the application is quitting: the loop ended with the box open
    return ukaz->result();
}

} // namespace pult
