/** @file poezd.h The train record, the list of all trains and the approach queues that refer to them. */
#pragma once

#include "platform/sys/massiv.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace pult {

/** One train, on the line or waiting in an approach queue. Created zero-filled. */
struct TRec_Poezd {
    uint8_t vid_sostav = 0;        ///< 0 queued, 1 freight, 2 passenger, 3 shunting, 4 light engine
    uint8_t napr = 0;              ///< 1 odd, 0 even
    uint8_t skorost = 0;           ///< dm/s
    uint8_t uskor = 0;             ///< acceleration state (128 + m braking)
    uint16_t dlina_sost = 0;       ///< length, dm
    uint16_t sekz_gol = 0;         ///< section of the head
    uint16_t sekz_hv = 0;          ///< section of the tail
    uint16_t rasst_gol = 0;        ///< head to the far end of sekz_gol, dm
    uint16_t rasst_hv = 0;         ///< tail to the far end of sekz_hv, dm
    uint8_t max_skorost_poezd = 0; ///< own maximum speed, dm/s
    uint8_t faza = 0;              ///< tenth in which the train is worked
    uint8_t skor_cel = 0;          ///< target speed, dm/s
    uint8_t max_usk = 0;           ///< maximum acceleration, 10 cm/s²
    uint8_t max_torm = 0;          ///< maximum braking, 10 cm/s²
    uint8_t d_usk = 0;             ///< change of acceleration per second
    uint8_t d_torm = 0;            ///< change of braking per second
    uint8_t zapas_rasst = 0;       ///< distance margin, m
    uint8_t rejim = 0;             ///< driving mode
    uint8_t ves = 0;               ///< weight, 100 t
    uint16_t nom_poezd = 0;        ///< train number
    uint16_t km = 0;               ///< kilometre of the head
    uint16_t km_dm = 0;            ///< head within the kilometre, dm
    uint16_t stoyanka = 0;         ///< seconds standing
    uint8_t zapas_skor1 = 0;
    uint8_t zapas_skor2 = 0;
    uint8_t zaderjka = 0;          ///< seconds before starting from a stop
    uint16_t tr_stoyanka = 0;      ///< required standing time, s
    uint8_t tip_sostav = 0;        ///< composition code 0..11
    uint8_t zapas_skor = 0;
    uint8_t ogr_pred = 0;
    uint8_t gid_min = 0;
    uint8_t gid_metka = 0;
    uint8_t gid_sost = 0;
    uint16_t gid_x = 0;
    uint16_t gid_y = 0;
    uint8_t doklad_schet = 0;
    uint8_t doklad_min = 0;
    uint8_t doklad_vid = 0;
    uint8_t min_na_linii = 0;
    uint16_t do_ost = 0;
    uint8_t stanz_formir = 0;
    uint8_t stanz_naznach = 0;
    uint16_t och_zaderjka = 0;
    uint16_t och_min_pribit = 0;
    uint8_t och_sekunda = 0;
    uint8_t och_sost = 0;
    uint16_t och_opozd = 0;
    uint8_t och_nom = 0;
    uint8_t och_poz = 0;

    /** The train's identity for this run, given by TPoezd::Add and never reused; not part of the saved
     *  record. Whoever resumes after a box finds the train again by it (TPoezd::Find_po_id). */
    uint32_t id = 0;
    /** Fault boxes of the movement step already shown for a condition that still holds (bits), so that one
     *  fault is shown once, not in every second; not part of the saved record. */
    uint8_t pokazano = 0;
    /** 1 while the driver is stopping for the passenger stopping point ahead, from the second he decided to until
     *  the train stands; not part of the saved record (a restored train decides again). */
    uint8_t ostanovka = 0;
    /** The destination station of a passenger train once it has stood there: its stopping point is made and is
     *  no stop for the train going on out of the line; not part of the saved record (a restored train standing
     *  there sets it again). */
    uint8_t stoyal_v_nazn = 0;

    // The dynamics of one train (traffic/dinamika.cpp).

    /** The aspect of the automatic block ahead, seen from section sekz in the train's direction: 0 stop,
     *  1 one free block section, 2 two or more. Kinds other than 1, 2 and 4 always see 0. */
    int Vich_Svetofor(int sekz) const;
    /** Mode 1 returns vid_sostav; mode 2 draws max_usk, max_torm, d_usk and d_torm by kind and weight (kinds 1, 2
     *  and 4) and returns vid_sostav; another mode changes nothing. */
    int Ust_Harakt(int rejim_h);
    /** The speed margin (0..255) a driver keeps below a limit of v dm/s. */
    int Vich_Popr_Skor(int v) const;
    /** The braking distance in dm from speed a down to speed b (dm/s); 0 when b >= a. */
    int Vich_Rasst_Torm(int a, int b) const;
    /** Weighs one restriction, a speed scorost_ogr to be reached rasst_do_ogr dm ahead, for the train at speed v;
     *  prichina and ogr_cel are set when a test holds, uskorenie is read and written. */
    void Vich_Rejim_Torm(int v, int scorost_ogr, int rasst_do_ogr, int gorizont, int &prichina, int &uskorenie,
                         int &ogr_cel) const;
    /** Reverses the train where it stands, its section states flipped with it. False (and a message) when the
     *  sections from head to tail could not be walked: the states are then left as they were. */
    bool Smena_Napr();
    /** The lateness in minutes of a queued train against its plan (positive late, steps of 5); 1 when the
     *  number is not planned. */
    int Vich_Opozd() const;
};

