/** @file avtopilot.h A trainee without a window: runs the program's own simulation step on a line and plays the
 *  dispatcher — tasks for the duty officers, departure permissions, through routes at the other stations, Yes to
 *  every selector question — and logs every message box. Used by the soak tests and the benchmark. */
#pragma once

#include "model/porty.h"
#include "model/poezd.h"

#include <QSet>
#include <QString>
#include <QStringList>
#include <cstdint>
#include <map>
#include <vector>

namespace pult::avto {

/** The ports of a run without windows: every box logged as "caption: text", every question answered with its
 *  first button (Yes, OK), no sound device, no screen. */
struct TPorty_Avto : TPort_Soobsh, TPort_Zvuk, TPort_Ekran {
    QStringList okna;   ///< every box in order
    int voprosov = 0;   ///< selector boxes answered
    int otkazov = 0;    ///< departures held: questions answered No
    void Pokazat(Vid_Okna vid, const QString &zagolovok, const QString &tekst) override;
    int Selektor(const QString &zagolovok, const QString &tekst, const QStringList &knopki) override;
    bool Est_Ustroistvo() override { return false; }
    void Igrat(const QString &) override {}
    void Obnovit() override {}
};

/** One train route of the route tables. */
struct TMarsh {
    int stanz = 0, nach = 0, kon = 0; ///< station and keys
    int podhod = 0;                   ///< section at whose end the start signal stands
    int posl = 0;                     ///< the route's last section
    int napr = 0;                     ///< direction of the trains it carries
};

/** The trainee. */
class TAvtopilot {
public:
    TPorty_Avto porti;
    int voshlo = 0;           ///< trains that came onto the line
    int vishlo = 0;           ///< trains that left it
    int oborotov = 0;         ///< turnarounds of passenger trains
    QSet<int> vihodi;         ///< exit sections trains left by
    QSet<uint32_t> vozvrati;  ///< return trains queued after their predecessor left
    QSet<int> ostanovki_pass; ///< stations where a passenger train stood with a stopping point ahead of it set
    int ostanovok_nado = 0;    ///< passenger stops of a thread at stations 2..11 that trains went through
    int ostanovok_sdelano = 0; ///< those at which the train came to a stand
    QStringList propuski;      ///< every stop missed: "number at station, hh:mm"
    std::vector<int> vishlo_za_sutki; ///< trains that left in each simulated day of the run

    /** Loads data.dat of the folder as the program does and plugs every per-step routine in; the clock at
     *  hh:00 on day den of month mes, the simulation running, the generator seeded with zerno. False (with the
     *  reason in porti.okna) on failure. */
    bool Zagruzit(const QString &katalog, int chas = 6, int den = 1, int mes = 1, uint64_t zerno = 1);
    /** Runs one simulated second (10 steps) and then plays the trainee once. */
    void Sekunda();
    /** Runs n simulated seconds. */
    void Sekundi(int64_t n);
    /** The boxes a run must never meet: every box captioned as an error, and every one whose text names a train
     *  fault. */
    QStringList Oshibki_Poezdov() const;
    /** Where every train stands and what the task slots hold, one a line: what a stalled run is read from. */
    QString Opisanie() const;

private:
    std::vector<TMarsh> marsh_;
    std::map<uint32_t, int> na_linii_;        ///< trains on the line by id: their tail's section last seen
    std::map<uint32_t, int> nomera_;          ///< their numbers
    /** A passenger train's head on a station's tracks: the station, and whether it has stood there. */
    struct TVizit {
        int stanz = 0;
        bool stoyal = false;
    };
    std::map<uint32_t, TVizit> vizit_;
    std::map<QString, int64_t> sdelano_;      ///< actions already taken, with the second they were taken
    int64_t sekunda_ = 0;

    void Chitat_Marshruti();
    void Uchet_Poezdov();
    /** Closes the visit of passenger train id (number nom) to a station: counts a stop of its thread there. */
    void Konec_Vizita(uint32_t id, int nom);
    void Marshruti_Dispetchera();
    /** True when even train p may be sent towards Нижневартовск-I as far as its arrival there goes: into the "А"
     *  park only with the arrival given first (this gives it); false while the slot holds another task. */
    bool Priem_NV_Dan(const TRec_Poezd &p);
    /** Takes back a route request that waits: a departure towards a train now coming, or any after 3 minutes. */
    void Otmena_Zaprosov();
    void Zadaniya_DSP();
    void Razresheniya();
    bool Ne_Chasche(const QString &klyuch, int sekund);
    bool Find_Zadan_Otpr(int st, int chet, int put) const;
    /** Gives the departure of train p standing at a duty officer's station, when it has no stop to serve. */
    void Otpravlenie(const TRec_Poezd &p);
};

} // namespace pult::avto
