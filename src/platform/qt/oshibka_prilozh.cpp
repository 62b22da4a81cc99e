/** @file oshibka_prilozh.cpp The exception hook's decisions. */
#include "platform/qt/oshibka_prilozh.h"

#include "model/globals.h"
#include "model/porty.h"

namespace pult {

std::function<bool()> zapis_save_err;
bool sozdanie_form1 = false;

namespace {
/** Writes "save-err.sav" when the saved state can; false when the write failed. */
bool Zapisat_Save_Err()
{
    if (!zapis_save_err) return true; // no saved state in this build yet: nothing to write
    try {
        return zapis_save_err();
    } catch (...) {
        return false; // the first error is the one to show, not the failed write
    }
}
} // namespace

void AppError(const QString &tekst)
{
    if (timer1_vkl) {
        const bool zapisano = Zapisat_Save_Err();
        Pauza_Esli_Idet();
        Pokaz_Oshibki(Vid_Okna::Hook, QStringLiteral("Программная ошибка"),
                      tekst + (zapisano ? QStringLiteral("\r\n\r\nДанные записаны в save-err.sav")
                                        : QStringLiteral("\r\n\r\nНе удалось записать save-err.sav")));
        return;
    }
    if (sozdanie_form1) oshibka_dat = true;
    Pokaz_Oshibki(Vid_Okna::Hook, QStringLiteral("Ошибка в data.dat"), tekst);
}

} // namespace pult
