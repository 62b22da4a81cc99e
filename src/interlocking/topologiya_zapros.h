/** @file topologiya_zapros.h The track topology queries the interlocking asks (next section, signal, open). */
#pragma once

#if __has_include("model/topologiya.h")
#include "model/topologiya.h"
#else
namespace pult {
int Vich_Sl_Sekz(int s, int d);
int Vich_Sv_Sekz(int s, int d);
bool Prov_Sv_Otkr(int s, int d);
} // namespace pult
#endif
