/** @file knopki_pulta_test.cpp The console buttons and hot keys: physical keys, exact Shift, auto-repeat,
 *  presses on any mouse button, hidden buttons, and releases that reach another window. */
#include "../interlocking/uchastok.h"

#include "console/knopki_pulta.h"
#include "console/shema_vidzhet.h"
#include "platform/qt/klavishi_vk.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QWidget>
#include <memory>

namespace pult::test {

// A result of 0 means that no button is bound. Code 112 gives button 17 with or without Shift,
// while 'Q' gives 2 without Shift and 0 with it, so Shift is part of the match and is not ignored.
TEST(Klavishi, HotKeysPressTheirButtonsWithShiftComparedExactly)
{
    const struct { int vk; bool shift; int knopka; } sluchai[] = {
        {112, false, 17}, {112, true, 17}, {113, true, 18}, {115, true, 0}, {117, true, 0}, {123, false, 28},
        {'1', false, 1}, {'Q', false, 2}, {'Q', true, 0}, {'F', false, 16}, {'5', false, 0}, {'6', false, 0},
        {33, false, 29}, {'B', false, 30}, {46, false, 31}, {'M', false, 32}, {188, false, 33}, {190, false, 34},
    };
    for (const auto &c : sluchai) EXPECT_EQ(Knopka_Klavishi(c.vk, c.shift), c.knopka) << c.vk << " " << c.shift;
}

/** The console on a window of its own over the fixture line. */
class Knopki : public Uchastok {
protected:
    std::unique_ptr<QWidget> okno, drugoe;
    // A plain pointer that the fixture does not delete. It is built on okno, the window that
    // Nazhat and Otpustit send their keys to; drugoe stands for some other window of the program.
    TKnopki_Pulta *pult = nullptr;
    // The station whose task dialog was last asked for; 0 while none was.
    int dialog = 0;

