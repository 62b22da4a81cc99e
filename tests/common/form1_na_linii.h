/** @file form1_na_linii.h The main window on the bundled line in a working directory of the test's own, the
 *  fixture that the window tests share; and a physical key pressed and released as X11 delivers it. */
#pragma once

#include "console/form1.h"
#include "console/glavnoe_menu.h"
#include "console/nastr.h"
#include "falsh_porty.h"
#include "interlocking/komandi_pulta.h"
#include "model/globals.h"
#include "model/oshibka_programmi.h"
#include "model/porty.h"
#include "model/sim_loop.h"
#include "model/zapusk.h"
#include "platform/qt/klavishi_vk.h"
#include "platform/sys/sistema.h"
#include "vremenny_katalog.h"

#include <QApplication>
#include <QKeyEvent>
#include <cstdint>
#include <gtest/gtest.h>
#include <memory>
#include <string>

namespace pult::test {

/** A press of a physical key as X11 delivers it (the layout's key, the key code of vk), sent to a widget. */
inline void Najat(QWidget *w, int vk, int klavisha, Qt::KeyboardModifiers mod = Qt::NoModifier, bool povtor = false)
{
    QKeyEvent e(QEvent::KeyPress, klavisha, mod, Skankod_Iz_VK(vk), 0, 0, QString(), povtor);
    QApplication::sendEvent(w, &e);
}

/** The release of that key. */
inline void Otpustit(QWidget *w, int vk, int klavisha)
{
    QKeyEvent e(QEvent::KeyRelease, klavisha, Qt::NoModifier, Skankod_Iz_VK(vk), 0, 0, QString());
    QApplication::sendEvent(w, &e);
}

/** A fresh model whose boxes are recorded, in a working directory that holds the bundled data.dat and Pult.bmp
 *  (SetUp; a test that writes its own files calls Podgotovit alone). The windows are made by the test: Sozdat for
 *  the main window, Sozdat_Nastr for the settings window. Every hook a window test may set is undone afterwards.
 *  Baza is the gtest fixture to build on (a parameterised one for a table of cases). */
template <class Baza = ::testing::Test>
class Form1_Na_Linii : public Baza {
protected:
    void SetUp() override
    {
        Podgotovit();
        Skopirovat_Liniyu();
    }
    void TearDown() override
    {
        nastr.reset();
        form1.reset();
        shagi = {};
        zapis_save_err = nullptr;
        vosstanovlenie_sostoyaniya = nullptr;
        Otkrit_Zadan_DSP = nullptr;
        porty = {};
        Ust_Istochnik_Tikov({});
        Sbros_Sostoyaniya();
    }

    /** The empty working directory, a model with nothing read, boxes recorded in zapis, and no composition yet
     *  (the menu bar's height is taken by a program's first one: an earlier test's must not count). */
    void Podgotovit()
    {
        ASSERT_TRUE(kat.Gotov());
        Sbros_Sostoyaniya();
        vis_menu = 0;
        porty = {};
        porty.soobsh = &zapis;
    }
    /** The bundled line's data.dat and Pult.bmp put into the working directory. */
    void Skopirovat_Liniyu()
    {
        for (const char *f : {"data.dat", "Pult.bmp"})
            kat.Skopirovat(QStringLiteral(PULT_DATA "/") + QLatin1String(f), QLatin1String(f));
    }
    /** The tick count from now on is tik, moved on by the test alone. */
    void Derzhat_Tiki()
    {
        Ust_Istochnik_Tikov([this] { return tik; });
    }
    /** The main window as start-up makes it, with the ends of the program counted instead of quitting. */
    void Sozdat()
    {
        form1 = std::make_unique<TForm1>();
        form1->konec_programmi = [this] { ++koncov; };
        form1->konec_srazu = [this] { ++koncov_srazu; };
    }
    /** The settings window created as start-up creates it (fresh bytes), hooked into the main window unless
     *  podkl is false, and the main window fitted to the composed diagram; false when the creation failed. */
    bool Sozdat_Nastr(bool podkl = true)
    {
        nastr = std::make_unique<TForm_Nastr>();
        if (podkl) form1->Podkl_Nastr(nastr.get());
        if (!nastr->FormCreate(false)) return false;
        form1->Posle_Kompozicii();
        return true;
    }
    /** The main window and then the settings window, as start-up creates them on good data (a failure is
     *  fatal: call it inside ASSERT_NO_FATAL_FAILURE); podkl as for Sozdat_Nastr. */
    void Sozdat_S_Nastr(bool podkl = true)
    {
        Sozdat();
        ASSERT_FALSE(oshibka_dat) << Tekst_Okon();
        ASSERT_TRUE(Sozdat_Nastr(podkl)) << Tekst_Okon();
    }
    /** The boxes shown so far, one a line, for a failure's message. */
    std::string Tekst_Okon() const { return zapis.soobsh.join(QLatin1Char('\n')).toStdString(); }

    TVremenny_Katalog kat;
    TFalsh_Porty zapis;
    uint32_t tik = 100000; ///< the tick count after Derzhat_Tiki
    std::unique_ptr<TForm1> form1;
    std::unique_ptr<TForm_Nastr> nastr;
    int koncov = 0; ///< how often the program was ended
    int koncov_srazu = 0; ///< how often it was ended at once, from under a box
};

} // namespace pult::test
