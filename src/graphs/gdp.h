/** @file gdp.h The normative train-schedule graph window. */
#pragma once

#include "graphs/okno_grafika.h"

namespace pult {

class TGrafiki;

/** The normative graph window: the timetable threads, the time line, panning, hints. */
class TForm_GDP : public TOkno_Grafika {
    Q_OBJECT
public:
    /** Builds the picture (after the executed-movement window, which read the rows). */
    explicit TForm_GDP(TGrafiki *g = nullptr);
    QString Tekst_Podskazki(QPoint mysh) const override;

private:
    TGrafiki &g_;
};

} // namespace pult
