/** @file sohranenie_test.cpp The saved state: round trip, byte layout, refused files, the markers of open boxes,
 *  the earlier copies, failed writes and "save-err.sav". */
#include "liniya.h"
#include "model/grafik_port.h"
#include "model/oshibka_programmi.h"
#include "model/sim_loop.h"
#include "model/sohranenie.h"
#include "model/zapusk.h"
#include "platform/sys/oshibka.h"
#include "vremenny_katalog.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <functional>

using namespace pult;
using namespace pult::test;

namespace {

/** The file offset of section n's tag in an image, found by the tags themselves (-1 when missing). */
qsizetype Smeshenie(const QByteArray &obraz, int n)
{
    // Tags stand on multiples of 16, so a step of 16 can't miss one. The bound is inclusive
    // because the tag of section 13 ends the image when there are no trains.
    for (qsizetype p = 0; p + dlina_tega <= obraz.size(); p += 16)
        if (obraz.mid(p, dlina_tega) == Teg_Razdela(n)) return p;
    return -1;
}

/** The offset of the data of section n. */
qsizetype Dannie(const QByteArray &obraz, int n) { return Smeshenie(obraz, n) + dlina_tega; }

// Poezd takes the record over from the unique_ptr, and the caller gets a reference to the stored
// one. Sostoyanie() still writes through such a reference after three more trains were added, so
// the list must not move its records.
TRec_Poezd &Dobavit_Poezd()
{
    return Poezd.Item(Poezd.Add(std::make_unique<TRec_Poezd>()));
}

/** A train on the line as formation leaves one. */
TRec_Poezd &Na_Linii(uint16_t nom, uint16_t gol, uint16_t hv, uint8_t vid = 1)
{
    TRec_Poezd &t = Dobavit_Poezd();
    t.vid_sostav = vid;
    t.nom_poezd = nom;
    t.sekz_gol = gol;
    t.sekz_hv = hv;
    // Even numbers get direction 0 and odd ones 1: 2402 gives 0, 2801 gives 1.
    t.napr = nom % 2;
    // Both rates must differ from 0, or the reader refuses the image for a passenger train or a
    // light engine, as two forms in porchi show.
    t.d_usk = 3;
    t.d_torm = 4;
    t.rejim = 2;
    t.faza = 5;
    return t;
}

/** A train waiting in approach queue q. */
TRec_Poezd &V_Ocheredi(uint16_t nom, size_t q)
{
    TRec_Poezd &t = Dobavit_Poezd();
    t.nom_poezd = nom;
    t.rejim = 2;
    // The queue holds a pointer to the record that Poezd owns, so the train has to be in the list
    // first. No head or tail section is set here: a section of 0 is refused for a train on the
    // line but accepted for a queued one.
    ochered_podhod[q]->Add(&t);
    return t;
}

// The fixture for the tests of the image and its files. Each test gets the small line freshly
// loaded and a working directory of its own. Tests usually fill the state, build an image or a
// file, call Snova() to get bare line data again, and compare after the restore.
class Sohranenie : public Liniya {
protected:
    void SetUp() override
    {
        // The base goes first: it clears the model and connects the recording message port, which
        // the loading below uses to explain a failure. A fatal failure in here keeps the test body
        // from running.
        Liniya::SetUp();
        ASSERT_TRUE(kat.Gotov());
        sohr_porty = {};
        Zagruzit_Fixturu();
    }
    void TearDown() override
    {
        // These hooks are globals and outlive the test. Left set, the lamp test's lambda or the
        // writer of save-err.sav would still be called in the next test.
        sohr_porty = {};
        zapis_save_err = nullptr;
        Liniya::TearDown();
    }

    /** A state that touches every section: a clock, settings, lamps, switches, sections, line sections,
     *  flashing lamps, two requests and a set route, a permission, a task, a switch group and five trains,
     *  three of them queued in queue 1 in another order than the list's. */
    static void Sostoyanie()
    {
        tek_chas = 13;
        tek_min = 45;
        tek_sek = 30;
        tek_desyat = 0;
        // 28 February is the last day the reader accepts for month 2, so the damaged form that
        // only raises the day to 29 is refused.
        tek_den = 28;
        tek_mes = 2;
        vibr_stanz = 2;
        vibr_stanz_vremya = 15;
        vibr_stanz_faza = 3;
        mig_schet = 7;
        // A column above 255 needs both header bytes: 300 = 1 * 256 + 44, written as 01 2C.
        speed_x = 300;
        // Setting k holds k + 1, so a byte shifted by one place shows up in the layout test.
        for (int i = 0; i < 24; ++i) mas_nastr[static_cast<size_t>(i)] = static_cast<uint8_t>(i + 1);
        sost_lamp[30] = 1;
        sost_lamp[31] = 3;
        sost_lamp[40] = 2;
        // Switch n has eight bytes from 8 * (n - 1) in section 4. Switch 12, the last of the
        // fixture line, therefore starts at 88, and switch 5 at 32 with its phase at 35.
        Strel.Item(12).polojenie = 1;
        Strel.Item(5).polojenie_cel = 0;
        Strel.Item(5).schet_perevoda = 3;
        Strel.Item(5).faza_perevoda = 7;
        sost_sekz[4] = 1;
        // 4 is the highest section state the reader accepts; one damaged form puts 5 in this same
        // place.
        sost_sekz[6] = 4;
        sost_sekz[13] = 2;
        Pereg.Item(1).napr_ab = 1;
        Pereg.Item(2).napr_ab_cel = 0;
        Pereg.Item(2).schet_smeni = 2;
        Pereg.Item(2).faza_smeni = 9;
        Pereg.Item(2).schet_zvonka = 4;
        Pereg.Item(2).faza_zvonka = 1;
        Pereg.Item(2).podsvet_pereg = 1; // not saved
        // The state stands in the high four bits and the flag in the low four: 3 * 16 + 1 = 0x31.
        // The damaged forms 0x32 and 0x41 each spoil one half.
        sost_mig_lamp[2] = 3 * 16 + 1;
        zapros_marsh.push_back({2, 11, 21, 2, 2, 6, 0, 0});
        zapros_marsh.push_back({3, 41, 31, 3, 1, 2, 0, 0});
        // The count is kept apart from the vector and must be set along with it. The header
        // carries it in byte 17, and an image whose count disagrees with its section is refused.
        kol_zapros_marsh = 2;
        marsh_gotov.push_back({1, 12, 22, 2});
        kol_marsh_gotov = 1;
        Stanz.Item(2).razr_ch = 117;
        Stanz.Item(2).faza_razr_ch = 4;
        Stanz.Item(3).razr_n = 5;
        Zadan_DSP.Item(1).zadan_put = 2;
        Zadan_DSP.Item(1).zadan_chet = 1;
        // A full byte, to show that the delay isn't narrowed or read as signed.
        Zadan_DSP.Item(1).zadan_zaderjka = 255;
        Zadan_DSP.Item(1).zadan_faza = 8;
        // 44 and 7 lie away from the values 1 and 255, which stand for an open box and would be
        // written as 0. The round trip can thus expect them back unchanged.
        Zadan_DSP.Item(3).schet_zaprosa = 44;
        Zadan_DSP.Item(2).schet_vistav = 7;
        sost_gr_str[3] = 2;
        // Index 15 is the last byte of section 12, which has 16 bytes and so takes no fill.
        sost_gr_str[15] = 101;

        TRec_Poezd &a = Na_Linii(2402, 6, 5, 2);
        // Values at the edges follow: 300 needs two bytes, 65535 fills them, 9999 is the highest
        // km_dm accepted (10000 is refused), and 31 is the highest station number accepted (32 is
        // refused).
        a.tr_stoyanka = 300;
        a.stoyanka = 65535;
        a.km = 812;
        a.km_dm = 9999;
        a.dlina_sost = 3500;
        a.stanz_formir = 19;
        a.stanz_naznach = 31;
        a.doklad_vid = 4; // the departure task given: waits without a count, as it should
        // In the list 3003 comes before 3001. After the move below the queue reads 3001, 3003,
        // 3005, so a restore that queued the trains in list order would be caught.
        TRec_Poezd &c = V_Ocheredi(3003, 1);
        TRec_Poezd &b = V_Ocheredi(3001, 1);
        V_Ocheredi(3005, 1);
        Na_Linii(2801, 13, 12, 4);
        // The queue's order is not the list's: b stands first.
        ochered_podhod[1]->Remove(&b);
        ochered_podhod[1]->Insert(0, &b);
        // 513 is 2 * 256 + 1 and 258 is 1 * 256 + 2, so a lost or exchanged byte changes the
        // value. The second 59 and the state 3 are the highest the reader accepts.
        c.och_zaderjka = 513;
        c.och_min_pribit = 65535;
        c.och_opozd = 258;
        c.och_sekunda = 59;
        c.och_sost = 3;
    }

