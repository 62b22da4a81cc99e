/** @file klavishi_vk.cpp Physical keys as Windows virtual-key codes. */
#include "platform/qt/klavishi_vk.h"

#include <QKeyEvent>
#include <array>
#include <utility>

namespace pult {

namespace {

/** Key codes of a standard PC keyboard (evdev + 8) and their virtual keys, the main block row by row. */
constexpr std::pair<uint32_t, int> tablica[] = {
    {9, VK::Escape},
    {10, '1'}, {11, '2'}, {12, '3'}, {13, '4'}, {14, '5'}, {15, '6'}, {16, '7'}, {17, '8'}, {18, '9'},
    {19, '0'}, {20, VK::Oem_Minus}, {21, VK::Oem_Plus}, {22, VK::Back},
    {23, VK::Tab}, {24, 'Q'}, {25, 'W'}, {26, 'E'}, {27, 'R'}, {28, 'T'}, {29, 'Y'}, {30, 'U'}, {31, 'I'},
    {32, 'O'}, {33, 'P'}, {34, VK::Oem_4}, {35, VK::Oem_6}, {36, VK::Return},
    {37, VK::Control}, {38, 'A'}, {39, 'S'}, {40, 'D'}, {41, 'F'}, {42, 'G'}, {43, 'H'}, {44, 'J'}, {45, 'K'},
    {46, 'L'}, {47, VK::Oem_1}, {48, VK::Oem_7}, {49, VK::Oem_3},
    {50, VK::Shift}, {51, VK::Oem_5}, {52, 'Z'}, {53, 'X'}, {54, 'C'}, {55, 'V'}, {56, 'B'}, {57, 'N'},
    {58, 'M'}, {59, VK::Oem_Comma}, {60, VK::Oem_Period}, {61, VK::Oem_2}, {62, VK::Shift},
    {63, VK::Multiply}, {64, VK::Menu}, {65, VK::Space}, {66, VK::Capital},
    {67, VK::F1}, {68, VK::F1 + 1}, {69, VK::F1 + 2}, {70, VK::F1 + 3}, {71, VK::F1 + 4}, {72, VK::F1 + 5},
    {73, VK::F1 + 6}, {74, VK::F1 + 7}, {75, VK::F1 + 8}, {76, VK::F1 + 9},
    {77, VK::NumLock}, {78, VK::Scroll},
    {79, VK::Numpad0 + 7}, {80, VK::Numpad0 + 8}, {81, VK::Numpad0 + 9}, {82, VK::Subtract},
    {83, VK::Numpad0 + 4}, {84, VK::Numpad0 + 5}, {85, VK::Numpad0 + 6}, {86, VK::Add},
    {87, VK::Numpad0 + 1}, {88, VK::Numpad0 + 2}, {89, VK::Numpad0 + 3}, {90, VK::Numpad0}, {91, VK::Decimal},
    {94, VK::Oem_102}, {95, VK::F1 + 10}, {96, VK::F1 + 11},
    {104, VK::Return}, {105, VK::Control}, {106, VK::Divide}, {107, VK::Snapshot}, {108, VK::Menu},
    {110, VK::Home}, {111, VK::Up}, {112, VK::Prior}, {113, VK::Left}, {114, VK::Right}, {115, VK::End},
    {116, VK::Down}, {117, VK::Next}, {118, VK::Insert}, {119, VK::Delete}, {127, VK::Pause},
    {133, VK::LWin}, {134, VK::RWin}, {135, VK::Apps},
};

/** The keypad keys that are digits with Num Lock on and move the cursor with it off, as Windows names them. */
bool Cifra_Klaviaturi(int vk) { return (vk >= VK::Numpad0 && vk <= VK::Numpad0 + 9) || vk == VK::Decimal; }

/** The virtual key Windows gives a keypad key whose layout meaning is not a digit (Num Lock off). */
int Navigaciya(int klavisha)
{
    switch (klavisha) {
    case Qt::Key_Insert: return VK::Insert;
    case Qt::Key_End: return VK::End;
    case Qt::Key_Down: return VK::Down;
    case Qt::Key_PageDown: return VK::Next;
    case Qt::Key_Left: return VK::Left;
    case Qt::Key_Clear: return 12; // the keypad 5 without Num Lock
    case Qt::Key_Right: return VK::Right;
    case Qt::Key_Home: return VK::Home;
    case Qt::Key_Up: return VK::Up;
    case Qt::Key_PageUp: return VK::Prior;
    case Qt::Key_Delete: return VK::Delete;
    default: return 0;
    }
}

/** Russian letters (capital code points from А) at the keys of the ЙЦУКЕН layout. */
constexpr std::array<int, 32> russkie = {
    'F',          VK::Oem_Comma, 'D',          'U',          'L',          'T',       VK::Oem_1, 'P', // А Б В Г Д Е Ж З
    'B',          'Q',          'R',           'K',          'V',          'Y',       'J',       'G', // И Й К Л М Н О П
    'H',          'C',          'N',           'E',          'A',          VK::Oem_4, 'W',       'X', // Р С Т У Ф Х Ц Ч
    'I',          'O',          VK::Oem_6,     'S',          'M',          VK::Oem_7, VK::Oem_Period, 'Z', // Ш Щ Ъ Ы Ь Э Ю Я
};

/** The US layout's shifted symbols at their keys. */
int Simvol_SShift(int klavisha)
{
    switch (klavisha) {
    case Qt::Key_Exclam: return '1';
    case Qt::Key_At: return '2';
    case Qt::Key_NumberSign: return '3';
    case Qt::Key_Dollar: return '4';
    case Qt::Key_Percent: return '5';
    case Qt::Key_AsciiCircum: return '6';
    case Qt::Key_Ampersand: return '7';
    case Qt::Key_Asterisk: return '8';
    case Qt::Key_ParenLeft: return '9';
    case Qt::Key_ParenRight: return '0';
    case Qt::Key_Minus: case Qt::Key_Underscore: return VK::Oem_Minus;
    case Qt::Key_Equal: case Qt::Key_Plus: return VK::Oem_Plus;
    case Qt::Key_Comma: case Qt::Key_Less: return VK::Oem_Comma;
    case Qt::Key_Period: case Qt::Key_Greater: return VK::Oem_Period;
    case Qt::Key_Slash: case Qt::Key_Question: return VK::Oem_2;
    case Qt::Key_Semicolon: case Qt::Key_Colon: return VK::Oem_1;
    case Qt::Key_Apostrophe: case Qt::Key_QuoteDbl: return VK::Oem_7;
    case Qt::Key_QuoteLeft: case Qt::Key_AsciiTilde: return VK::Oem_3;
    case Qt::Key_BracketLeft: case Qt::Key_BraceLeft: return VK::Oem_4;
    case Qt::Key_BracketRight: case Qt::Key_BraceRight: return VK::Oem_6;
    case Qt::Key_Backslash: case Qt::Key_Bar: return VK::Oem_5;
    default: return 0;
    }
}

/** Keys that are named alike in every layout. */
int Imennaya(int klavisha)
{
    if (klavisha >= Qt::Key_F1 && klavisha <= Qt::Key_F12) return VK::F1 + (klavisha - Qt::Key_F1);
    switch (klavisha) {
    case Qt::Key_Escape: return VK::Escape;
    case Qt::Key_Tab: case Qt::Key_Backtab: return VK::Tab;
    case Qt::Key_Backspace: return VK::Back;
    case Qt::Key_Return: case Qt::Key_Enter: return VK::Return;
    case Qt::Key_Space: return VK::Space;
    case Qt::Key_Shift: return VK::Shift;
    case Qt::Key_Control: return VK::Control;
    case Qt::Key_Alt: return VK::Menu;
    case Qt::Key_Pause: return VK::Pause;
    case Qt::Key_CapsLock: return VK::Capital;
    case Qt::Key_NumLock: return VK::NumLock;
    case Qt::Key_ScrollLock: return VK::Scroll;
    case Qt::Key_Print: return VK::Snapshot;
    case Qt::Key_Menu: return VK::Apps;
    default: return Navigaciya(klavisha);
    }
}

/** A keypad key that reached Qt: its virtual key as Windows would give it. */
int S_Klaviaturi(int klavisha)
{
    if (klavisha >= Qt::Key_0 && klavisha <= Qt::Key_9) return VK::Numpad0 + (klavisha - Qt::Key_0);
    switch (klavisha) {
    case Qt::Key_Period: case Qt::Key_Comma: return VK::Decimal;
    case Qt::Key_Asterisk: return VK::Multiply;
    case Qt::Key_Plus: return VK::Add;
    case Qt::Key_Minus: return VK::Subtract;
    case Qt::Key_Slash: return VK::Divide;
    case Qt::Key_Enter: case Qt::Key_Return: return VK::Return;
    default: return Navigaciya(klavisha);
    }
}

} // namespace

int VK_Iz_Skankoda(uint32_t skankod)
{
    for (const auto &[kod, vk] : tablica)
        if (kod == skankod) return vk;
    return 0;
}

uint32_t Skankod_Iz_VK(int vk)
{
    for (const auto &[kod, v] : tablica)
        if (v == vk) return kod;
    return 0;
}

int VK_Iz_Qt(int klavisha, bool na_klaviature)
{
    if (na_klaviature) return S_Klaviaturi(klavisha);
    if (klavisha >= 'A' && klavisha <= 'Z') return klavisha;
    if (klavisha >= 'a' && klavisha <= 'z') return klavisha - 'a' + 'A';
    if (klavisha >= '0' && klavisha <= '9') return klavisha;
    if (klavisha >= 0x0410 && klavisha <= 0x042F) return russkie[static_cast<size_t>(klavisha - 0x0410)];
    if (klavisha >= 0x0430 && klavisha <= 0x044F) return russkie[static_cast<size_t>(klavisha - 0x0430)];
    if (klavisha == 0x0401 || klavisha == 0x0451) return VK::Oem_3; // Ё sits on the tilde key
    if (const int s = Simvol_SShift(klavisha)) return s;
    return Imennaya(klavisha);
}

int VK_Klavishi(const QKeyEvent *e)
{
    const int po_kodu = VK_Iz_Skankoda(e->nativeScanCode());
    if (po_kodu != 0) {
        // A keypad digit key with Num Lock off moves the cursor, and Windows names it so.
        if (Cifra_Klaviaturi(po_kodu)) {
            const int nav = Navigaciya(e->key());
            if (nav != 0) return nav;
        }
        return po_kodu;
    }
    return VK_Iz_Qt(e->key(), e->modifiers().testFlag(Qt::KeypadModifier));
}

Qt::KeyboardModifiers Modifikatori(const QKeyEvent *e)
{
    return e->modifiers() & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier);
}

bool Sovpadaet(const QKeyEvent *e, int vk, Qt::KeyboardModifiers mod)
{
    if (e->isAutoRepeat()) return false;
    return VK_Klavishi(e) == vk && Modifikatori(e) == mod;
}

} // namespace pult
