/** @file formir_menu_test.cpp The formation menu: its captions, order and grouping, the train each item forms, and
 *  the destination chooser "Станция назначения" on its own and inside a formation at Сургут. */
#include "../traffic/formir_liniya.h"
#include "console/glavnoe_menu.h"
#include "console/menu_formir.h"
#include "console/stanz_nazn.h"

#include <QAction>
#include <QMainWindow>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>
#include <functional>

using namespace pult;
using namespace pult::test;

namespace {

/** Runs deistvie inside the next modal loop, once it is open. */
void V_Okne(std::function<void()> deistvie)
{
    // A zero timer only queues the action, so call this before the call that opens the window. The
    // action has to close that window itself, otherwise the blocked call does not return.
    QTimer::singleShot(0, [deistvie] { deistvie(); });
}

/** The chooser's control by its name. */
template <class T = QRadioButton> T *Ctrl(const QWidget &w, const char *imya)
{
    T *c = w.findChild<T *>(QString::fromLatin1(imya));
    // EXPECT and not ASSERT, because ASSERT cannot be used in a function that returns a value.
    // With a wrong name the failure is reported and the null pointer still goes back to the
    // caller.
    EXPECT_NE(c, nullptr) << imya;
    return c;
}

// A separator is an action too and would appear here as an empty string, so comparing the whole
// list also checks that there is none.
QStringList Podpisi(const QMenu *m)
{
    QStringList t;
    for (const QAction *a : m->actions()) t << a->text();
    return t;
}

TEST(FormirMenu, CaptionsOrderAndGroupingOfTheBar)
{
    // vis_menu is a global that outlives a test, so it is put back to zero before the menu is
    // built.
    vis_menu = 0;
    QMainWindow okno;
    okno.setCentralWidget(new QWidget);
    TGlavnoe_Menu m(&okno);
    EXPECT_EQ(m.N[5]->text(), QStringLiteral("Сформировать..."));
    EXPECT_EQ(m.N[4]->text(), QStringLiteral("Ограничения скорости"));
    EXPECT_FALSE(m.N[4]->isEnabled());
    EXPECT_EQ(Podpisi(m.N5), (QStringList{"по Нижневартовску-I...", "по Ингуягуну...", "по Сургуту..."}));
    const QStringList k_linii = {"локомотив резервом", "груженый состав", "порожний состав", "груженый налив",
                                 "порожний налив", "порожнюю вертушку из платформ",
                                 "порожнюю вертушку из полувагонов"};
    // Differs from the other two ends only in the last two items: loaded sets here, empty ones
    // there.
    const QStringList surgut = {"локомотив резервом", "груженый состав", "порожний состав", "груженый налив",
                                "порожний налив", "груженую вертушку из платформ с щебнем",
                                "груженую вертушку из полувагонов с трубами"};
    const QList<QAction *> podmenu = m.N5->actions();
    ASSERT_EQ(podmenu.size(), 3);
    const QStringList ozhid[3] = {k_linii, k_linii, surgut};
    std::vector<std::pair<int, int>> vizovi;
    m.sformirovat = [&](int d, int i) { vizovi.emplace_back(d, i); };
    for (int d = 0; d < 3; ++d) {
        ASSERT_NE(podmenu[d]->menu(), nullptr);
        EXPECT_EQ(Podpisi(podmenu[d]->menu()), ozhid[d]) << d;
        for (const QAction *a : podmenu[d]->menu()->actions()) EXPECT_TRUE(a->shortcut().isEmpty());
        // Triggers a different row in each submenu, so a swapped or fixed argument would show. For
        // d = 0 this is index 2, the third item, and the callback must get the 1-based pair {1,
        // 3}.
        podmenu[d]->menu()->actions().at(d + 2)->trigger();
    }
    EXPECT_EQ(vizovi, (std::vector<std::pair<int, int>>{{1, 3}, {2, 4}, {3, 5}}));
}

TEST(FormirMenu, EachItemsFormation)
{
    // One row for each of seven items at three ends. The leading text stays blank because the
    // comparison leaves it out. A last value of 0, found only in the rows of end 3, leaves the
    // destination open; the tests below show the chooser being asked for items 1 and 2 there.
    struct {
        int d, i;
        TMenu_Formir m;
    } sluchai[] = {
        {1, 1, {"", 1, 4, 1, 3, 1, 12}},  {1, 2, {"", 1, 1, 1, 0, 1, 19}},   {1, 3, {"", 1, 1, 1, 1, 1, 19}},
        {1, 4, {"", 1, 1, 1, 4, 1, 19}},  {1, 5, {"", 1, 1, 1, 7, 1, 19}},   {1, 6, {"", 1, 1, 1, 8, 1, 19}},
        {1, 7, {"", 1, 1, 1, 9, 1, 19}},  {2, 1, {"", 13, 4, 1, 3, 14, 12}}, {2, 2, {"", 13, 1, 1, 0, 14, 19}},
        {2, 3, {"", 13, 1, 1, 1, 14, 19}}, {2, 4, {"", 13, 1, 1, 4, 14, 19}}, {2, 5, {"", 13, 1, 1, 7, 14, 19}},
        {2, 6, {"", 13, 1, 1, 8, 14, 19}}, {2, 7, {"", 13, 1, 1, 9, 14, 19}}, {3, 1, {"", 12, 4, 0, 3, 12, 0}},
        {3, 2, {"", 12, 1, 0, 0, 19, 0}},  {3, 3, {"", 12, 1, 0, 1, 19, 0}},  {3, 4, {"", 12, 1, 0, 4, 19, 0}},
        {3, 5, {"", 12, 1, 0, 7, 19, 0}},  {3, 6, {"", 12, 1, 0, 5, 19, 0}},  {3, 7, {"", 12, 1, 0, 6, 19, 0}},
    };
    for (const auto &s : sluchai) {
        const TMenu_Formir *m = Menu_Formir(s.d, s.i);
        ASSERT_NE(m, nullptr);
        EXPECT_EQ(std::tie(m->stanz, m->vid, m->napr, m->sostav, m->otkuda, m->kuda),
                  std::tie(s.m.stanz, s.m.vid, s.m.napr, s.m.sostav, s.m.otkuda, s.m.kuda))
            << s.d << "." << s.i;
    }
    // Pairs outside the ranges 1 to 3 and 1 to 7 have no table entry and give 0 in place of a
    // train id.
    for (auto [d, i] : {std::pair{0, 1}, {4, 1}, {1, 0}, {1, 8}, {-1, -1}}) {
        EXPECT_EQ(Menu_Formir(d, i), nullptr);
        EXPECT_EQ(Formir_Iz_Menu(d, i), 0u);
    }
}

TEST(StanzNazn, ButtonsTagsAndTheChoiceKeptBetweenUses)
{
    TForm_Stanz_Nazn w;
    EXPECT_EQ(w.windowTitle(), QStringLiteral("Станция назначения"));
    EXPECT_EQ(w.size(), QSize(170, 244));
    const QRadioButton *k[] = {Ctrl(w, "RadioButton1"), Ctrl(w, "RadioButton2"), Ctrl(w, "RadioButton3"), Ctrl(w, "RadioButton4"),
                               Ctrl(w, "RadioButton5"), Ctrl(w, "RadioButton6"), Ctrl(w, "RadioButton7"), Ctrl(w, "RadioButton8")};
    // In the order RadioButton1 to RadioButton8. The tag is the number Vibor returns and does not
    // follow the position: the sixth button carries 15.
    const struct {
        const char *imya;
        int tag;
        bool vkl;
    } ozhid[8] = {{"Нижневартовск-I", 1, true}, {"Мегион", 3, false},  {"Лангепас", 5, false},
                  {"Ульт-Ягун", 7, false},      {"Ноябрьск", 14, true}, {"Пурпе", 15, true},
                  {"Коротчаево", 17, true},     {"Новый Уренгой", 18, true}};
    for (int i = 0; i < 8; ++i) {
        EXPECT_EQ(k[i]->text(), QString::fromUtf8(ozhid[i].imya));
        EXPECT_EQ(k[i]->property("tag").toInt(), ozhid[i].tag);
        EXPECT_EQ(k[i]->isEnabled(), ozhid[i].vkl) << i;
        // The eighth button lands at 16 + 24 * 7 = 184, one more step above "ОК" at 208.
        EXPECT_EQ(k[i]->geometry().topLeft(), QPoint(24, 16 + 24 * i));
        EXPECT_EQ(k[i]->isChecked(), i == 0);
    }
    EXPECT_EQ(Ctrl<QPushButton>(w, "Button1")->text(), QStringLiteral("ОК"));
    EXPECT_EQ(Ctrl<QPushButton>(w, "Button1")->geometry().topLeft(), QPoint(48, 208));

    V_Okne([&] { Ctrl<QPushButton>(w, "Button1")->click(); }); // "ОК" the first time: Нижневартовск-I
    EXPECT_EQ(w.Vibor(), 1);
    V_Okne([&] {
        Ctrl(w, "RadioButton6")->click();
        Ctrl<QPushButton>(w, "Button1")->click();
    });
    EXPECT_EQ(w.Vibor(), 15);
    V_Okne([&] { Ctrl<QPushButton>(w, "Button1")->click(); }); // the last choice is offered again
    EXPECT_EQ(w.Vibor(), 15);
    V_Okne([&] { w.close(); }); // the close box
    // Closing gives 0 whatever button is checked, and no tag is 0, so the caller can tell it from
    // a choice. The last chosen button stays checked for the next use.
    EXPECT_EQ(w.Vibor(), 0);
    EXPECT_EQ(w.Tag(), 0);
    EXPECT_TRUE(Ctrl(w, "RadioButton6")->isChecked());
}

/** The menu items on the bundled line with the real chooser. */
class FormirMenuLiniya : public Formir {
protected:
    TForm_Stanz_Nazn vibor;
    int pokazano = 0;
    std::function<void()> v_okne; ///< what the trainee does in the chooser

