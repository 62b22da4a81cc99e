/** @file zadan_dsp_okno.cpp The task dialog for the station duty officers. */
#include "console/zadan_dsp_okno.h"

#include "ui_zadan_dsp_okno.h"

#include "dsp/zadan_dsp.h"
#include "graphs/okno_grafika.h"
#include "interlocking/komandi_pulta.h"
#include "platform/qt/podskazki.h"
#include "platform/qt/po_centru.h"

#include <QButtonGroup>
#include <QPointer>

namespace pult {

// Mirrors the state object d_ in widgets and passes the operator's choices back to it. A button
// that becomes checked tells d_ its index, and Pokazat_Sostoyanie then redraws the whole dialog
// from d_, so that enabling rules and layout stay decided there. The flag sinhr_ separates such
// redrawing from real choices. Other modules reach the dialog through the hooks Otkrit_Zadan_DSP
// and Obnov_Zadan_DSP, which the constructor fills and the destructor empties. The task list is
// refreshed separately by FormShow.
TForm_Zadan_DSP::TForm_Zadan_DSP(QWidget *parent)
    : QDialog(parent, Qt::Window | Qt::WindowStaysOnTopHint | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowCloseButtonHint),
      ui(new Ui::TForm_Zadan_DSP)
{
    ui->setupUi(this);
    QFont shrift(QStringLiteral("Liberation Sans"));
    shrift.setPixelSize(11); // 8 points at 96 dpi
    setFont(shrift);
    setModal(false);
    // The panel's caption lies across the track buttons: clicks go through it to them.
    ui->LabelPanel1->setAttribute(Qt::WA_TransparentForMouseEvents);
    ui->LabelPanel1->lower();
    // The position in this array is the track index given to d_.Vibrat_Put and compared with
    // d_.put, so the order matters: RadioButton8 is 0, RadioButton1 is 4, RadioButton13 is 10.
    puti_ = {ui->RadioButton8, ui->RadioButton6, ui->RadioButton4, ui->RadioButton2, ui->RadioButton1, ui->RadioButton3,
             ui->RadioButton5, ui->RadioButton7, ui->RadioButton9, ui->RadioButton11, ui->RadioButton13};
    // Indexes 0 to 2 are the Ch kinds and 3 to 5 the NCh kinds, in the same order within each
    // half; d_.vid uses this numbering.
    vidi_ = {ui->RadioButtonPriemCh, ui->RadioButtonOtprCh, ui->RadioButtonProhCh,
             ui->RadioButtonPriemNCh, ui->RadioButtonOtprNCh, ui->RadioButtonProhNCh};
    napr_ = {ui->RadioButtonStorNijn, ui->RadioButtonStorNoyab};
    // Each panel is one exclusive group; a button acts when it becomes checked, by a click or by code.
    auto *gp = new QButtonGroup(this), *gv = new QButtonGroup(this), *gn = new QButtonGroup(this);
    for (int i = 0; i < kol_putei_dialoga; ++i) {
        gp->addButton(puti_[static_cast<size_t>(i)]);
        connect(puti_[static_cast<size_t>(i)], &QRadioButton::toggled, this, [this, i](bool vkl) {
            // One choice in an exclusive group emits toggled twice, for the button going off and
            // for the one coming on; vkl lets just the second through. Without sinhr_ the
            // setChecked calls in Pokazat_Sostoyanie would come back here as new choices.
            if (vkl && !sinhr_) {
                d_.Vibrat_Put(i);
                Pokazat_Sostoyanie();
            }
        });
    }
    for (int v = 0; v < kol_vidov_zadan; ++v) {
        gv->addButton(vidi_[static_cast<size_t>(v)]);
        connect(vidi_[static_cast<size_t>(v)], &QRadioButton::toggled, this, [this, v](bool vkl) {
            if (vkl && !sinhr_) {
                d_.Vibrat_Vid(v);
                Pokazat_Sostoyanie();
            }
        });
    }
    for (int n = 0; n < 2; ++n) {
        gn->addButton(napr_[static_cast<size_t>(n)]);
        connect(napr_[static_cast<size_t>(n)], &QRadioButton::toggled, this, [this, n](bool vkl) {
            if (vkl && !sinhr_) {
                d_.Vibrat_Napr(n);
                Pokazat_Sostoyanie();
            }
        });
    }
    connect(ui->ButtonOk, &QPushButton::clicked, this, &TForm_Zadan_DSP::ButtonOkClick);
    connect(ui->ButtonOtmena, &QPushButton::clicked, this, &TForm_Zadan_DSP::ButtonOtmenaClick);
    connect(ui->ButtonClose, &QPushButton::clicked, this, &QDialog::hide);
    // Its hint comes after the normal delay, also when the pointer comes from a graph.
    Vosst_Zaderjku_Nad(ui->ButtonOtmena);
    Pokazat_Sostoyanie();
    setFixedSize(477, 320);
    Otkrit_Zadan_DSP = [this](int st) { Otkrit(st); };
    // A hidden dialog skips the refresh, as Otkrit rebuilds the list anyway when it opens.
    Obnov_Zadan_DSP = [this] {
        if (isVisible()) FormShow();
    };
}

TForm_Zadan_DSP::~TForm_Zadan_DSP()
{
    // Both hooks hold this; left filled, a later call would run on a destroyed dialog.
    Otkrit_Zadan_DSP = nullptr;
    Obnov_Zadan_DSP = nullptr;
    delete ui;
}

// Copies d_ into the widgets under sinhr_. Checking one button makes its group uncheck the former
// one, so the loops call setChecked with true alone.
void TForm_Zadan_DSP::Pokazat_Sostoyanie()
{
    sinhr_ = true;
    setWindowTitle(d_.zagolovok);
    for (int i = 0; i < kol_putei_dialoga; ++i) {
        QRadioButton *k = puti_[static_cast<size_t>(i)];
        k->setText(d_.podpis[static_cast<size_t>(i)]);
        k->setEnabled(d_.put_vkl[static_cast<size_t>(i)]);
        if (i == d_.put) k->setChecked(true);
    }
    for (int v = 0; v < kol_vidov_zadan; ++v) {
        vidi_[static_cast<size_t>(v)]->setEnabled(d_.vid_vkl[static_cast<size_t>(v)]);
        if (v == d_.vid) vidi_[static_cast<size_t>(v)]->setChecked(true);
    }
    for (int n = 0; n < 2; ++n) {
        napr_[static_cast<size_t>(n)]->setEnabled(d_.napr_vkl[static_cast<size_t>(n)]);
        if (n == d_.napr) napr_[static_cast<size_t>(n)]->setChecked(true);
    }
    ui->Panel3->setVisible(d_.panel_napr);
    // The station's width counts the window's outer frame, 4 pixels on each side.
    const int w = d_.shirina - 8;
    setFixedSize(w, 320);
    ui->Panel4->setGeometry(0, 280, w, 40);
    ui->ButtonOk->move(d_.x_ok, 8);
    ui->ButtonClose->move(d_.x_zakrit, 8);
    ui->ButtonOtmena->move(d_.x_otmena, 8);
    ui->Bevel1->resize(d_.shirina_linii, 9);
    ui->Label1->move(d_.x_zagolovka_spiska, 219);
    ui->Label2->resize(w - 30, 45);
    sinhr_ = false;
}

void TForm_Zadan_DSP::Otkrit(int st)
{
    // A refusal by the state leaves the window exactly as it was, shown or hidden.
    if (!d_.Otkrit(st)) return;
    Pokazat_Sostoyanie();
    // A dialog already open is not centred again, so it stays where the operator moved it.
    if (!isVisible()) {
        Po_Centru_Ekrana(this);
        show();
        raise();
    }
    FormShow();
}

void TForm_Zadan_DSP::FormShow()
{
    QString t = Spisok_Zadan(d_.tag);
    // The label needs plain line feeds: "a\n\rb" becomes "a\nb".
    t.replace(QStringLiteral("\n\r"), QStringLiteral("\n"));
    ui->Label2->setText(t);
}

QString TForm_Zadan_DSP::Spisok() const { return ui->Label2->text(); }

void TForm_Zadan_DSP::Podkl_Aktivaciyu(TOkno_Grafika *gid)
{
    // QPointer turns null when the graph window is destroyed, so the stored handler then does
    // nothing instead of using a dead pointer.
    QPointer<TOkno_Grafika> g(gid);
    pri_aktivacii = [g] {
        if (g) g->FormActivate();
    };
}

void TForm_Zadan_DSP::changeEvent(QEvent *e)
{
    QDialog::changeEvent(e);
    // The event comes both on gaining and on losing activation; isActiveWindow() picks the gain.
    // The handler may be empty until Podkl_Aktivaciyu has run.
    if (e->type() == QEvent::ActivationChange && isActiveWindow() && pri_aktivacii) pri_aktivacii();
}

void TForm_Zadan_DSP::ButtonOkClick()
{
    // Hidden first, so an Obnov_Zadan_DSP call made while d_.OK() runs finds the dialog invisible
    // and leaves the list alone.
    hide();
    d_.OK();
}

void TForm_Zadan_DSP::ButtonOtmenaClick()
{
    hide();
    // Tag 0 means there is no station to cancel for; the button then just hides the dialog.
    if (d_.tag != 0) Otmenit_Zadaniya(d_.tag);
}

} // namespace pult
