/** @file pomoshniki.cpp Code words, month names, times, padding, upper case and the train comparisons. */
#include "model/pomoshniki.h"

#include "model/porty.h"

namespace pult {

namespace {

/** The words of a code from a table; a code outside it is reported in the standard error dialog. */
QString Slova_Koda(const char *podprogramma, const char16_t *const *tablica, int ot, int kol, int kod)
{
    if (kod >= ot && kod < ot + kol) return QString::fromUtf16(tablica[kod - ot]);
    Soobsh_Error(QStringLiteral("п/п %1 - неверный код %2").arg(QString::fromLatin1(podprogramma)).arg(kod));
    return QString();
}

const char16_t *const tip_sostav[] = {
    u"груженый состав", u"порожний состав", u"пассажирский", u"локомотив", u"налив", u"вертушку с щебнем",
    u"вертушку с трубами", u"порожний налив", u"порожнюю вертушку из платформ", u"порожнюю вертушку из полувагонов",
    u"дрезину", u"сборный",
};

const char16_t *const vid_sostav[] = {u"грузовой", u"пассажирский", u"маневровый", u"локомотив"};

const char16_t *const mesyaci[] = {
    u"январь", u"февраль", u"март", u"апрель", u"май", u"июнь",
    u"июль", u"август", u"сентябрь", u"октябрь", u"ноябрь", u"декабрь",
};

const char16_t *const mesyaci_rod[] = {
    u"января", u"февраля", u"марта", u"апреля", u"мая", u"июня",
    u"июля", u"августа", u"сентября", u"октября", u"ноября", u"декабря",
};

QString Dve_Cifri(int64_t n) { return QString::number(n).rightJustified(2, QLatin1Char('0')); }

} // namespace

QString ConvertTipSostav(int kod) { return Slova_Koda("ConvertTipSostav", tip_sostav, 0, 12, kod); }
QString ConvertVidSostav(int vid) { return Slova_Koda("ConvertVidSostav", vid_sostav, 1, 4, vid); }
QString ConvertMes(int mes) { return Slova_Koda("ConvertMes", mesyaci, 1, 12, mes); }
QString ConvertMesRod(int mes) { return Slova_Koda("ConvertMesRod", mesyaci_rod, 1, 12, mes); }

QString Sek_V_Vremya(int64_t sek)
{
    // A negative time (a countdown overrun) keeps its sign in front instead of a minus in every field.
    const QString znak = sek < 0 ? QStringLiteral("-") : QString();
    if (sek < 0) sek = -sek;
    return znak + QString::number(sek / 3600) + QLatin1Char(':') + Dve_Cifri(sek % 3600 / 60) + QLatin1Char(':') +
           Dve_Cifri(sek % 60);
}

/** Without a leap day. A month number that is no month (a damaged saved state) goes on at 1 January
 *  rather than counting days of a month that does not exist. */
int Vich_Sl_Date(int den, int mes)
{
    static const int dni[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    if (mes < 1 || mes > 12) return 101;
    if (den < dni[mes - 1]) return (den < 1 ? 1 : den + 1) * 100 + mes;
    return 100 + (mes == 12 ? 1 : mes + 1);
}

int Date_Klyuch(int data) { return data % 100 * 100 + data / 100; }

QString Hex4(int v) { return QStringLiteral("%1").arg(v & 0xFFFF, 4, 16, QLatin1Char('0')).toUpper(); }

QString Dopoln_Stroku(const QString &tekst, QChar c, int n)
{
    if (tekst.size() >= n) return tekst;
    return QString(n - tekst.size(), c) + tekst;
}

uint8_t Byte_V_Bool(bool b) { return b ? 1 : 0; }
bool Int_V_Bool(int n) { return n != 0; }

QString Bolsh_Bukv(const QString &tekst)
{
    QString r = tekst;
    for (QChar &c : r) {
        const char16_t u = c.unicode();
        if (u >= u'а' && u <= u'я') c = QChar(static_cast<char16_t>(u - 32));
        else if (u == u'ё') c = QChar(u'Ё');
    }
    return r;
}

QString Udal_Amp(const QString &tekst)
{
    QString r = tekst;
    r.remove(QLatin1Char('&'));
    return r;
}

int Sravn_Poz_Ochered(const TRec_Poezd &a, const TRec_Poezd &b) { return int(a.och_poz) - int(b.och_poz); }
int Sravn_Nom_Poezd(const TRec_Poezd &a, const TRec_Poezd &b) { return int(a.nom_poezd) - int(b.nom_poezd); }

} // namespace pult
