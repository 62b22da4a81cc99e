/** @file prov_dannih.cpp The start-up check of every lamp slot, section and flash index the display data names. */
#include "display/prov_dannih.h"

#include "display/kompoziciya.h"

#include "model/globals.h"
#include "model/prov_linii.h"
#include "model/porty.h"
#include "model/tablici.h"
#include "platform/sys/sistema.h"

#include <QImage>

namespace pult {

namespace {

using ENeverno = ENeverno_Dannie;

// Checks the numbers in the display data before painting uses them as indices, and throws ENeverno
// with a message naming the block at the first bad one. One check holds the station names and
// fragments against the size of Pult.bmp; the other walks the views, fragments, line sections,
// track sections, tracks, flashing lamps and switches. Both run through Prov_Dannih, which gives
// the callers their bool. Painting code such as Ris_Napr_Pereg and Minus indexes without tests of
// its own and so relies on these ranges.
constexpr int max_vid = 8192; ///< the largest view width and height

void Proverit_Pult(const QImage &pult)
{
    const QRect ves(0, 0, pult.width(), pult.height());
    for (int I = 0; I < Zagolovok(1); ++I) {
        const int M = Shir_Imeni(pult, I);
        if (M > max_shir_imeni)
            throw ENeverno{QStringLiteral("Pult.bmp: название станции №%1 шириной %2 пикселей, шире %3")
                               .arg(I + 1).arg(M).arg(max_shir_imeni)};
        const uint32_t z = Zapis_Fragm(I + 1);
        const int x1 = Dat(z), y1 = Dat(z + 1), x2 = Dat(z + 2), y2 = Dat(z + 3), ax = Dat(z + 4), ay = Dat(z + 5);
        // Corners are inclusive, so x1 = x2 is a valid one-pixel fragment, while x2 equal to the
        // picture's width already lies outside. Testing two opposite corners is enough, because
        // their order is tested first.
        if (x2 < x1 || y2 < y1 || !ves.contains(QPoint(x1, y1)) || !ves.contains(QPoint(x2, y2)) ||
            !ves.contains(QPoint(ax, ay)))
            throw ENeverno{QStringLiteral("Data_Graph_Fragm: фрагмент станции №%1 (%2, %3)-(%4, %5) с привязкой "
                                          "(%6, %7) вне Pult.bmp %8 x %9")
                               .arg(I + 1).arg(x1).arg(y1).arg(x2).arg(y2).arg(ax).arg(ay)
                               .arg(pult.width()).arg(pult.height())};
    }
}

// Number 0 passes here. Where a zero word means that there is no lamp, the caller has to skip the
// call itself.
void Lampa(int l, const QString &gde)
{
    if (l < 0 || l >= kol_lamp)
        throw ENeverno{QStringLiteral("%1: лампа %2 вне таблицы ламп (всего %3)").arg(gde).arg(l).arg(kol_lamp)};
}

void Sekziya(int s, const QString &gde)
{
    if (s < 0 || s >= kol_sekz)
        throw ENeverno{QStringLiteral("%1: секция %2 вне списка секций (всего %3)").arg(gde).arg(s).arg(kol_sekz)};
}

/** Walks a block ended by the marker; a block without its marker ends at the next block. */
template <class F>
void Zapisi(Blok b, uint32_t dlina, F f)
{
    // The callback answers false for each record, so the search never stops at a match and f sees
    // the whole block.
    Najti_Zapis(b, dlina, [&f](uint32_t z) {
        f(z);
        return false;
    });
}

// The order matters: the view count is tested before it drives the loop and the index of the last
// station record, and the words of a record are tested before sums are built from them.
void Proverit()
{
    const int N = Zagolovok(1);
    const QString vid = QStringLiteral("Data_Graph_Vid");
    const int Q = Dat(nach_data_graph_vid());
    if (Q < 1) throw ENeverno{vid + QStringLiteral(": нет ни одного вида мнемосхемы")};
    for (int v = 1; v <= Q; ++v) {
        const TVid_Mnemo m = Vid_Mnemo(v);
        // No screen the program can show is larger than 8192 x 8192: a larger view is a fault of the data.
        if (m.shir < 1 || m.vis < 2 || m.shir > max_vid || m.vis > max_vid)
            throw ENeverno{vid + QStringLiteral(": недопустимый размер вида %1: %2 x %3").arg(v).arg(m.shir).arg(m.vis)};
    }
    // The last station record of the last view must exist.
    Dat(nach_data_graph_vid() + 3u * Q + 4u * Q * static_cast<uint32_t>(N));

    // Lamp numbers below 8 * N belong to the station boards, so the first diagram lamp must not
    // fall among them: with 12 stations it must be at least 96.
    const int F = Dat(nach_data_graph_lamp());
    if (8 * N > F)
        throw ENeverno{QStringLiteral("Data_Graph_Lamp: первая лампа %1 меньше числа ламп табло станций %2").arg(F).arg(8 * N)};
    const QString fr = QStringLiteral("Data_Graph_Fragm");
    for (int I = 0; I < N; ++I) {
        const uint32_t z = Zapis_Fragm(I + 1);
        if (Dat(z + 7) > 1)
            throw ENeverno{fr + QStringLiteral(": станция %1, слово 7 должно быть 0 или 1").arg(I + 1)};
        if (Dat(z + 9) != 0) Lampa(Dat(z + 9), fr);
        if (Dat(z + 10) != 0) Lampa(Dat(z + 10), fr);
    }
    const QString gp = QStringLiteral("Data_Graph_Peregon");
    Zapisi(Blok::Graph_Peregon, 12, [&](uint32_t z) {
        const int p0 = Dat(z), p1 = Dat(z + 1), p7 = Dat(z + 7), p8 = Dat(z + 8), p9 = Dat(z + 9), p10 = Dat(z + 10),
                  p11 = Dat(z + 11);
        if (p0 > N || p1 > N) throw ENeverno{gp + QStringLiteral(": станция вне списка станций")};
        // Words 7 and 8 each name the first lamp of an arrow pair, one for each direction.
        // Ris_Napr_Pereg paints the lamp and the one after it, so both must exist; 0 means no
        // arrow.
        if (p7 != 0) { Lampa(p7, gp); Lampa(p7 + 1, gp); }
        if (p8 != 0) { Lampa(p8, gp); Lampa(p8 + 1, gp); }
        if (Dat(z + 6) == 1 || p11 != 0) {
            // Only the two ends of the lamp range are tested below, which covers the lamps between
            // them only if the ends are in order.
            if (p10 < p9) throw ENeverno{gp + QStringLiteral(": последняя лампа блок-участков меньше первой")};
            Lampa(p9, gp);
            Lampa(p10, gp);
        }
        // Sections run parallel to lamps, so the last one is derived: lamps 200..203 with first
        // section 40 end at section 43. It is the highest of the run, so testing it covers the
        // upper bound for the others.
        if (p11 != 0) Sekziya(p11 + p10 - p9, gp);
    });
    const QString ds = QStringLiteral("Data_Sekz");
    Zapisi(Blok::Sekz, 2, [&](uint32_t z) { Sekziya(Dat(z), ds); Lampa(Dat(z + 1), ds); });
    const QString dp = QStringLiteral("Data_Put");
    Zapisi(Blok::Put, 7, [&](uint32_t z) {
        Sekziya(Dat(z), dp);
        // Word 2 is the lamp count: first lamp 50 and count 3 end at lamp 52. A track with count 0
        // has no lamps, and its word 1 is not tested.
        if (Dat(z + 2) > 0) { Lampa(Dat(z + 1), dp); Lampa(Dat(z + 1) + Dat(z + 2) - 1, dp); }
    });
    for (int i = 0; i < kol_mig_lamp; ++i) Lampa(Dat(nach_data_mig_lamp() + static_cast<uint32_t>(i)), QStringLiteral("Data_Mig_Lamp"));
    const QString st = QStringLiteral("Data_Str");
    for (const TRec_Data_Str &r : mas_str) {
        Sekziya(r.sekz_str, st);
        // Switch numbers start at 1, and Count() includes the unused element 0. Minus in
        // sekzii.cpp reads Strel by this number without a range test.
        if (r.nom_str < 1 || r.nom_str >= static_cast<int>(Strel.Count()))
            throw ENeverno{st + QStringLiteral(": стрелка %1 вне списка стрелок").arg(r.nom_str)};
        for (const auto *v : {&r.lamp_obsh, &r.lamp_plus, &r.lamp_minus})
            for (uint16_t l : *v) Lampa(l, st);
    }
    for (const TRec_Data_Gr_Str &g : mas_gr_str) {
        Sekziya(g.sekz_a, QStringLiteral("Data_Gr_Str"));
        Sekziya(g.sekz_b, QStringLiteral("Data_Gr_Str"));
        // Only types 4 and up have a third section; Gruppa uses the same limit when it reads
        // sekz_c.
        if (g.tip_gr >= 4) Sekziya(g.sekz_c, QStringLiteral("Data_Gr_Str"));
    }
}

} // namespace

bool Prov_Pult_Bmp()
{
    return Prov_Dannih([] {
        const QImage pult(Put_Faila(QStringLiteral("Pult.bmp")));
        // An unreadable picture is reported as such here; otherwise its zero size would show up as
        // a misleading fragment error.
        if (pult.isNull()) throw ENeverno{QStringLiteral("Не удалось прочитать файл Pult.bmp")};
        Proverit_Pult(pult);
    });
}

bool Prov_Lamp_Dannih() { return Prov_Dannih(Proverit); }

} // namespace pult
