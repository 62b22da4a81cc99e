/** @file liniya.h The model tests' line data: the small fixture line, block edits of its text, the fixture. */
#pragma once

#include "falsh_porty.h"
#include "model/dannie.h"
#include "model/globals.h"
#include "model/porty.h"
#include "model/tablici.h"
#include "model/topologiya.h"
#include "zagruzka_linii.h"

#include <QFile>
#include <QStringList>
#include <gtest/gtest.h>
#include <vector>

namespace pult::test {

/** The text of the fixture line (code page 866 bytes, as data.dat holds them). */
inline QByteArray Tekst_Fixturi(const char *imya = "malaya_liniya.dat")
{
    QFile f(QStringLiteral(PULT_FIXTURES "/") + QString::fromLatin1(imya));
    if (!f.open(QIODevice::ReadOnly)) ADD_FAILURE() << "нет фикстуры " << imya;
    return f.readAll();
}

/** The text with the contents of block imya (the lines after its marker line, up to the next marker line)
 *  replaced by soderzhimoe. */
inline QByteArray Zamenit_Blok(QByteArray tekst, const char *imya, const QByteArray &soderzhimoe)
{
    const QByteArray marker = QByteArray("[") + imya + "]";
    const qsizetype m = tekst.indexOf(marker);
    if (m < 0) {
        ADD_FAILURE() << "нет блока " << imya;
        return tekst;
    }
    const qsizetype nach = tekst.indexOf('\n', m) + 1;
    qsizetype kon = tekst.indexOf("\n[", nach - 1);
    kon = kon < 0 ? tekst.size() : kon + 1;
    tekst.replace(nach, kon - nach, soderzhimoe);
    return tekst;
}

/** Every test starts on a fresh state with the message port recorded and the simulation running. */
class Liniya : public ::testing::Test {
protected:
    TFalsh_Porty soobsh;

    void SetUp() override
    {
        Sbros_Sostoyaniya();
        porty = TPorty{};
        porty.soobsh = &soobsh;
    }
    void TearDown() override
    {
        porty = TPorty{};
    }
    /** Loads the fixture line and lets simulated time run. */
    void Zagruzit_Fixturu()
    {
        ASSERT_TRUE(Zagruzit(Tekst_Fixturi())) << soobsh.soobsh.join('\n').toStdString();
        timer1_vkl = true;
    }
    static void Ust_Str(int n, int pol) { Strel.Item(static_cast<size_t>(n)).polojenie = static_cast<uint8_t>(pol); }
    static void Ust_Lampu(int l, int sost) { sost_lamp[static_cast<size_t>(l)] = static_cast<uint8_t>(sost); }
    static void Ust_Gr(int g, int put) { sost_gr_str[static_cast<size_t>(g)] = static_cast<uint8_t>(put); }
    /** Word k of the Data_Sl_Sekz record of section s, to spoil a record for one test. */
    static uint16_t &Slovo_Sekz(int s, int k) { return mas_dat[nach_data_sl_sekz() + 13u * static_cast<uint32_t>(s - 1) + static_cast<uint32_t>(k)]; }
};

} // namespace pult::test
