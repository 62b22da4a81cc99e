/** @file zvuk_qt.cpp Playing the console's sounds with QMediaPlayer. */
#include "platform/qt/zvuk_qt.h"

#include "platform/sys/sistema.h"

#include <QAudioDevice>
#include <QAudioOutput>
#include <QFileInfo>
#include <QMediaDevices>
#include <QMediaPlayer>
#include <QUrl>

namespace pult {

/** One player with its output. */
struct TZvuk_Qt::TKanal {
    QAudioOutput vihod;
    QMediaPlayer pleer;
    TKanal() { pleer.setAudioOutput(&vihod); }
};

TZvuk_Qt::TZvuk_Qt() = default;
TZvuk_Qt::~TZvuk_Qt() = default;

bool TZvuk_Qt::Est_Ustroistvo() { return !QMediaDevices::audioOutputs().isEmpty(); }

void TZvuk_Qt::Igrat(const QString &fail)
{
    if (!Est_Ustroistvo()) return;
    const QString put = Put_Faila(fail);
    if (!QFileInfo(put).isFile()) return; // a phrase that is not there is silence, not an error
    const bool zvonok = QFileInfo(put).baseName().compare(QStringLiteral("Ring"), Qt::CaseInsensitive) == 0;
    std::unique_ptr<TKanal> &k = zvonok ? zvonok_ : soobsh_;
    if (!k) k = std::make_unique<TKanal>();
    k->pleer.stop();
    k->pleer.setSource(QUrl::fromLocalFile(put));
    k->pleer.play();
}

} // namespace pult
