/** @file strel.cpp Switch sections looked up in the switch-section table: their switch and their station. */
#include "model/globals.h"
#include "model/pomoshniki.h"
#include "model/porty.h"

namespace pult {

namespace {

/** The lookup's report of a section that belongs to no switch (after pausing a running simulation). */
void Net_Strelki(const char *podprogramma, int s)
{
    Soobsh_Oshibka_Shaga(QStringLiteral("Ошибка!"), QStringLiteral("п/п %1 - секция %2H не относится к стрелке")
                                                        .arg(QString::fromLatin1(podprogramma), Hex4(s)));
}

} // namespace

const TRec_Data_Str *Find_Data_Str(int s)
{
    for (const TRec_Data_Str &r : mas_str)
        if (r.sekz_str == s) return &r;
    return nullptr;
}

int TStrel::VichNomStr(int s)
{
    if (const TRec_Data_Str *r = Find_Data_Str(s)) return r->nom_str;
    Net_Strelki("Strel.VichNomStr", s);
    return 0;
}

int TStrel::VichNomStanz(int s)
{
    if (const TRec_Data_Str *r = Find_Data_Str(s)) return r->nom_stanz;
    Net_Strelki("Strel.VichNomStanz", s);
    return 0;
}

} // namespace pult
