/** @file glavnoe_menu.cpp The main window's menu bar and its auto-hide. */
#include "console/glavnoe_menu.h"

#include "console/menu_formir.h"

#include <QAction>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <algorithm>

namespace pult {

int vis_menu = 0;

TGlavnoe_Menu::TGlavnoe_Menu(QMainWindow *okno) : QObject(okno), okno_(okno)
{
    // The bar is a child of the window outside its layout: auto-hiding it lies over the top rows of the
    // diagram, which stays where it is on the screen; shown for good, the layout leaves it a margin on top.
    bar = new QMenuBar(okno);
    bar->setNativeMenuBar(false);
    auto vizov = [](const std::function<void()> *f) { return [f] { if (*f) (*f)(); }; };
    N[1] = bar->addAction(QStringLiteral("ГИД"));
    connect(N[1], &QAction::triggered, this, vizov(&gid));
    N[2] = bar->addAction(QStringLiteral("НГДП"));
    connect(N[2], &QAction::triggered, this, vizov(&ngdp));
    N3 = bar->addMenu(QStringLiteral("Справка..."));
    N[3] = N3->menuAction();
    const char *otcheti[3] = {"по составам", "по подходам", "по графикам курсирования"};
    for (int i = 0; i < 3; ++i) {
        QAction *a = N3->addAction(QString::fromUtf8(otcheti[i]));
        a->setShortcut(QKeySequence(Qt::ALT | static_cast<Qt::Key>(Qt::Key_F1 + i)));
        // The shortcut works while the bar is hidden too: the window itself carries the action.
        okno->addAction(a);
        connect(a, &QAction::triggered, this, [this, i] { if (spravka) spravka(i + 1); });
    }
    N[4] = bar->addAction(QStringLiteral("Ограничения скорости"));
    N[4]->setEnabled(false);
    N5 = bar->addMenu(QStringLiteral("Сформировать..."));
    N[5] = N5->menuAction();
    for (int d = 0; d < 3; ++d) {
        QMenu *m = N5->addMenu(QString::fromUtf8(Imya_Podmenu_Formir(d + 1)));
        for (int i = 1; i <= kol_menu_formir; ++i) {
            QAction *a = m->addAction(QString::fromUtf8(Menu_Formir(d + 1, i)->imya));
            connect(a, &QAction::triggered, this, [this, d, i] { if (sformirovat) sformirovat(d + 1, i); });
        }
    }
    N[6] = bar->addAction(QStringLiteral("Настройки"));
    connect(N[6], &QAction::triggered, this, vizov(&nastroiki));
    N7 = bar->addMenu(QStringLiteral("?"));
    N[7] = N7->menuAction();
    connect(N7->addAction(QStringLiteral("О программе")), &QAction::triggered, this, vizov(&o_programme));
    // N8 was a spacer caption; the corner bar puts N9 and N10 at the right end without one.
    N[8] = new QAction(QStringLiteral("   "), this);
    ugol_ = new QMenuBar(bar);
    N[9] = ugol_->addAction(QStringLiteral("Свернуть"));
    connect(N[9], &QAction::triggered, this, vizov(&svernut));
    N[10] = ugol_->addAction(QStringLiteral("Закрыть"));
    connect(N[10], &QAction::triggered, this, vizov(&zakrit));
    bar->setCornerWidget(ugol_, Qt::TopRightCorner);
    for (int i = 1; i <= 10; ++i) N[i]->setVisible(false);
    bar->hide();
}

bool TGlavnoe_Menu::Pokazano() const { return N[1]->isVisible(); }

void TGlavnoe_Menu::Pokaz(bool da, bool bez_ramki)
{
    for (int i = 1; i <= 7; ++i) N[i]->setVisible(da);
    N[9]->setVisible(da && bez_ramki);
    N[10]->setVisible(da && bez_ramki);
    ugol_->setVisible(da && bez_ramki);
    if (da) {
        bar->setGeometry(0, 0, okno_->width(), vis_menu);
        bar->raise();
        bar->show();
    } else {
        bar->hide();
    }
}

void TGlavnoe_Menu::Pervaya_Kompoziciya(bool bez_ramki, bool ne_skrivat, bool vert_prokrutka, int ekran_vis, int H)
{
    if (vis_menu >= 1) return;
    for (int i = 1; i <= 10; ++i) N[i]->setVisible(true);
    vis_menu = bar->sizeHint().height();
    for (int i = 10; i >= 1; --i) N[i]->setVisible(false);
    if (ne_skrivat && !bez_ramki) {
        // Shown for good: the bar stands above the diagram and the window grows by its height.
        v_maket_ = true;
        okno_->setContentsMargins(0, vis_menu, 0, 0);
        if (!vert_prokrutka && ekran_vis > H) okno_->setFixedHeight(okno_->height() + vis_menu);
        Pokaz(true, false);
        if (razmer_okna) razmer_okna();
    }
}

void TGlavnoe_Menu::Mysh(int y, bool ne_skrivat)
{
    const bool bez_ramki = okno_->windowFlags() & Qt::FramelessWindowHint;
    if (v_maket_ || (ne_skrivat && !bez_ramki) || vis_menu < 1) return;
    if (y < 16 && !Pokazano()) Pokaz(true, bez_ramki);
    // The bar covers the rows above vis_menu: a pointer lower than that has left it.
    if (y >= vis_menu && Pokazano()) Pokaz(false, bez_ramki);
}

void TGlavnoe_Menu::Ubrat(bool ne_skrivat)
{
    // A fixed height of 20 or 30 rows would leave a taller bar over the diagram.
    Mysh(std::max(vis_menu, 16), ne_skrivat);
}

void TGlavnoe_Menu::Ne_Skrivat(bool vkl, bool vert_prokrutka)
{
    if ((okno_->windowFlags() & Qt::FramelessWindowHint) || vis_menu < 1) return;
    if (vkl == v_maket_) return;
    v_maket_ = vkl;
    okno_->setContentsMargins(0, vkl ? vis_menu : 0, 0, 0);
    if (!vert_prokrutka) okno_->setFixedHeight(okno_->height() + (vkl ? vis_menu : -vis_menu));
    // Shown for good, or back over the diagram and hidden until the pointer reaches the top edge.
    Pokaz(vkl, false);
    if (razmer_okna) razmer_okna();
}

} // namespace pult
