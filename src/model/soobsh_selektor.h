/** @file soobsh_selektor.h Selector messages: everything the railway staff say to the dispatcher, with the
 *  chime, the error sound or the duty officer's recorded voice, in a box captioned "Селектор". */
#pragma once

#include <QString>
#include <cstdint>

namespace pult {

/** Message kinds (the box's buttons). */
namespace Vid_Selektor {
constexpr int Info = 0;    ///< one OK button
constexpr int Ok_Otmena = 1; ///< OK and Cancel
constexpr int Da_Net = 2;  ///< Yes and No
} // namespace Vid_Selektor

/** Sounds of a message. */
namespace Zvuk_Selektor {
constexpr int Net = 0;     ///< silent
constexpr int Soobsh = 1;  ///< the chime, or the duty officer's recorded voice
constexpr int Oshibka = 2; ///< the error sound
} // namespace Zvuk_Selektor

/** The chime and the error sound. */
inline const char *fail_soobsh = "Sound\\Msg.wav";
inline const char *fail_oshibki = "Sound\\Err.wav";

/** The file the message plays, or "" for none: sound 2 the error sound; sound 1 the chime, or with the voice
 *  setting on and an addressee a random one of the recorded phrases of the addressee's station (addressee
 *  mod 100) in its duty officer's voice, when the station has a voice and phrase 1 exists. Any other sound,
 *  or no audio output, plays nothing (no phrase is looked for then). Draws Random only for a phrase. */
QString Vibor_Zvuka(int adresat, int zvuk);

/** The text as shown: 0 unchanged; 1..99 "Диспетчер, " in front; 100 + s the duty officer of station s
 *  speaks ("Диспетчер, дежурная " or "дежурный " and the station's name directly before the text), or the
 *  text unchanged when the station has no voice. */
QString Tekst_Selektor(const QString &tekst, int adresat);

/** Shows a message of the railway staff: back to real-time speed (never a pause), the sound started without
 *  waiting, then the box "Селектор" of the kind; simulated time runs on while it is open, nested steps
 *  included. True only for OK in a kind-1 box or Yes in a kind-2 box; another kind shows no box and gives
 *  false. Callers mark what they report on before the call and look everything up again after it. */
bool Soobsh_Selektor(const QString &tekst, uint8_t adresat, uint8_t vid, uint8_t zvuk);

} // namespace pult
