/** @file date_okno.h The date window that asks for the day and month at a fresh start. */
#pragma once

#include <QWidget>

namespace pult {

/** The date window that asks for the day and month at a fresh start. */
class TForm_Date : public QWidget {
    Q_OBJECT
public:
    explicit TForm_Date(QWidget *parent = nullptr);
};

} // namespace pult
