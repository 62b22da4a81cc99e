/** @file main.cpp The program's entry: the file checks, the ten windows in their order, the start, the event loop. */
#include "console/date_okno.h"
#include "console/glavnoe_menu.h"
#include "console/form1.h"
#include "console/knopki_pulta.h"
#include "console/menu_formir.h"
#include "console/nastr.h"
#include "console/porty_qt.h"
#include "console/spravka.h"
#include "console/stanz_nazn.h"
#include "console/zadan_dsp_okno.h"
#include "constructor/kons.h"
#include "constructor/kons_podkl.h"
#include "graphs/gdp.h"
#include "graphs/graf_isp.h"
#include "graphs/kartinki.h"
#include "graphs/podkl_grafiki.h"
#include "graphs/speed.h"
#include "model/sim_loop.h"
#include "model/globals.h"
#include "model/oshibka_programmi.h"
#include "model/porty.h"
#include "model/sohranenie.h"
#include "model/zapusk.h"
#include "platform/qt/oshibka_prilozh.h"
#include "platform/qt/pult_app.h"
#include "traffic/formirovanie.h"
#include "traffic/spravki.h"

#include <QCheckBox>
#include <QScrollArea>
#include <memory>

using namespace pult;

namespace {

/** One picture pixel is one screen pixel, and X11 places, stacks and sizes windows as asked (Wayland does
 *  not); a platform chosen by the user stays. */
void Ust_Platformu()
{
    if (qEnvironmentVariableIsEmpty("QT_ENABLE_HIGHDPI_SCALING")) qputenv("QT_ENABLE_HIGHDPI_SCALING", "0");
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") && !qEnvironmentVariableIsEmpty("DISPLAY"))
        qputenv("QT_QPA_PLATFORM", "xcb");
}

/** The windows, each created once and kept until the end (shown and hidden, never recreated). */
struct TOkna {
    std::unique_ptr<TForm1> form1;
    std::unique_ptr<TForm_Stanz_Nazn> stanz_nazn;
    std::unique_ptr<TForm_Spravka> spravka;
    std::unique_ptr<TForm_Nastr> nastr;
    std::unique_ptr<TForm_Date> date;
    std::unique_ptr<TForm_Graf_Isp> graf_isp;
    std::unique_ptr<TForm_GDP> gdp;
    std::unique_ptr<TForm_Speed> speed;
    std::unique_ptr<TForm_Zadan_DSP> zadan_dsp;
    std::unique_ptr<TForm_Kons> kons;

