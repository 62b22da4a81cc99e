/** @file form1_okno.cpp The main window's window-level commands: which keys act over which window, the graph
 *  window toggles, the arrows and the wheel over a scrolled diagram, clicks on the stations, the test keys and
 *  the About box. */
#include "console/form1.h"

#include "console/klik_shemi.h"
#include "console/knopki_pulta.h"
#include "console/o_programme.h"
#include "console/glavnoe_menu.h"
#include "display/sekzii.h"
#include "graphs/kartinki.h"
#include "interlocking/komandi_pulta.h"
#include "model/globals.h"
#include "model/sim_loop.h"
#include "platform/qt/klavishi_vk.h"
#include "platform/qt/sloi_okon.h"

#include <QApplication>
#include <QLabel>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <algorithm>

namespace pult {

namespace {

/** A scroll bar that the window shows (the diagram does not fit in that direction). */
bool Pokazana(const QScrollBar *b) { return b && b->isVisible() && b->maximum() > b->minimum(); }

} // namespace

void TForm1::Sozdat_Deistviya_Okna()
{
    auto grafik = [this](QWidget *TOkna_Pulta::*okno) { return [this, okno] { Pereklyuchit_Okno(okna_.*okno); }; };
    // The arrows jump to the ends of a scroll bar that is shown; they do not step.
    auto konec = [this](bool gor, bool k_nachalu) {
        return [this, gor, k_nachalu] {
            QScrollBar *b = gor ? oblast->horizontalScrollBar() : oblast->verticalScrollBar();
            if (Pokazana(b)) b->setValue(k_nachalu ? b->minimum() : b->maximum());
        };
    };
    const TDeistvie okna[] = {
        {"ActionTab", VK::Tab, Qt::NoModifier, grafik(&TOkna_Pulta::graf_isp)},
        {"ActionTilda", VK::Oem_3, Qt::NoModifier, grafik(&TOkna_Pulta::gdp)},
        {"ActionSlash", VK::Oem_5, Qt::NoModifier, grafik(&TOkna_Pulta::speed)},
        {"ActionLeft", VK::Left, Qt::NoModifier, konec(true, true)},
        {"ActionRight", VK::Right, Qt::NoModifier, konec(true, false)},
        {"ActionUp", VK::Up, Qt::NoModifier, konec(false, true)},
        {"ActionDown", VK::Down, Qt::NoModifier, konec(false, false)},
        {"ActionK", 'K', Qt::NoModifier,
         [this] {
             if (!test_rejim) return;
             sohranenie = false;
             Label2->setText(QStringLiteral("без сохранения"));
             Label2->adjustSize();
             if (okna_.kons && !okna_.kons->isVisible()) {
                 Pauza_Esli_Idet();
                 Pereklyuchit_Okno(okna_.kons);
             } else if (okna_.kons) {
                 okna_.kons->hide();
             }
         }},
        {"ActionJ", 'J', Qt::NoModifier,
         [] {
             if (test_rejim) Ust_Sekz(34, 3);
         }},
    };
    for (const TDeistvie &d : okna) Dobavit_Deistvie(d);
}

TForm1::Klavishi_Okna TForm1::Politika_Klavish(const QWidget *okno) const
{
    if (!okno) return Klavishi_Okna::Nikakie;
    // The settings window keeps its keys whichever window the keys were sent to.
    for (const QPointer<QWidget> &o : okna_bez_klavish_)
        if (o && (okno == o || QApplication::activeWindow() == o)) return Klavishi_Okna::Nikakie;
    if (QApplication::activeModalWidget()) return Klavishi_Okna::Nikakie;
    if (okno == this) return Klavishi_Okna::Vse;
    for (const QPointer<QWidget> &o : okna_shest_)
        if (o && okno == o) return Klavishi_Okna::Shest;
    return Klavishi_Okna::Nikakie; // a box, the date window, the destination chooser
}

void TForm1::Podkl_Okna(const TOkna_Pulta &o)
{
    okna_ = o;
    for (QWidget *w : {o.graf_isp, o.gdp, o.speed, o.spravka, o.zadan_dsp, o.kons})
        if (w) okna_shest_.emplace_back(w);
    // The task dialog stays above the console as the boxes do, whatever window is raised after it.
    if (o.zadan_dsp) Derzhat_Nad_Pultom(o.zadan_dsp, Vid_Verhnego::Okno);
    menu->gid = [this] { Pereklyuchit_Okno(okna_.graf_isp); };
    menu->ngdp = [this] { Pereklyuchit_Okno(okna_.gdp); };
    menu->o_programme = [this] { N18Click(); };
    if (knopki) {
        knopki->fokus_zadan_dsp = [this] {
            if (okna_.zadan_dsp && okna_.zadan_dsp->isVisible()) {
                okna_.zadan_dsp->raise();
                okna_.zadan_dsp->activateWindow();
                okna_.zadan_dsp->setFocus();
            }
        };
    }
}

void TForm1::Podkl_Sohr_Grafikov()
{
    sohr_speed = [] { Grafiki().Sohr_Speed(); };
    sohr_gdp = [] { Grafiki().Sohr_GDP_Esli_Net(); };
    sohr_pgd = [] { Grafiki().Sohr_PGD(); };
}

void TForm1::Posle_Skritiya(QWidget *okno)
{
    if (zakrito_ || !isVisible() || !okno->isWindow()) return;
    // A box answered with the mouse took the keyboard with the click: it comes back to the console too. The click
    // hands the box the keyboard only a moment later, so the box may be hidden while the console still counts as
    // active. The boxes and the task dialog still open come up again over the console (sloi_okon.h).
    const bool verhnee = Derzhitsya_Nad_Pultom(okno);
    bool nashe = verhnee;
    for (const QPointer<QWidget> &o : okna_shest_) nashe = nashe || o == okno;
    if (!nashe) return;
    const QWidget *aktivnoe = QApplication::activeWindow();
    if (aktivnoe && aktivnoe != okno && !(verhnee && aktivnoe == this)) return;
    raise();
    activateWindow();
}

void TForm1::Pereklyuchit_Okno(QWidget *okno)
{
    if (!okno) return;
    if (okno->isVisible()) {
        okno->hide();
        return;
    }
    okno->show();
    // Without a window manager a shown window gets no keyboard focus by itself.
    okno->raise();
    okno->activateWindow();
    okno->setFocus();
}

void TForm1::Dobavit_Koleso(QWidget *okno, std::function<void(bool)> shag)
{
    if (okno && shag) koleso_.emplace_back(okno, std::move(shag));
}

void TForm1::Koleso(bool vverh)
{
    QWidget *aktivnoe = QApplication::activeWindow();
    if (aktivnoe == this && Pokazana(oblast->verticalScrollBar())) {
        // Through the action, so that nothing happens while it is switched off.
        if (TDeistvie *d = Deistvie(vverh ? "ActionUp" : "ActionDown"); d && d->vkl) d->vipolnit();
    }
    for (const auto &[okno, shag] : koleso_)
        if (okno && okno == aktivnoe) shag(vverh);
}

void TForm1::Image_mnemMouseDown(QPoint p, Qt::MouseButton knopka, Qt::KeyboardModifiers mod)
{
    if (okna_.kons && okna_.kons->isVisible()) {
        if (kons_klik) kons_klik(p.x(), p.y());
        return;
    }
    const int nomer = knopka == Qt::LeftButton ? 1 : knopka == Qt::RightButton ? 2 : 3;
    const int s = Stanz_V_Tochke(p.x(), p.y());
    const Klik_Shemi d = Deistvie_Klika(nomer, s);
    if (d == Klik_Shemi::Nichego || !knopki) return;
    const int n = 16 + s; // the station's key
    const bool shift = mod & Qt::ShiftModifier;
    vizov_zadan_dsp = d == Klik_Shemi::Zadanie;
    // As the station's F-key: through the shown button with the keyboard's Shift, else its press alone.
    if (knopki->Pokazani()) {
        klik_knopka_ = n;
        knopki->Najata(n, shift);
    } else {
        Najat_Knopku(n, false);
    }
    // The dialog a right click opened takes the keyboard (no window manager gives it the focus).
    if (vizov_zadan_dsp && okna_.zadan_dsp && okna_.zadan_dsp->isVisible() && knopki->fokus_zadan_dsp)
        knopki->fokus_zadan_dsp();
    vizov_zadan_dsp = false;
}

void TForm1::Image_mnemMouseUp()
{
    if (klik_knopka_ != 0 && knopki) {
        knopki->Otpushena(klik_knopka_);
        klik_knopka_ = 0;
    }
    Otpustit_Knopku();
    if (podsvet_vkl) Ust_Podsvet(0, 1);
}

void TForm1::Sdvig_Ramki()
{
    // A bordered window at the screen's left edge puts its left frame off the screen, so that the diagram
    // starts at the screen's first column (not when it scrolls sideways: its scroll bar would lose a column).
    if (razmer_.bez_ramki || razmer_.gor_prokrutka || !isVisible()) return;
    const QRect r = frameGeometry();
    const int ramka = geometry().x() - r.x();
    const QScreen *e = screen();
    if (ramka > 0 && e && r.x() == e->geometry().x()) move(r.x() - ramka, r.y());
}

void TForm1::N18Click() { Pokazat_O_Programme(static_cast<uint16_t>(versiya)); }

} // namespace pult
