/** @file nastr_test.cpp The settings window: setting bytes, defaults and ranges, stored values, background and
 *  brightness, "Сброс", the save interval; and the main window's sizing for a view. */
#include "console/nastr.h"
#include "console/shema_vidzhet.h"

#include "../display/fixtura.h"
#include "display/kartina.h"
#include "display/kompoziciya.h"
#include "display/palitra.h"
#include "platform/qt/podskazki.h"

#include <QCheckBox>
#include <QElapsedTimer>
#include <QTest>
#include <QToolTip>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QSlider>
#include <QSpinBox>
#include <gtest/gtest.h>

using namespace pult;

namespace {

// Gives each test a fresh settings window over a small line of two views. The line and the picture
// are set up before FormCreate, because it takes the number of views from the one and sets the
// background colour in the other.
class NastrTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        test::TLiniya l;
        // The count of views, then three words a view, beginning with its width and height (400 x
        // 300 and 1280 x 1024), then four words a view for each of two stations: 1 + 6 + 16 = 23
        // words.
        l.vid = {2, 400, 300, 100, 1280, 1024, 90, 100, 200, 0, 0, 100, 200, 0, 0, 300, 200, 0, 1, 300, 200, 0, 1};
        l.Primenit();
        image_mnem = Novaya_Kartina(20, 20, Ind::Fon);
        f = std::make_unique<TForm_Nastr>();
        // Replaces the composing of the diagram by a counter and reports success, so the tests can
        // tell how often the window asks for it.
        f->sostavit = [this] { ++sostavleno; return true; };
    }
    std::unique_ptr<TForm_Nastr> f;
    int sostavleno = 0;
};

TEST_F(NastrTest, FreshStartStoresTheDesignValues)
{
    // 77 is the default of no byte, so a byte that FormCreate leaves unset shows up in the
    // comparison.
    mas_nastr.assign(24, 77);
    ASSERT_TRUE(f->FormCreate(false));
    for (int i = 0; i < 24; ++i) EXPECT_EQ(mas_nastr[i], nastr_baiti[i].po_umolch) << "byte " << i;
    // The defaults written out once more, apart from the code's own table. The loop above compares
    // with that table and would not notice a wrong value in it.
    const int ozhid[24] = {1, 1, 100, 1, 10, 10, 1, 10, 1, 1, 1, 0, 2, 5, 2, 5, 1, 2, 5, 1, 80, 128, 80, 0};
    for (int i = 0; i < 24; ++i) EXPECT_EQ(mas_nastr[i], ozhid[i]) << "byte " << i;
    EXPECT_EQ(sostavleno, 1);
    EXPECT_EQ(f->Label18->text(), QStringLiteral("400 x 300"));
    EXPECT_EQ(f->Label2->text(), QStringLiteral("100%"));
    EXPECT_EQ(image_mnem.color(Ind::Fon), qRgb(80, 128, 80));
}

TEST_F(NastrTest, ControlsHaveTheRangesOfTheirBytes)
{
    ASSERT_TRUE(f->FormCreate(false));
    // The ranges of the settings, as the window is specified (not the code's own table).
    struct { int bait; QSpinBox *s; int min, max, po_umolch; } sl[] = {
        {4, f->SpinEdit_Sohr_Kajd_Min, 1, 240, 10}, {5, f->SpinEdit_Vsego_Zagr, 1, 99, 10},
        {7, f->SpinEdit_Vsego_File, 1, 99, 10},     {12, f->SpinEdit_Max_Opozd_Pass, 1, 12, 2},
        {13, f->SpinEdit_Max_Opozd_Gruz, 1, 12, 5}, {14, f->SpinEdit_Sr_Opozd_Pass, 0, 10, 2},
        {15, f->SpinEdit_Sr_Opozd_Gruz, 0, 10, 5},  {17, f->SpinEdit_Avt_Gen_Nij, 0, 10, 2},
        {18, f->SpinEdit_Avt_Gen_Sever, 0, 10, 5},  {20, f->SpinEdit_Fon_Blue, 0, 255, 80},
        {21, f->SpinEdit_Fon_Green, 0, 255, 128},   {22, f->SpinEdit_Fon_Red, 0, 255, 80}};
    for (const auto &s : sl) {
        EXPECT_EQ(s.s->minimum(), s.min) << s.bait;
        EXPECT_EQ(s.s->maximum(), s.max) << s.bait;
        EXPECT_EQ(s.s->value(), s.po_umolch) << s.bait;
    }
    EXPECT_EQ(f->SpinEdit_Vid->minimum(), 1);
    EXPECT_EQ(f->SpinEdit_Vid->maximum(), 2); // the number of views
    EXPECT_EQ(f->TrackBar_Yarkost->minimum(), 50);
    EXPECT_EQ(f->TrackBar_Yarkost->maximum(), 150);
    EXPECT_EQ(f->CheckBox_Golos->text(), QStringLiteral("ДСП вызывают голосом"));
    EXPECT_EQ(f->CheckBox_Vse_Tochki->text(), QStringLiteral("Перегоны со всеми точками"));
    EXPECT_EQ(f->windowTitle(), QStringLiteral("Настройки"));
    EXPECT_EQ(f->size(), QSize(354, 496));
}

