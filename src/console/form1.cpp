/** @file form1.cpp The main window "Пульт ДНЦ": creation steps, the pause label, the window-level hot keys, closing. */
#include "console/form1.h"

#include "console/knopki_pulta.h"
#include "console/nastr.h"
#include "console/glavnoe_menu.h"
#include "console/shema_vidzhet.h"
#include "display/chasi.h"
#include "display/kartina.h"
#include "display/kompoziciya.h"
#include "display/miganie.h"
#include "display/palitra.h"
#include "display/prov_dannih.h"
#include "display/sekzii.h"
#include "dsp/podkl_dsp.h"
#include "dsp/prov_dannih_dsp.h"
#include "interlocking/marshruti.h"
#include "interlocking/zavisimosti.h"
#include "model/globals.h"
#include "model/oshibka_programmi.h"
#include "model/porty.h"
#include "model/sim_loop.h"
#include "model/sohranenie.h"
#include "model/zapusk.h"
#include "traffic/dvizhenie.h"
#include "platform/qt/klavishi_vk.h"
#include "platform/qt/oshibka_prilozh.h"
#include "platform/qt/selektor.h"
#include "platform/qt/taimer_modeli.h"
#include "traffic/plan.h"

#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QScreen>
#include <QScrollArea>
#include <QWheelEvent>
#include <QWindow>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace pult {

TForm1 *Form1 = nullptr;

/** The screen port of the running program: coalesced repaints of the diagram and the pause label. */
class TEkran_Form1 : public TEkran_Shema {
public:
    TEkran_Form1(TShema_Vidzhet *v, TForm1 *f) : TEkran_Shema(v), f_(f) {}
    void Ust_Label_Pause(const QString &tekst) override { f_->Ust_Label_Pause(tekst); }

private:
    TForm1 *f_;
};

namespace {

/** The actions that stay on while another window of the program is active. */
bool Vsegda_Vkl(const char *imya)
{
    for (const char *i : {"ActionPlus", "ActionMinus", "ActionP", "ActionTilda", "ActionSlash", "ActionTab"})
        if (std::strcmp(i, imya) == 0) return true;
    return false;
}

/** A label of the main window over the diagram: light yellow letters on the diagram's background, painted by
 *  hand so that no style or theme changes its colours. */
class TMetka : public QLabel {
public:
    explicit TMetka(QWidget *roditel) : QLabel(roditel)
    {
        QFont f(QStringLiteral("Liberation Sans"));
        f.setPixelSize(12);
        f.setBold(true);
        setFont(f);
        hide();
    }
    QRgb fon = qRgb(80, 128, 80);           ///< the diagram's background
    QColor bukvi = QColor(255, 255, 128);  ///< light yellow

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter p(this);
        p.fillRect(rect(), QColor(fon));
        p.setPen(bukvi);
        p.setFont(font());
        p.drawText(rect(), Qt::AlignCenter, text());
    }
};

} // namespace

