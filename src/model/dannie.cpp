/** @file dannie.cpp Reading data.dat: syntax, numbers, block markers, names, and the presence check. */
#include "model/dannie.h"

#include "model/globals.h"
#include "model/porty.h"
#include "model/tablici.h"
#include "platform/sys/sistema.h"

#include <QFile>

namespace pult {

namespace {

// Turns the bytes of data.dat into one flat array of 16-bit numbers, a table of the value index at
// which each named block starts, and two lists of station names. Chtenie_Dannih_Iz resets these
// results and cuts the lines, Chtenie_Stroki strips markers and remarks and splits at commas, and
// Zapisat_Element files each item according to the markers passed so far. All of them share
// kol_znach as the write position, which goes on counting through the names. Syntax errors travel
// back through oshibka_dat. The names below are indexed by Blok, so their order must match that
// enum.
const char *const imena_blokov[kol_blokov] = {
    "Data_Graph_Fragm", "Data_Graph_Vid", "Data_Graph_Peregon", "Data_Graph_Lamp", "Data_Sekz",
    "Data_Stanz", "Data_Gorl_Stanz", "Data_Put", "Data_Str", "Data_Gr_Str", "Data_Mig_Lamp",
    "Data_Marsh_P", "Data_Marsh_M", "Data_Zakr_Sv", "Data_Sl_Sekz", "Data_Ost_Lok", "Data_Prov_Torm",
    "Data_Graf_Pass_Ch", "Data_Graf_Pass_N", "Data_Graf_Gruz_Ch", "Data_Graf_Gruz_N", "Data_Podhod_Form",
    "Data_Plan_Form", "Data_Stanz_Name", "Data_Stanz_Name_Po",
};

constexpr uint32_t shag_rosta = 1000; ///< mas_dat grows by this many values at a time

/** A syntax error of a line: the standard error dialog, and the read stops. */
void Oshibka_Stroki(const QString &hvost)
{
    // Stroka_V_Chislo returns a plain 0 after an error, so this flag is what tells Chtenie_Stroki
    // to stop.
    oshibka_dat = true;
    Soobsh_Error(QStringLiteral("Ошибка в data.dat, строка - %1%2").arg(nom_stroki).arg(hvost));
}

// While a read is running this means "marker already passed", because the table is emptied before
// the first line.
bool Naiden(Blok b) { return nach_blokov[static_cast<int>(b)].naiden; }

/** Trims spaces and control characters at both ends. */
QByteArray Obrezat(const QByteArray &s)
{
    // The bytes are compared as unsigned: with a signed char, code page 866 letters from 128 up
    // would be negative and be trimmed as blanks.
    qsizetype a = 0, b = s.size();
    while (a < b && static_cast<unsigned char>(s[a]) <= ' ') ++a;
    while (b > a && static_cast<unsigned char>(s[b - 1]) <= ' ') --b;
    return s.mid(a, b - a);
}

/** Trims spaces and control characters at both ends, and nothing else: QString::trimmed() would also
 *  take the no-break space and U+0085, which are the code page 866 letters "а" and "Е" read as Latin-1,
 *  and a stray letter at a line's end would pass for a number. */
QString Obrezat(const QString &s)
{
    qsizetype a = 0, b = s.size();
    while (a < b && s[a].unicode() <= ' ') ++a;
    while (b > a && s[b - 1].unicode() <= ' ') --b;
    return s.mid(a, b - a);
}

/** Stores one item at the value index kol_znach. */
void Zapisat_Element(const QByteArray &element)
{
    const uint32_t i = kol_znach;
    // The flags stay set once their marker is passed, so the later name block must be tested
    // first; otherwise its items would go on filling stanz_name. With its marker at value 500, the
    // item at 502 gets k = 2, the name for code 3.
    if (Naiden(Blok::Stanz_Name_Po)) {
        const uint32_t k = i - Nach(Blok::Stanz_Name_Po);
        stanz_name_po.resize(k + 1);
        stanz_name_po[k] = Dos_V_Win(Obrezat(element));
    } else if (Naiden(Blok::Stanz_Name)) {
        const uint32_t k = i - Nach(Blok::Stanz_Name);
        stanz_name.resize(k + 1);
        stanz_name[k] = Dos_V_Win(Obrezat(element));
    } else {
        // The slot exists already, because Chtenie_Stroki enlarges mas_dat as soon as kol_znach
        // reaches its size.
        mas_dat[i] = Stroka_V_Chislo(QString::fromLatin1(element));
    }
}

/** One line of the file; returns false when the reading must stop. */
bool Chtenie_Stroki(QByteArray stroka)
{
    // A marker counts wherever it stands, also after a ";".
    const qsizetype l = stroka.indexOf('[');
    const qsizetype r = stroka.indexOf(']');
    if (l >= 0 && r >= 0) {
        // A "]" ahead of the "[" is no marker; both stay in the line for the character check to
        // reject, unless a remark hides them or names are being read.
        if (r > l) {
            // The start noted is the index the next stored value will get. An unknown name is cut
            // out without starting a block, and a repeated one moves its block's start to the
            // later place.
            const QByteArray imya = stroka.mid(l + 1, r - l - 1);
            for (int b = 0; b < kol_blokov; ++b)
                if (imya == imena_blokov[b]) nach_blokov[b] = {kol_znach, true};
            stroka.remove(l, r - l + 1);
        }
    }
    const qsizetype k = stroka.indexOf(';');
    if (k >= 0) stroka.truncate(k);
    stroka = Obrezat(stroka);
    // Without this a line holding just "," would store a 0. Empty items further inside do count:
    // "1,,2" stores 1, 0, 2.
    if (stroka.endsWith(',')) stroka.chop(1);
    // Names may hold any letter, so the check ends with the marker of the name block, already on
    // the marker's own line. It runs before anything of the line is stored.
    if (!Naiden(Blok::Stanz_Name) && !Prov_Simv_Stroki(QString::fromLatin1(stroka))) {
        Oshibka_Stroki(QStringLiteral(", недопустимый символ"));
        return false;
    }
    while (!stroka.isEmpty()) {
        QByteArray element;
        const qsizetype z = stroka.indexOf(',');
        if (z < 0) {
            element = stroka;
            stroka.clear();
        } else {
            element = stroka.left(z);
            stroka.remove(0, z + 1);
        }
        Zapisat_Element(element);
        // Tested before the count goes up, so a failed item is not counted.
        if (oshibka_dat) return false;
        ++kol_znach;
        // Grows ahead of the next store: after the 1000th value kol_znach is 1000 and the array
        // becomes 2000 long. Names need no room here.
        if (!Naiden(Blok::Stanz_Name) && kol_znach >= mas_dat.size()) mas_dat.resize(mas_dat.size() + shag_rosta);
    }
    return true;
}

} // namespace

const char *Imya_Bloka(Blok b) { return imena_blokov[static_cast<int>(b)]; }

uint32_t Konec_Bloka(Blok b)
{
    if (indeks_linii.est) return indeks_linii.konci[static_cast<size_t>(b)];
    return Vich_Konec_Bloka(b);
}

uint32_t Vich_Konec_Bloka(Blok b)
{
    const uint32_t nach = Nach(b);
    uint32_t konec = kol_znach;
    for (const TNach_Bloka &n : nach_blokov)
        if (n.naiden && n.nach > nach && n.nach < konec) konec = n.nach;
    return konec;
}

bool Prov_Simv_Stroki(const QString &stroka)
{
    for (QChar c : Obrezat(stroka)) {
        const char16_t u = c.unicode();
        // This filters characters, not form: "12H4" passes here and fails later in
        // Stroka_V_Chislo.
        const bool ok = u == ' ' || u == ',' || (u >= '0' && u <= '9') || (u >= 'A' && u <= 'F') ||
                        (u >= 'a' && u <= 'f') || u == 'H' || u == 'h';
        if (!ok) return false;
    }
    return true;
}

int Hex_Cifra(QChar c)
{
    const char16_t u = c.unicode();
    if (u >= 'A' && u <= 'F') return u - 'A' + 10;
    if (u >= 'a' && u <= 'f') return u - 'a' + 10;
    if (u >= '0' && u <= '9') return u - '0';
    // Oshibka throws, so no return value is needed after it.
    Oshibka(QStringLiteral("'%1' не является числом").arg(c));
}

uint16_t Stroka_V_Chislo(const QString &element)
{
    const QString s = Obrezat(element);
    if (s.isEmpty()) return 0;
    if (s.endsWith('h') || s.endsWith('H')) {
        const QString cifri = s.left(s.size() - 1);
        switch (cifri.size()) {
        case 4:
            // "1A2Fh" gives 4096 + 2560 + 32 + 15 = 6703; four digits reach 65535 at most, so the
            // cast loses nothing.
            return static_cast<uint16_t>(Hex_Cifra(cifri[0]) * 4096 + Hex_Cifra(cifri[1]) * 256 +
                                         Hex_Cifra(cifri[2]) * 16 + Hex_Cifra(cifri[3]));
        case 2:
            return static_cast<uint16_t>(Hex_Cifra(cifri[0]) * 16 + Hex_Cifra(cifri[1]));
        case 3:
            Oshibka_Stroki(QStringLiteral(", шестнадцатеричное значение имеет 3 символа"));
            return 0;
        case 1:
            Oshibka_Stroki(QStringLiteral(", шестнадцатеричное значение имеет 1 символ"));
            return 0;
        case 0:
            // A suffix without digits.
            Oshibka_Stroki(QStringLiteral(", шестнадцатеричное значение не имеет цифр"));
            return 0;
        default:
            Oshibka_Stroki(QStringLiteral(", шестнадцатеричное значение имеет более 4-х символов"));
            return 0;
        }
    }
    for (QChar c : s)
        if (c < '0' || c > '9') Oshibka(QStringLiteral("'%1' не является целым числом").arg(s));
    // Only digits: any length is a number, too large ones are the range error.
    QString bez_nulei = s;
    while (bez_nulei.size() > 1 && bez_nulei[0] == '0') bez_nulei.remove(0, 1);
    // The length is tested first because toUInt() returns 0 on overflow, which would pass for a
    // small number. Leading zeros are gone by now, so "000123" counts as three digits.
    if (bez_nulei.size() > 5 || bez_nulei.toUInt() > 65535) {
        Oshibka_Stroki(QStringLiteral(", десятеричное значение больше 65535"));
        return 0;
    }
    return static_cast<uint16_t>(bez_nulei.toUInt());
}

QString Dos_V_Win(const QByteArray &baity) { return Iz_Cp866(baity); }

bool Chtenie_Dannih_Iz(const QByteArray &soderzhimoe)
{
    // What was built from values read before does not answer for these.
    indeks_linii = TIndeks_Linii{};
    kol_znach = 0;
    nach_blokov.fill({});
    nom_stroki = 0;
    mas_dat.assign(shag_rosta, 0);
    stanz_name.clear();
    stanz_name_po.clear();
    qsizetype poz = 0;
    const qsizetype n = soderzhimoe.size();
    while (poz < n) {
        qsizetype konec = soderzhimoe.indexOf('\n', poz);
        if (konec < 0) konec = n;
        QByteArray stroka = soderzhimoe.mid(poz, konec - poz);
        poz = konec + 1;
        ++nom_stroki;
        if (!Chtenie_Stroki(stroka)) return false;
    }
    variant_uchastka = mas_dat[0];
    return !oshibka_dat;
}

bool Chtenie_Dannih(const QString &imya_faila)
{
    QFile f(Put_Faila(imya_faila));
    if (!f.open(QIODevice::ReadOnly)) Oshibka(QStringLiteral("Не удается открыть файл %1").arg(imya_faila));
    const QByteArray vse = f.readAll();
    // readAll() hands back whatever it got, so a failed read shows only in the file's error state.
    if (f.error() != QFileDevice::NoError) Oshibka(QStringLiteral("Ошибка чтения файла %1").arg(imya_faila));
    return Chtenie_Dannih_Iz(vse);
}

void NeNaidenBlok(const QString &imya_bloka)
{
    oshibka_dat = true;
    Soobsh_Oshibka(QStringLiteral("Ошибка!"), QStringLiteral("Не найден блок данных %1 в data.dat").arg(imya_bloka));
}

bool Prov_Nalichiya_Blokov()
{
    // Only the marker is asked for; a block without values passes.
    for (int b = 0; b < kol_blokov; ++b)
        if (!nach_blokov[b].naiden) {
            NeNaidenBlok(QString::fromLatin1(imena_blokov[b]));
            return false;
        }
    return true;
}

} // namespace pult