    void SetUp() override
    {
        Formir::SetUp();
        pokazano = 0;
        // v_okne is read when the chooser is asked for, not here, so a test may set it after
        // SetUp. It is queued before Vibor, which blocks until the window closes.
        Ust_Vibor_Nazn([this] {
            ++pokazano;
            V_Okne(v_okne);
            return vibor.Vibor();
        });
    }
};

TEST_F(FormirMenuLiniya, SurgutFreightGoesWhereTheChooserSays)
{
    v_okne = [this] {
        Ctrl(vibor, "RadioButton6")->click(); // Пурпе
        Ctrl<QPushButton>(vibor, "Button1")->click();
    };
    const uint32_t id = Formir_Iz_Menu(3, 2);
    ASSERT_NE(id, 0u);
    EXPECT_EQ(pokazano, 1);
    const TRec_Poezd *p = Poezd.Find_po_id(id);
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(p->vid_sostav, 1);
    EXPECT_EQ(p->napr, 0);
    EXPECT_EQ(p->tip_sostav, 0);
    // 19 comes from the item's row in the table above, 15 from the button clicked in the chooser.
    EXPECT_EQ(p->stanz_formir, 19);
    EXPECT_EQ(p->stanz_naznach, 15);
    EXPECT_EQ(p->sekz_gol, 312);
    // Only parity and range are fixed: 2802, 2804 and so on up to 2850 all pass.
    EXPECT_EQ(p->nom_poezd % 2, 0);
    EXPECT_GE(p->nom_poezd, 2802);
    EXPECT_LE(p->nom_poezd, 2850);
}

TEST_F(FormirMenuLiniya, ClosingTheChooserFormsNothingAndShowsNothing)
{
    v_okne = [this] { vibor.close(); };
    const size_t bilo = Poezd.Count();
    EXPECT_EQ(Formir_Iz_Menu(3, 1), 0u);
    EXPECT_EQ(pokazano, 1);
    EXPECT_EQ(Poezd.Count(), bilo);
    EXPECT_TRUE(porti.okna.isEmpty());
    EXPECT_TRUE(porti.selektor.isEmpty());
}

TEST_F(FormirMenuLiniya, ARefusedFormationNeverShowsTheChooser)
{
    // Set although the window is not expected: if it did open, it would be closed and counted, and
    // the test would fail instead of hanging in the modal loop.
    v_okne = [this] { Ctrl<QPushButton>(vibor, "Button1")->click(); };
    Zanyat(311);
    EXPECT_EQ(Formir_Iz_Menu(3, 2), 0u);
    EXPECT_EQ(pokazano, 0);
    EXPECT_EQ(Oshibki(), QStringList{QStringLiteral("Формирование невозможно, т.к. занят подход")});
}

TEST_F(FormirMenuLiniya, ApproachTakenWhileTheChooserIsOpenRefusesAfterIt)
{
    v_okne = [this] {
        Zanyat(311); // a train reached the approach while the trainee was choosing
        Ctrl<QPushButton>(vibor, "Button1")->click();
    };
    const size_t bilo = Poezd.Count();
    // The approach was free when the item was chosen, so the chooser opened. The refusal shows
    // that the approach is checked again after the answer.
    EXPECT_EQ(Formir_Iz_Menu(3, 2), 0u);
    EXPECT_EQ(pokazano, 1);
    EXPECT_EQ(Poezd.Count(), bilo);
    EXPECT_EQ(Oshibki(), QStringList{QStringLiteral("Формирование невозможно, т.к. занят подход")});
}

TEST_F(FormirMenuLiniya, OtherEndsNeverAsk)
{
    for (auto [d, i] : {std::pair{1, 2}, {2, 1}}) {
        // Repeats the set-up so that each end starts with pokazano at 0. v_okne stays empty
        // because these two rows already name their destinations, 19 and 12.
        SetUp();
        EXPECT_NE(Formir_Iz_Menu(d, i), 0u) << d;
        EXPECT_EQ(pokazano, 0);
    }
}

} // namespace
