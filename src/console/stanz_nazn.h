/** @file stanz_nazn.h The destination-station chooser of the formation menu. */
#pragma once

#include <QDialog>

namespace Ui {
class TForm_Stanz_Nazn;
}

namespace pult {

/** "Станция назначения": eight radio buttons in one group and "ОК". Created once and kept, so the choice made
 *  last is offered again. */
class TForm_Stanz_Nazn : public QDialog {
    Q_OBJECT
public:
    explicit TForm_Stanz_Nazn(QWidget *parent = nullptr);
    ~TForm_Stanz_Nazn() override;

    /** Shows the window modally (steps go on meanwhile) and returns the chosen station's code, 0 when the window
     *  was closed with its close box. */
    int Vibor();
    /** The window's result: the checked button's station code after "ОК", 0 before and after a close. */
    int Tag() const { return tag_; }

    Ui::TForm_Stanz_Nazn *ui;

private slots:
    void Button1Click();

private:
    int tag_ = 0;
};

} // namespace pult
