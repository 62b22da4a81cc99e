/** @file form1.h The main window "Пульт ДНЦ": the diagram, the clock's label, the window-level hot keys, closing. */
#pragma once

#include "console/shema_vidzhet.h"

#include "model/zapusk.h"

#include <QMainWindow>
#include <QPointer>
#include <QTimer>
#include <functional>
#include <memory>
#include <vector>

class QKeyEvent;
class QLabel;
class QScrollArea;

namespace pult {

class TShema_Vidzhet;
class TKnopki_Pulta;
class TTaimer_Modeli;
class TEkran_Form1;
class TGlavnoe_Menu;
class TForm_Nastr;

/** One hot key of the main window's action list: a physical key with its exact modifiers. */
struct TDeistvie {
    const char *imya;              ///< the action's name ("ActionP" …)
    int vk;                        ///< virtual-key code of the physical key
    Qt::KeyboardModifiers mod;     ///< the modifiers, compared exactly
    std::function<void()> vipolnit;
    bool vkl = true;               ///< enabled
};

/** The main window. Its creation runs the main window's creation steps (the model's, then the clock and the
 *  labels); closing it ends the program after the final save. */
class TForm1 : public QMainWindow {
    Q_OBJECT
public:
    explicit TForm1(QWidget *parent = nullptr);
    ~TForm1() override;

    /** The creation steps; an error sets oshibka_dat (the program then ends without another window). */
    void FormCreate();
    /** The checks the creation steps run on the line data (also for the constructor's reload of the line). */
    static TSozdanie_Hooki Hooki_Sozdaniya();
    /** After the settings window has composed the diagram: the diagram's size, the buttons' places and the
     *  window's size for the view. */
    void Posle_Kompozicii();
    /** Hooks the settings window n and this window into each other: the console buttons and their hints, the
     *  hot keys off while n is shown and no console key while it is active, the menu bar's settings. */
    void Podkl_Nastr(TForm_Nastr *n);
    /** Fits the window to its screen for the view again (the menu bar came or went, the border is known). */
    void Ust_Okno();
    /** The sizing last applied. */
    const TRazmer_Okna &Razmer() const { return razmer_; }

    /** Esc: closes the main window, which ends the program. */
    void ActionEscExecute();
    /** Switches the hot keys off except the speed keys, the pause key and the three window toggles. */
    void OtklGorKlav();
    /** Switches every hot key on or off (the settings window while it is shown; activation of this window). */
    void Ust_Gor_Klav(bool vkl);
    /** A window in which no console key acts while it is active, and while it is shown activating the main
     *  window does not switch the hot keys on (the settings window). */
    void Dobavit_Okno_Bez_Klavish(QWidget *okno) { okna_bez_klavish_.push_back(okno); }
    /** Adds an action to the list (the window toggles, the arrows and the test keys of other windows' code). */
    void Dobavit_Deistvie(TDeistvie d) { deistviya_.push_back(std::move(d)); }
    /** The action of that name, or null. */
    TDeistvie *Deistvie(const char *imya);

    /** Handles a key press as the action list does: true when an enabled action took it. iz_glavnogo = the key
     *  went to this window (else to another window of the program, where only the six actions work). */
    bool Obrab_Klavishi(const QKeyEvent *e, bool iz_glavnogo);

    /** The closing steps (highlight off; the final save unless a data error was found or saving is off).
     *  Runs once. */
    void FormClose();

    // Controls other parts use.
    QScrollArea *oblast = nullptr;       ///< the scrolled area holding the diagram
    TShema_Vidzhet *Image_mnem = nullptr; ///< the diagram
    QLabel *Label_pause = nullptr;       ///< speed and pause under the clock
    QLabel *Label1 = nullptr;            ///< test-mode mark (hidden)
    QLabel *Label2 = nullptr;            ///< test-mode mark "тест" (hidden outside test mode)
    TKnopki_Pulta *knopki = nullptr;     ///< the console buttons and their hot keys
    TTaimer_Modeli *Timer1 = nullptr;    ///< the simulation timer
    TGlavnoe_Menu *menu = nullptr;       ///< the main menu (N1 .. N10)
    /** The settings' "Не скрывать главное меню" (set by the settings window's creation; off when empty). */
    std::function<bool()> ne_skrivat_menu;

