/** @file nastr.h The settings window and its setting bytes. */
#pragma once

#include <QWidget>

namespace pult {

/** The settings window and its setting bytes. */
class TForm_Nastr : public QWidget {
    Q_OBJECT
public:
    explicit TForm_Nastr(QWidget *parent = nullptr);
};

} // namespace pult
