/** @file graf_isp.h The executed-movement graph window with its forecast overlay. */
#pragma once

#include <QWidget>

namespace pult {

/** The executed-movement graph window with its forecast overlay. */
class TForm_Graf_Isp : public QWidget {
    Q_OBJECT
public:
    explicit TForm_Graf_Isp(QWidget *parent = nullptr);
};

} // namespace pult
