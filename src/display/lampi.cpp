/** @file lampi.cpp Recolouring a lamp's glyph in place on the diagram, keeping its anti-aliased edges. */
#include "display/lampi.h"

#include "display/kartina.h"
#include "model/globals.h"
#include "model/porty.h"

namespace pult {

namespace {

/** The full colour index of a lamp state; its black half is + 1 and its background half + 2. */
uint8_t Polny(int s)
{
    switch (s) {
    case Lamp::Temno: return Ind::Temno;
    case Lamp::Krasn: return Ind::Krasn;
    case Lamp::Svetlo: return Ind::Svetlo;
    default: return Ind::Zelen;
    }
}

bool Chernaya_Polovina(uint8_t i) { return i == Ind::Temno_Ch || i == Ind::Svetlo_Ch || i == Ind::Krasn_Ch || i == Ind::Zelen_Ch; }
bool Fonovaya_Polovina(uint8_t i) { return i == Ind::Temno_Fon || i == Ind::Svetlo_Fon || i == Ind::Krasn_Fon || i == Ind::Zelen_Fon; }
bool Fon_Ili_Cherny(uint8_t i) { return i == Ind::Cherny || i == Ind::Fon || i == Ind::Fon_Pol; }

} // namespace

QRect Pryam_Glifa(int x, int y, int w)
{
    if (w <= 0 || w == 100) return {};
    if (w <= 45) return {x, y, w, 3};
    if (w <= 99) return {x, y, w, 9};
    if (w <= 200) return {x, y, 5, w - 100};
    return {x, y, 3, w - 200};
}

void Ris_Glif(int x, int y, int w, int s)
{
    const QRect g = Pryam_Glifa(x, y, w);
    if (x == 0 || y == 0 || g.isEmpty() || image_mnem.isNull()) return;

    const uint8_t F = Polny(s);
    uint8_t H = F + 1;
    const uint8_t B = F + 2;
    // A thin bar standing on the background gets background half shades at its corners. The test is on the
    // palette index: comparing colours would fail whenever the trainee's background equals a lamp colour.
    if ((w <= 44 || w > 200) && Pix(image_mnem, x - 1, y) == Ind::Fon) H = B;
    const bool plastina = w >= 46 && w <= 99;
    const bool shirokii = w > 100 && w <= 200;

    // What may change: the glyph area and, for plates, the caps three columns beyond each end.
    Otmetit_Izmenenie(plastina ? g.adjusted(-3, 0, 3, 0) : g);

    for (int yy = g.top(); yy <= g.bottom(); ++yy)
        for (int xx = g.left(); xx <= g.right(); ++xx) {
            const uint8_t p = Pix(image_mnem, xx, yy);
            if (Fon_Ili_Cherny(p)) continue;
            // The background half shades of a wide glyph are its ground; on the others they are edges.
            if (shirokii && Fonovaya_Polovina(p)) continue;
            Ust_Pix(image_mnem, xx, yy, (Chernaya_Polovina(p) || Fonovaya_Polovina(p)) ? H : F);
        }

    if (plastina) {
        // Rounded caps three pixels deep at both ends, written without looking at the pixels.
        for (int side = 0; side < 2; ++side) {
            const int c1 = side ? x + w : x - 1, c2 = side ? x + w + 1 : x - 2, c3 = side ? x + w + 2 : x - 3;
            for (int yy = y + 1; yy <= y + 7; ++yy) Ust_Pix(image_mnem, c1, yy, F);
            for (int yy = y + 2; yy <= y + 6; ++yy) Ust_Pix(image_mnem, c2, yy, F);
            Ust_Pix(image_mnem, c2, y + 1, H);
            Ust_Pix(image_mnem, c2, y + 7, H);
            for (int yy = y + 3; yy <= y + 5; ++yy) Ust_Pix(image_mnem, c3, yy, H);
        }
    }
    Obnovit_Ekran();
}

void Ris_Lamp(int n, int s)
{
    sost_lamp[static_cast<size_t>(n)] = static_cast<uint8_t>(s);
    const size_t k = 3u * static_cast<size_t>(n);
    if (k + 2 >= lamp_koord.size()) return; // no geometry for this lamp
    Ris_Glif(lamp_koord[k], lamp_koord[k + 1], lamp_koord[k + 2], s);
}

void Ris_Vse_Lampi()
{
    for (int i = 0; i < kol_lamp && i < static_cast<int>(sost_lamp.size()); ++i)
        if (sost_lamp[static_cast<size_t>(i)] != 0) Ris_Lamp(i, sost_lamp[static_cast<size_t>(i)]);
}

} // namespace pult
