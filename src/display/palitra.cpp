/** @file palitra.cpp The background colour, the half shades and the palette of the diagram picture. */
#include "display/palitra.h"

#include "display/kartina.h"
#include "model/globals.h"
#include "model/porty.h"
#include "platform/sys/sistema.h"

#include <QPainter>
#include <algorithm>

namespace pult {

// Derives the diagram's colours from a single background. The setting bytes and the brightness
// give the background, and mixing it and the fixed lamp colours with black or with each other
// gives the half shades and the 16 palette entries. Ust_Cvet_Fon ties the steps together: it fills
// the shared colour globals, loads the palette into image_mnem, calls the callback and then asks
// for a redraw.
QRgb cvet_fona = cvet_fona_standart;
QRgb cvet_fona_pol = cvet_fona_pol_standart;
std::array<QRgb, 8> cvet_lamp{};
int yarkost_fona = yarkost_standart;
std::function<void(QRgb)> pri_smene_fona;

static int Sred(int a, int b) { return static_cast<int>(Okrugl((a + b) / 2.0)); }

QRgb Sred_Cvet(QRgb a, QRgb b)
{
    return qRgb(Sred(qRed(a), qRed(b)), Sred(qGreen(a), qGreen(b)), Sred(qBlue(a), qBlue(b)));
}

QRgb Vich_Cvet_Fona(int sinii, int zeleny, int krasny, int yarkost)
{
    // The cap comes after the scaling: 80 at 150 per cent gives 120, while 200 would give 300 and
    // is held at 255.
    auto k = [yarkost](int v) { return static_cast<int>(std::min<long long>(255, Okrugl(v * yarkost / 100.0))); };
    return qRgb(k(krasny), k(zeleny), k(sinii));
}

QList<QRgb> Palitra_Dlya_Fona(QRgb fon)
{
    const QRgb ch = qRgb(0, 0, 0);
    QList<QRgb> p(16);
    p[Ind::Cherny] = ch;
    p[Ind::Fon] = fon;
    p[Ind::Fon_Pol] = Sred_Cvet(fon, ch);
    const QRgb polnie[4] = {cvet_temno, cvet_svetlo, cvet_krasn, cvet_zelen};
    // Three entries per lamp colour: full, mixed with black, mixed with the background. Dark grey
    // takes 3, 4, 5 and green 12, 13, 14; Ust_Cvet_Fon reads the half shades back by the same
    // formula.
    for (int i = 0; i < 4; ++i) {
        p[3 + 3 * i] = polnie[i];
        p[4 + 3 * i] = Sred_Cvet(polnie[i], ch);
        p[5 + 3 * i] = Sred_Cvet(polnie[i], fon);
    }
    p[Ind::Goluboi] = cvet_goluboi;
    return p;
}

QList<QRgb> Palitra_Standart() { return Palitra_Dlya_Fona(cvet_fona_standart); }

void Ust_Cvet_Fon()
{
    // A settings array too short for an index yields 0, so that channel becomes black.
    auto bait = [](int i) { return i < static_cast<int>(mas_nastr.size()) ? mas_nastr[i] : 0; };
    cvet_fona = Vich_Cvet_Fona(bait(20), bait(21), bait(22), yarkost_fona);
    const QList<QRgb> p = Palitra_Dlya_Fona(cvet_fona);
    cvet_fona_pol = p[Ind::Fon_Pol];
    for (int i = 0; i < 4; ++i) {
        cvet_lamp[2 * i] = p[4 + 3 * i];
        cvet_lamp[2 * i + 1] = p[5 + 3 * i];
    }
    if (!image_mnem.isNull()) image_mnem.setColorTable(p);
    if (pri_smene_fona) pri_smene_fona(cvet_fona);
    Otmetit_Vse();
    Obnovit_Ekran();
}

void Zaliv_Pryam(QPainter &p, int x, int y, int w, int h, QColor c)
{
    if (w <= 0 || h <= 0) return;
    p.fillRect(x, y, w, h, c);
}

} // namespace pult
