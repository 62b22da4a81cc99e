/** @file knopki_pulta.h The console's 32 buttons on the diagram and their hot keys on the keyboard.
 *
 * A button acts on the PRESS of any mouse button (or Space while it has the focus); a hot key acts on the
 * physical key, whatever the keyboard layout, with Shift compared exactly. Auto-repeat is ignored, so one
 * physical press gives one command. With the buttons hidden the hot keys still work. The commands themselves
 * are the interlocking's (komandi_pulta.h); this class only turns presses and releases into them. */
#pragma once

#include <QObject>
#include <QPushButton>
#include <functional>

class QKeyEvent;

namespace pult {

/** The console button a hot key presses (virtual-key code of the physical key, klavishi_vk.h, with or without
 *  Shift), 0 for none. */
int Knopka_Klavishi(int vk, bool shift);

/** One console button: presses on any mouse button, releases on its release. */
class TKnopka_Pulta : public QPushButton {
    Q_OBJECT
public:
    TKnopka_Pulta(int nomer, QWidget *parent);
    int Nomer() const { return nomer_; }

protected:
    void mousePressEvent(QMouseEvent *e) override;
    void mouseReleaseEvent(QMouseEvent *e) override;
    void keyPressEvent(QKeyEvent *e) override;
    void keyReleaseEvent(QKeyEvent *e) override;

private:
    int nomer_;
};

/** The 32 buttons (numbers 1..34 without 4 and 9) and the hot keys of the main window. */
class TKnopki_Pulta : public QObject {
    Q_OBJECT
public:
    /** Creates the buttons on the diagram widget shema and watches the keys of the main window okno. */
    TKnopki_Pulta(QWidget *okno, QWidget *shema);
    ~TKnopki_Pulta() override;

    /** Button N, or null for 4, 9 and numbers outside 1..34. */
    TKnopka_Pulta *Knopka(int n) const;
    /** Places the buttons where the diagram composition puts them (after every composition). */
    void Rasstavit();
    /** Shows or hides the buttons ("Показывать кнопки управления"); the hot keys work either way. */
    void Pokazat(bool da);
    bool Pokazani() const { return pokazani_; }
    /** Shows or hides the buttons' hints. */
    void Podskazki(bool da);
    /** Switches the hot keys on or off (off while a graph, report, task or constructor window is active). */
    void Ust_Klavishi(bool vkl) { klavishi_vkl_ = vkl; }
    bool Klavishi() const { return klavishi_vkl_; }

    /** Gives the keyboard focus to the task dialog when it is shown (the main window plugs it in). Called
     *  once, on the release that follows a press that opened the dialog (Shift with a station key). */
    std::function<void()> fokus_zadan_dsp;

    /** A press of button n as from the mouse: the command, and the button shown down. */
    void Najata(int n, bool shift);
    /** The release of button n. */
    void Otpushena(int n);

protected:
    bool eventFilter(QObject *obj, QEvent *e) override;

private:
    bool Klavisha_Najata(QKeyEvent *e);
    bool Klavisha_Otpushena(QKeyEvent *e);
    void Otpustit_Vse();
    void Fokus_Posle_Otkritiya();

    QWidget *okno_;
    TKnopka_Pulta *knopki_[35] = {};
    bool pokazani_ = true;
    bool klavishi_vkl_ = true;
    int derjit_vk_ = 0;      ///< the hot key whose press is in progress (0 none)
    int derjit_knopku_ = 0;  ///< the button that hot key pressed
    bool fokus_ojidaet_ = false; ///< a task dialog was opened: the next release hands it the focus
};

} // namespace pult