    ~TOkna()
    {
        Ust_Vibor_Nazn({}); // the chooser goes with the windows
        // The main window goes last: the others may still hold hooks into it.
        kons.reset();
        zadan_dsp.reset();
        speed.reset();
        gdp.reset();
        graf_isp.reset();
        date.reset();
        nastr.reset();
        spravka.reset();
        stanz_nazn.reset();
        form1.reset();
    }
};

/** The settings window's creation: its hooks into the main window, the setting bytes, the diagram composed.
 *  False when the composition reported a data error. */
bool Sozdanie_Nastr(TOkna &o)
{
    o.form1->Podkl_Nastr(o.nastr.get());
    TForm_Nastr *n = o.nastr.get();
    sohr_porty.obnovit_nastr = [n] { n->Obnovit_Baiti(); };
    if (!n->FormCreate(Sostoyanie_Vosstanovleno())) return false;
    o.form1->Posle_Kompozicii();
    return true;
}

/** The graph windows' hooks: one on screen at a time, the console's hot keys off while one is active, the
 *  saves at close, the fresh sheet of a new date (the console's toggles come with Podkl_Okna). */
void Podkl_Grafikov(TOkna &o)
{
    TForm1 *f = o.form1.get();
    TForm_Graf_Isp *gid = o.graf_isp.get();
    TForm_GDP *gdp = o.gdp.get();
    TForm_Speed *speed = o.speed.get();
    Podkl_Grafiki(*gid, *gdp, *speed, [f] { f->OtklGorKlav(); });
    f->Podkl_Sohr_Grafikov();
    o.date->ris_pust_grafiki = [] { Grafiki().Novii_List(); };
}

/** The formation menu with its destination chooser, and the three reports: an auto-shown bar goes before
 *  either window is shown. */
void Podkl_Formir(TOkna &o)
{
    TForm1 *f = o.form1.get();
    TForm_Stanz_Nazn *sn = o.stanz_nazn.get();
    TForm_Spravka *sp = o.spravka.get();
    f->menu->sformirovat = [](int d, int i) { Formir_Iz_Menu(d, i); };
    f->menu->spravka = [f, sp](int k) {
        f->menu->Ubrat(f->ne_skrivat_menu && f->ne_skrivat_menu());
        sp->Pokazat(k == 1 ? Spravka_Sostavi() : k == 2 ? Spravka_Podhodi() : Spravka_Grafiki());
    };
    Ust_Vibor_Nazn([f, sn] {
        f->menu->Ubrat(f->ne_skrivat_menu && f->ne_skrivat_menu());
        return sn->Vibor();
    });
}

/** The other nine windows in their order; false when one of them found a data error. */
bool Sozdanie_Okon(TOkna &o)
{
    o.stanz_nazn = std::make_unique<TForm_Stanz_Nazn>();
    o.spravka = std::make_unique<TForm_Spravka>();
    o.nastr = std::make_unique<TForm_Nastr>();
    if (!Sozdanie_Nastr(o)) return false;
    o.date = std::make_unique<TForm_Date>();
    if (oshibka_dat) return false;
    // From here a data error of the timetable blocks is shown and the program runs on, saving nothing.
    o.graf_isp = std::make_unique<TForm_Graf_Isp>();
    o.gdp = std::make_unique<TForm_GDP>();
    o.speed = std::make_unique<TForm_Speed>();
    Podkl_Grafikov(o);
    o.zadan_dsp = std::make_unique<TForm_Zadan_DSP>();
    o.zadan_dsp->Podkl_Aktivaciyu(o.graf_isp.get());
    o.kons = std::make_unique<TForm_Kons>();
    o.form1->Podkl_Okna({o.graf_isp.get(), o.gdp.get(), o.speed.get(), o.spravka.get(), o.zadan_dsp.get(), o.kons.get()});
    Podkl_Konstruktor(o.form1.get(), o.nastr.get(), o.kons.get());
    Podkl_Formir(o);
    return true;
}

} // namespace

int main(int argc, char **argv)
{
    Ust_Platformu();
    // The program takes no options: not even Qt's own are read from the command line.
    int argc_qt = argc > 0 ? 1 : 0;
    char *argv_qt[] = {argc > 0 ? argv[0] : nullptr, nullptr};
    TPult_App app(argc_qt, argv_qt);
    Ust_Obrabotchik_Oshibok(&AppError);
    QApplication::setApplicationName(QStringLiteral("Пульт ДНЦ"));
    TPort_Soobsh_Qt soobsh;
    TPort_Zvuk_Qt zvuk;
    porty.soobsh = &soobsh;
    porty.zvuk = &zvuk;

    if (!Prov_Failov()) return 1;

#ifdef PULT_TEST_MODE
    // The test-mode build: the layout constructor comes up on K, and K turns saving off.
    test_rejim = true;
#endif
    TOkna okna;
    okna.form1 = std::make_unique<TForm1>();
    // A data error ends the program at once: no other window, no event loop, nothing written.
    if (oshibka_dat) return 1;

    // An error while the other windows are created leaves no console to work with: it ends the program too.
    sozdanie_form1 = true;
    bool ok = false;
    const bool sozdani = Vipolnit_S_Perehvatom([&] { ok = Sozdanie_Okon(okna); });
    sozdanie_form1 = false;
    if (!sozdani || !ok) {
        oshibka_dat = true;
        return 1;
    }

    // The image exists before the timer starts, so that "save-err.sav" is always a state that loads.
    Vipolnit_S_Perehvatom([] { Sohr_Sostoyanie(false); });
    if (Sostoyanie_Vosstanovleno()) {
        Start_Modeli();
    } else {
        // The date window sets the date and starts the simulation whichever way it is closed.
        okna.date->exec();
        Vipolnit_S_Perehvatom([] { Sohr_Sostoyanie(false); });
    }
    okna.form1->show();
    const int kod = app.exec();
    porty = {};
    return kod;
}
