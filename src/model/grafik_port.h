/** @file grafik_port.h The plotting port: how the train movement and formation reach the train graphs.
 *
 * The movement step and the formation live in the model's floor and include no widget header; the graphs
 * plug their pictures in here at start-up (Ust_Port_Grafik). Until they do, and in tests that plug nothing,
 * every call goes to a port that does nothing. Rows are counted from 0 in the list order of the trains on
 * the line; columns are the speed graph's `speed_x`. */
#pragma once

#include <QString>

namespace pult {

struct TRec_Poezd;

/** The train graphs as the trains see them. Every member has a do-nothing body. */
class TPort_Grafik {
public:
    virtual ~TPort_Grafik() = default;

    // ---- The speed graph (one 110-px row per train on the line) ----------------------------------

    /** A train was placed on the line: the speed picture grows by one row at its bottom, for the K-th
     *  train on the line (K = Kol_Na_Linii after placing), drawn as an empty grid. */
    virtual void Dobav_Stroku(int k) {}
    /** Train row r (0-based) leaves the line: the rows below it move up by one, the picture shrinks by one
     *  row. k = Kol_Na_Linii counted before the train is removed. */
    virtual void Udal_Stroku(int r, int k) {}
    /** The worked train of row r at column speed_x: limit and speed in dm/s (plotted in km/h), the aspect
     *  ahead 0 stop, 1 one block section free, 2 two or more. */
    virtual void Ris_Stolbec(int r, int max_skorost, int skorost, int svetofor) {}
    /** The text line of row r, given at tenth 0 for every train on the line, worked or not. The graphs
     *  compose the text from the record (its columns depend on the font). */
    virtual void Tekst_Stroki(int r, const TRec_Poezd &p) {}
    /** Every step, before the train loop: moves the chart half a picture to the left when the column has
     *  reached the right edge (acts at tenth 0 only). */
    virtual void Sdvig_Graf_Skor() {}

    // ---- The executed-movement graph -------------------------------------------------------------

    /** Plots a worked train (once per simulated second, after it moved). put: the track number of the
     *  head's section (0 when no station track), stanz: its station, svetofor: the aspect ahead. Keeps the
     *  plotting fields gid_* of the train and may schedule the duty officer's pass report (doklad_*). */
    virtual void Ris_GID(TRec_Poezd &p, int put, int stanz, int svetofor) {}
    /** Redraws the executed-movement sheet: mode 1 the new day at 00:00, mode 2 the day before at 03:00. */
    virtual void RisPustGIDiGDP(int rejim) {}
    /** Writes the executed-movement picture to a file of the working directory; false when it failed. */
    virtual bool Sohr_GID(const QString &imya) { return true; }
};

/** The port in use: the one plugged in, else one that does nothing. Never null. */
TPort_Grafik &Grafik();
/** Plugs a port in (null = back to the do-nothing one). The caller keeps ownership. */
void Ust_Port_Grafik(TPort_Grafik *port);

/** Writes the executed-movement picture through the port; a failed write is an unhandled error. */
void Zapisat_GID(const QString &imya);

/** The once-a-day work at 00:00:00 of the movement step: when saving is on and the setting "keep the graph at
 *  the change of day" (byte 6) is on, the ring GID_01.bmp .. GID_NN.bmp (N = byte 7, 1..99) moves on by one
 *  and the current picture becomes GID_01.bmp; then the new day's empty sheet is drawn (RisPustGIDiGDP(1)).
 *  Missing files of the ring are no error (the pictures there close up in their order); a picture that
 *  cannot be written is an unhandled error, after which the new sheet is still drawn. */
void Grafik_Smena_Sutok();
/** The work at 03:00:00 of the movement step: the day before is wiped from the sheet (RisPustGIDiGDP(2)). */
void Grafik_3_Chasa();

} // namespace pult
