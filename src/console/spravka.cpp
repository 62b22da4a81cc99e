/** @file spravka.cpp The report window that shows the text reports. */
#include "console/spravka.h"

namespace pult {

TForm_Spravka::TForm_Spravka(QWidget *parent) : QWidget(parent, Qt::Window)
{
    setWindowTitle(QStringLiteral("Справка"));
}

} // namespace pult
