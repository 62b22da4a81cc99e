/** @file gdp.h The normative train-schedule graph window. */
#pragma once

#include <QWidget>

namespace pult {

/** The normative train-schedule graph window. */
class TForm_GDP : public QWidget {
    Q_OBJECT
public:
    explicit TForm_GDP(QWidget *parent = nullptr);
};

} // namespace pult
