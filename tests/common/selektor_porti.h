/** @file selektor_porti.h The recording ports with selector boxes: every box asked for is kept with its
 *  buttons and icon, and answered by a rule of the test, which may also run steps while the box is "open". */
#pragma once

#include "falsh_porty.h"

#include <functional>

namespace pult::test {

/** One selector box as it was asked for. */
struct TSelektor_Okno {
    QString zagolovok;
    QString tekst;
    QStringList knopki;
    Ikona_Okna ikona;
};

/** The recording ports; selector boxes answer with otvet (the button index; -1 closes the box) unless the
 *  rule pri_okne is set, which runs "while the box is open" and returns the answer. */
struct TSelektor_Porty : TFalsh_Porty {
    QList<TSelektor_Okno> selektor;
    int otvet = 0;
    std::function<int(const TSelektor_Okno &)> pri_okne;

    int Selektor(const QString &zag, const QString &tekst, const QStringList &knopki) override
    {
        return Selektor_Ikona(zag, tekst, knopki, Ikona_Okna::Info);
    }
    int Selektor_Ikona(const QString &zag, const QString &tekst, const QStringList &knopki, Ikona_Okna ikona) override
    {
        selektor.append({zag, tekst, knopki, ikona});
        if (pri_okne) {
            const auto pravilo = pri_okne; // the rule may replace itself
            return pravilo(selektor.back());
        }
        return otvet;
    }
    /** The texts of the selector boxes so far. */
    QStringList Teksti() const
    {
        QStringList t;
        for (const TSelektor_Okno &o : selektor) t << o.tekst;
        return t;
    }
};

} // namespace pult::test
