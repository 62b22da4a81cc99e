/** @file nastr.cpp The settings window: controls and setting bytes kept in step, the diagram composed on creation. */
#include "console/nastr.h"

#include "ui_nastr.h"

#include "display/kompoziciya.h"
#include "display/lampi.h"
#include "display/palitra.h"
#include "model/globals.h"
#include "platform/qt/podskazki.h"
#include "platform/qt/po_centru.h"

#include <QCheckBox>
#include <QFont>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QTimer>

namespace pult {

const std::array<TNastr_Bait, 24> nastr_baiti{{
    {1, 0, 1},     {1, 0, 1},    {100, 50, 150}, {1, 0, 1},   {10, 1, 240}, {10, 1, 99},
    {1, 0, 1},     {10, 1, 99},  {1, 0, 1},      {1, 0, 1},   {1, 0, 1},    {0, 0, 1},
    {2, 1, 12},    {5, 1, 12},   {2, 0, 10},     {5, 0, 10},  {1, 0, 1},    {2, 0, 10},
    {5, 0, 10},    {1, 1, 255},  {80, 0, 255},   {128, 0, 255}, {80, 0, 255}, {0, 0, 1},
}};

TForm_Nastr::TForm_Nastr(QWidget *parent)
    : QWidget(parent, Qt::Window | Qt::WindowStaysOnTopHint | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowCloseButtonHint),
      ui(new Ui::TForm_Nastr)
{
    QFont shrift(QStringLiteral("Liberation Sans"));
    shrift.setPixelSize(11); // 8 points at 96 dpi, the size the layout is made for
    setFont(shrift);
    ui->setupUi(this);
    setFixedSize(354, 496);
    CheckBox_Pokaz_Knopki = ui->CheckBox_Pokaz_Knopki;
    CheckBox_Podskazki_Knopki = ui->CheckBox_Podskazki_Knopki;
    CheckBox_Sohr_Kajd = ui->CheckBox_Sohr_Kajd;
    CheckBox_Sohr_Gid = ui->CheckBox_Sohr_Gid;
    CheckBox_Ne_skrivat_menu = ui->CheckBox_Ne_skrivat_menu;
    CheckBox_Podskazki_Graf = ui->CheckBox_Podskazki_Graf;
    CheckBox_Dokl = ui->CheckBox_Dokl;
    CheckBox_Golos = ui->CheckBox_Golos;
    CheckBox_Avtom = ui->CheckBox_Avtom;
    CheckBox_Vse_Tochki = ui->CheckBox_Vse_Tochki;
    SpinEdit_Sohr_Kajd_Min = ui->SpinEdit_Sohr_Kajd_Min;
    SpinEdit_Vsego_Zagr = ui->SpinEdit_Vsego_Zagr;
    SpinEdit_Vsego_File = ui->SpinEdit_Vsego_File;
    SpinEdit_Max_Opozd_Pass = ui->SpinEdit_Max_Opozd_Pass;
    SpinEdit_Max_Opozd_Gruz = ui->SpinEdit_Max_Opozd_Gruz;
    SpinEdit_Sr_Opozd_Pass = ui->SpinEdit_Sr_Opozd_Pass;
    SpinEdit_Sr_Opozd_Gruz = ui->SpinEdit_Sr_Opozd_Gruz;
    SpinEdit_Avt_Gen_Nij = ui->SpinEdit_Avt_Gen_Nij;
    SpinEdit_Avt_Gen_Sever = ui->SpinEdit_Avt_Gen_Sever;
    SpinEdit_Vid = ui->SpinEdit_Vid;
    SpinEdit_Fon_Blue = ui->SpinEdit_Fon_Blue;
    SpinEdit_Fon_Green = ui->SpinEdit_Fon_Green;
    SpinEdit_Fon_Red = ui->SpinEdit_Fon_Red;
    TrackBar_Yarkost = ui->TrackBar_Yarkost;
    Label2 = ui->Label2;
    Label18 = ui->Label18;
    Button_Sbros = ui->Button_Sbros;

    // The colour values are stepped, not typed.
    for (QSpinBox *s : {SpinEdit_Fon_Blue, SpinEdit_Fon_Green, SpinEdit_Fon_Red})
        if (auto *le = s->findChild<QLineEdit *>()) le->setReadOnly(true);

    connect(CheckBox_Pokaz_Knopki, &QCheckBox::toggled, this, &TForm_Nastr::CheckBox_Pokaz_KnopkiClick);
    connect(CheckBox_Podskazki_Knopki, &QCheckBox::toggled, this, &TForm_Nastr::CheckBox_Podskazki_KnopkiClick);
    connect(CheckBox_Ne_skrivat_menu, &QCheckBox::toggled, this, &TForm_Nastr::CheckBox_Ne_skrivat_menuClick);
    connect(TrackBar_Yarkost, &QSlider::valueChanged, this, &TForm_Nastr::TrackBar_YarkostChange);
    connect(SpinEdit_Fon_Blue, &QSpinBox::valueChanged, this, &TForm_Nastr::SpinEdit_Fon_BlueChange);
    connect(SpinEdit_Fon_Green, &QSpinBox::valueChanged, this, &TForm_Nastr::SpinEdit_Fon_GreenChange);
    connect(SpinEdit_Fon_Red, &QSpinBox::valueChanged, this, &TForm_Nastr::SpinEdit_Fon_RedChange);
    connect(SpinEdit_Vid, &QSpinBox::valueChanged, this, &TForm_Nastr::SpinEdit_VidChange);
    connect(Button_Sbros, &QPushButton::clicked, this, &TForm_Nastr::Button_SbrosClick);
    // A new save interval counts from now: otherwise the next save could fall due at once, or the count
    // (refreshed into byte 4 every second) would never see the change at all.
    connect(SpinEdit_Sohr_Kajd_Min, &QSpinBox::valueChanged, this, [](int v) {
        schet_sohr = 0;
        if (mas_nastr.size() > 4) mas_nastr[4] = static_cast<uint8_t>(v);
    });
    yarkost_fona = TrackBar_Yarkost->value();

    // The pointer over the window or any of its controls counts as a move over the window.
    setMouseTracking(true);
    for (QWidget *w : findChildren<QWidget *>()) {
        w->setMouseTracking(true);
        w->installEventFilter(this);
    }
}

TForm_Nastr::~TForm_Nastr() { delete ui; }

namespace {

/** A control of the form and the setting byte it shows. */
template <class T>
struct TPole_Baita {
    int bait;
    T *TForm_Nastr::*pole;
};

/** The check boxes, by byte. */
const TPole_Baita<QCheckBox> flajki[] = {
    {0, &TForm_Nastr::CheckBox_Pokaz_Knopki}, {1, &TForm_Nastr::CheckBox_Podskazki_Knopki},
    {3, &TForm_Nastr::CheckBox_Sohr_Kajd},    {6, &TForm_Nastr::CheckBox_Sohr_Gid},
    {8, &TForm_Nastr::CheckBox_Ne_skrivat_menu}, {9, &TForm_Nastr::CheckBox_Podskazki_Graf},
    {10, &TForm_Nastr::CheckBox_Dokl},        {11, &TForm_Nastr::CheckBox_Golos},
    {16, &TForm_Nastr::CheckBox_Avtom},       {23, &TForm_Nastr::CheckBox_Vse_Tochki},
};

/** The spin edits, by byte. */
const TPole_Baita<QSpinBox> schetchiki[] = {
    {4, &TForm_Nastr::SpinEdit_Sohr_Kajd_Min},   {5, &TForm_Nastr::SpinEdit_Vsego_Zagr},
    {7, &TForm_Nastr::SpinEdit_Vsego_File},      {12, &TForm_Nastr::SpinEdit_Max_Opozd_Pass},
    {13, &TForm_Nastr::SpinEdit_Max_Opozd_Gruz}, {14, &TForm_Nastr::SpinEdit_Sr_Opozd_Pass},
    {15, &TForm_Nastr::SpinEdit_Sr_Opozd_Gruz},  {17, &TForm_Nastr::SpinEdit_Avt_Gen_Nij},
    {18, &TForm_Nastr::SpinEdit_Avt_Gen_Sever},  {19, &TForm_Nastr::SpinEdit_Vid},
    {20, &TForm_Nastr::SpinEdit_Fon_Blue},       {21, &TForm_Nastr::SpinEdit_Fon_Green},
    {22, &TForm_Nastr::SpinEdit_Fon_Red},
};

/** The control of byte i in a table, or null. */
template <class T, size_t N>
T *Pole(TForm_Nastr *f, const TPole_Baita<T> (&tablica)[N], int i)
{
    for (const TPole_Baita<T> &p : tablica)
        if (p.bait == i) return f->*p.pole;
    return nullptr;
}

QCheckBox *Flajok(TForm_Nastr *f, int i) { return Pole(f, flajki, i); }
QSpinBox *Schetchik(TForm_Nastr *f, int i) { return Pole(f, schetchiki, i); }

} // namespace

void TForm_Nastr::Ust_Iz_Baitov()
{
    // A view of other line data cannot be composed: the first view stands in for it.
    if (mas_nastr[19] < 1 || mas_nastr[19] > SpinEdit_Vid->maximum()) mas_nastr[19] = 1;
    TrackBar_Yarkost->setValue(mas_nastr[2]); // the slider brings it into 50..150
    for (const auto &p : flajki) (this->*p.pole)->setChecked(mas_nastr[p.bait] != 0);
    for (const auto &p : schetchiki) (this->*p.pole)->setValue(mas_nastr[p.bait]);
}

bool TForm_Nastr::FormCreate(bool sohr)
{
    if (mas_nastr.size() < 24) mas_nastr.resize(24);
    SpinEdit_Vid->setMaximum(std::max(1, Kol_Vidov()));
    if (sohr) {
        Ust_Iz_Baitov();
    } else {
        for (int i = 0; i < 24; ++i) {
            if (QCheckBox *c = Flajok(this, i)) mas_nastr[i] = c->isChecked() ? 1 : 0;
            else if (QSpinBox *s = Schetchik(this, i)) mas_nastr[i] = static_cast<uint8_t>(s->value());
        }
        mas_nastr[2] = static_cast<uint8_t>(TrackBar_Yarkost->value());
        mas_nastr[19] = 1;
        SpinEdit_Vid->setValue(1);
    }
    yarkost_fona = TrackBar_Yarkost->value();
    SpinEdit_VidChange();
    const bool ok = sostavit ? sostavit() : (Prov_Lamp_Dannih() && ProrisMnemoshemi());
    Ust_Cvet_Fon();
    if (!ok) return false;
    Ris_Vse_Lampi();
    return true;
}

void TForm_Nastr::Obnovit_Baiti()
{
    for (const auto &p : flajki) mas_nastr[p.bait] = (this->*p.pole)->isChecked() ? 1 : 0;
    // The colour bytes follow their spin edits at once.
    for (int i : {4, 5, 7, 12, 13, 14, 15, 17, 18, 19}) mas_nastr[i] = static_cast<uint8_t>(Schetchik(this, i)->value());
}

void TForm_Nastr::CheckBox_Pokaz_KnopkiClick()
{
    if (pokaz_knopki) pokaz_knopki(CheckBox_Pokaz_Knopki->isChecked());
}

void TForm_Nastr::CheckBox_Podskazki_KnopkiClick()
{
    if (podskazki_knopki) podskazki_knopki(CheckBox_Podskazki_Knopki->isChecked());
}

void TForm_Nastr::CheckBox_Ne_skrivat_menuClick()
{
    if (ne_skrivat_menu) ne_skrivat_menu(CheckBox_Ne_skrivat_menu->isChecked());
}

void TForm_Nastr::TrackBar_YarkostChange()
{
    const int v = TrackBar_Yarkost->value();
    mas_nastr[2] = static_cast<uint8_t>(v);
    Label2->setText(QString::number(v) + QStringLiteral("%"));
    yarkost_fona = v;
    if (pokazano_) Ust_Cvet_Fon();
}

void TForm_Nastr::Fon_Izmenen(int bait, int znach)
{
    mas_nastr[bait] = static_cast<uint8_t>(znach);
    if (pokazano_) Ust_Cvet_Fon();
}

void TForm_Nastr::SpinEdit_Fon_BlueChange() { Fon_Izmenen(20, SpinEdit_Fon_Blue->value()); }
void TForm_Nastr::SpinEdit_Fon_GreenChange() { Fon_Izmenen(21, SpinEdit_Fon_Green->value()); }
void TForm_Nastr::SpinEdit_Fon_RedChange() { Fon_Izmenen(22, SpinEdit_Fon_Red->value()); }

void TForm_Nastr::SpinEdit_VidChange()
{
    const int v = SpinEdit_Vid->value();
    if (v < 1 || v > Kol_Vidov()) {
        Label18->clear();
        return;
    }
    const TVid_Mnemo m = Vid_Mnemo(v);
    Label18->setText(QString::number(m.shir) + QStringLiteral(" x ") + QString::number(m.vis));
}

void TForm_Nastr::Button_SbrosClick()
{
    TrackBar_Yarkost->setValue(nastr_baiti[2].po_umolch);
    SpinEdit_Fon_Blue->setValue(nastr_baiti[20].po_umolch);
    SpinEdit_Fon_Green->setValue(nastr_baiti[21].po_umolch);
    SpinEdit_Fon_Red->setValue(nastr_baiti[22].po_umolch);
}

void TForm_Nastr::showEvent(QShowEvent *e)
{
    static bool pervyi = true;
    if (pervyi) { // centred on the desktop when first shown
        pervyi = false;
        Po_Centru_Ekrana(this);
    }
    pokazano_ = true;
    if (deistviya_vkl) deistviya_vkl(false);
    QWidget::showEvent(e);
    // The window takes the keyboard when it opens, with a window manager or without one (a bare X server
    // gives a newly shown window no focus); the window system maps it first.
    Vzyat_Fokus();
    QTimer::singleShot(0, this, &TForm_Nastr::Vzyat_Fokus);
    QTimer::singleShot(50, this, &TForm_Nastr::Vzyat_Fokus);
}

void TForm_Nastr::Vzyat_Fokus()
{
    if (!isVisible()) return;
    raise();
    activateWindow();
    if (QWidget *f = focusWidget(); f && f->window() == this) {
        f->setFocus(Qt::ActiveWindowFocusReason);
    } else {
        setFocus(Qt::ActiveWindowFocusReason);
        focusNextChild();
    }
}

void TForm_Nastr::hideEvent(QHideEvent *e)
{
    pokazano_ = false;
    if (deistviya_vkl) deistviya_vkl(true);
    if (SpinEdit_Sohr_Kajd_Min->value() != mas_nastr[4]) schet_sohr = 0;
    for (int i : {4, 5, 7, 12, 13, 14, 15, 17, 18}) mas_nastr[i] = static_cast<uint8_t>(Schetchik(this, i)->value());
    QWidget::hideEvent(e);
}

void TForm_Nastr::keyPressEvent(QKeyEvent *e)
{
    if (e->key() == Qt::Key_Escape) {
        hide();
        return;
    }
    QWidget::keyPressEvent(e);
}

void TForm_Nastr::mouseMoveEvent(QMouseEvent *e)
{
    if (mysh_nad_oknom) mysh_nad_oknom();
    QWidget::mouseMoveEvent(e);
}

bool TForm_Nastr::eventFilter(QObject *obj, QEvent *e)
{
    if (e->type() == QEvent::MouseMove) {
        if (mysh_nad_oknom) mysh_nad_oknom();
        // A control with a hint shows it after the normal delay, also after the pointer was over a graph.
        auto *w = qobject_cast<QWidget *>(obj);
        if (w && !w->toolTip().isEmpty())
            Vosst_Zaderjku_Podskazki(w, static_cast<QMouseEvent *>(e)->position().toPoint());
    }
    return QWidget::eventFilter(obj, e);
}

} // namespace pult