TForm1::TForm1(QWidget *parent) : QMainWindow(parent)
{
    Form1 = this;
    setWindowTitle(QStringLiteral("Пульт ДНЦ"));
    setObjectName(QStringLiteral("Form1"));
    oblast = new QScrollArea(this);
    oblast->setFrameShape(QFrame::NoFrame);
    oblast->setWidgetResizable(false);
    oblast->setBackgroundRole(QPalette::Dark);
    Image_mnem = new TShema_Vidzhet;
    oblast->setWidget(Image_mnem);
    setCentralWidget(oblast);
    menu = new TGlavnoe_Menu(this);
    menu->zakrit = [this] { ActionEscExecute(); };
    menu->svernut = [this] {
        menu->Ubrat(ne_skrivat_menu && ne_skrivat_menu()); // the bar goes first
        showMinimized();
    };
    connect(Image_mnem, &TShema_Vidzhet::Mysh_Dvizh, this,
            [this](QPoint p) { menu->Mysh(p.y(), ne_skrivat_menu && ne_skrivat_menu()); });
    connect(Image_mnem, &TShema_Vidzhet::Mysh_Najata, this, &TForm1::Image_mnemMouseDown);
    connect(Image_mnem, &TShema_Vidzhet::Mysh_Otpushena, this, [this] { Image_mnemMouseUp(); });
    Label_pause = new TMetka(Image_mnem);
    Label1 = new TMetka(Image_mnem);
    Label2 = new TMetka(Image_mnem);
    // The main timer and the pacers of the boxes drive the loop's timer event.
    Timer1 = new TTaimer_Modeli(&Timer1Timer, this);
    Ust_Sobytie_Pacera(&Timer1Timer);
    Ust_Obrabotchik_Oshibok(&AppError);
    ekran_ = std::make_unique<TEkran_Form1>(Image_mnem, this);
    porty.ekran = ekran_.get();
    konec_programmi = [] { QCoreApplication::quit(); };
    konec_srazu = [] {
        std::fflush(nullptr);
        std::_Exit(0);
    };
    Sozdat_Deistviya();
    Sozdat_Deistviya_Okna();
    qApp->installEventFilter(this);

    // Every unhandled error of the creation steps counts as a data error.
    sozdanie_form1 = true;
    Vipolnit_S_Perehvatom([this] { FormCreate(); });
    sozdanie_form1 = false;
    if (!oshibka_dat) Timer1->Zapusk();
}

TForm1::~TForm1()
{
    qApp->removeEventFilter(this);
    if (porty.ekran == ekran_.get()) porty.ekran = nullptr;
    if (Form1 == this) Form1 = nullptr;
    pri_smene_fona = nullptr;
}

TSozdanie_Hooki TForm1::Hooki_Sozdaniya()
{
    TSozdanie_Hooki hooki;
    // The display's lamp and section numbers are checked before anything on disk is touched.
    // The route tables too: a key pair whose switch words differ between the two tables cannot be cancelled.
    // The picture the diagram is composed from, too: a fresh start deletes the graph pictures only after it.
    // And the duty officers' throats, permission lamps and numbered sections.
    hooki.prov_posle_tablic = [] {
        return Prov_Lamp_Dannih() && Prov_Pult_Bmp() && Prov_Tablic_Marsh() && Prov_Dannih_DSP();
    };
    return hooki;
}

void TForm1::FormCreate()
{
    const TSozdanie_Hooki hooki = Hooki_Sozdaniya();
    // The saved state: its restore in the creation steps, its rebuild and writes in the loop. The image takes the
    // lamps without the highlight and the blink phase from the display.
    Podkl_Sohranenie();
    sohr_porty.bez_podsveta = [](const std::function<void()> &f) { Pod_Podsvetom(true, f); };
    sohr_porty.faza_miganiya = [] { return static_cast<int>(mig_faza); };
    if (!Sozdanie_Modeli(hooki)) return;

    // The loop's hooks: the clock and lamps of the diagram, the interlocking's per-step routines.
    Podkluchit_Displei();
    Podkl_Zavisimosti();
    Podkl_Dvizhenie();
    Podkl_DSP();
    Podkl_Formirovanie();

    // The console buttons by number, on the diagram.
    knopki = new TKnopki_Pulta(this, Image_mnem);

    mig_faza = save_zag[11];
    Zagruzit_Chasi();
    Ris_Vremya(tek_chas, tek_min);

    pri_smene_fona = [this](QRgb fon) {
        for (QLabel *l : {Label_pause, Label1, Label2}) {
            static_cast<TMetka *>(l)->fon = fon;
            l->update();
        }
    };
    Label1->hide();
    Label2->hide();
    if (test_rejim) {
        Label2->setText(QStringLiteral("тест"));
        Label2->adjustSize();
        Label2->show();
    }
    Ust_Label_Pause(label_pause);
}

void TForm1::Posle_Kompozicii()
{
    Image_mnem->Ust_Razmer();
    if (knopki) knopki->Rasstavit();
    const TRazmer_Okna r = razmer_ = Ust_Okno_Po_Vidu(this, oblast);
    ramka_ = frameGeometry().size() - geometry().size();
    menu->razmer_okna = [this] { Ust_Okno(); };
    menu->Pervaya_Kompoziciya(r.bez_ramki, ne_skrivat_menu && ne_skrivat_menu(), r.vert_prokrutka,
                              screen() ? screen()->geometry().height() : 0, vid_mnemo.vis);
    Ust_Label_Pause(label_pause);
}

