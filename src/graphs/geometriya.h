/** @file geometriya.h The geometry both train graphs share: the time axis and the rows of the stations and
 *  their tracks, read once from Data_Put and the header of data.dat. */
#pragma once

#include <cstdint>
#include <vector>

namespace pult {

constexpr int shirina_grafika = 2832; ///< width of the executed-movement and normative pictures
constexpr int sutki_px = 2592;        ///< one day on the time axis
constexpr int x_polnoch = 2712;       ///< x of 24:00

/** x of a time of day given in minutes after midnight: 18 px per ten minutes from x 120. */
int X_Min(int minuti);
/** x of a timetable time HHMM. */
int X_HHMM(int hhmm);
/** x of the simulated clock's hour and minute. */
int X_Seichas();

/** One counted record of Data_Put (a track row of the executed-movement graph). */
struct TStroka_Puti {
    int sekz = 0;    ///< track section
    int stanz = 0;   ///< station code of the record
    int put = 0;     ///< track number
    int gruppa = 0;  ///< the station group it belongs to (0-based, in block order)
    int y = 0;       ///< its track line on the executed-movement graph
};

/** One station group: consecutive counted records between two station changes. */
struct TGruppa_Stanz {
    int verh = 0;   ///< top on the executed-movement graph (first track line − 11)
    int niz = 0;    ///< bottom (last track line)
    int y_norm = 0; ///< its station line on the normative graph
};

/** The rows of both graphs. Every walk of Data_Put is bounded by its block. */
struct TRaskladka {
    int masht_y = 0;
    std::vector<TStroka_Puti> stroki;
    std::vector<TGruppa_Stanz> gruppi;
    int visota_gid = 141; ///< height of the executed-movement picture
    int visota_gdp = 141; ///< height of the normative picture

    /** The walk of the classic sheet: a y coordinate or a height, by mode (0 executed height; 1 track line of
     *  a section, 50 when none; 2 / 3 top / bottom of the station of a section; 4 normative height; 5 the
     *  normative station line of a station code; 6 / 7 top / bottom of a station code). A key that is not
     *  found gives the executed height in modes 2, 3, 6, 7 and the normative height in mode 5. */
    int Vich_Visoti(int kluch, int rezhim) const;
};

/** Builds the rows from the line data (masht_y = header value 5). A block without an end marker ends the walk
 *  at the block's end. */
TRaskladka Postroit_Raskladku();

/** The sheet colour word: silver when header value 4 is 1, else white. */
uint32_t Cvet_Lista();

} // namespace pult
