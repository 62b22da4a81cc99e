/** @file speed.h The speed graphs window. */
#pragma once

#include "graphs/okno_grafika.h"

namespace pult {

class TGrafiki;

/** The speed graphs window: one strip chart per train on the line, scrolled vertically. */
class TForm_Speed : public TOkno_Grafika {
    Q_OBJECT
public:
    explicit TForm_Speed(TGrafiki *g = nullptr);
    ~TForm_Speed() override;

protected:
    bool Klavisha(int vk, Qt::KeyboardModifiers mod) override;
    void Risovat(QPainter &p, const QRect &r) override;
    void Mysh_Nazhata(QMouseEvent *, QPoint) override {}
    void Mysh_Dvizhenie(QMouseEvent *, QPoint) override {}
    void Mysh_Otpushena(QMouseEvent *, QPoint) override {}
    void showEvent(QShowEvent *e) override;
    void hideEvent(QHideEvent *e) override;

private:
    TGrafiki &g_;
};

} // namespace pult