    /** Back to the line data as start-up reads it, before a restore. */
    void Snova()
    {
        // A restore fills saved fields of records that the line data has already built, so the
        // line must be loaded first. The loading also empties the train list, on which the loops
        // over cases rely: their train is then record 0 again.
        ASSERT_TRUE(Zagruzit(Tekst_Fixturi())) << soobsh.soobsh.join('\n').toStdString();
        timer1_vkl = true;
    }

    // While this object lives, the relative names used by the saving code, such as Save.sav, lead
    // into its directory. As a member it exists before SetUp() and outlasts TearDown().
    TVremenny_Katalog kat;
};

} // namespace

// ---- Round trip and layout ---------------------------------------------------------------------------------

TEST_F(Sohranenie, AStateRestoredGivesTheSameImageAgain)
{
    // Comparing two whole images covers every saved byte without naming the fields. It can't see a
    // field that is neither written nor read, hence the direct checks of single values afterwards.
    Sostoyanie();
    const QByteArray pervyi = Postroit_Obraz();
    Snova();
    QString pochemu;
    ASSERT_EQ(Zagruzit_Obraz(pervyi, &pochemu), Otkaz_Sohr::Net) << pochemu.toStdString();
    // The clock comes from the header through start-up; here it is put back as start-up does it.
    tek_chas = save_zag[2], tek_min = save_zag[3], tek_sek = save_zag[4], tek_desyat = save_zag[5];
    tek_den = save_zag[6], tek_mes = save_zag[7], vibr_stanz = save_zag[8], vibr_stanz_vremya = save_zag[9];
    // Zagruzit_Obraz leaves the header in save_zag. The column is joined high byte first: 1 * 256
    // + 44 = 300. Without these lines the second image would differ in its header although the
    // tables are right.
    vibr_stanz_faza = save_zag[10], mig_schet = save_zag[12], speed_x = save_zag[13] * 256 + save_zag[14];
    EXPECT_EQ(Postroit_Obraz(), pervyi);

    // The records are where they were: the queue holds its three trains in their saved order.
    ASSERT_EQ(Poezd.Count(), 5u);
    ASSERT_EQ(ochered_podhod[1]->Count(), 3u);
    EXPECT_EQ(ochered_podhod[0]->Count(), 0u);
    EXPECT_EQ(ochered_podhod[1]->GetItem(0)->nom_poezd, 3001);
    EXPECT_EQ(ochered_podhod[1]->GetItem(1)->nom_poezd, 3003);
    EXPECT_EQ(ochered_podhod[1]->GetItem(2)->nom_poezd, 3005);
    EXPECT_EQ(Poezd.Item(0).tr_stoyanka, 300);
    EXPECT_EQ(kol_zapros_marsh, 2);
    EXPECT_EQ(zapros_marsh[1].zapr_kon, 31);
    EXPECT_EQ(Strel.Item(5).faza_perevoda, 7);
    // Sostoyanie() had set this to 1. The 0 comes from the reloaded line data, which shows that
    // the field isn't carried by the image.
    EXPECT_EQ(Pereg.Item(2).podsvet_pereg, 0);
    // What the line data gives a record stays: the restore fills only the saved fields.
    EXPECT_EQ(Zadan_DSP.Item(1).gorl_stanz, 2);
    EXPECT_EQ(Stanz.Item(2).dsp_upr, 1);
}

// Pins the byte layout, which the round trip alone can't do: a writer and a reader that changed
// together would still agree with each other while older files stopped loading.
TEST_F(Sohranenie, TheSectionsStandAtTheirTagsWithTheirFill)
{
    Sostoyanie();
    const QByteArray o = Postroit_Obraz();
    ASSERT_EQ(o.size() % 16, 0);
    // Header 16 + 18 + 14, settings 16 + 24 + 8.
    EXPECT_EQ(Smeshenie(o, 1), 0);
    EXPECT_EQ(Smeshenie(o, 2), 48);
    EXPECT_EQ(Smeshenie(o, 3), 96);
    // A tag is the section number set to the right in 16 characters and led by dashes: 15 dashes
    // before 1, but 14 before 13.
    EXPECT_EQ(o.mid(0, 16), QByteArray("---------------1"));
    EXPECT_EQ(o.mid(Smeshenie(o, 13), 16), QByteArray("--------------13"));
    EXPECT_EQ(o.mid(34, 14), QByteArray(14, '\xFF'));
    EXPECT_EQ(o.mid(88, 8), QByteArray(8, '\xFF'));
    // Each section's data with its length from the line data, then fill up to 16.
    const qsizetype dlini[] = {18, 24, kol_lamp, 8 * 12, kol_sekz, 8 * 2, kol_mig_lamp, 8 * 2, 4 * 1, 4 * 3, 8 * 4, 16};
    for (int n = 1; n <= 12; ++n) {
        const qsizetype konec = Dannie(o, n) + dlini[n - 1];
        // The end of the data is rounded up to a multiple of 16. The header's data ends at 16 + 18
        // = 34, and (34 + 15) / 16 * 16 gives 48. An end already on a multiple takes no fill, and
        // the loop below then runs zero times.
        EXPECT_EQ(Smeshenie(o, n + 1), (konec + 15) / 16 * 16) << "раздел " << n;
        for (qsizetype p = konec; p < Smeshenie(o, n + 1); ++p) EXPECT_EQ(o[p], '\xFF') << "раздел " << n;
    }
    // The trains are the last section and take no fill: the file ends with the last byte of the
    // last record.
    EXPECT_EQ(o.size(), Dannie(o, 13) + 5 * dlina_zap_poezd);

    // The header: version 2096, clock, date, selection, the speed-graph column high first, the counts.
    const QByteArray z = o.mid(16, 18);
    // The length is given because the text contains zero bytes, at the first of which a plain C
    // string would end. 08 30 is 8 * 256 + 48 = 2096, and 0D 2D 1E is 13:45:30.
    const QByteArray ozhid("\x08\x30\x0D\x2D\x1E\x00\x1C\x02\x02\x0F\x03\x00\x07\x01\x2C\x01\x05\x02", 18);
    EXPECT_EQ(z.toHex(' '), ozhid.toHex(' '));
    EXPECT_EQ(static_cast<uint8_t>(o[64 + 4]), 5); // setting byte k at 64 + k

    // The train standing 300 s: bytes 1, 44 at the odd offsets 35 and 36.
    const qsizetype t0 = Dannie(o, 13);
    EXPECT_EQ(static_cast<uint8_t>(o[t0 + 35]), 1);
    EXPECT_EQ(static_cast<uint8_t>(o[t0 + 36]), 44);
    // Numbers go high byte first: 2402 = 9 * 256 + 98, so the bytes are 9 and 98.
    EXPECT_EQ(static_cast<uint8_t>(o[t0 + 24]), 2402 >> 8);
    EXPECT_EQ(static_cast<uint8_t>(o[t0 + 25]), 2402 & 0xFF);
    // The queued trains carry their queue and place, whatever their place in the list.
    struct Ozhid { int indeks, nom, poz; };
    for (const Ozhid &e : {Ozhid{1, 3003, 1}, Ozhid{2, 3001, 0}, Ozhid{3, 3005, 2}}) {
        const qsizetype t = t0 + e.indeks * dlina_zap_poezd;
        EXPECT_EQ(static_cast<uint8_t>(o[t + 24]) * 256 + static_cast<uint8_t>(o[t + 25]), e.nom);
        // Byte 72 names the queue and byte 73 the place in it. Train 3001 is record 2 of the list
        // but has place 0, so the queue's order can be rebuilt whatever order the records are read
        // in.
        EXPECT_EQ(static_cast<uint8_t>(o[t + 72]), 1) << e.nom;
        EXPECT_EQ(static_cast<uint8_t>(o[t + 73]), e.poz) << e.nom;
    }
    // The zero bytes of a record.
    for (int b : {40, 54, 55, 58, 59, 60, 61, 62, 63, 74, 75, 76, 77, 78, 79})
        EXPECT_EQ(o[t0 + b], '\0') << b;
}

