/** @file invarianti.h The interlocking's safety rules checked after every simulated step, and a seeded random
 *  stream of console commands that drives the bundled line with trains running. */
#pragma once

#include <QString>
#include <QStringList>
#include <cstdint>
#include <vector>

namespace pult::robust {

/** One command of the stream. */
struct TKomanda {
    enum Vid : uint8_t { Stanz, Marsh, Rejim, Razr, Podsvet, Otpustit, Otpustit_Podsvet, Pauza, Plus, Minus,
                         Shagi, Sekunda };
    Vid vid = Shagi;
    int a = 0;      ///< station, key code, mode, parity or number of steps
    bool b = false; ///< Shift with a station key
};

/** Text of a command as a line of a failing sequence. */
QString Tekst(const TKomanda &k);

/** How a run ended. */
struct TItog {
    QString narushenie;  ///< the first broken rule, empty when none
    int64_t komanda = -1; ///< index of the command after which it was found
    int64_t shagov = 0;   ///< simulated steps run, each checked
    int64_t marshrutov = 0; ///< set routes seen
    int poezdov = 0;       ///< trains that came onto the line
    std::vector<TKomanda> komandi; ///< the commands played
};

/** Loads the line of katalog with the program's generator seeded zerno, plays the commands, then (n > 0) goes
 *  on with commands of the random stream of seed zerno up to n in all, and checks every rule after every step
 *  and every command. Stops at the first broken rule; the commands played are in the result. */
TItog Progon(const QString &katalog, uint64_t zerno, const std::vector<TKomanda> &komandi, int64_t n = 0);

/** A shorter sequence that still breaks a rule (the same rule text up to its numbers is not required): the
 *  commands after the failing one dropped, then runs of commands removed while the run still fails, within
 *  a budget of replays. */
std::vector<TKomanda> Ukorotit(const QString &katalog, uint64_t zerno, std::vector<TKomanda> komandi,
                               int64_t do_komandi, int popitok = 300);

} // namespace pult::robust
