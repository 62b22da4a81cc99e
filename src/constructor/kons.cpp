/** @file kons.cpp The layout constructor "Конструктор": its fields, check boxes, buttons and diagram clicks. */
#include "constructor/kons.h"

#include "constructor/yadro/hodok.h"
#include "constructor/yadro/izmerenie.h"
#include "constructor/yadro/otmetki.h"
#include "constructor/yadro/podpisi.h"
#include "display/kartina.h"
#include "display/kompoziciya.h"
#include "display/lampi.h"
#include "display/sekzii.h"
#include "model/globals.h"
#include "model/pomoshniki.h"
#include "model/porty.h"
#include "model/sim_loop.h"
#include "platform/qt/klavishi_vk.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QVBoxLayout>

namespace pult {

namespace {

// Lets the user inspect and adjust the diagram: fields light a lamp or section, move a station's
// fragment or walk from section to section, and clicks on the diagram add text to Edit1. The
// position is kept in kons_lamp, kons_sekz and kons_sled_sekz, which the field handlers update
// together with the picture. Those handlers do nothing until kons_aktiv is set by showing or
// activating the window, nor while tiho_ marks a change made by code. FormCreate fits the ranges
// to the loaded data, so it has to run again after each reload, as Button1Click does.
const QString zagolovok_okna = QStringLiteral("Конструктор");

/** A number of the walker's and the fields' labels: four hexadecimal digits and "h". */
QString Hex_h(int v) { return Hex4(v) + QLatin1Char('h'); }

// Makes a number field without a range of its own; FormCreate sets the limits once the sizes of
// the loaded data are known.
QSpinBox *Pole(QWidget *roditel, const QString &podskazka = QString())
{
    auto *p = new QSpinBox(roditel);
    p->setKeyboardTracking(false); // a typed number counts once it is complete
    p->setToolTip(podskazka);
    return p;
}

QPushButton *Knopka(QWidget *roditel, const QString &tekst, const QString &podskazka = QString())
{
    auto *k = new QPushButton(tekst, roditel);
    k->setToolTip(podskazka);
    k->setAutoDefault(false);
    return k;
}

} // namespace

TPole_Hodoka::TPole_Hodoka(QWidget *parent) : QSpinBox(parent) { setKeyboardTracking(false); }

// Replaces the spin box's counting: the value is left alone and just the direction is emitted, 1
// for up and 0 for down. The size of the step is dropped, so a page key asking for 10 steps gives
// one Shag. Edit6Shag decides what the field shows next.
void TPole_Hodoka::stepBy(int shagi)
{
    if (shagi != 0) emit Shag(shagi > 0 ? 1 : 0);
}

TForm_Kons::TForm_Kons(QWidget *parent)
    : QWidget(parent, Qt::Window | Qt::WindowStaysOnTopHint | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowCloseButtonHint)
{
    setObjectName(QStringLiteral("Form_Kons"));
    setWindowTitle(zagolovok_okna);
    QFont shrift(QStringLiteral("Liberation Sans"));
    shrift.setPixelSize(11);
    setFont(shrift);

    Label1 = new QLabel(QStringLiteral("Изменить координату Х станции"), this);
    Edit5 = Pole(this, QStringLiteral("номер станции"));
    Edit4 = Pole(this, QStringLiteral("координата Х"));
    Label5 = new QLabel(QStringLiteral("Лампа:"), this);
    Edit2 = Pole(this);
    Label2 = new QLabel(QStringLiteral("0000h"), this);
    CheckBox1 = new QCheckBox(QStringLiteral("Включить все лампы"), this);
    Label4 = new QLabel(QStringLiteral("Секция:"), this);
    Edit3 = Pole(this);
    Label3 = new QLabel(Hex_h(1), this);
    CheckBox2 = new QCheckBox(QStringLiteral("Включить все секции"), this);
    Button1 = Knopka(this, QStringLiteral("Перерисовать"),
                     QStringLiteral("Перерисовать всю схему с чтением данных из data.dat и проверить координаты всех ламп фрагментов"));
    CheckBox3 = new QCheckBox(QStringLiteral("Перевести все стрелки набок"), this);
    Button2 = Knopka(this, QStringLiteral("Подписать лампы"), QStringLiteral("Подписать все видимые лампы"));
    CheckBox4 = new QCheckBox(QStringLiteral("Включить все мигающие лампы"), this);
    Button3 = Knopka(this, QStringLiteral("Подписать секции"), QStringLiteral("Подписать все видимые секции"));
    Button4 = Knopka(this, QStringLiteral("Подписать стрелки"), QStringLiteral("Подписать все видимые стрелки"));
    Button5 = Knopka(this, QStringLiteral("Мигающие лампы"), QStringLiteral("Подписать все мигающие лампы"));
    RadioButton1 = new QRadioButton(QStringLiteral("Данные о лампaх фрагментов для [Data_Graph_Lamp]: X, Y и шир"), this);
    RadioButton2 = new QRadioButton(QStringLiteral("Номер лампы"), this);
    RadioButton3 = new QRadioButton(QStringLiteral("Номер секции"), this);
    // The three radio buttons share this parent, so Qt makes them exclusive; Mouse_Click relies on
    // one of them being checked and treats RadioButton3 as the remaining case.
    RadioButton1->setChecked(true);
    Edit1 = new QLineEdit(this);
    Edit1->setToolTip(QStringLiteral("Двойной клик - очистить"));
    Label6 = new QLabel(QStringLiteral("Следующая секция:"), this);
    Edit6 = new TPole_Hodoka(this);
    Label7 = new QLabel(QStringLiteral("0000h"), this);
    Button6 = Knopka(this, QStringLiteral("Расстояние"), QStringLiteral("от секции выше в нечетном направлении"));
    Label8 = new QLabel(this);

    auto *v = new QVBoxLayout(this);
    v->setContentsMargins(8, 8, 8, 8);
    v->setSpacing(6);
    // Adds one row to the column v. The stretch at the end packs the widgets to the left; with
    // tyanut false they share the whole width, as the three buttons of one row do.
    auto ryad = [v](std::initializer_list<QWidget *> w, bool tyanut = true) {
        auto *h = new QHBoxLayout;
        h->setSpacing(6);
        for (QWidget *x : w) h->addWidget(x);
        if (tyanut) h->addStretch(1);
        v->addLayout(h);
    };
    ryad({Label1, Edit5, Edit4});
    auto *g = new QGridLayout;
    g->setHorizontalSpacing(6);
    g->addWidget(Label5, 0, 0);
    g->addWidget(Edit2, 0, 1);
    g->addWidget(Label2, 0, 2);
    g->addWidget(CheckBox1, 0, 3);
    g->addWidget(Label4, 1, 0);
    g->addWidget(Edit3, 1, 1);
    g->addWidget(Label3, 1, 2);
    g->addWidget(CheckBox2, 1, 3);
    g->addWidget(Button1, 2, 0, 1, 3);
    g->addWidget(CheckBox3, 2, 3);
    g->addWidget(Button2, 3, 0, 1, 3);
    g->addWidget(CheckBox4, 3, 3);
    g->setColumnStretch(3, 1);
    v->addLayout(g);
    ryad({Button3, Button4, Button5}, false);
    v->addWidget(RadioButton1);
    ryad({RadioButton2, RadioButton3});
    v->addWidget(Edit1);
    ryad({Label6, Edit6, Label7});
    ryad({Button6, Label8});
    v->addStretch(1);

    for (QSpinBox *p : {Edit2, Edit3, static_cast<QSpinBox *>(Edit6)}) p->setMinimumWidth(64);
    Edit4->setMinimumWidth(64);
    Edit5->setMinimumWidth(48);
    for (QLabel *l : {Label2, Label3, Label7}) l->setMinimumWidth(44);

    connect(Edit2, &QSpinBox::valueChanged, this, &TForm_Kons::Edit2Change);
    connect(Edit3, &QSpinBox::valueChanged, this, &TForm_Kons::Edit3Change);
    connect(Edit4, &QSpinBox::valueChanged, this, &TForm_Kons::Edit4Change);
    connect(Edit5, &QSpinBox::valueChanged, this, &TForm_Kons::Edit5Change);
    // Edit6 has two paths: a typed number arrives through valueChanged, an arrow or wheel step
    // through Shag.
    connect(Edit6, &QSpinBox::valueChanged, this, &TForm_Kons::Edit6Change);
    connect(Edit6, &TPole_Hodoka::Shag, this, &TForm_Kons::Edit6Shag);
    // The boxes are connected by clicked, which setChecked does not emit, so Ust_Flajok can clear
    // a box without starting its handler.
    connect(CheckBox1, &QCheckBox::clicked, this, &TForm_Kons::CheckBox1Click);
    connect(CheckBox2, &QCheckBox::clicked, this, &TForm_Kons::CheckBox2Click);
    connect(CheckBox3, &QCheckBox::clicked, this, &TForm_Kons::CheckBox3Click);
    connect(CheckBox4, &QCheckBox::clicked, this, &TForm_Kons::CheckBox4Click);
    connect(Button1, &QPushButton::clicked, this, &TForm_Kons::Button1Click);
    connect(Button2, &QPushButton::clicked, this, &TForm_Kons::Button2Click);
    connect(Button3, &QPushButton::clicked, this, &TForm_Kons::Button3Click);
    connect(Button4, &QPushButton::clicked, this, &TForm_Kons::Button4Click);
    connect(Button5, &QPushButton::clicked, this, &TForm_Kons::Button5Click);
    connect(Button6, &QPushButton::clicked, this, &TForm_Kons::Button6Click);

    // Esc and K close the window from whichever of its controls has the keys; the double click clears Edit1.
    installEventFilter(this);
    // Runs after the widgets are built, since just the children existing now are found. The search
    // is recursive and so also reaches the line edits inside the spin boxes, which are what
    // receives the typed keys.
    for (QWidget *w : findChildren<QWidget *>()) w->installEventFilter(this);

    // The layout's wish, but at least 369 x 376; a larger font or longer text makes the window
    // grow instead of cutting it.
    const QSize r = sizeHint().expandedTo(QSize(369, 376));
    setFixedSize(r);
    FormCreate();
}

// Fits the fields to the loaded data and resets the walk. setRange can move a value into the new
// limits and so emit valueChanged; tiho_ keeps that from repainting lamps or moving a fragment.
// The inner max calls keep each range valid with nothing loaded: kol_lamp 0 gives 0 to 0, not 0 to
// -1.
void TForm_Kons::FormCreate()
{
    tiho_ = true;
    Edit2->setRange(0, std::max(0, kol_lamp - 1));
    Edit3->setRange(1, std::max(1, kol_sekz - 1));
    Edit4->setRange(0, std::max(0, vid_mnemo.shir));
    // The station count is read from the block's header only when the block was found; otherwise
    // station 1 is the single choice.
    Edit5->setRange(1, std::max(1, nach_blokov[static_cast<int>(Blok::Graph_Vid)].naiden ? int(Zagolovok(1)) : 1));
    Edit6->setRange(0, std::max(0, kol_sekz - 1));
    tiho_ = false;
    // The current lamp survives a reload if its number still exists, while the section and the
    // walk start over.
    if (kons_lamp >= kol_lamp) kons_lamp = 0;
    kons_sekz = 1;
    kons_sled_sekz = 0;
}

void TForm_Kons::showEvent(QShowEvent *e)
{
    QWidget::showEvent(e);
    // While kons_aktiv is already set the window keeps the place the user gave it.
    if (!kons_aktiv) {
        // Centre minus half the window: a 369 x 376 window on an area of 1920 x 1080 at the origin
        // goes to (959 - 184, 539 - 187) = (775, 352).
        if (QScreen *s = screen()) move(s->availableGeometry().center() - rect().center());
    }
    // Without a window manager the window is never activated: being shown counts as its activation. Which
    // of the console's keys act over this window is the main window's key policy.
    kons_aktiv = true;
    tiho_ = true;
    // The x may have changed while the window was hidden, so it is read anew. Without tiho_ the
    // setValue would reach Edit4Change and write the coordinate back as if the user had entered
    // it.
    Edit4->setValue(Yakor_X(Edit5->value()));
    tiho_ = false;
}

void TForm_Kons::changeEvent(QEvent *e)
{
    QWidget::changeEvent(e);
    // Losing the activation comes through here too, but does not clear kons_aktiv.
    if (e->type() == QEvent::ActivationChange && isActiveWindow()) kons_aktiv = true;
}

bool TForm_Kons::eventFilter(QObject *obj, QEvent *e)
{
    if (e->type() == QEvent::KeyPress) {
        const auto *k = static_cast<QKeyEvent *>(e);
        // Returning true takes the key away from the control that has the focus, so a K closes the
        // window even while Edit1 is being edited.
        if (Sovpadaet(k, VK::Escape) || Sovpadaet(k, 'K')) {
            ActionEscExecute();
            return true;
        }
    }
    if (e->type() == QEvent::MouseButtonDblClick && obj == Edit1) {
        Edit1->clear();
        return true;
    }
    return QWidget::eventFilter(obj, e);
}

// Hides without resetting anything: the fields, check boxes and collected text are there again at
// the next showing.
void TForm_Kons::ActionEscExecute() { hide(); }

// ---- The diagram ---------------------------------------------------------------------------------------

void TForm_Kons::Mouse_Click(int x, int y)
{
    // The checked radio button decides what a click yields: measured lamp data, a lamp number or a
    // section number. Each result is appended to Edit1, so a series of clicks builds up a list,
    // and the thing hit is lit as confirmation.
    if (RadioButton1->isChecked()) {
        const TIzmer_Lampi m = VichKoordLamp(x, y);
        if (m.est) {
            Ris_Glif(m.levo, m.verh, m.w, Lamp::Svetlo);
            Edit1->setText(Edit1->text() + Tekst_Lampy(m.X, m.Y, m.w));
        } else if (m.glif) {
            // A glyph outside every fragment: shown green, and nothing to paste.
            Zaliv_Oblasti(image_mnem, x, y, Ind::Zelen);
            // The fill writes straight into the image, so the change has to be marked and the
            // repaint requested by hand. The square reaches max_glif pixels each way from the
            // click; a max_glif of 10 would give 21 x 21.
            Otmetit_Izmenenie(QRect(x - max_glif, y - max_glif, 2 * max_glif + 1, 2 * max_glif + 1));
            Obnovit_Ekran();
        }
        return;
    }
    const int n = VichNomLamp(x, y);
    // The click met no lamp; neither the text nor the picture changes.
    if (n == net_lampi) return;
    if (RadioButton2->isChecked()) {
        Edit1->setText(Edit1->text() + QString::number(n) + QStringLiteral(", "));
        Ris_Lamp(n, Lamp::Svetlo);
        return;
    }
    // Lamp 0 is accepted when numbers are collected, as above, but is not looked up for a section.
    if (n == 0) return;
    int sekz = 0, str = 0, vetv = 0;
    Find_Sekz_Lamp(n, sekz, str, vetv);
    // Section 0 means that no section has this lamp.
    if (sekz == 0) return;
    Edit1->setText(Edit1->text() + Hex_h(sekz) + QStringLiteral(", "));
    // State 4 is also what "all sections on" uses in CheckBox2Click.
    Ust_Sekz(sekz, 4);
}

// ---- Fields ---------------------------------------------------------------------------------------------

void TForm_Kons::Edit2Change()
{
    if (!kons_aktiv || tiho_) return;
    const int n = Edit2->value();
    Label2->setText(Hex_h(n));
    // The lamp left behind stays lit in Svetlo and the new one turns red: going from 5 to 6 leaves
    // 5 light and 6 red. The bound protects against a number kept from other data.
    if (kons_lamp < kol_lamp) Ris_Lamp(kons_lamp, Lamp::Svetlo);
    kons_lamp = n;
    Ris_Lamp(n, Lamp::Krasn);
}

void TForm_Kons::Edit3Change()
{
    if (!kons_aktiv || tiho_) return;
    const int n = Edit3->value();
    Label3->setText(Hex_h(n));
    // Unlike a lamp, the section left behind goes back to state 0 before the new one gets state 3.
    // Section 0 is no section and is skipped.
    if (kons_sekz > 0 && kons_sekz < kol_sekz) Ust_Sekz(kons_sekz, 0);
    kons_sekz = n;
    Ust_Sekz(n, 3);
}

void TForm_Kons::Edit5Change()
{
    // Nothing is looked up while the window is hidden, because showEvent reads the x for the
    // station then chosen.
    if (!kons_aktiv || tiho_ || !isVisible()) return;
    // Only shows the station's x: the fragment stays where it is.
    tiho_ = true;
    Edit4->setValue(Yakor_X(Edit5->value()));
    tiho_ = false;
}

void TForm_Kons::Edit4Change()
{
    // The fills from showEvent and Edit5Change are quiet, so what gets past this test is a value
    // entered in the field, and that one does move the station's fragment.
    if (!kons_aktiv || tiho_) return;
    Ust_Yakor_X(Edit5->value(), Edit4->value());
}

void TForm_Kons::Edit6Change()
{
    if (!kons_aktiv || tiho_) return;
    // A typed number is a new start of the walk.
    kons_sled_sekz = Edit6->value();
    Label7->setText(Hex_h(kons_sled_sekz));
}

void TForm_Kons::Edit6Shag(int napr)
{
    if (!kons_aktiv) return;
    // No walk is under way, at the start or after a dead end: the arrow just counts the field by
    // one in its direction, 1 for up and -1 for down.
    if (kons_sled_sekz <= 0) {
        Edit6->Schet(napr == 1 ? 1 : -1);
        return;
    }
    // The next section from the current one in direction napr, 0 at a dead end. If the walk comes
    // to section 18, the field shows 18 and Label7 "0012h".
    const int sl = Sl_Sekz_Kons(kons_sled_sekz, napr);
    if (sl == 0) {
        // The field keeps the last section; a number typed or counted from here starts again.
        kons_sled_sekz = 0;
        Label7->setText(QStringLiteral("Тупик"));
        return;
    }
    kons_sled_sekz = sl;
    // Position and label are set right here, so the field is changed quietly and Edit6Change does
    // not take it for a typed number.
    tiho_ = true;
    Edit6->setValue(sl);
    tiho_ = false;
    Label7->setText(Hex_h(sl));
}

// Uses the numbers in the fields, not the walk's position, so after a dead end the distance to the
// last section reached can still be asked for.
void TForm_Kons::Button6Click() { Label8->setText(Rasstoyanie(Edit3->value(), Edit6->value())); }

// ---- Check boxes ----------------------------------------------------------------------------------------

void TForm_Kons::Ust_Flajok(QCheckBox *c, bool vkl)
{
    // tiho_ ends as false whatever it was before, so this must not be called inside another quiet
    // stretch that has to go on.
    tiho_ = true;
    c->setChecked(vkl);
    tiho_ = false;
}

void TForm_Kons::CheckBox1Click()
{
    // Lit lamps and lit sections exclude each other. The sections are put out before the lamps are
    // set, so that clearing them cannot undo the new lamp state.
    if (CheckBox2->isChecked()) {
        Ust_Flajok(CheckBox2, false);
        Vse_Sekzii(0);
    }
    Vse_Lampi(CheckBox1->isChecked() ? Lamp::Svetlo : Lamp::Temno);
}

void TForm_Kons::CheckBox2Click()
{
    // The mirror case of CheckBox1Click: lamps go dark first, then the sections take their new
    // state.
    if (CheckBox1->isChecked()) {
        Ust_Flajok(CheckBox1, false);
        Vse_Lampi(Lamp::Temno);
    }
    Vse_Sekzii(CheckBox2->isChecked() ? 4 : 0);
}

void TForm_Kons::CheckBox3Click()
{
    // Clears both full displays before the switches are set. The other way round there is no tie:
    // turning lamps or sections on leaves this box as it is.
    if (CheckBox1->isChecked()) {
        Ust_Flajok(CheckBox1, false);
        Vse_Lampi(Lamp::Temno);
    }
    if (CheckBox2->isChecked()) {
        Ust_Flajok(CheckBox2, false);
        Vse_Sekzii(0);
    }
    Vse_Strelki(CheckBox3->isChecked());
}

void TForm_Kons::CheckBox4Click()
{
    if (CheckBox4->isChecked()) {
        // ActionPExecute is called only with timer1_vkl off, so a simulation already running is
        // left running.
        if (!timer1_vkl) ActionPExecute();
        Vse_Mig_Lampi(true);
    } else {
        Pauza_Esli_Idet();
        Vse_Mig_Lampi(false);
    }
}

// ---- Buttons --------------------------------------------------------------------------------------------

void TForm_Kons::Button1Click()
{
    // The reload is a hook filled from elsewhere; while it is empty the button does nothing.
    if (!perezagruzka) return;
    // Takes away the message of an earlier failed check, which is shown in the caption.
    setWindowTitle(zagolovok_okna);
    if (!perezagruzka()) return;
    // The marks of the old line went with it.
    for (QCheckBox *c : {CheckBox1, CheckBox2, CheckBox3, CheckBox4}) Ust_Flajok(c, false);
    // The numbers of lamps, sections and stations may differ after the reload, so the ranges are
    // set before any lamp is painted.
    FormCreate();
    const int F = Dat(nach_data_graph_lamp());
    // The count read from the lamp block is capped by kol_lamp, so no lamp number beyond the known
    // ones is painted.
    for (int i = 0; i < F && i < kol_lamp; ++i) Ris_Lamp(i, Lamp::Temno);
    const TProv_Koord r = ProvKoord();
    if (r.verno) return;
    setWindowTitle(QStringLiteral("Неверные координаты у лампы %1").arg(r.lamp));
    // The check's text replaces what had been collected in Edit1, while the caption names the
    // lamp.
    Edit1->setText(r.tekst);
}

void TForm_Kons::Button2Click() { Podpisat_Lampi(); }
void TForm_Kons::Button3Click() { Podpisat_Sekzii(); }
void TForm_Kons::Button4Click() { Podpisat_Strelki(); }
void TForm_Kons::Button5Click() { Podpisat_Mig_Lampi(); }

} // namespace pult
