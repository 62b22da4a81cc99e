/** @file test_klavishi_vk.cpp Physical keys as virtual-key codes: every layout, the keypad, exact modifiers. */
#include "platform/qt/klavishi_vk.h"

#include <QKeyEvent>
#include <gtest/gtest.h>

using namespace pult;

namespace {

/** A press as X11 delivers it: the layout's key and text, the physical key code. */
QKeyEvent Najatie(int klavisha, uint32_t skankod, Qt::KeyboardModifiers mod = Qt::NoModifier,
                  bool povtor = false)
{
    return QKeyEvent(QEvent::KeyPress, klavisha, mod, skankod, 0, 0, QString(), povtor);
}

} // namespace

TEST(KlavishiVK, ScanCodesGiveTheKeysOfTheConsole)
{
    struct Sluchai {
        uint32_t kod;
        int vk;
    };
    const Sluchai sluchai[] = {
        {33, 'P'}, {21, VK::Oem_Plus}, {20, VK::Oem_Minus}, {9, VK::Escape}, {67, VK::F1}, {76, VK::F1 + 9},
        {95, VK::F1 + 10}, {96, VK::F1 + 11}, {10, '1'}, {13, '4'}, {24, 'Q'}, {38, 'A'}, {52, 'Z'}, {41, 'F'},
        {54, 'C'}, {112, VK::Prior}, {119, VK::Delete}, {56, 'B'}, {58, 'M'}, {59, VK::Oem_Comma},
        {60, VK::Oem_Period}, {23, VK::Tab}, {49, VK::Oem_3}, {51, VK::Oem_5}, {113, VK::Left}, {114, VK::Right},
        {111, VK::Up}, {116, VK::Down}, {45, 'K'}, {44, 'J'}, {36, VK::Return}, {65, VK::Space},
        {86, VK::Add}, {82, VK::Subtract}, {90, VK::Numpad0}, {1000, 0}, {0, 0},
    };
    for (const auto &s : sluchai) {
        EXPECT_EQ(VK_Iz_Skankoda(s.kod), s.vk) << "key code " << s.kod;
        if (s.vk != 0 && s.vk != VK::Shift && s.vk != VK::Control && s.vk != VK::Return && s.vk != VK::Menu) {
            EXPECT_EQ(VK_Iz_Skankoda(Skankod_Iz_VK(s.vk)), s.vk) << "round trip of " << s.vk;
        }
    }
}

TEST(KlavishiVK, TheRussianLayoutHitsTheSameKeys)
{
    // The key marked P gives З in the Russian layout, the plus key "=" and the minus key "-" in both.
    const QKeyEvent z = Najatie(0x0417, 33);
    EXPECT_TRUE(Sovpadaet(&z, 'P'));
    const QKeyEvent ch = Najatie(0x0427, 53); // Ч on the key X
    EXPECT_EQ(VK_Klavishi(&ch), 'X');
    // Without a scan code (an offscreen event) the letters are placed by the layout table.
    struct Sluchai {
        int klavisha;
        int vk;
    };
    const Sluchai bez_koda[] = {
        {0x0417, 'P'}, {0x0437, 'P'}, {0x0419, 'Q'}, {0x0424, 'A'}, {0x042F, 'Z'}, {0x0411, VK::Oem_Comma},
        {0x042E, VK::Oem_Period}, {0x0401, VK::Oem_3}, {0x0425, VK::Oem_4}, {0x0416, VK::Oem_1},
        {Qt::Key_P, 'P'}, {'p', 'P'}, {Qt::Key_Equal, VK::Oem_Plus}, {Qt::Key_Plus, VK::Oem_Plus},
        {Qt::Key_Minus, VK::Oem_Minus}, {Qt::Key_Underscore, VK::Oem_Minus}, {Qt::Key_Exclam, '1'},
        {Qt::Key_F12, VK::F1 + 11}, {Qt::Key_PageUp, VK::Prior}, {Qt::Key_Escape, VK::Escape},
        {Qt::Key_AsciiTilde, VK::Oem_3}, {Qt::Key_Backslash, VK::Oem_5},
    };
    for (const auto &s : bez_koda) EXPECT_EQ(VK_Iz_Qt(s.klavisha, false), s.vk) << "key " << s.klavisha;
}

TEST(KlavishiVK, KeypadKeysAreOtherKeys)
{
    // The keypad plus and minus are not the speed keys; the keypad 1 is Numpad1 with Num Lock, End without.
    const QKeyEvent plus = Najatie(Qt::Key_Plus, 86, Qt::KeypadModifier);
    EXPECT_EQ(VK_Klavishi(&plus), VK::Add);
    EXPECT_FALSE(Sovpadaet(&plus, VK::Oem_Plus));
    const QKeyEvent odin = Najatie(Qt::Key_1, 87, Qt::KeypadModifier);
    EXPECT_EQ(VK_Klavishi(&odin), VK::Numpad0 + 1);
    const QKeyEvent end = Najatie(Qt::Key_End, 87, Qt::KeypadModifier);
    EXPECT_EQ(VK_Klavishi(&end), VK::End);
    EXPECT_EQ(VK_Iz_Qt(Qt::Key_Minus, true), VK::Subtract);
    EXPECT_EQ(VK_Iz_Qt(Qt::Key_5, true), VK::Numpad0 + 5);
    // The keypad flag is no modifier of a hot key.
    const QKeyEvent dva = Najatie(Qt::Key_2, 88, Qt::KeypadModifier);
    EXPECT_TRUE(Sovpadaet(&dva, VK::Numpad0 + 2));
}

TEST(KlavishiVK, ModifiersMatchExactlyAndRepeatsDoNot)
{
    const QKeyEvent f1 = Najatie(Qt::Key_F1, 67);
    const QKeyEvent shift_f1 = Najatie(Qt::Key_F1, 67, Qt::ShiftModifier);
    const QKeyEvent ctrl_shift_f1 = Najatie(Qt::Key_F1, 67, Qt::ShiftModifier | Qt::ControlModifier);
    const QKeyEvent povtor = Najatie(Qt::Key_F1, 67, Qt::NoModifier, true);
    EXPECT_TRUE(Sovpadaet(&f1, VK::F1));
    EXPECT_FALSE(Sovpadaet(&f1, VK::F1, Qt::ShiftModifier));
    EXPECT_TRUE(Sovpadaet(&shift_f1, VK::F1, Qt::ShiftModifier));
    EXPECT_FALSE(Sovpadaet(&shift_f1, VK::F1));
    EXPECT_FALSE(Sovpadaet(&ctrl_shift_f1, VK::F1, Qt::ShiftModifier));
    EXPECT_FALSE(Sovpadaet(&povtor, VK::F1));
    // Shift+"=" is still the plus key ("+" on a US keyboard) but not the bare plus key's shortcut.
    const QKeyEvent plus_s_shift = Najatie(Qt::Key_Plus, 21, Qt::ShiftModifier);
    EXPECT_EQ(VK_Klavishi(&plus_s_shift), VK::Oem_Plus);
    EXPECT_FALSE(Sovpadaet(&plus_s_shift, VK::Oem_Plus));
}
