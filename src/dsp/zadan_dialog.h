/** @file zadan_dialog.h What the task dialog for a station's duty officer holds and does, without a window:
 *  the station's tracks and task kinds, the rules of its kind and direction buttons, the chosen track,
 *  "OK" handed to the acceptance checks with each station's slots and sections, the cancel of every task
 *  and the list of current tasks in words. The window only mirrors this state. */
#pragma once

#include <QString>

#include <array>

namespace pult {

/** The task kinds, in the order of their buttons. */
namespace Vid_Zadan {
constexpr int PriemCh = 0, OtprCh = 1, ProhCh = 2, PriemNCh = 3, OtprNCh = 4, ProhNCh = 5;
} // namespace Vid_Zadan

/** The branch direction at the junction: towards (from) Нижневартовск or Ноябрьск. */
namespace Napr_Zadan {
constexpr int Nijn = 0, Noyab = 1;
} // namespace Napr_Zadan

constexpr int kol_putei_dialoga = 11; ///< track buttons, top to bottom
constexpr int kol_vidov_zadan = 6;

/** The dialog's state. */
struct TDialog_DSP {
    int tag = 0; ///< the station set up for: 1, 3, 5, 7, 12; 0 before the first opening
    QString zagolovok = QStringLiteral("Задание для ДСП");
    std::array<QString, kol_putei_dialoga> podpis{QStringLiteral("8"), QStringLiteral("6"), QStringLiteral("4"), QStringLiteral("2"),
                                                  QStringLiteral(" I"), QStringLiteral("3"), QStringLiteral("5"), QStringLiteral("7"),
                                                  QStringLiteral("9"), QStringLiteral("11"), QStringLiteral("13")};
    std::array<int, kol_putei_dialoga> nomer{}; ///< the track each button stands for, 0 none
    std::array<bool, kol_putei_dialoga> put_vkl{true, true, true, true, true, true, true, true, true, true, true};
    int put = 4; ///< the checked track button
    std::array<bool, kol_vidov_zadan> vid_vkl{true, true, true, true, true, true};
    int vid = Vid_Zadan::PriemCh;
    std::array<bool, 2> napr_vkl{false, false};
    int napr = Napr_Zadan::Nijn;
    bool panel_napr = true; ///< the direction panel is shown
    int shirina = 485;      ///< outer width of the window
    int x_ok = 203, x_zakrit = 291, x_otmena = 115, shirina_linii = 450, x_zagolovka_spiska = 192;

    /** Sets the dialog up for station st (1, 3, 5, 7, 12); another code changes nothing and gives false. */
    bool Otkrit(int st);
    /** Checks kind v; its rule applies only when it was not checked (a disabled kind may be checked by code). */
    void Vibrat_Vid(int v);
    /** Checks direction n, with its rule, when it was not checked. */
    void Vibrat_Napr(int n);
    /** Checks track button i when it is enabled. */
    void Vibrat_Put(int i);
    /** The track number of the checked track button for the station in tag, 0 without one. */
    int Vspom1() const;
    /** "OK": the pre-checks and the acceptance check of the chosen station, kind, direction and track. True when
     *  a task was stored. */
    bool OK() const;

private:
    void Pravilo_Priema();
    void Pravilo_Otpr();
    void Pravilo_Noyab();
    void Pravilo_Nijn();
};

/** The list of current tasks of station st, entries divided by "\n\r"; "нет" without a task. */
QString Spisok_Zadan(int st);

/** "Отмена": every task of station st ended, a pending direction change out of its throats withdrawn, the
 *  answer "Все задания отменены" or "Текущих заданий нет" shown without sound. Returns the answer. */
QString Otmenit_Zadaniya(int st);

} // namespace pult
