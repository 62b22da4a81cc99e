/** @file tablici.h Building the line's object lists, tables and state arrays from the data blocks. */
#pragma once

#include "model/globals.h"

#include <QString>
#include <cstdint>
#include <functional>

namespace pult {

/** Walks the records of a block that ends with the end marker: calls rec for the start index of every
 *  record until a record whose word 0 is 65535. A record that would cross the end of its block (no end
 *  marker) throws an error naming the routine. dlina = words per record. */
void Prohod_Bloka(Blok b, uint32_t nach, uint32_t dlina, const char *podprogramma,
                  const std::function<void(uint32_t)> &rec);

/** The start of the first record of block b (dlina words each) for which est holds, or -1. The walk stops
 *  at the end marker and never runs past the block; a block that was not found has no records. Nothing is
 *  reported: the display paints and checks its data with it. */
template <class Pred>
int64_t Najti_Zapis(Blok b, uint32_t dlina, Pred est)
{
    if (!nach_blokov[static_cast<int>(b)].naiden) return -1;
    const uint32_t konec = Konec_Bloka(b);
    for (uint32_t z = Nach(b); z + dlina <= konec && Dat(z) != konec_bloka; z += dlina)
        if (est(z)) return z;
    return -1;
}

/** Builds stations, task slots, switches, switch sections, switch groups, line sections, approach
 *  queues, counts, state arrays and the train list. A format error shows its message, sets oshibka_dat
 *  and returns false. */
bool Postroenie_Tablic();

/** A format error of a block: the box "Неверный формат блока данных X в data.dat" (caption "Ошибка!"), sets
 *  oshibka_dat. Always returns false, so that a check can end with it. */
bool Oshibka_Formata(Blok b);

/** The record index of line section k in Data_Graph_Peregon (12 words each); a k that names no record of the
 *  block is an error naming the routine. */
uint32_t Zapis_Pereg(int k);
/** The record index of station st (1-based) in Data_Graph_Fragm (12 words each). Not checked here: a word read
 *  through it is checked by Dat. */
inline uint32_t Zapis_Fragm(int st) { return nach_data_graph_fragm() + 12u * static_cast<uint32_t>(st - 1); }
/** The record index of station st (1-based) in view v (1-based) of Data_Graph_Vid: its anchor x and y, the plate's
 *  lift and the separator flag. Not checked here, as Zapis_Fragm. */
inline uint32_t Zapis_Vida_Stanz(int st, int v)
{
    const uint32_t b = nach_data_graph_vid();
    const uint32_t Q = Dat(b);
    return b + 1 + 3 * Q + 4 * Q * static_cast<uint32_t>(st - 1) + 4u * static_cast<uint32_t>(v - 1);
}
/** The first and last block section of line section k, from its record (the first is 0 when it has none). */
inline void Blok_Sekzii_Pereg(int k, int &pervaya, int &poslednyaya)
{
    const uint32_t z = Zapis_Pereg(k);
    pervaya = Dat(z + 11);
    poslednyaya = pervaya + Dat(z + 10) - Dat(z + 9);
}

} // namespace pult
