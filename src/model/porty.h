/** @file porty.h The ports through which model code reaches the screen, message boxes and sound.
 *
 * Model code includes no widget header: the program plugs the Qt implementations in at start-up,
 * tests plug in fakes that record what was asked. Without a port nothing is shown or played. */
#pragma once

#include <QString>
#include <QStringList>

namespace pult {

/** The three forms of error box. */
enum class Vid_Okna {
    Svoe,     ///< own caption ("Ошибка!", "Ошибка", "Программная ошибка!", "Ошибка данных"), system-modal
    Standart, ///< the standard error dialog, caption "Error"
    Hook,     ///< the exception hook's box, task-modal
    Preduprezhdenie, ///< a warning box (caption of its own, warning icon)
};

/** The icon of a selector box. */
enum class Ikona_Okna {
    Info,    ///< information
    Oshibka, ///< error
    Vopros,  ///< question
};

/** Message boxes. */
class TPort_Soobsh {
public:
    virtual ~TPort_Soobsh() = default;
    /** Shows an error box and returns when it is closed. */
    virtual void Pokazat(Vid_Okna vid, const QString &zagolovok, const QString &tekst) = 0;
    /** Shows a selector box (simulated time runs on while it is open) and returns the index of the button
     *  pressed, or -1 when it was closed otherwise. */
    virtual int Selektor(const QString &zagolovok, const QString &tekst, const QStringList &knopki) { return 0; }
    /** The same with the icon the box shows; a port without icons shows the box as Selektor does. */
    virtual int Selektor_Ikona(const QString &zagolovok, const QString &tekst, const QStringList &knopki,
                               Ikona_Okna ikona)
    {
        return Selektor(zagolovok, tekst, knopki);
    }
};

/** Sound output. */
class TPort_Zvuk {
public:
    virtual ~TPort_Zvuk() = default;
    /** True when an audio output device exists. */
    virtual bool Est_Ustroistvo() = 0;
    /** Plays a file of the working directory (name as the data gives it, e.g. "Sound\Ring.wav"). */
    virtual void Igrat(const QString &fail) = 0;
};

/** The screen: the model asks for a coalesced repaint of the diagram and shows the loop's label. */
class TPort_Ekran {
public:
    virtual ~TPort_Ekran() = default;
    /** The diagram picture changed; repaint when the event loop is next idle. */
    virtual void Obnovit() = 0;
    /** The text of the label under the clock ("", "x N", "Пауза"). */
    virtual void Ust_Label_Pause(const QString &tekst) {}
};

/** The ports in use; null = none. */
struct TPorty {
    TPort_Soobsh *soobsh = nullptr;
    TPort_Zvuk *zvuk = nullptr;
    TPort_Ekran *ekran = nullptr;
};
extern TPorty porty;

/** Shows an error box through the message port (nothing without one). */
void Pokaz_Oshibki(Vid_Okna vid, const QString &zagolovok, const QString &tekst);
/** A system-modal error box with a caption of its own. */
void Soobsh_Oshibka(const QString &zagolovok, const QString &tekst);
/** The standard error dialog (caption "Error"). */
void Soobsh_Error(const QString &tekst);
/** An error box of a simulation step: pauses a running simulation first, never resumes it. */
void Soobsh_Oshibka_Shaga(const QString &zagolovok, const QString &tekst);
/** The same in the standard "Error" dialog form. */
void Soobsh_Error_Shaga(const QString &tekst);
/** Plays a sound file when an output device exists. */
void Igrat_Zvuk(const QString &fail);
/** Asks the screen for a coalesced repaint. */
void Obnovit_Ekran();

} // namespace pult
