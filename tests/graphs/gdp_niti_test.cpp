/** @file gdp_niti_test.cpp The timetable threads on the normative graph: colours by kind and number, the runs,
 *  minute digits. */
#include "graphs/gdp_niti.h"
#include "graphs/geometriya.h"
#include "graphs/list.h"
#include "grafik_liniya.h"

#include <gtest/gtest.h>

namespace pult {
namespace {

using test::Pix;

/** The picture of one thread block's text drawn on the normative sheet (header value 4 as given). */
QImage Nit(const char *blok, const QByteArray &nit, int vid, const QByteArray &zag = "2,3,12,15,1,10")
{
    QByteArray t = test::S_Zagolovkom(test::Tekst_Fixturi(), zag);
    t = test::Zamenit_Blok(t, "Data_Graf_Pass_Ch", "65535\n");
    t = test::Zamenit_Blok(t, "Data_Graf_Gruz_Ch", "65535\n");
    t = test::Zamenit_Blok(t, blok, nit + "\n65535\n");
    EXPECT_TRUE(test::Zagruzit(t));
    const TRaskladka r = Postroit_Raskladku();
    QImage im(shirina_grafika, r.visota_gdp, QImage::Format_RGB32);
    TKanva k(&im);
    RisPustGIDiGDP(k, r, Rezhim_Lista::GDP);
    Ris_Nit_GDP(k, r, vid);
    return im;
}

/** Whether colour c lies within one pixel of (x, y). */
bool Ryadom(const QImage &im, int x, int y, uint32_t c)
{
    for (int dy = -1; dy <= 1; ++dy)
        for (int dx = -1; dx <= 1; ++dx)
            if (Pix(im, x + dx, y + dy) == c) return true;
    return false;
}

TEST(Niti_GDP, ColourByKindAndNumberAtTheMiddleOfEachRun)
{
    struct { const char *blok; int nom, vid; uint32_t cvet; } sl[] = {
        {"Data_Graf_Pass_Ch", 952, 0, cl_yellow}, {"Data_Graf_Pass_Ch", 92, 0, cl_red},
        {"Data_Graf_Gruz_Ch", 5102, 2, cl_olive}, {"Data_Graf_Gruz_Ch", 3002, 2, cl_teal},
        {"Data_Graf_Gruz_Ch", 2802, 2, cl_black},
    };
    for (auto s : sl) {
        // Station 1 at 12:00 (x 1416, line 80), station 2 passed at 12:20 (1452, 130), station 3 at 12:40 (1488, 180).
        const QByteArray nit = QByteArray::number(s.nom) + ",0,0,0,3,0,0, 1,0,1200, 2,0,1220, 3,1240,1240";
        const QImage im = Nit(s.blok, nit, s.vid);
        EXPECT_TRUE(Ryadom(im, 1434, 105, s.cvet)) << s.nom;
        EXPECT_TRUE(Ryadom(im, 1470, 155, s.cvet)) << s.nom;
    }
    // On a white sheet the high passenger numbers are red too.
    const QImage im = Nit("Data_Graf_Pass_Ch", "952,0,0,0,3,0,0, 1,0,1200, 2,0,1220, 3,1240,1240", 0, "2,3,12,15,0,10");
    EXPECT_TRUE(Ryadom(im, 1434, 105, cl_red));
}

TEST(Niti_GDP, ADepartureMinuteDigitStandsLeftOfAndAboveTheLine)
{
    auto cifri = [](const QImage &im, int x1, int y1, int x2, int y2) {
        int n = 0;
        for (int y = y1; y <= y2; ++y)
            for (int x = x1; x <= x2; ++x) n += Pix(im, x, y) == cl_black;
        return n;
    };
    // Departure from station 1 at 12:13 (x 1439): a "3" at (1430, 67); at 12:10 (x 1434) none.
    const QImage s3 = Nit("Data_Graf_Gruz_Ch", "2802,0,0,0,3,0,0, 1,0,1213, 2,0,1230, 3,1250,1250", 2);
    EXPECT_GT(cifri(s3, 1430, 67, 1437, 78), 5);
    const QImage s0 = Nit("Data_Graf_Gruz_Ch", "2802,0,0,0,3,0,0, 1,0,1210, 2,0,1230, 3,1250,1250", 2);
    EXPECT_EQ(cifri(s0, 1425, 67, 1432, 78), 0);
}

} // namespace
} // namespace pult
