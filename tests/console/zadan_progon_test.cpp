/** @file zadan_progon_test.cpp A whole trip by the task dialog and the console keys alone, without a window: a
 *  train formed at Сургут from the formation menu is accepted on a track by the duty officer's question, sent on by
 *  a departure task, runs through the trainee's stations on his through routes, is passed on by pass tasks at
 *  Ульт-Ягун, Лангепас and Мегион, taken in by an arrival task at Нижневартовск-I and leaves the line there. */
#include "avtopilot.h"
#include "console/menu_formir.h"
#include "dsp/zadan_dialog.h"
#include "interlocking/komandi_pulta.h"
#include "model/globals.h"
#include "model/poezd.h"
#include "model/sim_loop.h"
#include "model/topologiya.h"
#include "traffic/formirovanie.h"

#include <QFileInfo>
#include <gtest/gtest.h>
#include <set>

namespace pult::avto {
namespace {

using namespace Vid_Zadan;

/** The trainee's hand on the console: one station key, then the pair of route keys. */
void Marshrut(int st, int a, int b)
{
    Najat_Stanz(st, false);
    Otpustit_Knopku();
    Najat_Marsh(a);
    Otpustit_Knopku();
    Najat_Marsh(b);
    Otpustit_Knopku();
}

/** The departure permission of the given parity at station st. */
void Razreshenie(int st)
{
    Najat_Stanz(st, false);
    Otpustit_Knopku();
    Najat_Razr(true);
    Otpustit_Knopku();
}

/** The dialog opened for st, kind, direction and track button, then "OK"; the answer is the last box's text. */
QString Zadanie(TPorty_Avto &porti, int st, int vid, int napr, int knopka)
{
    TDialog_DSP d;
    d.Otkrit(st);
    d.Vibrat_Vid(vid);
    if (st == 7) d.Vibrat_Napr(napr);
    if (knopka >= 0) d.Vibrat_Put(knopka);
    const int bilo = static_cast<int>(porti.okna.size());
    d.OK();
    return static_cast<int>(porti.okna.size()) > bilo ? porti.okna.back() : QString();
}

void Sekundi(int n)
{
    for (int i = 0; i < 10 * n; ++i) {
        Shag_Modeli();
        if (!timer1_vkl) ActionPExecute(); // the trainee resumes after an error box
    }
}

TEST(ZadanProgon, ATrainFromSurgutToNizhnevartovskByTheDialogAndTheConsoleAlone)
{
    if (!QFileInfo::exists(QStringLiteral(PULT_DATA "/data.dat"))) GTEST_SKIP() << "no bundled line";
    TAvtopilot a; // only its loading and its ports: every question is answered with its first button
    ASSERT_TRUE(a.Zagruzit(QStringLiteral(PULT_DATA), 0, 1, 1, 7)) << a.porti.okna.join(QLatin1Char('\n')).toStdString();
    Ust_Vibor_Nazn([] { return 1; }); // the chooser: Нижневартовск-I
    const uint32_t id = Formir_Iz_Menu(3, 2); // "по Сургуту..." → "груженый состав"
    Ust_Vibor_Nazn({});
    ASSERT_NE(id, 0u) << a.porti.okna.join(QLatin1Char('\n')).toStdString();
    const int nomer = Poezd.Find_po_id(id)->nom_poezd;
    const QString nom = QString::number(nomer);

    // Taken in on a track of Сургут by the duty officer's question, answered OK.
    int put = 0;
    for (int s = 0; s < 900 && put == 0; ++s) {
        Sekundi(1);
        const TRec_Poezd *p = Poezd.Find_po_id(id);
        ASSERT_TRUE(p);
        if (Vich_Stanz_Put(p->sekz_gol, 1) == 12 && p->skorost == 0) put = Vich_Stanz_Put(p->sekz_gol, 0);
    }
    ASSERT_GT(put, 0) << "not taken in at Сургут";
    EXPECT_TRUE(a.porti.okna.join(QLatin1Char('\n')).contains(nom + QStringLiteral("-й на I-м пути по Сургуту, принимаю")));

    // The departure task: the track button the train stands on is the one the check accepts.
    QString otvet;
    for (int k = 0; k < kol_putei_dialoga && !otvet.endsWith(QStringLiteral("Задание принято")); ++k)
        otvet = Zadanie(a.porti, 12, OtprCh, 0, k);
    ASSERT_TRUE(otvet.endsWith(QStringLiteral("Задание принято"))) << otvet.toStdString();

    // The trainee's through routes, the duty officers' pass and arrival tasks.
    for (int st : {11, 10, 9, 8, 6, 4, 2}) Marshrut(st, 41, 11);
    EXPECT_TRUE(Zadanie(a.porti, 7, ProhCh, Napr_Zadan::Nijn, 4).endsWith(QStringLiteral("Задание принято")));
    EXPECT_TRUE(Zadanie(a.porti, 5, ProhCh, 0, 4).endsWith(QStringLiteral("Задание принято")));
    EXPECT_TRUE(Zadanie(a.porti, 3, ProhCh, 0, 4).endsWith(QStringLiteral("Задание принято")));
    EXPECT_TRUE(Zadanie(a.porti, 1, PriemCh, 0, -1).endsWith(QStringLiteral("Задание принято")));

    // Time runs; the permission is given where the train stands and its duty officer asks for it.
    std::set<int> stanzii;
    QString put_po_stanz; // where it came when, for a failure's message
    bool ushel = false;
    for (int s = 0; s < 12 * 3600 && !ushel; s += 10) {
        Sekundi(10);
        const TRec_Poezd *p = Poezd.Find_po_id(id);
        if (!p) {
            ushel = true;
            break;
        }
        const int st = Vich_Stanz_Put(p->sekz_gol, 1);
        if (st > 0 && !stanzii.count(st)) put_po_stanz += QStringLiteral(" %1 at %2:%3").arg(st).arg(tek_chas).arg(tek_min, 2, 10, QLatin1Char('0'));
        if (st > 0) stanzii.insert(st);
        if ((st == 12 || st == 7 || st == 5 || st == 3) && p->skorost == 0) Razreshenie(st);
    }
    EXPECT_TRUE(ushel) << "still on the line after" << put_po_stanz.toStdString() << "\n" << a.Opisanie().toStdString()
                       << a.porti.okna.join(QLatin1Char('\n')).toStdString();
    for (int st = 1; st <= 12; ++st) EXPECT_TRUE(stanzii.count(st)) << "never at station " << st;
    EXPECT_TRUE(a.porti.okna.join(QLatin1Char('\n')).contains(nom + QStringLiteral("-й прибыл")));
}

} // namespace
} // namespace pult::avto
