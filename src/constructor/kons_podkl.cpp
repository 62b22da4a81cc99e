/** @file kons_podkl.cpp The layout constructor's hooks into the main window and the reload of the line. */
#include "constructor/kons_podkl.h"

#include "console/form1.h"
#include "console/nastr.h"
#include "constructor/kons.h"
#include "display/chasi.h"
#include "display/kartina.h"
#include "display/kompoziciya.h"
#include "display/miganie.h"
#include "display/palitra.h"
#include "model/globals.h"
#include "model/obmen_modeli.h"
#include "model/sim_loop.h"
#include "model/zapusk.h"
#include "platform/qt/selektor.h"

namespace pult {

namespace {

/** The display's state that a composition replaces, kept for a composition that fails. */
struct TKartina {
    QImage mnem = image_mnem;
    TVid_Mnemo vid = vid_mnemo;
    int y1 = knop_y1, y2 = knop_y2;
    int32_t faza = mig_faza;

    void Vernut() const
    {
        image_mnem = mnem;
        vid_mnemo = vid;
        knop_y1 = y1;
        knop_y2 = y2;
        mig_faza = faza;
    }
};

} // namespace

bool Perezagruzit_Liniyu(TForm1 *f, TForm_Nastr *n)
{
    // A step suspended under a selector box still works on the lists it would lose.
    if (Glubina_Selektora() > 0 || Glubina_Shaga() > 0) return false;
    const TKartina kartina;
    const bool osh = oshibka_dat;
    TSozdanie_Hooki hooki = TForm1::Hooki_Sozdaniya();
    hooki.udalit_kartinki = false;
    TModel staraya;
    if (!Zagruzit_Model_Zanovo(hooki, staraya)) return false;

    // The main window's own creation steps that the new state needs: the flashing phase and the clock.
    mig_faza = save_zag[11];
    Ris_Vremya(tek_chas, tek_min);
    if (!n->FormCreate(Sostoyanie_Vosstanovleno())) {
        // Pult.bmp or the drawing blocks fail: the old line and its picture come back.
        Obmen_Modeli(staraya);
        oshibka_dat = osh;
        kartina.Vernut();
        Ust_Cvet_Fon();
        Ris_Vremya(tek_chas, tek_min);
        if (f) f->Posle_Kompozicii();
        return false;
    }
    if (f) f->Posle_Kompozicii();
    return true;
}

void Podkl_Konstruktor(TForm1 *f, TForm_Nastr *n, TForm_Kons *k)
{
    // K and J, and the key policy over the constructor's window, are the main window's own (test mode only).
    if (!test_rejim || !f || !k) return;
    k->perezagruzka = [f, n] { return n && Perezagruzit_Liniyu(f, n); };
    f->kons_klik = [k](int x, int y) { k->Mouse_Click(x, y); };
}

} // namespace pult
