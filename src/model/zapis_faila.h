/** @file zapis_faila.h Writing a file of the working directory so that a crash or a full disk at any moment
 *  leaves either the old complete file or the new complete one, never a part of either. */
#pragma once

#include <QByteArray>
#include <QString>

namespace pult {

/** The name of the temporary file beside imya in which a write of imya is made ("imya.tmp"). A start finds one
 *  only after a kill in the middle of a write, and removes it unread. */
QString Imya_Vremennogo(const QString &imya);

/** Writes the bytes to the file imya of the working directory (letter case of an existing file kept): into
 *  "imya.tmp" beside it, flushed and synced to the disk; then the temporary file is renamed over imya in one
 *  step and the folder synced. False with the reason in oshibka when any step failed; the file is then as it
 *  was and the temporary file is removed. */
bool Zapisat_Fail(const QString &imya, const QByteArray &baity, QString *oshibka = nullptr);

/** Keeps what the file imya holds now under the temporary name Imya_Vremennogo(kopiya), for a copy that is to
 *  take it only once a write of imya has replaced it: a hard link where the file system has them, else the
 *  bytes written into it. False when imya is no file or that failed; nothing is left under the name then. */
bool Otlozhit_Kopiyu(const QString &imya, const QString &kopiya);

/** Makes kopiya an exact copy of the file imya, both of the working directory, replacing kopiya in one step
 *  (a hard link where the file system has them, else a safe write of the bytes). imya stays. False when imya
 *  does not exist or the copy failed; kopiya is then as it was. */
bool Kopirovat_Fail(const QString &imya, const QString &kopiya);

/** Renames the file iz to v, both of the working directory, replacing v in one step. False when iz does not
 *  exist or the rename failed (nothing is changed then). */
bool Pereimenovat_Fail(const QString &iz, const QString &v);

} // namespace pult
