/** @file test_podskazki.cpp The application's hint delay: raised, no control's hint comes up; a control that sets
 *  it back on a pointer move shows its hint after the normal delay. */
#include "platform/qt/podskazki.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QPushButton>
#include <QTest>
#include <QToolTip>
#include <gtest/gtest.h>

using namespace pult;

namespace {

/** Lets the program work until usl holds, at most ms. */
template <class F>
bool Jdat(F usl, int ms)
{
    QElapsedTimer t;
    t.start();
    while (!usl() && t.elapsed() < ms) QTest::qWait(10);
    return usl();
}

class Podskazki : public ::testing::Test {
protected:
    void SetUp() override
    {
        Podkl_Zaderjku_Podskazki();
        okno.resize(300, 100);
        a.setGeometry(10, 10, 100, 30);
        b.setGeometry(150, 10, 100, 30);
        a.setToolTip(QStringLiteral("подсказка А"));
        b.setToolTip(QStringLiteral("подсказка Б"));
        okno.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&okno));
    }
    void TearDown() override
    {
        QToolTip::hideText();
        Ust_Zaderjku_Podskazki(zaderjka_podskazki_std);
    }
    QWidget okno;
    QPushButton a{&okno}, b{&okno};
};

} // namespace

TEST_F(Podskazki, TheNormalDelayShowsAHint)
{
    EXPECT_EQ(Zaderjka_Podskazki(), zaderjka_podskazki_std);
    QTest::mouseMove(&a, QPoint(20, 10));
    EXPECT_TRUE(Jdat([] { return QToolTip::isVisible(); }, 3000));
    EXPECT_EQ(QToolTip::text(), QStringLiteral("подсказка А"));
}

TEST_F(Podskazki, ARaisedDelayShowsNoHintUntilAControlSetsItBack)
{
    Ust_Zaderjku_Podskazki(zaderjka_podskazki_max);
    QTest::mouseMove(&a, QPoint(20, 10));
    EXPECT_FALSE(Jdat([] { return QToolTip::isVisible(); }, 1200));
    // One move onto the control that sets the delay back, and the pointer rests: its hint comes up.
    Vosst_Zaderjku_Nad(&b);
    QTest::mouseMove(&b, QPoint(20, 10));
    EXPECT_EQ(Zaderjka_Podskazki(), zaderjka_podskazki_std);
    EXPECT_TRUE(Jdat([] { return QToolTip::isVisible(); }, 3000));
    EXPECT_EQ(QToolTip::text(), QStringLiteral("подсказка Б"));
}

TEST_F(Podskazki, SettingBackLeavesANormalOrShorterDelayAlone)
{
    Ust_Zaderjku_Podskazki(200);
    EXPECT_FALSE(Vosst_Zaderjku_Podskazki());
    EXPECT_EQ(Zaderjka_Podskazki(), 200);
    Ust_Zaderjku_Podskazki(-5);
    EXPECT_EQ(Zaderjka_Podskazki(), 0);
    Ust_Zaderjku_Podskazki(zaderjka_podskazki_max);
    EXPECT_TRUE(Vosst_Zaderjku_Podskazki());
    EXPECT_EQ(Zaderjka_Podskazki(), zaderjka_podskazki_std);
}
