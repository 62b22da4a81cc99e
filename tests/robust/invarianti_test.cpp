/** @file invarianti_test.cpp The interlocking's safety rules under a seeded random stream of console commands
 *  with trains running: every step is checked. PULT_ZERNO sets the seed, PULT_KOMAND the number of commands
 *  (the long run: PULT_KOMAND=10000000 PULT_OTREZOK=300000), PULT_UKOROT_SEK the seconds the shortening of a failure may take
 *  (120). A failing run prints its seed and a shortened failing sequence, and writes that sequence into
 *  invarianti-<seed>.txt; PULT_POVTOR=<that file> plays it again from a fresh load instead of the stream. */
#include "invarianti.h"

#include "model/globals.h"
#include "model/sim_loop.h"
#include "model/topologiya.h"

#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdio>
#include <memory>
#include <gtest/gtest.h>

namespace pult::robust {
namespace {

const QString liniya = QStringLiteral(PULT_DATA);

/** The commands one a line, a run of equal ones as one line with its count. */
QString Spisok(const std::vector<TKomanda> &komandi)
{
    QStringList s;
    for (size_t i = 0; i < komandi.size();) {
        size_t j = i + 1;
        while (j < komandi.size() && komandi[j] == komandi[i]) ++j;
        s << Tekst(komandi[i]) + (j - i > 1 ? QStringLiteral(" x%1").arg(j - i) : QString());
        i = j;
    }
    return s.join(QLatin1Char('\n'));
}

/** Plays seed zerno's stream up to n commands (or the commands zadannie), prints what the run did and, when it
 *  breaks a rule, reports the failure with its shortened sequence (also written to a file). False on a failure. */
bool Proigrat(uint64_t zerno, int64_t n, const std::vector<TKomanda> &zadannie, int64_t ukorot)
{
    const TItog itog = zadannie.empty() ? Progon(liniya, zerno, {}, n) : Progon(liniya, zerno, zadannie);
    const std::vector<TKomanda> &komandi = itog.komandi;
    std::printf("seed %llu: %lld commands, %lld steps checked, %lld set routes, %d trains, %lld passes of a signal "
                "closed too late to stop\n",
                static_cast<unsigned long long>(zerno), static_cast<long long>(komandi.size()),
                static_cast<long long>(itog.shagov), static_cast<long long>(itog.marshrutov), itog.poezdov,
                static_cast<long long>(itog.proezdov));
    std::fflush(stdout);
    if (itog.narushenie.isEmpty()) {
        if (zadannie.empty() && n >= 100000) {
            // The stream really works the interlocking: routes are set and trains run (the first train enters
            // some minutes into a run).
            EXPECT_GT(itog.marshrutov, 5);
            EXPECT_GT(itog.poezdov, 0);
        }
        return true;
    }
    std::printf("seed %llu: %s after command %lld; shortening\n", static_cast<unsigned long long>(zerno),
                qPrintable(itog.narushenie), static_cast<long long>(itog.komanda));
    std::fflush(stdout);
    const std::vector<TKomanda> kor = Ukorotit(liniya, zerno, komandi, itog.komanda, 100000, ukorot * 1000);
    const QString fail = QDir::current().absoluteFilePath(QStringLiteral("invarianti-%1.txt").arg(zerno));
    const bool zapisan = Zapisat_Komandi(fail, zerno, kor);
    // Played again from a fresh load, as PULT_POVTOR plays the file.
    const TItog t = Progon(liniya, zerno, kor);
    ADD_FAILURE() << "seed " << zerno << ": " << itog.narushenie.toStdString() << " after command " << itog.komanda
                  << "\nshortened to " << kor.size() << " commands, which played again from a fresh load break: "
                  << (t.narushenie.isEmpty() ? std::string("NOTHING (the replay differs from the run)") : t.narushenie.toStdString())
                  << "\n" << (zapisan ? "written to " : "NOT written to ") << fail.toStdString()
                  << "; replay: PULT_POVTOR=" << fail.toStdString() << " build/tests/robust/robust_tests --gtest_filter='Invarianti.Random*'\n"
                  << Spisok(kor).toStdString();
    return false;
}

// Seed 2 is also the reproducer of a switch thrown under a shunting route showing proceed (at 8:09:12, station 11,
// route 33-42, switch 38): the unit had left an occupied switch section of the route, which was never locked.
// PULT_OTREZOK=m plays the n commands as runs of m commands each from a fresh load, seeds PULT_ZERNO, +1, +2 ...:
// a run left to itself gridlocks the single-track line within a simulated day or two (trains sent towards each
// other onto full stations), after which few trains move; fresh runs keep the trains flowing through the rules.
TEST(Invarianti, RandomConsoleCommandsWithTrainsBreakNoSafetyRule)
{
    if (!QFileInfo::exists(liniya + QStringLiteral("/data.dat"))) GTEST_SKIP() << "no bundled line";
    uint64_t zerno = qEnvironmentVariableIsSet("PULT_ZERNO") ? qEnvironmentVariable("PULT_ZERNO").toULongLong() : 2;
    const int64_t n = qEnvironmentVariableIsSet("PULT_KOMAND") ? qEnvironmentVariable("PULT_KOMAND").toLongLong() : 100000;
    const int64_t ukorot = qEnvironmentVariableIsSet("PULT_UKOROT_SEK") ? qEnvironmentVariable("PULT_UKOROT_SEK").toLongLong() : 120;
    const int64_t otrezok = qEnvironmentVariableIsSet("PULT_OTREZOK") ? qEnvironmentVariable("PULT_OTREZOK").toLongLong() : n;
    std::vector<TKomanda> zadannie;
    if (qEnvironmentVariableIsSet("PULT_POVTOR")) {
        ASSERT_TRUE(Prochitat_Komandi(qEnvironmentVariable("PULT_POVTOR"), zerno, zadannie))
            << "cannot read the commands of " << qPrintable(qEnvironmentVariable("PULT_POVTOR"));
        Proigrat(zerno, 0, zadannie, ukorot);
        return;
    }
    for (int64_t sdelano = 0; sdelano < n; sdelano += otrezok, ++zerno)
        if (!Proigrat(zerno, std::min(otrezok, n - sdelano), {}, ukorot)) return;
}

// The same seed and commands give the same run, whatever ran before in the process: a generated run and the
// replay of its commands after another run leave the line in the same state. (The stream's own walks along
// routes not set once raised boxes that paused the generated run only.)
TEST(Invarianti, AReplayFromAFreshLoadIsTheSameRun)
{
    if (!QFileInfo::exists(liniya + QStringLiteral("/data.dat"))) GTEST_SKIP() << "no bundled line";
    const TItog a = Progon(liniya, 3, {}, 20000);
    ASSERT_TRUE(a.narushenie.isEmpty()) << a.narushenie.toStdString();
    Progon(liniya, 11, {}, 5000);
    const TItog b = Progon(liniya, 3, a.komandi);
    EXPECT_EQ(b.shagov, a.shagov);
    EXPECT_EQ(b.marshrutov, a.marshrutov);
    EXPECT_TRUE(b.obraz == a.obraz) << "the replay leaves another state";
    EXPECT_GT(a.poezdov, 0);
}

// States the Parts allow that the rules once took for faults, each at the seed and command where it was seen:
// seed 22 at command 99 944 (8:16:18, route 2:11-21, train 6105 into section 20): the supervision closed the
// signal in the step after the train entered, as it should, but the check after a command had taken its own
// snapshot, so the next step's check compared the state after the train's step with itself; seed 19 at 179 689
// (10:09:51, route 11:41-32, train 2004 into section 266): a train creeping up to the signal entered in the very
// step the route was set; seed 32 at 232 451 (11:27:58, station 9): shunting route 21-11 lit signal 614, which an
// older route 21-12 from the same signal shares, its aspect closed long ago and its switch 29 since thrown for
// the new route.
TEST(Invarianti, StatesTheRulesOnceTookForFaultsBreakNoRule)
{
    if (!QFileInfo::exists(liniya + QStringLiteral("/data.dat"))) GTEST_SKIP() << "no bundled line";
    for (const auto &[zerno, n] : {std::pair<uint64_t, int64_t>{22, 100000}, {19, 180000}, {32, 232452}}) {
        const TItog t = Progon(liniya, zerno, {}, n);
        EXPECT_TRUE(t.narushenie.isEmpty()) << "seed " << zerno << ": " << t.narushenie.toStdString();
    }
}

TEST(Invarianti, CommandLinesReadBackAsWritten)
{
    const std::vector<TKomanda> vse = {
        {TKomanda::Stanz, 7}, {TKomanda::Stanz, 12, true}, {TKomanda::Marsh, 25}, {TKomanda::Rejim, 2},
        {TKomanda::Razr, 1}, {TKomanda::Podsvet}, {TKomanda::Otpustit}, {TKomanda::Otpustit_Podsvet},
        {TKomanda::Pauza}, {TKomanda::Plus}, {TKomanda::Minus}, {TKomanda::Shagi, 9}, {TKomanda::Sekunda},
    };
    for (const TKomanda &k : vse) {
        TKomanda r{TKomanda::Shagi, -1};
        EXPECT_TRUE(Razobrat(Tekst(k), r)) << Tekst(k).toStdString();
        EXPECT_TRUE(r == k) << Tekst(k).toStdString() << " read as " << Tekst(r).toStdString();
    }
    for (const char *plohaya : {"", "steps", "steps x", "station 2 shif", "route key 25 26", "highlights", "stop"}) {
        TKomanda r{TKomanda::Shagi, -1};
        EXPECT_FALSE(Razobrat(QString::fromLatin1(plohaya), r)) << plohaya;
        EXPECT_EQ(r.a, -1) << plohaya;
    }
}

/** Faults planted in the trains after each movement step, one for each rule of the trains. */
namespace Posadka {

/** The first train on the line that meets uslovie, or null. */
template <class F>
TRec_Poezd *Poezd_Gde(F uslovie)
{
    for (size_t i = 0; i < Poezd.Count(); ++i)
        if (TRec_Poezd *p = Poezd.GetItem(i); p && p->vid_sostav != 0 && uslovie(*p)) return p;
    return nullptr;
}

/** A driver that no longer obeys a signal at stop: a train that has stood 20 s before a closed signal at the end
 *  of its head's section moves on past it. */
void Proezd_Zapreshayushego()
{
    shagi.Dvizhenie = [d = shagi.Dvizhenie] {
        if (d) d();
        if (TRec_Poezd *p = Poezd_Gde([](const TRec_Poezd &q) {
                return q.skorost == 0 && q.stoyanka > 20 && Vich_Sv_Sekz(q.sekz_gol, q.napr) != 0 &&
                       Vich_Sl_Sekz(q.sekz_gol, q.napr) != 0 && !Prov_Sv_Otkr(q.sekz_gol, q.napr);
            })) {
            p->rasst_gol = 5;
            p->skorost = 20;
            p->tr_stoyanka = 0;
        }
    };
}

/** A train that runs on into the train standing ahead of it: once, a short train is put moving right behind the
 *  tail of a train that has stood 10 s, where no signal stands between them. */
void Naezd()
{
    shagi.Dvizhenie = [d = shagi.Dvizhenie, sdelano = std::make_shared<bool>(false)] {
        if (d) d();
        if (*sdelano) return;
        int pozadi = 0;
        const TRec_Poezd *q = Poezd_Gde([&](const TRec_Poezd &r) {
            pozadi = Vich_Sl_Sekz(r.sekz_hv, 1 - r.napr);
            return r.skorost == 0 && r.stoyanka > 10 && pozadi != 0 && sost_sekz[static_cast<size_t>(pozadi)] == 0 &&
                   Vich_Sv_Sekz(pozadi, r.napr) == 0 && Vich_Sl_Sekz(pozadi, r.napr) == r.sekz_hv;
        });
        if (!q) return;
        auto p = std::make_unique<TRec_Poezd>(*q);
        p->nom_poezd = 9999;
        p->sekz_gol = p->sekz_hv = static_cast<uint16_t>(pozadi);
        p->dlina_sost = 100;
        p->rasst_gol = 5;
        p->rasst_hv = 105;
        p->skorost = 20;
        p->stoyanka = 0;
        p->tr_stoyanka = 0;
        p->faza = static_cast<uint8_t>((tek_desyat + 1) % 10);
        sost_sekz[static_cast<size_t>(pozadi)] = static_cast<uint8_t>(p->napr == 0 ? 2 : 1);
        Poezd.Add(std::move(p));
        *sdelano = true;
    };
}

/** A train placed on the line where another train stands: once, a copy of a train that has stood 10 s. */
void Vistavka_Na_Zanyatuyu()
{
    shagi.Dvizhenie = [d = shagi.Dvizhenie, sdelano = std::make_shared<bool>(false)] {
        if (d) d();
        if (*sdelano) return;
        if (const TRec_Poezd *q = Poezd_Gde([](const TRec_Poezd &r) { return r.skorost == 0 && r.stoyanka > 10; })) {
            auto p = std::make_unique<TRec_Poezd>(*q);
            p->nom_poezd = 9998;
            Poezd.Add(std::move(p));
            *sdelano = true;
        }
    };
}

/** A driver that runs away: a train in the middle of a long section under a proceed aspect is put at top speed. */
void Razgon()
{
    shagi.Dvizhenie = [d = shagi.Dvizhenie] {
        if (d) d();
        if (TRec_Poezd *p = Poezd_Gde([](const TRec_Poezd &q) {
                return q.skorost > 50 && q.rasst_gol > 5000 && q.Vich_Svetofor(q.sekz_gol) > 0;
            }))
            p->skorost = 255;
    };
}

} // namespace Posadka

// Each rule of the trains sees the fault it exists for, planted in the program: a train running past a signal at
// stop, a train running into one standing ahead of it, a train placed onto another, a train fault box.
TEST(Invarianti, EachTrainRuleSeesItsPlantedFault)
{
    if (!QFileInfo::exists(liniya + QStringLiteral("/data.dat"))) GTEST_SKIP() << "no bundled line";
    const struct {
        const char *chto;
        void (*posadka)();
        const char *pravilo; ///< a piece of the broken rule's text
    } sluchai[] = {
        {"a signal at stop ignored", Posadka::Proezd_Zapreshayushego, "showing stop, into section"},
        {"a train run into another", Posadka::Naezd, "train 9999 entered section"},
        {"a train placed onto another", Posadka::Vistavka_Na_Zanyatuyu, "train 9998 placed on section"},
        {"a runaway train", Posadka::Razgon, "the program showed the box \"Ошибка!: Превышение скорости"},
    };
    for (const auto &c : sluchai) {
        SCOPED_TRACE(c.chto);
        const TItog t = Progon(liniya, 2, {}, 100000, c.posadka);
        EXPECT_TRUE(t.narushenie.contains(QString::fromUtf8(c.pravilo))) << "broken instead: " << t.narushenie.toStdString();
    }
}

// A fault planted in the program (every ordered switch thrown at once, under set routes too) is found, and its
// shortened sequence, written and read back, still breaks a rule played from a fresh load after another run;
// without the fault the same sequence breaks none.
TEST(Invarianti, AShortenedFailingSequenceFailsAgainFromAFreshLoad)
{
    if (!QFileInfo::exists(liniya + QStringLiteral("/data.dat"))) GTEST_SKIP() << "no bundled line";
    const auto mgnovenny_perevod = [] {
        shagi.Perevod_Strel = [perevod = shagi.Perevod_Strel] {
            if (perevod) perevod();
            for (size_t i = 1; i < Strel.Count(); ++i) {
                TRec_Strel &s = Strel.Item(i);
                if (s.polojenie_cel < 2) s.polojenie = s.polojenie_cel, s.polojenie_cel = 2;
            }
        };
    };
    const TItog a = Progon(liniya, 2, {}, 100000, mgnovenny_perevod);
    ASSERT_FALSE(a.narushenie.isEmpty()) << "the planted fault went unseen";
    const std::vector<TKomanda> kor = Ukorotit(liniya, 2, a.komandi, a.komanda, 60, 60000, mgnovenny_perevod);
    EXPECT_LE(kor.size(), static_cast<size_t>(a.komanda) + 1);

    QTemporaryDir papka;
    ASSERT_TRUE(papka.isValid());
    const QString fail = papka.filePath(QStringLiteral("invarianti-2.txt"));
    ASSERT_TRUE(Zapisat_Komandi(fail, 2, kor));
    uint64_t zerno = 0;
    std::vector<TKomanda> prochitano;
    ASSERT_TRUE(Prochitat_Komandi(fail, zerno, prochitano));
    EXPECT_EQ(zerno, 2u);
    EXPECT_TRUE(prochitano == kor);

    Progon(liniya, 5, {}, 3000);
    const TItog t = Progon(liniya, zerno, prochitano, 0, mgnovenny_perevod);
    EXPECT_FALSE(t.narushenie.isEmpty()) << "the shortened sequence does not fail again";
    EXPECT_EQ(t.komanda, static_cast<int64_t>(kor.size()) - 1) << "it fails elsewhere: " << t.narushenie.toStdString();
    const TItog bez_oshibki = Progon(liniya, zerno, prochitano);
    EXPECT_TRUE(bez_oshibki.narushenie.isEmpty()) << bez_oshibki.narushenie.toStdString();
}

} // namespace
} // namespace pult::robust
