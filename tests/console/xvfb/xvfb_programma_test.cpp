/** @file xvfb_programma_test.cpp The program itself on a real X server with no window manager, as a trainee uses
 *  it: a selector box stays above the console while the task dialog and a graph window are opened and closed over
 *  it, three boxes open at once lie clear of each other, and Esc with boxes open ends the program at once with the
 *  state written, from which the next start resumes.
 *
 * The stacking order is read with xwininfo. The test starts an Xvfb of its own; without Xvfb, xdotool or xwininfo
 * on the machine it is skipped. */
#include "vremenny_katalog.h"

#include <QDir>
#include <QDirIterator>
#include <QElapsedTimer>
#include <QProcess>
#include <gtest/gtest.h>

#include "x_server.h"

using namespace pult::test;

namespace {

const QString programma = QStringLiteral("pult"); ///< the resource name of the program's windows

/** The program started in a working directory of the bundled line, as the trainee starts it. */
class Programma : public ::testing::Test {
protected:
    void SetUp() override
    {
        if (!est_x || !Est_Xwininfo()) GTEST_SKIP() << "no Xvfb, xdotool or xwininfo here";
        ASSERT_TRUE(kat.Gotov());
        QDirIterator it(QStringLiteral(PULT_DATA), QDir::Files, QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QString f = it.next();
            kat.Skopirovat(f, QDir(QStringLiteral(PULT_DATA)).relativeFilePath(f));
        }
    }
    void TearDown() override
    {
        if (p.state() != QProcess::NotRunning) {
            p.kill();
            p.waitForFinished(3000);
        }
    }

    /** Starts the program; false when it did not start. */
    bool Zapustit()
    {
        p.setWorkingDirectory(kat.Katalog());
        p.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        p.start(QStringLiteral(PULT_PROGRAMMA), {});
        return p.waitForStarted(5000);
    }
    /** The first mapped window of the program whose title begins with nachalo, waited for; null id when none. */
    TOkno_X Okno(const QString &nachalo, int ms = 15000)
    {
        TOkno_X o;
        Jdat(
            [&] {
                const QList<TOkno_X> v = Pokazannie_X(programma, nachalo);
                if (!v.isEmpty()) o = v.first();
                return !v.isEmpty();
            },
            ms);
        return o;
    }
    /** Waits until no window of the program with that title is mapped. */
    bool Skrito(const QString &nachalo) { return Jdat([&] { return Pokazannie_X(programma, nachalo).isEmpty(); }); }
    /** The console, the program's window that covers the screen. */
    TOkno_X Pult()
    {
        TOkno_X o;
        Jdat([&] {
            for (const TOkno_X &v : Pokazannie_X(programma, QStringLiteral("Пульт ДНЦ")))
                if (v.r.width() > 1000) o = v;
            return o.id != 0;
        });
        return o;
    }
    /** Every shown box of the program lies above the console (true), else what lies where. */
    ::testing::AssertionResult Korobki_Nad_Pultom(quint64 pult, int skolko)
    {
        const QList<TOkno_X> okna = Okna_X();
        const QList<TOkno_X> korobki = Pokazannie_X(programma, QStringLiteral("Селектор"));
        if (korobki.size() != skolko) return ::testing::AssertionFailure() << korobki.size() << " boxes shown";
        for (const TOkno_X &k : korobki)
            if (Mesto_X(okna, k.id) > Mesto_X(okna, pult))
                return ::testing::AssertionFailure() << "a box at " << Mesto_X(okna, k.id) << " under the console at "
                                                     << Mesto_X(okna, pult);
        return ::testing::AssertionSuccess();
    }
    /** The window that has the keyboard (xdotool getwindowfocus). */
    static quint64 Fokus_X()
    {
        QProcess x;
        x.start(QStringLiteral("xdotool"), {QStringLiteral("getwindowfocus")});
        x.waitForFinished(5000);
        return x.readAllStandardOutput().trimmed().toULongLong();
    }
    /** Types a key into window id as the keyboard does. */
    static void Klavisha(quint64 id, const QString &k)
    {
        Xdotool({QStringLiteral("windowfocus"), QStringLiteral("--sync"), QString::number(id)});
        Xdotool({QStringLiteral("key"), k});
    }
    /** The task dialog of Мегион (Shift+F3), then its "Отмена": the box "Текущих заданий нет" opens. */
    void Otmena_Zadanii(quint64 pult)
    {
        Klavisha(pult, QStringLiteral("shift+F3"));
        const TOkno_X d = Okno(QStringLiteral("Задание для ДСП"));
        ASSERT_NE(d.id, 0u) << "no task dialog";
        // "Отмена" stands at the left of the button row along the dialog's bottom edge.
        Xdotool({QStringLiteral("mousemove"), QString::number(d.r.x() + 67), QString::number(d.r.bottom() - 20)});
        Xdotool({QStringLiteral("click"), QStringLiteral("1")});
        ASSERT_TRUE(Skrito(QStringLiteral("Задание для ДСП")));
    }
    /** The clock of the saved state in seconds of the day and its date (day × 100 + month); -1 without one. */
    std::pair<int, int> Vremya_Sohr() const
    {
        const QByteArray b = Prochitat(kat.Put(QStringLiteral("Save.sav")));
        if (b.size() < 16 + 18) return {-1, -1};
        const auto z = [&](int i) { return static_cast<uint8_t>(b[16 + i]); };
        return {(z(2) * 60 + z(3)) * 60 + z(4), z(6) * 100 + z(7)};
    }

