/** @file spravka.h The report window that shows the text reports. */
#pragma once

#include <QWidget>

class QPlainTextEdit;

namespace pult {

struct TSpravka;

/** "Справка": a read-only fixed-pitch text over the whole window, always on top; Esc hides it. Created once and
 *  kept; each report fills it anew. */
class TForm_Spravka : public QWidget {
    Q_OBJECT
public:
    explicit TForm_Spravka(QWidget *parent = nullptr);

    /** Shows report s: caption, size for the screen, centred, with the keyboard; then the fault the report
     *  found, in a box. */
    void Pokazat(const TSpravka &s);
    /** The height of one text line, px (the font is chosen for 17). */
    int Vis_Stroki() const;

    QPlainTextEdit *Memo1 = nullptr;

protected:
    void keyPressEvent(QKeyEvent *e) override;
};

} // namespace pult