    /** The saving steps of closing after the saved state itself, each plugged in by its window: the speed
     *  graph ("Speed.bmp" when the train list is not empty), the normative graph ("GDP.bmp" when missing),
     *  the forecast overlay ("PGD.bmp"). An empty one is skipped. */
    std::function<void()> sohr_speed, sohr_gdp, sohr_pgd;
    /** Plugs the three saving steps into the program's own graphs. */
    void Podkl_Sohr_Grafikov();
    /** What ends the program once the window is closed (the application's quit by default). */
    std::function<void()> konec_programmi;
    /** What ends the program when the window is closed while a box is open, its files written: at once, without
     *  returning into the steps and handlers suspended under the boxes (the process ends by default). */
    std::function<void()> konec_srazu;

    /** Places the pause label under the clock for its text. */
    void Ust_Label_Pause(const QString &tekst);

    // ---- Window-level commands: the other windows, the diagram's clicks, the wheel, the arrows -----------

    /** Which of the main window's keys act over a window of the program. */
    enum class Klavishi_Okna {
        Vse,     ///< the main window: every enabled action and the console's keys
        Shest,   ///< a graph, report, task or constructor window: the speed and pause keys and the toggles
        Nikakie, ///< the settings window, the date window, every box: none
    };
    /** The key policy over window okno (a top-level window of the program, or null). */
    Klavishi_Okna Politika_Klavish(const QWidget *okno) const;

    /** The windows the main window's commands reach, each created once by start-up (any may be null). */
    struct TOkna_Pulta {
        QWidget *graf_isp = nullptr, *gdp = nullptr, *speed = nullptr; ///< the three graph windows
        QWidget *spravka = nullptr;   ///< the report window
        QWidget *zadan_dsp = nullptr; ///< the task dialog
        QWidget *kons = nullptr;      ///< the constructor
    };
    /** Hooks the other windows in: Tab, the tilde and backslash keys and the menu items toggle the graph windows;
     *  over those windows, the report, the task dialog and the constructor only the six keys act. */
    void Podkl_Okna(const TOkna_Pulta &o);
    /** Shows a hidden window (raised and given the keyboard, with or without a window manager) or hides a shown
     *  one. */
    static void Pereklyuchit_Okno(QWidget *okno);

    /** A graph window's up and down steps, for the wheel while that window is active. */
    void Dobavit_Koleso(QWidget *okno, std::function<void(bool vverh)> shag);
    /** One wheel turn (vverh: away from the user): the diagram jumps to its top or bottom when this window is
     *  active and scrolls vertically; an active graph window steps as its own keys do. */
    void Koleso(bool vverh);

    /** A mouse button pressed on the diagram at p: a station's key (left) or its task dialog (right). */
    void Image_mnemMouseDown(QPoint p, Qt::MouseButton knopka, Qt::KeyboardModifiers mod);
    /** A mouse button released on the diagram: the console takes presses again, the highlight goes off. */
    void Image_mnemMouseUp();
    /** The constructor's click (test mode): while its window is shown every click on the diagram goes there. */
    std::function<void(int x, int y)> kons_klik;

    /** "?" / "О программе". */
    void N18Click();
    /** On activation: a bordered window standing at the screen's left edge moves its left frame off the screen. */
    void Sdvig_Ramki();

protected:
    void closeEvent(QCloseEvent *e) override;
    void showEvent(QShowEvent *e) override;
    bool eventFilter(QObject *obj, QEvent *e) override;
    void changeEvent(QEvent *e) override;

private:
    void Sozdat_Deistviya();
    void Sozdat_Deistviya_Okna();
    /** A graph, report, task or constructor window or a box that had the keyboard was hidden: the keyboard comes
     *  back to the console (without a window manager nobody else gives it back). */
    void Posle_Skritiya(QWidget *okno);
    void Shag_Zakritiya(const std::function<void()> &shag);

    std::vector<TDeistvie> deistviya_;
    std::vector<QPointer<QWidget>> okna_bez_klavish_;
    std::vector<QPointer<QWidget>> okna_shest_;  ///< windows over which the six keys act
    std::vector<std::pair<QPointer<QWidget>, std::function<void(bool)>>> koleso_; ///< graph windows' wheel steps
    TOkna_Pulta okna_;
    int klik_knopka_ = 0;      ///< the console button a click on the diagram pressed (0 none)
    std::unique_ptr<TEkran_Form1> ekran_;
    bool zakrito_ = false;     ///< the closing steps have run
    TRazmer_Okna razmer_;      ///< the sizing last applied
    QSize ramka_;              ///< the border's size when it was applied
};

/** The main window while it exists (null before and after). */
extern TForm1 *Form1;

} // namespace pult
