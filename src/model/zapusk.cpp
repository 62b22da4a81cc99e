/** @file zapusk.cpp Start-up without windows: the file checks and the model part of the main window's creation. */
#include "model/zapusk.h"

#include "model/prov_linii.h"

#include "model/dannie.h"
#include "model/globals.h"
#include "model/porty.h"
#include "model/tablici.h"
#include "platform/sys/oshibka.h"
#include "platform/sys/sistema.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <exception>

namespace pult {

const QStringList nuzhnie_faili = {
    QStringLiteral("Pult.bmp"),      QStringLiteral("Data.dat"),      QStringLiteral("Sound\\Ring.wav"),
    QStringLiteral("Sound\\Msg.wav"), QStringLiteral("Sound\\Err.wav"),
};

int32_t speed_x = 0;
int32_t speed_x2 = 0;
std::function<bool()> vosstanovlenie_sostoyaniya;

namespace {

bool vosstanovleno = false; ///< the last creation restored a saved state

// The speed-graph columns belong to the run: a reset starts them anew, as the first start did.
[[maybe_unused]] const bool sbros_speed = Dobavit_Sbros([] { speed_x = speed_x2 = 0; });

constexpr int32_t versiya_programmi = 2096; ///< also the saved-state format version

/** A data error found by a step: the remaining steps are skipped. */
struct EOstanov {};

/** Runs one creation step that reports its own errors; false from it stops the creation. */
void Shag(bool ok)
{
    if (!ok || oshibka_dat) throw EOstanov{};
}

/** Whether anything stands under the name "Save.sav": a file, or something that is no readable file (a folder,
 *  a broken link), which is a damaged saved state and never a reason to start afresh. */
bool Sostoyanie_Est()
{
    const QFileInfo f(Put_Faila(QStringLiteral("Save.sav")));
    return f.exists() || f.isSymLink();
}

/** The temporary files of the program's writes ("Save.sav.tmp", "GID.bmp.tmp", …), letter case ignored: a start
 *  finds one only after a kill in the middle of a write. */
bool Vremennii_Fail(const QString &imya)
{
    static const QRegularExpression shablon(
        QStringLiteral("^(save(\\d\\d)?\\.sav|save\\.bak|save-err\\.sav|gid(_\\d+)?\\.bmp|pgd\\.bmp|speed\\.bmp|gdp\\.bmp)\\.tmp$"),
        QRegularExpression::CaseInsensitiveOption);
    return shablon.match(imya).hasMatch();
}

/** Removes what a kill left of a write: the last complete files stand beside it, and it is never read. */
void Udalit_Vremennie()
{
    const QDir kat(Rabochii_Katalog());
    for (const QString &imya : kat.entryList(QDir::Files | QDir::Hidden | QDir::System))
        if (Vremennii_Fail(imya)) QFile::remove(kat.filePath(imya));
}

/** The saved state, or without one the pictures that belong to it. */
void Shag_Sostoyaniya(const TSozdanie_Hooki &hooki)
{
    // The restore of "Save.sav" plugs in here; until it does, start-up is that of a fresh start.
    const std::function<bool()> &vosst = hooki.vosstanovlenie ? hooki.vosstanovlenie : vosstanovlenie_sostoyaniya;
    if (vosst && Sostoyanie_Est()) {
        Shag(vosst());
        vosstanovleno = true;
        Udalit_Vremennie();
        return;
    }
    Udalit_Vremennie();
    // A fresh start begins new graphs: the pictures of an earlier run would not match the new date.
    if (hooki.udalit_kartinki) {
        Udalit_Fail(QStringLiteral("GID.bmp"));
        Udalit_Fail(QStringLiteral("PGD.bmp"));
        Udalit_Fail(QStringLiteral("Speed.bmp"));
    }
    if (save_zag.size() < 18) save_zag.assign(18, 0);
}

/** The clock, the selection and the blink counter from the saved-state header (all zero at a fresh start). */
void Shag_Chasov()
{
    tek_chas = save_zag[2];
    tek_min = save_zag[3];
    tek_sek = save_zag[4];
    tek_desyat = save_zag[5];
    tek_den = save_zag[6] == 0 ? 1 : save_zag[6];
    tek_mes = save_zag[7] == 0 ? 1 : save_zag[7];
    vibr_stanz = save_zag[8];
    vibr_stanz_vremya = save_zag[9];
    vibr_stanz_faza = save_zag[10];
    mig_schet = save_zag[12];
    speed_x = save_zag[13] * 256 + save_zag[14];
}

/** The graphs' starting points: a new speed-graph column and a new line for every train on a new sheet. */
void Shag_Grafikov()
{
    if (!Fail_Est(QStringLiteral("Speed.bmp")) || Poezd.Count() == 0) {
        speed_x = tek_sek + 29;
        speed_x2 = 0;
    }
    if (!Fail_Est(QStringLiteral("GID.bmp"))) {
        for (size_t i = 0; i < Poezd.Count(); ++i) {
            TRec_Poezd *p = Poezd.GetItem(i);
            p->gid_sost = 0;
            p->gid_x = 0;
            p->gid_y = 0;
        }
    }
}

/** The steps in their order; a step's error ends them by EOstanov. */
void Shagi_Sozdaniya(const TSozdanie_Hooki &hooki)
{
    sohranenie = true;
    versiya = versiya_programmi;
    Randomize();
    Shag(Chtenie_Dannih(QStringLiteral("data.dat")));
    Shag(Prov_Nalichiya_Blokov());
    Shag(Prov_Blokov_Do_Tablic());
    Shag(Postroenie_Tablic());
    Shag(Prov_Dannih_Linii());
    if (hooki.prov_posle_tablic) Shag(hooki.prov_posle_tablic());
    Shag_Sostoyaniya(hooki);
    Shag_Chasov();
    mnoj_vremeni = 0;
    Shag_Grafikov();
    schet_sohr = 0;
}

/** An error nobody expected during the creation: a data error, shown as the exception hook shows it. */
void Neozhidannaya_Oshibka(const QString &tekst)
{
    oshibka_dat = true;
    Pokaz_Oshibki(Vid_Okna::Hook, QStringLiteral("Ошибка в data.dat"), tekst);
}

} // namespace

QString Prov_Failov_Tekst()
{
    for (const QString &imya : nuzhnie_faili) {
        if (Fail_Est(imya)) continue;
        return QStringLiteral("Отсутствует файл ") + imya.section(QLatin1Char('\\'), -1);
    }
    return {};
}

bool Prov_Failov()
{
    const QString tekst = Prov_Failov_Tekst();
    if (tekst.isEmpty()) return true;
    Soobsh_Oshibka(QStringLiteral("Ошибка!"), tekst);
    return false;
}

bool Sozdanie_Modeli(const TSozdanie_Hooki &hooki)
{
    vosstanovleno = false;
    if (oshibka_dat) return false;
    try {
        Shagi_Sozdaniya(hooki);
    } catch (const EOstanov &) {
        oshibka_dat = true;
    } catch (const EPult &e) {
        Neozhidannaya_Oshibka(e.Tekst());
    } catch (const std::exception &e) {
        Neozhidannaya_Oshibka(QString::fromUtf8(e.what()));
    }
    if (oshibka_dat) vosstanovleno = false;
    return !oshibka_dat;
}

bool Sostoyanie_Vosstanovleno() { return vosstanovleno; }

} // namespace pult
