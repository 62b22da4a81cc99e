/** @file kartinki.cpp The pictures of the train graphs and the plotting port. */
#include "graphs/kartinki.h"

#include "graphs/gdp_niti.h"
#include "graphs/kanva.h"
#include "graphs/list.h"
#include "graphs/niti.h"
#include "graphs/ris_gid.h"
#include "graphs/skorost.h"
#include "model/globals.h"
#include "model/zapis_faila.h"
#include "model/zapusk.h"
#include "platform/sys/oshibka.h"
#include "platform/sys/sistema.h"

#include <QBuffer>

namespace pult {

// A missing file, a failed decode and a wrong size all give the same null image, so callers test
// isNull() and draw afresh. Converting to RGB32 is what lets the callers read and write scan lines
// as arrays of QRgb.
QImage Zagruzit_Kartinku(const QString &imya, int w, int h)
{
    if (!Fail_Est(imya)) return {};
    QImage im;
    if (!im.load(Put_Faila(imya), "BMP")) return {};
    if (im.width() != w || im.height() != h) return {};
    return im.convertToFormat(QImage::Format_RGB32);
}

bool Zapisat_Kartinku(const QImage &im, const QString &imya)
{
    // The picture is encoded whole in memory first, then written as the saved state is: a crash at any moment
    // leaves the old complete file or the new one, and the rename is on the disk once this returns.
    QByteArray baity;
    QBuffer b(&baity);
    if (!b.open(QIODevice::WriteOnly) || !im.save(&b, "BMP")) return false;
    return Zapisat_Fail(imya, baity);
}

QImage PGD_V_1_Bit(const QImage &pgd)
{
    // One bit per pixel: index 0 is grey and index 1 white, so the values set in the loop must
    // keep the order of the colour table.
    QImage m(pgd.size(), QImage::Format_Mono);
    m.setColorTable({qRgb(128, 128, 128), qRgb(255, 255, 255)});
    for (int y = 0; y < pgd.height(); ++y) {
        const QRgb *s = reinterpret_cast<const QRgb *>(pgd.constScanLine(y));
        // The top byte is masked off because RGB32 has no meaningful alpha there; pixels are
        // compared by colour alone.
        for (int x = 0; x < pgd.width(); ++x) m.setPixel(x, y, (s[x] & 0xFFFFFF) == 0xFFFFFF ? 1 : 0);
    }
    return m;
}

int Kol_Poezdov_Na_Linii()
{
    // Empty slots of the train list are skipped. The result fixes how many rows the speed picture
    // must have, see Sozdat_Speed.
    int n = 0;
    for (size_t i = 0; i < Poezd.Count(); ++i) {
        const TRec_Poezd *p = Poezd.GetItem(i);
        if (p && p->vid_sostav >= 1 && p->vid_sostav <= 4) ++n;
    }
    return n;
}

namespace {

void Oshibka_Zapisi(const QString &imya) { Oshibka(QStringLiteral("Не удалось записать файл %1").arg(imya)); }

void Soobshit(const std::function<void()> &f)
{
    if (f) f();
}

} // namespace

void TGrafiki::Sozdat_GID()
{
    // The layout must come first: the sheet heights here, in Novii_List and in Sozdat_GDP are read
    // from rask, so this method has to run before Sozdat_GDP.
    rask = Postroit_Raskladku();
    Prov_Niti();
    const int h = rask.visota_gid;
    pgd = Zagruzit_Kartinku(QStringLiteral("PGD.bmp"), shirina_grafika, h);
    if (pgd.isNull()) {
        pgd = QImage(shirina_grafika, h, QImage::Format_RGB32);
        pgd.fill(Cvet(cl_white));
    } else {
        // Only two colours are kept, whatever the file's table says.
        for (int y = 0; y < h; ++y) {
            QRgb *s = reinterpret_cast<QRgb *>(pgd.scanLine(y));
            for (int x = 0; x < shirina_grafika; ++x)
                s[x] = (s[x] & 0xFFFFFF) == 0xFFFFFF ? Cvet(cl_white) : Cvet(cl_gray);
        }
    }
    gid = Zagruzit_Kartinku(QStringLiteral("GID.bmp"), shirina_grafika, h);
    if (gid.isNull()) {
        Novii_List();
        // A new sheet holds no train: every train starts its line anew.
        for (size_t i = 0; i < Poezd.Count(); ++i)
            if (TRec_Poezd *p = Poezd.GetItem(i)) {
                p->gid_sost = 0;
                p->gid_x = 0;
                p->gid_y = 0;
            }
    }
}

void TGrafiki::Novii_List()
{
    gid = QImage(shirina_grafika, rask.visota_gid, QImage::Format_RGB32);
    TKanva k(&gid);
    // The pult:: prefix is needed: inside the class the bare name would find the member that takes
    // an int mode, not the free painting function.
    pult::RisPustGIDiGDP(k, rask, Rezhim_Lista::Ves_GID);
    Soobshit(izm_gid);
}

void TGrafiki::Sozdat_GDP()
{
    gdp = Zagruzit_Kartinku(QStringLiteral("GDP.bmp"), shirina_grafika, rask.visota_gdp);
    // A loaded sheet already carries its threads, so nothing is drawn over it.
    if (!gdp.isNull()) return;
    gdp = QImage(shirina_grafika, rask.visota_gdp, QImage::Format_RGB32);
    TKanva k(&gdp);
    pult::RisPustGIDiGDP(k, rask, Rezhim_Lista::GDP);
    // Freight first, so that the passenger threads lie on top.
    for (int vid : {2, 3, 0, 1}) Ris_Nit_GDP(k, rask, vid);
}

void TGrafiki::Sozdat_Speed()
{
    // The row count is part of the size check: a saved picture with a different number of trains
    // has another height, is refused, and a fresh one is made. With no trains the file isn't
    // tried.
    const int n = Kol_Poezdov_Na_Linii();
    speed = n > 0 ? Zagruzit_Kartinku(QStringLiteral("Speed.bmp"), shirina_speed, Visota_Speed(n)) : QImage();
    if (speed.isNull()) {
        speed = Novaya_Speed(n);
        speed_x = tek_sek + 29;
    }
    if (speed_x < 30 || speed_x > 990) speed_x = tek_sek + 29;
    // The fresh entries have novii false, so text already present in a loaded picture stays until
    // Tekst_Stroki brings a new line for that row.
    teksti_.assign(static_cast<size_t>(n), {});
}

void TGrafiki::Sohr_PGD()
{
    if (!Zapisat_Kartinku(PGD_V_1_Bit(pgd), QStringLiteral("PGD.bmp"))) Oshibka_Zapisi(QStringLiteral("PGD.bmp"));
}

void TGrafiki::Sohr_GDP_Esli_Net()
{
    // An existing file is left alone; the sheet is written once and later starts load it through
    // Sozdat_GDP.
    if (Fail_Est(QStringLiteral("GDP.bmp"))) return;
    if (!Zapisat_Kartinku(V_16_Cvetov(gdp), QStringLiteral("GDP.bmp"))) Oshibka_Zapisi(QStringLiteral("GDP.bmp"));
}

void TGrafiki::Sohr_Speed()
{
    // Texts still pending are drawn first, otherwise lines composed while the window was hidden
    // would be missing from the file.
    Ris_Teksti_Speed();
    if (!Zapisat_Kartinku(V_16_Cvetov(speed), QStringLiteral("Speed.bmp"))) Oshibka_Zapisi(QStringLiteral("Speed.bmp"));
}

bool TGrafiki::Sohr_GID(const QString &imya) { return Zapisat_Kartinku(V_16_Cvetov(gid), imya); }

void TGrafiki::ClearPGD()
{
    if (pgd.isNull()) return;
    TKanva k(&pgd);
    // At 18 px per ten minutes, prav lies about 20 minutes behind x and lev about 2 h 19 min
    // behind it.
    const int x = X_Seichas(), lev = x - 251, prav = x - 35;
    if (lev >= 120) {
        k.Zaliv(lev, 0, prav, pgd.height(), cl_white);
    } else {
        // The band reaches back past the left end of the time axis at x 120, so its rest is
        // cleared at the right end of the sheet. With x 300, lev is 49: columns 0 to 265 go, and
        // the last 191 columns as well.
        k.Zaliv(0, 0, prav, pgd.height(), cl_white);
        k.Zaliv(pgd.width() - 240 + lev, 0, pgd.width(), pgd.height(), cl_white);
    }
    // The overlay has no callback of its own; a change to it is told through that of the
    // executed-movement picture.
    Soobshit(izm_gid);
}

void TGrafiki::RisPustGIDiGDP(int rejim)
{
    if (gid.isNull()) return;
    if (rejim == 0) {
        Novii_List();
        return;
    }
    TKanva k(&gid);
    // A part is painted into the existing picture, so the other part keeps its lines, while mode 0
    // replaces the whole image. Modes other than 0 and 1 mean the part after 21:00.
    pult::RisPustGIDiGDP(k, rask, rejim == 1 ? Rezhim_Lista::Do_21 : Rezhim_Lista::Posle_21);
    Soobshit(izm_gid);
}

void TGrafiki::Ris_GID(TRec_Poezd &p, int put, int stanz, int svetofor)
{
    if (gid.isNull()) return;
    // The train is copied before drawing because the call may move its plotting point; comparing
    // the two afterwards avoids a repaint when the point and its state stayed the same.
    const TRec_Poezd bilo = p;
    TKanva k(&gid);
    pult::Ris_GID(k, rask, p, put, stanz, svetofor);
    if (p.gid_x != bilo.gid_x || p.gid_y != bilo.gid_y || p.gid_sost != bilo.gid_sost) Soobshit(izm_gid);
}

// ---- The speed graph ----------------------------------------------------------------------------------

void TGrafiki::Dobav_Stroku(int kk)
{
    // kk is the row count after the addition, so the new row has index kk - 1.
    if (kk < 1) return;
    const int h = Visota_Speed(kk);
    QImage nov(shirina_speed, h, QImage::Format_RGB32);
    nov.fill(Cvet(cl_silver));
    if (!speed.isNull()) {
        TKanva kn(&nov);
        const int staraya = std::min(speed.height(), h);
        // Whole rows are copied as 32-bit pixels, so the old picture must be shirina_speed wide
        // and in a 32-bit format.
        for (int y = 0; y < staraya; ++y)
            std::copy_n(reinterpret_cast<const QRgb *>(speed.constScanLine(y)), shirina_speed,
                        reinterpret_cast<QRgb *>(nov.scanLine(y)));
        // Clears the place of the new row: with kk 3 everything from y 250 down.
        kn.Zaliv(0, (kk - 1) * 110 + 30, shirina_speed, h, cl_silver);
    }
    speed = nov;
    TKanva k(&speed);
    Ris_Setku_Speed(k, kk);
    teksti_.resize(static_cast<size_t>(kk));
    Soobshit(izm_speed);
}

void TGrafiki::Udal_Stroku(int r, int kk)
{
    // r counts from 0 and kk is the row count before the removal.
    if (speed.isNull() || r < 0 || r >= kk) return;
    TKanva k(&speed);
    // The rows below r move up by one row height of 110 px. With r 1 and kk 3, y 240 to 344 is
    // copied to y 130.
    const int y1 = (r + 1) * 110 + 20, y2 = kk * 110 + 14;
    k.Kopirovat(0, y1, shirina_speed, y2 - y1, 0, r * 110 + 20);
    // With kk 3 this strip is y 246 to 251, where the text of the old last row begins (y 245).
    k.Zaliv(0, (kk - 1) * 110 + 26, shirina_speed, (kk - 1) * 110 + 31, cl_silver);
    speed = speed.copy(0, 0, shirina_speed, Visota_Speed(kk - 1));
    // The texts are matched to rows by index, so the entry goes together with its row.
    if (static_cast<size_t>(r) < teksti_.size()) teksti_.erase(teksti_.begin() + r);
    Soobshit(izm_speed);
}

void TGrafiki::Ris_Stolbec(int r, int max_skorost, int skorost, int svetofor)
{
    if (speed.isNull() || r < 0 || r >= Stroki_Speed()) return;
    TKanva k(&speed);
    // y0 is the zero line of the row's chart, y 120 for row 0. A speed of 100 gives 36.01, rounded
    // to 36, so its pixel is at y 84.
    const int y0 = (r + 1) * 110 + 10;
    auto y = [y0](int dm) { return y0 - static_cast<int>(Okrugl(dm * 0.36 + 0.01)); };
    k.Ust_Pixel(speed_x, y(max_skorost), cl_yellow);
    // Drawn after the limit, so where both fall on one pixel the white of the actual speed stays
    // visible.
    k.Ust_Pixel(speed_x, y(skorost), cl_white);
    k.Ust_Pixel(speed_x, y0 + 3, svetofor == 0 ? cl_red : svetofor == 1 ? cl_yellow : cl_lime);
}

void TGrafiki::Tekst_Stroki(int r, const TRec_Poezd &p)
{
    if (r < 0) return;
    if (static_cast<size_t>(r) >= teksti_.size()) teksti_.resize(static_cast<size_t>(r) + 1);
    // Composing is cheap; drawing text is not: it waits until the window shows it or the picture is saved.
    TTekst &t = teksti_[static_cast<size_t>(r)];
    // A copy is kept because the text may be drawn much later, when the train itself has moved on.
    t.poezd = p;
    t.novii = true;
    if (speed_pokazan) {
        Ris_Teksti_Speed();
        Soobshit(izm_speed);
    }
}

void TGrafiki::Ris_Teksti_Speed()
{
    if (speed.isNull()) return;
    TKanva k(&speed);
    k.shrift = Sozdat_Shrift(Shrift::Sans, 8);
    k.kist = cl_silver;
    // The opaque silver background makes a new text cover the old one beneath it.
    k.tekst_prozr = false;
    const int n = Stroki_Speed();
    for (int r = 0; r < n && static_cast<size_t>(r) < teksti_.size(); ++r) {
        TTekst &t = teksti_[static_cast<size_t>(r)];
        if (!t.novii) continue;
        k.shrift_cvet = Cvet_Tip_Sostav(t.poezd.tip_sostav);
        k.TextOut(28, r * 110 + 25, Tekst_Stroki_Poezda(k, t.poezd));
        t.novii = false;
    }
}

void TGrafiki::Sdvig_Graf_Skor()
{
    if (tek_desyat != 0 || speed_x < 990 || speed.isNull()) return;
    TKanva k(&speed);
    Sdvig_Speed(k, Stroki_Speed(), speed_x);
    Soobshit(izm_speed);
}

} // namespace pult

namespace pult {
TGrafiki &Grafiki()
{
    // Built at the first call and then shared by all callers; its pictures stay null until the
    // Sozdat methods have run.
    static TGrafiki g;
    return g;
}
} // namespace pult
