/** @file kompoz.cpp The composition rule: the program's own diagram of every view places every lamp inside it. */
#include "proverka.h"

#include "constructor/yadro/izmerenie.h"
#include "display/kartina.h"
#include "display/kompoziciya.h"
#include "model/globals.h"

#include <QImage>
#include <QRect>
#include <map>

using namespace pult;

namespace linecheck {

namespace {

/** The pixels a lamp of width code w at (x, y) recolours on the diagram (a name plate with its caps);
 *  an empty rectangle for the codes that are never painted. */
QRect Oblast_Lampy(int x, int y, int w)
{
    if (w == 0 || w == 100) return {};
    if (w > 100 && w <= 200) return {x, y, 5, w - 100};
    if (w > 200) return {x, y, 3, w - 200};
    if (w >= 46) return {x - 3, y, w + 6, 9};
    return {x, y, w, 3};
}

/** Whether the area holds a lamp glyph: some pixel in dark grey, the colour of a dark lamp. */
bool Est_Glif(const QImage &kart, const QRect &r)
{
    for (int y = r.top(); y <= r.bottom(); ++y)
        for (int x = r.left(); x <= r.right(); ++x)
            if (Pix(kart, x, y) == Ind::Temno) return true;
    return false;
}

/** Where the composition must put each fragment lamp of view v: slot -> (x, y, w) on the diagram, with the
 *  fragment's rectangle on the diagram. */
struct TMesto {
    int x, y, w;
    QRect fragm;
};

std::map<int, TMesto> Mesta_Fragmentov(int v)
{
    std::map<int, TMesto> m;
    const uint32_t fr = nach_data_graph_fragm(), vid = nach_data_graph_vid(), bl = nach_data_graph_lamp();
    const int q = Dat(vid), F = Dat(bl), K = Dat(bl + 1);
    for (int st = 0; st < Zagolovok(1); ++st) {
        const uint32_t p = fr + 12u * st;
        const uint32_t a = vid + 1 + 3u * q + 4u * q * st + 4u * (v - 1);
        const int dx = Dat(a) - Dat(p + 4), dy = Dat(a + 1) - Dat(p + 5);
        const QRect r(QPoint(Dat(p), Dat(p + 1)), QPoint(Dat(p + 2), Dat(p + 3)));
        for (int i = 0; i < K; ++i) {
            const uint32_t t = bl + 2 + 3u * i;
            const int x = Dat(t), y = Dat(t + 1), w = Dat(t + 2);
            if (x != 0 && y != 0 && r.contains(x, y)) m[F + i] = {x + dx, y + dy, w, r.translated(dx, dy)};
        }
    }
    return m;
}

} // namespace

void Prov_Kompoziciya(TOtchet &o, const QString &fail_bmp)
{
    const QImage pult(fail_bmp);
    if (!o.Prov(!pult.isNull(), "G6", QStringLiteral("Pult.bmp cannot be loaded"))) return;
    if (mas_nastr.size() < 24) mas_nastr.resize(24);
    const uint8_t vid_bil = mas_nastr[19], vse_bil = mas_nastr[23];
    for (int v = 1; v <= Kol_Vidov(); ++v) {
        const std::map<int, TMesto> mesta = Mesta_Fragmentov(v);
        // both settings of "every block section shown" lay the line sections differently
        for (int vse = 0; vse <= 1; ++vse) {
            mas_nastr[19] = static_cast<uint8_t>(v);
            mas_nastr[23] = static_cast<uint8_t>(vse);
            const QString gde = QStringLiteral("view %1 (%2 block sections)").arg(v).arg(vse ? "all" : "some");
            if (!o.Prov(Sostavit_Mnemoshemu(pult) && !oshibka_dat, "G6", QStringLiteral("%1: the composition fails").arg(gde)))
                continue;
            // LINECHECK_SNIMKI=folder keeps every composed diagram there, to look at the views without the program
            if (const QByteArray papka = qgetenv("LINECHECK_SNIMKI"); !papka.isEmpty())
                image_mnem.save(QStringLiteral("%1/vid%2%3.png").arg(QString::fromLocal8Bit(papka)).arg(v).arg(vse ? "_vse" : ""));
            const QRect kart = image_mnem.rect();
            for (int n = 0; n < kol_lamp; ++n) {
                const size_t k = 3u * static_cast<size_t>(n);
                const int x = lamp_koord[k], y = lamp_koord[k + 1], w = lamp_koord[k + 2];
                const auto m = mesta.find(n);
                if (m != mesta.end()) {
                    const TMesto &t = m->second;
                    o.Prov(x == t.x && y == t.y && w == t.w, "G6",
                           QStringLiteral("%1: lamp %2 of a fragment placed at (%3, %4) code %5, not (%6, %7) code %8")
                               .arg(gde).arg(n).arg(x).arg(y).arg(w).arg(t.x).arg(t.y).arg(t.w));
                    o.Prov(t.fragm.contains(Oblast_Lampy(t.x, t.y, t.w)), "G6",
                           QStringLiteral("%1: lamp %2 reaches out of its fragment").arg(gde).arg(n));
                }
                if (x == 0 && y == 0) continue;
                const QRect r = Oblast_Lampy(x, y, w);
                if (!o.Prov(!r.isEmpty() && kart.contains(r), "G6",
                            QStringLiteral("%1: lamp %2 at (%3, %4) code %5 lies outside the %6 x %7 diagram")
                                .arg(gde).arg(n).arg(x).arg(y).arg(w).arg(kart.width()).arg(kart.height())))
                    continue;
                o.Prov(Est_Glif(image_mnem, r), "G6",
                       QStringLiteral("%1: lamp %2 at (%3, %4) has no glyph on the diagram").arg(gde).arg(n).arg(x).arg(y));
            }
            // the layout constructor's coordinate check: every lamp of the table measures as its triple
            const TProv_Koord pk = ProvKoord();
            o.Prov(pk.verno, "G7", QStringLiteral("%1: the constructor's coordinate check fails at lamp %2: %3")
                                       .arg(gde).arg(pk.lamp).arg(pk.tekst));
        }
    }
    mas_nastr[19] = vid_bil;
    mas_nastr[23] = vse_bil;
}

} // namespace linecheck
