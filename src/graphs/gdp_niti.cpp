/** @file gdp_niti.cpp The timetable threads on the normative graph. */
#include "graphs/gdp_niti.h"

#include "graphs/niti.h"
#include "graphs/ris_gid.h"
#include "model/globals.h"

namespace pult {

namespace {

/** One thread being drawn. */
class TNit_GDP {
public:
    // The caller must have set the font already, because the label is measured here and that width
    // later places the start and end shelves. Zero numbers after the first are skipped, so 101, 0,
    // 102, 0 is labelled "101/102".
    TNit_GDP(TKanva &k, const TRaskladka &r, int vid, const TNit &n) : k_(k), r_(r), n_(n)
    {
        chet_ = vid == 0 || vid == 2;
        const int w0 = n.nomera[0];
        if (vid == 0 || vid == 1) {
            k.pero = (Zagolovok(4) == 1 && w0 > 950) ? cl_yellow : cl_red;
            kk_ = 2;
        } else {
            // Freight colours go by the first number: above 5100 olive, 3001 to 5100 teal, up to
            // 3000 black.
            k.pero = w0 > 5100 ? cl_olive : w0 > 3000 ? cl_teal : cl_black;
            kk_ = 3;
        }
        k.shrift_cvet = k.pero;
        metka_ = QString::number(w0);
        for (int i = 1; i < 4; ++i)
            if (n.nomera[i] != 0) metka_ += QStringLiteral("/") + QString::number(n.nomera[i]);
        tw_ = k.TextWidth(metka_);
    }

    void Risovat()
    {
        const std::vector<TTroika> &t = n_.troiki;
        size_t i = 0;
        // A leading station 13 is passed over, unless it is the only entry. The list must not be
        // empty here.
        if (t[0].stanz == 13 && t.size() > 1) i = 1;
        if (!Pervaya(t[i])) return Konec(t[i]);
        // The end mark is drawn only when a station step reports the end. A list that runs out
        // before the last station gets none.
        for (++i; i < t.size(); ++i)
            if (!Sleduyushaya(t[i])) return Konec(t[i]);
    }

private:
    int Liniya(int s) const { return r_.Vich_Visoti(s, 5); }
    void Cifra(int hhmm, int x, int y)
    {
        // Only the last minute digit is written, and a zero is left out: 1437 gives "7", 1440
        // gives nothing.
        if (hhmm % 10 > 0) k_.TextOut(x, y, QString::number(hhmm % 10));
    }
    int Shir00() const { return k_.TextWidth(metka_ + QStringLiteral("00")); }
    bool Posl(int s) const { return s == n_.posl; }

    /** The first station; false when the thread ends there. */
    bool Pervaya(const TTroika &t)
    {
        const int x = t.prib > 0 ? X_HHMM(t.prib) : X_HHMM(t.otpr);
        y_ = Liniya(t.stanz);
        k_.MoveTo(x, y_);
        // y grows downward, so the start mark of an even train hangs below the station line and
        // that of an odd train stands above it.
        const int z = chet_ ? 1 : -1;
        if (n_.nach_vid == 2) {
            Do(x - 4 * kk_, y_ + 12 * kk_ * z);
            Do(x - tw_ - 4 * kk_ - 5, y_ + 12 * kk_ * z);
            k_.TextOut(x - tw_ - 4 * kk_ - 2, y_ + 12 * kk_ * z - 12, metka_);
            Cifra(t.prib, x + 1, chet_ ? y_ : y_ - 13);
        }
        // A train that enters here is labelled where it is first seen, its pass included.
        if (n_.nach_vid == 1) k_.TextOut(x + 2, y_ - 12, metka_);
        // The start mark moved the pen away, so it goes back to the station line before the stop
        // is drawn.
        k_.MoveTo(x, y_);
        const int xd = X_HHMM(t.otpr);
        // A departure left of the arrival means the stop runs past midnight. Arriving 2350 (x
        // 2694) and leaving 0010 (x 138), the line runs to 24:00 and starts again at x 120.
        if (xd < x) {
            Do(x_polnoch, y_);
            k_.TextOut(xd - Shir00() - 2, y_ - 12, metka_);
            k_.MoveTo(120, y_);
        }
        if (n_.nach_vid > 0) Do(xd, y_);
        if (Posl(t.stanz) && n_.kon_vid < 2) return false;
        Cifra(t.otpr, xd - 9, chet_ ? y_ - 13 : y_);
        k_.MoveTo(xd, y_);
        return !Posl(t.stanz);
    }

