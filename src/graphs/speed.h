/** @file speed.h The speed graphs window. */
#pragma once

#include <QWidget>

namespace pult {

/** The speed graphs window. */
class TForm_Speed : public QWidget {
    Q_OBJECT
public:
    explicit TForm_Speed(QWidget *parent = nullptr);
};

} // namespace pult
