/** @file sistema.h The small system services: millisecond tick, file look-up, code page 866, rounding, Random. */
#pragma once

#include <QString>
#include <cstdint>
#include <functional>

namespace pult {

/** Milliseconds of a monotonic clock in 32 bits; differences are taken unsigned, so the wrap does no harm. */
uint32_t GetTickCount();
/** Replaces the tick source (tests); an empty function restores the monotonic clock. */
void Ust_Istochnik_Tikov(std::function<uint32_t()> istochnik);

/** The working directory all files are read from and written to (the current directory unless set). */
QString Rabochii_Katalog();
void Ust_Rabochii_Katalog(const QString &katalog);
/** The real path of a file of the working directory, found without regard to letter case, "\" read as "/";
 *  when no such file exists, the name as given under the working directory. */
QString Put_Faila(const QString &imya);
/** True when the file exists (letter case ignored). */
bool Fail_Est(const QString &imya);
/** Deletes the file when it exists; a missing file is no error. */
void Udalit_Fail(const QString &imya);

/** One byte of code page 866 as a Unicode character. */
QChar Cp866_V_Unicode(unsigned char b);
/** A text of code page 866 bytes as Unicode. */
QString Iz_Cp866(const QByteArray &baity);
/** Unicode as code page 866 bytes; characters outside the page become '?'. */
QByteArray V_Cp866(const QString &tekst);

/** Rounds to the nearest integer, exact halves to the even neighbour. */
long long Okrugl(double x);

/** Uniform integer 0 .. n - 1 of the one generator (0 for n <= 0). */
int Random(int n);
/** Seeds the one generator (tests use fixed seeds; start-up seeds it from the clock). */
void Randomize(uint64_t zerno);
void Randomize();

} // namespace pult