void TForm1::Podkl_Nastr(TForm_Nastr *n)
{
    n->pokaz_knopki = [this](bool da) {
        if (knopki) knopki->Pokazat(da);
    };
    n->podskazki_knopki = [this](bool da) {
        if (knopki) knopki->Podskazki(da);
    };
    n->deistviya_vkl = [this](bool vkl) {
        Ust_Gor_Klav(vkl);
        // The settings hidden: the keyboard goes back to the console (without a window manager nobody else
        // would give it back).
        if (vkl && isVisible()) {
            raise();
            activateWindow();
        }
    };
    ne_skrivat_menu = [n] { return n->CheckBox_Ne_skrivat_menu->isChecked(); };
    menu->nastroiki = [n] { n->show(); };
    n->ne_skrivat_menu = [this](bool vkl) {
        // Paused or running alike: a change while paused that did nothing would leave the check box and the bar
        // out of step for good. Before the first composition and in a borderless window the menu ignores it.
        menu->Ne_Skrivat(vkl, oblast->verticalScrollBarPolicy() == Qt::ScrollBarAlwaysOn);
    };
    n->mysh_nad_oknom = [this, n] { menu->Ubrat(n->CheckBox_Ne_skrivat_menu->isChecked()); };
    Dobavit_Okno_Bez_Klavish(n);
}

void TForm1::Ust_Okno()
{
    razmer_ = Ust_Okno_Po_Vidu(this, oblast, menu->V_Makete() ? vis_menu : 0);
    ramka_ = frameGeometry().size() - geometry().size();
}

void TForm1::showEvent(QShowEvent *e)
{
    QMainWindow::showEvent(e);
    // A window manager gives the window its border only once it is shown: the size is fitted again then.
    QTimer::singleShot(50, this, [this] {
        if (!image_mnem.isNull() && frameGeometry().size() - geometry().size() != ramka_) Ust_Okno();
    });
}

void TForm1::Ust_Label_Pause(const QString &tekst)
{
    Label_pause->setText(tekst);
    Label_pause->adjustSize();
    Label_pause->move(Polozh_Label_Pause(Label_pause->width()));
    Label_pause->setVisible(!tekst.isEmpty());
    Label_pause->raise();
}

// ---- Hot keys --------------------------------------------------------------------------------------------

void TForm1::Sozdat_Deistviya()
{
    deistviya_ = {
        {"ActionEsc", VK::Escape, Qt::NoModifier, [this] { ActionEscExecute(); }},
        {"ActionPlus", VK::Oem_Plus, Qt::NoModifier, [] { ActionPlusExecute(); }},
        {"ActionMinus", VK::Oem_Minus, Qt::NoModifier, [] { ActionMinusExecute(); }},
        {"ActionP", 'P', Qt::NoModifier, [] { ActionPExecute(); }},
    };
}

TDeistvie *TForm1::Deistvie(const char *imya)
{
    for (TDeistvie &d : deistviya_)
        if (std::strcmp(d.imya, imya) == 0) return &d;
    return nullptr;
}

void TForm1::OtklGorKlav()
{
    for (TDeistvie &d : deistviya_)
        if (!Vsegda_Vkl(d.imya)) d.vkl = false;
    if (knopki) knopki->Ust_Klavishi(false);
}

void TForm1::Ust_Gor_Klav(bool vkl)
{
    for (TDeistvie &d : deistviya_) d.vkl = vkl;
    if (knopki) knopki->Ust_Klavishi(vkl);
}

bool TForm1::Obrab_Klavishi(const QKeyEvent *e, bool iz_glavnogo)
{
    for (TDeistvie &d : deistviya_) {
        if (!Sovpadaet(e, d.vk, d.mod)) continue;
        if (!d.vkl || (!iz_glavnogo && !Vsegda_Vkl(d.imya))) return false;
        d.vipolnit();
        return true;
    }
    return false;
}