// Sections without entries keep their tag. With no requests and no set routes the tags of sections
// 8, 9 and 10 follow one another directly, and the file ends on tag 13. Such an image must load
// like one with trains.
TEST_F(Sohranenie, AnEmptyStateEndsWithTheTagOfTheTrains)
{
    const QByteArray o = Postroit_Obraz();
    EXPECT_EQ(o.right(16), Teg_Razdela(13));
    EXPECT_EQ(Dannie(o, 9), Smeshenie(o, 9) + 16);
    EXPECT_EQ(Smeshenie(o, 9), Dannie(o, 8));
    EXPECT_EQ(Smeshenie(o, 10), Dannie(o, 9));
    EXPECT_EQ(Zagruzit_Obraz(o), Otkaz_Sohr::Net);
    EXPECT_EQ(Poezd.Count(), 0u);
}

// ---- Markers of a box on screen ----------------------------------------------------------------------------

TEST_F(Sohranenie, TheMarkersOfAnOpenBoxAreWrittenAsTheStateAfterIt)
{
    struct Sluchai {
        const char *chto;
        uint8_t vid, schet;    // a train's report kind and count
        uint8_t ozhid_schet;   // its count in the image
    };
    // A count of 0 with kind 3, 5 or 6 means that the question is on screen. The box itself can't
    // be saved, so the image gets 5 in place of the marker. With kinds 0 and 4 a count of 0 is an
    // ordinary value and stays, as does a running count such as 17.
    const Sluchai sluchai[] = {
        {"готов к отправлению, вопрос на экране", 3, 0, 5},
        {"готов без задания, вопрос на экране", 5, 0, 5},
        {"спросить позже, вопрос на экране", 6, 0, 5},
        {"задание дано: ждёт без счёта", 4, 0, 0},
        {"прибыл, доклад на экране", 0, 0, 0},
        {"готов, счёт идёт", 3, 17, 17},
    };
    for (const Sluchai &s : sluchai) {
        // Each case needs an empty list, since the checks read record 0 of section 13.
        Snova();
        TRec_Poezd &t = Na_Linii(2002, 6, 5);
        t.doklad_vid = s.vid;
        t.doklad_schet = s.schet;
        const QByteArray o = Postroit_Obraz();
        EXPECT_EQ(static_cast<uint8_t>(o[Dannie(o, 13) + 48]), s.ozhid_schet) << s.chto;
        EXPECT_EQ(static_cast<uint8_t>(o[Dannie(o, 13) + 50]), s.vid) << s.chto;
        // The replacement belongs to the image alone. The box is still open in the running
        // program, which goes on using the marker.
        EXPECT_EQ(t.doklad_schet, s.schet) << s.chto << ": the live train keeps its marker";
    }

    struct Slot {
        uint8_t zapros, vistav, ozhid_zapros, ozhid_vistav;
    };
    // A request count of 1 and a setting count of 255 are the markers, and both are written as 0.
    // Their neighbours 2, 254 and 253 must pass unchanged, so the test fails if the rule is
    // widened to a range.
    for (const Slot &s : {Slot{1, 255, 0, 0}, Slot{2, 254, 2, 254}, Slot{0, 253, 0, 253}, Slot{90, 10, 90, 10}}) {
        Snova();
        Zadan_DSP.Item(2).schet_zaprosa = s.zapros;
        Zadan_DSP.Item(2).schet_vistav = s.vistav;
        const QByteArray o = Postroit_Obraz();
        // This section also has a record for index 0: four records for three stations. Item 2
        // therefore starts at 2 * 8, not at 1 * 8 as it would for the switches.
        const qsizetype z = Dannie(o, 11) + 2 * 8;
        EXPECT_EQ(static_cast<uint8_t>(o[z + 4]), s.ozhid_zapros) << int(s.zapros);
        EXPECT_EQ(static_cast<uint8_t>(o[z + 5]), s.ozhid_vistav) << int(s.vistav);
    }
}

TEST_F(Sohranenie, TheLampsAreTakenWithTheHighlightOff)
{
    // The highlight paints light yellow over the lamps' states; the image is built while it is off.
    sost_lamp[20] = 3;
    // The port receives the image building as f and must call it between taking the highlight off
    // and putting it back. The lamp is 3 only during that call, so lamps read before or after it
    // would give 2.
    sohr_porty.bez_podsveta = [](const std::function<void()> &f) {
        sost_lamp[20] = 3;
        f();
        sost_lamp[20] = 2;
    };
    sost_lamp[20] = 2;
    const QByteArray o = Postroit_Obraz();
    EXPECT_EQ(static_cast<uint8_t>(o[Dannie(o, 3) + 20]), 3);
    EXPECT_EQ(sost_lamp[20], 2);
}

