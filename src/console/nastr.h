/** @file nastr.h The settings window "Настройки" and its 24 setting bytes. */
#pragma once

#include <QWidget>
#include <array>
#include <cstdint>
#include <functional>

class QCheckBox;
class QSpinBox;
class QSlider;
class QLabel;
class QPushButton;

namespace Ui { class TForm_Nastr; }

namespace pult {

/** Design value, minimum and maximum of each setting byte. */
struct TNastr_Bait {
    int po_umolch; ///< default
    int min;       ///< lowest value
    int max;       ///< highest value (the view's maximum is the number of views)
};
/** The defaults and ranges of setting bytes 0..23. */
extern const std::array<TNastr_Bait, 24> nastr_baiti;

/** The settings window; its controls are read live by the rest of the program. */
class TForm_Nastr : public QWidget {
    Q_OBJECT
public:
    explicit TForm_Nastr(QWidget *parent = nullptr);
    ~TForm_Nastr() override;

    /** Creation: view range, controls from the stored bytes (sohr = a saved state was loaded) or the bytes from
     *  the design values, the diagram composed, the palette set and the lit lamps repainted. False when the
     *  composition reported a data error. */
    bool FormCreate(bool sohr);

    /** Bytes 0, 1, 3..19 and 23 from the controls (before each write of the state). */
    void Obnovit_Baiti();

    // The controls other parts read live.
    QCheckBox *CheckBox_Pokaz_Knopki, *CheckBox_Podskazki_Knopki, *CheckBox_Sohr_Kajd, *CheckBox_Sohr_Gid,
        *CheckBox_Ne_skrivat_menu, *CheckBox_Podskazki_Graf, *CheckBox_Dokl, *CheckBox_Golos, *CheckBox_Avtom,
        *CheckBox_Vse_Tochki;
    QSpinBox *SpinEdit_Sohr_Kajd_Min, *SpinEdit_Vsego_Zagr, *SpinEdit_Vsego_File, *SpinEdit_Max_Opozd_Pass,
        *SpinEdit_Max_Opozd_Gruz, *SpinEdit_Sr_Opozd_Pass, *SpinEdit_Sr_Opozd_Gruz, *SpinEdit_Avt_Gen_Nij,
        *SpinEdit_Avt_Gen_Sever, *SpinEdit_Vid, *SpinEdit_Fon_Blue, *SpinEdit_Fon_Green, *SpinEdit_Fon_Red;
    QSlider *TrackBar_Yarkost;
    QLabel *Label2, *Label18;
    QPushButton *Button_Sbros;

    // Hooks into the main window (set by it; any may be empty).
    std::function<void(bool)> pokaz_knopki;       ///< show or hide the console buttons
    std::function<void(bool)> podskazki_knopki;   ///< switch the console buttons' hints
    std::function<void(bool)> ne_skrivat_menu;    ///< "Не скрывать главное меню" changed (main window's rule)
    std::function<void(bool)> deistviya_vkl;      ///< enable or disable the main window's hot keys
    std::function<bool()> sostavit;               ///< compose the diagram (default: ProrisMnemoshemi)
    std::function<void()> mysh_nad_oknom;         ///< the mouse over this window counts as one over the diagram

public slots:
    void CheckBox_Pokaz_KnopkiClick();
    void CheckBox_Podskazki_KnopkiClick();
    void CheckBox_Ne_skrivat_menuClick();
    void TrackBar_YarkostChange();
    void SpinEdit_Fon_BlueChange();
    void SpinEdit_Fon_GreenChange();
    void SpinEdit_Fon_RedChange();
    void SpinEdit_VidChange();
    void Button_SbrosClick();

protected:
    void showEvent(QShowEvent *e) override;
    void hideEvent(QHideEvent *e) override;
    void keyPressEvent(QKeyEvent *e) override;
    void mouseMoveEvent(QMouseEvent *e) override;
    bool eventFilter(QObject *obj, QEvent *e) override;

private:
    void Ust_Iz_Baitov();
    /** Raises and activates the window and gives the keyboard focus to its control that had it last. */
    void Vzyat_Fokus();
    void Fon_Izmenen(int bait, int znach);

    Ui::TForm_Nastr *ui;
    bool pokazano_ = false; ///< shown (the background follows the controls at once only then)
};

} // namespace pult
