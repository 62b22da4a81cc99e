/** @file pomoshniki.h Small shared helpers: code words, month names, times and dates, padding, setting
 *  bytes, upper case, accelerator marks and the two sort comparisons of trains. */
#pragma once

#include "model/poezd.h"

#include <QString>
#include <cstdint>

namespace pult {

/** The words for a composition code 0..11 (object of a sentence); another code is reported, "" then. */
QString ConvertTipSostav(int kod);
/** The words for a train kind 1..4; another kind (0 too) is reported, "" then. */
QString ConvertVidSostav(int vid);
/** The month's name in the nominative; another number is reported, "" then. */
QString ConvertMes(int mes);
/** The month's name in the genitive ("15 марта"); another number is reported, "" then. */
QString ConvertMesRod(int mes);

/** Seconds as H:MM:SS, the hours without a leading zero and not limited to a day. */
QString Sek_V_Vremya(int64_t sek);

/** The next date of a calendar without leap years, as day × 100 + month. */
int Vich_Sl_Date(int den, int mes);
/** A date DDMM as the key MMDD, so that dates compare in calendar order. */
int Date_Klyuch(int data);

/** A word as four upper-case hexadecimal digits, as the data file and its messages write section numbers
 *  (the low 16 bits of v). */
QString Hex4(int v);

/** The text with c put in front until it is n characters long; a longer text comes back unchanged. */
QString Dopoln_Stroku(const QString &tekst, QChar c, int n);

/** The setting byte of a check box: 1 when checked, else 0. */
uint8_t Byte_V_Bool(bool b);
/** A check box's state from its setting byte: checked when not 0. */
bool Int_V_Bool(int n);

/** The Cyrillic lower-case letters а..я and ё in upper case; every other character as it is. */
QString Bolsh_Bukv(const QString &tekst);
/** The text without its "&" marks (a station name that the graph sheets break in two there). */
QString Udal_Amp(const QString &tekst);

/** Sort comparison of queued trains by their place in the queue (negative: a first). */
int Sravn_Poz_Ochered(const TRec_Poezd &a, const TRec_Poezd &b);
/** Sort comparison of trains by number (negative: a first). */
int Sravn_Nom_Poezd(const TRec_Poezd &a, const TRec_Poezd &b);

} // namespace pult