/** Every train, on the line and queued; 0-based, owning. Per-step work in traffic/. */
class TPoezd : public TSpisok<TRec_Poezd> {
public:
    TPoezd() : TSpisok("Poezd") {}
    /** Appends a train, giving it a new identity; returns its index. */
    size_t Add(std::unique_ptr<TRec_Poezd> p);
    /** Removes and destroys the train at index. */
    void Delete(size_t i);
    /** Takes the train at index out of the list without destroying it; it keeps its identity. */
    std::unique_ptr<TRec_Poezd> Extract(size_t i);
    void Clear();
    /** Exchanges the trains of two lists. */
    void Obmen(TPoezd &drugoi) noexcept;
    /** The train with this identity, or null when it is no longer in the list. */
    TRec_Poezd *Find_po_id(uint32_t id) const
    {
        const uint32_t k = id - baza_id_; // an identity below the span wraps past its end
        return id != 0 && k < po_id_.size() ? po_id_[k] : nullptr;
    }
    /** Moves a train to the end of the list (a released train takes the last row of the speed graph). */
    void V_Konec(const TRec_Poezd *p);
    /** The number of trains on the line (kind not 0): the rows of the speed graph. */
    int Kol_Na_Linii() const;
    /** The first train on the line whose head is on section sekz; -1 when none. */
    long Find_index_sekz_gol(int sekz) const;
    /** The first train on the line carrying number nom; -1 (after an error box) when none does. */
    long Find_index_nom_poezd(int nom) const;
    /** True when a train on the line other than krome has its head or its tail on section sekz. */
    bool Sekz_U_Drugogo(int sekz, const TRec_Poezd *krome) const;
    /** Moves the trains once per step. */
    void Dvizhenie();

private:
    /** Forgets the identity of a train that leaves the list. */
    void Zabyt_Id(const TRec_Poezd *p);

    /** Every train of the list by its identity, entry k for identity baza_id_ + k (null for one no longer in the
     *  list): the list's own changes keep it, so that the many look-ups of a step do not walk the list. The
     *  identities only grow, so it spans those from the oldest train in the list to the newest. */
    std::vector<TRec_Poezd *> po_id_;
    uint32_t baza_id_ = 0;
};

/** An approach queue: refers to queued trains of Poezd, owns none. */
class TOchered_Form {
public:
    uint8_t podhod_stanz = 0;  ///< station the approach leads into
    uint8_t podhod_napr = 0;   ///< direction of the arriving trains
    uint8_t podhod_vid = 0;    ///< 1 approach from outside, 2 formed at the station
    uint16_t podhod_sekz = 0;  ///< approach section

    /** The queued train at index (0 = head); out of range throws. */
    TRec_Poezd *GetItem(size_t i) const {
        if (i >= v_.size()) Oshibka(QStringLiteral("Индекс очереди вне границ (%1)").arg(i));
        return v_[i];
    }
    size_t Count() const { return v_.size(); }
    void Add(TRec_Poezd *p) { v_.push_back(p); }
    void Insert(size_t i, TRec_Poezd *p) { v_.insert(v_.begin() + static_cast<std::ptrdiff_t>(std::min(i, v_.size())), p); }
    /** Takes the train at index out of the queue (the train stays in Poezd). */
    TRec_Poezd *Extract(size_t i) { TRec_Poezd *p = GetItem(i); v_.erase(v_.begin() + static_cast<std::ptrdiff_t>(i)); return p; }
    /** Removes a train from the queue when it is there. */
    void Remove(const TRec_Poezd *p) { std::erase(v_, p); }
    long IndexOf(const TRec_Poezd *p) const {
        for (size_t i = 0; i < v_.size(); ++i) if (v_[i] == p) return static_cast<long>(i);
        return -1;
    }
    void Clear() { v_.clear(); }
    /** Works the queue once per step. */
    void Obrabotka();
    /** Inserts a train with delay counter zaderjka and eta minutes to arrival (traffic/ochered.cpp); without a
     *  record one is formed first as a queued record of this queue's station and direction. Returns the
     *  inserted record, null when none could be formed. */
    TRec_Poezd *Add_Poezd(int nom, int zaderjka, int eta, int otkuda, int kuda, int sostav, TRec_Poezd *zapis = nullptr);
    /** flag 1: the number of passenger records (composition 2); flag 0: the number of the others. */
    int Kol_Poezd_Vid(int flag) const;
    /** The number of held records (state 3) from the head on, up to the first that is not held. */
    int Kol_Zator() const;

private:
    std::vector<TRec_Poezd *> v_;
};

} // namespace pult
