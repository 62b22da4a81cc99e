/** @file spravki.h The text reports: the trains on the line, the trains approaching and formed locally, and the
 *  running calendars of the even passenger trains of the plan. Built as lines of a fixed-pitch text; the report
 *  window only shows them. */
#pragma once

#include <QString>
#include <QStringList>

namespace pult {

/** One report as the window shows it. */
struct TSpravka {
    QString zagolovok;       ///< the window's caption; empty: the window keeps the one it has
    QStringList stroki;      ///< the text, line by line
    int shirina = 0;         ///< client width, px
    int strok = 0;           ///< lines the window would be high (the screen may cap it)
    bool vsegda_prokrutka = false; ///< a vertical scroll bar and the screen's height whatever the text
    QString oshibka;         ///< a fault of the plan found by the report, shown in a box once the text is shown
};

/** "Справка по составам": every train on the line, even numbers first, each part by ascending number. */
TSpravka Spravka_Sostavi();
/** "Справка по подходам": the trains of every approach queue, then of every local formation, due within three
 *  hours, with their arrival date and time and their lateness. */
TSpravka Spravka_Podhodi();
/** The running calendars of the even passenger trains formed at the line's ends, and the check that no two
 *  trains of one timetable thread are formed on the same day. */
TSpravka Spravka_Grafiki();

/** The window's client size and scroll bar for a report: at most the lines that fit the screen of height
 *  ekran_vis with lines vis_stroki px high; a text taller than that gets a vertical scroll bar and, unless the
 *  report always has one, 18 px more width. */
struct TRazmer_Spravki {
    int shirina = 0;
    int visota = 0;
    bool prokrutka = false;
};
TRazmer_Spravki Vich_Razmer_Spravki(const TSpravka &s, int ekran_vis, int vis_stroki);

} // namespace pult
