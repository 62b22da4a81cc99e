/** @file glavnoe_menu_test.cpp The main menu: items, the auto-hiding bar, "Свернуть"/"Закрыть" at the right end,
 *  and the bar shown for good in a bordered window. */
#include "console/glavnoe_menu.h"

#include <QAction>
#include <QMainWindow>
#include <QMenuBar>
#include <gtest/gtest.h>

using namespace pult;

namespace {

struct MenuTest : ::testing::Test {
    void SetUp() override
    {
        // GoogleTest builds a new fixture and window for each test, but vis_menu is global and
        // would keep the height left by the previous one.
        vis_menu = 0;
        okno.setCentralWidget(new QWidget);
        // The fixed 500 is the base of the height checks: 500 while the bar hides itself, 500 +
        // vis_menu while it is kept.
        okno.setFixedSize(800, 500);
    }
    QMainWindow okno;
};

TEST_F(MenuTest, AutoHidingBarOfABorderedWindow)
{
    TGlavnoe_Menu m(&okno);
    okno.show();
    m.Pervaya_Kompoziciya(false, false, false, 1080, 300);
    ASSERT_GT(vis_menu, 0);
    EXPECT_FALSE(m.Pokazano());
    EXPECT_EQ(okno.height(), 500);
    m.Mysh(40, false);
    EXPECT_FALSE(m.Pokazano());
    // Row 15 opens the bar and row 40 does not. Once it is open its own height decides: with
    // vis_menu at 22, row 21 would keep it and row 22 would hide it.
    m.Mysh(15, false);
    EXPECT_TRUE(m.Pokazano());
    for (int i = 1; i <= 7; ++i) EXPECT_TRUE(m.N[i]->isVisible()) << i;
    EXPECT_FALSE(m.N[9]->isVisible()); // "Свернуть" and "Закрыть" only without a border
    EXPECT_TRUE(m.bar->isVisible());
    EXPECT_EQ(m.bar->geometry().top(), 0);
    m.Mysh(vis_menu - 1, false); // still on the bar
    EXPECT_TRUE(m.Pokazano());
    m.Mysh(vis_menu, false);
    EXPECT_FALSE(m.Pokazano());
    EXPECT_FALSE(m.bar->isVisible());
}

TEST_F(MenuTest, BorderlessBarHasMinimiseAndCloseAtTheRightEnd)
{
    // Set before the window is shown, because changing window flags in Qt hides a widget that is
    // already visible.
    okno.setWindowFlag(Qt::FramelessWindowHint, true);
    TGlavnoe_Menu m(&okno);
    int svernuto = 0, zakrito = 0;
    m.svernut = [&] { ++svernuto; };
    m.zakrit = [&] { ++zakrito; };
    okno.show();
    m.Pervaya_Kompoziciya(true, true, false, 1080, 1080); // the check box does not hold a borderless bar
    m.Mysh(0, true);
    ASSERT_TRUE(m.Pokazano());
    EXPECT_TRUE(m.N[9]->isVisible());
    EXPECT_TRUE(m.N[10]->isVisible());
    EXPECT_EQ(m.N[9]->text(), QStringLiteral("Свернуть"));
    EXPECT_EQ(m.N[10]->text(), QStringLiteral("Закрыть"));
    QWidget *ugol = m.bar->cornerWidget(Qt::TopRightCorner);
    ASSERT_NE(ugol, nullptr);
    EXPECT_GT(ugol->geometry().left(), m.bar->width() / 2);
    m.N[9]->trigger();
    m.N[10]->trigger();
    EXPECT_EQ(svernuto, 1);
    EXPECT_EQ(zakrito, 1);
    m.Mysh(200, true);
    EXPECT_FALSE(m.Pokazano());
}

TEST_F(MenuTest, AlwaysShownInABorderedWindowWhenAsked)
{
    TGlavnoe_Menu m(&okno);
    okno.show();
    m.Pervaya_Kompoziciya(false, true, false, 1080, 300);
    EXPECT_TRUE(m.Pokazano());
    // The window grows by the height of the bar, so the central widget moves down without losing
    // rows.
    EXPECT_EQ(okno.height(), 500 + vis_menu);
    EXPECT_EQ(okno.centralWidget()->geometry().top(), vis_menu);
    m.Mysh(300, true);
    EXPECT_TRUE(m.Pokazano());
    // Switching off must give back exactly the rows that were added, and switching on again must
    // add them only once.
    m.Ne_Skrivat(false, false);
    EXPECT_FALSE(m.Pokazano());
    EXPECT_EQ(okno.height(), 500);
    m.Ne_Skrivat(true, false);
    EXPECT_TRUE(m.Pokazano());
    EXPECT_EQ(okno.height(), 500 + vis_menu);
}

TEST_F(MenuTest, ItemsInOrder)
{
    TGlavnoe_Menu m(&okno);
    // The blank first entry keeps the index equal to that of N, whose items are checked from 1.
    const char *teksti[] = {"", "ГИД", "НГДП", "Справка...", "Ограничения скорости", "Сформировать...", "Настройки", "?"};
    for (int i = 1; i <= 7; ++i) EXPECT_EQ(m.N[i]->text(), QString::fromUtf8(teksti[i])) << i;
    EXPECT_FALSE(m.N[4]->isEnabled());
    int nastr = 0;
    m.nastroiki = [&] { ++nastr; };
    m.N[6]->trigger();
    EXPECT_EQ(nastr, 1);
}

} // namespace

TEST_F(MenuTest, TakingTheBarAwayWorksWhateverItsHeight)
{
    TGlavnoe_Menu m(&okno);
    okno.show();
    m.Pervaya_Kompoziciya(false, false, false, 1080, 300);
    // A bar taller than the 20 rows the reports used to pass.
    vis_menu = 34;
    m.Mysh(0, false);
    ASSERT_TRUE(m.Pokazano());
    // Row 20 lies inside a bar of 34 rows and leaves it open, so passing a fixed row cannot be
    // relied on to hide it. Ubrat needs no row.
    m.Mysh(20, false);
    EXPECT_TRUE(m.Pokazano());
    m.Ubrat(false);
    EXPECT_FALSE(m.Pokazano());
    // Hidden already, or shown for good: nothing changes.
    m.Ubrat(false);
    EXPECT_FALSE(m.Pokazano());
}

TEST_F(MenuTest, TheReportShortcutsWorkWithTheBarHidden)
{
    TGlavnoe_Menu m(&okno);
    QList<int> otcheti;
    m.spravka = [&](int n) { otcheti << n; };
    okno.show();
    m.Pervaya_Kompoziciya(false, false, false, 1080, 300);
    ASSERT_FALSE(m.Pokazano());
    // The window carries the three report actions with their shortcuts.
    QStringList klavishi;
    // The actions belong to the window itself, because Qt does not fire the shortcut of an action
    // whose only widget is hidden. Their order matches the report numbers 1 to 3.
    for (QAction *a : okno.actions()) {
        klavishi << a->shortcut().toString();
        a->trigger();
    }
    EXPECT_EQ(klavishi, (QStringList{"Alt+F1", "Alt+F2", "Alt+F3"}));
    EXPECT_EQ(otcheti, (QList<int>{1, 2, 3}));
}