TEST_F(NastrTest, StoredBytesSetTheControlsWithTheirEffects)
{
    bool knopki = true;
    int vizovov = 0;
    f->pokaz_knopki = [&](bool v) { knopki = v; ++vizovov; };
    mas_nastr.assign(24, 0);
    // The value is corrected in the byte too and not just on the slider: 200 becomes 150 in both.
    mas_nastr[2] = 200;  // brought into 50..150
    mas_nastr[4] = 0;    // brought into 1..240
    mas_nastr[11] = 5;   // any non-zero byte checks the box
    mas_nastr[19] = 2;
    mas_nastr[20] = 10; mas_nastr[21] = 20; mas_nastr[22] = 30;
    // With true the stored bytes are kept and brought to the controls; false, as in the other
    // tests, puts the defaults in their place.
    ASSERT_TRUE(f->FormCreate(true));
    EXPECT_FALSE(knopki); // a stored 0 in byte 0 hides the console buttons from the start
    EXPECT_EQ(vizovov, 1);
    EXPECT_EQ(f->TrackBar_Yarkost->value(), 150);
    EXPECT_EQ(mas_nastr[2], 150);
    EXPECT_EQ(f->Label2->text(), QStringLiteral("150%"));
    EXPECT_EQ(f->SpinEdit_Sohr_Kajd_Min->value(), 1);
    EXPECT_TRUE(f->CheckBox_Golos->isChecked());
    EXPECT_EQ(f->SpinEdit_Vid->value(), 2);
    EXPECT_EQ(f->Label18->text(), QStringLiteral("1280 x 1024"));
    // The colour arguments follow the bytes, blue 10, green 20, red 30, and the brightness is the
    // corrected 150, not the stored 200.
    EXPECT_EQ(image_mnem.color(Ind::Fon), Vich_Cvet_Fona(10, 20, 30, 150));
}

TEST_F(NastrTest, ViewOfOtherLineDataFallsBackToTheFirst)
{
    mas_nastr.assign(24, 1);
    // There are two views. A number beyond them falls back to view 1 and is not cut to the nearest
    // valid one, which would give 2.
    mas_nastr[19] = 9;
    ASSERT_TRUE(f->FormCreate(true));
    EXPECT_EQ(mas_nastr[19], 1);
    EXPECT_EQ(f->SpinEdit_Vid->value(), 1);
}

TEST_F(NastrTest, BrightnessAndColoursActAtOnceOnlyWhileShown)
{
    ASSERT_TRUE(f->FormCreate(false));
    f->TrackBar_Yarkost->setValue(150); // hidden: only the byte and the label
    EXPECT_EQ(mas_nastr[2], 150);
    EXPECT_EQ(f->Label2->text(), QStringLiteral("150%"));
    EXPECT_EQ(image_mnem.color(Ind::Fon), qRgb(80, 128, 80));
    f->show();
    // The slider already stands at 150 from the hidden part, and Qt signals no change when the
    // same value is set again. Going through 140 makes the second call a real change.
    f->TrackBar_Yarkost->setValue(140);
    f->TrackBar_Yarkost->setValue(150);
    // At 150% the default background 80, 128, 80 becomes 120, 192, 120.
    EXPECT_EQ(image_mnem.color(Ind::Fon), qRgb(120, 192, 120));
    f->SpinEdit_Fon_Red->setValue(200);
    EXPECT_EQ(mas_nastr[22], 200);
    // The red of 200 would come to 300 at 150%, so it stops at 255, while byte 22 keeps the 200
    // that was entered.
    EXPECT_EQ(image_mnem.color(Ind::Fon), qRgb(255, 192, 120));
    // The button puts back the brightness along with the three colours, in the controls, the bytes
    // and the palette.
    f->Button_Sbros->click();
    EXPECT_EQ(f->TrackBar_Yarkost->value(), 100);
    EXPECT_EQ(mas_nastr[2], 100);
    EXPECT_EQ(mas_nastr[20], 80);
    EXPECT_EQ(mas_nastr[21], 128);
    EXPECT_EQ(mas_nastr[22], 80);
    EXPECT_EQ(image_mnem.color(Ind::Fon), qRgb(80, 128, 80));
    f->hide();
}

