/** @file ris_gid.cpp Plotting the trains on the executed-movement graph. */
#include "graphs/ris_gid.h"

#include "graphs/niti.h"
#include "model/globals.h"
#include "model/poezd.h"
#include "model/topologiya.h"
#include "platform/sys/sistema.h"

#include <cmath>
#include <numbers>

namespace pult {

// Plots a train as a small state machine in gid_sost: 0 waits for a station track, 1 waits for the
// stop or the pass and draws it, 2 extends the standing line until the head leaves the track.
// Ris_GID drops the calls that would draw nothing and builds a TPlot for the others, so whatever
// must last between calls sits in the train's gid_* fields. The point (gid_x, gid_y) is where the
// last stroke ended and where the next one starts. The colour, line and label helpers above the
// class work on the canvas alone.
uint32_t Cvet_Tip_Sostav(int kod)
{
    // Codes 7 to 9 repeat the colours of codes 4 to 6; the companion line in Ris_Liniya_GID tells
    // them apart.
    static constexpr uint32_t cveta[] = {cl_black, cl_maroon, cl_red,  cl_purple, cl_green, cl_blue, cl_navy,
                                         cl_green, cl_blue,   cl_navy, cl_black,  cl_teal,  cl_yellow};
    return kod >= 0 && kod < 13 ? cveta[kod] : cl_black;
}

void Ris_Liniya_GID(TKanva &k, int x, int y, int kod)
{
    // The start is read before LineTo moves the pen, because the companion line needs it.
    const QPoint p0 = k.Poz();
    k.LineTo(x, y);
    if (kod < 7 || kod > 9) return;
    const uint32_t pero = k.pero;
    const int tolsh = k.pero_tolsh;
    k.pero = cl_maroon;
    k.pero_tolsh = 1;
    // The companion is shifted across the line, not along it, or the two would overlap. Rising
    // from (10, 50) to (40, 20) gives d = 1 and a companion from (11, 51) to (41, 21); falling
    // from (10, 20) to (40, 50) gives d = -1 and one from (11, 19) to (41, 49).
    const int d = (y == p0.y() || (x >= p0.x() && y < p0.y())) ? 1 : -1;
    k.MoveTo(p0.x() + 1, p0.y() + d);
    k.LineTo(x + 1, y + d);
    // Callers chain strokes from the pen position, so it goes back to the end of the main line.
    k.MoveTo(x, y);
    k.pero = pero;
    k.pero_tolsh = tolsh;
}

void Text_Pod_Uglom(TKanva &k, int x2, int y2, int x1, int y1, const QString &tekst)
{
    const int dx = x2 - x1, dy = y2 - y1;
    if (dy == 0) return; // a level segment has no direction to write along
    const double pi = std::numbers::pi;
    // teta is the direction of travel measured from straight down towards the right. The
    // arctangent covers only downward segments, so an upward one gets half a turn more.
    double teta = std::atan(static_cast<double>(dx) / dy);
    if (y1 > y2) teta += pi;
    const QFont bilo = k.shrift;
    QFont f = Sozdat_Shrift(Shrift::Sans, 8);
    f.setPixelSize(15); // a 17-px cell
    k.shrift = f;
    QString ost = tekst, vtoraya;
    // Leading numbers move to the second line one at a time until the rest fits the segment's
    // height. With "101/103/105", the first pass leaves "103/105" and the second "105", with
    // "101/103" moved off. Each pass removes a slash, so the loop ends even if the last number is
    // still too long.
    while (ost.contains(QLatin1Char('/')) && k.TextWidth(ost + QStringLiteral("0")) > std::abs(dy)) {
        const qsizetype i = ost.indexOf(QLatin1Char('/'));
        vtoraya = vtoraya.isEmpty() ? ost.left(i) : vtoraya + QStringLiteral("/") + ost.left(i);
        ost = ost.mid(i + 1);
    }
    // The angle is in tenths of a degree. With dx = dy = 60, teta is 45 degrees and ugol is 450 -
    // 900 = -450, text running down to the right.
    const int ugol = static_cast<int>(Okrugl(teta / pi * 1800 - 900));
    const double a = teta + pi / 2;
    // Starts from the segment's middle, goes d pixels out to the side and then half the text width
    // back along the segment, which centres the text.
    auto pisat = [&](const QString &t, int d) {
        const int w = k.TextWidth(t);
        const int x = static_cast<int>(Okrugl(x1 + dx / 2.0 + d * std::sin(a) + w / 2.0 * std::cos(a)));
        const int y = static_cast<int>(Okrugl(y1 + dy / 2.0 + d * std::cos(a) - w / 2.0 * std::sin(a)));
        k.TextOut_Pod_Uglom(x, y, ugol, t);
    };
    const bool prozr = k.tekst_prozr;
    k.tekst_prozr = true;
    pisat(ost, 19);
    if (!vtoraya.isEmpty()) pisat(vtoraya, 34);
    k.tekst_prozr = prozr;
    k.shrift = bilo;
}

int Plan_Min_Pass(int nom, int stanz)
{
    if (nom == 0 || stanz == 0) return -1;
    // The number's parity selects the set of threads, and one thread may carry several numbers.
    for (const TNit &n : Prochest_Niti(nom % 2 == 0 ? 0 : 1).niti) {
        bool est = false;
        for (int v : n.nomera) est = est || v == nom;
        if (!est) continue;
        for (const TTroika &t : n.troiki)
            if (t.stanz == stanz) {
                // Times are stored as hhmm, and an arrival of 0 counts as none. 1435 becomes 14 *
                // 60 + 35 = 875.
                const int hhmm = t.prib > 0 ? t.prib : t.otpr;
                return hhmm / 100 * 60 + hhmm % 100;
            }
        // The first thread with the number decides; later threads are not searched.
        return -1;
    }
    return -1;
}

namespace {

/** One plotting call: the train, its canvas and the rows, with the notation of the plotting rules. */
class TPlot {
public:
    // Sets the canvas state the drawing methods rely on: the train's colour for pen and text, a
    // pen 2 wide and transparent text.
    TPlot(TKanva &k, const TRaskladka &r, TRec_Poezd &p, int put, int stanz, int svetofor)
        : k_(k), r_(r), p_(p), put_(put), stanz_(stanz), svetofor_(svetofor)
    {
        nechet_ = p.napr == 1;
        now_ = tek_chas * 60 + tek_min;
        nom_ = QString::number(p.nom_poezd);
        n_ = static_cast<int>(nom_.size());
        k.pero = Cvet_Tip_Sostav(p.tip_sostav);
        k.pero_tolsh = 2;
        k.pero_stil = Stil_Pera::Sploshnoi;
        k.shrift = Sozdat_Shrift(Shrift::Sans, 9, true);
        k.shrift_cvet = k.pero;
        k.tekst_prozr = true;
    }

