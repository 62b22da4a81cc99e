/** @file soobsh_selektor.cpp Selector messages: the voice choice, the addressing words and the box. */
#include "model/soobsh_selektor.h"

#include "model/globals.h"
#include "model/pomoshniki.h"
#include "model/porty.h"
#include "model/sim_loop.h"
#include "model/stanz_po_kodu.h"
#include "platform/sys/sistema.h"

#include <QStringList>

namespace pult {

namespace {

// Turns a staff message into a sound, a prefixed text and a box, and reduces the answer to a bool.
// Soobsh_Selektor drives the flow: Vibor_Zvuka picks the file, the audio port starts it,
// Tekst_Selektor adds the speaker, and the box gives back the index of the pressed button. Both
// helpers read the addressee: its last two digits select the station for the voice, while values
// from 100 up also select the speaker for the text. A code without a station record falls back to
// the chime.
constexpr size_t bait_golos = 11;  ///< setting byte of "ДСП вызывают голосом"
constexpr int max_fraz = 999;      ///< phrases looked for in one folder at most

// The size check makes settings that are not filled yet count as voice off.
bool Golos_Vkl() { return mas_nastr.size() > bait_golos && mas_nastr[bait_golos] != 0; }

/** The folder of station s's recorded phrases ("Sound\07\woman\"), or "" when the station has no voice. */
QString Katalog_Fraz(int s)
{
    const TRec_Stanz *st = Stanz_Po_Kodu(s);
    if (!st || st->golos_dsp == 0) return {};
    return QStringLiteral("Sound\\") + Dopoln_Stroku(QString::number(s), QLatin1Char('0'), 2) + QLatin1Char('\\') +
           (st->golos_dsp == 2 ? QStringLiteral("man\\") : QStringLiteral("woman\\"));
}

QString Fraza(const QString &katalog, int k) { return katalog + QStringLiteral("disp%1.wav").arg(k); }

} // namespace

QString Vibor_Zvuka(int adresat, int zvuk)
{
    if (zvuk != Zvuk_Selektor::Soobsh && zvuk != Zvuk_Selektor::Oshibka) return {};
    if (!porty.zvuk || !porty.zvuk->Est_Ustroistvo()) return {};
    if (zvuk == Zvuk_Selektor::Oshibka) return QString::fromLatin1(fail_oshibki);
    QString fail = QString::fromLatin1(fail_soobsh);
    if (!Golos_Vkl() || adresat <= 0) return fail;
    // Both 7 and 107 give station 7; 100 gives 0, which has no record and so keeps the chime.
    const QString katalog = Katalog_Fraz(adresat % 100);
    if (katalog.isEmpty()) return fail;
    // Phrases must be numbered from 1 without gaps: with disp1, disp2 and disp4 present, n stops
    // at 2 and disp4 is never drawn.
    int n = 0;
    while (n < max_fraz && Fail_Est(Fraza(katalog, n + 1))) ++n;
    if (n > 0) fail = Fraza(katalog, Random(n) + 1);
    return fail;
}

QString Tekst_Selektor(const QString &tekst, int adresat)
{
    if (adresat <= 0) return tekst;
    if (adresat < 100) return QStringLiteral("Диспетчер, ") + tekst;
    const int s = adresat - 100;
    const TRec_Stanz *st = Stanz_Po_Kodu(s);
    if (!st || (st->golos_dsp != 1 && st->golos_dsp != 2)) return tekst;
    return (st->golos_dsp == 1 ? QStringLiteral("Диспетчер, дежурная ") : QStringLiteral("Диспетчер, дежурный ")) +
           Imya_Stanz(s) + tekst;
}

bool Soobsh_Selektor(const QString &tekst, uint8_t adresat, uint8_t vid, uint8_t zvuk)
{
    ActionMinusExecute();
    const QString fail = Vibor_Zvuka(adresat, zvuk);
    // A non-empty name means that Vibor_Zvuka found an audio port, so the pointer is not tested
    // again.
    if (!fail.isEmpty()) porty.zvuk->Igrat(fail);

    QStringList knopki;
    Ikona_Okna ikona = Ikona_Okna::Info;
    switch (vid) {
    case Vid_Selektor::Info:
        knopki = {QStringLiteral("ОК")};
        if (zvuk == Zvuk_Selektor::Oshibka) ikona = Ikona_Okna::Oshibka;
        break;
    case Vid_Selektor::Ok_Otmena:
        knopki = {QStringLiteral("ОК"), QStringLiteral("Отмена")};
        break;
    case Vid_Selektor::Da_Net:
        knopki = {QStringLiteral("Да"), QStringLiteral("Нет")};
        ikona = Ikona_Okna::Vopros;
        break;
    default:
        // The sound has already been started here, so an unknown kind can be heard although no box
        // appears.
        return false;
    }
    if (!porty.soobsh) return false;
    const int otvet = porty.soobsh->Selektor_Ikona(QStringLiteral("Селектор"), Tekst_Selektor(tekst, adresat), knopki, ikona);
    // Button 0 is the first entry of knopki, OK or Yes; an Info box gives false even for its OK.
    return vid != Vid_Selektor::Info && otvet == 0;
}

} // namespace pult
