/** @file fuzz_save_sav.cpp Fuzz target: bytes as Save.sav, restored against the bundled line by the program's
 *  start-up, then a few simulated minutes of the line run on it and its image rebuilt.
 *
 *  With PULT_FUZZ_SEMYA=<file> in the environment it writes instead, once, the saved state of an hour of the
 *  bundled line's traffic played by the headless trainee: the seed of the committed corpus. */
#include "fuzz_obshee.h"

#include "avtopilot.h"
#include "dsp/podkl_dsp.h"
#include "interlocking/zavisimosti.h"
#include "model/globals.h"
#include "model/sim_loop.h"
#include "model/sohranenie.h"
#include "model/zapusk.h"
#include "platform/sys/oshibka.h"
#include "platform/sys/sistema.h"
#include "traffic/dvizhenie.h"
#include "traffic/plan.h"

#include <QFile>
#include <cstdlib>

using namespace pult;
using namespace pult::fuzz;

namespace {

constexpr int shagov_progona = 3 * 60 * 10; ///< three simulated minutes of 100-ms steps

/** Writes the seed: an hour of traffic on the bundled line, its image as Save.sav. */
void Zapisat_Semya(const char *fail)
{
    avto::TAvtopilot a;
    if (!a.Zagruzit(Podgotovit(), 7)) std::abort();
    a.Sekundi(3600);
    QFile f(QString::fromLocal8Bit(fail));
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate) || f.write(Postroit_Obraz()) < 0) std::abort();
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    Podgotovit();
    if (const char *semya = std::getenv("PULT_FUZZ_SEMYA")) {
        Zapisat_Semya(semya);
        std::exit(0);
    }
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *dannie, size_t razmer)
{
    Zapisat(QStringLiteral("Save.sav"), dannie, razmer);
    Podkl_Sohranenie();
    const bool ok = Zapusk_Bez_Okna();
    vosstanovlenie_sostoyaniya = nullptr;
    if (!ok) return 0;
    // A run of the fuzzer writes nothing: the folder keeps the one input under test.
    sohranenie = false;
    try {
        Podkl_Zavisimosti();
        Podkl_Dvizhenie();
        Podkl_DSP();
        Podkl_Formirovanie();
        shagi.Sohr_Sostoyanie = Sohr_Sostoyanie;
        timer1_vkl = true;
        for (int i = 0; i < shagov_progona && timer1_vkl; ++i) Shag_Modeli();
        Postroit_Obraz();
    } catch (const EPult &) {
        // The exception hook's box: the program pauses and goes on.
    }
    return 0;
}