    void Vipolnit()
    {
        switch (p_.gid_sost) {
        case 0: Sost_0(); break;
        case 1: Sost_1(); break;
        case 2: put_ > 0 ? Stoyanka() : Otpravlenie(); break;
        default: p_.gid_sost = 0; break;
        }
    }

private:
    int X(int minuti) const { return X_Min(minuti); }
    int Stanz_Sekz(int s) const { return s > 0 ? Vich_Stanz_Put(s, 1) : 0; }
    int Liniya(int s) const { return r_.Vich_Visoti(s, 1); }
    int Verh(int st) const { return r_.Vich_Visoti(st, 6); }
    int Niz(int st) const { return r_.Vich_Visoti(st, 7); }
    int Vhod(int st) const { return nechet_ ? Verh(st) : Niz(st); }
    int Vihod(int st) const { return nechet_ ? Niz(st) : Verh(st); }
    int Szadi() const { return Vich_Sl_Sekz(p_.sekz_gol, 1 - p_.napr); }
    void Nomer(int x, int y) { k_.TextOut(x, y, nom_); }
    void Do(int x, int y) { Ris_Liniya_GID(k_, x, y, p_.tip_sostav); }
    void Zapomnit(int x, int y)
    {
        p_.gid_x = static_cast<uint16_t>(std::clamp(x, 0, 65535));
        p_.gid_y = static_cast<uint16_t>(std::clamp(y, 0, 65535));
    }
    /** The simulated minute's last digit, when it is not 0. */
    void Cifra(int x, int y)
    {
        const int m = tek_min % 10;
        if (m > 0) k_.TextOut(x, y, QString::number(m));
    }
    /** Whether midnight has passed since the point stored at x_bilo, now at x: a run shorter than a day ends
     *  left of where it began exactly when it crossed midnight. dopusk is how far right of its own minute the
     *  stored point may lie (the 3 px start towards the next station), so that a run ending within the minute
     *  it began is no midnight. */
    static bool Polnoch(int x_bilo, int x, int dopusk) { return x_bilo - x > dopusk; }
    static constexpr int nachalo_px = 3; ///< the start towards the next station, right of the departure minute

