/** @file zvuk_qt.h The sound port on Qt Multimedia: plays a file of the working directory when a device exists. */
#pragma once

#include "model/porty.h"

#include <memory>

class QMediaPlayer;
class QAudioOutput;

namespace pult {

/** Two players as on the console: the approach bell ("Ring") on its own, every other sound (the chime, the
 *  error sound, the duty officers' phrases) on the message player, where a new sound replaces the one before.
 *  Without an audio output nothing is created or played (Qt's players misbehave without one). */
class TPort_Zvuk_Qt : public TPort_Zvuk {
public:
    TPort_Zvuk_Qt();
    ~TPort_Zvuk_Qt() override;
    bool Est_Ustroistvo() override;
    void Igrat(const QString &fail) override;

private:
    struct TKanal;
    std::unique_ptr<TKanal> zvonok_, soobsh_;
};

} // namespace pult
