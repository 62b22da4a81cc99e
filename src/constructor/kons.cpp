/** @file kons.cpp The layout constructor, a diagnostic window of test mode. */
#include "constructor/kons.h"

namespace pult {

TForm_Kons::TForm_Kons(QWidget *parent) : QWidget(parent, Qt::Window)
{
    setWindowTitle(QStringLiteral("Конструктор"));
}

} // namespace pult
