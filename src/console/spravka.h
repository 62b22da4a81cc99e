/** @file spravka.h The report window that shows the text reports. */
#pragma once

#include <QWidget>

namespace pult {

/** The report window that shows the text reports. */
class TForm_Spravka : public QWidget {
    Q_OBJECT
public:
    explicit TForm_Spravka(QWidget *parent = nullptr);
};

} // namespace pult
