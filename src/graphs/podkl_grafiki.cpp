/** @file podkl_grafiki.cpp Wiring the three graph windows. */
#include "graphs/podkl_grafiki.h"

#include "graphs/gdp.h"
#include "graphs/geometriya.h"
#include "graphs/graf_isp.h"
#include "graphs/kartinki.h"
#include "graphs/speed.h"
#include "model/grafik_port.h"
#include "model/sim_loop.h"

namespace pult {

// Links the three graph windows through hooks and pointers and sets both time lines once, after
// which the loop's shagi hook moves them. The hooks hold pointers and references to the windows,
// so the windows must live as long as the hooks can be called.
void Podkl_Grafiki(TForm_Graf_Isp &gid, TForm_GDP &gdp, TForm_Speed &speed, std::function<void()> otkl_gor_klav)
{
    gid.drugoe = &gdp;
    gdp.drugoe = &gid;
    TOkno_Grafika *okna[] = {&gid, &gdp, &speed};
    // Each hook holds its own copy of the pointer array, since the local one is gone when this
    // function returns.
    for (TOkno_Grafika *o : okna)
        o->pri_aktivacii = [o, okna, otkl_gor_klav] {
            // One graph window on screen at a time.
            for (TOkno_Grafika *d : okna)
                if (d != o && d->isVisible()) d->hide();
            if (otkl_gor_klav) otkl_gor_klav();
        };
    gid.Ust_Time_Line(X_Seichas());
    gdp.Ust_Time_Line(X_Seichas());
    shagi.Ust_Time_Line = [&gid, &gdp](int x) {
        gid.Ust_Time_Line(x);
        gdp.Ust_Time_Line(x);
    };
    shagi.ClearPGD = [] { Grafiki().ClearPGD(); };
    Ust_Port_Grafik(&Grafiki());
}

} // namespace pult
