/** @file cikl_modeli.h The loop tests' start: a fresh state, no steps plugged in, the tick count in the test's hand. */
#pragma once

#include "model/sim_loop.h"
#include "model/globals.h"
#include "platform/sys/sistema.h"

#include <functional>
#include <utility>

namespace pult::test {

/** A fresh state with autosave every 10 minutes, the loop's steps empty and the tick count read from
 *  istochnik. */
inline void Nachat_Cikl(std::function<uint32_t()> istochnik)
{
    Sbros_Sostoyaniya();
    mas_nastr[4] = 10;
    shagi = TShagi{};
    Ust_Istochnik_Tikov(std::move(istochnik));
}

/** The tick count back to the real clock and the loop's steps emptied. */
inline void Zavershit_Cikl()
{
    Ust_Istochnik_Tikov({});
    shagi = TShagi{};
}

} // namespace pult::test
