/** @file klavishi_vk.h Physical keys as Windows virtual-key codes, so that hot keys work in every layout. */
#pragma once

#include <Qt>
#include <cstdint>

class QKeyEvent;

namespace pult {

/** The virtual-key codes the console binds (the letters and digits are their ASCII capitals, 'A', '0'). */
namespace VK {
constexpr int Back = 8, Tab = 9, Return = 13, Shift = 16, Control = 17, Menu = 18, Pause = 19, Capital = 20;
constexpr int Escape = 27, Space = 32, Prior = 33, Next = 34, End = 35, Home = 36;
constexpr int Left = 37, Up = 38, Right = 39, Down = 40, Snapshot = 44, Insert = 45, Delete = 46;
constexpr int LWin = 91, RWin = 92, Apps = 93;
constexpr int Numpad0 = 96;  ///< Numpad0 .. Numpad9 = 96 .. 105
constexpr int Multiply = 106, Add = 107, Subtract = 109, Decimal = 110, Divide = 111;
constexpr int F1 = 112;      ///< F1 .. F12 = 112 .. 123
constexpr int NumLock = 144, Scroll = 145;
constexpr int Oem_1 = 186;      ///< ";" and ":"
constexpr int Oem_Plus = 187;   ///< "=" and "+" (the plus key)
constexpr int Oem_Comma = 188;  ///< "," and "<"
constexpr int Oem_Minus = 189;  ///< "-" and "_" (the minus key)
constexpr int Oem_Period = 190; ///< "." and ">"
constexpr int Oem_2 = 191;      ///< "/" and "?"
constexpr int Oem_3 = 192;      ///< "`" and "~" (the tilde key)
constexpr int Oem_4 = 219;      ///< "[" and "{"
constexpr int Oem_5 = 220;      ///< "\" and "|" (the backslash key)
constexpr int Oem_6 = 221;      ///< "]" and "}"
constexpr int Oem_7 = 222;      ///< "'" and '"'
constexpr int Oem_102 = 226;    ///< the extra key of a 105-key keyboard, left of Z
} // namespace VK

/** The virtual-key code of an X11/Wayland key code (Linux evdev code + 8, a standard PC keyboard); 0 for a
 *  key this table does not know. Keypad keys give their own codes (Numpad0 …); a keypad digit key is told
 *  apart from its navigation meaning by VK_Klavishi, which sees the key the layout made of it. */
int VK_Iz_Skankoda(uint32_t skankod);

/** The key code of the physical key that a virtual-key code stands for (the first one when two keys share it,
 *  the keypad digit for Numpad0 …); 0 when there is none. For building key events in tests. */
uint32_t Skankod_Iz_VK(int vk);

/** The virtual-key code from Qt's key alone, for events without a native scan code (an offscreen or
 *  synthetic event): letters of the Latin and the Russian layout both at their physical places, the shifted
 *  symbols of the US layout at their keys. na_klaviature = the event came from the numeric keypad. */
int VK_Iz_Qt(int klavisha, bool na_klaviature);

/** The virtual-key code of the physical key of a key event, whatever the layout: by its native scan code when
 *  the platform gives one the table knows, else by VK_Iz_Qt. 0 for a key without a code. */
int VK_Klavishi(const QKeyEvent *e);

/** Shift, Ctrl, Alt and Meta of an event; the keypad and layout-group flags do not count. */
Qt::KeyboardModifiers Modifikatori(const QKeyEvent *e);

/** True when a key press is a hot key's press: the physical key is vk, the modifiers are exactly mod, and it is
 *  not an auto-repeat (a held key gives one command). */
bool Sovpadaet(const QKeyEvent *e, int vk, Qt::KeyboardModifiers mod = Qt::NoModifier);

} // namespace pult
