/** @file vidi.cpp Placing the stations on the views: rows of stations spread evenly across the screen width. */
#include "liniya.h"

namespace linegen {

/** Reads the "view" and "row" lines; stations of a row get anchors so that the line sections between them
 *  are equally long. Station 13 hangs on the branch row of station 7. The row's separator line is drawn with
 *  its highest plate, so that it runs above every station of the row. */
void Razmestit_Vidi(const std::vector<TStroka_Opis> &opis, TLiniya &l)
{
    for (const auto &o : opis) {
        if (o.slovo == "view") {
            l.vidi.push_back(TVid{o.poz.value(0).toInt(), o.poz.value(1).toInt(), o.Chislo("clock"), {}});
        } else if (o.slovo == "row") {
            const int v = o.Chislo("view");
            if (v < 1 || v > static_cast<int>(l.vidi.size())) Oshibka_Opisaniya(QStringLiteral("строка %1: нет вида %2").arg(o.nomer).arg(v));
            TVid &vid = l.vidi[static_cast<size_t>(v - 1)];
            const QVector<int> st = o.Spisok("stations");
            const int lev = o.Chislo("left"), prav = o.Chislo("right"), y = o.Chislo("y");
            int sum = 0;
            for (int k : st) sum += l.stanz.at(k).x2 - l.stanz.at(k).x1;
            const int promezh = st.size() > 1 ? (prav - lev - sum) / (st.size() - 1) : 0;
            int x = lev, verh = 0, vverh = 1 << 30; // the row's separator goes over its highest plate
            for (int i = 0; i < st.size(); ++i) {
                const TStanz_G &s = l.stanz.at(st[i]);
                const int ax = x - s.x1;
                const int ay = st[i] == 13 ? y + l.stanz.at(7).vetv_y : y;
                // the plate (and the status row of a station without a duty officer) stays above the fragment
                const int nado = (s.dsp ? -77 : -62) - s.y1;
                const int h = std::max(0, nado);
                vid.mesto[st[i]] = {ax, ay, h, 0};
                if (ay - h < vverh) {
                    vverh = ay - h;
                    verh = st[i];
                }
                x += s.x2 - s.x1 + promezh;
            }
            if (!st.isEmpty()) vid.mesto[verh][3] = 1;
        }
    }
}

} // namespace linegen
