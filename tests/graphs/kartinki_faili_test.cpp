/** @file kartinki_faili_test.cpp The picture files of a fixed run of the bundled line, byte for byte: the
 *  executed-movement, overlay, normative and speed files that a fixed seed gives are the ones the program has
 *  always written, whether the speed window was shown or not. */
#include "avtopilot.h"
#include "graphs/kanva.h"
#include "graphs/kartinki.h"
#include "model/globals.h"
#include "model/grafik_port.h"
#include "model/porty.h"
#include "model/sim_loop.h"
#include "platform/sys/sistema.h"
#include "vremenny_katalog.h"

#include <QCryptographicHash>
#include <cstdio>
#include <gtest/gtest.h>

namespace pult {
namespace {

/** The file's MD5 in hex; empty when it cannot be read. */
QByteArray Md5(const QString &put)
{
    const QByteArray b = test::Prochitat(put);
    return b.isEmpty() ? QByteArray() : QCryptographicHash::hash(b, QCryptographicHash::Md5).toHex();
}

struct TZolotoi {
    const char *fail;
    const char *md5;
};

// Written by the pictures held in 32-bit colour and converted whole at each write: any form the pictures are
// held in must give the same bytes. They belong to this seed's traffic: a change of the trains' movement that
// changes what is plotted needs them anew (PULT_SUMMI_KARTINOK=1 prints the run's own instead of comparing).
// The overlay's file alone differs from the old write in the two padding bytes of each row, which the old write
// left as the allocator gave them (a run under a memory checker reports them) and which are now zero.
const TZolotoi zolotie[] = {
    {"GID_5.bmp", "b446843958a3e3e23c88262060499cc7"},
    {"GID.bmp", "3357220bea4cfa78ab09906e6fb86ce2"},
    {"PGD.bmp", "c5618bb9b6891aedba9e8dd764270343"},
    {"GDP.bmp", "babd672ae2e523935991ed84d2fb1cda"},
    {"Speed_5.bmp", "546b46663e332f3d080b8e451c901dc4"},
    {"Speed.bmp", "7bf76d332493d0addc6eb3f8d26ec88f"},
};

/** Ten hours of the bundled line from 00:00 on 1 March with the graphs plotted, a forecast line drawn and partly
 *  wiped, the files written at 05:00 and at the end. With pokazan the speed window is shown and painted every
 *  50 simulated seconds, as at speed 500 (ten repaints a second). */
void Progon(const test::TVremenny_Katalog &kat, bool pokazan)
{
    Randomize(2096);
    avto::TAvtopilot a;
    ASSERT_TRUE(a.Zagruzit(QStringLiteral(PULT_DATA), 0, 1, 3));
    Ust_Rabochii_Katalog(kat.Katalog());
    TGrafiki g;
    g.Sozdat_GID();
    g.Sozdat_GDP();
    g.Sozdat_Speed();
    g.speed_pokazan = pokazan;
    bool izmeneno = false;
    g.izm_speed = [&izmeneno] { izmeneno = true; };
    Ust_Port_Grafik(&g);
    shagi.ClearPGD = [&g] { g.ClearPGD(); };
    {
        TKanva k(&g.pgd);
        k.pero = cl_gray;
        k.MoveTo(150, 60);
        k.LineTo(600, 900);
        k.MoveTo(200, 400);
        k.LineTo(700, 410);
    }
    for (int s = 1; s <= 10 * 3600; ++s) {
        a.Sekunda();
        if (pokazan && s % 50 == 0 && izmeneno) {
            izmeneno = false;
            g.Ris_Teksti_Speed();
        }
        if (s == 5 * 3600) {
            EXPECT_TRUE(g.Sohr_GID(QStringLiteral("GID_5.bmp")));
            g.Sohr_Speed();
            QFile::rename(kat.Put("Speed.bmp"), kat.Put("Speed_5.bmp"));
        }
    }
    EXPECT_GT(a.voshlo, 5);
    EXPECT_GT(a.vishlo, 2);
    Zapisat_GID(QStringLiteral("GID.bmp"));
    g.Sohr_PGD();
    g.Sohr_GDP_Esli_Net();
    g.Sohr_Speed();
    Ust_Port_Grafik(nullptr);
    shagi.ClearPGD = nullptr;
    porty = TPorty{};
}

class Faili_Kartinok : public ::testing::TestWithParam<bool> {};

TEST_P(Faili_Kartinok, AFixedRunWritesTheSameBytesAsEver)
{
    test::TVremenny_Katalog kat;
    ASSERT_TRUE(kat.Gotov());
    Progon(kat, GetParam());
    const bool pechat = qEnvironmentVariableIsSet("PULT_SUMMI_KARTINOK");
    for (const TZolotoi &z : zolotie) {
        if (pechat)
            std::printf("    {\"%s\", \"%s\"},\n", z.fail, Md5(kat.Put(z.fail)).constData());
        else
            EXPECT_EQ(Md5(kat.Put(z.fail)), QByteArray(z.md5)) << z.fail;
    }
}

INSTANTIATE_TEST_SUITE_P(SpeedWindow, Faili_Kartinok, ::testing::Values(false, true),
                         [](const auto &i) { return i.param ? "Shown" : "Hidden"; });

} // namespace
} // namespace pult
