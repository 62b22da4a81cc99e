/** @file okna_soobsh.h Message boxes on Qt: the error boxes of every form and the selector boxes. */
#pragma once

#include "model/porty.h"

#include <QSet>
#include <QString>

namespace pult {

/** A text with the line breaks the data and the messages use ("\r\n", "\n\r", "\r") as Qt's "\n". */
QString Norm_Perevodi_Strok(const QString &tekst);

/** The message port on QMessageBox. Error boxes are application-modal, on top, with the error icon and the
 *  one button "ОК"; selector boxes are non-modal. Every box keeps the event loop and a pacer of its level
 *  running (see selektor.h), so simulated time runs on unless the step paused before showing it. */
class TPort_Soobsh_Qt : public TPort_Soobsh {
public:
    void Pokazat(Vid_Okna vid, const QString &zagolovok, const QString &tekst) override;
    int Selektor(const QString &zagolovok, const QString &tekst, const QStringList &knopki) override;

    /** Error boxes actually opened so far (a repeat of an open box is not opened again). */
    int Pokazano() const { return pokazano_; }

private:
    QSet<QString> otkritie_; ///< caption and text of every error box open now
    int pokazano_ = 0;
};

} // namespace pult
