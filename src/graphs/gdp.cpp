/** @file gdp.cpp The normative train-schedule graph window. */
#include "graphs/gdp.h"

namespace pult {

TForm_GDP::TForm_GDP(QWidget *parent) : QWidget(parent, Qt::Window)
{
    setWindowTitle(QStringLiteral("Нормативный график движения поездов"));
}

} // namespace pult
