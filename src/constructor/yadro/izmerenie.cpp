/** @file izmerenie.cpp Measuring lamp glyphs on the composed diagram and checking the lamp table against them. */
#include "constructor/yadro/izmerenie.h"

#include "display/kartina.h"
#include "display/kompoziciya.h"
#include "display/lampi.h"
#include "model/globals.h"
#include "model/porty.h"
#include "model/tablici.h"

#include <QRect>
#include <algorithm>
#include <vector>

namespace pult {

namespace {

bool Cvet_Lampi(uint8_t i) { return i == Ind::Temno || i == Ind::Krasn || i == Ind::Svetlo || i == Ind::Zelen; }
bool Chernaya_Polovina(uint8_t i)
{
    return i == Ind::Temno_Ch || i == Ind::Krasn_Ch || i == Ind::Svetlo_Ch || i == Ind::Zelen_Ch;
}

/** The bounding box of the 4-connected area of the index at (x, y); empty when the area grows beyond
 *  max_glif in either direction. The walk marks a mask of its own, never the picture. */
QRect Oblast(int x, int y)
{
    const uint8_t cvet = Pix(image_mnem, x, y);
    const int W = image_mnem.width(), H = image_mnem.height();
    std::vector<uint8_t> maska(static_cast<size_t>(W) * static_cast<size_t>(H), 0);
    std::vector<std::pair<int, int>> stek{{x, y}};
    int l = x, r = x, t = y, b = y;
    while (!stek.empty()) {
        const auto [px, py] = stek.back();
        stek.pop_back();
        if (px < 0 || py < 0 || px >= W || py >= H) continue;
        uint8_t &m = maska[static_cast<size_t>(py) * static_cast<size_t>(W) + static_cast<size_t>(px)];
        if (m || Pix(image_mnem, px, py) != cvet) continue;
        m = 1;
        l = std::min(l, px);
        r = std::max(r, px);
        t = std::min(t, py);
        b = std::max(b, py);
        if (r - l + 1 > max_glif || b - t + 1 > max_glif) return {};
        stek.push_back({px + 1, py});
        stek.push_back({px - 1, py});
        stek.push_back({px, py + 1});
        stek.push_back({px, py - 1});
    }
    return QRect(QPoint(l, t), QPoint(r, b));
}

/** Word i of station I's fragment record. */
int Fragm(int I, int i) { return Dat(Zapis_Fragm(I + 1) + static_cast<uint32_t>(i)); }

/** Anchor x and y of station index I in view v. */
QPoint Yakor(int I, int v)
{
    const uint32_t z = Zapis_Vida_Stanz(I + 1, v);
    return {Dat(z), Dat(z + 1)};
}

} // namespace

int Kod_Shiriny(int shir, int vis)
{
    if (vis <= 3) return shir;
    return shir == 3 ? vis + 200 : vis + 100;
}

TIzmer_Lampi VichKoordLamp(int x, int y)
{
    TIzmer_Lampi r;
    if (image_mnem.isNull() || !Cvet_Lampi(Pix(image_mnem, x, y, Ind::Cherny))) return r;
    const QRect o = Oblast(x, y);
    if (o.isEmpty()) return r;
    int levo = o.left(), verh = o.top();
    const int pravo = o.right(), niz = o.bottom();
    int w = Kod_Shiriny(o.width(), o.height());
    if (w == 206) {
        // The lit core of a 5 x 8 glyph: its edges are half shades one row higher and, on a black ground,
        // one column to the left.
        if (Chernaya_Polovina(Pix(image_mnem, levo + 1, verh - 1))) --levo;
        --verh;
        w = 108;
    }
    r.glif = true;
    const int v = Nomer_Vida();
    for (int I = 0; I < Zagolovok(1); ++I) {
        const QPoint a = Yakor(I, v);
        const int dx = a.x() - Fragm(I, 4), dy = a.y() - Fragm(I, 5);
        const QRect fr(QPoint(Fragm(I, 0) + dx, Fragm(I, 1) + dy), QPoint(Fragm(I, 2) + dx, Fragm(I, 3) + dy));
        if (!fr.contains(QRect(QPoint(levo, verh), QPoint(pravo, niz)))) continue;
        r.est = true;
        r.X = levo - dx;
        r.Y = verh - dy;
        r.levo = levo;
        r.verh = verh;
        r.pravo = pravo;
        r.niz = niz;
        r.w = w;
        return r;
    }
    return r;
}

int VichNomLamp(int x, int y)
{
    for (int n = 0; n < kol_lamp; ++n) {
        const size_t k = 3u * static_cast<size_t>(n);
        if (k + 2 >= lamp_koord.size()) break;
        const int w = lamp_koord[k + 2];
        QRect g = Pryam_Glifa(lamp_koord[k], lamp_koord[k + 1], w);
        if (g.isEmpty() || lamp_koord[k] == 0 || lamp_koord[k + 1] == 0) continue;
        // A 3-row bar is hard to hit: a row above and below count as the bar.
        if (w <= 45) g.adjust(0, -1, 0, 1);
        if (g.contains(x, y)) return n;
    }
    return net_lampi;
}

QString Tekst_Lampy(int X, int Y, int w)
{
    return QStringLiteral("%1,%2,%3,").arg(X, 7).arg(Y, 3).arg(w, 3);
}

TProv_Koord ProvKoord()
{
    TProv_Koord r;
    const uint32_t bl = nach_data_graph_lamp();
    const int F = Dat(bl), K = Dat(bl + 1);
    for (int i = 0; i < K; ++i) {
        const int n = F + i;
        const size_t k = 3u * static_cast<size_t>(n);
        if (n >= kol_lamp || k + 2 >= lamp_koord.size()) break;
        const int x = lamp_koord[k], y = lamp_koord[k + 1], w = lamp_koord[k + 2];
        const uint32_t t = bl + 2 + 3u * static_cast<uint32_t>(i);
        const int tx = Dat(t), ty = Dat(t + 1), tw = Dat(t + 2);
        // Slots the table leaves empty are the line sections' (block sections, arrows), placed by the
        // composition; a table lamp that no fragment holds has no place to check.
        if (tx == 0 || ty == 0 || tw == 0 || x == 0 || y == 0 || w == 0) continue;
        const TIzmer_Lampi m = VichKoordLamp(x + 2, y + 2);
        Ris_Lamp(n, 2);
        r.lamp = n;
        r.tekst = QStringLiteral("Текущие кординаты: %1, %2, %3").arg(tx).arg(ty).arg(tw);
        if (!m.est) {
            // No glyph under the lamp: its registered area shows red.
            const QRect g = Pryam_Glifa(x, y, w);
            Zaliv_Ind(image_mnem, g.x(), g.y(), g.width(), g.height(), Ind::Krasn);
            Otmetit_Izmenenie(g);
            Obnovit_Ekran();
            r.verno = false;
            return r;
        }
        if (m.levo == x && m.verh == y && m.w == w) {
            Ris_Lamp(n, 0);
            continue;
        }
        r.tekst += QStringLiteral("     Должно быть: ");
        const int bilo[3] = {tx, ty, tw}, nado[3] = {m.X, m.Y, m.w};
        for (int j = 0; j < 3; ++j)
            r.tekst += bilo[j] == nado[j] ? QStringLiteral("------, ") : QStringLiteral("%1, ").arg(nado[j]);
        r.verno = false;
        return r;
    }
    r.lamp = 0;
    r.tekst.clear();
    return r;
}

} // namespace pult
