/** @file stanz_nazn.cpp The destination-station chooser of the formation menu. */
#include "console/stanz_nazn.h"

namespace pult {

TForm_Stanz_Nazn::TForm_Stanz_Nazn(QWidget *parent) : QWidget(parent, Qt::Window)
{
    setWindowTitle(QStringLiteral("Станция назначения"));
}

} // namespace pult
