/** @file speed.cpp The speed graphs window. */
#include "graphs/speed.h"

namespace pult {

TForm_Speed::TForm_Speed(QWidget *parent) : QWidget(parent, Qt::Window)
{
    setWindowTitle(QStringLiteral("Графики скоростей составов"));
}

} // namespace pult