// The header counts the trains in a single byte, where 256 would read as 0. The building has to
// refuse such a state and keep the previous image whole; 255 trains is the last number that fits.
TEST_F(Sohranenie, MoreThan255TrainsAreNeverWrittenAsAWrappedCount)
{
    Sohr_Sostoyanie(false);
    const QByteArray bilo = save_stream;
    for (int i = 0; i < 256; ++i) Na_Linii(static_cast<uint16_t>(1000 + i), 6, 5);
    EXPECT_THROW(Sohr_Sostoyanie(false), EPult);
    EXPECT_EQ(save_stream, bilo);
    // The deleted train is on the line, so no queue is left pointing at it.
    Poezd.Delete(0);
    EXPECT_NO_THROW(Sohr_Sostoyanie(false));
    EXPECT_EQ(static_cast<uint8_t>(save_stream[16 + 16]), 255);
}

// ---- Refused files ------------------------------------------------------------------------------------------

namespace {

/** One damaged form of a valid image and the refusal it must give. */
struct TPorcha {
    const char *chto;
    std::function<void(QByteArray &)> isportit;
    Otkaz_Sohr ozhid;
};

/** Sets byte k of section n's data. */
std::function<void(QByteArray &)> Bait(int n, qsizetype k, uint8_t v)
{
    // The tag is looked up when the damage is done, not when the table is built, as there is no
    // image yet at that time. The arguments are captured by value because the function outlives
    // this call.
    return [=](QByteArray &o) { o[Dannie(o, n) + k] = static_cast<char>(v); };
}
/** Sets byte k of train i's record. */
std::function<void(QByteArray &)> Poezd_Bait(int i, qsizetype k, uint8_t v)
{
    return Bait(13, i * dlina_zap_poezd + k, v);
}
/** Sets the two bytes k, k + 1 of train i's record. */
std::function<void(QByteArray &)> Poezd_Slovo(int i, qsizetype k, uint16_t v)
{
    // High byte first, as the writer does it. The bytes of a record are counted from 0, so k = 6
    // is the head section and k = 8 the tail.
    return [=](QByteArray &o) {
        o[Dannie(o, 13) + i * dlina_zap_poezd + k] = static_cast<char>(v >> 8);
        o[Dannie(o, 13) + i * dlina_zap_poezd + k + 1] = static_cast<char>(v & 0xFF);
    };
}
/** Cuts the image at section n's tag plus k bytes. */
std::function<void(QByteArray &)> Obrezat(int n, qsizetype k)
{
    // k counts from the tag, not from the data, and may be negative. Obrezat(2, -1) leaves 47
    // bytes, one byte of the header's fill short; a cut among the trains has to add the 16 bytes
    // of their tag itself.
    return [=](QByteArray &o) { o.truncate(Smeshenie(o, n) + k); };
}

const Otkaz_Sohr F = Otkaz_Sohr::Format;
const Otkaz_Sohr V = Otkaz_Sohr::Versiya;
// Forms marked with this must load. They hold the other side of a limit, so that a check made too
// strict fails the test as well.
const Otkaz_Sohr OK = Otkaz_Sohr::Net;

// In the state of Sostoyanie(): train 0 is passenger 2402 on the line, 1..3 queued in queue 1, 4 a light engine.
const TPorcha porchi[] = {
    {"один байт в конце", [](QByteArray &o) { o.append('\0'); }, F},
    {"шестнадцать байт в конце", [](QByteArray &o) { o.append(QByteArray(16, '\xFF')); }, F},
    {"пустой файл", [](QByteArray &o) { o.clear(); }, F},
    {"обрезан внутри заголовка", Obrezat(1, 20), F},
    {"обрезан внутри заполнения заголовка", Obrezat(2, -1), F},
    {"обрезан перед разделом 2", Obrezat(2, 0), F},
    {"обрезан перед разделом 3", Obrezat(3, 0), F},
    {"обрезан перед разделом 4", Obrezat(4, 0), F},
    {"обрезан перед разделом 5", Obrezat(5, 0), F},
    {"обрезан перед разделом 6", Obrezat(6, 0), F},
    {"обрезан перед разделом 7", Obrezat(7, 0), F},
    {"обрезан перед разделом 8", Obrezat(8, 0), F},
    {"обрезан перед разделом 9", Obrezat(9, 0), F},
    {"обрезан перед разделом 10", Obrezat(10, 0), F},
    {"обрезан перед разделом 11", Obrezat(11, 0), F},
    {"обрезан перед разделом 12", Obrezat(12, 0), F},
    {"обрезан перед разделом 13", Obrezat(13, 0), F},
    {"обрезан на границе поездов", Obrezat(13, 16 + 2 * dlina_zap_poezd), F},
    {"обрезан внутри поезда", Obrezat(13, 16 + 2 * dlina_zap_poezd + 35), F},
    {"байт метки изменён", [](QByteArray &o) { o[Smeshenie(o, 7) + 3] = '+'; }, F},
    {"метки двух разделов переставлены",
     [](QByteArray &o) {
         // Both places are looked up before either tag is replaced. After the first replacement
         // tag 11 stands at a too, and a search made then would find that one.
         const qsizetype a = Smeshenie(o, 10), b = Smeshenie(o, 11);
         o.replace(a, 16, Teg_Razdela(11));
         o.replace(b, 16, Teg_Razdela(10));
     },
     F},
    {"поездов в заголовке больше", Bait(1, 16, 6), F},
    {"запросов в заголовке больше", Bait(1, 17, 3), F},
    {"версия 2087", [](QByteArray &o) { o[16] = 8, o[17] = 39; }, V},
    {"версия 2088", [](QByteArray &o) { o[16] = 8, o[17] = 40; }, OK},
    {"версия 2097", [](QByteArray &o) { o[16] = 8, o[17] = 49; }, V},
    {"версия 0", [](QByteArray &o) { o[16] = 0, o[17] = 0; }, V},
    {"час 24", Bait(1, 2, 24), F},
    {"минута 60", Bait(1, 3, 60), F},
    {"секунда 60", Bait(1, 4, 60), F},
    {"десятая 10", Bait(1, 5, 10), F},
    {"29 февраля", Bait(1, 6, 29), F},
    {"месяц 13", Bait(1, 7, 13), F},
    {"31 число без месяца", [](QByteArray &o) { o[16 + 6] = 31, o[16 + 7] = 0; }, OK},
    {"выбрана станция 4 из трёх", Bait(1, 8, 4), F},
    {"фаза выбора 10", Bait(1, 10, 10), F},
    {"фаза мигания 2", Bait(1, 11, 2), F},
    {"счёт мигания 11", Bait(1, 12, 11), F},
    {"лампа в состоянии 4", Bait(3, 30, 4), F},
    {"стрелка в положении 2", Bait(4, 8 * 11, 2), F},
    {"цель стрелки 3", Bait(4, 8 * 11 + 1, 3), F},
    {"фаза стрелки 10", Bait(4, 8 * 4 + 3, 10), F},
    {"секция в состоянии 5", Bait(5, 6, 5), F},
    {"направление перегона 2", Bait(6, 0, 2), F},
    {"цель перегона 3", Bait(6, 8 + 1, 3), F},
    {"фаза звонка 10", Bait(6, 8 + 5, 10), F},
    {"мигающая лампа с признаком 2", Bait(7, 2, 0x32), F},
    {"мигающая лампа с состоянием 4", Bait(7, 2, 0x41), F},
    {"запрос станции 0", Bait(8, 0, 0), F},
    {"запрос станции 4", Bait(8, 8, 4), F},
    {"запрос типа 8", Bait(8, 3, 8), F},
    {"запрос типа 0", Bait(8, 3, 0), F},
    {"фаза запроса 10", Bait(8, 5, 10), F},
    {"маршрут станции 0", Bait(9, 0, 0), F},
    {"маршрут станции 4", Bait(9, 0, 4), F},
    {"маршрут типа 1", Bait(9, 3, 1), F},
    {"фаза разрешения 10", Bait(10, 4 + 1, 10), F},
    {"задание на путь 118", Bait(11, 8, 118), F},
    {"задание чётности 2", Bait(11, 8 + 1, 2), F},
    {"фаза задания 10", Bait(11, 8 + 3, 10), F},
    {"вид поезда 5", Poezd_Bait(0, 0, 5), F},
    {"направление поезда 2", Poezd_Bait(0, 1, 2), F},
    {"голова на секции 15 из 15", Poezd_Slovo(0, 6, 15), F},
    {"хвост на секции 65535", Poezd_Slovo(4, 8, 65535), F},
    {"поезд на линии без секции", Poezd_Slovo(4, 6, 0), F},
    {"голова на последней секции", Poezd_Slovo(0, 6, 14), OK},
    {"фаза поезда 10", Poezd_Bait(0, 15, 10), F},
    {"d_usk 0 у пассажирского", Poezd_Bait(0, 19, 0), F},
    {"d_torm 0 у локомотива", Poezd_Bait(4, 20, 0), F},
    {"d_usk 0 у маневрового",
     [](QByteArray &o) {
         // The kind is changed first, as a rate of 0 is accepted for kind 3 but refused for the
         // light engine this train was. The order of the two calls doesn't matter, since both
         // offsets are fixed.
         Poezd_Bait(4, 0, 3)(o);
         Poezd_Bait(4, 19, 0)(o);
     },
     OK},
    {"режим 4", Poezd_Bait(0, 22, 4), F},
    {"км_дм 10000", Poezd_Slovo(0, 28, 10000), F},
    {"род состава 12", Poezd_Bait(0, 37, 12), F},
    {"состояние ГИД 3", Poezd_Bait(0, 43, 3), F},
    {"вид доклада 7", Poezd_Bait(0, 50, 7), F},
    {"станция назначения 32", Poezd_Bait(0, 57, 32), F},
    {"станция формирования 32", Poezd_Bait(1, 56, 32), F},
    {"секунда очереди 60", Poezd_Bait(1, 68, 60), F},
    {"состояние очереди 4", Poezd_Bait(1, 69, 4), F},
    {"очередь 2 из двух", Poezd_Bait(2, 72, 2), F},
    {"очередь 0 из двух", Poezd_Bait(2, 72, 0), OK},
    {"номер очереди у поезда на линии", Poezd_Bait(0, 72, 9), OK},
};

} // namespace

