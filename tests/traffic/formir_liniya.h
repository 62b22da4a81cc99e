/** @file formir_liniya.h The formation and queue tests' fixture: the bundled line, recording ports whose selector
 *  boxes may run a rule "while open", the clock, and small helpers to make queued trains. */
#pragma once

#include "falsh_porty.h"
#include "selektor_porti.h"
#include "model/dannie.h"
#include "model/globals.h"
#include "model/poezd.h"
#include "model/porty.h"
#include "model/sim_loop.h"
#include "model/tablici.h"
#include "platform/sys/sistema.h"
#include "interlocking/zavisimosti.h"
#include "traffic/dvizhenie.h"
#include "traffic/formirovanie.h"
#include "traffic/plan.h"
#include "traffic/ochered.h"
#include "zagruzka_linii.h"

#include <QFile>
#include <QFileInfo>
#include <functional>
#include <gtest/gtest.h>

namespace pult::test {

/** Every test starts on the bundled line at 12:00:00.0 on 1 January, the simulation running, seed fixed. */
class Formir : public ::testing::Test {
protected:
    TSelektor_Porty porti;

    void SetUp() override
    {
        if (!QFileInfo::exists(QStringLiteral(PULT_DATA "/data.dat"))) GTEST_SKIP() << "no bundled line";
        shagi = TShagi{};
        porty = TPorty{};
        ASSERT_TRUE(Zagruzit_Fail(QStringLiteral(PULT_DATA "/data.dat")));
        porti.Ochistit();
        porti.selektor.clear();
        porti.pri_okne = {};
        porti.otvet = 0;
        porti.Podkl();
        tek_chas = 12;
        tek_min = tek_sek = tek_desyat = 0;
        tek_den = tek_mes = 1;
        mas_nastr.assign(24, 0);
        timer1_vkl = true;
        Randomize(7);
        Ust_Vibor_Nazn({});
    }
    void TearDown() override
    {
        porty = TPorty{};
        Ust_Vibor_Nazn({});
    }

    static void Zanyat(int s) { sost_sekz[static_cast<size_t>(s)] = 3; }
    static void Osvobodit(int s) { sost_sekz[static_cast<size_t>(s)] = 0; }
    static TOchered_Form &Och(size_t k) { return *ochered_podhod[k]; }
    /** A queued train of queue k with number, origin, destination and composition, inserted with eta. */
    static TRec_Poezd *V_Ochered(size_t k, int nom, int eta, int otkuda = 19, int kuda = 1, int sostav = 0)
    {
        return Och(k).Add_Poezd(nom, 0, eta, otkuda, kuda, sostav);
    }
    /** Trains on the line. */
    static std::vector<TRec_Poezd *> Na_Linii()
    {
        std::vector<TRec_Poezd *> v;
        for (size_t i = 0; i < Poezd.Count(); ++i)
            if (TRec_Poezd *p = Poezd.GetItem(i); p && p->vid_sostav != 0) v.push_back(p);
        return v;
    }
    /** Works queue k in the minute of its record p: tenth 0 of p's second. */
    static void Minuta(size_t k, const TRec_Poezd *p)
    {
        tek_sek = p->och_sekunda;
        tek_desyat = 0;
        Och(k).Obrabotka();
    }
    /** The error boxes' texts so far. */
    QStringList Oshibki() const
    {
        QStringList t;
        for (const TOkno &o : porti.okna) t << o.tekst;
        return t;
    }
};

/** The same line with the interlocking, the movement and the formation in the loop. */
class Formir_V_Cikle : public Formir {
protected:
    void SetUp() override
    {
        Formir::SetUp();
        if (IsSkipped()) return;
        Podkl_Zavisimosti();
        Podkl_Dvizhenie();
        Podkl_Formirovanie();
    }
};

} // namespace pult::test
