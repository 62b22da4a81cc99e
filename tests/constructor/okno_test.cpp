/** @file okno_test.cpp The constructor on the program's windows: K, clicks on the diagram, the redraw that
 *  keeps saving off and touches no file, and a faulty data.dat that leaves the old line. */
#include "../display/fixtura.h"
#include "console/form1.h"
#include "form1_na_linii.h"
#include "console/nastr.h"
#include "console/shema_vidzhet.h"
#include "constructor/kons.h"
#include "constructor/kons_podkl.h"
#include "display/kartina.h"
#include "display/kompoziciya.h"
#include "display/lampi.h"
#include "falsh_porty.h"
#include "model/globals.h"
#include "model/porty.h"
#include "model/sim_loop.h"
#include "model/sohranenie.h"
#include "platform/qt/klavishi_vk.h"
#include "platform/sys/sistema.h"
#include "vremenny_katalog.h"

#include <QApplication>
#include <QCheckBox>
#include <QFile>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QRadioButton>
#include <gtest/gtest.h>
#include <memory>

namespace pult::test {

namespace {

/** The test-mode program on the bundled line in a working directory of its own, with a saved state and
 *  graph pictures of an earlier run beside it. */
class OknoKons : public Form1_Na_Linii<> {
protected:
    void SetUp() override
    {
        ASSERT_NO_FATAL_FAILURE(Form1_Na_Linii::SetUp());
        test_rejim = true;
        ASSERT_NO_FATAL_FAILURE(Sozdat_S_Nastr(false));
        kons = std::make_unique<TForm_Kons>();
        TForm1::TOkna_Pulta okna;
        okna.kons = kons.get();
        form1->Podkl_Okna(okna);
        // A saved state of this line, with a copy and a graph picture of an earlier run beside it.
        Sohr_Sostoyanie(true);
        ASSERT_TRUE(QFile::exists(kat.Put(QStringLiteral("Save.sav"))));
        kat.Zapisat(QStringLiteral("Save01.sav"), QByteArray(200, '\x33'));
        kat.Zapisat(QStringLiteral("GID.bmp"), QByteArray("gid", 3));
        zapis.Ochistit();
        Start_Modeli();
    }
    void Podkl() { Podkl_Konstruktor(form1.get(), nastr.get(), kons.get()); }
    void TearDown() override
    {
        kons.reset();
        Form1_Na_Linii::TearDown();
    }
    /** K on the console, the constructor hooked in first. */
    void K()
    {
        if (!kons->perezagruzka && test_rejim) Podkl();
        Najat(form1.get(), 'K', Qt::Key_K);
    }
    void Klik(QPoint p)
    {
        QMouseEvent e(QEvent::MouseButtonPress, QPointF(p), QPointF(p), Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(form1->Image_mnem, &e);
    }
    /** The diagram point of the middle of table lamp i (its first bar of code 7..45). */
    QPoint Seredina_Bara(int &lamp) const
    {
        const uint32_t bl = nach_data_graph_lamp();
        for (int i = 0; i < Dat(bl + 1); ++i) {
            const size_t k = 3u * (Dat(bl) + i);
            const uint32_t t = bl + 2 + 3u * i;
            if (Dat(t) != 0 && lamp_koord[k] != 0 && lamp_koord[k + 2] >= 7 && lamp_koord[k + 2] <= 45) {
                lamp = Dat(bl) + i;
                return {lamp_koord[k] + lamp_koord[k + 2] / 2, lamp_koord[k + 1] + 1};
            }
        }
        return {};
    }
    std::unique_ptr<TForm_Kons> kons;
};

TEST_F(OknoKons, KTurnsSavingOffPausesAndTogglesTheWindow)
{
    ASSERT_TRUE(timer1_vkl);
    K();
    EXPECT_FALSE(sohranenie);
    EXPECT_EQ(form1->Label2->text(), QStringLiteral("без сохранения"));
    EXPECT_FALSE(timer1_vkl);
    EXPECT_TRUE(kons->isVisible());
    EXPECT_TRUE(kons->kons_aktiv);
    // K and Esc in the constructor close it; K on the console opens it again.
    Najat(kons->Edit1, 'K', Qt::Key_K);
    EXPECT_FALSE(kons->isVisible());
    EXPECT_TRUE(kons->Edit1->text().isEmpty());
    K();
    EXPECT_TRUE(kons->isVisible());
    Najat(kons.get(), VK::Escape, Qt::Key_Escape);
    EXPECT_FALSE(kons->isVisible());
}

TEST_F(OknoKons, WithoutTestModeKDoesNothing)
{
    test_rejim = false;
    Podkl();
    EXPECT_FALSE(kons->perezagruzka);
    Najat(form1.get(), 'K', Qt::Key_K);
    EXPECT_FALSE(kons->isVisible());
    EXPECT_TRUE(sohranenie);
    EXPECT_TRUE(timer1_vkl);
}

TEST_F(OknoKons, ClicksOnTheDiagramGoToTheShownConstructor)
{
    int lamp = -1;
    const QPoint p = Seredina_Bara(lamp);
    ASSERT_GE(lamp, 0);
    const size_t k = 3u * lamp;
    const uint32_t t = nach_data_graph_lamp() + 2 + 3u * (lamp - Dat(nach_data_graph_lamp()));
    K();
    const uint8_t slot0 = sost_lamp[0];
    Klik(p);
    EXPECT_EQ(kons->Edit1->text(), QStringLiteral("%1,%2,%3,").arg(Dat(t), 7).arg(Dat(t + 1), 3).arg(Dat(t + 2), 3));
    EXPECT_EQ(Pix(image_mnem, lamp_koord[k] + 2, lamp_koord[k + 1] + 1), Ind::Svetlo);
    EXPECT_EQ(sost_lamp[0], slot0) << "no lamp slot is borrowed to paint the glyph";
    Klik(QPoint(2, 2)); // the background
    EXPECT_EQ(kons->Edit1->text().size(), 16);
    kons->RadioButton2->setChecked(true);
    kons->Edit1->clear();
    Klik(p);
    EXPECT_EQ(kons->Edit1->text(), QStringLiteral("%1, ").arg(lamp));
    EXPECT_EQ(sost_lamp[lamp], Lamp::Svetlo);
    // Hidden, the constructor takes no click.
    kons->hide();
    Klik(p);
    EXPECT_EQ(kons->Edit1->text(), QStringLiteral("%1, ").arg(lamp));
}

TEST_F(OknoKons, TheBoxesForAllLampsAndAllSectionsExcludeEachOther)
{
    K();
    kons->CheckBox1->click();
    EXPECT_EQ(sost_lamp[kol_lamp - 1], Lamp::Svetlo);
    kons->CheckBox2->click();
    EXPECT_FALSE(kons->CheckBox1->isChecked());
    EXPECT_TRUE(kons->CheckBox2->isChecked());
    EXPECT_EQ(sost_sekz[kol_sekz - 1], 4);
    // Every lamp went dark with the first box, then the sections' lamps lit with the second.
    int svetlo = 0;
    for (int i = 0; i < kol_lamp; ++i) svetlo += sost_lamp[i] == Lamp::Svetlo;
    EXPECT_GT(svetlo, 0);
    EXPECT_LT(svetlo, kol_lamp);
    kons->CheckBox3->click();
    EXPECT_FALSE(kons->CheckBox2->isChecked());
    EXPECT_EQ(sost_sekz[kol_sekz - 1], 0);
    for (size_t i = 1; i < Strel.Count(); ++i) ASSERT_EQ(Strel.Item(i).polojenie, 1) << i;
    kons->CheckBox3->click();
    for (size_t i = 1; i < Strel.Count(); ++i) ASSERT_EQ(Strel.Item(i).polojenie, 0) << i;
}

TEST_F(OknoKons, TheFieldsMarkWhatTheyChooseAndStayInTheirRanges)
{
    K();
    kons->Edit2->setValue(200);
    EXPECT_EQ(kons->Label2->text(), QStringLiteral("00C8h"));
    EXPECT_EQ(sost_lamp[200], Lamp::Krasn);
    kons->Edit2->setValue(201);
    EXPECT_EQ(sost_lamp[200], Lamp::Svetlo) << "the lamp chosen before stays light yellow";
    EXPECT_EQ(sost_lamp[201], Lamp::Krasn);
    kons->Edit3->setValue(0x10);
    EXPECT_EQ(kons->Label3->text(), QStringLiteral("0010h"));
    EXPECT_EQ(sost_sekz[0x10], 3);
    // Numbers beyond the tables are not taken.
    kons->Edit2->setValue(kol_lamp + 5);
    EXPECT_EQ(kons->Edit2->value(), kol_lamp - 1);
    kons->Edit3->setValue(0);
    EXPECT_EQ(kons->Edit3->value(), 1);
    kons->Edit5->setValue(0);
    EXPECT_EQ(kons->Edit5->value(), 1);
    kons->Edit5->setValue(Zagolovok(1) + 1);
    EXPECT_EQ(kons->Edit5->value(), Zagolovok(1));
    kons->Edit6->setValue(kol_sekz);
    EXPECT_EQ(kons->Edit6->value(), kol_sekz - 1);
    // A double click clears the output field.
    kons->Edit1->setText(QStringLiteral("123, "));
    QMouseEvent dvoinoi(QEvent::MouseButtonDblClick, QPointF(5, 5), QPointF(5, 5), Qt::LeftButton, Qt::LeftButton,
                        Qt::NoModifier);
    QApplication::sendEvent(kons->Edit1, &dvoinoi);
    EXPECT_TRUE(kons->Edit1->text().isEmpty());
}

TEST_F(OknoKons, TheRedrawChecksTheLineKeepsSavingOffAndWritesNothing)
{
    K();
    kons->CheckBox2->click(); // every section locked: the damage that must never reach Save.sav
    const QStringList bilo = kat.Snimok();
    kons->Button1Click();
    EXPECT_EQ(kons->windowTitle(), QStringLiteral("Конструктор")) << kons->Edit1->text().toStdString();
    const uint32_t bl = nach_data_graph_lamp();
    for (int n = Dat(bl); n < Dat(bl) + Dat(bl + 1); ++n) ASSERT_EQ(sost_lamp[n], 0) << n;
    EXPECT_FALSE(sohranenie);
    EXPECT_EQ(form1->Label2->text(), QStringLiteral("без сохранения"));
    EXPECT_FALSE(kons->CheckBox2->isChecked());
    form1->FormClose();
    EXPECT_EQ(kat.Snimok(), bilo);
}

TEST_F(OknoKons, AFaultyDataFileLeavesTheOldLineAndPicture)
{
    K();
    const QImage kartina = image_mnem.copy();
    const int lamp = kol_lamp, sekz = kol_sekz;
    kat.Zapisat(QStringLiteral("data.dat"), QByteArray("[Data_Graph_Fragm]\n1,x\n"));
    kons->Button1Click();
    EXPECT_FALSE(zapis.okna.empty());
    EXPECT_EQ(kol_lamp, lamp);
    EXPECT_EQ(kol_sekz, sekz);
    EXPECT_EQ(image_mnem, kartina);
    EXPECT_FALSE(oshibka_dat);
    EXPECT_EQ(kons->windowTitle(), QStringLiteral("Конструктор"));
    // A picture that fails, or a composition that fails after the data was read: the old line, its picture
    // and its state come back too.
    kat.Skopirovat(QStringLiteral(PULT_DATA "/data.dat"), QStringLiteral("data.dat"));
    kons->CheckBox2->click(); // every section locked: the running state that must come back
    const QImage zamknuto = image_mnem.copy();
    save_stream = QByteArray("the image of the running state");
    for (bool chitaetsya : {false, true}) {
        SCOPED_TRACE(chitaetsya ? "a composition that fails after the data passed" : "no picture at all");
        zapis.Ochistit();
        if (chitaetsya) {
            kat.Skopirovat(QStringLiteral(PULT_DATA "/Pult.bmp"), QStringLiteral("Pult.bmp"));
            nastr->sostavit = [] {
                image_mnem = Novaya_Kartina(5, 5);
                oshibka_dat = true;
                porty.soobsh->Pokazat(Vid_Okna::Svoe, QStringLiteral("Ошибка данных"), QStringLiteral("composition"));
                return false;
            };
        } else {
            kat.Zapisat(QStringLiteral("Pult.bmp"), QByteArray("BMnot a picture"));
        }
        EXPECT_FALSE(Perezagruzit_Liniyu(form1.get(), nastr.get()));
        EXPECT_FALSE(zapis.okna.empty());
        EXPECT_EQ(image_mnem, zamknuto);
        EXPECT_EQ(kol_lamp, lamp);
        EXPECT_EQ(sost_sekz[1], 4);
        EXPECT_EQ(save_stream, QByteArray("the image of the running state"));
        EXPECT_FALSE(oshibka_dat);
    }
}

} // namespace

} // namespace pult::test
