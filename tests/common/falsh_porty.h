/** @file falsh_porty.h Stand-ins for the message-box, sound and screen ports that record what was asked of them. */
#pragma once

#include "model/porty.h"

#include <QList>
#include <QString>
#include <QStringList>

namespace pult::test {

/** One message box as it was asked for. */
struct TOkno {
    Vid_Okna vid;
    QString zagolovok;
    QString tekst;
};

/** Records every message box, sound and repaint request and the pause label; plugs itself into porty. */
struct TFalsh_Porty : TPort_Soobsh, TPort_Zvuk, TPort_Ekran {
    QList<TOkno> okna;      ///< the boxes in order
    QStringList soobsh;     ///< the same boxes as "title: text"
    QStringList zvuki;      ///< the sound files played
    bool ustroistvo = true; ///< whether a sound device is there
    int obnovleniya = 0;    ///< repaint requests
    QString label_pause;    ///< the last pause label shown
    int label_raz = 0;      ///< how often the label was set

    void Pokazat(Vid_Okna vid, const QString &zag, const QString &tekst) override
    {
        okna.append({vid, zag, tekst});
        soobsh << zag + QStringLiteral(": ") + tekst;
    }
    bool Est_Ustroistvo() override { return ustroistvo; }
    void Igrat(const QString &fail) override { zvuki << fail; }
    void Obnovit() override { ++obnovleniya; }
    void Ust_Label_Pause(const QString &tekst) override
    {
        label_pause = tekst;
        ++label_raz;
    }

    /** Forgets what was recorded (the device setting stays). */
    void Ochistit()
    {
        okna.clear();
        soobsh.clear();
        zvuki.clear();
        obnovleniya = 0;
        label_pause.clear();
        label_raz = 0;
    }
    /** Puts this in place of every port. */
    void Podkl()
    {
        porty.soobsh = this;
        porty.zvuk = this;
        porty.ekran = this;
    }
};

} // namespace pult::test
