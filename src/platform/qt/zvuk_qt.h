/** @file zvuk_qt.h Sound on Qt Multimedia: plays a file of the working directory when a device exists. */
#pragma once

#include <QString>
#include <memory>

class QMediaPlayer;
class QAudioOutput;

namespace pult {

/** Two players as on the console: the approach bell ("Ring") on its own, every other sound (the chime, the
 *  error sound, the duty officers' phrases) on the message player, where a new sound replaces the one before.
 *  Without an audio output nothing is created or played (Qt's players misbehave without one). */
class TZvuk_Qt {
public:
    TZvuk_Qt();
    ~TZvuk_Qt();
    /** True when an audio output device exists. */
    bool Est_Ustroistvo();
    /** Plays a file of the working directory (name as the data gives it, e.g. "Sound\Ring.wav"). */
    void Igrat(const QString &fail);

private:
    struct TKanal;
    std::unique_ptr<TKanal> zvonok_, soobsh_;
};

} // namespace pult
