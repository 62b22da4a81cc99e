/** @file otschet_smeni.h A pending change counted down in seconds: a switch throw, a block direction change. */
#pragma once

#include "display/sekzii.h"

#include <cstdint>

namespace pult {

/** One second of the change of znach to cel (cel 2: none pending), in the tenth faza it counts at: schet
 *  goes down, and once it has run out the change is made under the highlight and nothing is pending. */
inline void Otschet_Smeni(uint8_t &znach, uint8_t &cel, uint8_t &schet, uint8_t &faza)
{
    if (schet > 0) {
        --schet;
        return;
    }
    // The highlight shows what the change alters (the branch of a switch): off and back on around it.
    Pod_Podsvetom(true, [&] { znach = cel; });
    cel = 2;
    schet = 0;
    faza = 0;
}

} // namespace pult