    void Sost_0()
    {
        if (put_ == 0) return;
        // While head and tail are in different sections, the train must nearly fill the head's
        // section and rasst_gol must be small. With skorost 150 and a train of 8500, a section of
        // 8600 passes (100 < 150) if rasst_gol is under 200.
        if (p_.sekz_gol != p_.sekz_hv &&
            !(Vich_Dlina_Sekz(p_.sekz_gol) - p_.dlina_sost < p_.skorost && p_.rasst_gol < p_.skorost + 50))
            return;
        if (variant_uchastka == 1 && stanz_ == 1 && svetofor_ > 0) return;
        p_.gid_sost = 1;
    }

    void Sost_1()
    {
        if (p_.skorost > 0 && svetofor_ > 0 && put_ > 0 && !(p_.do_ost > 0 && p_.do_ost < 1000)) return;
        int s = 0;
        if (put_ == 0) {
            s = Szadi();
            p_.gid_sost = 0;
        } else {
            s = p_.sekz_gol;
            p_.gid_sost = 2;
        }
        const int st = Stanz_Sekz(s);
        // A train whose section behind its head is no station track has nowhere to be drawn.
        if (s == 0 || st == 0) {
            p_.gid_sost = 0;
            return;
        }
        if (put_ == 0) Doklad_Proezda(st);
        s_ = s;
        st_ = st;
        if (p_.gid_x == 0) {
            Poyavlenie();
            return;
        }
        QPoint p0(p_.gid_x, p_.gid_y);
        const int x = X(now_), y = Vhod(st);
        if (Polnoch(p0.x(), x, nachalo_px)) {
            if (st % 2 == 0) Text_Pod_Uglom(k_, x + sutki_px, y, p0.x(), p0.y(), nom_);
            k_.MoveTo(p0.x(), p0.y());
            Do(x + sutki_px, y);
            p0.rx() -= sutki_px;
            k_.MoveTo(p0.x(), p0.y());
        }
        if (st % 2 == 0) Text_Pod_Uglom(k_, x, y, p0.x(), p0.y(), nom_);
        k_.MoveTo(p0.x(), p0.y());
        // The mark stands at the arrival, where the lateness is seen.
        Ris_Opozd(x, y);
        Do(x, y);
        Na_Stanzii(x, y, false);
    }

    void Doklad_Proezda(int st)
    {
        if (static_cast<size_t>(st) >= Stanz.Count()) return;
        const TRec_Stanz *z = Stanz.GetItem(static_cast<size_t>(st));
        if (!z || z->dsp_upr == 0) return;
        p_.doklad_schet = static_cast<uint8_t>(5 + Random(55));
        p_.doklad_min = static_cast<uint8_t>(tek_min);
        p_.doklad_vid = 2;
    }

    void Nachalo_30()
    {
        const int x = X(now_), y = Liniya(s_);
        k_.MoveTo(x - 30, y);
        Do(x, y);
        Nomer(x - 30, y - 12);
        // Marks the number as written, so Stoyanka does not write it again at once.
        p_.gid_metka = 1;
        Zapomnit(x, y);
    }

