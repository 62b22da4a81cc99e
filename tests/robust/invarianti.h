/** @file invarianti.h The safety rules of the interlocking and of the trains checked after every simulated step, and
 *  a seeded random stream of console commands that drives the bundled line with trains running. */
#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <cstdint>
#include <functional>
#include <vector>

namespace pult::robust {

/** One command of the stream. */
struct TKomanda {
    enum Vid : uint8_t { Stanz, Marsh, Rejim, Razr, Podsvet, Otpustit, Otpustit_Podsvet, Pauza, Plus, Minus,
                         Shagi, Sekunda };
    Vid vid = Shagi;
    int a = 0;      ///< station, key code, mode, parity or number of steps
    bool b = false; ///< Shift with a station key
    bool operator==(const TKomanda &) const = default;
};

/** Text of a command as a line of a failing sequence. */
QString Tekst(const TKomanda &k);
/** The command of a line that Tekst wrote; false (k untouched) for any other line. */
bool Razobrat(const QString &stroka, TKomanda &k);
/** Writes the seed and the commands, one a line, into fail; false when the file cannot be written. */
bool Zapisat_Komandi(const QString &fail, uint64_t zerno, const std::vector<TKomanda> &komandi);
/** Reads what Zapisat_Komandi wrote; false for a missing file or a line that is no command. */
bool Prochitat_Komandi(const QString &fail, uint64_t &zerno, std::vector<TKomanda> &komandi);

/** How a run ended. */
struct TItog {
    QString narushenie;  ///< the first broken rule, empty when none
    int64_t komanda = -1; ///< index of the command after which it was found
    int64_t shagov = 0;   ///< simulated steps run, each checked
    int64_t marshrutov = 0; ///< set routes seen
    int poezdov = 0;       ///< trains that came onto the line
    int64_t proezdov = 0;  ///< passes of a signal closed in front of a train too late for it to stop (into its locked path)
    std::vector<TKomanda> komandi; ///< the commands played
    QByteArray obraz;              ///< the saved-state image of the line as the run left it
};

/** Loads the line of katalog with the program's generator seeded zerno, plays the commands, then (n > 0) goes
 *  on with commands of the random stream of seed zerno up to n in all, and checks every rule after every step
 *  and every command. Stops at the first broken rule; the commands played are in the result. Each run starts
 *  from the state the program's own reset and load give, whatever ran before it in the process, so that the
 *  same seed and commands give the same run. posle_zagruzki runs once the line is loaded (a test plants a
 *  fault there). */
TItog Progon(const QString &katalog, uint64_t zerno, const std::vector<TKomanda> &komandi, int64_t n = 0,
             const std::function<void()> &posle_zagruzki = {});

/** A shorter sequence that still breaks a rule (the same rule text up to its numbers is not required): the
 *  commands after the failing one dropped, then runs of commands removed while the run still fails, within
 *  a budget of replays and of milliseconds; each candidate is played from a fresh load with posle_zagruzki,
 *  so the result fails again when played so. */
std::vector<TKomanda> Ukorotit(const QString &katalog, uint64_t zerno, std::vector<TKomanda> komandi,
                               int64_t do_komandi, int popitok = 300, int64_t msek = 120000,
                               const std::function<void()> &posle_zagruzki = {});

} // namespace pult::robust
