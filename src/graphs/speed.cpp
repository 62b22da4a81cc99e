/** @file speed.cpp The speed graphs window. */
#include "graphs/speed.h"

#include "graphs/kartinki.h"
#include "platform/qt/klavishi_vk.h"

namespace pult {

// Shows the speed picture in a window and ties it to the shared graphs object. The constructor
// plugs in a refresh hook, the show and hide events keep a visibility flag there, and the text
// lines are drawn just before each paint.
TForm_Speed::TForm_Speed(TGrafiki *g)
    : TOkno_Grafika(QStringLiteral("Графики скоростей составов"),
                    &Grafiki_Okna(g, &TGrafiki::Sozdat_Speed).speed, false),
      g_(Grafiki_Okna(g))
{
    g_.izm_speed = [this] { Obnovit(); };
}

// The hook captures this window, so it must be emptied before the window is gone.
TForm_Speed::~TForm_Speed() { g_.izm_speed = nullptr; }

bool TForm_Speed::Klavisha(int vk, Qt::KeyboardModifiers mod)
{
    // A press with a modifier is reported as not handled.
    if (mod != Qt::NoModifier) return false;
    switch (vk) {
    case VK::Escape: hide(); return true;
    case VK::Down: Scrolling(50, true); return true;
    case VK::Up: Scrolling(-50, true); return true;
    case VK::Next: Scrolling(680, true); return true;
    case VK::Prior: Scrolling(-640, true); return true;
    case '0': return true; // taken, and nothing happens
    default: return false;
    }
}

void TForm_Speed::Risovat(QPainter &p, const QRect &r)
{
    // The text lines wait for the window to be seen.
    g_.Ris_Teksti_Speed();
    TOkno_Grafika::Risovat(p, r);
}

void TForm_Speed::showEvent(QShowEvent *e)
{
    TOkno_Grafika::showEvent(e);
    g_.speed_pokazan = true;
}

void TForm_Speed::hideEvent(QHideEvent *e)
{
    TOkno_Grafika::hideEvent(e);
    g_.speed_pokazan = false;
}

} // namespace pult
