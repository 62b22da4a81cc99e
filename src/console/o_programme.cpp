/** @file o_programme.cpp The About box: the version text and the box that lets the console work on. */
#include "console/o_programme.h"

#include "platform/qt/okna_soobsh.h"

#include <QMessageBox>
#include <QPushButton>

namespace pult {

QString Tekst_Versii(uint16_t versiya)
{
    const int hi = versiya >> 8, lo = versiya & 0xFF;
    QString t = QStringLiteral("v %1.%2").arg(hi / 16).arg(hi % 16);
    if (lo > 0) {
        t += QStringLiteral(".%1").arg(lo / 16);
        if (lo % 16 > 0) t += QStringLiteral(".%1").arg(lo % 16);
    }
    return t;
}

QString Tekst_O_Programme(uint16_t versiya)
{
    const QString r = QStringLiteral("\r");
    return QStringLiteral("Симулятор пульта диспетчерской централизации \"Ирета\" участка") + r +
           QStringLiteral("Сургут - Нижневартовск-I") + QStringLiteral("      ") + r + r + Tekst_Versii(versiya) + r + r +
           QStringLiteral("Разработка: команда проекта") + r + r + QStringLiteral("Сопровождение программы:") + r +
           QStringLiteral("команда проекта");
}

QMessageBox *Pokazat_O_Programme(uint16_t versiya)
{
    QString tekst = Tekst_O_Programme(versiya);
    tekst.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    // A box like the others: above the console while it is open, clear of the boxes already open.
    auto *box = new TKorobka;
    box->setIcon(QMessageBox::Information);
    box->setWindowTitle(QStringLiteral("   О программе"));
    box->setText(tekst);
    box->setAttribute(Qt::WA_DeleteOnClose);
    box->setWindowModality(Qt::NonModal);
    box->setObjectName(QStringLiteral("O_Programme"));
    if (QAbstractButton *ok = box->addButton(QMessageBox::Ok)) ok->setText(QStringLiteral("ОК"));
    box->show();
    // Without a window manager a shown window gets no focus by itself: Enter and Esc must reach the box.
    box->raise();
    box->activateWindow();
    return box;
}

} // namespace pult
