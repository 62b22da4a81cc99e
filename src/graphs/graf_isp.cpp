/** @file graf_isp.cpp The executed-movement graph window with its forecast overlay. */
#include "graphs/graf_isp.h"

#include "graphs/kanva.h"
#include "graphs/kartinki.h"
#include "model/globals.h"
#include "model/pomoshniki.h"
#include "model/topologiya.h"
#include "platform/sys/sistema.h"

#include <QMouseEvent>
#include <QPainter>
#include <cstdlib>
#include <cstring>

namespace pult {

namespace {

/** The station's name for a hint: entry code − 1, its first "&" removed; none for a code without a name. */
QString Imya_Stanz(int kod)
{
    // Codes count from 1. Testing for values below 1 first keeps a negative code from turning into
    // a huge unsigned index.
    if (kod < 1 || static_cast<size_t>(kod) > stanz_name.size()) return {};
    QString s = stanz_name[static_cast<size_t>(kod - 1)];
    const qsizetype i = s.indexOf(QLatin1Char('&'));
    if (i >= 0) s.remove(i, 1);
    return s;
}

} // namespace

/** The time and station part of a hint at (mx, my) near a line y; shared with the normative window. */
QString Vremya_Podskazki(int mx)
{
    // The reverse of the time axis: 108 px an hour, 1.8 px a minute. At x 1699 the hour is 14, the
    // remaining 67 px give 37 minutes, so the text is "14:37". Callers must rule out x below 120
    // and hours from 24 on.
    const int chas = (mx - 120) / 108;
    const int min = static_cast<int>(Okrugl((mx - 120 - 108 * chas) / 1.8));
    return QString::number(chas) + QStringLiteral(":") + Dopoln_Stroku(QString::number(min), QLatin1Char('0'), 2);
}

QString Imya_Dlya_Podskazki(int kod) { return Imya_Stanz(kod); }

TForm_Graf_Isp::TForm_Graf_Isp(TGrafiki *g)
    : TOkno_Grafika(QStringLiteral("График исполненного движения"),
                    &Grafiki_Okna(g, &TGrafiki::Sozdat_GID).gid, true),
      g_(Grafiki_Okna(g))
{
    // The callback captures this window, so it must not outlive it; the destructor clears it.
    g_.izm_gid = [this] { Obnovit(); };
}

TForm_Graf_Isp::~TForm_Graf_Isp()
{
    g_.izm_gid = nullptr;
}

// Trains are tried before rows, so a train's last point wins over the track line it lies on. A
// point near nothing comes back unchanged.
QPoint TForm_Graf_Isp::Prilip(QPoint t) const
{
    for (size_t i = 0; i < Poezd.Count(); ++i) {
        const TRec_Poezd *p = Poezd.GetItem(i);
        if (!p || p->vid_sostav == 0) continue;
        if (std::abs(p->gid_x - t.x()) < 6 && std::abs(p->gid_y - t.y()) < 6)
            return {p->gid_x, p->gid_y - (p->gid_sost == 2 ? 1 : 0)};
    }
    for (const TStroka_Puti &s : g_.rask.stroki) {
        if (std::abs(t.y() - s.y) < 6) return {t.x(), s.y - 1};
        // Within a group this line coincides with the row above, which has already been tried, so
        // in effect it catches the top line of a group. With the first row at 91, y 85 snaps to 80
        // and y 86 to 90.
        if (std::abs(t.y() - (s.y - 11)) < 6) return {t.x(), s.y - 11};
    }
    return t;
}

QString TForm_Graf_Isp::Tekst_Podskazki(QPoint m) const
{
    QString t;
    const int chas = (m.x() - 120) / 108;
    for (const TStroka_Puti &s : g_.rask.stroki) {
        const int verh = g_.rask.gruppi[static_cast<size_t>(s.gruppa)].verh;
        // Near the group's top line, but not near a track, the hint gives time and station without
        // a track number.
        const bool u_puti = std::abs(s.y - m.y()) < 6;
        if (!u_puti && std::abs(verh - m.y()) >= 6) continue;
        if (m.x() < 120 || chas >= 24) continue; // outside the day the walk goes on
        t = Vremya_Podskazki(m.x());
        const QString imya = Imya_Stanz(s.stanz);
        if (!imya.isEmpty()) t += QStringLiteral("  ") + imya;
        if (u_puti) t += QStringLiteral("  ") + Put_Str(s.put, QStringLiteral("*-й"));
        break;
    }
    for (size_t i = 0; i < Poezd.Count(); ++i) {
        const TRec_Poezd *p = Poezd.GetItem(i);
        if (!p || p->vid_sostav == 0) continue;
        const int dx = std::abs(p->gid_x - m.x()), dy = std::abs(p->gid_y - m.y());
        // State 2 is caught within 5 px and state 0 within 6 px; trains in other states give no
        // hint. The first match ends the search, so one train is named at most.
        if ((p->gid_sost == 2 && dx < 6 && dy < 6) || (p->gid_sost == 0 && dx < 7 && dy < 7)) {
            if (!t.isEmpty()) t += QLatin1Char('\n');
            t += QStringLiteral("поезд № ") + QString::number(p->nom_poezd);
            break;
        }
    }
    return t;
}

void TForm_Graf_Isp::Risovat(QPainter &p, const QRect &r)
{
    TOkno_Grafika::Risovat(p, r);
    const QPoint o(H_Poz(), V_Poz());
    // The overlay: its grey pixels over the graph, white is transparent.
    const QRect v = r.translated(o).intersected(g_.pgd.rect());
    const QRgb seryi = Cvet(cl_gray);
    const QImage pgd = v.isEmpty() ? QImage() : V_16_Cvetov(g_.pgd);
    // Only the band of rows that hold a forecast line is drawn (mostly none).
    const uint8_t seryi_ind = Indeks_Cveta(seryi);
    int verh = v.bottom() + 1, niz = v.top() - 1;
    for (int y = v.top(); !pgd.isNull() && y <= v.bottom(); ++y)
        if (std::memchr(pgd.constScanLine(y) + v.left(), seryi_ind, static_cast<size_t>(v.width()))) {
            verh = std::min(verh, y);
            niz = y;
        }
    if (verh <= niz) {
        // The overlay's own rows seen through a table in which only grey is opaque: no pixel is copied.
        QList<QRgb> tabl(16, 0u);
        tabl[seryi_ind] = seryi;
        QImage sloi(pgd.constBits(), pgd.width(), pgd.height(), pgd.bytesPerLine(), QImage::Format_Indexed8);
        sloi.setColorTable(tabl);
        const QRect polosa(v.left(), verh, v.width(), niz - verh + 1);
        p.drawImage(polosa.topLeft() - o, sloi, polosa);
    }
    if (risuem_) {
        // The line being drawn is shown only until the release puts it on the overlay.
        p.setPen(QPen(QColor(seryi), 1));
        p.drawLine(nach_ - o, kon_ - o);
    }
    if (stiraem_) {
        p.setPen(QPen(QColor(seryi), 1));
        p.setBrush(Qt::NoBrush);
        p.drawRect(QRect(lastik_ - QPoint(8, 8) - o, QSize(16, 16)));
    }
}

// Only the overlay is painted white, so the trains' graph underneath stays. The fill leaves out
// its right and bottom edges, hence + 9: the cleared square is 17 px wide, from c − 8 to c + 8.
void TForm_Graf_Isp::Steret(QPoint c)
{
    TKanva k(&g_.pgd);
    k.Zaliv(c.x() - 8, c.y() - 8, c.x() + 9, c.y() + 9, cl_white);
    lastik_ = c;
    Pole()->update();
}

void TForm_Graf_Isp::Mysh_Nazhata(QMouseEvent *e, QPoint x)
{
    vpos0_ = V_Poz();
    if (e->button() == Qt::LeftButton && (e->modifiers() & Qt::ControlModifier)) {
        // The start is snapped at once, but the end stays at the raw pointer position until the
        // first move.
        kon_ = x;
        nach_ = Prilip(x);
        risuem_ = true;
        Pole()->setCursor(Qt::CrossCursor);
        Pole()->update();
    } else if (e->button() == Qt::LeftButton) {
        Nachat_Panoramu(x);
    } else if (e->button() == Qt::RightButton) {
        stiraem_ = true;
        Steret(x);
    }
}

void TForm_Graf_Isp::Mysh_Dvizhenie(QMouseEvent *e, QPoint x)
{
    if (risuem_) {
        if (x != kon_) {
            kon_ = Prilip(x);
            Pole()->update();
        }
        // While a line is being drawn, panning, erasing and hints are held back.
        return;
    }
    if (drag_) Panorama(x);
    if (stiraem_) Steret(x);
    Slezhenie_Podskazki(x, e->modifiers() & Qt::ControlModifier);
}

void TForm_Graf_Isp::Mysh_Otpushena(QMouseEvent *e, QPoint x)
{
    Pole()->unsetCursor();
    // Erasing has already changed the overlay on each move, so the release only removes the
    // eraser's frame. Which button was released is not looked at, and erasing is ended before a
    // line.
    if (stiraem_) {
        stiraem_ = false;
        Pole()->update();
        return;
    }
    if (risuem_) {
        // Here the line becomes part of the overlay, where the eraser can reach it. A line whose
        // two ends coincide leaves no pixel.
        TKanva k(&g_.pgd);
        k.pero = cl_gray;
        k.pero_tolsh = 1;
        k.MoveTo(nach_.x(), nach_.y());
        k.LineTo(kon_.x(), kon_.y());
        risuem_ = false;
        Pole()->update();
        return;
    }
    Zakonchit_Panoramu(x);
}

} // namespace pult
