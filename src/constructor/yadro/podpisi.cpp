/** @file podpisi.cpp Number labels on the indexed diagram: text rendered without antialiasing, then thresholded. */
#include "constructor/yadro/podpisi.h"

#include "display/kartina.h"
#include "display/miganie.h"
#include "model/globals.h"
#include "model/porty.h"
#include "model/tablici.h"

#include <QFont>
#include <QFontMetrics>
#include <QImage>
#include <QPainter>

namespace pult {

const char *const shrift_podpisei = "DejaVu Sans";

namespace {

constexpr int razmer_lamp = 7;    ///< lamp numbers
constexpr int razmer_sekz = 9;    ///< section numbers and flashing indices
constexpr int razmer_strel = 12;  ///< switch numbers (bold)

/** Place of lamp n when it has one (x, y and w not 0). */
bool Mesto(int n, int &x, int &y)
{
    if (n < 0 || n >= kol_lamp) return false;
    const size_t k = 3u * static_cast<size_t>(n);
    if (k + 2 >= lamp_koord.size()) return false;
    x = lamp_koord[k];
    y = lamp_koord[k + 1];
    return x != 0 && y != 0 && lamp_koord[k + 2] != 0;
}

/** A label at lamp n's place moved up by podem rows; a lamp without a place gets none. */
void U_Lampi(int n, int podem, const QString &tekst, int razmer, bool zhirny, uint8_t ind)
{
    int x = 0, y = 0;
    if (Mesto(n, x, y)) Ris_Podpis(x, y - podem, tekst, razmer, zhirny, ind);
}

/** The lamp a switch section is labelled at: its first common lamp, else its first plus-branch lamp; -1. */
int Lampa_Strelki(const TRec_Data_Str &r)
{
    if (!r.lamp_obsh.empty()) return r.lamp_obsh.front();
    if (!r.lamp_plus.empty()) return r.lamp_plus.front();
    return -1;
}

} // namespace

QString Hex_Podpisi(int v) { return QString::number(v, 16).toUpper(); }

void Ris_Podpis(int x, int y, const QString &tekst, int razmer, bool zhirny, uint8_t ind)
{
    if (image_mnem.isNull() || tekst.isEmpty()) return;
    QFont f(QString::fromLatin1(shrift_podpisei));
    f.setPixelSize(razmer);
    f.setBold(zhirny);
    f.setStyleStrategy(QFont::NoAntialias);
    const QFontMetrics fm(f);
    const QSize r(fm.horizontalAdvance(tekst) + 2, fm.height());
    QImage t(r, QImage::Format_ARGB32);
    t.fill(Qt::transparent);
    {
        QPainter p(&t);
        p.setRenderHint(QPainter::TextAntialiasing, false);
        p.setFont(f);
        p.setPen(Qt::white);
        p.drawText(QRect(QPoint(0, 0), r), Qt::AlignLeft | Qt::AlignTop, tekst);
    }
    for (int j = 0; j < t.height(); ++j) {
        const QRgb *s = reinterpret_cast<const QRgb *>(t.constScanLine(j));
        for (int i = 0; i < t.width(); ++i)
            if (qAlpha(s[i]) >= 128) Ust_Pix(image_mnem, x + i, y + j, ind);
    }
    Otmetit_Izmenenie(QRect(QPoint(x, y), r));
}

void Podpisat_Lampi()
{
    for (int n = 0; n < kol_lamp; ++n) U_Lampi(n, 3, QString::number(n), razmer_lamp, false, Ind::Svetlo);
    Obnovit_Ekran();
}

void Podpisat_Sekzii()
{
    auto podpis = [](int lamp, int sekz) { U_Lampi(lamp, 4, Hex_Podpisi(sekz), razmer_sekz, false, Ind::Svetlo); };
    Prohod_Bloka(Blok::Sekz, nach_data_sekz(), 2, "Button3Click", [&](uint32_t z) { podpis(Dat(z + 1), Dat(z)); });
    Prohod_Bloka(Blok::Put, nach_data_put(), 7, "Button3Click", [&](uint32_t z) {
        if (Dat(z + 1) != 0) podpis(Dat(z + 1) + Dat(z + 2) / 2, Dat(z));
    });
    Prohod_Bloka(Blok::Graph_Peregon, nach_data_graph_peregon(), 12, "Button3Click", [&](uint32_t z) {
        for (int k = Dat(z + 9); k <= Dat(z + 10); ++k) {
            const int sekz = Dat(z + 11) + (k - Dat(z + 9));
            if (sekz > 0) podpis(k, sekz);
        }
    });
    for (const TRec_Data_Str &r : mas_str) podpis(Lampa_Strelki(r), r.sekz_str);
    Obnovit_Ekran();
}

void Podpisat_Strelki()
{
    for (const TRec_Data_Str &r : mas_str)
        U_Lampi(Lampa_Strelki(r), 6, QString::number(r.nom_str), razmer_strel, true, Ind::Svetlo);
    Obnovit_Ekran();
}

void Podpisat_Mig_Lampi()
{
    for (int i = 0; i < kol_mig_lamp; ++i) U_Lampi(Lamp_Mig(i), 4, QString::number(i), razmer_sekz, false, Ind::Goluboi);
    Obnovit_Ekran();
}

} // namespace pult
