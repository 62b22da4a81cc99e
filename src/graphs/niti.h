/** @file niti.h The timetable threads of the four thread blocks, read with every walk bounded by its block. */
#pragma once

#include <vector>

namespace pult {

/** One stop of a thread: station, arrival HHMM (0 = passes), departure HHMM. */
struct TTroika {
    int stanz = 0, prib = 0, otpr = 0;
};

/** One thread: up to four numbers, the last station, start and end kinds, its stops up to the last one. */
struct TNit {
    int nomera[4] = {};
    int posl = 0;      ///< the last station
    int nach_vid = 0;  ///< 2 formed at its first station, 1 enters the line there, 0 neither
    int kon_vid = 0;   ///< 2 terminates at the last station, 1 leaves the line there, 0 neither
    std::vector<TTroika> troiki;
};

/** Kinds of thread block: 0 even passenger, 1 odd passenger, 2 even freight, 3 odd freight. */
struct TNiti {
    std::vector<TNit> niti; ///< the threads up to the first bad one
    bool oshibka = false;   ///< the block ran out before its end marker
};

/** Reads the threads of one kind (any kind above 3 reads the odd freight block). */
TNiti Prochest_Niti(int vid);

/** The message of a thread block that ends without its end marker. */
extern const char *const tekst_oshibki_nitei;

/** The start-up check of the four thread blocks: the first block without its end marker is reported once, in
 *  a box, and sets oshibka_dat. True when all four are whole. */
bool Prov_Niti();

} // namespace pult
