/** @file geometriya.cpp The time axis and the station rows of the train graphs. */
#include "graphs/geometriya.h"

#include "graphs/kanva.h"
#include "model/globals.h"
#include "platform/sys/sistema.h"

namespace pult {

// Turns times into x and line data into the rows of both train graphs. Times pass through minutes
// after midnight, at 1.8 px a minute. Postroit_Raskladku walks the track records once and keeps
// two vertical positions, one growing with each row and one only with the gaps between stations.
// Vich_Visoti then answers from those stored rows without touching the line data.
int X_Min(int minuti) { return static_cast<int>(Okrugl(minuti / 10.0 * 18)) + 120; }

// For example 1437 is 877 minutes, which is 1578.6 px, rounded to 1579, so x is 1699.
int X_HHMM(int hhmm) { return X_Min(hhmm / 100 * 60 + hhmm % 100); }

int X_Seichas() { return X_Min(tek_chas * 60 + tek_min); }

// The header length is checked first, so a short header gives white.
uint32_t Cvet_Lista() { return kol_znach > 4 && Zagolovok(4) == 1 ? cl_silver : cl_white; }

TRaskladka Postroit_Raskladku()
{
    TRaskladka r;
    r.masht_y = kol_znach > 5 ? Zagolovok(5) : 0;
    if (!nach_blokov[static_cast<int>(Blok::Put)].naiden) return r;
    const uint32_t konec = Konec_Bloka(Blok::Put);
    constexpr uint32_t dl = 7;
    // A record counts only if all its seven entries fit in the block and its first is not the end
    // marker.
    auto est = [&](uint32_t p) { return p + dl <= konec && Dat(p) != konec_bloka; };
    int y = 91, y_norm = 80;
    bool nov_gruppa = true;
    for (uint32_t p = nach_data_put(); est(p); p += dl) {
        if (Dat(p + 5) == 4) continue;
        if (nov_gruppa) {
            // The bottom given here is provisional; each further row of the group moves it down.
            r.gruppi.push_back({y - 11, y, y_norm});
            nov_gruppa = false;
        }
        TStroka_Puti s;
        s.sekz = Dat(p);
        s.stanz = Dat(p + 3);
        s.put = Dat(p + 4);
        s.gruppa = static_cast<int>(r.gruppi.size()) - 1;
        s.y = y;
        r.stroki.push_back(s);
        r.gruppi.back().niz = y;
        y += 11;
        // A station change: the next counted record names another station above 1. Records kept only for
        // their lamps are passed over here too, so that one between two stations cannot merge them.
        uint32_t n = p + dl;
        while (est(n) && Dat(n + 5) == 4) n += dl;
        if (est(n) && Dat(n + 3) > 1 && Dat(n + 3) != Dat(p + 3)) {
            // With entry 3 and scale 10 the gap is 30. After a first row at y 91 the next is at 91
            // + 11 + 30 = 132, while the normative line moves from 80 to 110.
            const int zazor = Dat(n + 6) * r.masht_y;
            y += zazor;
            y_norm += zazor;
            nov_gruppa = true;
        }
    }
    r.visota_gid = y + 50;
    r.visota_gdp = y_norm + 11 + 50;
    return r;
}

// The first matching row wins, so a station code that occurs in several groups gives the first
// one.
int TRaskladka::Vich_Visoti(int kluch, int rezhim) const
{
    switch (rezhim) {
    case 0: return visota_gid;
    case 4: return visota_gdp;
    case 1:
        for (const TStroka_Puti &s : stroki)
            if (s.sekz == kluch) return s.y;
        return 50;
    case 2:
    case 3:
        for (const TStroka_Puti &s : stroki)
            if (s.sekz == kluch) return rezhim == 2 ? gruppi[s.gruppa].verh : gruppi[s.gruppa].niz;
        return visota_gid;
    case 5:
    case 6:
    case 7:
        for (const TStroka_Puti &s : stroki) {
            if (s.stanz != kluch) continue;
            const TGruppa_Stanz &g = gruppi[s.gruppa];
            return rezhim == 5 ? g.y_norm : rezhim == 6 ? g.verh : g.niz;
        }
        return rezhim == 5 ? visota_gdp : visota_gid;
    default: return visota_gid;
    }
}

} // namespace pult
