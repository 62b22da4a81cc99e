/** @file porty_qt.h The model's message and sound ports on the platform's boxes and players. */
#pragma once

#include "model/porty.h"
#include "platform/qt/okna_soobsh.h"
#include "platform/qt/zvuk_qt.h"

namespace pult {

/** The message port: error boxes and selector boxes on QMessageBox. */
class TPort_Soobsh_Qt : public TPort_Soobsh {
public:
    void Pokazat(Vid_Okna vid, const QString &zagolovok, const QString &tekst) override
    {
        okna_.Oshibka(vid == Vid_Okna::Preduprezhdenie, zagolovok, tekst);
    }
    int Selektor(const QString &zagolovok, const QString &tekst, const QStringList &knopki) override
    {
        return okna_.Selektor(zagolovok, tekst, knopki);
    }
    int Selektor_Ikona(const QString &zagolovok, const QString &tekst, const QStringList &knopki,
                       Ikona_Okna ikona) override
    {
        using I = TOkna_Soobsh_Qt::Ikona;
        return okna_.Selektor(zagolovok, tekst, knopki,
                              ikona == Ikona_Okna::Oshibka  ? I::Oshibka
                              : ikona == Ikona_Okna::Vopros ? I::Vopros
                                                            : I::Info);
    }
    /** Error boxes actually opened so far (a repeat of an open box is not opened again). */
    int Pokazano() const { return okna_.Pokazano(); }

private:
    TOkna_Soobsh_Qt okna_;
};

/** The sound port on Qt Multimedia. */
class TPort_Zvuk_Qt : public TPort_Zvuk {
public:
    bool Est_Ustroistvo() override { return zvuk_.Est_Ustroistvo(); }
    void Igrat(const QString &fail) override { zvuk_.Igrat(fail); }

private:
    TZvuk_Qt zvuk_;
};

} // namespace pult
