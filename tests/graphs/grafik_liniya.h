/** @file grafik_liniya.h The graphs' tests: the small fixture line (its text, block edits and loading are the
 *  model tests'), its header edited, picture helpers. */
#pragma once

#include "../model/liniya.h"
#include "falsh_porty.h"
#include "graphs/kanva.h"
#include "model/dannie.h"
#include "model/globals.h"
#include "model/porty.h"
#include "model/tablici.h"

#include <QFile>
#include <gtest/gtest.h>

namespace pult::test {

/** The text with its header line (the first line of numbers) replaced. */
inline QByteArray S_Zagolovkom(QByteArray tekst, const QByteArray &zag)
{
    const qsizetype m = tekst.indexOf("\n2,3,12,15,");
    if (m < 0) {
        ADD_FAILURE() << "нет заголовка";
        return tekst;
    }
    const qsizetype kon = tekst.indexOf('\n', m + 1);
    tekst.replace(m + 1, kon - m - 1, zag);
    return tekst;
}

/** A pixel of an RGB32 picture as a colour word 0x00BBGGRR. */
inline uint32_t Pix(const QImage &im, int x, int y)
{
    const QRgb c = im.pixel(x, y);
    return static_cast<uint32_t>(qRed(c)) | (static_cast<uint32_t>(qGreen(c)) << 8) |
           (static_cast<uint32_t>(qBlue(c)) << 16);
}

} // namespace pult::test
