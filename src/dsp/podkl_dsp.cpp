/** @file podkl_dsp.cpp The duty officers' entries in the loop's hook table. */
#include "dsp/podkl_dsp.h"

#include "dsp/doklad_dsp.h"
#include "dsp/razreshenie.h"
#include "dsp/zadan_dsp.h"
#include "model/sim_loop.h"

namespace pult {

void Podkl_DSP()
{
    shagi.Razresh_Otschet = [] { Razresh_Otschet(); };
    shagi.Vip_Zadan_DSP = [] { Vip_Zadan_DSP(); };
    shagi.Doklad_DSP = [] { Doklad_DSP(); };
}

} // namespace pult
