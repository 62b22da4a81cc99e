/** @file zadan_dsp_okno_test.cpp The task dialog's window on the bundled line: opened through the console's
 *  hook, its buttons acting on becoming checked (by a click or by code), OK, Отмена, the list and Esc. */
#include "../dsp/dsp_liniya.h"

#include "console/zadan_dsp_okno.h"
#include "dsp/zadan_dsp.h"
#include "interlocking/komandi_pulta.h"

#include <QApplication>
#include <QKeyEvent>
#include <QPushButton>
#include <QRadioButton>

namespace pult::test {

using namespace Vid_Zadan;

class Okno_Zadan : public DSP_Liniya {
protected:
    std::unique_ptr<TForm_Zadan_DSP> okno;
    void SetUp() override
    {
        DSP_Liniya::SetUp();
        okno = std::make_unique<TForm_Zadan_DSP>();
    }
    void TearDown() override
    {
        okno.reset();
        DSP_Liniya::TearDown();
    }
    QRadioButton *Put(int nomer) const
    {
        for (int i = 0; i < kol_putei_dialoga; ++i)
            if (okno->Sostoyanie().nomer[static_cast<size_t>(i)] == nomer) return okno->Knopka_Puti(i);
        return nullptr;
    }
    int Vkl_Puti() const
    {
        int n = 0;
        for (int i = 0; i < kol_putei_dialoga; ++i) n += okno->Knopka_Puti(i)->isEnabled();
        return n;
    }
};

/** The junction, then Сургут, as the console's Shift+F-key opens them. */
TEST_F(Okno_Zadan, OpenedForTheJunctionThenSurgut)
{
    ASSERT_TRUE(Otkrit_Zadan_DSP);
    Otkrit_Zadan_DSP(7);
    EXPECT_TRUE(okno->isVisible());
    EXPECT_EQ(okno->windowTitle(), QStringLiteral("Задание для ДСП Ульт-Ягун"));
    EXPECT_EQ(Vkl_Puti(), 8);
    EXPECT_TRUE(okno->Knopka_Vida(PriemCh)->isChecked());
    EXPECT_TRUE(Put(1)->isChecked());
    EXPECT_EQ(Put(1)->text(), QStringLiteral(" I"));
    EXPECT_TRUE(okno->Knopka_Napr(0)->isVisibleTo(okno.get()));
    EXPECT_FALSE(okno->Knopka_Napr(0)->isEnabled());
    EXPECT_FALSE(okno->Knopka_Napr(1)->isEnabled());
    const int shirokoe = okno->width();
    Put(6)->click();
    okno->Knopka_Vida(OtprCh)->click();
    EXPECT_TRUE(okno->Knopka_Napr(1)->isEnabled());
    okno->Knopka_Napr(1)->click();
    EXPECT_TRUE(Put(1)->isChecked());
    for (int t : {8, 6, 4, 2}) EXPECT_FALSE(Put(t)->isEnabled()) << t;
    EXPECT_EQ(okno->Sostoyanie().Vspom1(), 1);
    // Checked by code: the rule acts all the same.
    okno->Knopka_Vida(PriemCh)->setChecked(true);
    for (int t : {8, 6, 4, 2}) EXPECT_TRUE(Put(t)->isEnabled()) << t;
    EXPECT_FALSE(okno->Knopka_Napr(1)->isEnabled());
    EXPECT_TRUE(okno->Knopka_Napr(1)->isChecked());

    Otkrit_Zadan_DSP(12);
    EXPECT_EQ(okno->windowTitle(), QStringLiteral("Задание для ДСП Сургут"));
    EXPECT_LT(okno->width(), shirokoe);
    EXPECT_FALSE(okno->Knopka_Napr(0)->isVisibleTo(okno.get()));
    EXPECT_TRUE(Put(101)->isChecked());
    EXPECT_EQ(Put(101)->text(), QStringLiteral(" IA"));
    EXPECT_TRUE(okno->Knopka_Vida(OtprCh)->isChecked());
    int vidi = 0;
    for (int v = 0; v < kol_vidov_zadan; ++v) vidi += okno->Knopka_Vida(v)->isEnabled();
    EXPECT_EQ(vidi, 3);
    EXPECT_FALSE(okno->Knopka_Puti(0)->isEnabled());
    EXPECT_TRUE(okno->Knopka_Puti(0)->text().isEmpty());
}

/** A click anywhere on a track button reaches it: nothing of the window lies over the buttons. */
TEST_F(Okno_Zadan, TrackButtonsTakeTheirClicks)
{
    Otkrit_Zadan_DSP(7);
    for (int i = 0; i < kol_putei_dialoga; ++i) {
        QRadioButton *k = okno->Knopka_Puti(i);
        for (const QPoint p : {QPoint(6, k->height() / 2), QPoint(k->width() - 4, k->height() / 2)}) {
            const QPoint v = k->mapTo(okno.get(), p);
            EXPECT_EQ(okno->childAt(v), k) << i << " at " << p.x();
        }
    }
}

/** Station 3 without trains: the answers of OK and Отмена, the list rebuilt at each opening. */
TEST_F(Okno_Zadan, OkCancelAndTheList)
{
    Otkrit_Zadan_DSP(3);
    okno->Knopka_Vida(OtprCh)->click();
    Put(3)->click();
    okno->findChild<QPushButton *>(QStringLiteral("ButtonOk"))->click();
    EXPECT_FALSE(okno->isVisible());
    ASSERT_EQ(porti.selektor.size(), 1);
    EXPECT_EQ(porti.selektor[0].tekst, QStringLiteral("Нечего отправлять с 3-го пути"));
    EXPECT_EQ(porti.selektor[0].ikona, Ikona_Okna::Oshibka);
    Otkrit_Zadan_DSP(3);
    okno->Knopka_Vida(PriemNCh)->click();
    Put(3)->click();
    okno->findChild<QPushButton *>(QStringLiteral("ButtonOk"))->click();
    EXPECT_EQ(porti.selektor.back().tekst, QStringLiteral("Задание принято"));
    Otkrit_Zadan_DSP(3);
    EXPECT_EQ(okno->Spisok(), QStringLiteral("Принять нечетный на 3-й путь\n"));
    // Each opening checks the station's default kind and track again: the same choice is made once more.
    EXPECT_TRUE(okno->Knopka_Vida(PriemCh)->isChecked());
    okno->Knopka_Vida(PriemNCh)->click();
    Put(3)->click();
    okno->findChild<QPushButton *>(QStringLiteral("ButtonOk"))->click();
    EXPECT_EQ(porti.selektor.back().tekst, QStringLiteral("Задание уже выполняется"));
    Otkrit_Zadan_DSP(3);
    okno->findChild<QPushButton *>(QStringLiteral("ButtonOtmena"))->click();
    EXPECT_FALSE(okno->isVisible());
    EXPECT_EQ(porti.selektor.back().tekst, QStringLiteral("Все задания отменены"));
    Otkrit_Zadan_DSP(3);
    EXPECT_EQ(okno->Spisok(), QStringLiteral("нет"));
    okno->findChild<QPushButton *>(QStringLiteral("ButtonOtmena"))->click();
    EXPECT_EQ(porti.selektor.back().tekst, QStringLiteral("Текущих заданий нет"));
}

/** A task that ends while the dialog is shown rebuilds its list; Esc and Закрыть only hide it. */
TEST_F(Okno_Zadan, RefreshEscAndClose)
{
    Slot(8).zadan_put = 4;
    Otkrit_Zadan_DSP(3);
    EXPECT_EQ(okno->Spisok(), QStringLiteral("Отправить четный с 4-го пути\n"));
    Slot(8).zadan_put = 0;
    ASSERT_TRUE(Obnov_Zadan_DSP);
    Obnov_Zadan_DSP();
    EXPECT_EQ(okno->Spisok(), QStringLiteral("нет"));
    QKeyEvent esc(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
    QApplication::sendEvent(okno.get(), &esc);
    EXPECT_FALSE(okno->isVisible());
    Otkrit_Zadan_DSP(3);
    okno->findChild<QPushButton *>(QStringLiteral("ButtonClose"))->click();
    EXPECT_FALSE(okno->isVisible());
    EXPECT_TRUE(porti.selektor.isEmpty());
    Otkrit_Zadan_DSP(2); // no duty officer: nothing
    EXPECT_FALSE(okno->isVisible());
}

} // namespace pult::test