bool TForm1::eventFilter(QObject *obj, QEvent *e)
{
    if (e->type() == QEvent::Hide && obj->isWidgetType()) {
        Posle_Skritiya(static_cast<QWidget *>(obj));
        return false;
    }
    if (e->type() == QEvent::Wheel) {
        // Every turn reaches the window handle first, once; it is left to its ordinary handling after.
        // A turn without a vertical part (a horizontal wheel, a touchpad's side move) is no turn up or down.
        const int dy = static_cast<QWheelEvent *>(e)->angleDelta().y();
        if (qobject_cast<QWindow *>(obj) && dy != 0 && !oshibka_dat && !zakrito_) Koleso(dy > 0);
        return false;
    }
    if (e->type() != QEvent::KeyPress) return false;
    // The window handle sees the same press before the widget: take it once, at the widget.
    auto *w = qobject_cast<QWidget *>(obj);
    if (!w || oshibka_dat || zakrito_) return false;
    const Klavishi_Okna p = Politika_Klavish(w->window());
    if (p == Klavishi_Okna::Nikakie) return false;
    auto *k = static_cast<QKeyEvent *>(e);
    if (k->isAutoRepeat()) {
        // A held key gives one command: its repeats are swallowed where its press was taken.
        // Only the plus key goes on as it is held, so that the speed climbs to 500 while it is held.
        for (TDeistvie &d : deistviya_) {
            if (VK_Klavishi(k) != d.vk || Modifikatori(k) != d.mod) continue;
            const bool vkl = d.vkl && (p == Klavishi_Okna::Vse || Vsegda_Vkl(d.imya));
            if (vkl && std::strcmp(d.imya, "ActionPlus") == 0) d.vipolnit();
            return vkl;
        }
        return false;
    }
    return Obrab_Klavishi(k, p == Klavishi_Okna::Vse);
}

void TForm1::changeEvent(QEvent *e)
{
    QMainWindow::changeEvent(e);
    // Activating the console switches its hot keys on again (a graph window switched them off), but not
    // while the settings window is shown: it keeps them off until it is hidden.
    if (e->type() != QEvent::ActivationChange || !isActiveWindow()) return;
    Sdvig_Ramki();
    for (const QPointer<QWidget> &o : okna_bez_klavish_)
        if (o && o->isVisible()) return;
    Ust_Gor_Klav(true);
}

// ---- Closing ---------------------------------------------------------------------------------------------

void TForm1::ActionEscExecute() { close(); }

void TForm1::closeEvent(QCloseEvent *e)
{
    // Under a box a step (or a handler) is suspended half done. The close does not wait for the box: the state
    // as the last whole step left it is written now, and the program ends without going back into the suspended
    // code, which would finish a half step or act on an answer after the last state was written.
    const bool pod_korobkoi = Glubina_Selektora() > 0 || Glubina_Shaga() > 0;
    FormClose();
    timer1_vkl = false; // the pacers of the boxes still open drive no step after the close
    e->accept();
    if (pod_korobkoi) {
        if (konec_srazu) konec_srazu();
    } else if (konec_programmi) {
        konec_programmi();
    }
}

void TForm1::Shag_Zakritiya(const std::function<void()> &shag)
{
    // A write that fails is reported through the exception hook; the remaining steps and the end still come.
    if (shag) Vipolnit_S_Perehvatom(shag);
}

void TForm1::FormClose()
{
    if (zakrito_) return;
    zakrito_ = true;
    Timer1->Ostanov();
    if (podsvet_vkl) Shag_Zakritiya([] { Ust_Podsvet(0, 1); });
    if (oshibka_dat || !sohranenie) return;
    if (shagi.Sohr_Sostoyanie) Shag_Zakritiya([] { shagi.Sohr_Sostoyanie(true); });
    if (Poezd.Count() > 0) Shag_Zakritiya(sohr_speed);
    Shag_Zakritiya(sohr_gdp);
    Shag_Zakritiya(sohr_pgd);
}

} // namespace pult
