/** @file fixtura.h A small line of two stations for the display tests: data blocks, Pult picture, fakes. */
#pragma once

#include "display/kartina.h"
#include "display/palitra.h"
#include "falsh_porty.h"
#include "model/globals.h"
#include "model/porty.h"

#include <QStringList>
#include <map>
#include <vector>

namespace pult::test {

/** Lays out mas_dat from a header and blocks; blocks not given get an empty record list (the end marker). */
inline void Ust_Dannie(const std::vector<uint16_t> &zag, const std::map<Blok, std::vector<uint16_t>> &bloki)
{
    Sbros_Sostoyaniya();
    std::vector<uint16_t> v = zag;
    for (int b = 0; b < kol_blokov; ++b) {
        nach_blokov[b] = {static_cast<uint32_t>(v.size()), true};
        auto it = bloki.find(static_cast<Blok>(b));
        if (it != bloki.end()) v.insert(v.end(), it->second.begin(), it->second.end());
        else v.push_back(65535);
    }
    mas_dat.assign(v.size(), 0);
    for (size_t i = 0; i < v.size(); ++i) mas_dat[i] = v[i];
    kol_znach = static_cast<uint32_t>(v.size());
}

/** Two stations in one view 400 x 300: station 1 at (100, 200), station 2 at (300, 200) with "СУ", the
 *  number 110 and permission lamps 40 (even) and 41 (odd); one line section between them (slots 30/31 even
 *  arrow, 32/33 odd arrow, block lamps 34..35 for sections 1..2); lamps 16..45 from the lamp table. */
struct TLiniya {
    std::vector<uint16_t> zag{0, 2, 1, 10, 0, 0};
    std::vector<uint16_t> vid{1, 400, 300, 100, /*st 1*/ 100, 200, 0, 0, /*st 2*/ 300, 200, 0, 1};
    std::vector<uint16_t> fragm{0, 30, 49, 59, 25, 45, 0, 0, 0, 0, 0, 0,
                                50, 30, 99, 59, 75, 45, 0, 1, 110, 44, 45, 5};
    std::vector<uint16_t> lampi;
    std::vector<uint16_t> pereg{1, 2, 40, 0, 1040, 0, 1, 30, 32, 34, 35, 1, 65535};
    std::map<Blok, std::vector<uint16_t>> dop;

    TLiniya()
    {
        lampi = {16, 30};
        for (int i = 0; i < 30; ++i) {
            if (i == 0) lampi.insert(lampi.end(), {30, 45, 11});      // slot 16, in fragment 1
            else if (i == 1) lampi.insert(lampi.end(), {80, 40, 11}); // slot 17, in fragment 2
            else if (i == 3) lampi.insert(lampi.end(), {200, 20, 11}); // slot 19, in no fragment
            else lampi.insert(lampi.end(), {0, 0, 11});
        }
    }
    /** Puts the line into the shared state. */
    void Primenit() const
    {
        std::map<Blok, std::vector<uint16_t>> b = dop;
        b[Blok::Graph_Vid] = vid;
        b[Blok::Graph_Fragm] = fragm;
        b[Blok::Graph_Lamp] = lampi;
        b[Blok::Graph_Peregon] = pereg;
        Ust_Dannie(zag, b);
        kol_lamp = lampi[0] + lampi[1];
        kol_sekz = zag[3];
        sost_lamp.assign(static_cast<size_t>(kol_lamp), 0);
        sost_sekz.assign(static_cast<size_t>(kol_sekz), 0);
        lamp_koord.assign(3u * static_cast<size_t>(kol_lamp), 0);
        mas_nastr.assign(24, 0);
        mas_nastr[19] = 1;
        mas_nastr[20] = 80;
        mas_nastr[21] = 128;
        mas_nastr[22] = 80;
    }
};

/** The Pult picture of the fixture: name bands 30 and 60 wide (marker cyan), two fragments on background with
 *  a dark lamp bar at (30, 45) and (80, 40). */
inline QImage Pult_Fixtura(int shir1 = 30, int shir2 = 60)
{
    QImage k = Novaya_Kartina(100, 60, Ind::Fon);
    Zaliv_Ind(k, 0, 0, 100, 19, Ind::Temno);
    Ust_Pix(k, 0, 9, Ind::Goluboi);
    if (shir1 >= 0) Ust_Pix(k, shir1, 0, Ind::Goluboi);
    if (shir2 >= 0) Ust_Pix(k, shir2, 10, Ind::Goluboi);
    Ust_Pix(k, 5, 4, Ind::Cherny); // a letter pixel of name 1
    Zaliv_Ind(k, 30, 45, 11, 3, Ind::Temno);
    Zaliv_Ind(k, 80, 40, 11, 3, Ind::Temno);
    return k;
}

} // namespace pult::test
