/** @file zapis_dat.cpp Writing data.dat: the header, the 25 blocks with a comment on every record, the names. */
#include "liniya.h"

#include "platform/sys/sistema.h"

namespace linegen {

namespace {

// Stroka prints this value as FFFFh wherever it occurs in a record, so an ordinary field that
// reached 65535 would look the same as the end of a block.
constexpr int konec = 65535; ///< end marker of a block

/** The text of data.dat, built line by line (UTF-8 here, code page 866 on output). */
struct TTekst {
    QString t;
    // Joins the values with commas and appends the comment after a semicolon: {3, 65535} with the
    // comment "x" becomes "3, FFFFh   ; x". With no values only the comment is written, and with
    // neither the result is a blank line.
    void Stroka(const std::vector<int> &v, const QString &kom = {})
    {
        QStringList s;
        for (int x : v) {
            // Each field has to fit an unsigned 16-bit number. Negative numbers are refused too,
            // so a signed value must be encoded before it gets here, as So_Znakom does for the
            // line-section offsets.
            if (x < 0 || x > 65535) Oshibka_Opisaniya(QStringLiteral("значение %1 вне 0..65535 (%2)").arg(x).arg(kom));
            s << (x == konec ? QStringLiteral("FFFFh") : QString::number(x));
        }
        t += s.join(QStringLiteral(", "));
        if (!kom.isEmpty()) t += (v.empty() ? QStringLiteral("; ") : QStringLiteral("   ; ")) + kom;
        t += QStringLiteral("\r\n");
    }
    void Kom(const QString &kom) { t += QStringLiteral("; ") + kom + QStringLiteral("\r\n"); }
    void Marker(const char *imya, const QString &kom)
    {
        // Both texts go into one arg call, so a percent sign followed by a digit inside kom is not
        // taken for another placeholder.
        t += QStringLiteral("\r\n[%1]   ; %2\r\n").arg(QString::fromLatin1(imya), kom);
    }
    // Marker does not close the block before it, so the caller has to write this record itself
    // after the last one. Not every block has it: the station, lamp, route and name blocks, for
    // example, go without.
    void Konec() { Stroka({konec}, QStringLiteral("конец блока")); }
};

/** A signed offset of the line-section records: below 1000 positive, 1000 + v negative. */
int So_Znakom(int v) { return v < 0 ? 1000 - v : v; }

// Station codes count from 1 and the list from 0. A code outside the list, such as 0, gives an
// empty name instead of an error. The ampersand is dropped for the comments only; the name block
// at the end keeps it.
QString Imya(const TLiniya &l, int kod) { return l.imena.value(kod - 1).remove('&'); }

} // namespace

QByteArray Zapis_Dat(const TLiniya &l)
{
    TTekst t;
    t.Kom(QStringLiteral("Участок Нижневартовск-I - Сургут с ответвлением Ульт-Ягун - Ингуягун."));
    t.Kom(QStringLiteral("Файл построен генератором tools/linegen из описания tools/line/line.txt."));
    t.Kom(QStringLiteral("вариант, станций, стрелок, секций + 1, цвета графиков, масштаб графиков"));
    t.Stroka({l.zag[0], l.zag[1], l.zag[2], l.zag[3], l.zag[4], l.zag[5]});

    // views
    const int q = static_cast<int>(l.vidi.size());
    t.Marker("Data_Graph_Vid", QStringLiteral("виды схемы"));
    t.Stroka({q}, QStringLiteral("число видов"));
    for (const TVid &v : l.vidi) t.Stroka({v.w, v.h, v.chasi}, QStringLiteral("ширина, высота экрана, x часов"));
    // All views of one station come together, then the next station. The records carry the code
    // only in their comment, so this block and the others that walk l.stanz rely on the same
    // station order.
    for (const auto &[kod, st] : l.stanz)
        for (int i = 0; i < q; ++i) {
            // A station missing from a view yields an empty vector here, which fails the size
            // check below. Every station must therefore be placed on every view.
            const QVector<int> m = l.vidi[static_cast<size_t>(i)].mesto.value(kod);
            if (m.size() != 4) Oshibka_Opisaniya(QStringLiteral("станция %1 не размещена на виде %2").arg(kod).arg(i + 1));
            t.Stroka({m[0], m[1], m[2], m[3]}, QStringLiteral("%1, вид %2: x, y, подъём табло, разделитель").arg(Imya(l, kod)).arg(i + 1));
        }

    t.Marker("Data_Graph_Fragm", QStringLiteral("фрагменты станций в Pult.bmp"));
    // Fragment corners are stored relative to the anchor (bx, by) and written as picture
    // coordinates: bx = 100 with x1 = -20 gives 80.
    for (const auto &[kod, st] : l.stanz)
        t.Stroka({st.bx + st.x1, st.by + st.y1, st.bx + st.x2, st.by + st.y2, st.bx, st.by, st.dsp, st.su, 0,
                  st.razr_ch, st.razr_n, st.znak},
                 QStringLiteral("%1: прямоугольник, привязка, ДСП, СУ, номер, разр. Ч, разр. Н, ЭЦ").arg(Imya(l, kod)));

    const int F = l.perv_lamp;
    // The table reaches at least lamp 612 and grows if a higher number is used: with 620 as the
    // highest, kol is 621. The empty check comes first because rbegin of an empty map must not be
    // read.
    int kol = std::max(613, l.lampi.empty() ? 0 : l.lampi.rbegin()->first + 1);
    t.Marker("Data_Graph_Lamp", QStringLiteral("лампы фрагментов"));
    t.Stroka({F, kol - F}, QStringLiteral("первая лампа, число ламп"));
    for (int n = F; n < kol; ++n) {
        auto it = l.lampi.find(n);
        // Unused numbers still get a record of zeros, so that lamp n stays at position n - F.
        // Lamps with station 0 are written the same way, before the station lookup below, which
        // needs an existing code.
        if (it == l.lampi.end() || it->second.st == 0) {
            t.Stroka({0, 0, 0}, QStringLiteral("%1").arg(n) + (it == l.lampi.end() ? QString() : QStringLiteral(" (ставит композиция)")));
            continue;
        }
        const TLamp &lp = it->second;
        const TStanz_G &st = l.stanz.at(lp.st);
        t.Stroka({st.bx + lp.x, st.by + lp.y, lp.w}, QStringLiteral("%1 %2: %3").arg(n).arg(Imya(l, lp.st), lp.chto));
    }

    t.Marker("Data_Graph_Peregon", QStringLiteral("перегоны"));
    // Offsets may be negative and go through So_Znakom: -35 is written as 1035. The comment's last
    // section assumes one lamp per section: sekz1 = 10 with lamps 40 to 43 gives 10..13.
    for (const TPereg_G &p : l.peregi)
        t.Stroka({p.ot, p.do_, So_Znakom(p.dx1), So_Znakom(p.dy1), So_Znakom(p.dx2), So_Znakom(p.dy2), 1, p.strelka_ch,
                  p.strelka_n, p.lamp1, p.lamp2, p.sekz1},
                 QStringLiteral("перегон %1: %2 - %3, блок-участки %4..%5").arg(p.k).arg(Imya(l, p.ot), Imya(l, p.do_))
                     .arg(p.sekz1).arg(p.sekz1 + p.lamp2 - p.lamp1));
    t.Konec();

    t.Marker("Data_Stanz", QStringLiteral("голос ДСП, прилегающие перегоны"));
    for (const auto &[kod, st] : l.stanz) {
        // The record has a variable length, so the number of line sections precedes them: voice 2
        // with sections 3 and 4 gives 2, 2, 3, 4.
        std::vector<int> r = {st.golos, static_cast<int>(st.peregi.size())};
        for (int p : st.peregi) r.push_back(p);
        t.Stroka(r, Imya(l, kod));
    }

    t.Marker("Data_Gorl_Stanz", QStringLiteral("горловины станций ДСП: станция, чётность, перегон"));
    for (size_t i = 0; i < l.gorl.size(); ++i) t.Stroka(l.gorl[i], QStringLiteral("задание %1").arg(i));
    t.Konec();

    t.Marker("Data_Put", QStringLiteral("станционные пути: секция, лампа, ламп, станция, путь, класс, интервал"));
    for (const TPut &p : l.puti)
        t.Stroka({p.sekz, p.lamp1, p.kol, p.st, p.nomer, p.klass, p.interval}, QStringLiteral("%1, путь %2").arg(Imya(l, p.st)).arg(p.nomer));
    t.Konec();

    t.Marker("Data_Sekz", QStringLiteral("секции с одной лампой"));
    for (const auto &[s, lp] : l.data_sekz) t.Stroka({s, lp}, l.sekz[static_cast<size_t>(s)].imya);
    t.Konec();

    t.Marker("Data_Str", QStringLiteral("стрелочные секции: секция, стрелка, станция, общая, плюс, минус"));
    t.Stroka({1, 1, 1}, QStringLiteral("ламп общих, плюсовых, минусовых"));
    for (const TStr &s : l.strelki) t.Stroka({s.sekz, s.str, s.st, s.obsh, s.plus, s.minus}, QStringLiteral("стрелка %1").arg(s.str));
    t.Konec();

    t.Marker("Data_Gr_Str", QStringLiteral("группы стрелок: вид, секции A, B, C"));
    // Each group needs at least three elements, and g[1] must be a valid section number, because
    // the station in the comment is taken from that section.
    for (const auto &g : l.gr_str)
        t.Stroka(g, QStringLiteral("ст.%1: съезд %2 - %3").arg(l.sekz[static_cast<size_t>(g[1])].st).arg(g[1]).arg(g[2]));
    t.Konec();

    t.Marker("Data_Mig_Lamp", QStringLiteral("мигающие лампы кнопок"));
    for (size_t i = 0; i < l.mig.size(); ++i)
        t.Stroka({l.mig[i]}, QStringLiteral("%1: %2 %3").arg(i).arg(Imya(l, l.lampi.at(l.mig[i]).st), l.lampi.at(l.mig[i]).chto));
    t.Konec();

    for (const char *blok : {"Data_Marsh_P", "Data_Marsh_M"}) {
        // Wrapping the name in QByteArray compares the text; comparing the bare pointers would
        // compare addresses.
        const bool poezdnie = QByteArray(blok) == "Data_Marsh_P";
        t.Marker(blok, poezdnie ? QStringLiteral("поездные маршруты") : QStringLiteral("маневровые маршруты"));
        for (const auto &[kod, st] : l.stanz) {
            auto it = l.marsh.find(kod);
            if (it == l.marsh.end()) {
                // A station without routes still takes its place in the table, which keeps the
                // station order intact.
                t.Stroka({0, 0}, Imya(l, kod));
                continue;
            }
            // the shunting table holds the train routes (shunting along them) and the routes of the spurs
            std::vector<TMarsh> v = it->second;
            if (!poezdnie) v.insert(v.end(), st.manevr.begin(), st.manevr.end());
            t.Stroka({st.dlina_str, static_cast<int>(v.size())}, QStringLiteral("%1: стрелок в маршруте, маршрутов").arg(Imya(l, kod)));
            for (const TMarsh &m : v) {
                std::vector<int> r = {m.k1, m.k2, m.m1, m.m2, m.podhod, m.posl};
                // Every route of a station has the same length, six fields plus dlina_str
                // switches. Shorter lists are filled with zeros: with dlina_str = 4, {5, 7}
                // becomes 5, 7, 0, 0. Switches beyond that length are not written.
                for (int i = 0; i < st.dlina_str; ++i) r.push_back(i < m.str.size() ? m.str[i] : 0);
                t.Stroka(r, QStringLiteral("%1 -> %2").arg(m.k1).arg(m.k2));
            }
        }
    }

    t.Marker("Data_Zakr_Sv", QStringLiteral("сигнал, секция за ним"));
    for (const auto &[sv, s] : l.zakr_sv) t.Stroka({sv, s}, l.sekz[static_cast<size_t>(s)].imya);
    t.Konec();

    t.Marker("Data_Sl_Sekz", QStringLiteral("топология: стр1, след1+, след1-, стр0, след0+, след0-, длина+, длина-, св1, св0, V пасс, V груз, V бок"));
    // Element 0 is skipped, and sections not in use are still written, so the position of a record
    // gives its section number.
    for (size_t s = 1; s < l.sekz.size(); ++s) {
        const TSekz &x = l.sekz[s];
        t.Stroka(std::vector<int>(x.w, x.w + 13), QStringLiteral("%1 %2").arg(s).arg(x.est ? x.imya : QStringLiteral("не используется")));
    }

    t.Marker("Data_Ost_Lok", QStringLiteral("остановки: станция, км и м чётной, км и м нечётной, стоянка пасс., груз."));
    for (const auto &[kod, st] : l.stanz)
        if (st.ost)
            t.Stroka({kod, st.ost_km0 / 1000, st.ost_km0 % 1000, st.ost_km1 / 1000, st.ost_km1 % 1000, st.ost_pass, st.ost_gruz}, Imya(l, kod));
    t.Konec();

    // The block has no records, only its heading and end marker.
    t.Marker("Data_Prov_Torm", QStringLiteral("не используется"));
    t.Konec();

    t.Marker("Data_Podhod_Form", QStringLiteral("очереди подхода: станция, направление, секция, вид"));
    for (size_t i = 0; i < l.podhod.size(); ++i) t.Stroka(l.podhod[i], QStringLiteral("очередь %1").arg(i));
    t.Konec();

    // The order of both arrays must match the values 0 to 3 of n.blok, which selects the block a
    // thread is written to.
    const char *niti[4] = {"Data_Graf_Pass_Ch", "Data_Graf_Pass_N", "Data_Graf_Gruz_Ch", "Data_Graf_Gruz_N"};
    const char *niti_im[4] = {"чётные пассажирские", "нечётные пассажирские", "чётные грузовые", "нечётные грузовые"};
    for (int b = 0; b < 4; ++b) {
        t.Marker(niti[b], QStringLiteral("нитки: %1").arg(QString::fromUtf8(niti_im[b])));
        for (const TNit &n : l.niti) {
            if (n.blok != b) continue;
            std::vector<int> r;
            // There are always four number fields, so {601, 602} becomes 601, 602, 0, 0. Further
            // numbers would appear only in the comment.
            for (int i = 0; i < 4; ++i) r.push_back(i < n.nomera.size() ? n.nomera[i] : 0);
            r.push_back(n.posl);
            r.push_back(n.nach);
            r.push_back(n.kon);
            QStringList nom;
            for (int x : n.nomera) nom << QString::number(x);
            t.Stroka(r, QStringLiteral("поезд %1").arg(nom.join(QStringLiteral(", "))));
            // The list is read three values at a time, so its size must be a multiple of three;
            // the first of each three is a station code.
            for (int i = 0; i < n.troiki.size(); i += 3)
                t.Stroka({n.troiki[i], n.troiki[i + 1], n.troiki[i + 2]}, Imya(l, n.troiki[i]));
        }
        t.Konec();
    }

    t.Marker("Data_Plan_Form", QStringLiteral("план: время, номер, очередь, предшественник, откуда, куда, состав, даты, периодичность"));
    // Each plan record needs at least six fields, as r[4] and r[5] are looked up as station codes
    // for the comment.
    for (const auto &r : l.plan)
        t.Stroka(r, QStringLiteral("поезд %1 %2 - %3").arg(r[1]).arg(Imya(l, r[4]), Imya(l, r[5])));
    t.Konec();

    t.Marker("Data_Stanz_Name", QStringLiteral("названия станций"));
    // Names are text, so they bypass Stroka, which takes numbers only. The number in the comment
    // is the code that Imya expects.
    for (int i = 0; i < l.imena.size(); ++i) t.t += l.imena[i] + QStringLiteral("   ; %1\r\n").arg(i + 1);
    t.Marker("Data_Stanz_Name_Po", QStringLiteral("названия после \"по\""));
    for (int i = 0; i < l.imena_po.size(); ++i) t.t += l.imena_po[i] + QStringLiteral("   ; %1\r\n").arg(i + 1);
    return pult::V_Cp866(t.t);
}

} // namespace linegen
