/** @file dsp_liniya.h The duty officers' tests on the bundled line: the model loaded as the program loads it,
 *  the interlocking's and the duty officers' hooks plugged in, the ports recorded, the clock at noon. */
#pragma once

#include "display/lampi.h"
#include "display/sekzii.h"
#include "dsp/podkl_dsp.h"
#include "selektor_porti.h"
#include "interlocking/komandi_pulta.h"
#include "model/sim_loop.h"
#include "interlocking/zavisimosti.h"
#include "model/dannie.h"
#include "model/globals.h"
#include "model/poezd.h"
#include "model/porty.h"
#include "model/tablici.h"
#include "platform/sys/sistema.h"
#include "pomoshniki_pulta.h"
#include "zagruzka_linii.h"

#include <QFile>
#include <QFileInfo>
#include <gtest/gtest.h>
#include <memory>

namespace pult::test {

/** Every test starts on the bundled line at 12:00:00.0 with the simulation running. */
class DSP_Liniya : public ::testing::Test, protected Pomoshniki_Pulta {
protected:
    TSelektor_Porty porti;

    void SetUp() override
    {
        if (!QFileInfo::exists(QStringLiteral(PULT_DATA "/data.dat"))) GTEST_SKIP() << "no bundled line";
        shagi = TShagi{};
        ASSERT_TRUE(Zagruzit_Fail(QStringLiteral(PULT_DATA "/data.dat")));
        porti.Ochistit();
        porti.selektor.clear();
        porti.pri_okne = nullptr;
        porti.otvet = 0;
        porti.Podkl();
        Podkl_Zavisimosti();
        Podkl_DSP();
        V_Polden();
        Randomize(12345);
    }
    void TearDown() override
    {
        porty = TPorty{};
        shagi = TShagi{};
    }

    static void Ust_Lampu(int l, int a) { sost_lamp[static_cast<size_t>(l)] = static_cast<uint8_t>(a); }
    static TRec_Stanz &St(int s) { return Stanz.Item(static_cast<size_t>(s)); }
    static TRec_Zadan_DSP &Slot(int i) { return Zadan_DSP.Item(static_cast<size_t>(i)); }
    /** A train of kind 1 in direction napr with its head (and tail) on section s; the section's state is left
     *  as it is. */
    static TRec_Poezd &Poezd_Na(int s, int napr, int nom, int naznach = 0)
    {
        auto p = std::make_unique<TRec_Poezd>();
        p->vid_sostav = 1;
        p->napr = static_cast<uint8_t>(napr);
        p->sekz_gol = p->sekz_hv = static_cast<uint16_t>(s);
        p->nom_poezd = static_cast<uint16_t>(nom);
        p->stanz_naznach = static_cast<uint8_t>(naznach);
        return Poezd.Item(Poezd.Add(std::move(p)));
    }
};

} // namespace pult::test
