/** @file kompoziciya.cpp Composing the diagram of the view in use and filling the lamp geometry. */
#include "display/kompoziciya.h"

#include "display/kartina.h"
#include "display/lampi.h"
#include "display/palitra.h"
#include "model/globals.h"
#include "model/porty.h"
#include "model/prov_linii.h"
#include "model/tablici.h"
#include "platform/sys/sistema.h"

#include <QFile>

namespace pult {

// All three are set by Sostavit_Mnemoshemu; until the first composition they are zero and the
// button places derived from them mean nothing.
int knop_y1 = 0, knop_y2 = 0;
TVid_Mnemo vid_mnemo;

namespace {

constexpr int max_razmer = 16384; ///< a view larger than this is a data fault, not a picture to allocate

/** A signed offset of the drawing blocks: 1000 and above mean negative. */
int So_Znakom(int v) { return v < 1000 ? v : -(v - 1000); }

int Kol_Stanz() { return Zagolovok(1); }

/** Anchor x, y, plate lift and separator flag of station index I in view v. */
std::array<int, 4> Vid_Stanz(int I, int v)
{
    const uint32_t z = Zapis_Vida_Stanz(I + 1, v);
    return {Dat(z), Dat(z + 1), Dat(z + 2), Dat(z + 3)};
}

/** Places lamp slot n; a slot outside the lamp table is a data fault, a point off the picture stays unplaced. */
void Ust_Slot(int n, int x, int y, int w)
{
    if (n < 0 || n >= kol_lamp)
        throw ENeverno_Dannie{QStringLiteral("Мнемосхема: лампа №%1 вне таблицы ламп (всего %2)").arg(n).arg(kol_lamp)};
    const size_t k = 3u * static_cast<size_t>(n);
    // Zero coordinates mean "no place": Ris_Glif paints nothing when x or y is 0. The upper bound
    // keeps the values within the 16-bit table.
    if (x <= 0 || y <= 0 || x > 65535 || y > 65535) {
        lamp_koord[k] = lamp_koord[k + 1] = lamp_koord[k + 2] = 0;
        return;
    }
    lamp_koord[k] = static_cast<uint16_t>(x);
    lamp_koord[k + 1] = static_cast<uint16_t>(y);
    lamp_koord[k + 2] = static_cast<uint16_t>(w);
}

/** Copies a sprite rectangle onto the diagram; a non-zero slot gets the lamp at (lx, ly) of the sheet. */
void Kopir_Fragm(int x1, int y1, int x2, int y2, int dx, int dy, int slot, int lx, int ly)
{
    // The lamp shifts with its sprite. Kusok_Lampa(100, 50, n) copies to (100, 48) and puts the
    // lamp at (102, 49), so its three-row bar is centred on track row 50. Slot 0 means "no lamp"
    // here, so lamp 0 can only be placed by calling Ust_Slot directly.
    Kopir_Pryam(Sprait_List(), x1, y1, x2, y2, image_mnem, dx, dy);
    if (slot != 0) Ust_Slot(slot, dx - x1 + lx, dy - y1 + ly, 11);
}

// Block pieces, laid with their top row two rows above the track row y.
void Kusok_Lampa(int x, int y, int slot) { Kopir_Fragm(25, 37, 39, 41, x, y - 2, slot, 27, 38); }
// This piece is 18 columns wide, the plain 15-column lamp piece plus the three columns that Styk
// draws, on the right. That width is the 18-pixel pitch used below.
void Kusok_Styk_Posle(int x, int y, int slot) { Kopir_Fragm(25, 37, 42, 41, x, y - 2, slot, 27, 38); }
// The mirrored piece has its extra three columns on the left, so its lamp stands at x + 5 instead
// of x + 2.
void Kusok_Styk_Do(int x, int y, int slot) { Kopir_Fragm(22, 37, 39, 41, x, y - 2, slot, 27, 38); }
void Styk(int x, int y) { Kopir_Fragm(40, 37, 42, 41, x, y - 2, 0, 0, 0); }
// The upper piece covers rows y - 11 to y - 7 and the lower one y + 7 to y + 11, clear of the
// track band at y - 2 to y + 2.
void Sv_Verh(int x, int y) { Kopir_Fragm(28, 28, 42, 32, x, y - 11, 0, 0, 0); }
void Sv_Niz(int x, int y) { Kopir_Fragm(22, 46, 36, 50, x, y + 7, 0, 0, 0); }

int Okr(double v) { return static_cast<int>(Okrugl(v)); }
int Ceil2(int v) { return (v + 1) / 2; } // ceil(v / 2) for v >= 0

/** One line section's record, read. */
struct TPer {
    // P[0] and P[1] are the station numbers at ends A and B, 0 for none; P[2] to P[5] are signed
    // offsets from their anchors. P[6] = 1 asks for block sections, whose lamp slots run from P[9]
    // to P[10]. P[7] and P[8] are the lamp slots above and below the track, and also switch on the
    // signals there.
    int P[12];
    int Ax, Ay, Bx, By;
};

/** Pieces laid from both ends when not all block sections fit ("not all fit" rule). */
void Kuski_S_Kraev(const TPer &p, int qa, int qb, int f, int l, bool signali)
{
    // Slots count up from f at end A and down from l at end B, so the sections left out are those
    // in the middle, and their lamps stay unplaced. Six columns are left free at each end.
    for (int k = 0; k < qa; ++k) {
        Kusok_Styk_Posle(p.Ax + 6 + 18 * k, p.Ay, f + k);
        if (signali && p.P[7] != 0) Sv_Verh(p.Ax + 9 + 18 * k, p.Ay);
        if (signali && p.P[8] != 0 && k > 0) Sv_Niz(p.Ax + 3 + 18 * k, p.Ay);
    }
    for (int k = 0; k < qb; ++k) {
        Kusok_Styk_Do(p.Bx - 18 * (k + 1) - 5, p.By, l - k);
        if (signali && p.P[7] != 0 && k > 0) Sv_Verh(p.Bx - 18 * (k + 1) + 1, p.By);
        if (signali && p.P[8] != 0) Sv_Niz(p.Bx - 18 * (k + 1) - 5, p.By);
    }
}

void Blok_Uchastki(const TPer &p, int W, bool vse_tochki)
{
    const int n = p.P[10] - p.P[9] + 1, f = p.P[9], l = p.P[10];
    if (n < 1) return;
    // Peregoni passes on only sections with Bx > Ax on one row, or with Ax >= Bx on two rows. In
    // the second case the track leaves at the right edge on A's row and comes back at the left
    // edge on B's row.
    const bool odin_ryad = p.Bx > p.Ax;
    const int Jx = Okr((p.Ax + p.Bx) / 2.0);
    if (!vse_tochki || n == 1) {
        switch (n) {
        case 1:
            if (odin_ryad) Kusok_Lampa(Jx - 7, p.Ay, f);
            else Kusok_Lampa(W - 20, p.Ay, f);
            break;
        case 2:
            Kusok_Lampa(p.Ax, p.Ay, f);
            Kusok_Lampa(p.Bx - 14, p.By, l);
            Styk(odin_ryad ? Jx - 1 : W - 6, p.Ay);
            break;
        case 3:
            Kusok_Styk_Posle(p.Ax, p.Ay, f);
            Kusok_Styk_Do(p.Bx - 17, p.By, l);
            Kusok_Lampa(odin_ryad ? Jx - 7 : W - 20, p.Ay, f + 1);
            break;
        case 4:
            Kusok_Styk_Posle(p.Ax, p.Ay, f);
            Kusok_Lampa(p.Ax + 18, p.Ay, f + 1);
            Kusok_Styk_Do(p.Bx - 17, p.By, l);
            Kusok_Lampa(p.Bx - 32, p.By, l - 1);
            Styk(odin_ryad ? Jx - 1 : W - 6, p.Ay);
            break;
        // From five sections on, at most the two nearest each station are placed: for slots 40 to
        // 46 these are 40, 41, 45 and 46, while 42 to 44 keep their zero coordinates.
        default:
            if (p.P[0] > 0) {
                Kusok_Styk_Posle(p.Ax, p.Ay, f);
                Kusok_Styk_Posle(p.Ax + 18, p.Ay, f + 1);
            }
            if (p.P[1] > 0) {
                Kusok_Styk_Do(p.Bx - 17, p.By, l);
                Kusok_Styk_Do(p.Bx - 35, p.By, l - 1);
            }
        }
        return;
    }
    // Every block section shown, with signals beside the pieces.
    const bool verh = p.P[7] != 0, niz = p.P[8] != 0;
    if (odin_ryad) {
        // The row needs 18 * n - 3 columns, because the last piece has no joint. It is centred on
        // Jx: n = 2 starts at Jx - 16 and n = 3 at Jx - 25, ending at Jx + 16 and Jx + 25.
        if (p.Bx - p.Ax - 11 >= 18 * n - 3) {
            for (int k = 0; k < n; ++k) {
                const int xk = Jx + 2 + 18 * (k - Ceil2(n)) + (n % 2 ? 9 : 0);
                if (k < n - 1) Kusok_Styk_Posle(xk, p.Ay, f + k);
                else Kusok_Lampa(xk, p.Ay, f + k);
                if (verh && k < n - 1) Sv_Verh(xk + 3, p.Ay);
                if (niz && k > 0) Sv_Niz(xk - 3, p.Ay);
            }
        } else {
            // Equal numbers are laid from both ends. With Bx - Ax = 207 and n = 12, q is 90 / 18 =
            // 5, so ten sections are shown and the middle two are not.
            const int q = std::max(0, Okr((p.Bx - p.Ax - 27) / 2.0) / 18);
            Kuski_S_Kraev(p, q, q, f, l, true);
        }
        return;
    }
    // These are the numbers of whole pieces that fit between A and the right edge, and between the
    // left edge and B.
    const int qa = std::max(0, (W - 2 - (p.Ax + 6)) / 18), qb = std::max(0, (p.Bx - 7) / 18);
    if (n > qa + qb) {
        Kuski_S_Kraev(p, qa, qb, f, l, true);
        return;
    }
    // The spare places are shared between the rows: qa = 5, qb = 4 and n = 7 give a = 4 and b = 3.
    // The clamp keeps at least one section on each row; n is at least 2 here, since a single
    // section was handled above.
    int a = qa - (qa + qb - n) / 2;
    a = std::clamp(a, 1, n - 1);
    const int b = n - a;
    // Pieces are laid leftwards from the right edge, so the slot falls as k grows. The slots still
    // rise from left to right and go on with f + a on B's row.
    for (int k = 0; k < a; ++k) {
        Kusok_Styk_Posle(W - 2 - 18 * (k + 1), p.Ay, f + a - 1 - k);
        if (verh) Sv_Verh(W - 18 * (k + 1) + 1, p.Ay);
        if (niz && k < a - 1) Sv_Niz(W - 18 * (k + 1) - 5, p.Ay);
    }
    // The first piece has no joint and starts at column 5, the others at 18 * k + 2; their lamps
    // stand at an even pitch, at columns 7, 25, 43 and so on.
    for (int k = 0; k < b; ++k) {
        if (k == 0) Kusok_Lampa(5, p.By, f + a);
        else Kusok_Styk_Do(18 * k + 2, p.By, f + a + k);
        if (verh && k < b - 1) Sv_Verh(18 * k + 8, p.By);
        if (niz) Sv_Niz(18 * k + 2, p.By);
    }
}

void Strelki(const TPer &p, int W, bool vse_tochki)
{
    const int n = p.P[10] - p.P[9] + 1;
    // The signals take the five rows nearest the track on each side, which these lamp sprites
    // would cover. Ten more pixels move the sprites clear of them.
    const int sdvig = (vse_tochki && n > 1) ? 10 : 0;
    const int Jx = Okr((p.Ax + p.Bx) / 2.0), Jy = p.Ay;
    if (p.P[7] != 0) {
        const int e = p.P[7];
        int px, py;
        if (p.P[0] == 0) { px = 21; py = p.By - 17; }
        else if (p.P[1] == 0 || p.Ax > p.Bx) { px = W - 44; py = p.Ay - 17; }
        else { px = Jx - 11; py = Jy - 17; }
        py -= sdvig;
        // A section split over two rows gets two sprites: slot e + 1 at the right end of A's row,
        // then slot e at the left edge of B's row, where px and py now point.
        if (p.Ax > p.Bx) {
            Kopir_Pryam(Sprait_List(), 21, 12, 41, 22, image_mnem, px, py);
            Ust_Slot(e + 1, px + 7, py + 4, 11);
            px = 21;
            py = p.By - 17 - sdvig;
        }
        if (p.P[1] > 0) {
            // Word 9 of the station record at end B may name one more lamp. The wider cut of the
            // sheet lines up with the plain sprite drawn after it, so the two copies agree where
            // they overlap.
            const int c = Dat(Zapis_Fragm(p.P[1]) + 9);
            if (c != 0) {
                Kopir_Pryam(Sprait_List(), 21, 8, 56, 22, image_mnem, px, py - 4);
                Ust_Slot(c, px + 25, py + 4, 11);
            }
        }
        Kopir_Pryam(Sprait_List(), 21, 12, 41, 22, image_mnem, px, py);
        Ust_Slot(e, px + 7, py + 4, 11);
    }
    if (p.P[8] != 0) {
        const int o = p.P[8];
        int px, py;
        if (p.P[0] == 0) { px = 23; py = p.By + 7; }
        else if (p.P[1] == 0 || p.Ax > p.Bx) { px = W - 42; py = p.Ay + 7; }
        else { px = Jx - 9; py = Jy + 7; }
        py += sdvig;
        // Below the track the slots are the other way round: o + 1 goes to the left edge of B's
        // row and o stays on A's row.
        if (p.Ax > p.Bx) {
            Kopir_Pryam(Sprait_List(), 23, 56, 43, 66, image_mnem, 23, p.By + 7 + sdvig);
            Ust_Slot(o + 1, 26, p.By + 11 + sdvig, 11);
        }
        if (p.P[0] > 0) {
            const int c = Dat(Zapis_Fragm(p.P[0]) + 10);
            if (c != 0) {
                Kopir_Pryam(Sprait_List(), 8, 56, 43, 70, image_mnem, px - 15, py);
                Ust_Slot(c, px - 15, py + 4, 11);
            }
        }
        Kopir_Pryam(Sprait_List(), 23, 56, 43, 66, image_mnem, px, py);
        Ust_Slot(o, px + 3, py + 4, 11);
    }
}

void Peregoni(int W, int v, bool vse_tochki)
{
    const int N = Kol_Stanz();
    auto yakor = [&](int kod) -> std::array<int, 4> {
        // Station numbers in the data count from 1; a number out of range stops the whole
        // composition instead of reading a wrong record.
        if (kod < 1 || kod > N)
            throw ENeverno_Dannie{QStringLiteral("Data_Graph_Peregon: станция %1 вне списка станций").arg(kod)};
        return Vid_Stanz(kod - 1, v);
    };
    Prohod_Bloka(Blok::Graph_Peregon, nach_data_graph_peregon(), 12, "ProrisMnemoshemi", [&](uint32_t z) {
        TPer p{};
        for (int i = 0; i < 12; ++i) p.P[i] = Dat(z + static_cast<uint32_t>(i));
        if (p.P[0] == 0 && p.P[1] == 0) return;
        if (p.P[0] != 0) {
            const auto a = yakor(p.P[0]);
            p.Ax = a[0] + So_Znakom(p.P[2]);
            p.Ay = a[1] + So_Znakom(p.P[3]);
        }
        if (p.P[1] != 0) {
            const auto b = yakor(p.P[1]);
            p.Bx = b[0] + So_Znakom(p.P[4]);
            p.By = b[1] + So_Znakom(p.P[5]);
        }
        // The accepted shapes are one row with at least 14 columns between the ends, or two rows
        // with A not left of B; both ends must lie within 0 to W.
        const bool verno = ((p.Ay == p.By && p.Bx - p.Ax >= 14) || (p.Ay != p.By && p.Ax >= p.Bx)) &&
                           p.Ax >= 0 && p.Ax <= W && p.Bx >= 0 && p.Bx <= W;
        // A section of any other shape is drawn as a plain red line, which makes the data fault
        // visible, and none of its lamps is placed.
        if (!verno) {
            Liniya(image_mnem, p.Ax, p.Ay, p.Bx, p.By, Ind::Krasn);
            return;
        }
        // The black track band, five rows centred on y, must be laid before the block pieces,
        // because it overwrites whatever is under it.
        auto put = [&](int x1, int x2, int y) { Zaliv_Ind(image_mnem, x1, y - 2, x2 - x1 + 1, 5, Ind::Cherny); };
        if (p.P[0] == 0) put(0, p.Bx, p.By);
        else if (p.P[1] == 0) put(p.Ax, W - 1, p.Ay);
        else if (p.Bx > p.Ax) put(p.Ax, p.Bx, p.Ay);
        else { put(p.Ax, W - 1, p.Ay); put(0, p.Bx, p.By); }
        if (p.P[6] == 1) Blok_Uchastki(p, W, vse_tochki);
        Strelki(p, W, vse_tochki);
    });
}

void Stanciya(const QImage &pult, int I, int v, int W)
{
    int Fr[12];
    for (int i = 0; i < 12; ++i) Fr[i] = Dat(Zapis_Fragm(I + 1) + static_cast<uint32_t>(i));
    const auto vs = Vid_Stanz(I, v);
    const int ax = vs[0], ay = vs[1], h = vs[2];
    // Fragment and the lamps inside it.
    Kopir_Pryam(pult, Fr[0], Fr[1], Fr[2], Fr[3], image_mnem, ax - (Fr[4] - Fr[0]), ay - (Fr[5] - Fr[1]));
    // The lamp block holds the first slot, the count, then x, y and width for each lamp in
    // Pult.bmp coordinates. Every station scans the whole list and takes the lamps inside its
    // fragment, shifted as the fragment is: with the anchor at (200, 100) in the file and (500,
    // 300) on the diagram, a lamp at (210, 100) goes to (510, 300).
    const uint32_t bl = nach_data_graph_lamp();
    const int F = Dat(bl), K = Dat(bl + 1);
    for (int i = 0; i < K; ++i) {
        const uint32_t t = bl + 2 + 3u * static_cast<uint32_t>(i);
        const int x = Dat(t), y = Dat(t + 1), w = Dat(t + 2);
        if (x != 0 && y != 0 && Fr[0] <= x && x <= Fr[2] && Fr[1] <= y && y <= Fr[3])
            Ust_Slot(F + i, x - Fr[4] + ax, y - Fr[5] + ay, w);
    }
    if (Fr[11] != 0) {
        // An upward offset is measured to the bottom of the ten-row sprite: 1020 covers rows ay -
        // 29 to ay - 20. A downward one is measured to its top row.
        const int ey = Fr[11] < 1000 ? ay + Fr[11] : ay - (Fr[11] - 1000) - 9;
        Kopir_Fragm(1, 46, 15, 55, ax - 7, ey, 0, 0, 0);
    }
    const int M = Shir_Imeni(pult, I);
    const int py = ay - 88 - h;
    const QImage &sp = Sprait_List();
    // The standard plate has a name field of 47 columns, ax - 23 to ax + 23. Each station owns
    // eight slots from 8 * I: the plate, a lamp on either side, and up to five lamps beneath.
    if (M <= 47) {
        Kopir_Pryam(sp, 2, 73, 86, 86, image_mnem, ax - 42, py - 4);
        Ust_Slot(8 * I, ax - 23, py, 47);
        Ust_Slot(8 * I + 1, ax - 42, py + 3, 11);
        Ust_Slot(8 * I + 2, ax + 32, py + 3, 11);
    } else {
        // R is the first column after the name, so R - L equals M for odd widths too: M = 51 gives
        // ax - 25 and ax + 26. The plate is built from a left and a right cut of the sheet, which
        // meet or overlap for M up to 94.
        const int L = ax - M / 2, R = ax + Ceil2(M);
        Kopir_Pryam(sp, 2, 73, 67, 86, image_mnem, L - 19, py - 4);
        Ust_Slot(8 * I, L, py, M);
        Ust_Slot(8 * I + 1, L - 19, py + 3, 11);
        Kopir_Pryam(sp, 21, 73, 86, 86, image_mnem, R + 18 - 65, py - 4);
        Ust_Slot(8 * I + 2, R + 8, py + 3, 11);
    }
    // The name goes on after the plate, since the plate copies are opaque and would wipe it out.
    if (M > 0) Kopir_Pryam(pult, 0, 10 * I, M - 1, 10 * I + 8, image_mnem, ax - M / 2, py);
    if (Fr[6] == 0) {
        const bool su = Fr[7] == 1;
        const int left = su ? ax - 42 : ax - 33;
        Kopir_Pryam(sp, 2, 92, su ? 85 : 68, 101, image_mnem, left, py + 15);
        for (int i = 0; i <= (su ? 4 : 3); ++i) Ust_Slot(8 * I + 3 + i, left + 1 + 18 * i, py + 22, 11);
    }
    // The number is centred over the plate from its real width: digit 1 takes two columns, the
    // others four, with one between digits. For 12 the width is 7, and the digits cover ax - 3 to
    // ax - 2 and ax to ax + 3. They are drawn from the units backwards.
    if (Fr[8] > 0) {
        const QString chislo = QString::number(Fr[8]);
        int N8 = -1;
        for (QChar c : chislo) N8 += (c == QLatin1Char('1') ? 2 : 4) + 1;
        int konec = ax + Ceil2(N8) - 1; // last column of the units digit
        for (int i = chislo.size() - 1; i >= 0; --i) {
            const int d = chislo[i].digitValue();
            const int w = d == 1 ? 2 : 4;
            Kopir_Pryam(sp, 5 * d, 0, 5 * d + w - 1, 5, image_mnem, konec - w + 1, py - 10);
            konec -= w + 1;
        }
    }
    if (vs[3] == 1) Liniya(image_mnem, 0, py - 17, W - 1, py - 17, Ind::Temno);
}

} // namespace

int Shir_Imeni(const QImage &pult, int I)
{
    const int y = 10 * I;
    // The separate height test protects the read of pixel (0, 9): a picture nine rows high would
    // pass the band test for station 0.
    if (y + 8 >= pult.height() || pult.height() < 10)
        throw ENeverno_Dannie{QStringLiteral("Pult.bmp: нет полосы названия станции №%1").arg(I + 1)};
    const QRgb metka = pult.pixel(0, 9);
    // Only the top row of the band is searched, so a name pixel there in the marker colour would
    // cut the name short. A marker in column 0 gives width 0.
    for (int x = 0; x < pult.width(); ++x)
        if (pult.pixel(x, y) == metka) return x;
    throw ENeverno_Dannie{QStringLiteral("Pult.bmp: в полосе названия станции №%1 нет отметки ширины").arg(I + 1)};
}

int Kol_Vidov() { return Dat(nach_data_graph_vid()); }

TVid_Mnemo Vid_Mnemo(int v)
{
    if (v < 1 || v > Kol_Vidov()) Oshibka(QStringLiteral("Вид мнемосхемы %1 вне списка видов").arg(v));
    // The count of views comes first, then three words for each view, so view 2 starts at word 4
    // of the block.
    const uint32_t z = nach_data_graph_vid() + 1 + 3u * static_cast<uint32_t>(v - 1);
    return {Dat(z), Dat(z + 1), Dat(z + 2)};
}

int Nomer_Vida()
{
    const int q = Kol_Vidov();
    const int v = mas_nastr.size() > 19 ? mas_nastr[19] : 1;
    return (v < 1 || v > q) ? 1 : v; // a view of other line data falls back to the first
}

const QImage &Sprait_List()
{
    // The sheet is loaded on first use and then kept, so the returned reference stays valid
    // between calls.
    static const QImage sp = Vstroennaya_Kartina(QStringLiteral("image2.bmp"));
    return sp;
}

QRect Polozh_Knopki(int n)
{
    // Both button groups hang from the bottom of the diagram through knop_y1 and knop_y2, so
    // places must be asked for again after a new composition. Example: n = 7 stands at (593,
    // knop_y2 + 45).
    if (n >= 17 && n <= 22) return {90 + 78 * (n - 17), knop_y1, 75, 19};
    if (n >= 23 && n <= 28) return {90 + 78 * (n - 23), knop_y1 + 22, 75, 19};
    if (n >= 1 && n <= 3) return {578, knop_y2 + 15 * n, 15, 15};
    if (n >= 5 && n <= 8) return {593, knop_y2 + 15 * (n - 4), 15, 15};
    if (n >= 10 && n <= 13) return {608, knop_y2 + 15 * (n - 9), 15, 15};
    if (n >= 14 && n <= 16) return {623, knop_y2 + 15 * (n - 13), 15, 15};
    switch (n) {
    case 29: return {660, knop_y2 + 13, 56, 19};
    case 30: return {660, knop_y2 + 35, 56, 19};
    case 31: return {719, knop_y2 + 13, 56, 19};
    case 32: return {719, knop_y2 + 35, 56, 19};
    case 33: return {660, knop_y2 + 57, 56, 19};
    case 34: return {719, knop_y2 + 57, 56, 19};
    default: return {};
    }
}

QPoint Polozh_Label_Pause(int shir)
{
    const int levo = vid_mnemo.chasi_x + 6;
    // The label is centred under the 74-pixel face: a width of 40 starts 17 pixels in. The top is
    // the face's 6 plus its height 25 plus a gap of 4.
    return {levo + static_cast<int>(Okrugl(74 / 2.0 - shir / 2.0)), 6 + 25 + 4};
}

bool Sostavit_Mnemoshemu(const QImage &pult_ish)
{
    // A drawing block shorter than its records (EPult) is a fault of the data too, not of the program.
    const bool ok = Prov_Dannih([&] {
        const int v = Nomer_Vida();
        vid_mnemo = Vid_Mnemo(v);
        const int W = vid_mnemo.shir, H = vid_mnemo.vis;
        // The size is checked before anything is allocated; H must be at least 2 because the
        // picture has H - 1 rows.
        if (W < 1 || H < 2 || W > max_razmer || H > max_razmer)
            throw ENeverno_Dannie{QStringLiteral("Data_Graph_Vid: недопустимый размер вида %1 x %2").arg(W).arg(H)};
        QImage pult = pult_ish.format() == QImage::Format_Indexed8
                          ? pult_ish
                          : pult_ish.convertToFormat(QImage::Format_Indexed8, Palitra_Standart(), Qt::ThresholdDither);
        // A slot the new layout no longer places must not keep a stale place on the new picture.
        lamp_koord.assign(3u * static_cast<size_t>(kol_lamp), 0);
        image_mnem = QImage(W, H - 1, QImage::Format_Indexed8);
        // Indices are copied unchanged from both Pult.bmp and the sprite sheet, so the diagram
        // takes the file's colours and the two must agree on what each index means. Padding to 16
        // entries keeps every index of Ind within the table.
        QList<QRgb> pal = pult.colorTable();
        while (pal.size() < 16) pal.push_back(qRgb(0, 0, 0));
        image_mnem.setColorTable(pal);
        // The ground is the index found in the blank column between the sheet's digits 0 and 1.
        image_mnem.fill(Pix(Sprait_List(), 4, 0));
        knop_y1 = (H - 1) - 48;
        knop_y2 = (H - 1) - 82;
        const bool vse = mas_nastr.size() > 23 && mas_nastr[23] != 0;
        // Stations come first, so the track bands and block pieces are painted over the fragments
        // where they overlap.
        for (int I = 0; I < Kol_Stanz(); ++I) Stanciya(pult, I, v, W);
        Peregoni(W, v, vse);
    });
    // This runs after a fault too, because the picture may already have been replaced and partly
    // drawn.
    Otmetit_Vse();
    Obnovit_Ekran();
    return ok;
}

bool ProrisMnemoshemi()
{
    const QString put = Put_Faila(QStringLiteral("Pult.bmp"));
    QImage pult(put);
    // An unreadable file ends here, before the current diagram and lamp places are touched.
    if (pult.isNull()) {
        Oshibka_Dannih(QStringLiteral("Не удалось прочитать файл Pult.bmp"));
        return false;
    }
    return Sostavit_Mnemoshemu(pult);
}

} // namespace pult
