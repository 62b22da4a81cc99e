/** @file sistema.cpp The small system services behind sistema.h. */
#include "platform/sys/sistema.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <chrono>
#include <cmath>

namespace pult {

namespace {
// Replaces the real clock for GetTickCount while set; empty means the real clock is used.
std::function<uint32_t()> istochnik_tikov;
QString rabochii_katalog;
uint64_t sostoyanie_random = 0x853c49e6748fea9bULL;
} // namespace

uint32_t GetTickCount()
{
    if (istochnik_tikov) return istochnik_tikov();
    // Starts at the first call, so that call returns about 1000. The cast below wraps after 2^32
    // ms, about 49.7 days, so ticks should be compared by unsigned difference.
    static QElapsedTimer chasy = [] { QElapsedTimer t; t.start(); return t; }();
    // Start away from zero so that tick arithmetic never relies on small values.
    return static_cast<uint32_t>(chasy.elapsed() + 1000);
}

void Ust_Istochnik_Tikov(std::function<uint32_t()> istochnik) { istochnik_tikov = std::move(istochnik); }

QString Rabochii_Katalog() { return rabochii_katalog.isEmpty() ? QDir::currentPath() : rabochii_katalog; }
void Ust_Rabochii_Katalog(const QString &katalog) { rabochii_katalog = katalog; }

// Resolves the name one part at a time from the working directory, ignoring case: "Sound\Ring.wav"
// finds sound/ring.wav. Empty parts are skipped, so a leading slash does not make the name
// absolute.
QString Put_Faila(const QString &imya)
{
    const QStringList chasti = QString(imya).replace('\\', '/').split('/', Qt::SkipEmptyParts);
    QDir dir(Rabochii_Katalog());
    QString put = dir.absolutePath();
    for (int i = 0; i < chasti.size(); ++i) {
        const QString &ch = chasti[i];
        QString naiden;
        // An exact spelling wins; the directory is listed only when there is none.
        if (QFileInfo::exists(put + '/' + ch)) {
            naiden = ch;
        } else {
            const QStringList vse = QDir(put).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
            for (const QString &e : vse)
                if (e.compare(ch, Qt::CaseInsensitive) == 0) { naiden = e; break; }
        }
        // A file yet to be created thus still lands in the existing directories matched so far.
        if (naiden.isEmpty()) {
            // Not there: the rest of the name as given.
            for (int j = i; j < chasti.size(); ++j) put += '/' + chasti[j];
            return put;
        }
        put += '/' + naiden;
    }
    return put;
}

bool Fail_Est(const QString &imya) { return QFileInfo(Put_Faila(imya)).isFile(); }

void Udalit_Fail(const QString &imya)
{
    const QString p = Put_Faila(imya);
    if (QFileInfo(p).isFile()) QFile::remove(p);
}

// The Cyrillic small letters are split in the code page: 0xAF gives U+043F, and the next letter,
// U+0440, comes only at 0xE0, after the 48 box-drawing codes. The last table starts at 0xF0, so
// 0xF1 gives U+0451.
QChar Cp866_V_Unicode(unsigned char b)
{
    if (b < 0x80) return QChar(b);
    if (b <= 0xAF) return QChar(0x0410 + (b - 0x80));   // А..Я, а..п
    if (b >= 0xE0 && b <= 0xEF) return QChar(0x0440 + (b - 0xE0)); // р..я
    static const char16_t psevdo[48] = {
        0x2591, 0x2592, 0x2593, 0x2502, 0x2524, 0x2561, 0x2562, 0x2556, 0x2555, 0x2563, 0x2551, 0x2557,
        0x255D, 0x255C, 0x255B, 0x2510, 0x2514, 0x2534, 0x252C, 0x251C, 0x2500, 0x253C, 0x255E, 0x255F,
        0x255A, 0x2554, 0x2569, 0x2566, 0x2560, 0x2550, 0x256C, 0x2567, 0x2568, 0x2564, 0x2565, 0x2559,
        0x2558, 0x2552, 0x2553, 0x256B, 0x256A, 0x2518, 0x250C, 0x2588, 0x2584, 0x258C, 0x2590, 0x2580};
    if (b >= 0xB0 && b <= 0xDF) return QChar(psevdo[b - 0xB0]);
    static const char16_t hvost[16] = {0x0401, 0x0451, 0x0404, 0x0454, 0x0407, 0x0457, 0x040E, 0x045E,
                                       0x00B0, 0x2219, 0x00B7, 0x221A, 0x2116, 0x00A4, 0x25A0, 0x00A0};
    return QChar(hvost[b - 0xF0]);
}

QString Iz_Cp866(const QByteArray &baity)
{
    QString s;
    s.reserve(baity.size());
    for (char c : baity) s.append(Cp866_V_Unicode(static_cast<unsigned char>(c)));
    return s;
}

QByteArray V_Cp866(const QString &tekst)
{
    QByteArray r;
    r.reserve(tekst.size());
    for (QChar ch : tekst) {
        char b = '?';
        if (ch.unicode() < 0x80) {
            b = static_cast<char>(ch.unicode());
        } else {
            for (int i = 0x80; i < 0x100; ++i)
                if (Cp866_V_Unicode(static_cast<unsigned char>(i)) == ch) { b = static_cast<char>(i); break; }
        }
        r.append(b);
    }
    return r;
}

// In the default rounding mode halves go to the even neighbour: 2.5 gives 2, 3.5 gives 4.
long long Okrugl(double x) { return static_cast<long long>(std::nearbyint(x)); }

namespace {
/** PCG32: small, fast, and the same sequence on every standard library. */
uint32_t Sled_Random()
{
    uint64_t old = sostoyanie_random;
    sostoyanie_random = old * 6364136223846793005ULL + 1442695040888963407ULL;
    uint32_t xs = static_cast<uint32_t>(((old >> 18u) ^ old) >> 27u);
    uint32_t rot = static_cast<uint32_t>(old >> 59u);
    // Rotates right by rot; the mask turns a shift by 32, undefined for 32 bits, into 0 when rot
    // is 0.
    return (xs >> rot) | (xs << ((32 - rot) & 31));
}
} // namespace

int Random(int n)
{
    // Returns without a draw, so the sequence does not advance.
    if (n <= 0) return 0;
    // Scales a 32-bit draw to 0..n-1 without division: for n = 10 a draw of 0x80000000 gives 5.
    return static_cast<int>((static_cast<uint64_t>(Sled_Random()) * static_cast<uint64_t>(n)) >> 32);
}

void Randomize(uint64_t zerno)
{
    sostoyanie_random = zerno * 0x9E3779B97F4A7C15ULL + 0x853c49e6748fea9bULL;
    // One draw is discarded, so Randomize(0) gives the unseeded sequence from its second number
    // on.
    Sled_Random();
}

void Randomize()
{
    Randomize(static_cast<uint64_t>(std::chrono::system_clock::now().time_since_epoch().count()));
}

} // namespace pult
