/** @file grafik_port.cpp The plotting port in use, its do-nothing default and the change-of-day ring. */
#include "model/grafik_port.h"

#include "model/globals.h"
#include "model/zapis_faila.h"
#include "platform/sys/oshibka.h"
#include "platform/sys/sistema.h"

#include <algorithm>
#include <vector>

namespace pult {

namespace {

TPort_Grafik pustoi_port;             ///< what the trains draw on when no graphs are plugged in
TPort_Grafik *tek_port = &pustoi_port; ///< the port in use

/** "GID_07.bmp" for 7. */
QString Imya_GID(int i) { return QStringLiteral("GID_%1.bmp").arg(i, 2, 10, QLatin1Char('0')); }

/** Moves the ring GID_01..GID_nn on by one place, leaving GID_01 free: the pictures there keep their order
 *  and close up over the gaps, the oldest pushed beyond nn go. The program ended part way through (a ring with a gap,
 *  or without GID_01 because the new picture was never written) comes through a second run with no day lost:
 *  a picture only ever moves to a free place at or after its own. */
void Sdvig_Kolca(int nn)
{
    std::vector<int> est;
    for (int i = 1; i <= nn; ++i)
        if (Fail_Est(Imya_GID(i))) est.push_back(i);
    for (size_t j = est.size(); j-- > 0;) {
        const int kuda = static_cast<int>(j) + 2;
        if (kuda > nn) Udalit_Fail(Imya_GID(est[j]));
        else if (kuda != est[j]) Pereimenovat_Fail(Imya_GID(est[j]), Imya_GID(kuda));
    }
}

} // namespace

TPort_Grafik &Grafik() { return *tek_port; }

void Ust_Port_Grafik(TPort_Grafik *port) { tek_port = port ? port : &pustoi_port; }

void Zapisat_GID(const QString &imya)
{
    if (!Grafik().Sohr_GID(imya)) Oshibka(QStringLiteral("Не удалось записать файл %1").arg(imya));
}

void Grafik_Smena_Sutok()
{
    bool ok = true;
    if (sohranenie && mas_nastr.size() > 7 && mas_nastr[6] != 0) {
        Sdvig_Kolca(std::clamp<int>(mas_nastr[7], 1, 99));
        ok = Grafik().Sohr_GID(Imya_GID(1));
    }
    // The new day begins whether or not the day before could be kept.
    Grafik().RisPustGIDiGDP(1);
    if (!ok) Oshibka(QStringLiteral("Не удалось записать файл %1").arg(Imya_GID(1)));
}

void Grafik_3_Chasa() { Grafik().RisPustGIDiGDP(2); }

} // namespace pult
