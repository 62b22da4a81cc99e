/** @file skorost.cpp The speed-graph picture. */
#include "graphs/skorost.h"

#include "graphs/ris_gid.h"
#include "model/globals.h"
#include "model/pomoshniki.h"
#include "model/poezd.h"
#include "platform/sys/sistema.h"

namespace pult {

namespace {

/** The labels' font of the speed graphs: sans of 8 points, black on silver. */
void Shrift_Metok(TKanva &k)
{
    k.shrift = Sozdat_Shrift(Shrift::Sans, 8);
    k.shrift_cvet = cl_black;
    k.kist = cl_silver;
    k.tekst_prozr = false;
}

} // namespace

// Pen settings stay changed on the canvas afterwards, and the label font too when the scale is
// drawn.
void Ris_Setku_Speed(TKanva &k, int r, int x1)
{
    // The zero line of row r: row 1 has y0 = 120 and its 80 line at 40, row 2 has y0 = 230 and its
    // top at 150, which leaves 30 px between the grids.
    const int y0 = stroka_speed * r + 10;
    k.pero = cl_gray;
    k.pero_tolsh = 1;
    k.pero_stil = Stil_Pera::Sploshnoi;
    for (int j = 0; j <= 8; ++j) {
        k.MoveTo(x1, y0 - 10 * j);
        k.LineTo(991, y0 - 10 * j);
    }
    // One minute is 60 px, so a start at 510 = 30 + 8 × 60 falls on the same vertical lines as a
    // start at 30.
    for (int x = x1; x <= 990; x += 60) {
        k.MoveTo(x, y0 - 80);
        k.LineTo(x, y0);
    }
    // A redraw of the right half stops here, since the scale stands left of x 30.
    if (x1 > 30) return;
    Shrift_Metok(k);
    for (int i = 1; i <= 4; ++i) k.TextOut(9, y0 - 20 * i - 6, QString::number(20 * i));
}

void Ris_Metki_Vremeni(TKanva &k, int i0)
{
    Shrift_Metok(k);
    int h = tek_chas, m = tek_min;
    for (int i = i0; i <= 16; ++i) {
        const QString t = Dopoln_Stroku(QString::number(h), QLatin1Char('0'), 2) + QStringLiteral(":") +
                          Dopoln_Stroku(QString::number(m), QLatin1Char('0'), 2);
        // Centred one pixel right of its grid line: label 0 on x 31, label 16 on x 991.
        k.TextOut(60 * i + 31 - static_cast<int>(Okrugl(k.TextWidth(t) / 2.0)), 5, t);
        // The hour moves only when the minutes wrap, so 23:59 is followed by 00:00.
        if (++m == 60) {
            m = 0;
            h = (h + 1) % 24;
        }
    }
}

QImage Novaya_Speed(int n)
{
    QImage im = Novaya_Kartinka(shirina_speed, Visota_Speed(n));
    TKanva k(&im);
    k.Zaliv(0, 0, im.width(), im.height(), cl_silver);
    for (int r = 1; r <= n; ++r) Ris_Setku_Speed(k, r);
    Ris_Metki_Vremeni(k, 0);
    return im;
}

QString Dopoln_Probel(const TKanva &k, long long chislo, int simvoli)
{
    QString t = QString::number(chislo);
    // Only pads: a number already wide enough comes back uncut.
    for (int i = 0; i < simvoli * 6 && k.TextWidth(t) < simvoli * 6; ++i) t.prepend(QLatin1Char(' '));
    return t;
}

QString Tekst_Stroki_Poezda(const TKanva &k, const TRec_Poezd &p)
{
    auto n = [](long long v) { return QString::number(v); };
    // Speed is held in tenths of m/s: 250 gives 25.0 × 3.6 = 90 km/h. The digit after the km comma
    // is cut, not rounded: km_dm 3700 shows 3.
    return QStringLiteral("   № ") + n(p.nom_poezd) + QStringLiteral("   вид движ ") + n(p.vid_sostav) +
           QStringLiteral("   напр ") + n(p.napr) + QStringLiteral("   реж ") + n(p.rejim) +
           QStringLiteral("   длина ") + n(Okrugl(p.dlina_sost / 10.0)) + QStringLiteral("   вес ") + n(p.ves * 100) +
           QStringLiteral("   скор ") + Dopoln_Probel(k, Okrugl(p.skorost / 10.0 * 3.6), 2) +
           QStringLiteral("   max уск ") + n(p.max_usk) + QStringLiteral("   max торм ") + n(p.max_torm) +
           QStringLiteral("   d уск ") + n(p.d_usk) + QStringLiteral("   d торм ") + n(p.d_torm) +
           QStringLiteral("   км ") + n(p.km) + QStringLiteral(",") + n(p.km_dm / 1000) +
           QStringLiteral("   гол ") + Dopoln_Probel(k, Okrugl(p.rasst_gol / 10.0), 4) +
           QStringLiteral("   задержка ") + Dopoln_Probel(k, p.zaderjka, 2) + QStringLiteral("   стоянка ") +
           Sek_V_Vremya(p.stoyanka) + QStringLiteral("   тр ст ") + Sek_V_Vremya(p.tr_stoyanka) +
           QStringLiteral("   до ост. ") + n(p.do_ost) + QStringLiteral("      ");
}

void Sdvig_Speed(TKanva &k, int n, int32_t &speed_x)
{
    // The copy reaches the last row's aspect strip (y0 + 3) inclusive.
    k.Kopirovat(510, 0, 480, n * stroka_speed + 14, 30, 0);
    k.Kopirovat(490, 0, std::min(520, k.Shirina() - 490), 20, 10, 0);
    // Must follow the copies, which read from this half, and precede the grid, which it would
    // wipe.
    k.Zaliv(510, 0, 510 + 520, n * stroka_speed + 20, cl_silver);
    for (int r = 1; r <= n; ++r) Ris_Setku_Speed(k, r, 510);
    // Label 8 is the current minute because its grid line, x 510, is where plotting resumes.
    Ris_Metki_Vremeni(k, 8);
    // The shift is 480 px, so the column reached at 990 now lies at 510 and the curve continues
    // unbroken.
    speed_x = 510;
}

} // namespace pult
