/** @file chasi.cpp The clock face: each segment a connected area recoloured by a flood fill from its seed point. */
#include "display/chasi.h"

#include "display/kartina.h"
#include "display/kompoziciya.h"
#include "model/porty.h"

namespace pult {

QImage image_clock;

/** The clock face stands on the diagram's screen at (clock x + 6, 6). */
static void Otmetit_Chasi() { Otmetit_Izmenenie(QRect(vid_mnemo.chasi_x + 6, 6, chasi_shir, chasi_vis)); }

namespace {

/** Seed points of segments 0..6 within a digit cell. */
constexpr int tochki[7][2] = {{6, 2}, {14, 4}, {14, 13}, {6, 20}, {3, 13}, {3, 4}, {6, 11}};
/** Segment masks of digit codes 0..9 and 10 (blank). */
constexpr uint8_t kodi[11] = {0x3F, 0x06, 0x5B, 0x4F, 0x66, 0x6D, 0x7D, 0x07, 0x7F, 0x6F, 0x00};

} // namespace

void Zagruzit_Chasi()
{
    image_clock = Vstroennaya_Kartina(QStringLiteral("chasi.bmp"));
}

void Ris_Cifra_Chas(int pos, int kod)
{
    if (image_clock.isNull() || pos < 0 || pos > 3) return;
    const uint8_t maska = kodi[(kod >= 0 && kod <= 10) ? kod : 10];
    for (int n = 0; n < 7; ++n) {
        const uint8_t cvet = (maska >> n) & 1 ? Ind::Goluboi : Ind::Temno;
        Zaliv_Oblasti(image_clock, cifr_chas_x[pos] + tochki[n][0], tochki[n][1], cvet);
    }
    Otmetit_Chasi();
    Obnovit_Ekran();
}

void Ris_Dvoetochie(bool gorit)
{
    if (image_clock.isNull()) return;
    const uint8_t cvet = gorit ? Ind::Goluboi : Ind::Temno;
    Zaliv_Oblasti(image_clock, 36, 7, cvet);
    Zaliv_Oblasti(image_clock, 36, 15, cvet);
    Otmetit_Chasi();
    Obnovit_Ekran();
}

void Ris_Vremya(int chas, int min)
{
    Ris_Cifra_Chas(0, chas / 10 == 0 ? 10 : chas / 10);
    Ris_Cifra_Chas(1, chas % 10);
    Ris_Cifra_Chas(2, min / 10);
    Ris_Cifra_Chas(3, min % 10);
}

} // namespace pult
