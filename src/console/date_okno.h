/** @file date_okno.h The date window that asks for the day and month at a fresh start. */
#pragma once

#include <QDialog>
#include <QList>
#include <QString>
#include <functional>

class QComboBox;
class QLineEdit;

namespace pult {

/** The twelve months in the genitive, in their order ("января" … "декабря"). */
extern const QStringList mesyaci_rod;

/** The length of a month by the list's item index as the date check counts it: no item (-1) 31, February 28,
 *  the 30-day months 30, the 31-day months 31, any other index 28. No leap day. */
int Dlina_Mesyaca(int indeks);

/** One warning of the check and the day field's text the check puts in after it. */
struct TPreduprezhdenie_Daty {
    QString tekst;
    QString pole;
};

/** The outcome of the check of the date window's entry. */
struct TProverka_Daty {
    QList<TPreduprezhdenie_Daty> preduprezhdeniya; ///< in the order they are shown
    QString pole;   ///< the day field's final text
    int den = 1;    ///< the day, 1 .. the month's length
    int mes = 1;    ///< the month 1..12
    int indeks = 0; ///< the list item selected at the end
};

/** Checks the day text and the month item index (-1 none): a non-digit entry is warned of and becomes 1, a day
 *  beyond the month's length is warned of and becomes that length, an empty or zero day becomes 1 silently,
 *  no month becomes January. Never refuses. */
TProverka_Daty Prov_Daty(const QString &den, int indeks);

/** The date window "Текущая дата": shown modally before the console at a start without a saved state. Enter,
 *  Esc and the close box all close it; every close checks the entry, sets tek_den and tek_mes, draws the empty
 *  graph sheets and starts the simulation. */
class TForm_Date : public QDialog {
    Q_OBJECT
public:
    explicit TForm_Date(QWidget *parent = nullptr);

    QLineEdit *Edit_Den;
    QComboBox *ComboBox_Mes;

    /** Draws the empty graph sheets for the new date (the executed-movement graph window plugs it in). */
    std::function<void()> ris_pust_grafiki;

    /** The list item the check takes: the selected one, or the one whose text was typed; -1 for none. */
    int Indeks_Mesyaca() const;

    /** The check on closing (the window's hide): the date set and the simulation started. Runs once. */
    void FormHide();

    void done(int r) override;

protected:
    void keyPressEvent(QKeyEvent *e) override;
    void showEvent(QShowEvent *e) override;

private:
    bool zakrito_ = false; ///< the check has run
};

} // namespace pult