TEST_F(Sohranenie, EveryDamagedFormIsRefusedAndNothingChanges)
{
    Sostoyanie();
    const QByteArray horoshii = Postroit_Obraz();
    // The undamaged image must pass, or the refusals below could come from a fault common to all
    // the forms.
    ASSERT_EQ(Prov_Obraz(horoshii), Otkaz_Sohr::Net);
    for (const TPorcha &p : porchi) {
        Snova();
        QByteArray o = horoshii;
        p.isportit(o);
        // A damage that writes the value already there would test nothing; this catches it when
        // Sostoyanie() is changed.
        ASSERT_NE(o, horoshii) << p.chto;
        // The image before the attempt stands for the whole saved state. If it is the same after a
        // refusal, the reader checked the file to its end before it wrote to the tables; a
        // half-loaded state would show here.
        const QByteArray do_ = Postroit_Obraz();
        QString pochemu;
        EXPECT_EQ(Zagruzit_Obraz(o, &pochemu), p.ozhid) << p.chto << ": " << pochemu.toStdString();
        if (p.ozhid != Otkaz_Sohr::Net) {
            EXPECT_EQ(Postroit_Obraz(), do_) << p.chto << ": a refused file changed the tables";
            EXPECT_EQ(Poezd.Count(), 0u) << p.chto;
        }
    }
}

// An image doesn't carry its table sizes; the reader takes them from the line loaded at the
// moment. With other counts the next tags aren't where they are expected, so the same bytes that
// fit the fixture line are refused for the bundled one.
TEST_F(Sohranenie, TheStateOfAnotherLineIsRefused)
{
    Sostoyanie();
    const QByteArray nash = Postroit_Obraz();
    // The bundled line has other lamp, switch and section counts.
    ASSERT_TRUE(Zagruzit(Prochitat(QStringLiteral(PULT_DATA "/data.dat"))));
    EXPECT_EQ(Prov_Obraz(nash), Otkaz_Sohr::Format);
}

TEST_F(Sohranenie, TheRefusalMessagesAreTheProgramsOwn)
{
    EXPECT_EQ(Tekst_Otkaza(Otkaz_Sohr::Format), QStringLiteral("Неверный формат файла загрузки."));
    EXPECT_EQ(Tekst_Otkaza(Otkaz_Sohr::Versiya),
              QStringLiteral("Неверный формат файла загрузки. Удалите все файлы с\rрасширением sav перед следующим "
                             "запуском программы."));
}

TEST_F(Sohranenie, AHugeSaveSavIsRefusedUnread)
{
    {
        // The inner block closes the file before the restore opens it. The file begins with a
        // valid image, so its front gives no reason for a refusal.
        QFile f(kat.Put(QStringLiteral("Save.sav")));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(Postroit_Obraz());
        ASSERT_TRUE(f.resize(qint64{65} * 1024 * 1024)); // sparse: nothing is really written
    }
    const QStringList snimok = kat.Snimok();
    Snova();
    EXPECT_FALSE(Vosst_Sostoyanie());
    EXPECT_EQ(soobsh.soobsh, QStringList{QStringLiteral("Ошибка!: Неверный формат файла загрузки.")});
    // An empty save_stream shows that the contents weren't taken into memory before the size was
    // judged.
    EXPECT_TRUE(save_stream.isEmpty());
    EXPECT_EQ(kat.Snimok(), snimok);
}

TEST_F(Sohranenie, ARefusedSaveSavIsShownAndLeftOnDiskAsItWas)
{
    Sostoyanie();
    QByteArray o = Postroit_Obraz();
    // Section 6 gets state 9, above the highest accepted, 4. The tags and lengths stay right, so
    // the refusal comes from the check of the value.
    o[Dannie(o, 5) + 6] = 9;
    kat.Zapisat(QStringLiteral("Save.sav"), o);
    // A picture is put beside the state to show that a refused start leaves it alone too.
    kat.Zapisat(QStringLiteral("GID.bmp"), "BM");
    const QStringList snimok = kat.Snimok();
    Snova();
    EXPECT_FALSE(Vosst_Sostoyanie());
    EXPECT_TRUE(oshibka_dat);
    EXPECT_EQ(soobsh.soobsh, QStringList{QStringLiteral("Ошибка!: Неверный формат файла загрузки.")});
    EXPECT_EQ(kat.Snimok(), snimok);
}

// ---- Writing, the earlier copies and failed writes ------------------------------------------------------------

namespace {

/** The minute in the header of a saved file (-1 when there is none). */
int Minuta(const QString &put)
{
    const QByteArray b = Prochitat(put);
    // The header's data starts after the 16 bytes of the tag, and its byte 3 is the minute. Offset
    // 19 exists only from a size of 20, hence the guard for an empty or very short file.
    return b.size() > 19 ? static_cast<uint8_t>(b[16 + 3]) : -1;
}

} // namespace

