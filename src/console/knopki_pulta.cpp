/** @file knopki_pulta.cpp The console buttons on the diagram and the hot keys matched by physical key. */
#include "console/knopki_pulta.h"

#include "display/kompoziciya.h"
#include "interlocking/komandi_pulta.h"
#include "platform/qt/klavishi_vk.h"
#include "platform/qt/podskazki.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>

namespace pult {

namespace {

constexpr int vk_pgup = VK::Prior; ///< Page Up: the highlight key

/** Caption and hint of each button by number (1..34). */
struct TOpis_Knopki {
    const char *nadpis;
    const char *podskazka;
};

const TOpis_Knopki opisanie[35] = {
    {"", ""},
    {"", "1"}, {"<", "Q"}, {"", "A"}, {"", ""},
    {"2", "2"}, {"I", "W"}, {"3", "S"}, {"5", "X"}, {"", ""},
    {"2", "3"}, {"I", "E"}, {"3", "D"}, {"5", "C"},
    {"", "4"}, {">", "R"}, {"", "F"},
    {"Н-Вартовск I", "F1/Shift+F1"}, {"Н-Вартовск II", "F2/Shift+F2"}, {"Мегион", "F3/Shift+F3"},
    {"Урьевский", "F4"}, {"Лангепас", "F5/Shift+F5"}, {"Чумпас", "F6"}, {"Ульт - Ягун", "F7/Shift+F7"},
    {"Вач - Ягун", "F8"}, {"Сурмятин", "F9"}, {"Почекуйка", "F10"}, {"Силинский", "F11/Shift+F11"},
    {"Сургут", "F12/Shift+F12"},
    {"Подсвет", "Контроль положения стрелок и направления автоблокировки <PageUp>"},
    {"Без сигн.", "Установка маршрута без открытия сигнала <B>"},
    {"Отмена", "Отмена маршрута <Del>"},
    {"Маневры", "Задание маневрового маршрута <M>"},
    {"Разр. Ч", "Разрешение на открытие выходного сигнала Ч \"<\""},
    {"Разр. Н", "Разрешение на открытие выходного сигнала Н \">\""},
};

bool Est_Knopka(int n) { return n >= 1 && n <= 34 && n != 4 && n != 9; }

/** The console buttons owned by the button's parent chain (the one TKnopki_Pulta of the program). */
TKnopki_Pulta *vladelec = nullptr;

} // namespace

int Knopka_Klavishi(int vk, bool shift)
{
    if (vk >= VK::F1 && vk <= VK::F1 + 11) {
        const int f = vk - VK::F1 + 1;
        if (shift && f != 1 && f != 2 && f != 3 && f != 5 && f != 7 && f != 11 && f != 12) return 0;
        return 16 + f;
    }
    if (shift) return 0;
    switch (vk) {
    case '1': return 1;
    case 'Q': return 2;
    case 'A': return 3;
    case '2': return 5;
    case 'W': return 6;
    case 'S': return 7;
    case 'X': return 8;
    case '3': return 10;
    case 'E': return 11;
    case 'D': return 12;
    case 'C': return 13;
    case '4': return 14;
    case 'R': return 15;
    case 'F': return 16;
    case vk_pgup: return 29;
    case 'B': return 30;
    case VK::Delete: return 31;
    case 'M': return 32;
    case VK::Oem_Comma: return 33;
    case VK::Oem_Period: return 34;
    default: return 0; // "5" and "6" are in the list but do nothing
    }
}

// ---- One button ------------------------------------------------------------------------------------------

TKnopka_Pulta::TKnopka_Pulta(int nomer, QWidget *parent) : QPushButton(parent), nomer_(nomer)
{
    setText(QString::fromUtf8(opisanie[nomer].nadpis));
    setToolTip(QString::fromUtf8(opisanie[nomer].podskazka));
    QFont f(QStringLiteral("Liberation Sans"));
    f.setPixelSize(11);
    setFont(f);
    setFocusPolicy(Qt::StrongFocus);
}

void TKnopka_Pulta::mousePressEvent(QMouseEvent *e)
{
    // Any mouse button presses the key, and at once: a console key acts on its press.
    setFocus(Qt::MouseFocusReason);
    if (vladelec) vladelec->Najata(nomer_, e->modifiers() & Qt::ShiftModifier);
    e->accept();
}

void TKnopka_Pulta::mouseReleaseEvent(QMouseEvent *e)
{
    if (vladelec) vladelec->Otpushena(nomer_);
    e->accept();
}

void TKnopka_Pulta::keyPressEvent(QKeyEvent *e)
{
    if (e->key() != Qt::Key_Space) return QPushButton::keyPressEvent(e);
    if (!e->isAutoRepeat() && vladelec) {
        const bool stanz = nomer_ >= 17 && nomer_ <= 28;
        vladelec->Najata(nomer_, stanz && (e->modifiers() & Qt::ShiftModifier));
    }
    e->accept();
}

void TKnopka_Pulta::keyReleaseEvent(QKeyEvent *e)
{
    if (e->key() != Qt::Key_Space) return QPushButton::keyReleaseEvent(e);
    if (!e->isAutoRepeat() && vladelec) vladelec->Otpushena(nomer_);
    e->accept();
}

// ---- The console -----------------------------------------------------------------------------------------

TKnopki_Pulta::TKnopki_Pulta(QWidget *okno, QWidget *shema) : QObject(okno), okno_(okno)
{
    vladelec = this;
    for (int n = 1; n <= 34; ++n)
        if (Est_Knopka(n)) knopki_[n] = new TKnopka_Pulta(n, shema);
    Rasstavit();
    qApp->installEventFilter(this);
}

TKnopki_Pulta::~TKnopki_Pulta()
{
    if (vladelec == this) vladelec = nullptr;
}

TKnopka_Pulta *TKnopki_Pulta::Knopka(int n) const { return Est_Knopka(n) ? knopki_[n] : nullptr; }

void TKnopki_Pulta::Rasstavit()
{
    for (int n = 1; n <= 34; ++n)
        if (knopki_[n]) knopki_[n]->setGeometry(Polozh_Knopki(n));
}

void TKnopki_Pulta::Pokazat(bool da)
{
    pokazani_ = da;
    for (int n = 1; n <= 34; ++n)
        if (knopki_[n]) knopki_[n]->setVisible(da);
}

void TKnopki_Pulta::Podskazki(bool da)
{
    for (int n = 1; n <= 34; ++n)
        if (knopki_[n]) knopki_[n]->setToolTip(da ? QString::fromUtf8(opisanie[n].podskazka) : QString());
}

void TKnopki_Pulta::Najata(int n, bool shift)
{
    if (TKnopka_Pulta *k = Knopka(n)) k->setDown(true);
    // Shift with a station key opens the station's task dialog: the release of this press hands it the focus.
    if (shift && n >= 17 && n <= 28) fokus_ojidaet_ = true;
    Najat_Knopku(n, shift);
}

void TKnopki_Pulta::Fokus_Posle_Otkritiya()
{
    if (!fokus_ojidaet_) return;
    fokus_ojidaet_ = false;
    if (fokus_zadan_dsp) fokus_zadan_dsp();
}

void TKnopki_Pulta::Otpushena(int n)
{
    if (TKnopka_Pulta *k = Knopka(n)) k->setDown(false);
    if (n == 29)
        Otpustit_Podsvet();
    else
        Otpustit_Knopku();
    Fokus_Posle_Otkritiya();
}

void TKnopki_Pulta::Otpustit_Vse()
{
    for (int n = 1; n <= 34; ++n)
        if (knopki_[n]) knopki_[n]->setDown(false);
    if (derjit_knopku_ == 29) Otpustit_Podsvet();
    derjit_vk_ = derjit_knopku_ = 0;
    Otpustit_Knopku();
}

bool TKnopki_Pulta::Klavisha_Najata(QKeyEvent *e)
{
    const Qt::KeyboardModifiers mod = Modifikatori(e);
    if (mod != Qt::NoModifier && mod != Qt::ShiftModifier) return false; // Shift is compared exactly
    const bool shift = mod == Qt::ShiftModifier;
    const int vk = VK_Klavishi(e);
    const int n = Knopka_Klavishi(vk, shift);
    if (n == 0) return false;
    if (e->isAutoRepeat()) return true; // one physical press, one command
    if (knopka_najata) return true;
    derjit_vk_ = vk;
    derjit_knopku_ = n;
    if (pokazani_) {
        // As a Space press on the shown button: it shows the press and gets the keyboard's Shift.
        Najata(n, shift && n >= 17 && n <= 28);
    } else {
        Najat_Knopku(n, false);
    }
    return true;
}

bool TKnopki_Pulta::Klavisha_Otpushena(QKeyEvent *e)
{
    if (e->isAutoRepeat()) return false;
    const int vk = VK_Klavishi(e);
    if (vk != 0 && vk == derjit_vk_) {
        if (TKnopka_Pulta *k = Knopka(derjit_knopku_)) k->setDown(false);
        derjit_vk_ = derjit_knopku_ = 0;
    }
    // Whichever window had the focus, a released key frees the console, and the highlight key's release
    // always puts the highlight out.
    if (vk == vk_pgup)
        Otpustit_Podsvet();
    else
        Otpustit_Knopku();
    Fokus_Posle_Otkritiya();
    return false;
}

bool TKnopki_Pulta::eventFilter(QObject *obj, QEvent *e)
{
    switch (e->type()) {
    case QEvent::KeyPress: {
        QWidget *w = qobject_cast<QWidget *>(obj);
        if (!klavishi_vkl_ || !w || w->window() != okno_) return false;
        return Klavisha_Najata(static_cast<QKeyEvent *>(e));
    }
    case QEvent::KeyRelease:
        if (!qobject_cast<QWidget *>(obj)) return false; // the same release also passes the window handle
        return Klavisha_Otpushena(static_cast<QKeyEvent *>(e));
    case QEvent::WindowDeactivate:
        if (obj == okno_) Otpustit_Vse(); // a release that goes to another program must not hold the console
        return false;
    case QEvent::MouseMove:
        // Over a console button the hints come after the normal delay again, also after the pointer was over a
        // graph (which raises it).
        if (auto *k = dynamic_cast<TKnopka_Pulta *>(obj))
            Vosst_Zaderjku_Podskazki(k, static_cast<QMouseEvent *>(e)->position().toPoint());
        return false;
    default:
        return false;
    }
}

} // namespace pult
