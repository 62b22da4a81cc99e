/** @file niti.cpp The timetable threads of the four thread blocks. */
#include "graphs/niti.h"

#include "model/globals.h"
#include "model/porty.h"

namespace pult {

const char *const tekst_oshibki_nitei = "Ошибка в блоке данных [Data_Graf] - не найден конец блока";

namespace {

Blok Blok_Vida(int vid)
{
    switch (vid) {
    case 0: return Blok::Graf_Pass_Ch;
    case 1: return Blok::Graf_Pass_N;
    case 2: return Blok::Graf_Gruz_Ch;
    default: return Blok::Graf_Gruz_N;
    }
}

} // namespace

TNiti Prochest_Niti(int vid)
{
    TNiti r;
    const Blok b = Blok_Vida(vid);
    if (!nach_blokov[static_cast<int>(b)].naiden) return r;
    // A walk ends at the start of the next block in the file or at the end of the values, whatever the order.
    const uint32_t konec = Konec_Bloka(b);
    uint32_t p = Nach(b);
    while (true) {
        if (p >= konec) {
            r.oshibka = true;
            return r;
        }
        if (Dat(p) == konec_bloka) return r;
        if (p + 7 > konec) {
            r.oshibka = true;
            return r;
        }
        TNit n;
        for (int i = 0; i < 4; ++i) n.nomera[i] = Dat(p + static_cast<uint32_t>(i));
        n.posl = Dat(p + 4);
        n.nach_vid = Dat(p + 5);
        n.kon_vid = Dat(p + 6);
        p += 7;
        while (true) {
            if (p + 3 > konec) {
                r.oshibka = true;
                return r;
            }
            const TTroika t{Dat(p), Dat(p + 1), Dat(p + 2)};
            p += 3;
            n.troiki.push_back(t);
            if (t.stanz == n.posl) break;
        }
        r.niti.push_back(std::move(n));
    }
}

bool Prov_Niti()
{
    for (int vid = 0; vid < 4; ++vid) {
        if (!Prochest_Niti(vid).oshibka) continue;
        Soobsh_Oshibka(QStringLiteral("Ошибка"), QString::fromUtf8(tekst_oshibki_nitei));
        oshibka_dat = true;
        return false;
    }
    return true;
}

} // namespace pult