TEST_F(Sohranenie, NumberedCopiesKeepTheLastNWritesNewestFirst)
{
    // The minute serves as the number of the write. With three copies and four writes, minutes 0
    // to 3, Save.sav holds 3 and Save03.sav holds 0. A fifth write moves everything on by one, and
    // minute 0 drops out.
    struct Sluchai {
        int n, zapisei;
        QList<int> minuti; // Save.sav, Save01.sav, … after the writes
    };
    for (const Sluchai &s : {Sluchai{3, 4, {3, 2, 1, 0}}, Sluchai{3, 5, {4, 3, 2, 1}}, Sluchai{1, 3, {2, 1}}}) {
        // A directory for this case alone, or the copies left by the case before would appear in
        // the list.
        TVremenny_Katalog k;
        Snova();
        mas_nastr[3] = 1;
        mas_nastr[5] = static_cast<uint8_t>(s.n);
        for (int i = 0; i < s.zapisei; ++i) {
            tek_min = i;
            Sohr_Sostoyanie(true);
        }
        QStringList ozhid{QStringLiteral("Save.sav")};
        for (int i = 1; i <= s.n; ++i) ozhid << QStringLiteral("Save%1.sav").arg(i, 2, 10, QLatin1Char('0'));
        // The whole list is compared, so a leftover temporary file, a Save.bak or one copy too
        // many fails the test as well.
        EXPECT_EQ(QDir(k.Katalog()).entryList(QDir::Files, QDir::Name), ozhid) << s.n << " " << s.zapisei;
        for (int i = 0; i < ozhid.size(); ++i) EXPECT_EQ(Minuta(k.Put(ozhid[i])), s.minuti[i]) << ozhid[i].toStdString();
        for (const QString &f : ozhid) EXPECT_EQ(Prov_Obraz(Prochitat(k.Put(f))), Otkaz_Sohr::Net) << f.toStdString();
    }
}

TEST_F(Sohranenie, WithoutNumberedCopiesSaveBakHoldsThePreviousWrite)
{
    mas_nastr[3] = 1;
    mas_nastr[5] = 2;
    for (int i = 0; i < 3; ++i) {
        tek_min = i;
        Sohr_Sostoyanie(true);
    }
    // Both copies are joined into one value, so one comparison later shows that neither changed
    // while numbering was off.
    const QByteArray kopii = Prochitat(kat.Put(QStringLiteral("Save01.sav"))) + Prochitat(kat.Put(QStringLiteral("Save02.sav")));
    mas_nastr[3] = 0;
    const QByteArray pred = Prochitat(kat.Put(QStringLiteral("Save.sav")));
    tek_min = 3;
    Sohr_Sostoyanie(true);
    EXPECT_EQ(Prochitat(kat.Put(QStringLiteral("Save.bak"))), pred);
    EXPECT_EQ(Minuta(kat.Put(QStringLiteral("Save.sav"))), 3);
    EXPECT_EQ(Prochitat(kat.Put(QStringLiteral("Save01.sav"))) + Prochitat(kat.Put(QStringLiteral("Save02.sav"))), kopii);
    EXPECT_FALSE(QFile::exists(kat.Put(QStringLiteral("Save03.sav"))));
    // The copy is a copy: the next write does not change it.
    tek_min = 4;
    Sohr_Sostoyanie(true);
    // Save.bak has moved on from minute 2 to minute 3, and Save.sav now holds 4. Had both names
    // led to one file that was written in place, this would read 4.
    EXPECT_EQ(Minuta(kat.Put(QStringLiteral("Save.bak"))), 3);
}

TEST_F(Sohranenie, AFailedWriteIsReportedAndLeavesTheLastStateAndItsCopies)
{
    mas_nastr[3] = 1;
    mas_nastr[5] = 2;
    tek_min = 1;
    Sohr_Sostoyanie(true);
    tek_min = 2;
    Sohr_Sostoyanie(true);
    const QStringList snimok = kat.Snimok();
    // The temporary file cannot be made: a folder stands where it would go.
    ASSERT_TRUE(QDir(kat.Katalog()).mkdir(QStringLiteral("Save.sav.tmp")));
    tek_min = 3;
    try {
        Sohr_Sostoyanie(true);
        ADD_FAILURE() << "a failed write was taken for a success";
    } catch (const EPult &e) {
        EXPECT_TRUE(e.Tekst().startsWith(QStringLiteral("Не удалось записать Save.sav"))) << e.Tekst().toStdString();
    }
    // Making room for the new state must wait until its temporary file exists. Were the copies
    // moved first, a failed write would cost the oldest one and Save01.sav would hold minute 2.
    EXPECT_EQ(kat.Snimok(), snimok);
    EXPECT_EQ(Minuta(kat.Put(QStringLiteral("Save.sav"))), 2);
    EXPECT_EQ(Minuta(kat.Put(QStringLiteral("Save01.sav"))), 1);
}

namespace {

/** A plotting port whose picture writes are counted and may fail. */
struct TGrafik_Zapis : TPort_Grafik {
    QStringList zapisi;
    bool udacha = true;
    // A failure is told by the return value; Sohr_Sostoyanie turns it into the exception that the
    // test catches.
    bool Sohr_GID(const QString &imya) override
    {
        zapisi << imya;
        return udacha;
    }
};

} // namespace

TEST_F(Sohranenie, TheGraphPictureIsWrittenAfterTheStateAndAFailureIsReported)
{
    TGrafik_Zapis g;
    Ust_Port_Grafik(&g);
    Sohr_Sostoyanie(true);
    EXPECT_EQ(g.zapisi, QStringList{QStringLiteral("GID.bmp")});
    g.udacha = false;
    tek_min = 7;
    try {
        Sohr_Sostoyanie(true);
        ADD_FAILURE() << "a failed picture was taken for a success";
    } catch (const EPult &e) {
        EXPECT_EQ(e.Tekst(), QStringLiteral("Не удалось записать GID.bmp"));
    }
    // The new minute is on disk although the picture failed: the state is written first, so losing
    // a picture doesn't lose the state.
    EXPECT_EQ(Minuta(kat.Put(QStringLiteral("Save.sav"))), 7);
    // Only the state is rebuilt every second, without the picture.
    Sohr_Sostoyanie(false);
    EXPECT_EQ(g.zapisi.size(), 2);
    // The port is a plain pointer to the local g and has to be taken away before g goes out of
    // scope.
    Ust_Port_Grafik(nullptr);
}

TEST_F(Sohranenie, WithSavingOffOnlyTheImageIsRebuilt)
{
    TGrafik_Zapis g;
    Ust_Port_Grafik(&g);
    sohranenie = false;
    Sohr_Sostoyanie(true);
    EXPECT_FALSE(save_stream.isEmpty());
    EXPECT_TRUE(kat.Snimok().isEmpty());
    EXPECT_TRUE(g.zapisi.isEmpty());
    sohranenie = true;
    Sohr_Sostoyanie(true);
    EXPECT_EQ(g.zapisi.size(), 1);
    // The file holds the image byte for byte, with nothing added around it.
    EXPECT_EQ(Prochitat(kat.Put(QStringLiteral("Save.sav"))), save_stream);
    Ust_Port_Grafik(nullptr);
}

