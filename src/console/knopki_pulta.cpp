/** @file knopki_pulta.cpp The console buttons on the diagram and the hot keys matched by physical key. */
#include "console/knopki_pulta.h"

#include "display/kompoziciya.h"
#include "interlocking/komandi_pulta.h"

#include <QApplication>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMouseEvent>

namespace pult {

namespace {

constexpr int vk_pgup = 33; ///< Page Up: the highlight key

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

/** X keycodes (evdev + 8) of the keys that have a virtual-key code here. */
int Vk_Iz_Skan_Koda(quint32 k)
{
    struct { quint32 skan; int vk; } static const tablica[] = {
        {10, '1'}, {11, '2'}, {12, '3'}, {13, '4'}, {14, '5'}, {15, '6'}, {16, '7'}, {17, '8'}, {18, '9'}, {19, '0'},
        {20, 189}, {21, 187}, {24, 'Q'}, {25, 'W'}, {26, 'E'}, {27, 'R'}, {28, 'T'}, {29, 'Y'}, {30, 'U'},
        {31, 'I'}, {32, 'O'}, {33, 'P'}, {38, 'A'}, {39, 'S'}, {40, 'D'}, {41, 'F'}, {42, 'G'}, {43, 'H'},
        {44, 'J'}, {45, 'K'}, {46, 'L'}, {52, 'Z'}, {53, 'X'}, {54, 'C'}, {55, 'V'}, {56, 'B'}, {57, 'N'},
        {58, 'M'}, {59, 188}, {60, 190}, {65, 32}, {95, 122}, {96, 123}, {112, vk_pgup}, {119, 46},
    };
    if (k >= 67 && k <= 76) return 112 + static_cast<int>(k - 67); // F1 .. F10
    for (const auto &t : tablica)
        if (t.skan == k) return t.vk;
    return 0;
}

/** The same from the Qt key code, where no scan code can be trusted (offscreen, other platforms). */
int Vk_Iz_Qt(int key)
{
    if (key >= Qt::Key_F1 && key <= Qt::Key_F12) return 112 + (key - Qt::Key_F1);
    if (key >= Qt::Key_0 && key <= Qt::Key_9) return '0' + (key - Qt::Key_0);
    if (key >= Qt::Key_A && key <= Qt::Key_Z) return 'A' + (key - Qt::Key_A);
    switch (key) {
    case Qt::Key_PageUp: return vk_pgup;
    case Qt::Key_Delete: return 46;
    case Qt::Key_Space: return 32;
    case Qt::Key_Comma: case Qt::Key_Less: return 188;
    case Qt::Key_Period: case Qt::Key_Greater: return 190;
    case Qt::Key_Equal: case Qt::Key_Plus: return 187;
    case Qt::Key_Minus: case Qt::Key_Underscore: return 189;
    default: return 0;
    }
}

bool Platforma_Xcb() { return QGuiApplication::platformName() == QLatin1String("xcb"); }

/** The console buttons owned by the button's parent chain (the one TKnopki_Pulta of the program). */
TKnopki_Pulta *vladelec = nullptr;

} // namespace

int Vk_Klavishi(int qt_key, Qt::KeyboardModifiers mod, quint32 skan_kod, bool xcb)
{
    if (mod & Qt::KeypadModifier) return 0; // the numpad's keys are keys of their own
    if (xcb && skan_kod != 0) return Vk_Iz_Skan_Koda(skan_kod);
    return Vk_Iz_Qt(qt_key);
}

int Vk_Klavishi(const QKeyEvent *e) { return Vk_Klavishi(e->key(), e->modifiers(), e->nativeScanCode(), Platforma_Xcb()); }

int Knopka_Klavishi(int vk, bool shift)
{
    if (vk >= 112 && vk <= 123) {
        const int f = vk - 111;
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
    case 46: return 31;
    case 'M': return 32;
    case 188: return 33;
    case 190: return 34;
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
    Najat_Knopku(n, shift);
}

void TKnopki_Pulta::Otpushena(int n)
{
    if (TKnopka_Pulta *k = Knopka(n)) k->setDown(false);
    if (n == 29)
        Otpustit_Podsvet();
    else
        Otpustit_Knopku();
    if (fokus_zadan_dsp) fokus_zadan_dsp();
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
    const Qt::KeyboardModifiers mod = e->modifiers() & ~Qt::KeypadModifier;
    if (mod != Qt::NoModifier && mod != Qt::ShiftModifier) return false; // Shift is compared exactly
    const bool shift = mod == Qt::ShiftModifier;
    const int vk = Vk_Klavishi(e);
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
    const int vk = Vk_Klavishi(e);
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
    if (fokus_zadan_dsp) fokus_zadan_dsp();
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
    default:
        return false;
    }
}

} // namespace pult
