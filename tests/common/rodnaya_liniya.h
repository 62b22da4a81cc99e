/** @file rodnaya_liniya.h The bundled line read in place, its tables built, for the tests of what it draws. */
#pragma once

#include "falsh_porty.h"
#include "model/dannie.h"
#include "model/globals.h"
#include "model/porty.h"
#include "model/tablici.h"
#include "platform/sys/sistema.h"

#include <QFile>
#include <QString>
#include <gtest/gtest.h>

namespace pult::test {

/** The bundled data.dat read from its own folder (the working directory while the test runs) as start-up reads
 *  it, boxes and repaints recorded in fp, view 1; skipped where the line is not there. */
class Rodnaya_Liniya : public ::testing::Test {
protected:
    void SetUp() override
    {
        if (!QFile::exists(QStringLiteral(PULT_DATA "/data.dat"))) GTEST_SKIP() << "no bundled data.dat";
        porty.soobsh = &fp;
        porty.ekran = &fp;
        bilo_ = Rabochii_Katalog();
        Ust_Rabochii_Katalog(QStringLiteral(PULT_DATA));
        Sbros_Sostoyaniya();
        ASSERT_TRUE(Chtenie_Dannih()) << Tekst_Okon();
        ASSERT_TRUE(Prov_Nalichiya_Blokov()) << Tekst_Okon();
        ASSERT_TRUE(Postroenie_Tablic()) << Tekst_Okon();
        mas_nastr[19] = 1;
    }
    void TearDown() override
    {
        if (!bilo_.isEmpty()) Ust_Rabochii_Katalog(bilo_);
        porty = {};
        Sbros_Sostoyaniya();
    }
    /** The boxes shown so far, one a line, for a failure's message. */
    std::string Tekst_Okon() const { return fp.soobsh.join(QLatin1Char('\n')).toStdString(); }

    TFalsh_Porty fp;

private:
    QString bilo_;
};

} // namespace pult::test
