/** @file proverki_zadan_test.cpp The departure check of a task on the bundled line, in its three modes: the
 *  refusals by what stands on the track, the junction's destinations, the line section, the slot taken, the
 *  silent check and the store without tests. */
#include "dsp_liniya.h"

#include "dsp/proverki_zadan.h"
#include "model/topologiya.h"

namespace pult::test {

class Proverka : public DSP_Liniya {
protected:
    /** The far block section of line section L for a departure of parity p. */
    static int Dalnyaya(int L, int p)
    {
        int F = 0, last = 0;
        Blok_Sekzii_Pereg(L, F, last);
        return p == 1 ? last : F;
    }
};

/** The dialog's check (mode 0) at station 3, by what stands on track 3 and on the line. */
TEST_F(Proverka, DialogRefusalsAndAcceptance)
{
    const int S = Vspom2(3, 3);
    struct TSluchai {
        const char *imya;
        int p;
        std::function<void()> ust;
        const char *otvet;
    };
    const TSluchai tabl[] = {
        {"free track", 0, [] {}, "Нечего отправлять с 3-го пути"},
        {"odd train, even departure", 0, [&] { Ust(S, 1); }, "3-й путь занят нечетным"},
        {"even train, odd departure", 1, [&] { Ust(S, 2); }, "3-й путь занят четным"},
        {"shunting", 0, [&] { Ust(S, 3); }, "3-й путь занят маневровым"},
        {"exit open", 0, [&] { Ust(S, 2); Ust_Lampu(Vich_Sv_Sekz(S, 0), Lamp::Zelen); sost_gr_str[11] = 3; },
         "Маршрут с 3-го пути уже открыт"},
        {"train gone", 0, [&] { Ust(S, 2); sost_gr_str[11] = 3; Ust(Vich_Sl_Sekz(S, 0), 2); }, "Поезд уже отправлен с 3-го пути"},
        {"locked track, train gone", 0, [&] { Ust(S, 4); sost_gr_str[11] = 3; Ust(Vich_Sl_Sekz(S, 0), 2); }, "Нечего отправлять с 3-го пути"},
        {"task in the slot", 0, [&] { Ust(S, 2); Slot(8).zadan_put = 6; }, "Задание уже выполняется"},
        {"oncoming odd train", 0, [&] { Ust(S, 2); Ust_Lampu(Dat(Zapis_Pereg(2) + 8), Lamp::Krasn); }, "Перегон занят нечетным"},
        {"oncoming route", 0, [&] { Ust(S, 2); Per(2).napr_ab = 1; Ust(52, 1); }, "Перегон занят встречным маршрутом"},
        // Set for departures, the far block section holds a train running away: no oncoming route.
        {"line set for departures, train ahead", 0, [&] { Ust(S, 2); Per(2).napr_ab = 0; Ust(52, 2); }, "Задание принято"},
        {"odd, line set for departures, train ahead", 1, [&] { Ust(S, 1); Per(3).napr_ab = 1; Ust(Dalnyaya(3, 1), 1); }, "Задание принято"},
        {"odd, line set for arrivals", 1, [&] { Ust(S, 1); Per(3).napr_ab = 0; Ust(Dalnyaya(3, 1), 2); }, "Перегон занят встречным маршрутом"},
        {"oncoming even train", 1, [&] { Ust(S, 1); Ust_Lampu(Dat(Zapis_Pereg(3) + 7), Lamp::Krasn); }, "Перегон занят четным"},
        {"accepted", 0, [&] { Ust(S, 2); }, "Задание принято"},
        {"accepted over a locked track", 0, [&] { Ust(S, 4); }, "Задание принято"},
        {"accepted, oncoming train already at the exit", 0,
         [&] { Ust(S, 2); Ust_Lampu(Dat(Zapis_Pereg(2) + 8), Lamp::Krasn); Ust(71, 1); }, "Задание принято"},
    };
    for (const TSluchai &t : tabl) {
        SetUp();
        t.ust();
        const bool prinyato = Vsp_Zadan_DSP_otpr(3, t.p, 0, Rejim_Prov::Dialog, 3);
        ASSERT_EQ(porti.selektor.size(), 1) << t.imya;
        EXPECT_EQ(porti.selektor[0].tekst, QString::fromUtf8(t.otvet)) << t.imya;
        const bool ok = QString::fromUtf8(t.otvet) == QStringLiteral("Задание принято");
        EXPECT_EQ(prinyato, ok) << t.imya;
        EXPECT_EQ(porti.selektor[0].ikona, ok ? Ikona_Okna::Info : Ikona_Okna::Oshibka) << t.imya;
        const TRec_Zadan_DSP &z = Slot(t.p == 0 ? 8 : 9);
        if (ok) {
            EXPECT_EQ(z.zadan_put, 3);
            EXPECT_EQ(z.zadan_chet, t.p);
            EXPECT_GE(z.zadan_zaderjka, 5);
            EXPECT_LE(z.zadan_zaderjka, 20);
            EXPECT_LE(z.zadan_faza, 9);
        } else if (z.zadan_put != 6) {
            EXPECT_EQ(z.zadan_put, 0) << t.imya;
        }
    }
}

/** The junction's destinations in the dialog's check: towards Нижневартовск only trains not bound north,
 *  towards Ноябрьск only trains not bound for stations 1..6; the train found walking back from a locked
 *  track. */
TEST_F(Proverka, JunctionDestinations)
{
    struct { int L, naznach; bool na_puti; const char *otvet; } const tabl[] = {
        {6, 14, true, "2802-й должен следовать на север."},
        {6, 5, true, "Задание принято"},
        {12, 3, true, "2802-й должен следовать в сторону Нижневартовска."},
        {12, 14, true, "Задание принято"},
        {12, 0, true, "Задание принято"}, // no destination is no refusal
        {6, 14, false, "2802-й должен следовать на север."},
    };
    for (const auto &t : tabl) {
        SetUp();
        const int S = Vspom2(7, 3);
        if (t.na_puti) {
            Ust(S, 2);
            Poezd_Na(S, 0, 2802, t.naznach);
        } else {
            // A route set into the track with the train still on the approach from the Сургут side.
            Ust(S, 4);
            sost_gr_str[3] = 3;
            Ust(204, 4);
            Ust(193, 4);
            Ust(205, 2);
            Poezd_Na(205, 0, 2802, t.naznach);
        }
        Vsp_Zadan_DSP_otpr(7, 0, t.L, Rejim_Prov::Dialog, 3);
        ASSERT_EQ(porti.selektor.size(), 1) << t.L << " " << t.naznach;
        EXPECT_EQ(porti.selektor[0].tekst, QString::fromUtf8(t.otvet)) << t.L << " " << t.naznach;
    }
    SetUp();
    variant_uchastka = 2;
    Ust(Vspom2(7, 3), 2);
    Poezd_Na(Vspom2(7, 3), 0, 2802, 14);
    EXPECT_TRUE(Vsp_Zadan_DSP_otpr(7, 0, 6, Rejim_Prov::Dialog, 3));
}

/** Mode 1 answers silently and writes nothing; mode 2 stores without a test, over a task already there. */
TEST_F(Proverka, SilentCheckAndStore)
{
    Ust(Vspom2(3, 4), 2);
    EXPECT_TRUE(Vsp_Zadan_DSP_otpr(3, 0, 0, Rejim_Prov::Proverka, 4));
    EXPECT_EQ(Slot(8).zadan_put, 0);
    Per(2).napr_ab = 1;
    Ust(52, 1);
    EXPECT_FALSE(Vsp_Zadan_DSP_otpr(3, 0, 0, Rejim_Prov::Proverka, 4));
    Slot(8).zadan_put = 6;
    EXPECT_FALSE(Vsp_Zadan_DSP_otpr(3, 0, 0, Rejim_Prov::Proverka, 4));
    EXPECT_TRUE(porti.selektor.isEmpty());
    Slot(8).schet_vistav = 9;
    EXPECT_TRUE(Vsp_Zadan_DSP_otpr(3, 0, 0, Rejim_Prov::Zapis, 4));
    EXPECT_EQ(Slot(8).zadan_put, 4);
    EXPECT_EQ(Slot(8).zadan_chet, 0);
    EXPECT_EQ(Slot(8).schet_vistav, 0);
    EXPECT_TRUE(porti.selektor.isEmpty());
}

/** The departure slot is looked for among the departure throats only: the placing slots of station 1 (even)
 *  and 12 (odd), which have no line section, are passed over, so the duty officers' silent check finds
 *  nothing there and says nothing; the dialog's check reports the data error. */
TEST_F(Proverka, OnlyDepartureThroats)
{
    EXPECT_EQ(Slot_Otpr(1, 0, 0), -1);
    EXPECT_EQ(Slot_Otpr(12, 1, 0), -1);
    EXPECT_EQ(Slot_Otpr(7, 0, 12), 2);
    EXPECT_EQ(Slot_Otpr(7, 0, 0), 1);
    EXPECT_EQ(Slot_Otpr(2, 0, 0), -1);
    EXPECT_FALSE(Vsp_Zadan_DSP_otpr(1, 0, 0, Rejim_Prov::Proverka, 4));
    EXPECT_FALSE(Vsp_Zadan_DSP_otpr(1, 0, 0, Rejim_Prov::Zapis, 4));
    EXPECT_TRUE(porti.okna.isEmpty());
    EXPECT_TRUE(timer1_vkl);
    EXPECT_FALSE(Vsp_Zadan_DSP_otpr(1, 0, 0, Rejim_Prov::Dialog, 4));
    ASSERT_EQ(porti.okna.size(), 1);
    EXPECT_EQ(porti.okna[0].tekst, QStringLiteral("Data_Gorl_Stanz нет указан номер перегона "));
    EXPECT_FALSE(timer1_vkl);
    for (int i : {6, 7}) EXPECT_EQ(Slot(i).zadan_put, 0);
}

} // namespace pult::test
