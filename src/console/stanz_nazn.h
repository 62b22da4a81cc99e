/** @file stanz_nazn.h The destination-station chooser of the formation menu. */
#pragma once

#include <QWidget>

namespace pult {

/** The destination-station chooser of the formation menu. */
class TForm_Stanz_Nazn : public QWidget {
    Q_OBJECT
public:
    explicit TForm_Stanz_Nazn(QWidget *parent = nullptr);
};

} // namespace pult
