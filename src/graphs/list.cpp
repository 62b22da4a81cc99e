/** @file list.cpp Painting the empty sheets of the train graphs and the dotted normative passenger lines. */
#include "graphs/list.h"

#include "graphs/niti.h"
#include "model/globals.h"
#include "model/pomoshniki.h"
#include "model/topologiya.h"
#include "platform/sys/sistema.h"

namespace pult {

void TPunktir::Tochka(int x, int y)
{
    // The two clips overlap at x 2387 to 2389, around the 21:00 line at 2388, so repainting either
    // part also restores the dots on the seam.
    const bool mozhno = rezhim == 0 || (rezhim == 1 && x < 2390) || (rezhim == 2 && x > 2386);
    if (schet % 2 == 0 && mozhno) kanva->Ust_Pixel(x, y, cl_red);
    // Clipped points are counted too. The dots therefore fall on the same pixels whether the whole
    // sheet or one part is painted, and a line crossing 21:00 keeps its rhythm.
    ++schet;
}

void TPunktir::Liniya(QPoint a, QPoint b)
{
    // Leaving b out means that a following line starting at b doesn't count that point twice. The
    // counter runs on from line to line.
    TKanva::Prohod_Linii(a, b, [this](int x, int y) { Tochka(x, y); });
}

QString Metka_Puti(int put)
{
    const QString imya = Put_Str(put, QString());
    return (put == 1 || put == 101) ? QStringLiteral(" ") + imya : imya;
}

namespace {

/** The title of a sheet mode (none for the evening part). */
QString Zagolovok_Lista(Rezhim_Lista rezhim)
{
    if (rezhim == Rezhim_Lista::GDP)
        return QStringLiteral("Нормативный график движения поездов на участке Сургут - Нижневартовск-I  Урбенской ж.д.");
    // The title is painted with the whole sheet or with the part before 21:00; the evening repaint
    // starts at x 2388 and adds none.
    if (rezhim == Rezhim_Lista::Posle_21) return {};
    return QStringLiteral("График исполненного движения поездов на участке Сургут - Нижневартовск-I  Урбенской ж.д. за «") +
           Dopoln_Stroku(QString::number(tek_den), QLatin1Char('0'), 2) + QStringLiteral("» ") + ConvertMesRod(tek_mes) +
           QStringLiteral(" 20** г.");
}

/** The time grid of hours s..e: ten-minute lines and their labels above and below. */
void Ris_Setku(TKanva &k, int s, int e)
{
    const int h = k.Visota();
    k.pero = cl_gray;
    k.shrift_cvet = cl_black;
    // m counts ten-minute steps and both ends are included, so the 21:00 line is drawn with either
    // part.
    for (int m = 6 * s; m <= 6 * e; ++m) {
        // Ten minutes are 18 px and the axis starts at 120. For m 127 (21:10), x is 2406 and i is
        // 1, which gives the label 10; m 126 has i 0 and gets the hour label 21.
        const int x = 18 * m + 120, i = m % 6;
        k.pero_tolsh = i == 0 ? 2 : 1;
        k.pero_stil = i == 3 ? Stil_Pera::Punktir : Stil_Pera::Sploshnoi;
        k.MoveTo(x, 69);
        k.LineTo(x, h - 50);
        const QString t = QString::number(i == 0 ? m / 6 : 10 * i);
        k.shrift = Sozdat_Shrift(Shrift::Sans, i == 0 ? 14 : 8);
        // Measured after the font is set, since hour labels use a larger size and the upper label
        // is placed by its height to end just above the line.
        const int th = k.TextHeight(QStringLiteral("1"));
        const int lx = x - static_cast<int>(Okrugl(k.TextWidth(t) / 2.0));
        k.TextOut(lx, (i == 0 ? 69 : 66) - th, t);
        k.TextOut(lx, i == 0 ? h - 50 : h - 47, t);
    }
    k.pero_tolsh = 1;
    k.pero_stil = Stil_Pera::Sploshnoi;
}

/** A station's name centred on its band, in two lines when it holds "&". */
void Ris_Imya(TKanva &k, int x, int verh, int v, const QString &imya)
{
    const int th = k.TextHeight(QStringLiteral("1"));
    // With verh 100, v 160 and a text height of 14 the single line starts at y 123. A name in two
    // lines takes the same centre and shifts half a height each way, to 116 and 130.
    const int c = verh + static_cast<int>(Okrugl((v - verh - th) / 2.0));
    const qsizetype amp = imya.indexOf(QLatin1Char('&'));
    if (amp < 0) {
        k.TextOut(x, c, imya);
        return;
    }
    const int pol = static_cast<int>(Okrugl(th / 2.0));
    k.TextOut(x, c - pol, imya.left(amp) + QStringLiteral("-"));
    k.TextOut(x, c + pol, imya.mid(amp + 1, 100));
}

/** The track rows and the station names. */
void Ris_Stroki(TKanva &k, const TRaskladka &r, Rezhim_Lista rezhim, int s, int e)
{
    const uint32_t list = Cvet_Lista();
    const bool gdp = rezhim == Rezhim_Lista::GDP;
    const bool levie = rezhim == Rezhim_Lista::Ves_GID || rezhim == Rezhim_Lista::Do_21;
    const bool pravie = rezhim == Rezhim_Lista::Ves_GID || rezhim == Rezhim_Lista::Posle_21;
    const int x1 = 108 * s + 120, x2 = 108 * e + 120;
    k.kist = list;
    k.kist_prozr = false;
    k.pero = cl_gray;
    k.pero_tolsh = 1;
    k.shrift = Sozdat_Shrift(Shrift::Sans, 8, true);
    for (size_t i = 0; i < r.stroki.size(); ++i) {
        const TStroka_Puti &st = r.stroki[i];
        const TGruppa_Stanz &g = r.gruppi[static_cast<size_t>(st.gruppa)];
        // On the normative sheet all tracks of a group share one line. Elsewhere a track has a 12
        // px row with st.y near its bottom: st.y 200 gives a row from 189 to 201.
        const int y = gdp ? g.y_norm : st.y - 11;
        if (gdp) {
            k.MoveTo(x1, y);
            k.LineTo(x2, y);
        } else {
            k.Pryamougolnik(x1, y, x2, y + 12);
            // The two parts meet at 21:00: the row's border there goes.
            if (rezhim == Rezhim_Lista::Posle_21 || rezhim == Rezhim_Lista::Do_21) {
                const int xs = rezhim == Rezhim_Lista::Posle_21 ? x1 : x2;
                k.pero = list;
                // xs is 2388 for either part. The frame's side there is painted over in the sheet
                // colour, one pixel inside the top and bottom borders so that these run on
                // unbroken.
                k.Pryamougolnik(xs - 1, y + 1, xs + 1, y + 11);
                k.pero = cl_gray;
            }
        }
        const QString metka = Metka_Puti(st.put);
        k.shrift_cvet = cl_black;
        k.tekst_prozr = false;
        if (levie) {
            // Right-aligned to end 5 px before the axis at 120.
            k.TextOut(115 - k.TextWidth(metka), y, metka);
            k.shrift_cvet = cl_gray;
            k.tekst_prozr = true;
            // These are 6:00, 12:00 and 18:00 on the axis (108 px an hour), all left of 21:00. The
            // background is transparent here so that the grid lines stay visible behind the grey
            // labels.
            for (int x : {768, 1416, 2064}) k.TextOut(x, y, metka);
            k.shrift_cvet = cl_black;
            k.tekst_prozr = false;
        }
        if (pravie) k.TextOut(2716, y, metka);
        // The name waits for the last row of its group, because only then is the band's lower edge
        // known. This relies on the rows of one group standing next to each other.
        const bool posl = i + 1 == r.stroki.size() || r.stroki[i + 1].gruppa != st.gruppa;
        if (!posl) continue;
        // One name per station group, in group order; a group without a name gets none.
        const int n = st.gruppa;
        if (n < 0 || static_cast<size_t>(n) >= stanz_name.size()) continue;
        const QString imya = stanz_name[static_cast<size_t>(n)];
        const int verh = gdp ? g.y_norm : g.verh;
        // On the normative sheet the band is a single line, so the name is centred on it.
        const int v = gdp ? g.y_norm + 1 : st.y + 1;
        if (rezhim != Rezhim_Lista::Posle_21) Ris_Imya(k, 10, verh, v, imya);
        if (rezhim != Rezhim_Lista::Do_21) Ris_Imya(k, 2742, verh, v, imya);
    }
}

} // namespace

void RisPustGIDiGDP(TKanva &k, const TRaskladka &r, Rezhim_Lista rezhim)
{
    const int s = rezhim == Rezhim_Lista::Posle_21 ? 21 : 0;
    const int e = rezhim == Rezhim_Lista::Do_21 ? 21 : 24;
    const uint32_t list = Cvet_Lista();
    // Just the part to be repainted is cleared, split at x 2388 (21:00), so trains drawn on the
    // other part survive.
    if (rezhim == Rezhim_Lista::Do_21)
        k.Zaliv(0, 0, 2388, k.Visota(), list);
    else if (rezhim == Rezhim_Lista::Posle_21)
        k.Zaliv(2388, 0, k.Shirina(), k.Visota(), list);
    else
        k.Zaliv(0, 0, k.Shirina(), k.Visota(), list);

    const QString zag = Zagolovok_Lista(rezhim);
    if (!zag.isEmpty()) {
        k.shrift = Sozdat_Shrift(Shrift::Serif, 20, true);
        k.shrift_cvet = cl_black;
        k.kist = list;
        k.tekst_prozr = false;
        k.TextOut(static_cast<int>(Okrugl(k.Shirina() / 2.0 - k.TextWidth(zag) / 2.0)), 5, zag);
    }
    // Set again outside the title branch: the evening part has no title, and the labels below
    // still need the sheet colour behind them.
    k.kist = list;
    k.tekst_prozr = false;
    Ris_Setku(k, s, e);
    Ris_Stroki(k, r, rezhim, s, e);
    // The dotted lines come last so that the grid and rows don't cover them. Modes 0, 1 and 2 of
    // the sheet equal the clip modes of TPunktir, hence the plain cast.
    if (rezhim != Rezhim_Lista::GDP) {
        Ris_Nit_PGD(k, r, 0, static_cast<int>(rezhim));
        Ris_Nit_PGD(k, r, 1, static_cast<int>(rezhim));
    }
}

void Ris_Nit_PGD(TKanva &k, const TRaskladka &r, int vid, int rezhim_klip)
{
    TPunktir p{&k, rezhim_klip, 0};
    const bool chet = vid == 0;
    // Even trains run up the graph: they leave a station at its top and reach the next at its bottom.
    auto y_otpr = [&](int s) { return r.Vich_Visoti(s, chet ? 6 : 7); };
    auto y_prib = [&](int s) { return r.Vich_Visoti(s, chet ? 7 : 6); };
    // Holds the last arrival point; x 0 stands for none.
    QPoint pred(0, 0);
    for (const TNit &n : Prochest_Niti(vid).niti) {
        const std::vector<TTroika> &t = n.troiki;
        if (t.empty() || t.front().stanz == n.posl) continue; // a thread of one station has no run
        // A first stop at station 13 is passed over, and the run begins at the second stop. The
        // break below likewise leaves out a last leg that ends at 13.
        size_t i = t.front().stanz == 13 ? 1 : 0;
        for (; i + 1 < t.size(); ++i) {
            const QPoint d(X_HHMM(t[i].otpr), y_otpr(t[i].stanz));
            // Arrival and departure at the same x are joined through the station. A longer stop
            // leaves a gap between the two points.
            if (d.x() == pred.x()) p.Liniya(pred, d);
            QPoint pero = d;
            const TTroika &sl = t[i + 1];
            if (sl.stanz == n.posl && sl.stanz == 13) break;
            // An arrival of 0 means the train passes, so its departure time serves for both.
            const QPoint a(X_HHMM(sl.prib > 0 ? sl.prib : sl.otpr), y_prib(sl.stanz));
            // The leg crosses midnight and is drawn twice, once leaving at the right and once
            // entering at the left. From 23:50 (x 2694) to 0:10 (x 138), the first line ends at
            // 138 + sutki_px and the second starts at 2694 - sutki_px.
            if (a.x() < d.x()) {
                p.Liniya(d, {a.x() + sutki_px, a.y()});
                pero = {d.x() - sutki_px, d.y()};
            }
            p.Liniya(pero, a);
            pred = a;
        }
        // Forgets the arrival, so the next thread isn't joined to the end of this one.
        pred.setX(0);
    }
}

} // namespace pult
