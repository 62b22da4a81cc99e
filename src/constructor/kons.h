/** @file kons.h The layout constructor, a diagnostic window of test mode. */
#pragma once

#include <QWidget>

namespace pult {

/** The layout constructor, a diagnostic window of test mode. */
class TForm_Kons : public QWidget {
    Q_OBJECT
public:
    explicit TForm_Kons(QWidget *parent = nullptr);
};

} // namespace pult
