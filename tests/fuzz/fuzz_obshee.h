/** @file fuzz_obshee.h What the fuzz targets share: a headless Qt application, a scratch working folder holding
 *  the bundled line, and ports that record the program's boxes instead of showing them. */
#pragma once

#include "model/porty.h"

#include <QByteArray>
#include <QString>
#include <cstddef>
#include <cstdint>

namespace pult::fuzz {

/** Every box and question is taken as if answered with its first button; no sound device, no screen. */
struct TPorty_Fuzz : TPort_Soobsh, TPort_Zvuk, TPort_Ekran {
    int okon = 0; ///< boxes asked for since the last Podkl
    void Pokazat(Vid_Okna, const QString &, const QString &) override { ++okon; }
    int Selektor(const QString &, const QString &, const QStringList &) override { ++okon; return 0; }
    bool Est_Ustroistvo() override { return false; }
    void Igrat(const QString &) override {}
    void Obnovit() override {}
    /** Puts this in place of every port. */
    void Podkl();
};
extern TPorty_Fuzz porti;

/** Once per process: the offscreen application, and a scratch folder made the working directory with the
 *  bundled data.dat, Pult.bmp and Sound/ copied in. Returns the folder. */
QString Podgotovit();

/** Writes the bytes as the file imya of the working folder (replacing it). */
void Zapisat(const QString &imya, const uint8_t *dannie, size_t razmer);

/** The start-up path of the main window's creation that needs no window: data.dat read and checked, the tables
 *  built, every creation check of the program, the saved state when there is one, then the diagram composed
 *  from Pult.bmp. True when the program would have opened its window. */
bool Zapusk_Bez_Okna();

} // namespace pult::fuzz
