/** @file oshibka_programmi.cpp The exception hook's decisions. */
#include "model/oshibka_programmi.h"

#include "model/globals.h"
#include "model/porty.h"

namespace pult {

std::function<bool()> zapis_save_err;
bool sozdanie_form1 = false;

namespace {

/** What became of "save-err.sav". */
enum class Save_Err { Net_Zapisi, Zapisan, Ne_Zapisan };

/** Writes "save-err.sav" when the saved state can. */
Save_Err Zapisat_Save_Err()
{
    if (!zapis_save_err) return Save_Err::Net_Zapisi; // nothing that could write it: nothing to report
    try {
        return zapis_save_err() ? Save_Err::Zapisan : Save_Err::Ne_Zapisan;
    } catch (...) {
        return Save_Err::Ne_Zapisan; // the first error is the one to show, not the failed write
    }
}

} // namespace

void AppError(const QString &tekst)
{
    if (timer1_vkl) {
        const Save_Err zapis = Zapisat_Save_Err();
        Pauza_Esli_Idet();
        QString soobsh = tekst;
        if (zapis == Save_Err::Zapisan) soobsh += QStringLiteral("\r\n\r\nДанные записаны в save-err.sav");
        if (zapis == Save_Err::Ne_Zapisan) soobsh += QStringLiteral("\r\n\r\nНе удалось записать save-err.sav");
        Pokaz_Oshibki(Vid_Okna::Hook, QStringLiteral("Программная ошибка"), soobsh);
        return;
    }
    if (sozdanie_form1) oshibka_dat = true;
    Pokaz_Oshibki(Vid_Okna::Hook, QStringLiteral("Ошибка в data.dat"), tekst);
}

} // namespace pult