// ---- save-err.sav -------------------------------------------------------------------------------------------

TEST_F(Sohranenie, SaveErrSavIsTheLastImageAndTheBoxSaysWhetherItWasWritten)
{
    // Connects the writer that AppError calls for save-err.sav; the fixture takes it away again in
    // TearDown().
    Podkl_Sohranenie();
    // No image yet: nothing is written, and the box does not claim it was.
    AppError(QStringLiteral("сбой"));
    EXPECT_FALSE(QFile::exists(kat.Put(QStringLiteral("save-err.sav"))));
    ASSERT_EQ(soobsh.okna.size(), 1);
    EXPECT_EQ(soobsh.okna[0].tekst, QStringLiteral("сбой\r\n\r\nНе удалось записать save-err.sav"));

    Sostoyanie();
    Sohr_Sostoyanie(false);
    // AppError must write this last image and not build a new one from tables that the fault may
    // have left half changed. The minute changed below would give away a new one.
    const QByteArray obraz = save_stream;
    tek_min = 59; // after the last whole second: not in the file
    // Switched on so that the check for false further down shows AppError stopping the simulation.
    timer1_vkl = true;
    soobsh.Ochistit();
    AppError(QStringLiteral("сбой"));
    EXPECT_EQ(Prochitat(kat.Put(QStringLiteral("save-err.sav"))), obraz);
    ASSERT_EQ(soobsh.okna.size(), 1);
    EXPECT_EQ(soobsh.okna[0].zagolovok, QStringLiteral("Программная ошибка"));
    EXPECT_EQ(soobsh.okna[0].tekst, QStringLiteral("сбой\r\n\r\nДанные записаны в save-err.sav"));
    EXPECT_FALSE(timer1_vkl);

    // It is a state that loads.
    Snova();
    EXPECT_EQ(Zagruzit_Obraz(Prochitat(kat.Put(QStringLiteral("save-err.sav")))), Otkaz_Sohr::Net);

    // A write that fails is said to have failed.
    QFile::remove(kat.Put(QStringLiteral("save-err.sav")));
    ASSERT_TRUE(QDir(kat.Katalog()).mkdir(QStringLiteral("save-err.sav.tmp")));
    // An image has to exist here. Without one the box would show the same text, and the failing
    // write wouldn't be tested.
    Sohr_Sostoyanie(false);
    soobsh.Ochistit();
    AppError(QStringLiteral("сбой"));
    ASSERT_EQ(soobsh.okna.size(), 1);
    EXPECT_EQ(soobsh.okna[0].tekst, QStringLiteral("сбой\r\n\r\nНе удалось записать save-err.sav"));
    EXPECT_FALSE(QFile::exists(kat.Put(QStringLiteral("save-err.sav"))));
}

// ---- Start-up ---------------------------------------------------------------------------------------------

namespace {

/** Start-up in a working directory of its own with the bundled line. */
class Vosstanovlenie : public ::testing::Test {
protected:
    // Start-up reads data.dat from the working directory, so the bundled line is copied there.
    // Podkl_Sohranenie() connects restoring and saving to the start-up and simulation code, which
    // call them through global hooks.
    void SetUp() override
    {
        ASSERT_TRUE(kat.Gotov());
        Sbros_Sostoyaniya();
        porty = {};
        porty.soobsh = &okna;
        kat.Skopirovat(QStringLiteral(PULT_DATA "/data.dat"), QStringLiteral("data.dat"));
        Podkl_Sohranenie();
    }
    void TearDown() override
    {
        // The hooks and the port are globals. They are cleared so that a later test's start-up
        // doesn't restore or save, and so that no port is left pointing at okna once it is gone.
        vosstanovlenie_sostoyaniya = nullptr;
        zapis_save_err = nullptr;
        shagi.Sohr_Sostoyanie = nullptr;
        porty = {};
        Sbros_Sostoyaniya();
    }
    /** A state of the bundled line at 23:59:58 on 31 December with a queued train, written as Save.sav. */
    void Zapisat_Sostoyanie()
    {
        ASSERT_TRUE(Sozdanie_Modeli());
        tek_chas = 23, tek_min = 59, tek_sek = 58, tek_den = 31, tek_mes = 12;
        mas_nastr[19] = 1;
        V_Ocheredi(2402, ochered_podhod.size() - 1).och_min_pribit = 12;
        Sohr_Sostoyanie(true);
        // Clears the model so that what the next start-up shows can only have come from the file.
        // A failed assertion above ends this helper alone, not the test that called it.
        Sbros_Sostoyaniya();
        porty.soobsh = &okna;
    }

    TVremenny_Katalog kat;
    TFalsh_Porty okna;
};

} // namespace

TEST_F(Vosstanovlenie, ASavedStateStartsWhereItStoppedWithoutDeletingThePictures)
{
    Zapisat_Sostoyanie();
    kat.Zapisat(QStringLiteral("GID.bmp"), "BM");
    kat.Zapisat(QStringLiteral("Speed.bmp"), "BM");
    ASSERT_TRUE(Sozdanie_Modeli());
    EXPECT_TRUE(Sostoyanie_Vosstanovleno());
    EXPECT_TRUE(okna.soobsh.isEmpty()) << okna.soobsh.join('\n').toStdString();
    EXPECT_EQ(tek_chas, 23);
    EXPECT_EQ(tek_sek, 58);
    EXPECT_EQ(tek_den, 31);
    EXPECT_EQ(tek_mes, 12);
    ASSERT_EQ(Poezd.Count(), 1u);
    EXPECT_EQ(ochered_podhod[ochered_podhod.size() - 1]->Count(), 1u);
    EXPECT_EQ(Poezd.Item(0).och_min_pribit, 12);
    EXPECT_TRUE(QFile::exists(kat.Put(QStringLiteral("GID.bmp"))));
    EXPECT_TRUE(QFile::exists(kat.Put(QStringLiteral("Speed.bmp"))));
}

// A refused state must end start-up. Going on as a fresh start would remove the pictures and write
// a new Save.sav over the one the user may still want to examine.
TEST_F(Vosstanovlenie, ADamagedSavedStateEndsStartUpAndNothingIsWrittenOrDeleted)
{
    Zapisat_Sostoyanie();
    QByteArray o = Prochitat(kat.Put(QStringLiteral("Save.sav")));
    struct Sluchai {
        const char *chto;
        std::function<void(QByteArray &)> isportit;
        QString tekst;
    };
    const Sluchai sluchai[] = {
        {"обрезан", [](QByteArray &b) { b.chop(1); }, Tekst_Otkaza(Otkaz_Sohr::Format)},
        {"очередь вне списка", [](QByteArray &b) { b[Dannie(b, 13) + 72] = 99; }, Tekst_Otkaza(Otkaz_Sohr::Format)},
        {"версия 2087", [](QByteArray &b) { b[17] = 39; }, Tekst_Otkaza(Otkaz_Sohr::Versiya)},
    };
    for (const Sluchai &s : sluchai) {
        // The damage goes into a copy, so each case starts from the same good state and has one
        // fault. Byte 17 set to 39 makes the version 8 * 256 + 39 = 2087.
        QByteArray b = o;
        s.isportit(b);
        kat.Zapisat(QStringLiteral("Save.sav"), b);
        for (const char *k : {"GID.bmp", "PGD.bmp", "Speed.bmp", "GDP.bmp"}) kat.Zapisat(QLatin1String(k), "BM");
        const QStringList snimok = kat.Snimok();
        Sbros_Sostoyaniya();
        okna.Ochistit();
        EXPECT_FALSE(Sozdanie_Modeli()) << s.chto;
        EXPECT_TRUE(oshibka_dat) << s.chto;
        EXPECT_FALSE(Sostoyanie_Vosstanovleno()) << s.chto;
        EXPECT_EQ(okna.soobsh, QStringList{QStringLiteral("Ошибка!: ") + s.tekst}) << s.chto;
        EXPECT_EQ(kat.Snimok(), snimok) << s.chto;
    }
}

