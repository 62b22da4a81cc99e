/** @file zadan_dsp_okno.h The task dialog for the station duty officers. */
#pragma once

#include <QWidget>

namespace pult {

/** The task dialog for the station duty officers. */
class TForm_Zadan_DSP : public QWidget {
    Q_OBJECT
public:
    explicit TForm_Zadan_DSP(QWidget *parent = nullptr);
};

} // namespace pult
