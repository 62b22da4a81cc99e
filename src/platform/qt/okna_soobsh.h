/** @file okna_soobsh.h Message boxes on Qt: the error boxes of every form and the selector boxes. */
#pragma once

#include <QMessageBox>
#include <QSet>
#include <QString>
#include <QStringList>

namespace pult {

/** A text with the line breaks the data and the messages use ("\r\n", "\n\r", "\r") as Qt's "\n". */
QString Norm_Perevodi_Strok(const QString &tekst);

/** A message box of the program: kept above the console while it is open (sloi_okon.h), and placed when it is
 *  shown so that every box open can be read. */
class TKorobka : public QMessageBox {
public:
    TKorobka();

protected:
    void showEvent(QShowEvent *e) override;
};

/** Message boxes on QMessageBox. Error boxes are application-modal, on top, with the error (or warning)
 *  icon and the one button "ОК"; selector boxes are non-modal. Every box keeps the event loop and a pacer
 *  of its level running (see selektor.h), so simulated time runs on unless the step paused before showing
 *  it. */
class TOkna_Soobsh_Qt {
public:
    /** An error box (a warning box when preduprezhdenie); returns when it is closed. */
    void Oshibka(bool preduprezhdenie, const QString &zagolovok, const QString &tekst);
    /** A selector box; returns the index of the button pressed, or -1 when it was closed otherwise. */
    int Selektor(const QString &zagolovok, const QString &tekst, const QStringList &knopki);
    /** The icon of a selector box. */
    enum class Ikona { Info, Oshibka, Vopros };
    /** The same with the icon given. */
    int Selektor(const QString &zagolovok, const QString &tekst, const QStringList &knopki, Ikona ikona);

    /** Error boxes actually opened so far (a repeat of an open box is not opened again). */
    int Pokazano() const { return pokazano_; }

private:
    QSet<QString> otkritie_; ///< caption and text of every error box open now
    int pokazano_ = 0;
};

} // namespace pult
