/** @file date_okno.cpp The date window that asks for the day and month at a fresh start. */
#include "console/date_okno.h"

namespace pult {

TForm_Date::TForm_Date(QWidget *parent) : QWidget(parent, Qt::Window)
{
    setWindowTitle(QStringLiteral("Текущая дата"));
}

} // namespace pult