// Something that bears the name of the saved state but can't be read as a file counts as a damaged
// state, not as none. Taken for none, it would lead to a fresh start, which deletes pictures.
TEST_F(Vosstanovlenie, ASaveSavThatIsNoFileIsADamagedStateAndNothingIsDeleted)
{
    struct Sluchai {
        const char *chto;
        std::function<void(const QString &put)> sdelat;
    };
    const Sluchai sluchai[] = {
        {"пустая папка", [](const QString &put) { ASSERT_TRUE(QDir().mkdir(put)); }},
        {"папка с файлом",
         [](const QString &put) {
             ASSERT_TRUE(QDir().mkdir(put));
             QFile f(put + QStringLiteral("/Save.sav"));
             ASSERT_TRUE(f.open(QIODevice::WriteOnly));
         }},
        {"ссылка в никуда", [](const QString &put) { ASSERT_TRUE(QFile::link(put + QStringLiteral(".net"), put)); }},
        {"папка SAVE.SAV",
         [](const QString &put) { ASSERT_TRUE(QDir().mkdir(QFileInfo(put).absolutePath() + QStringLiteral("/SAVE.SAV"))); }},
    };
    for (const Sluchai &s : sluchai) {
        // Takes the place of the fixture's directory as the working one, which is why it needs its
        // own data.dat.
        TVremenny_Katalog k;
        k.Skopirovat(QStringLiteral(PULT_DATA "/data.dat"), QStringLiteral("data.dat"));
        for (const char *f : {"GID.bmp", "PGD.bmp", "Speed.bmp", "GDP.bmp", "Save01.sav"}) k.Zapisat(QLatin1String(f), "BM");
        s.sdelat(k.Put(QStringLiteral("Save.sav")));
        const QStringList snimok = k.Snimok();
        Sbros_Sostoyaniya();
        okna.Ochistit();
        EXPECT_FALSE(Sozdanie_Modeli()) << s.chto;
        EXPECT_TRUE(oshibka_dat) << s.chto;
        EXPECT_FALSE(Sostoyanie_Vosstanovleno()) << s.chto;
        EXPECT_EQ(okna.soobsh, QStringList{QStringLiteral("Ошибка!: ") + Tekst_Otkaza(Otkaz_Sohr::Format)}) << s.chto;
        EXPECT_EQ(k.Snimok(), snimok) << s.chto;
    }
}

TEST_F(Vosstanovlenie, WhatAKillLeftOfAWriteIsRemovedAtStartAndNeverRead)
{
    Zapisat_Sostoyanie();
    const QByteArray sohr = Prochitat(kat.Put(QStringLiteral("Save.sav")));
    // A newer complete state waits in the temporary file of a write that was killed before its rename.
    QByteArray novee = sohr;
    // Hour 5 in place of 23 marks the temporary state. It is complete and within range, so it
    // would load if start-up ever took it up, and the hour checked below would then be 5.
    novee[16 + 2] = 5;
    const QStringList vremennie = {
        QStringLiteral("Save.sav.tmp"),   QStringLiteral("Save01.sav.tmp"), QStringLiteral("Save.bak.tmp"),
        QStringLiteral("save-err.sav.tmp"), QStringLiteral("GID.bmp.tmp"),  QStringLiteral("gid.BMP.tmp"),
        QStringLiteral("PGD.bmp.tmp"),    QStringLiteral("Speed.bmp.tmp"),  QStringLiteral("GDP.bmp.tmp"),
        QStringLiteral("GID_02.bmp.tmp"),
    };
    // Names that only resemble those of a write: another ending, or a file that the program
    // doesn't write itself. They must stay.
    const QStringList chuzhie = {QStringLiteral("zametki.tmp"), QStringLiteral("Save.sav.old"), QStringLiteral("data.dat.tmp")};
    // The first pass restores Save.sav. The second removes it first, to show that a fresh start
    // doesn't use the temporary state in its place: the hour is then 0. The files are put back in
    // each pass because the start before removed them.
    for (int svezhii = 0; svezhii < 2; ++svezhii) {
        SCOPED_TRACE(svezhii ? "a fresh start" : "a restored state");
        if (svezhii) QFile::remove(kat.Put(QStringLiteral("Save.sav")));
        for (const QString &f : vremennie + chuzhie) kat.Zapisat(f, novee);
        Sbros_Sostoyaniya();
        okna.Ochistit();
        ASSERT_TRUE(Sozdanie_Modeli());
        EXPECT_TRUE(okna.soobsh.isEmpty()) << okna.soobsh.join('\n').toStdString();
        EXPECT_EQ(Sostoyanie_Vosstanovleno(), !svezhii);
        EXPECT_EQ(tek_chas, svezhii ? 0 : 23);
        for (const QString &f : vremennie) EXPECT_FALSE(QFile::exists(kat.Put(f))) << f.toStdString();
        for (const QString &f : chuzhie) EXPECT_TRUE(QFile::exists(kat.Put(f))) << f.toStdString();
    }
    // A folder under a temporary name is no file of a write: it stays.
    ASSERT_TRUE(QDir().mkdir(kat.Put(QStringLiteral("Save.sav.tmp"))));
    Sbros_Sostoyaniya();
    ASSERT_TRUE(Sozdanie_Modeli());
    EXPECT_TRUE(QFileInfo(kat.Put(QStringLiteral("Save.sav.tmp"))).isDir());
}

TEST_F(Sohranenie, AStateTheReaderWouldRefuseIsNotWrittenOverTheLastGoodOne)
{
    tek_min = 1;
    Sohr_Sostoyanie(true);
    const QStringList snimok = kat.Snimok();
    // Section states end at 4, so the reader would refuse this image. The writer has to find that
    // out before it touches Save.sav, or the last state that loads would be replaced by one that
    // doesn't.
    sost_sekz[3] = 9; // no section state: a fault somewhere in the program
    tek_min = 2;
    try {
        Sohr_Sostoyanie(true);
        ADD_FAILURE() << "a state the next start refuses was written";
    } catch (const EPult &e) {
        // The message names the table, the index and the value, so that the fault can be traced
        // from the text alone.
        EXPECT_TRUE(e.Tekst().contains(QStringLiteral("sost_sekz[3] = 9"))) << e.Tekst().toStdString();
    }
    EXPECT_EQ(kat.Snimok(), snimok);
    EXPECT_EQ(Minuta(kat.Put(QStringLiteral("Save.sav"))), 1);
    // The image of every second is still rebuilt (save-err.sav shows the state as it was).
    EXPECT_NO_THROW(Sohr_Sostoyanie(false));
}
