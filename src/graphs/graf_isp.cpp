/** @file graf_isp.cpp The executed-movement graph window with its forecast overlay. */
#include "graphs/graf_isp.h"

namespace pult {

TForm_Graf_Isp::TForm_Graf_Isp(QWidget *parent) : QWidget(parent, Qt::Window)
{
    setWindowTitle(QStringLiteral("График исполненного движения"));
}

} // namespace pult
