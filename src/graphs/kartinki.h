/** @file kartinki.h The pictures of the three train graphs and the plotting port the trains draw through.
 *
 * The pictures live here, without a window: the windows show them, the trains draw into them through the
 * port, tests read their pixels. Every picture is held in the 16-colour table its file is written with, one
 * byte a pixel, and written as it is; every write goes through a temporary file and is checked. */
#pragma once

#include "graphs/geometriya.h"
#include "model/grafik_port.h"
#include "model/poezd.h"

#include <QImage>
#include <QString>
#include <functional>
#include <memory>
#include <vector>

namespace pult {

/** The graphs' pictures and the real plotting port. */
class TGrafiki : public TPort_Grafik {
public:
    TRaskladka rask;   ///< the rows of both graphs
    QImage gid;        ///< the executed-movement picture
    QImage pgd;        ///< the forecast overlay: white (transparent) and grey
    QImage gdp;        ///< the normative picture
    QImage speed;      ///< the speed graphs

    /** Told when a picture changed (the windows repaint). */
    std::function<void()> izm_gid, izm_gdp, izm_speed;
    /** Whether the speed window is on screen: a new text line then asks it to repaint (its paint draws the
     *  pending lines, as a write of the picture does). */
    bool speed_pokazan = false;

    /** The executed-movement pictures at start-up: rows, the thread-block check, "PGD.bmp" and "GID.bmp" when
     *  they load at the size the data gives, else fresh ones (a fresh sheet clears every train's plotting
     *  point). */
    void Sozdat_GID();
    /** The normative picture: "GDP.bmp" when it loads at the size the data gives, else drawn. */
    void Sozdat_GDP();
    /** The speed picture: "Speed.bmp" when there are trains and it has exactly their rows, else fresh (and the
     *  column restarts); a column outside the chart restarts too. */
    void Sozdat_Speed();

    /** The writes at close (each an unhandled error when it fails). */
    void Sohr_PGD();
    void Sohr_GDP_Esli_Net();
    void Sohr_Speed();

    /** Wipes the forecast lines 20 minutes and more in the past. */
    void ClearPGD();
    /** The whole executed-movement sheet anew (a fresh start's date). */
    void Novii_List();
    /** Draws the pending text lines of the speed picture. */
    void Ris_Teksti_Speed();

    // The port.
    void Dobav_Stroku(int k) override;
    void Udal_Stroku(int r, int k) override;
    void Ris_Stolbec(int r, int max_skorost, int skorost, int svetofor) override;
    void Tekst_Stroki(int r, const TRec_Poezd &p) override;
    void Sdvig_Graf_Skor() override;
    void Ris_GID(TRec_Poezd &p, int put, int stanz, int svetofor) override;
    void RisPustGIDiGDP(int rejim) override;
    bool Sohr_GID(const QString &imya) override;

private:
    int Stroki_Speed() const { return (speed.height() - 30) / 110; }
    /** The speed picture h px high in place: rows kept from the top, rows added silver. */
    void Ust_Visotu_Speed(int h);

    std::shared_ptr<uchar[]> stroki_; ///< the speed picture's rows, with room for more
    int emkost_ = 0;                  ///< rows the store holds

    struct TTekst {
        TRec_Poezd poezd;   ///< the train as it was at tenth 0
        bool novii = false; ///< not drawn yet
    };
    std::vector<TTekst> teksti_; ///< the text line of each speed row, drawn when needed
};

/** Loads a picture of the working directory as RGB32 when it loads and has exactly the size given; else null. */
QImage Zagruzit_Kartinku(const QString &imya, int w, int h);
/** Writes a picture as a BMP file of the working directory through a temporary file synced to the disk and one
 *  rename over the old file (the saved state's safe write); false when any step failed, the old file kept. */
bool Zapisat_Kartinku(const QImage &im, const QString &imya);
/** The overlay as the 1-bit picture it is saved as: table [grey, white], grey where the overlay is not white. */
QImage PGD_V_1_Bit(const QImage &pgd);
/** Trains on the line (kinds 1 to 4). */
int Kol_Poezdov_Na_Linii();

} // namespace pult

namespace pult {
/** The program's one set of graph pictures. */
TGrafiki &Grafiki();
} // namespace pult
