/** @file nastr.cpp The settings window and its setting bytes. */
#include "console/nastr.h"

namespace pult {

TForm_Nastr::TForm_Nastr(QWidget *parent) : QWidget(parent, Qt::Window)
{
    setWindowTitle(QStringLiteral("Настройки"));
}

} // namespace pult
