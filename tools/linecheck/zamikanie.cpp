/** @file zamikanie.cpp The interlocking rules of the line, proved by the program's own interlocking: every
 *  shunting route of the tables sets, locking its walk and showing its signal light yellow, and a switch of
 *  a group waits while the other section of its group is occupied. */
#include "proverka.h"

#include "interlocking/marshruti.h"
#include "interlocking/peregoni.h"
#include "interlocking/zavisimosti.h"
#include "model/globals.h"
#include "model/sim_loop.h"
#include "model/topologiya.h"

using namespace pult;

namespace linecheck {

namespace {

void Shagi(int n)
{
    for (int i = 0; i < n; ++i) Shag_Modeli();
}

} // namespace

void Prov_Zamikanie(TOtchet &o)
{
    const TShagi bilo = shagi;
    shagi = TShagi{};
    Podkl_Zavisimosti();
    tek_chas = 12;
    tek_min = tek_sek = tek_desyat = 0;
    // M3: every shunting route sets within ten seconds from switches that all lie normal
    uint32_t p = nach_data_marsh_m();
    for (int st = 1; st <= Zagolovok(1); ++st) {
        const uint32_t n = Dat(p), kol = Dat(p + 1);
        for (uint32_t r = 0, q = p + 2; r < kol; ++r, q += n + 6) {
            const int a = Dat(q), b = Dat(q + 1);
            const QString gde = QStringLiteral("station %1 shunting route %2->%3").arg(st).arg(a).arg(b);
            Zavisimosti_V_Pokoe();
            if (!o.Prov(Find_Marsh(st, a, b, Tablica::Manevr), "M3", gde + QStringLiteral(": not found"))) continue;
            Perevod_Str_Marsh();
            Ust_Napr_Pereg(st, b); // out onto the line, the block direction away from the station, as the keys order
            Add_Zapros_Marsh(Zapros::Manevrovi, st, a, b);
            Shagi(100);
            if (!o.Prov(kol_marsh_gotov == 1 && kol_zapros_marsh == 0, "M3", gde + QStringLiteral(": not set after 10 s"))) continue;
            Find_Marsh(st, a, b, Tablica::Manevr);
            const int d = (Slovo_Marsh(0) / 10) % 2, posl = Slovo_Marsh(5);
            int s = Slovo_Marsh(4), shag = 0;
            const int sv = Vich_Sv_Sekz(s, d);
            bool zamknut = true;
            while (s != posl && shag++ < 10) {
                s = Vich_Sl_Sekz(s, d);
                zamknut = zamknut && s != 0 && sost_sekz[static_cast<size_t>(s)] == 4;
                if (s == 0) break;
            }
            o.Prov(s == posl && zamknut, "M3", gde + QStringLiteral(": its walk is not locked up to section %1").arg(posl));
            o.Prov(sv != 0 && sost_lamp[static_cast<size_t>(sv)] == 2, "M3", gde + QStringLiteral(": start signal %1 not light yellow").arg(sv));
        }
        p += 2 + kol * (n + 6);
    }
    // M3: a switch of a group does not move while the other section of the group is occupied, and moves once
    // it is free
    for (size_t g = 0; g < mas_gr_str.size(); ++g) {
        const TRec_Data_Gr_Str &z = mas_gr_str[g];
        for (const auto &[moya, drugaya] : {std::pair{z.sekz_a, z.sekz_b}, std::pair{z.sekz_b, z.sekz_a}}) {
            const TRec_Data_Str *ds = Find_Data_Str(moya);
            if (!ds) continue;
            Zavisimosti_V_Pokoe();
            TRec_Strel &sw = Strel.Item(ds->nom_str);
            sw.polojenie_cel = 1;
            sw.schet_perevoda = 4;
            sw.faza_perevoda = tek_desyat;
            sost_sekz[drugaya] = 3;
            Shagi(100);
            const bool zhdala = sw.polojenie == 0;
            sost_sekz[drugaya] = 0;
            Shagi(60);
            o.Prov(zhdala && sw.polojenie == 1, "M3", QStringLiteral("switch %1 of group %2 - %3: thrown while %4 was occupied, or never")
                       .arg(ds->nom_str).arg(z.sekz_a).arg(z.sekz_b).arg(drugaya));
        }
    }
    Zavisimosti_V_Pokoe();
    shagi = bilo;
}

} // namespace linecheck
