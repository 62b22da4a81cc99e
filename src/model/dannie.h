/** @file dannie.h Reading data.dat into mas_dat, the block starts and the station names. */
#pragma once

#include <QByteArray>
#include <QString>
#include <cstdint>

namespace pult {

/** True when the line, trimmed, holds only space, comma, 0-9, A-F, a-f, H and h (an empty line too). */
bool Prov_Simv_Stroki(const QString &stroka);
/** One hexadecimal digit; any other character is converted as a decimal digit (a non-digit throws). */
int Hex_Cifra(QChar c);
/** One number of the file; reports its own errors (sets oshibka_dat and returns 0). */
uint16_t Stroka_V_Chislo(const QString &element);
/** A station name of code page 866 as text. */
QString Dos_V_Win(const QByteArray &baity);

/** Reads the line data from a file of the working directory ("data.dat"): fills mas_dat, the block
 *  starts and the names; an error shows its message and sets oshibka_dat. A file that cannot be read
 *  throws. Returns false on an error. */
bool Chtenie_Dannih(const QString &imya_faila = QStringLiteral("data.dat"));
/** The same from the bytes of a file. */
bool Chtenie_Dannih_Iz(const QByteArray &soderzhimoe);

/** Shows that a block is missing and sets oshibka_dat. */
void NeNaidenBlok(const QString &imya_bloka);
/** The presence check: the first block not found is reported. Returns false then. */
bool Prov_Nalichiya_Blokov();

} // namespace pult
