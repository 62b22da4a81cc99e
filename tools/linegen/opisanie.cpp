/** @file opisanie.cpp Reading the line description: directive lines with positional words and key=value pairs. */
#include "liniya.h"

#include <QFile>

namespace linegen {

// Never returns, so callers need no fallback after it; main prints the text and exits with 1.
void Oshibka_Opisaniya(const QString &tekst) { throw EOpisanie(tekst.toStdString()); }

int TStroka_Opis::Chislo(const QString &k) const
{
    if (!kl.contains(k)) Oshibka_Opisaniya(QStringLiteral("строка %1: нет ключа %2").arg(nomer).arg(k));
    bool ok = false;
    const int v = kl.value(k).toInt(&ok);
    if (!ok) Oshibka_Opisaniya(QStringLiteral("строка %1: %2 не число").arg(nomer).arg(k));
    return v;
}

// The default covers only an absent key; a value that is not a number still stops the generator.
int TStroka_Opis::Chislo(const QString &k, int po_umolch) const { return kl.contains(k) ? Chislo(k) : po_umolch; }

QVector<int> TStroka_Opis::Spisok(const QString &k) const
{
    QVector<int> v;
    // An absent key gives an empty list, and empty items are skipped: "1,,3" reads as 1, 3.
    if (!kl.contains(k)) return v;
    for (const QString &s : kl.value(k).split(',', Qt::SkipEmptyParts)) {
        bool ok = false;
        v.push_back(s.toInt(&ok));
        if (!ok) Oshibka_Opisaniya(QStringLiteral("строка %1: %2 содержит не число").arg(nomer).arg(k));
    }
    return v;
}

QString TStroka_Opis::Str(const QString &k, const QString &po_umolch) const { return kl.value(k, po_umolch); }

std::vector<TStroka_Opis> Chtenie_Opisaniya(const QString &fail)
{
    QFile f(fail);
    if (!f.open(QIODevice::ReadOnly)) Oshibka_Opisaniya(QStringLiteral("не открывается %1").arg(fail));
    std::vector<TStroka_Opis> v;
    int n = 0;
    for (const QByteArray &syr : f.readAll().split('\n')) {
        // Blank and comment lines count too, so that messages give the line number of the file.
        ++n;
        QString s = QString::fromUtf8(syr);
        const int k = s.indexOf(';');
        if (k >= 0) s.truncate(k);
        // Trimming also removes the carriage return of a CRLF line.
        s = s.trimmed();
        if (s.isEmpty()) continue;
        TStroka_Opis o;
        o.nomer = n;
        const int p = s.indexOf(' ');
        o.slovo = p < 0 ? s : s.left(p);
        // Kept unsplit because names contain spaces.
        o.tekst = p < 0 ? QString() : s.mid(p + 1).trimmed();
        for (const QString &t : o.tekst.split(' ', Qt::SkipEmptyParts)) {
            const int r = t.indexOf('=');
            // Splits at the first "=", so a value may contain more of them; a word starting with
            // "=" stays positional. A repeated key keeps its last value.
            if (r > 0) o.kl.insert(t.left(r), t.mid(r + 1));
            else o.poz.push_back(t);
        }
        v.push_back(o);
    }
    return v;
}

} // namespace linegen