    void Poyavlenie()
    {
        const int x = X(now_);
        if (p_.skorost == 0) {
            Nachalo_30();
            return;
        }
        // At its forming station the train has no line to come from. With a zero aspect only the
        // point is kept; otherwise state 2 is forced, even if Sost_1 has just set 0, so that the
        // departure gets drawn.
        if (st_ == p_.stanz_formir) {
            if (svetofor_ == 0) {
                Zapomnit(x, Liniya(s_));
                return;
            }
            p_.gid_sost = 2;
            Nachalo_30();
            return;
        }
        // Elsewhere the train enters by a short stub outside the entry edge. For napr 1 and an
        // edge at y = 100, it runs level at 76 from x - 36 to x - 6, then slopes to (x, 100).
        const int y = nechet_ ? Verh(st_) : Niz(st_);
        const int z = nechet_ ? -1 : 1;
        Nomer(x - 36, nechet_ ? y - 36 : y + 12);
        k_.MoveTo(x - 36, y + 24 * z);
        Do(x - 6, y + 24 * z);
        Ris_Opozd(x, y);
        Do(x, y);
        Na_Stanzii(x, y, false);
    }

    /** At the station, (x, y) on its entry edge: an arrival, or a pass or departure. */
    void Na_Stanzii(int x, int y, bool stoyal)
    {
        // An arrival goes down or up to the track's own line and stores that point, from which the
        // standing line grows.
        if (put_ > 0) {
            Cifra(x + 1, nechet_ ? y - 12 : y);
            k_.MoveTo(x, y);
            y = Liniya(s_);
            Do(x, y);
            k_.Ust_Pixel(x, y - 1, k_.pero);
            Zapomnit(x, y);
            return;
        }
        Proezd(x, stoyal);
    }

    /** The vertical line to the exit edge, the minute digit and the start towards the next station. */
    void Proezd(int x, bool stoyal)
    {
        int y = Vihod(st_);
        Do(x, y);
        bool vihod = false;
        if (variant_uchastka == 1) {
            if (nechet_ && st_ == 12) {
                Do(x + 9, y + 36);
                Do(x + 39, y + 36);
                Nomer(x + 10, y + 24);
                vihod = true;
            } else if (!nechet_ && p_.sekz_gol == 195) {
                Do(x + 9, y - 36);
                Do(x + 39, y - 36);
                Nomer(x + 10, y - 48);
                vihod = true;
            }
        }
        if (!stoyal) {
            const int l = Liniya(s_);
            k_.MoveTo(x - 4, l);
            Do(x + 3, l);
        }
        Cifra(x - 9, nechet_ ? y : y - 12);
        if (!vihod) {
            k_.MoveTo(x, y);
            x += nachalo_px;
            y += nechet_ ? 12 : -12;
            Do(x, y);
        }
        Zapomnit(x, y);
    }

    /** Extends the standing line to now, across midnight when it must; stores the point when asked. */
    void Liniya_Stoyanki(bool zapomnit)
    {
        k_.MoveTo(p_.gid_x, p_.gid_y);
        const int x = X(now_);
        // The standing line's point is stored at its own minute.
        if (Polnoch(p_.gid_x, x, 0)) {
            Do(x_polnoch, p_.gid_y);
            k_.MoveTo(x - 50, p_.gid_y);
            Do(x, p_.gid_y);
            Nomer(x - 50, p_.gid_y - 12);
            k_.MoveTo(x, p_.gid_y);
            p_.gid_metka = 1;
        } else {
            Do(x, p_.gid_y);
        }
        if (zapomnit) Zapomnit(x, p_.gid_y);
    }

    /** Whether the space above the standing line is free for the number (sheet or grid colour only). */
    bool Mesto_Svobodno(int x) const
    {
        // Scans two rows that cross the number's future place, at 7 pixels a digit. Four digits
        // check columns x - 30 to x - 2.
        const uint32_t list = Cvet_Lista();
        for (int c = x - 7 * n_ - 2; c <= x - 2; ++c)
            for (int dy : {9, 3}) {
                const uint32_t v = k_.Pixel(c, p_.gid_y - dy);
                if (v != list && v != cl_gray) return false;
            }
        return true;
    }

    void Stoyanka()
    {
        // The line grows once a minute, and gid_min stops at 255 instead of wrapping.
        if (tek_sek != 0) return;
        if (p_.gid_min < 255) ++p_.gid_min;
        const int x = X(now_);
        // gid_metka is 0 until the number is written, then 1 plus the minutes since. Ten minutes
        // take 18 pixels, so a four-digit number, which needs more than 30, waits for minute 17
        // (30.6).
        if (p_.gid_metka > 0) {
            ++p_.gid_metka;
        } else if (Okrugl(p_.gid_min / 10.0 * 18) > 7 * n_ + 2 && Mesto_Svobodno(x)) {
            Nomer(x - 7 * n_ - 2, p_.gid_y - 12);
            p_.gid_metka = 1;
        }
        Liniya_Stoyanki(true);
    }