TEST_F(NastrTest, HotKeysOffWhileShown)
{
    ASSERT_TRUE(f->FormCreate(false));
    std::vector<bool> vkl;
    // Attached after FormCreate, so the list holds just what showing and hiding report: off on
    // show, on again on hide.
    f->deistviya_vkl = [&](bool v) { vkl.push_back(v); };
    f->show();
    f->hide();
    EXPECT_EQ(vkl, (std::vector<bool>{false, true}));
}

TEST_F(NastrTest, NewSaveIntervalRestartsTheCount)
{
    ASSERT_TRUE(f->FormCreate(false));
    f->show();
    // Any value but 0 will do: closing without a change must leave the running count alone.
    schet_sohr = 300;
    f->hide(); // closed without a change
    EXPECT_EQ(schet_sohr, 300);
    f->show();
    f->SpinEdit_Sohr_Kajd_Min->setValue(20);
    // Byte 4 becomes 20 while the window stays open. A later change to 30 must still be noticed,
    // even though the byte no longer holds the interval from before the window was opened.
    f->Obnovit_Baiti(); // a state write while the window is open refreshes byte 4
    schet_sohr = 5;
    f->SpinEdit_Sohr_Kajd_Min->setValue(30);
    // The count restarts with the change itself, before the window is closed.
    EXPECT_EQ(schet_sohr, 0);
    f->hide();
    EXPECT_EQ(mas_nastr[4], 30);
}

TEST(RazmerOkna, ByScreenAndView)
{
    // A border of 8 x 30 pixels, scroll bars 16 pixels broad.
    struct Sluchai {
        const char *chto;
        QSize ekran, dostupno;
        int menu, W, H;
        // Frameless, horizontal bar, vertical bar. Below, shir and vis are the visible part of the
        // diagram; okno_shir and okno_vis add the scroll bars and the menu but not the border.
        bool bez, gor, vert;
        int shir, vis, okno_shir, okno_vis;
    };
    // The diagram is shown one row short, so a view of 1024 needs 1023 rows. On a 1288 x 900
    // screen the border leaves 1280 x 870. The height is too small, so a vertical bar takes 16
    // columns; the 1264 left no longer hold 1280, which brings the horizontal bar as well and
    // leaves 870 - 16 = 854 rows. The width therefore has to be tested again once the vertical bar
    // is known.
    const Sluchai sl[] = {
        {"exactly the screen: borderless, one row short of it", {1920, 1080}, {1920, 1080}, 0, 1920, 1080,
         true, false, false, 1920, 1079, 1920, 1079},
        {"a larger screen: the view's size", {1920, 1200}, {1920, 1200}, 0, 1280, 1024,
         false, false, false, 1280, 1023, 1280, 1023},
        {"one pixel lower than the view", {1920, 1023}, {1920, 1023}, 0, 1280, 1024,
         false, false, true, 1280, 993, 1296, 993},
        {"as high as the view: the border does not leave room", {1920, 1024}, {1920, 1024}, 0, 1280, 1024,
         false, false, true, 1280, 994, 1296, 994},
        {"narrower: the horizontal bar below the diagram", {1024, 1200}, {1024, 1200}, 0, 1280, 1024,
         false, true, false, 1016, 1023, 1016, 1039},
        {"1920x1080 view on 1280x1024: both bars inside the screen", {1280, 1024}, {1280, 1024}, 0, 1920, 1080,
         false, true, true, 1256, 978, 1272, 994},
        {"1920x1080 view on 1024x768", {1024, 768}, {1024, 768}, 0, 1920, 1080,
         false, true, true, 1000, 722, 1016, 738},
        {"a desktop panel takes 40 rows", {1920, 1080}, {1920, 1040}, 0, 1280, 1024,
         false, false, true, 1280, 1010, 1296, 1010},
        {"a menu bar shown for good makes the window higher", {1920, 1200}, {1920, 1200}, 20, 1280, 1024,
         false, false, false, 1280, 1023, 1280, 1043},
        {"the vertical bar takes the width the diagram just had", {1288, 900}, {1288, 900}, 0, 1280, 1024,
         false, true, true, 1264, 854, 1280, 870},
    };
    for (const Sluchai &s : sl) {
        // In order: the whole screen, the part of it free for windows, the border's width and
        // height, the menu's height and the breadth of a scroll bar.
        const TEkran_Okna e{s.ekran, s.dostupno, 8, 30, s.menu, 16};
        const TRazmer_Okna r = Vich_Razmer_Okna(e, s.W, s.H);
        EXPECT_EQ(r.bez_ramki, s.bez) << s.chto;
        EXPECT_EQ(r.gor_prokrutka, s.gor) << s.chto;
        EXPECT_EQ(r.vert_prokrutka, s.vert) << s.chto;
        EXPECT_EQ(r.klient_shir, s.shir) << s.chto;
        EXPECT_EQ(r.klient_vis, s.vis) << s.chto;
        EXPECT_EQ(r.okno_shir, s.okno_shir) << s.chto;
        EXPECT_EQ(r.okno_vis, s.okno_vis) << s.chto;
        // The sizes leave out the border, so it is added before comparing with the free area. A
        // borderless window is meant to cover the whole screen and is not held to that area.
        if (!r.bez_ramki) {
            EXPECT_LE(r.okno_shir + 8, s.dostupno.width()) << s.chto;
            EXPECT_LE(r.okno_vis + 30, s.dostupno.height()) << s.chto;
        }
    }
}

} // namespace

