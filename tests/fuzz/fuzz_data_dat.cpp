/** @file fuzz_data_dat.cpp Fuzz target: bytes as data.dat, through the whole start-up before the window opens. */
#include "fuzz_obshee.h"

using namespace pult::fuzz;

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    Podgotovit();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *dannie, size_t razmer)
{
    Zapisat(QStringLiteral("data.dat"), dannie, razmer);
    Zapusk_Bez_Okna();
    return 0;
}
