/** @file okna_soobsh.cpp Error and selector boxes on QMessageBox. */
#include "platform/qt/okna_soobsh.h"

#include "platform/qt/selektor.h"
#include "platform/qt/sloi_okon.h"

#include <QAbstractButton>
#include <QMessageBox>
#include <QPushButton>

namespace pult {

QString Norm_Perevodi_Strok(const QString &tekst)
{
    QString t = tekst;
    t.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    t.replace(QStringLiteral("\n\r"), QStringLiteral("\n"));
    t.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    return t;
}

TKorobka::TKorobka() { Derzhat_Nad_Pultom(this, Vid_Verhnego::Korobka); }

void TKorobka::showEvent(QShowEvent *e)
{
    // The box has its size only now; it is placed before it is mapped, so it never shows anywhere else.
    QMessageBox::showEvent(e);
    Razmestit_Korobku(this);
}

void TOkna_Soobsh_Qt::Oshibka(bool preduprezhdenie, const QString &zagolovok, const QString &tekst)
{
    // A box shown without a pause (a code that has no text, a track without a name) can be asked for again
    // by steps running nested while it is open: one box of a text is enough.
    const QString klyuch = zagolovok + QChar(0) + tekst;
    if (otkritie_.contains(klyuch)) return;
    otkritie_.insert(klyuch);
    ++pokazano_;

    TKorobka okno;
    okno.setWindowTitle(zagolovok);
    okno.setText(Norm_Perevodi_Strok(tekst));
    okno.setIcon(preduprezhdenie ? QMessageBox::Warning : QMessageBox::Critical);
    QPushButton *ok = okno.addButton(QStringLiteral("ОК"), QMessageBox::AcceptRole);
    okno.setDefaultButton(ok);
    okno.setEscapeButton(ok);
    // Modal to the whole application and above every window, so that nothing can resume the simulation
    // behind it; the boxes have no owner window.
    okno.setWindowModality(Qt::ApplicationModal);
    okno.setWindowFlag(Qt::WindowStaysOnTopHint, true);
    struct TZakrit {
        QSet<QString> &s;
        const QString &k;
        ~TZakrit() { s.remove(k); }
    } zakrit{otkritie_, klyuch};
    // Boxes keep the event loop running: a box shown from a step without a pause lets time run on as the
    // console always did (a box after a pause runs nothing, the running flag is off).
    TPacer_Urovnya pacer;
    okno.exec();
}

int TOkna_Soobsh_Qt::Selektor(const QString &zagolovok, const QString &tekst, const QStringList &knopki)
{
    return Selektor(zagolovok, tekst, knopki, Ikona::Info);
}

int TOkna_Soobsh_Qt::Selektor(const QString &zagolovok, const QString &tekst, const QStringList &knopki, Ikona ikona)
{
    TKorobka okno;
    okno.setWindowTitle(zagolovok);
    okno.setText(Norm_Perevodi_Strok(tekst));
    okno.setIcon(ikona == Ikona::Oshibka  ? QMessageBox::Critical
                 : ikona == Ikona::Vopros ? QMessageBox::Question
                                          : QMessageBox::Information);
    QList<QAbstractButton *> spisok;
    for (int i = 0; i < knopki.size(); ++i)
        spisok.push_back(okno.addButton(knopki[i], i == 0 ? QMessageBox::AcceptRole : QMessageBox::RejectRole));
    if (spisok.isEmpty()) spisok.push_back(okno.addButton(QStringLiteral("ОК"), QMessageBox::AcceptRole));
    okno.setDefaultButton(qobject_cast<QPushButton *>(spisok.first()));
    okno.setWindowFlag(Qt::WindowStaysOnTopHint, true); // not lost behind the full-screen console
    Jdat_Okna(&okno);
    return static_cast<int>(spisok.indexOf(okno.clickedButton()));
}

} // namespace pult
