/** @file grafik_port.cpp The plotting port in use, its do-nothing default and the change-of-day ring. */
#include "model/grafik_port.h"

#include "model/globals.h"
#include "model/zapis_faila.h"
#include "platform/sys/oshibka.h"
#include "platform/sys/sistema.h"

#include <algorithm>

namespace pult {

namespace {

TPort_Grafik pustoi_port;             ///< what the trains draw on when no graphs are plugged in
TPort_Grafik *tek_port = &pustoi_port; ///< the port in use

/** "GID_07.bmp" for 7. */
QString Imya_GID(int i) { return QStringLiteral("GID_%1.bmp").arg(i, 2, 10, QLatin1Char('0')); }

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
        const int n = std::clamp<int>(mas_nastr[7], 1, 99);
        for (int i = n; i >= 2; --i) {
            Udalit_Fail(Imya_GID(i));
            if (Fail_Est(Imya_GID(i - 1))) Pereimenovat_Fail(Imya_GID(i - 1), Imya_GID(i));
        }
        ok = Grafik().Sohr_GID(Imya_GID(1));
    }
    // The new day begins whether or not the day before could be kept.
    Grafik().RisPustGIDiGDP(1);
    if (!ok) Oshibka(QStringLiteral("Не удалось записать файл %1").arg(Imya_GID(1)));
}

void Grafik_3_Chasa() { Grafik().RisPustGIDiGDP(2); }

} // namespace pult
