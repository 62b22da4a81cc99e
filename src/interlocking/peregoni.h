/** @file peregoni.h Line sections: the block direction a departure needs, its change, and the approach bell. */
#pragma once

namespace pult {

/** The line section a departure leaves onto, and the block direction it needs. */
struct TVihod_Pereg {
    int pereg = 0; ///< line section 1 .. Pereg.Count() - 1; 0 = the key leads onto no line section
    int napr = 0;  ///< the block direction wanted: 1 from the record's from-station on, 0 back
};

/** The line section that route key e of station st leaves onto, found from the from- and to-stations of the
 *  line-section records: key 11 toward station st - 1, key 41 toward station st + 1, and in line variant 1
 *  the branch (station 7 key 13, station 13 key 41). A station without such a neighbour gives none. */
TVihod_Pereg Pereg_Vihoda(int st, int e);

/** Prepares the block direction for a route of station st ending at key e; false: the route must be refused
 *  (the other side has a departure pending, a change is already pending, or a set departure route of the
 *  other side still uses the line section). */
bool Ust_Napr_Pereg(int st, int e);

/** Withdraws a pending direction change that a train route of station st to key e asked for. */
void Otmena_Smeni_Napr(int st, int e);

/** True when a set train or shunting route leaves onto line section k in direction other than napr. */
bool Est_Gotov_Vihod(int k, int napr);

/** The file the approach bell plays. */
inline const char *fail_zvonka = "Sound\\Ring.wav";

} // namespace pult
