/** @file fuzz_pult_bmp.cpp Fuzz target: bytes as Pult.bmp, through the picture's check and the composition. */
#include "fuzz_obshee.h"

#include "display/kompoziciya.h"
#include "display/prov_dannih.h"
#include "platform/sys/oshibka.h"

#include <cstdlib>

using namespace pult::fuzz;

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    Podgotovit();
    // The bundled line must start: the target fuzzes the picture, not the data.
    if (!Zapusk_Bez_Okna()) std::abort();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *dannie, size_t razmer)
{
    Zapisat(QStringLiteral("Pult.bmp"), dannie, razmer);
    porti.Podkl();
    try {
        if (pult::Prov_Pult_Bmp()) pult::ProrisMnemoshemi();
    } catch (const pult::EPult &) {
    }
    return 0;
}
