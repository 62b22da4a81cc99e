/** @file date_okno.cpp The date window that asks for the day and month at a fresh start. */
#include "console/date_okno.h"

#include "model/sim_loop.h"
#include "model/globals.h"
#include "model/porty.h"
#include "platform/qt/po_centru.h"

#include <QComboBox>
#include <QFormLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>
#include <climits>

namespace pult {

const QStringList mesyaci_rod = {
    QStringLiteral("января"), QStringLiteral("февраля"), QStringLiteral("марта"),    QStringLiteral("апреля"),
    QStringLiteral("мая"),    QStringLiteral("июня"),    QStringLiteral("июля"),     QStringLiteral("августа"),
    QStringLiteral("сентября"), QStringLiteral("октября"), QStringLiteral("ноября"), QStringLiteral("декабря"),
};

namespace {

/** True when the text holds a character other than the digits 0..9. */
bool Est_Necifri(const QString &s)
{
    for (QChar c : s)
        if (c < QLatin1Char('0') || c > QLatin1Char('9')) return true;
    return false;
}

/** The value of a text of digits; an empty text is 0, one too long for 32 bits counts as the largest number. */
int Znachenie(const QString &cifri)
{
    qsizetype i = 0;
    while (i < cifri.size() && cifri[i] == QLatin1Char('0')) ++i;
    const QString bez_nulei = cifri.mid(i);
    if (bez_nulei.size() > 9) return INT_MAX;
    return bez_nulei.isEmpty() ? 0 : bez_nulei.toInt();
}

} // namespace

int Dlina_Mesyaca(int indeks)
{
    switch (indeks) {
    case -1:
        return 31;
    case 0: case 2: case 4: case 6: case 7: case 9: case 11:
        return 31;
    case 3: case 5: case 8: case 10:
        return 30;
    default:
        return 28; // February, and an index the list does not hold
    }
}

TProverka_Daty Prov_Daty(const QString &den, int indeks)
{
    TProverka_Daty r;
    r.pole = den;
    if (Est_Necifri(r.pole)) {
        r.pole = QStringLiteral("1");
        r.preduprezhdeniya.append({QStringLiteral("Введено нецифровое значение в настройках"), r.pole});
    }
    int d = Znachenie(r.pole);
    const int m = Dlina_Mesyaca(indeks);
    if (d > m) {
        d = m;
        r.pole = QString::number(m);
        r.preduprezhdeniya.append({QStringLiteral("Дата не должна быть больше ") + QString::number(m), r.pole});
    }
    if (d <= 0) {
        d = 1;
        r.pole = QStringLiteral("1");
    }
    r.indeks = indeks < 0 ? 0 : indeks;
    r.den = d;
    r.mes = r.indeks + 1;
    return r;
}

TForm_Date::TForm_Date(QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::WindowStaysOnTopHint | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint)
{
    setWindowTitle(QStringLiteral("Текущая дата"));
    setModal(true);
    Edit_Den = new QLineEdit(QStringLiteral("1"), this);
    Edit_Den->setObjectName(QStringLiteral("Edit_Den"));
    ComboBox_Mes = new QComboBox(this);
    ComboBox_Mes->setObjectName(QStringLiteral("ComboBox_Mes"));
    ComboBox_Mes->setEditable(true);
    ComboBox_Mes->setInsertPolicy(QComboBox::NoInsert);
    ComboBox_Mes->addItems(mesyaci_rod);
    ComboBox_Mes->setCurrentIndex(-1);
    ComboBox_Mes->setEditText(mesyaci_rod[0]);
    ComboBox_Mes->setMaxVisibleItems(12);

    auto *forma = new QFormLayout;
    forma->addRow(QStringLiteral("Число:"), Edit_Den);
    forma->addRow(QStringLiteral("Месяц:"), ComboBox_Mes);
    auto *sloi = new QVBoxLayout(this);
    sloi->addLayout(forma);
    auto *podskazka = new QLabel(QStringLiteral("Enter - начать работу"), this);
    sloi->addWidget(podskazka);
    setFixedSize(sizeHint().expandedTo(QSize(240, 0)));
    Edit_Den->setFocus();
}

int TForm_Date::Indeks_Mesyaca() const
{
    const QString tekst = ComboBox_Mes->currentText();
    const int i = ComboBox_Mes->currentIndex();
    if (i >= 0 && ComboBox_Mes->itemText(i) == tekst) return i;
    // A month typed in full counts as chosen: "февраля" typed must not give a 31st of January.
    return ComboBox_Mes->findText(tekst, Qt::MatchFixedString);
}

void TForm_Date::FormHide()
{
    if (zakrito_) return;
    zakrito_ = true;
    const TProverka_Daty r = Prov_Daty(Edit_Den->text(), Indeks_Mesyaca());
    for (const TPreduprezhdenie_Daty &p : r.preduprezhdeniya) {
        Pokaz_Oshibki(Vid_Okna::Preduprezhdenie, QStringLiteral("Предупреждение"), p.tekst);
        Edit_Den->setText(p.pole);
    }
    Edit_Den->setText(r.pole);
    ComboBox_Mes->setCurrentIndex(r.indeks);
    tek_mes = r.mes;
    tek_den = r.den;
    if (ris_pust_grafiki) ris_pust_grafiki();
    Start_Modeli();
}

void TForm_Date::done(int r)
{
    // Every way of closing (Enter, Esc, the close box) ends in the check and the start: there is no cancel.
    FormHide();
    QDialog::done(r);
}

void TForm_Date::keyPressEvent(QKeyEvent *e)
{
    switch (e->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        accept();
        return;
    case Qt::Key_Escape:
        reject();
        return;
    default:
        QDialog::keyPressEvent(e);
    }
}

void TForm_Date::showEvent(QShowEvent *e)
{
    QDialog::showEvent(e);
    Po_Centru_Ekrana(this, screen());
}

} // namespace pult
