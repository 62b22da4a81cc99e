/** @file zagruzka_linii.h A line data text or file read into a fresh shared state as start-up builds it. */
#pragma once

#include "model/dannie.h"
#include "model/globals.h"
#include "model/tablici.h"

#include <QByteArray>
#include <QFile>
#include <QString>
#include <functional>

namespace pult::test {

/** Reads a data text into a fresh shared state: reading, the presence check of the blocks and the table build,
 *  as start-up does them (every switch and line section at rest); false at the first error. */
inline bool Zagruzit(const QByteArray &tekst)
{
    Sbros_Sostoyaniya();
    return Chtenie_Dannih_Iz(tekst) && Prov_Nalichiya_Blokov() && Postroenie_Tablic();
}

/** The same for a data file, its text first edited by pravka when one is given; false also when the file cannot
 *  be read. */
inline bool Zagruzit_Fail(const QString &put, const std::function<QByteArray(QByteArray)> &pravka = {})
{
    Sbros_Sostoyaniya();
    QFile f(put);
    if (!f.open(QIODevice::ReadOnly)) return false;
    const QByteArray t = f.readAll();
    return Zagruzit(pravka ? pravka(t) : t);
}

} // namespace pult::test
