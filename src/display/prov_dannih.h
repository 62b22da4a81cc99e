/** @file prov_dannih.h The display's start-up checks of its data and of the picture the diagram is composed from. */
#pragma once

namespace pult {

/** The widest station name the plates allow, in pixels: a wider one has no plate width code. */
constexpr int max_shir_imeni = 99;

/** Checks Pult.bmp of the working directory against the line data before anything on disk is touched: it
 *  can be read, every station's name band lies in it with its width mark and a name narrower than 100 px,
 *  and every station fragment's rectangle and anchor lie inside it. A failure shows its box "Ошибка данных",
 *  sets oshibka_dat and returns false. */
bool Prov_Pult_Bmp();

} // namespace pult
