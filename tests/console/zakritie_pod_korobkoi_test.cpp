/** @file zakritie_pod_korobkoi_test.cpp Esc while a step is suspended under a selector box: the program ends at
 *  once, before the box is answered, with the state as the last whole step left it written to "Save.sav"; the rest
 *  of the suspended step never comes before the end, no step runs after it, and the next start resumes from the
 *  state written. */
#include "form1_na_linii.h"
#include "model/globals.h"
#include "model/sim_loop.h"
#include "model/sohranenie.h"
#include "model/zapusk.h"
#include "platform/qt/klavishi_vk.h"
#include "platform/qt/selektor.h"

#include <QApplication>
#include <QThread>
#include <gtest/gtest.h>

using namespace pult;
using test::Najat;

namespace {

class Zakritie_Pod_Korobkoi : public test::Form1_Na_Linii<> {
protected:
    void SetUp() override
    {
        ASSERT_NO_FATAL_FAILURE(Form1_Na_Linii::SetUp());
        Derzhat_Tiki();
    }
    /** The clock in tenths of a second of the day. */
    static int Desyatie() { return ((tek_chas * 60 + tek_min) * 60 + tek_sek) * 10 + tek_desyat; }
    /** Real time moves on by ms while the program works (the pacers of open boxes drive their steps). */
    void Idti(int ms)
    {
        for (int i = 0; i < ms / 10; ++i) {
            tik += 10;
            QThread::msleep(1); // the 1 ms timers come due
            QApplication::processEvents(QEventLoop::AllEvents, 5);
        }
    }
};

} // namespace

TEST_F(Zakritie_Pod_Korobkoi, EscUnderABoxInAStepEndsAtOnceWithTheLastWholeStepAndTheNextStartResumes)
{
    ASSERT_NO_FATAL_FAILURE(Sozdat_S_Nastr());
    mas_nastr[4] = 240; // no autosave of its own in the test's few minutes
    Start_Modeli();
    Idti(1500);
    ASSERT_GT(Desyatie(), 10);

    // One step opens a box (a duty officer's question) and waits for its answer, as a selector box does: the
    // steps go on nested under it. While it is open the trainee presses Esc on the console.
    const std::function<void()> plan = shagi.Obrab_Plan;
    bool otkrita = false, posle_korobki = false;
    int pri_zakritii = -1, shagov_pri_zakritii = -1, shagov = 0;
    QByteArray zapisano;
    form1->konec_srazu = [&] {
        ++koncov_srazu;
        pri_zakritii = Desyatie();
        shagov_pri_zakritii = shagov;
        zapisano = test::Prochitat(kat.Put(QStringLiteral("Save.sav")));
    };
    shagi.Obrab_Plan = [&] {
        ++shagov;
        if (plan) plan();
        if (otkrita || tek_desyat != 5) return;
        otkrita = true;
        TPacer_Urovnya korobka;
        Idti(1200);
        Najat(form1.get(), VK::Escape, Qt::Key_Escape);
        // The box is still open: the test leaves it only to look at what the end left behind.
        Idti(500);
        posle_korobki = true;
    };
    Idti(1500);
    ASSERT_TRUE(otkrita);
    ASSERT_TRUE(posle_korobki);

    // The end came under the box, before its answer, and nothing ran after it.
    ASSERT_EQ(koncov_srazu, 1);
    EXPECT_EQ(koncov, 0);
    EXPECT_GE(shagov_pri_zakritii, 11) << "no step ran nested under the box";
    EXPECT_EQ(shagov, shagov_pri_zakritii) << "a step ran after the end";
    EXPECT_EQ(test::Prochitat(kat.Put(QStringLiteral("Save.sav"))), zapisano) << "written again after the end";
    ASSERT_FALSE(zapisano.isEmpty()) << "no state written at the end";
    EXPECT_EQ(Prov_Obraz(zapisano), Otkaz_Sohr::Net);

    // The next start resumes from it: the clock of the last whole step.
    shagi.Obrab_Plan = nullptr;
    form1.reset();
    nastr.reset();
    Sbros_Sostoyaniya();
    porty.soobsh = &zapis;
    ASSERT_NO_FATAL_FAILURE(Sozdat_S_Nastr());
    EXPECT_TRUE(Sostoyanie_Vosstanovleno());
    EXPECT_EQ(Desyatie(), pri_zakritii);
}
