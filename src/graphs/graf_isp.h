/** @file graf_isp.h The executed-movement graph window with its forecast overlay. */
#pragma once

#include "graphs/okno_grafika.h"

namespace pult {

class TGrafiki;

/** The executed-movement graph window: the sheet with the trains' lines, the time line, the forecast lines
 *  drawn with Ctrl and the left button, the eraser on the right button, panning, hints. */
class TForm_Graf_Isp : public TOkno_Grafika {
    Q_OBJECT
public:
    /** Builds the pictures (the program's graphs unless g is given) and plugs them in as the plotting port. */
    explicit TForm_Graf_Isp(TGrafiki *g = nullptr);
    ~TForm_Graf_Isp() override;

    /** Snapping of a forecast line's end: a train's last point within 5 px, else a track line or the line
     *  above a track band within 5 px (y only). */
    QPoint Prilip(QPoint t) const;
    /** The hint text at a picture point (empty: none). */
    QString Tekst_Podskazki(QPoint mysh) const override;

    bool Risuem() const { return risuem_; }
    bool Stiraem() const { return stiraem_; }

protected:
    void Risovat(QPainter &p, const QRect &r) override;
    void Mysh_Nazhata(QMouseEvent *e, QPoint x) override;
    void Mysh_Dvizhenie(QMouseEvent *e, QPoint x) override;
    void Mysh_Otpushena(QMouseEvent *e, QPoint x) override;

private:
    void Steret(QPoint c);

    TGrafiki &g_;
    bool risuem_ = false, stiraem_ = false;
    QPoint nach_, kon_, lastik_;
};

} // namespace pult