    /** x of the minute the stop began. */
    int X_Nachala() const
    {
        // At minute 5 after a stop of 20 minutes, -15 becomes 1425, which is 23:45.
        int m = now_ - p_.gid_min;
        if (m < 0) m += 1440;
        return X(m);
    }

    void Otpravlenie()
    {
        s_ = Szadi();
        st_ = Stanz_Sekz(s_);
        if (s_ == 0 || st_ == 0) {
            p_.gid_min = p_.gid_metka = p_.gid_sost = 0;
            return;
        }
        const int x = X(now_);
        // At the destination the line just ends. The number goes to the start of the stop if it
        // was never written, or is repeated at the end if the last one is far enough back.
        if (st_ == p_.stanz_naznach) {
            Liniya_Stoyanki(false);
            if (p_.gid_metka == 0)
                Nomer(X_Nachala(), p_.gid_y - 12);
            else if (Okrugl((p_.gid_metka - 1) / 10.0 * 18) > 7 * n_)
                Nomer(x - 7 * n_, p_.gid_y - 12);
            p_.gid_min = p_.gid_metka = p_.gid_sost = 0;
            return;
        }
        // This must come before the counters are cleared, because X_Nachala needs gid_min.
        if (st_ == p_.stanz_formir && p_.gid_metka == 0)
            Nomer(nechet_ ? X_Nachala() + 1 : x - 7 * n_ - 2, p_.gid_y - 12);
        p_.gid_min = p_.gid_metka = p_.gid_sost = 0;
        Liniya_Stoyanki(false);
        Proezd(x, true);
    }

    /** The lateness mark of a passenger train at (x, y). */
    void Ris_Opozd(int x, int y)
    {
        if (p_.vid_sostav != 2) return;
        const int plan = Plan_Min_Pass(p_.nom_poezd, st_);
        if (plan < 0) return; // no thread, or no stop of it here: nothing to be late against
        // The difference is brought to -30..1410 to bridge midnight. At 00:05 against a plan of
        // 23:50, 5 - 1430 = -1425 becomes 15 late; at 23:55 against 00:05, 1430 becomes -10, early
        // and unmarked.
        int late = now_ - plan;
        if (late < -30)
            late += 1440;
        else if (late > 1410)
            late -= 1440;
        if (late <= 2) return;
        const QString t = QStringLiteral("+") + QString::number(late);
        const int w = k_.TextWidth(t);
        // The mark is drawn in the middle of a line, so the pen position is kept and restored
        // along with the width of 2.
        const QPoint poz = k_.Poz();
        k_.kist = cl_yellow;
        k_.kist_prozr = false;
        k_.pero_tolsh = 1;
        if (nechet_) {
            k_.Ellips(x, y - 26, x + w + 7, y - 11);
            k_.TextOut(x + 2, y - 25, t);
        } else {
            k_.Ellips(x, y + 12, x + w + 7, y + 27);
            k_.TextOut(x + 2, y + 13, t);
        }
        k_.pero_tolsh = 2;
        k_.MoveTo(poz.x(), poz.y());
    }

    TKanva &k_;
    const TRaskladka &r_;
    TRec_Poezd &p_;
    int put_, stanz_, svetofor_;
    bool nechet_ = false;
    int now_ = 0;
    QString nom_;
    int n_ = 0;
    int s_ = 0, st_ = 0; ///< the section the train is drawn by and its station
};

} // namespace

void Ris_GID(TKanva &k, const TRaskladka &r, TRec_Poezd &p, int put, int stanz, int svetofor)
{
    // Most calls draw nothing: a train between stations, or one standing in a second that is not second 0.
    if (p.gid_sost == 0 && put == 0) return;
    // Must agree with the same test in Stoyanka; here it also saves setting up the canvas and
    // font.
    if (p.gid_sost == 2 && put > 0 && tek_sek != 0) return;
    TPlot(k, r, p, put, stanz, svetofor).Vipolnit();
}

} // namespace pult
