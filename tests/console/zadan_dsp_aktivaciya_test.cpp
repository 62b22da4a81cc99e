/** @file zadan_dsp_aktivaciya_test.cpp The task dialog beside the graph windows: its activation hides the
 *  normative and speed graphs and switches the console's hot keys off as the executed-movement graph's does; the
 *  hint of "Отмена" comes after the normal delay, also when the pointer comes from a graph. */
#include "../dsp/dsp_liniya.h"

#include "console/knopki_pulta.h"
#include "console/zadan_dsp_okno.h"
#include "graphs/gdp.h"
#include "graphs/graf_isp.h"
#include "graphs/kartinki.h"
#include "graphs/podkl_grafiki.h"
#include "graphs/speed.h"
#include "model/grafik_port.h"
#include "platform/qt/podskazki.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QMouseEvent>
#include <QPushButton>
#include <QTest>
#include <QToolTip>

namespace pult::test {

namespace {

template <class F>
bool Jdat_Okno(F usl, int ms)
{
    QElapsedTimer t;
    t.start();
    while (!usl() && t.elapsed() < ms) QTest::qWait(10);
    return usl();
}

} // namespace

class Zadan_I_Grafiki : public DSP_Liniya {
protected:
    void SetUp() override
    {
        DSP_Liniya::SetUp();
        if (IsSkipped()) return;
        Podkl_Zaderjku_Podskazki();
        mas_nastr.assign(24, 0);
        Grafiki() = TGrafiki{};
        gid = std::make_unique<TForm_Graf_Isp>();
        gdp = std::make_unique<TForm_GDP>();
        speed = std::make_unique<TForm_Speed>();
        Podkl_Grafiki(*gid, *gdp, *speed, [this] { ++otkl; });
        okno = std::make_unique<TForm_Zadan_DSP>();
        okno->Podkl_Aktivaciyu(gid.get());
    }
    void TearDown() override
    {
        QToolTip::hideText();
        Ust_Zaderjku_Podskazki(zaderjka_podskazki_std);
        okno.reset();
        speed.reset();
        gdp.reset();
        gid.reset();
        Ust_Port_Grafik(nullptr);
        DSP_Liniya::TearDown();
    }
    /** Opens the dialog for st and makes it the active window, as the key release after its opening does. */
    void Aktivirovat(int st)
    {
        Otkrit_Zadan_DSP(st);
        okno->activateWindow();
        ASSERT_TRUE(Jdat_Okno([&] { return okno->isActiveWindow(); }, 5000));
    }
    std::unique_ptr<TForm_Graf_Isp> gid;
    std::unique_ptr<TForm_GDP> gdp;
    std::unique_ptr<TForm_Speed> speed;
    std::unique_ptr<TForm_Zadan_DSP> okno;
    int otkl = 0; ///< times the console's hot keys were switched off
};

TEST_F(Zadan_I_Grafiki, ActivationHidesTheNormativeAndSpeedGraphsAndSwitchesTheHotKeysOff)
{
    for (TOkno_Grafika *pokazan : {static_cast<TOkno_Grafika *>(gdp.get()), static_cast<TOkno_Grafika *>(speed.get())}) {
        pokazan->Pokazat();
        ASSERT_TRUE(pokazan->isVisible());
        okno->hide();
        otkl = 0;
        Aktivirovat(3);
        EXPECT_FALSE(gdp->isVisible());
        EXPECT_FALSE(speed->isVisible());
        EXPECT_GE(otkl, 1);
    }
    // The executed-movement graph stays on screen beside the dialog.
    okno->hide();
    gid->Pokazat();
    Aktivirovat(7);
    EXPECT_TRUE(gid->isVisible());
    EXPECT_TRUE(okno->isVisible());
}

TEST_F(Zadan_I_Grafiki, CancelsHintComesAfterTheNormalDelayAlsoWhenThePointerComesFromAGraph)
{
    gid->Pokazat();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(gid.get()));
    // The pointer over the executed-movement graph raises the delay: no control's own hint comes up.
    QTest::mouseMove(gid->Pole(), QPoint(300, 200));
    QTest::mouseMove(gid->Pole(), QPoint(310, 205));
    EXPECT_EQ(Zaderjka_Podskazki(), zaderjka_podskazki_max);
    gid->hide();
    Aktivirovat(3);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(okno.get()));
    auto *otmena = okno->findChild<QPushButton *>(QStringLiteral("ButtonOtmena"));
    ASSERT_TRUE(otmena);
    // One move onto "Отмена" and the pointer rests: its hint comes up.
    QTest::mouseMove(otmena, QPoint(30, 12));
    EXPECT_EQ(Zaderjka_Podskazki(), zaderjka_podskazki_std);
    EXPECT_TRUE(Jdat_Okno([] { return QToolTip::isVisible(); }, 3000));
    EXPECT_EQ(QToolTip::text(), QStringLiteral("Отменить все задания"));
}

TEST_F(Zadan_I_Grafiki, AConsoleButtonSetsTheRaisedDelayBack)
{
    QWidget pult_okno;
    auto *shema = new QWidget(&pult_okno);
    shema->resize(1200, 800);
    TKnopki_Pulta knopki(&pult_okno, shema);
    knopki.Pokazat(true);
    pult_okno.resize(1200, 800);
    pult_okno.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&pult_okno));
    TKnopka_Pulta *k = knopki.Knopka(17);
    ASSERT_TRUE(k);
    Ust_Zaderjku_Podskazki(zaderjka_podskazki_max);
    QTest::mouseMove(k, QPoint(5, 5));
    EXPECT_EQ(Zaderjka_Podskazki(), zaderjka_podskazki_std);
    EXPECT_TRUE(Jdat_Okno([] { return QToolTip::isVisible(); }, 3000));
}

} // namespace pult::test
