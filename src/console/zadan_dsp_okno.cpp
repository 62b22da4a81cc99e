/** @file zadan_dsp_okno.cpp The task dialog for the station duty officers. */
#include "console/zadan_dsp_okno.h"

namespace pult {

TForm_Zadan_DSP::TForm_Zadan_DSP(QWidget *parent) : QWidget(parent, Qt::Window)
{
    setWindowTitle(QStringLiteral("Задание для ДСП"));
}

} // namespace pult
