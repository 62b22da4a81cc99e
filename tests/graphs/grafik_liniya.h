/** @file grafik_liniya.h The graphs' tests: the small fixture line, edits of its blocks, picture helpers. */
#pragma once

#include "falsh_porty.h"
#include "graphs/kanva.h"
#include "model/dannie.h"
#include "model/globals.h"
#include "model/porty.h"
#include "model/tablici.h"

#include <QFile>
#include <gtest/gtest.h>

namespace pult::test {

/** The fixture's text (code page 866 bytes). */
inline QByteArray Tekst_Liniya()
{
    QFile f(QStringLiteral(PULT_FIXTURES "/malaya_liniya.dat"));
    if (!f.open(QIODevice::ReadOnly)) ADD_FAILURE() << "нет фикстуры";
    return f.readAll();
}

/** The text with the lines of block imya replaced. */
inline QByteArray S_Blokom(QByteArray tekst, const char *imya, const QByteArray &soderzhimoe)
{
    const QByteArray marker = QByteArray("[") + imya + "]";
    const qsizetype m = tekst.indexOf(marker);
    if (m < 0) {
        ADD_FAILURE() << "нет блока " << imya;
        return tekst;
    }
    const qsizetype nach = tekst.indexOf('\n', m) + 1;
    qsizetype kon = tekst.indexOf("\n[", nach - 1);
    kon = kon < 0 ? tekst.size() : kon + 1;
    tekst.replace(nach, kon - nach, soderzhimoe);
    return tekst;
}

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

/** A fresh shared state read from the text, tables built. */
inline bool Zagruzit(const QByteArray &tekst)
{
    Sbros_Sostoyaniya();
    return Chtenie_Dannih_Iz(tekst) && Prov_Nalichiya_Blokov() && Postroenie_Tablic();
}

/** A pixel of an RGB32 picture as a colour word 0x00BBGGRR. */
inline uint32_t Pix(const QImage &im, int x, int y)
{
    const QRgb c = im.pixel(x, y);
    return static_cast<uint32_t>(qRed(c)) | (static_cast<uint32_t>(qGreen(c)) << 8) |
           (static_cast<uint32_t>(qBlue(c)) << 16);
}

} // namespace pult::test
