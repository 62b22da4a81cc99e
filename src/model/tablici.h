/** @file tablici.h Building the line's object lists, tables and state arrays from the data blocks. */
#pragma once

#include "model/globals.h"

#include <QString>
#include <array>
#include <cstdint>
#include <functional>
#include <utility>
#include <vector>

namespace pult {

/** The error of a walk over block b that ran past the block's end without meeting its end marker, naming the
 *  routine that walked. */
[[noreturn, gnu::cold]] void Oshibka_Konca_Bloka(Blok b, const char *podprogramma);

/** Walks the records of a block that ends with the end marker: calls rec for the start index of every
 *  record until a record whose word 0 is 65535. A record that would cross the end of its block (no end
 *  marker) throws an error naming the routine. dlina = words per record. A template: the step walks some
 *  blocks every tenth of a second. */
template <class F>
void Prohod_Bloka(Blok b, uint32_t nach, uint32_t dlina, const char *podprogramma, F &&rec)
{
    const uint32_t konec = Konec_Bloka(b);
    for (uint32_t p = nach;; p += dlina) {
        if (p >= konec || p >= kol_znach) [[unlikely]] Oshibka_Konca_Bloka(b, podprogramma);
        if (Dat(p) == konec_bloka) return;
        rec(p);
    }
}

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

/** The station track that a section is, from its first Data_Put record not of class 4. */
struct TStanz_Put {
    uint16_t stanz = 0; ///< word 3: station code
    uint16_t put = 0;   ///< word 4: track number
    bool est = false;   ///< the section has such a record
};

/** Answers that the step asks many times a second, taken from the line's values once and then read by index:
 *  where every block ends and which station track every section is. Built with the tables (Postroenie_Tablic),
 *  part of the model (swapped with it, cleared with the shared state). Until it is built the queries walk the
 *  values, as they must while the data is still being read and checked. Whoever changes the values of these
 *  blocks, or the block starts, in memory after the build builds it again. */
struct TIndeks_Linii {
    bool est = false;                           ///< built from the values as they stand
    std::array<uint32_t, kol_blokov> konci{};   ///< the first index past every block
    /** By section number (word 0): up to the highest listed, and, when the walk ends at its marker, to header
     *  value 3 at least, so that a section of the line that is no station track is answered here too. */
    std::vector<TStanz_Put> stanz_put;
    /** (station code << 16 | track number) of every Data_Put record, class 4 included, with the section of the
     *  first record that has them; sorted by the key. */
    std::vector<std::pair<uint32_t, uint16_t>> sekz_puti;
    /** Sections 1 .. predel_sl_sekz - 1 are below header value 3 and have their whole record in Data_Sl_Sekz. */
    int predel_sl_sekz = 0;
    /** Line sections 1 .. predel_pereg - 1 have their whole record in Data_Graph_Peregon, before its end marker. */
    int predel_pereg = 0;
    /** The pairs of Data_Zakr_Sv (signal lamp, section) before its end marker, every one whole within the values;
     *  zakr_sv_celikom is false when the walk would not end at the marker so (then the pairs are walked). */
    std::vector<std::pair<uint16_t, uint16_t>> zakr_sv;
    bool zakr_sv_celikom = false;
    /** The walk over Data_Put ends at its end marker. When it does not (the block's end or the end of the values
     *  comes first), a question that the records before cannot answer is put to the walk, which reports it. */
    bool put_celikom = false;
};
extern TIndeks_Linii indeks_linii;

/** The pairs of Data_Zakr_Sv from the line's index, or null when they must be walked in place (the index not
 *  built, or a block the index could not take whole: the walk then reports the fault as it meets it). */
inline const std::vector<std::pair<uint16_t, uint16_t>> *Pari_Zakr_Sv()
{
    return indeks_linii.est && indeks_linii.zakr_sv_celikom ? &indeks_linii.zakr_sv : nullptr;
}

/** Builds indeks_linii from the values, the block starts and kol_znach as they stand. Reports nothing: a fault
 *  of the data is reported by the query that meets it, as the walk would. */
void Postroenie_Indeksa();

/** Builds the index of the line's values, then stations, task slots, switches, switch sections, switch
 *  groups, line sections, approach queues, counts, state arrays and the train list. A format error shows its message, sets oshibka_dat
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
