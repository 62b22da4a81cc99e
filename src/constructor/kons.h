/** @file kons.h The layout constructor "Конструктор", a diagnostic window of test mode. */
#pragma once

#include <QSpinBox>
#include <QWidget>
#include <functional>

class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace pult {

/** The walker's field: its arrows step along the track (up in direction 1, down in direction 0) instead of
 *  counting; a typed number is taken on Enter or when the field is left. */
class TPole_Hodoka : public QSpinBox {
    Q_OBJECT
public:
    explicit TPole_Hodoka(QWidget *parent = nullptr);
    void stepBy(int shagi) override;
    /** Counts like any spin box (no walk is under way). */
    void Schet(int shagi) { QSpinBox::stepBy(shagi); }

signals:
    void Shag(int napr);
};

/** The layout constructor: measures lamp glyphs of the composed diagram for the lamp table, reads off lamp
 *  and section numbers by clicking, checks the lamp table against the picture, lights and labels lamps,
 *  sections, switches and flashing lamps, moves a station's fragment, walks the track and adds up lengths. */
class TForm_Kons : public QWidget {
    Q_OBJECT
public:
    explicit TForm_Kons(QWidget *parent = nullptr);

    /** The ranges of the fields from the model (also after the line was loaded anew). */
    void FormCreate();
    /** A mouse press at diagram point (x, y), any button, while the window is shown. */
    void Mouse_Click(int x, int y);

    /** Loads the line anew from data.dat and composes the diagram (the program wires it); false when the
     *  old line stays. */
    std::function<bool()> perezagruzka;

    // The controls, named as the rest of the program refers to them.
    QSpinBox *Edit2, *Edit3, *Edit4, *Edit5;
    TPole_Hodoka *Edit6;
    QLineEdit *Edit1;
    QLabel *Label1, *Label2, *Label3, *Label4, *Label5, *Label6, *Label7, *Label8;
    QCheckBox *CheckBox1, *CheckBox2, *CheckBox3, *CheckBox4;
    QPushButton *Button1, *Button2, *Button3, *Button4, *Button5, *Button6;
    QRadioButton *RadioButton1, *RadioButton2, *RadioButton3;

    // The state kept between events.
    int kons_lamp = 0;         ///< the lamp last chosen with the lamp field
    int kons_sekz = 1;         ///< the section last chosen with the section field
    int kons_sled_sekz = 0;    ///< the section the walker has reached, 0 = none
    bool kons_aktiv = false;   ///< the window was shown once: the fields act only from then on

public slots:
    void Edit2Change();
    void Edit3Change();
    void Edit4Change();
    void Edit5Change();
    void Edit6Change();
    void Edit6Shag(int napr);
    void CheckBox1Click();
    void CheckBox2Click();
    void CheckBox3Click();
    void CheckBox4Click();
    void Button1Click();
    void Button2Click();
    void Button3Click();
    void Button4Click();
    void Button5Click();
    void Button6Click();
    /** Esc and K: the window goes. */
    void ActionEscExecute();

protected:
    void showEvent(QShowEvent *e) override;
    void changeEvent(QEvent *e) override;
    bool eventFilter(QObject *obj, QEvent *e) override;

private:
    void Ust_Flajok(QCheckBox *c, bool vkl);
    bool tiho_ = false; ///< a check box or field is being set by the window itself
};

} // namespace pult
