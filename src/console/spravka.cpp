/** @file spravka.cpp The report window that shows the text reports. */
#include "console/spravka.h"

#include "model/porty.h"
#include "traffic/spravki.h"

#include <QFontMetrics>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QPlainTextEdit>
#include <QScreen>
#include <QVBoxLayout>

namespace pult {

namespace {
constexpr int razmer_shrifta = 15; ///< px: the fixed-pitch face at 11 points for 96 dpi, a 17 px line
constexpr int pole = 5;            ///< px above and below the text inside the window (10 in all)
} // namespace

TForm_Spravka::TForm_Spravka(QWidget *parent)
    : QWidget(parent, Qt::Window | Qt::WindowStaysOnTopHint | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowSystemMenuHint | Qt::WindowMaximizeButtonHint | Qt::WindowCloseButtonHint)
{
    setObjectName(QStringLiteral("Form_Spravka"));
    setWindowTitle(QStringLiteral("Справка"));
    auto *l = new QVBoxLayout(this);
    // The margins take the window's base colour, so the text stands on one white field.
    l->setContentsMargins(2, pole, 0, pole);
    setBackgroundRole(QPalette::Base);
    setAutoFillBackground(true);
    Memo1 = new QPlainTextEdit(this);
    Memo1->setObjectName(QStringLiteral("Memo1"));
    Memo1->setReadOnly(true);
    Memo1->setLineWrapMode(QPlainTextEdit::NoWrap);
    Memo1->setFrameShape(QFrame::NoFrame);
    Memo1->document()->setDocumentMargin(0);
    // A size in pixels, so that the text is the same on any screen.
    QFont f(QStringLiteral("Liberation Mono"));
    f.setStyleHint(QFont::Monospace);
    f.setPixelSize(razmer_shrifta);
    Memo1->setFont(f);
    l->addWidget(Memo1);
}

int TForm_Spravka::Vis_Stroki() const { return QFontMetrics(Memo1->font()).lineSpacing(); }

void TForm_Spravka::Pokazat(const TSpravka &s)
{
    hide();
    if (!s.zagolovok.isEmpty()) setWindowTitle(s.zagolovok);
    const QScreen *e = QGuiApplication::primaryScreen();
    const QRect ekran = e ? e->availableGeometry() : QRect(0, 0, 1920, 1080);
    const TRazmer_Spravki r = Vich_Razmer_Spravki(s, e ? e->geometry().height() : ekran.height(), Vis_Stroki());
    Memo1->setVerticalScrollBarPolicy(r.prokrutka ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff);
    Memo1->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    Memo1->setPlainText(s.stroki.join(QLatin1Char('\n')));
    Memo1->moveCursor(QTextCursor::Start);
    resize(r.shirina, r.visota);
    move(ekran.center() - QPoint(r.shirina / 2, r.visota / 2));
    show();
    // Without a window manager a shown window gets no keyboard focus by itself.
    raise();
    activateWindow();
    Memo1->setFocus();
    if (!s.oshibka.isEmpty()) Soobsh_Oshibka(QStringLiteral("Ошибка!"), s.oshibka);
}

void TForm_Spravka::keyPressEvent(QKeyEvent *e)
{
    if (e->key() == Qt::Key_Escape && e->modifiers() == Qt::NoModifier) {
        hide();
        return;
    }
    QWidget::keyPressEvent(e);
}

} // namespace pult
