/** @file menu_formir.cpp The formation menu's items and their menu formations. */
#include "console/menu_formir.h"

#include "traffic/formirovanie.h"

namespace pult {

namespace {

// Holds the formation menu as constant tables and turns a submenu and item number, both counted
// from 1, into one call of the formation routine. Each row keeps a caption beside its train's
// arguments, and the order here must match the first index of punkti.
const char *const podmenu[3] = {"по Нижневартовску-I...", "по Ингуягуну...", "по Сургуту..."};

// By submenu, in the menu's order: Нижневартовск-I and Ингуягун send odd trains to the far end, Сургут even
// ones whose destination the trainee chooses.
const TMenu_Formir punkti[3][kol_menu_formir] = {
    {
        {"локомотив резервом", 1, 4, 1, 3, 1, 12},
        {"груженый состав", 1, 1, 1, 0, 1, 19},
        {"порожний состав", 1, 1, 1, 1, 1, 19},
        {"груженый налив", 1, 1, 1, 4, 1, 19},
        {"порожний налив", 1, 1, 1, 7, 1, 19},
        {"порожнюю вертушку из платформ", 1, 1, 1, 8, 1, 19},
        {"порожнюю вертушку из полувагонов", 1, 1, 1, 9, 1, 19},
    },
    {
        {"локомотив резервом", 13, 4, 1, 3, 14, 12},
        {"груженый состав", 13, 1, 1, 0, 14, 19},
        {"порожний состав", 13, 1, 1, 1, 14, 19},
        {"груженый налив", 13, 1, 1, 4, 14, 19},
        {"порожний налив", 13, 1, 1, 7, 14, 19},
        {"порожнюю вертушку из платформ", 13, 1, 1, 8, 14, 19},
        {"порожнюю вертушку из полувагонов", 13, 1, 1, 9, 14, 19},
    },
    {
        {"локомотив резервом", 12, 4, 0, 3, 12, 0},
        {"груженый состав", 12, 1, 0, 0, 19, 0},
        {"порожний состав", 12, 1, 0, 1, 19, 0},
        {"груженый налив", 12, 1, 0, 4, 19, 0},
        {"порожний налив", 12, 1, 0, 7, 19, 0},
        {"груженую вертушку из платформ с щебнем", 12, 1, 0, 5, 19, 0},
        {"груженую вертушку из полувагонов с трубами", 12, 1, 0, 6, 19, 0},
    },
};

} // namespace

// An out-of-range d gives an empty literal, so the result is never null.
const char *Imya_Podmenu_Formir(int d) { return d >= 1 && d <= 3 ? podmenu[d - 1] : ""; }

const TMenu_Formir *Menu_Formir(int d, int i)
{
    // This test must precede the subtraction below: d = 0 would otherwise read punkti[-1].
    if (d < 1 || d > 3 || i < 1 || i > kol_menu_formir) return nullptr;
    // For example, d = 3, i = 2 gives punkti[2][1]: station 12, origin 19, destination 0. The row
    // is static, so callers must not free it.
    return &punkti[d - 1][i - 1];
}

uint32_t Formir_Iz_Menu(int d, int i)
{
    const TMenu_Formir *m = Menu_Formir(d, i);
    if (!m) return 0;
    // A destination of 0 is passed on unchanged, leaving the choice to the routine.
    return Formir_Poezd(m->stanz, m->vid, m->napr, m->sostav, m->otkuda, m->kuda, 0, true, nullptr);
}

} // namespace pult