    /** A following station; false when the thread ends there. */
    bool Sleduyushaya(const TTroika &t)
    {
        const int s = t.stanz;
        // Returning before y_ changes keeps the previous station's line, so an end mark of kind 2
        // starts there, at the pen's position.
        if (variant_uchastka == 1 && Posl(s) && s == 13) return false;
        y_ = Liniya(s);
        QPoint p0 = k_.Poz();
        const int x = t.prib > 0 ? X_HHMM(t.prib) : X_HHMM(t.otpr);
        // A run over midnight is drawn twice, one day apart. From x 2694 to an arrival at 0005 (x
        // 129), the first line aims at 2721 beyond 24:00, and the second runs from 102 to 129, so
        // both edges show their part with the same slope.
        if (x < p0.x()) {
            if (s % 2 == 0) Text_Pod_Uglom(k_, x + sutki_px, y_, p0.x(), p0.y(), metka_);
            Do(x + sutki_px, y_);
            p0.rx() -= sutki_px;
            k_.MoveTo(p0.x(), p0.y());
        }
        if (s % 2 == 0) Text_Pod_Uglom(k_, x, y_, p0.x(), p0.y(), metka_);
        Do(x, y_);
        int xd = x;
        // Without an arrival time the train passes: xd stays at x and the digit below is the
        // minute of passing.
        if (t.prib > 0) {
            xd = X_HHMM(t.otpr);
            Cifra(t.prib, x + 1, chet_ ? y_ : y_ - 13);
            k_.MoveTo(x, y_);
            if (!(Posl(s) && n_.kon_vid == 0)) {
                // A stop over midnight is split the same way: the line goes on to xd plus one day,
                // then the pen restarts one day to the left.
                if (xd < x) {
                    Do(xd + sutki_px, y_);
                    k_.TextOut(x + 12, y_ - 12, metka_);
                    k_.TextOut(xd - Shir00() - 2, y_ - 12, metka_);
                    k_.MoveTo(x - sutki_px, y_);
                }
                Do(xd, y_);
            }
        }
        // A thread that goes on, or ends with mark 2, leaves the pen at the departure, where the
        // next run or the end mark begins.
        if (!(Posl(s) && n_.kon_vid < 2)) {
            Cifra(t.otpr, xd - 9, chet_ ? y_ - 13 : y_);
            k_.MoveTo(xd, y_);
        }
        return !Posl(s);
    }

    /** The end of the thread at the last station read. */
    void Konec(const TTroika &t)
    {
        const int x = k_.Poz().x();
        const int kk = kk_ + 1;
        if (n_.kon_vid == 2) {
            // The sign is the reverse of the start mark's: even trains leave upward, odd ones
            // downward. With kk 3 the slant is 12 px right and 36 px up or down.
            const int z = chet_ ? -1 : 1;
            Do(x + 4 * kk, y_ + 12 * kk * z);
            Do(x + tw_ + 4 * kk + 5, y_ + 12 * kk * z);
            k_.TextOut(x + 4 * kk + 2, y_ + 12 * kk * z - 12, metka_);
        } else if (n_.kon_vid == 1) {
            k_.TextOut((t.prib > 0 ? X_HHMM(t.prib) : X_HHMM(t.otpr)) + 2, y_ - 12, metka_);
        }
    }

    void Do(int x, int y) { k_.LineTo(x, y); }

    TKanva &k_;
    const TRaskladka &r_;
    const TNit &n_;
    bool chet_ = false;
    int kk_ = 2;
    QString metka_;
    int tw_ = 0;
    int y_ = 0;
};

} // namespace

void Ris_Nit_GDP(TKanva &k, const TRaskladka &r, int vid)
{
    k.pero_tolsh = 2;
    k.pero_stil = Stil_Pera::Sploshnoi;
    k.tekst_prozr = true;
    k.shrift = Sozdat_Shrift(Shrift::Sans, 8, true);
    for (const TNit &n : Prochest_Niti(vid).niti) {
        // The drawing reads the first entry unconditionally, so empty threads must be skipped
        // here.
        if (n.troiki.empty()) continue;
        TNit_GDP(k, r, vid, n).Risovat();
    }
}

} // namespace pult
