/** @file zadan_dsp_okno.h The task dialog for the station duty officers: a modeless window on top that mirrors
 *  the dialog's state (dsp/zadan_dialog.h) and hands its buttons to it. */
#pragma once

#include "dsp/zadan_dialog.h"

#include <QDialog>

#include <array>
#include <functional>

class QRadioButton;

namespace pult {
class TOkno_Grafika;
}

namespace Ui {
class TForm_Zadan_DSP;
}

namespace pult {

/** The task dialog "Задание для ДСП <station>". */
class TForm_Zadan_DSP : public QDialog {
    Q_OBJECT
public:
    explicit TForm_Zadan_DSP(QWidget *parent = nullptr);
    ~TForm_Zadan_DSP() override;

    /** Sets the dialog up for station st and shows it (centred when it was hidden), the list rebuilt. */
    void Otkrit(int st);
    /** Rebuilds the list of current tasks. */
    void FormShow();
    /** The dialog's state, for the tests. */
    const TDialog_DSP &Sostoyanie() const { return d_; }
    /** The track, kind and direction buttons, for the tests. */
    QRadioButton *Knopka_Puti(int i) const { return puti_[static_cast<size_t>(i)]; }
    QRadioButton *Knopka_Vida(int v) const { return vidi_[static_cast<size_t>(v)]; }
    QRadioButton *Knopka_Napr(int n) const { return napr_[static_cast<size_t>(n)]; }
    /** The list's text as shown. */
    QString Spisok() const;
    /** What the dialog's activation runs: that of the executed-movement graph (the two other graph windows
     *  hidden, the console's hot keys off but six, that graph's hints stopped). */
    std::function<void()> pri_aktivacii;
    /** Makes the dialog's activation run that of the executed-movement graph window gid (null: nothing). */
    void Podkl_Aktivaciyu(TOkno_Grafika *gid);

protected:
    void changeEvent(QEvent *e) override;

private:
    void Pokazat_Sostoyanie();
    void ButtonOkClick();
    void ButtonOtmenaClick();

    Ui::TForm_Zadan_DSP *ui;
    TDialog_DSP d_;
    std::array<QRadioButton *, kol_putei_dialoga> puti_{};
    std::array<QRadioButton *, kol_vidov_zadan> vidi_{};
    std::array<QRadioButton *, 2> napr_{};
    bool sinhr_ = false; ///< the buttons are being set from the state
};

} // namespace pult
