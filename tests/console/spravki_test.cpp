/** @file spravki_test.cpp The three text reports built from crafted states on the bundled line and from small
 *  edits of its plan: their exact lines, what they leave out, and the window sizes they ask for. */
#include "../traffic/formir_liniya.h"
#include "model/pomoshniki.h"
#include "traffic/spravki.h"

using namespace pult;
using namespace pult::test;

namespace {

std::string S(const QString &t) { return t.toStdString(); }

class Spravki : public Formir {
protected:
    /** A train on the line. */
    static TRec_Poezd *Na_Liniyu(int nom, int vid, int ves, int dlina, int otkuda, int kuda)
    {
        auto p = std::make_unique<TRec_Poezd>();
        p->nom_poezd = static_cast<uint16_t>(nom);
        p->vid_sostav = static_cast<uint8_t>(vid);
        p->ves = static_cast<uint8_t>(ves);
        p->dlina_sost = static_cast<uint16_t>(dlina);
        p->stanz_formir = static_cast<uint8_t>(otkuda);
        p->stanz_naznach = static_cast<uint8_t>(kuda);
        return Poezd.GetItem(Poezd.Add(std::move(p)));
    }
    /** A queued train of queue k with a fixed weight and length, due in eta minutes whatever the headway. */
    static TRec_Poezd *V_Och(size_t k, int nom, int eta, int ves = 40, int dlina = 7840)
    {
        TRec_Poezd *p = V_Ochered(k, nom, eta, 19, 1);
        if (p) {
            p->ves = static_cast<uint8_t>(ves);
            p->dlina_sost = static_cast<uint16_t>(dlina);
            p->och_min_pribit = static_cast<uint16_t>(eta);
        }
        return p;
    }
    /** The line of train nom in lines s from index ot on; "" when there is none. */
    static QString Stroka(const QStringList &s, int nom, int ot = 0)
    {
        const QString nach = QLatin1Char(' ') + Dopoln_Stroku(QString::number(nom), QLatin1Char(' '), 4) + QStringLiteral("   ");
        for (int i = ot; i < s.size(); ++i)
            if (s[i].startsWith(nach)) return s[i];
        return {};
    }
    /** The data set with its plan block replaced by plan (records, one a line) and thread put first in the even
     *  passenger threads. */
    static bool S_Planom(const QByteArray &plan, const QByteArray &nit = {})
    {
        return Zagruzit_Fail(QStringLiteral(PULT_DATA "/data.dat"), [&](QByteArray t) {
            const qsizetype a = t.indexOf("[Data_Plan_Form]");
            const qsizetype b = t.indexOf("FFFFh", a);
            const qsizetype nl = t.indexOf('\n', a);
            t.replace(nl + 1, b - nl - 1, plan);
            if (!nit.isEmpty()) t.replace("[Data_Graf_Pass_Ch]", "[Data_Graf_Pass_Ch]\r\n" + nit);
            return t;
        });
    }
};

TEST_F(Spravki, TrainsEvenFirstThenOddEachByNumber)
{
    Na_Liniyu(2401, 4, 1, 210, 1, 12);   // 1.5 wagons: halves go to the even number, 2
    Na_Liniyu(902, 2, 8, 3430, 12, 1);    // 24.5 wagons: 24
    Na_Liniyu(901, 2, 9, 3500, 1, 12);
    Na_Liniyu(2402, 1, 55, 7840, 19, 200); // a destination beyond the names has an empty name
    V_Och(3, 2404, 30);                   // queued: not on the line
    const TSpravka s = Spravka_Sostavi();
    const QStringList ozhid = {
        " НОМЕР   ВЕС   ДЛИНА   СТ. ФОРМИРОВАНИЯ   СТ. НАЗНАЧЕНИЯ",
        " -----------------------------------------------------------",
        "  902    800      24   Сургут             Нижневартовск-I",
        " 2402   5500      56   Тюмень             ",
        " -----------------",
        "  901    900      25   Нижневартовск-I    Сургут",
        " 2401    100       2   Нижневартовск-I    Сургут",
        " =================",
        " Всего на участке: 4",
    };
    EXPECT_EQ(s.stroki, ozhid);
    EXPECT_EQ(s.zagolovok, QStringLiteral("Справка по составам"));
    EXPECT_EQ(s.shirina, 558);
    EXPECT_EQ(s.strok, 10);
}

TEST_F(Spravki, NoTrainOnTheLine)
{
    const TSpravka s = Spravka_Sostavi();
    EXPECT_EQ(s.stroki.mid(2), (QStringList{" -----------------", " =================", " Всего на участке: 0"}));
    EXPECT_EQ(Vich_Razmer_Spravki(s, 1080, 17).visota, 6 * 17 + 10);
}

TEST_F(Spravki, ApproachQueueLinesByTimeAndLateness)
{
    // A planned train due at 23:15: arriving 15 minutes from now it is on time, in 30 it is 15 minutes late.
    ASSERT_TRUE(Zagruzit_Fail(QStringLiteral(PULT_DATA "/data.dat"), [](QByteArray t) {
        return t.replace("[Data_Plan_Form]", "[Data_Plan_Form]\r\n2315, 2406, 3, 0, 19, 1, 0, 0, 0, 0\r\n"
                                             "2315, 2408, 3, 0, 19, 1, 0, 0, 0, 0");
    }));
    tek_chas = 23;
    tek_min = 0;
    tek_den = 31;
    tek_mes = 12;
    struct {
        int nom, eta;
        const char *konec; ///< the line's end from the arrival date on; nullptr = not listed
    } sluchai[] = {
        {2802, 90, "01.01  00-32   НЕГР."},
        {2804, 180, "01.01  02-02   НЕГР."},
        {2810, 181, nullptr},
        {2406, 30, "31.12  23-32   00-15"},
        {2408, 15, "31.12  23-17"},
        {2812, 0, "31.12  23-02   НЕГР."},
        {2814, 58, "01.01  00-00   НЕГР."}, // due exactly at midnight: the next day's date, never "24-00"
        {2816, 57, "31.12  23-59   НЕГР."},
    };
    for (const auto &c : sluchai) ASSERT_NE(V_Och(3, c.nom, c.eta), nullptr) << c.nom;
    const TSpravka s = Spravka_Podhodi();
    const int h = static_cast<int>(s.stroki.indexOf(QStringLiteral(" НАЛИЧИЕ ЧЕТНЫХ ПОЕЗДОВ НАЗНАЧЕНИЕМ НА СТ. СУРГУТ")));
    ASSERT_GE(h, 1);
    EXPECT_EQ(s.stroki[h - 1], QStringLiteral(" ВЦ УРБЕ   92 31.12 23-00 НОД41"));
    EXPECT_EQ(s.stroki[h + 1], QString());
    EXPECT_EQ(s.stroki[h + 2],
              QStringLiteral(" НОМЕР   ВЕС   ДЛИНА   СТ. ФОРМИРОВАНИЯ   СТ. НАЗНАЧЕНИЯ    ДАТА   ВРЕМЯ   ОПОЗД "));
    EXPECT_EQ(s.stroki[h + 3], QLatin1Char(' ') + QString(79, QLatin1Char('-')));
    for (const auto &c : sluchai) {
        const QString l = Stroka(s.stroki, c.nom, h);
        if (!c.konec) {
            EXPECT_TRUE(l.isEmpty()) << c.nom;
            continue;
        }
        EXPECT_EQ(S(l), S(QLatin1Char(' ') + QString::number(c.nom) +
                           QStringLiteral("   4000      56   Тюмень             Нижневартовск-I   ") +
                           QString::fromUtf8(c.konec)))
            << c.nom;
    }
    // Seven queued lines: the header's five, the trains, the two empty lines of every queue.
    EXPECT_EQ(s.stroki[h + 11], QString());
    EXPECT_EQ(s.stroki[h + 12], QString());
    EXPECT_EQ(s.strok, static_cast<int>(ochered_podhod.size()) * 7 + 7);
    EXPECT_EQ(s.strok, s.stroki.size());
}

TEST_F(Spravki, LocalFormationLinesHaveNoOriginAndNoLateness)
{
    ASSERT_TRUE(Zagruzit_Fail(QStringLiteral(PULT_DATA "/data.dat"), [](QByteArray t) {
        return t.replace("[Data_Plan_Form]", "[Data_Plan_Form]\r\n1230, 2406, 2, 0, 12, 1, 0, 0, 0, 0");
    }));
    tek_chas = 12;
    tek_den = tek_mes = 1;
    ASSERT_NE(V_Och(2, 2406, 15), nullptr); // 15 minutes late, shown only in an approach queue
    ASSERT_NE(V_Och(2, 2802, 40, 37, 7700), nullptr);
    const TSpravka s = Spravka_Podhodi();
    const int h = static_cast<int>(s.stroki.indexOf(QStringLiteral(" НАЛИЧИЕ ПОЕЗДОВ МЕСТНОГО ФОРМИРОВАНИЯ ПО СТ. СУРГУТ")));
    ASSERT_GE(h, 1);
    EXPECT_EQ(s.stroki[h - 1], QStringLiteral(" ВЦ УРБЕ   91 01.01 12-00 НОД41"));
    EXPECT_EQ(s.stroki[h + 2], QStringLiteral(" НОМЕР   ВЕС   ДЛИНА   СТ. НАЗНАЧЕНИЯ    ДАТА   ВРЕМЯ"));
    EXPECT_EQ(s.stroki[h + 3], QLatin1Char(' ') + QString(52, QLatin1Char('-')));
    EXPECT_EQ(S(Stroka(s.stroki, 2406, h)), S(QStringLiteral(" 2406   4000      56   Нижневартовск-I   01.01  12-17")));
    // The weight in tonnes, as in every other column of ВЕС.
    EXPECT_EQ(S(Stroka(s.stroki, 2802, h)), S(QStringLiteral(" 2802   3700      55   Нижневартовск-I   01.01  12-42   НЕГР.")));
}

TEST_F(Spravki, WindowSizesCappedByTheScreen)
{
    struct {
        int strok;
        bool vsegda;
        int ekran, shirina, visota;
        bool prokrutka;
    } sluchai[] = {
        {6, false, 1080, 558, 6 * 17 + 10, false},
        {60, false, 1080, 558, 60 * 17 + 10, false}, // 1080 / 17 - 3 = 60 lines fit
        {61, false, 1080, 558 + 18, 60 * 17 + 10, true},
        {300, false, 768, 558 + 18, 42 * 17 + 10, true},
        {1, true, 768, 558, 42 * 17 + 10, true}, // the calendar: the screen's height and its scroll bar always
    };
    for (const auto &c : sluchai) {
        TSpravka s;
        s.shirina = 558;
        s.strok = c.strok;
        s.vsegda_prokrutka = c.vsegda;
        const TRazmer_Spravki r = Vich_Razmer_Spravki(s, c.ekran, 17);
        EXPECT_EQ(r.shirina, c.shirina) << c.strok;
        EXPECT_EQ(r.visota, c.visota) << c.strok;
        EXPECT_EQ(r.prokrutka, c.prokrutka) << c.strok;
    }
}

TEST_F(Spravki, CalendarWithoutListedTrains)
{
    // Odd, freight, or queued elsewhere: none is listed.
    ASSERT_TRUE(S_Planom("800, 603, 3, 0, 12, 1, 8, 0, 0, 0\r\n900, 2402, 3, 0, 12, 1, 0, 0, 0, 0\r\n"
                         "1000, 606, 0, 0, 12, 1, 8, 0, 0, 0\r\n"));
    const TSpravka s = Spravka_Grafiki();
    EXPECT_EQ(s.stroki, (QStringList{"", " =================", " Всего поездов: 0"}));
    EXPECT_EQ(s.zagolovok, QStringLiteral("Графики курсирования четных пассажирских поездов по ст. Сургут"));
    EXPECT_TRUE(s.oshibka.isEmpty());
}

TEST_F(Spravki, CalendarOfAnEvenDaysTrain)
{
    ASSERT_TRUE(S_Planom("800, 602, 3, 0, 12, 1, 8, 0, 0, 2, 0\r\n"));
    const TSpravka s = Spravka_Grafiki();
    ASSERT_EQ(s.stroki.size(), 1 + 4 + 12 + 2 + 2);
    EXPECT_EQ(s.stroki[1], QStringLiteral(" поезд №602  Сургут - Нижневартовск-I"));
    EXPECT_EQ(s.stroki[2], QLatin1Char(' ') + QString(102, QLatin1Char('-')));
    EXPECT_EQ(s.stroki[3], QStringLiteral(" мес\\день  1  2  3  4  5  6  7  8  9 10 11 12 13 14 15 16 17 18 19 20 21 22 23 24 25 26 27 28 29 30 31"));
    QString yanvar = QStringLiteral(" январь  ");
    for (int d = 1; d <= 31; ++d) yanvar += d % 2 == 0 ? QStringLiteral("  Х") : QStringLiteral("  .");
    EXPECT_EQ(s.stroki[5], yanvar);
    EXPECT_TRUE(s.stroki[6].startsWith(QStringLiteral(" февраль   .  Х")));
    EXPECT_EQ(s.stroki[6].size(), 9 + 28 * 3);
    for (int m : {1, 3, 5, 7, 8, 10, 12}) EXPECT_EQ(s.stroki[4 + m].size(), 102) << m;
    EXPECT_TRUE(s.stroki[13].startsWith(QStringLiteral(" сентябрь  .")));
    EXPECT_EQ(s.stroki.mid(17), (QStringList{"", "", " =================", " Всего поездов: 1"}));
}

TEST_F(Spravki, TwoTrainsOfOneThreadFormedOnTheSameDay)
{
    // 608 has no thread: it is passed over, and the pair after it is still checked.
    ASSERT_TRUE(S_Planom("700, 608, 3, 0, 12, 1, 8, 0, 0, 0\r\n"
                         "800, 604, 3, 0, 12, 1, 8, 0, 0, 0\r\n"
                         "900, 6004, 2, 0, 12, 1, 8, 0, 0, 2, 0\r\n",
                         "604, 6004, 0, 0, 12, 2, 2\r\n12, 0, 610\r\n"));
    const TSpravka s = Spravka_Grafiki();
    EXPECT_EQ(s.stroki.last(), QStringLiteral(" Всего поездов: 3"));
    EXPECT_EQ(s.oshibka, QStringLiteral("Ошибка в блоке [Data_Plan_Form]\r\nформирование в один день (2 января)\r\n"
                                        "у поездов №604 и №6004"));
}

TEST_F(Spravki, BundledCalendarHasNoSameDayFault)
{
    const TSpravka s = Spravka_Grafiki();
    EXPECT_TRUE(s.oshibka.isEmpty()) << s.oshibka.toStdString();
    EXPECT_TRUE(s.stroki.last().startsWith(QStringLiteral(" Всего поездов: ")));
    for (const QString &l : s.stroki)
        if (l.size() > 9 && (l.endsWith(QStringLiteral("  Х")) || l.endsWith(QStringLiteral("  ."))))
            EXPECT_LE(l.size(), 102);
}

TEST_F(Spravki, AReleaseNeverAsksTheDestination)
{
    // Every queued train of the bundled plan at Сургут has its destination: a release there never opens the
    // chooser in the middle of a step.
    int sprosheno = 0;
    Ust_Vibor_Nazn([&] { ++sprosheno; return 14; });
    for (uint32_t z = nach_data_plan_form(); z + 10 <= Konec_Bloka(Blok::Plan_Form) && Dat(z) != konec_bloka;
         z += Dat(z + 9) != 0 ? 11u + Dat(z + 10) : 10u) {
        const int och = Dat(z + 2);
        if (och >= 0 && static_cast<size_t>(och) < ochered_podhod.size() &&
            ochered_podhod[static_cast<size_t>(och)]->podhod_stanz == st_surgut)
            EXPECT_NE(Dat(z + 5), 0) << Dat(z + 1);
    }
    TRec_Poezd *p = V_Ochered(3, 2402, 0, 19, 0); // a destination 0 all the same
    ASSERT_NE(p, nullptr);
    Och(3).Extract(static_cast<size_t>(Och(3).IndexOf(p)));
    Formir_Poezd(st_surgut, 0, 0, 0, 0, 0, 0, false, p, 312);
    EXPECT_EQ(sprosheno, 0);
}

} // namespace

namespace {

TEST_F(Spravki, AFaultyRunningPeriodIsReportedOnceAndRunsOnNoDay)
{
    ASSERT_TRUE(S_Planom("800, 602, 3, 0, 12, 1, 8, 0, 0, 7, 0\r\n900, 604, 3, 0, 12, 1, 8, 101, 0, 0\r\n"));
    const TSpravka s = Spravka_Grafiki();
    EXPECT_EQ(Oshibki().size(), 2) << Oshibki().join('\n').toStdString();
    EXPECT_EQ(s.stroki.last(), QStringLiteral(" Всего поездов: 2"));
    for (const QString &l : s.stroki) EXPECT_FALSE(l.contains(QStringLiteral("Х"))) << l.toStdString();
}

} // namespace
