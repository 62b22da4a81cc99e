/** @file stanz_nazn.cpp The destination-station chooser of the formation menu. */
#include "console/stanz_nazn.h"

#include "ui_stanz_nazn.h"
#include "platform/qt/po_centru.h"

#include <QRadioButton>

namespace pult {

TForm_Stanz_Nazn::TForm_Stanz_Nazn(QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                          Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint),
      ui(new Ui::TForm_Stanz_Nazn)
{
    ui->setupUi(this);
    setFixedSize(170, 244);
    setModal(true);
    connect(ui->Button1, &QPushButton::clicked, this, &TForm_Stanz_Nazn::Button1Click);
}

TForm_Stanz_Nazn::~TForm_Stanz_Nazn() { delete ui; }

void TForm_Stanz_Nazn::Button1Click()
{
    const QRadioButton *knopki[] = {ui->RadioButton1, ui->RadioButton2, ui->RadioButton3, ui->RadioButton4,
                                    ui->RadioButton5, ui->RadioButton6, ui->RadioButton7, ui->RadioButton8};
    for (const QRadioButton *k : knopki) {
        if (k->isChecked()) {
            tag_ = k->property("tag").toInt();
            break;
        }
    }
    accept();
}

int TForm_Stanz_Nazn::Vibor()
{
    tag_ = 0;
    Po_Centru_Ekrana(this);
    // Without a window manager the window gets the keys only when it asks for them.
    show();
    raise();
    activateWindow();
    ui->Button1->setFocus();
    exec();
    return tag_;
}

} // namespace pult