    void SetUp() override
    {
        // The base prepares the line before the console is built over it. TearDown goes the other
        // way round, so the window is gone before the base ends the line.
        Uchastok::SetUp();
        okno = std::make_unique<QWidget>();
        drugoe = std::make_unique<QWidget>();
        auto *shema = new QWidget(okno.get());
        pult = new TKnopki_Pulta(okno.get(), shema);
        // Stands in for the real dialog: the hook just notes the station number, so a test can
        // tell opening a dialog from selecting a station.
        Otkrit_Zadan_DSP = [this](int st) { dialog = st; };
    }
    void TearDown() override
    {
        okno.reset();
        Uchastok::TearDown();
    }
    static void Klav(QWidget *w, QEvent::Type t, int key, Qt::KeyboardModifiers mod = Qt::NoModifier, bool povtor = false)
    {
        // The event carries no text, just the key, the modifiers and the auto-repeat flag.
        // sendEvent delivers it before returning, so a test can check the effect on its next line.
        QKeyEvent e(t, key, mod, QString(), povtor);
        QApplication::sendEvent(w, &e);
    }
    void Nazhat(int key, Qt::KeyboardModifiers mod = Qt::NoModifier) { Klav(okno.get(), QEvent::KeyPress, key, mod); }
    void Otpustit(int key, Qt::KeyboardModifiers mod = Qt::NoModifier) { Klav(okno.get(), QEvent::KeyRelease, key, mod); }
    static void Mysh(QWidget *w, QEvent::Type t, Qt::MouseButton b, Qt::KeyboardModifiers mod = Qt::NoModifier)
    {
        // Qt reports the buttons held after the event: the pressed one is among them on a press,
        // and none is left on a release.
        QMouseEvent e(t, QPointF(2, 2), w->mapToGlobal(QPointF(2, 2)), b, t == QEvent::MouseButtonPress ? b : Qt::NoButton, mod);
        QApplication::sendEvent(w, &e);
    }
};

TEST_F(Knopki, HeldHotKeyAndItsRepeatsGiveOneCommand)
{
    Nazhat(Qt::Key_F2);
    EXPECT_EQ(vibr_stanz, 2);
    EXPECT_TRUE(pult->Knopka(18)->isDown());
    // F2 is still down here, so the key 1 must not start a route although station 2 is already
    // selected.
    Nazhat(Qt::Key_1);
    Klav(okno.get(), QEvent::KeyPress, Qt::Key_F2, Qt::NoModifier, true);
    // A held key may repeat as pairs of release and press. A repeated release must not count as
    // letting go, or the next key would get through while F2 is still held.
    Klav(okno.get(), QEvent::KeyRelease, Qt::Key_F2, Qt::NoModifier, true);
    EXPECT_EQ(knopka_nach, 0) << "nothing while F2 is held, its repeats included";
    Otpustit(Qt::Key_F2);
    EXPECT_FALSE(pult->Knopka(18)->isDown());
    Nazhat(Qt::Key_Q);
    // The repeat of Q must not be taken for a second button of the route. Q and then W give a
    // single request, from 11 to 21.
    Klav(okno.get(), QEvent::KeyPress, Qt::Key_Q, Qt::NoModifier, true);
    Otpustit(Qt::Key_Q);
    Nazhat(Qt::Key_W);
    Otpustit(Qt::Key_W);
    ASSERT_EQ(kol_zapros_marsh, 1);
    EXPECT_EQ(zapros_marsh[0].zapr_nach, 11);
    EXPECT_EQ(zapros_marsh[0].zapr_kon, 21);
}

TEST_F(Knopki, ShiftWithAStationKeyOpensItsTaskDialogOnlyWhileTheButtonsAreShown)
{
    Nazhat(Qt::Key_F1, Qt::ShiftModifier);
    EXPECT_EQ(dialog, 1);
    // The dialog takes the place of the selection: Shift with F1 must not do both.
    EXPECT_EQ(vibr_stanz, 0);
    Otpustit(Qt::Key_F1, Qt::ShiftModifier);
    Nazhat(Qt::Key_F4, Qt::ShiftModifier); // bound to nothing
    EXPECT_EQ(vibr_stanz, 0);
    // Station 2 brings up no dialog, so Shift with its key selects it just as the plain key does.
    Nazhat(Qt::Key_F2, Qt::ShiftModifier);
    EXPECT_EQ(vibr_stanz, 2);
    Otpustit(Qt::Key_F2, Qt::ShiftModifier);

    pult->Pokazat(false);
    // Clears the 1 left by the first part, so that the next check speaks for the hidden buttons
    // alone.
    dialog = 0;
    Nazhat(Qt::Key_F1, Qt::ShiftModifier);
    EXPECT_EQ(dialog, 0);
    EXPECT_EQ(vibr_stanz, 1) << "hidden buttons: Shift is not passed on";
    // Without this release F1 would still count as held, and the F3 below would be refused.
    Otpustit(Qt::Key_F1, Qt::ShiftModifier);
    Nazhat(Qt::Key_F3);
    EXPECT_EQ(vibr_stanz, 3) << "the hot keys work with the buttons hidden";
}

TEST_F(Knopki, HotKeysFollowThePhysicalKeyInTheRussianLayout)
{
    Nazhat(Qt::Key_F2);
    Otpustit(Qt::Key_F2);
    // The key marked Q sends Й (keysym 0x6ca) in the Russian layout; its key code stays that of Q.
    QKeyEvent e(QEvent::KeyPress, 0x6ca, Qt::NoModifier, Skankod_Iz_VK('Q'), 0, 0, QStringLiteral("й"));
    // The key value of this event is not that of Q, so the scan code alone can lead to the button.
    // The expected 11 is the same start that Q gives in the route test above.
    QApplication::sendEvent(okno.get(), &e);
    EXPECT_EQ(knopka_nach, 11);
}

TEST_F(Knopki, ModifiersOtherThanShiftAndTheNumpadPressNothing)
{
    Nazhat(Qt::Key_F2, Qt::ControlModifier);
    Nazhat(Qt::Key_F2, Qt::AltModifier);
    EXPECT_EQ(vibr_stanz, 0);
    // Station 2 is selected first, so that the refusal of the 1 below comes from the keypad flag
    // and not from a missing selection.
    Nazhat(Qt::Key_F2);
    Otpustit(Qt::Key_F2);
    Nazhat(Qt::Key_1, Qt::KeypadModifier);
    EXPECT_EQ(knopka_nach, 0);
    EXPECT_FALSE(knopka_najata);
}

TEST_F(Knopki, AnyMouseButtonPressesAtOnce)
{
    // Button 19 belongs to station 3: the station buttons used here are the station's number plus
    // 16, so 21 is station 5 and 22 is station 6.
    Mysh(pult->Knopka(19), QEvent::MouseButtonPress, Qt::RightButton);
    EXPECT_EQ(vibr_stanz, 3) << "acts on the press";
    EXPECT_TRUE(knopka_najata);
    Mysh(pult->Knopka(19), QEvent::MouseButtonRelease, Qt::RightButton);
    EXPECT_FALSE(knopka_najata);
    Mysh(pult->Knopka(21), QEvent::MouseButtonPress, Qt::LeftButton, Qt::ShiftModifier);
    EXPECT_EQ(dialog, 5);
    Mysh(pult->Knopka(22), QEvent::MouseButtonPress, Qt::MiddleButton, Qt::ShiftModifier);
    EXPECT_EQ(vibr_stanz, 6) << "station 6 has no task dialog: Shift-click selects";
}

TEST_F(Knopki, AReleaseInAnotherWindowOrLosingTheFocusFreesTheConsole)
{
    Nazhat(Qt::Key_F2);
    // The focus may move while a key is down, and the release then goes to the other window. It
    // must still free the console, or F3 below would be refused.
    Klav(drugoe.get(), QEvent::KeyRelease, Qt::Key_F2);
    EXPECT_FALSE(knopka_najata);
    Nazhat(Qt::Key_F3);
    EXPECT_EQ(vibr_stanz, 3);
    QEvent deakt(QEvent::WindowDeactivate);
    // F3 is still held here and its release may never arrive, so losing the focus has to let go of
    // the button itself. The F2 that follows proves that the console takes keys again.
    QApplication::sendEvent(okno.get(), &deakt);
    EXPECT_FALSE(knopka_najata);
    EXPECT_FALSE(pult->Knopka(19)->isDown());
    Nazhat(Qt::Key_F2);
    EXPECT_EQ(vibr_stanz, 2);
}

TEST_F(Knopki, ReleasingThePageUpKeyAlwaysPutsTheHighlightOut)
{
    Nazhat(Qt::Key_F2);
    Otpustit(Qt::Key_F2);
    // The highlight stays on while the key is down, and a station has been selected for it
    // beforehand. The release goes to the other window on purpose: it has to put out the highlight
    // as well as free the button.
    Nazhat(Qt::Key_PageUp);
    EXPECT_TRUE(podsvet_vkl);
    Klav(drugoe.get(), QEvent::KeyRelease, Qt::Key_PageUp);
    EXPECT_FALSE(podsvet_vkl);
    EXPECT_FALSE(knopka_najata);
}

TEST_F(Knopki, HotKeysSwitchedOffDoNothing)
{
    pult->Ust_Klavishi(false);
    Nazhat(Qt::Key_F2);
    EXPECT_EQ(vibr_stanz, 0);
    Klav(drugoe.get(), QEvent::KeyPress, Qt::Key_F2);
    EXPECT_EQ(vibr_stanz, 0) << "keys of another window are not the console's";
}

TEST_F(Knopki, PausedConsoleRefusesHotKeys)
{
    // A stopped timer stands for the pause. Selecting a station is refused and the key leaves
    // nothing held after its release, yet Shift with the same key still opens the task dialog.
    timer1_vkl = false;
    Nazhat(Qt::Key_F3);
    EXPECT_EQ(vibr_stanz, 0);
    Otpustit(Qt::Key_F3);
    EXPECT_FALSE(knopka_najata);
    Nazhat(Qt::Key_F3, Qt::ShiftModifier);
    EXPECT_EQ(dialog, 3);
}

TEST_F(Knopki, OnlyTheReleaseAfterTheTaskDialogOpenedHandsItTheFocus)
{
    int fokus = 0;
    // Counts how often the focus is handed over. Opening a dialog arms one handover and the next
    // release uses it up, so the count goes to 1 after Shift with F1 and stays there through the
    // later keys and clicks.
    pult->fokus_zadan_dsp = [&] { ++fokus; };
    Nazhat(Qt::Key_F2);
    Otpustit(Qt::Key_F2);
    Mysh(pult->Knopka(19), QEvent::MouseButtonPress, Qt::LeftButton);
    Mysh(pult->Knopka(19), QEvent::MouseButtonRelease, Qt::LeftButton);
    EXPECT_EQ(fokus, 0) << "no dialog was opened";
    Nazhat(Qt::Key_F1, Qt::ShiftModifier);
    ASSERT_EQ(dialog, 1);
    EXPECT_EQ(fokus, 0) << "not on the press";
    Otpustit(Qt::Key_F1, Qt::ShiftModifier);
    EXPECT_EQ(fokus, 1);
    // Later releases, by key or by mouse, leave the focus where the trainee put it.
    Nazhat(Qt::Key_F3);
    Otpustit(Qt::Key_F3);
    Mysh(pult->Knopka(20), QEvent::MouseButtonPress, Qt::LeftButton);
    Mysh(pult->Knopka(20), QEvent::MouseButtonRelease, Qt::LeftButton);
    EXPECT_EQ(fokus, 1);
    // A Shift-click on a station key opens the dialog too: its release hands the focus once.
    Mysh(pult->Knopka(21), QEvent::MouseButtonPress, Qt::LeftButton, Qt::ShiftModifier);
    ASSERT_EQ(dialog, 5);
    Mysh(pult->Knopka(21), QEvent::MouseButtonRelease, Qt::LeftButton);
    // A second release with no new dialog before it: the count must stop at 2 and not reach 3.
    Mysh(pult->Knopka(21), QEvent::MouseButtonRelease, Qt::LeftButton);
    EXPECT_EQ(fokus, 2);
}

/** The end of a selection as the program hooks it up: the highlight goes out only when it is on. */
TEST_F(Uchastok, TheEndOfASelectionPutsOutOnlyAHighlightThatIsOn)
{
    Podkluchit_Displei();
    Podkl_Zavisimosti();
    const int k = Stanz.Item(2).mas_pereg.at(0);
    // The record keeps one arrow lamp for either direction, in words 7 and 8. The one for the
    // stretch's present direction is taken, as that is the lamp the highlight is expected to use.
    const int strelka = Dat(Zapis_Pereg(k) + (Per(k).napr_ab != 0 ? 8 : 7));
    ASSERT_GT(strelka, 0);
    // Both passes start with the same lamp lit and differ in who lit it. If the end of the
    // selection put the lamp out without looking at podsvet_vkl, the first pass would fail.
    for (const bool podsvet : {false, true}) {
        Knopka(18); // station 2 selected for 20 s
        ASSERT_EQ(vibr_stanz, 2);
        if (podsvet) Ust_Podsvet(2, 1);
        else Ris_Lamp(strelka, Lamp::Svetlo); // the arrow lit by something else than the highlight
        ASSERT_EQ(podsvet_vkl, podsvet);
        // Enough steps to carry the clock just past the 20 s of the selection.
        Shagi(205);
        EXPECT_EQ(vibr_stanz, 0);
        EXPECT_FALSE(podsvet_vkl);
        EXPECT_EQ(Lampa(strelka), podsvet ? Lamp::Temno : Lamp::Svetlo) << "highlight " << podsvet;
    }
}

} // namespace pult::test
