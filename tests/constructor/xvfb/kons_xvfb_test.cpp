/** @file kons_xvfb_test.cpp The layout constructor on a real X server with no window manager, used as a person
 *  would: K on the console shows it and it takes the keyboard, a number typed into the walker and the up
 *  arrow walk the track, a click on a lamp of the diagram gives its lamp-table triple, Esc closes it.
 *
 * The test starts an Xvfb of its own; without Xvfb or xdotool on the machine the tests are skipped. */
#include "console/form1.h"
#include "form1_na_linii.h"
#include "console/nastr.h"
#include "console/shema_vidzhet.h"
#include "constructor/kons.h"
#include "constructor/kons_podkl.h"
#include "constructor/yadro/hodok.h"
#include "falsh_porty.h"
#include "model/globals.h"
#include "model/oshibka_programmi.h"
#include "model/pomoshniki.h"
#include "model/porty.h"
#include "model/sim_loop.h"
#include "model/zapusk.h"
#include "vremenny_katalog.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QLabel>
#include <QLineEdit>
#include <QProcess>
#include <QStandardPaths>
#include <QThread>
#include <QWindow>
#include <cstring>
#include <gtest/gtest.h>
#include <memory>

#include "x_server.h"

using namespace pult;
using namespace pult::test;

namespace {


/** A click of the left button at a point of the screen. */
void Klik(QPoint p)
{
    Xdotool({"mousemove", QString::number(p.x()), QString::number(p.y())});
    Xdotool({"click", "1"});
}


class Xvfb_Kons : public Form1_Na_Linii<> {
protected:
    void SetUp() override
    {
        if (!est_x) GTEST_SKIP() << "no Xvfb or xdotool here";
        ASSERT_NO_FATAL_FAILURE(Form1_Na_Linii::SetUp());
        test_rejim = true;
        ASSERT_NO_FATAL_FAILURE(Sozdat_S_Nastr());
        kons = std::make_unique<TForm_Kons>();
        TForm1::TOkna_Pulta okna;
        okna.kons = kons.get();
        form1->Podkl_Okna(okna);
        Podkl_Konstruktor(form1.get(), nastr.get(), kons.get());
        Start_Modeli();
        form1->show();
        ASSERT_TRUE(Aktivirovat(form1.get()));
    }
    void TearDown() override
    {
        kons.reset();
        Form1_Na_Linii::TearDown();
    }
    /** The screen point of the middle of a bar of the lamp table that the constructor's window leaves in view;
     *  lamp gets its slot. */
    QPoint Lampa_Na_Ekrane(int &lamp) const
    {
        const uint32_t bl = nach_data_graph_lamp();
        for (int i = 0; i < Dat(bl + 1); ++i) {
            const uint32_t t = bl + 2 + 3u * i;
            const size_t k = 3u * (Dat(bl) + i);
            if (Dat(t) == 0 || lamp_koord[k] == 0 || lamp_koord[k + 2] < 7 || lamp_koord[k + 2] > 45) continue;
            const QPoint p = form1->Image_mnem->mapToGlobal(
                QPoint(lamp_koord[k] + lamp_koord[k + 2] / 2, lamp_koord[k + 1] + 1));
            if (kons->frameGeometry().adjusted(-5, -5, 5, 5).contains(p)) continue;
            if (!form1->Image_mnem->visibleRegion().contains(form1->Image_mnem->mapFromGlobal(p))) continue;
            lamp = Dat(bl) + i;
            return p;
        }
        return {};
    }

    std::unique_ptr<TForm_Kons> kons;
};

} // namespace

TEST_F(Xvfb_Kons, KShowsTheConstructorThatTakesTheKeysTheWalkerAndTheClicks)
{
    Xdotool({"key", "k"});
    ASSERT_TRUE(Jdat([&] { return kons->isVisible() && QGuiApplication::focusWindow() == kons->windowHandle(); }));
    EXPECT_FALSE(sohranenie);
    EXPECT_FALSE(timer1_vkl);
    EXPECT_EQ(form1->Label2->text(), QStringLiteral("без сохранения"));

    // The walker: a section typed and Enter, then the up arrow steps in direction 1.
    Klik(kons->Edit6->mapToGlobal(kons->Edit6->rect().center()));
    ASSERT_TRUE(Jdat([&] { return kons->Edit6->hasFocus(); }));
    Xdotool({"key", "ctrl+a"});
    Xdotool({"type", "3"});
    Xdotool({"key", "Return"});
    ASSERT_TRUE(Jdat([&] { return kons->Label7->text() == QStringLiteral("0003h"); })) << kons->Label7->text().toStdString();
    const int sl = Sl_Sekz_Kons(3, 1);
    Xdotool({"key", "Up"});
    const QString jdem = sl == 0 ? QStringLiteral("Тупик") : Hex4(sl) + QLatin1Char('h');
    EXPECT_TRUE(Jdat([&] { return kons->Label7->text() == jdem; })) << kons->Label7->text().toStdString();

    // A click on a lamp of the diagram in lamp-data mode gives its triple of the lamp table.
    int lamp = -1;
    const QPoint p = Lampa_Na_Ekrane(lamp);
    ASSERT_GE(lamp, 0);
    const uint32_t t = nach_data_graph_lamp() + 2 + 3u * (lamp - Dat(nach_data_graph_lamp()));
    Klik(p);
    EXPECT_TRUE(Jdat([&] {
        return kons->Edit1->text() == QStringLiteral("%1,%2,%3,").arg(Dat(t), 7).arg(Dat(t + 1), 3).arg(Dat(t + 2), 3);
    })) << kons->Edit1->text().toStdString();
    EXPECT_EQ(vibr_stanz, 0) << "the click went to the constructor, not to the console";

    // Esc in the constructor closes it.
    ASSERT_TRUE(Aktivirovat(kons.get()));
    Xdotool({"key", "Escape"});
    EXPECT_TRUE(Jdat([&] { return !kons->isVisible(); }));
}