namespace {

TEST(RazmerOkna, AppliedToAWindowOnItsScreen)
{
    QWidget okno;
    auto *oblast = new QScrollArea(&okno);
    const QSize ekran = okno.screen()->geometry().size();
    // Half the screen fits with its border, so neither a scroll bar nor the frameless form is
    // called for. The sizes come from the real screen, which keeps the test independent of the
    // machine.
    vid_mnemo = {ekran.width() / 2, ekran.height() / 2, 100};
    TRazmer_Okna r = Ust_Okno_Po_Vidu(&okno, oblast);
    EXPECT_FALSE(r.bez_ramki);
    EXPECT_EQ(okno.minimumSize(), okno.maximumSize()); // cannot be resized
    EXPECT_EQ(okno.maximumSize(), QSize(ekran.width() / 2, ekran.height() / 2 - 1));
    EXPECT_EQ(oblast->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
    // A view of exactly the screen's size is the case that drops the frame. The same window is
    // used again, so each call has to undo what the one before it set.
    vid_mnemo = {ekran.width(), ekran.height(), 100};
    r = Ust_Okno_Po_Vidu(&okno, oblast);
    EXPECT_TRUE(r.bez_ramki);
    EXPECT_TRUE(okno.windowFlags() & Qt::FramelessWindowHint);
    EXPECT_EQ(okno.maximumSize(), QSize(ekran.width(), ekran.height() - 1));
    // One row more than the screen is enough to end the frameless form: the flag must be taken
    // back and both bars switched on.
    vid_mnemo = {ekran.width() + 100, ekran.height() + 1, 100};
    r = Ust_Okno_Po_Vidu(&okno, oblast);
    EXPECT_FALSE(okno.windowFlags() & Qt::FramelessWindowHint);
    EXPECT_EQ(oblast->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
    EXPECT_EQ(oblast->horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
    EXPECT_LE(okno.maximumWidth(), ekran.width());
    EXPECT_LE(okno.maximumHeight(), ekran.height());
    const QRect dostupno = okno.screen()->availableGeometry();
    // Looks at the position as well as the size: a window that is small enough could still stand
    // partly outside the free area.
    EXPECT_TRUE(dostupno.contains(QRect(okno.pos(), okno.maximumSize()))) << "the whole window on the screen";
}

} // namespace

/** The graph windows raise the application's hint delay; a control of this window with a hint sets it back when
 *  the pointer moves over it and shows its hint, a control without one leaves it raised. */
TEST_F(NastrTest, AHintedControlSetsTheRaisedHintDelayBack)
{
    ASSERT_TRUE(f->FormCreate(false));
    Podkl_Zaderjku_Podskazki();
    f->show();
    // The pointer moves below need a window that is really on the screen.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(f.get()));
    Ust_Zaderjku_Podskazki(zaderjka_podskazki_max);
    // Makes sure that this box has no hint; with one, the check that the delay stays raised would
    // mean nothing.
    ASSERT_TRUE(f->CheckBox_Pokaz_Knopki->toolTip().isEmpty());
    QTest::mouseMove(f->CheckBox_Pokaz_Knopki, QPoint(5, 5));
    EXPECT_EQ(Zaderjka_Podskazki(), zaderjka_podskazki_max);
    QTest::mouseMove(f->Button_Sbros, QPoint(5, 5));
    EXPECT_EQ(Zaderjka_Podskazki(), zaderjka_podskazki_std);
    QElapsedTimer t;
    // The hint comes up after a delay of its own, so the test polls for up to 3 s and goes on as
    // soon as it is visible.
    t.start();
    while (!QToolTip::isVisible() && t.elapsed() < 3000) QTest::qWait(10);
    EXPECT_EQ(QToolTip::text(), QStringLiteral("Стандартные настройки фона"));
    QToolTip::hideText();
    // The delay belongs to the whole application, so it is put back for the tests that run after
    // this one.
    Ust_Zaderjku_Podskazki(zaderjka_podskazki_std);
}
