/** @file porty.cpp The ports in use and the helpers that go through them. */
#include "model/porty.h"

#include "model/globals.h"

namespace pult {

// Error boxes of every form funnel into one call on the message port; sound and repaint requests
// test their own port pointers.
TPorty porty;

void Pokaz_Oshibki(Vid_Okna vid, const QString &zagolovok, const QString &tekst)
{
    if (porty.soobsh) porty.soobsh->Pokazat(vid, zagolovok, tekst);
}

void Soobsh_Oshibka(const QString &zagolovok, const QString &tekst) { Pokaz_Oshibki(Vid_Okna::Svoe, zagolovok, tekst); }

void Soobsh_Error(const QString &tekst) { Pokaz_Oshibki(Vid_Okna::Standart, QStringLiteral("Error"), tekst); }

void Soobsh_Oshibka_Shaga(const QString &zagolovok, const QString &tekst)
{
    // The pause comes first because Pokazat returns only once the box is closed; it is requested
    // even when no message port is set.
    Pauza_Esli_Idet();
    Soobsh_Oshibka(zagolovok, tekst);
}

void Soobsh_Error_Shaga(const QString &tekst)
{
    Pauza_Esli_Idet();
    Soobsh_Error(tekst);
}

void Igrat_Zvuk(const QString &fail)
{
    // The null test must precede the device query.
    if (porty.zvuk && porty.zvuk->Est_Ustroistvo()) porty.zvuk->Igrat(fail);
}

void Obnovit_Ekran()
{
    if (porty.ekran) porty.ekran->Obnovit();
}

} // namespace pult
