/** @file gdp.cpp The normative train-schedule graph window. */
#include "graphs/gdp.h"

#include "graphs/kartinki.h"
#include "model/globals.h"

#include <cstdlib>

namespace pult {

// Shows the normative graph picture in its own window and turns a pointer position into a hint.
// The constructor hands that picture to the base window. The hint walks the shared station rows
// and borrows its time and name text from the executed-movement window's helpers.
QString Vremya_Podskazki(int mx);
QString Imya_Dlya_Podskazki(int kod);

TForm_GDP::TForm_GDP(TGrafiki *g)
    : TOkno_Grafika(QStringLiteral("Нормативный график движения поездов"),
                    &Grafiki_Okna(g, &TGrafiki::Sozdat_GDP).gdp, true),
      g_(Grafiki_Okna(g))
{
}

QString TForm_GDP::Tekst_Podskazki(QPoint m) const
{
    const int chas = (m.x() - 120) / 108;
    // The test on x is needed besides the hour, because division truncates toward zero: x 100
    // would give hour 0.
    if (m.x() < 120 || chas >= 24) return {};
    for (const TStroka_Puti &s : g_.rask.stroki) {
        const int y = g_.rask.gruppi[static_cast<size_t>(s.gruppa)].y_norm;
        if (std::abs(y - m.y()) >= 10) continue;
        QString t = Vremya_Podskazki(m.x());
        const QString imya = Imya_Dlya_Podskazki(s.stanz);
        if (!imya.isEmpty()) t += QStringLiteral("  ") + imya;
        return t;
    }
    return {};
}

} // namespace pult