    TVremenny_Katalog kat;
    QProcess p;
};

} // namespace

TEST_F(Programma, ABoxStaysOnTopAndAnswerableAndEscWithBoxesOpenEndsAtOnceAndTheNextStartResumes)
{
    ASSERT_TRUE(Zapustit());
    // A fresh start asks for the date first.
    const TOkno_X data = Okno(QStringLiteral("Текущая дата"));
    ASSERT_NE(data.id, 0u);
    Klavisha(data.id, QStringLiteral("Return"));
    const TOkno_X pult = Pult();
    ASSERT_NE(pult.id, 0u);

    ASSERT_NO_FATAL_FAILURE(Otmena_Zadanii(pult.id));
    ASSERT_TRUE(Jdat([&] { return Korobki_Nad_Pultom(pult.id, 1); }));

    // The task dialog opened over the box and closed by Esc: the keyboard is back on the console, the box on top.
    Klavisha(pult.id, QStringLiteral("shift+F5"));
    ASSERT_NE(Okno(QStringLiteral("Задание для ДСП")).id, 0u);
    Xdotool({QStringLiteral("key"), QStringLiteral("Escape")});
    ASSERT_TRUE(Skrito(QStringLiteral("Задание для ДСП")));
    Podojdat(300);
    EXPECT_TRUE(Korobki_Nad_Pultom(pult.id, 1));

    // The executed-movement graph by Tab, hidden by Tab.
    Klavisha(pult.id, QStringLiteral("Tab"));
    ASSERT_NE(Okno(QStringLiteral("График исполненного движения")).id, 0u);
    Xdotool({QStringLiteral("key"), QStringLiteral("Tab")});
    ASSERT_TRUE(Skrito(QStringLiteral("График исполненного движения")));
    Podojdat(300);
    EXPECT_TRUE(Korobki_Nad_Pultom(pult.id, 1));

    // Two more boxes: three at once, each clear of the others and on the screen.
    ASSERT_NO_FATAL_FAILURE(Otmena_Zadanii(pult.id));
    ASSERT_NO_FATAL_FAILURE(Otmena_Zadanii(pult.id));
    ASSERT_TRUE(Jdat([&] { return Korobki_Nad_Pultom(pult.id, 3); }));
    const QList<TOkno_X> korobki = Pokazannie_X(programma, QStringLiteral("Селектор"));
    for (int i = 0; i < korobki.size(); ++i) {
        EXPECT_TRUE(QRect(0, 0, 1920, 1080).contains(korobki[i].r)) << i;
        for (int j = i + 1; j < korobki.size(); ++j) EXPECT_FALSE(korobki[i].r.intersects(korobki[j].r)) << i << " " << j;
    }

    // The newest box answered with the mouse: the keyboard comes back to the console, whose Tab shows the graph.
    const TOkno_X novaya = korobki.first();
    Xdotool({QStringLiteral("mousemove"), QString::number(novaya.r.right() - 50), QString::number(novaya.r.bottom() - 23)});
    Xdotool({QStringLiteral("click"), QStringLiteral("1")});
    ASSERT_TRUE(Jdat([&] { return Korobki_Nad_Pultom(pult.id, 2); }));
    EXPECT_TRUE(Jdat([&] { return Fokus_X() == pult.id; }, 3000)) << "the keyboard is not on the console";
    Xdotool({QStringLiteral("key"), QStringLiteral("Tab")});
    EXPECT_NE(Okno(QStringLiteral("График исполненного движения"), 3000).id, 0u) << "the keyboard is not on the console";
    Xdotool({QStringLiteral("key"), QStringLiteral("Tab")});
    ASSERT_TRUE(Skrito(QStringLiteral("График исполненного движения")));
    Podojdat(300);
    EXPECT_TRUE(Korobki_Nad_Pultom(pult.id, 2));

    // Esc on the console with two boxes open.
    Podojdat(1000);
    QElapsedTimer t;
    t.start();
    Klavisha(pult.id, QStringLiteral("Escape"));
    ASSERT_TRUE(p.waitForFinished(5000)) << "the program still runs with its boxes open";
    EXPECT_LT(t.elapsed(), 3000);
    EXPECT_EQ(p.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(p.exitCode(), 0);
    const auto [vremya, data_sohr] = Vremya_Sohr();
    ASSERT_GE(vremya, 1) << "no state written";
    EXPECT_TRUE(QFile::exists(kat.Put(QStringLiteral("GID.bmp"))));

    // The next start resumes: no date window, the clock goes on from the state written.
    ASSERT_TRUE(Zapustit());
    const TOkno_X pult2 = Pult();
    ASSERT_NE(pult2.id, 0u);
    EXPECT_TRUE(Pokazannie_X(programma, QStringLiteral("Текущая дата")).isEmpty());
    Podojdat(1500);
    Klavisha(pult2.id, QStringLiteral("Escape"));
    ASSERT_TRUE(p.waitForFinished(5000));
    const auto [vremya2, data2] = Vremya_Sohr();
    EXPECT_EQ(data2, data_sohr);
    EXPECT_GT(vremya2, vremya);
}
