/** @file ris_sprites.cpp Draws the pictures built into the program: the sprite sheet of the diagram composition
 *  (90 x 105) and the clock face (74 x 25), as 16-colour BMPs with the diagram palette.
 *
 *  Run: ris_sprites <output directory>  (the repository keeps them in src/display/). */
#include "display/kartina.h"
#include "display/palitra.h"

#include <QCoreApplication>
#include <QDir>
#include <QMap>
#include <cstdio>

using namespace pult;

namespace {

/** A 3 x 5 letter: five rows of three bits, the leftmost bit 4. */
const QMap<QChar, std::array<uint8_t, 5>> &Shrift()
{
    static const QMap<QChar, std::array<uint8_t, 5>> f{
        {QChar(u'З'), {6, 1, 2, 1, 6}}, {QChar(u'М'), {5, 7, 7, 5, 5}}, {QChar(u'Н'), {5, 5, 7, 5, 5}},
        {QChar(u'К'), {5, 5, 6, 5, 5}}, {QChar(u'С'), {3, 4, 4, 4, 3}}, {QChar(u'А'), {2, 5, 7, 5, 5}},
        {QChar(u'Ч'), {5, 5, 3, 1, 1}}, {QChar(u'У'), {5, 5, 3, 1, 6}}, {QChar(u'В'), {6, 5, 6, 5, 6}},
        {QChar(u'Р'), {6, 5, 6, 4, 4}}, {QChar(u'О'), {2, 5, 5, 5, 2}}, {QChar(u'Э'), {6, 1, 3, 1, 6}},
        {QChar(u'Ц'), {5, 5, 5, 7, 1}},
    };
    return f;
}

/** Writes a word of 3 x 5 letters, one column apart, top left at (x, y). */
void Slovo(QImage &k, int x, int y, const QString &s, uint8_t ind)
{
    for (QChar c : s) {
        const auto b = Shrift().value(c);
        for (int r = 0; r < 5; ++r)
            for (int i = 0; i < 3; ++i)
                if (b[r] & (4 >> i)) Ust_Pix(k, x + i, y + r, ind);
        x += 4;
    }
}

/** A dark lamp bar 11 x 3 whose corners are the half shade of dark grey with the ground. */
void Lampa(QImage &k, int x, int y, bool na_fone)
{
    Zaliv_Ind(k, x, y, 11, 3, Ind::Temno);
    const uint8_t ugol = na_fone ? Ind::Temno_Fon : Ind::Temno_Ch;
    for (int dx : {0, 10})
        for (int dy : {0, 2}) Ust_Pix(k, x + dx, y + dy, ugol);
}

/** Small digits 4 x 6 (1 is 2 wide): rows of four bits, the leftmost bit 8. */
void Cifri(QImage &k)
{
    static const uint8_t d[10][6] = {
        {6, 9, 9, 9, 9, 6}, {1, 3, 1, 1, 1, 1}, {6, 9, 1, 2, 4, 15}, {14, 1, 6, 1, 1, 14}, {9, 9, 15, 1, 1, 1},
        {15, 8, 14, 1, 1, 14}, {6, 8, 14, 9, 9, 6}, {15, 1, 2, 2, 4, 4}, {6, 9, 6, 9, 9, 6}, {6, 9, 9, 7, 1, 6}};
    for (int c = 0; c < 10; ++c) {
        const int w = c == 1 ? 2 : 4;
        for (int r = 0; r < 6; ++r)
            for (int i = 0; i < w; ++i)
                if (d[c][r] & (1 << (w - 1 - i))) Ust_Pix(k, 5 * c + i, r, Ind::Cherny);
    }
}

/** An arrow body around a lamp bar; the head points left (vlevo) or right. */
void Strelka(QImage &k, int x1, int y1, int x2, int lampa_x, int lampa_y, bool vlevo)
{
    const int sred = y1 + 5;
    const int golova = 7;
    const int tx = vlevo ? x1 : x2; // tip column
    for (int i = 0; i < golova; ++i) {
        const int x = vlevo ? tx + i : tx - i;
        Liniya(k, x, sred - i, x, sred + i, Ind::Cherny);
    }
    const int tx1 = vlevo ? x1 + golova - 1 : x1, tx2 = vlevo ? x2 : x2 - golova + 1;
    Zaliv_Ind(k, tx1, y1 + 2, tx2 - tx1 + 1, 7, Ind::Cherny);
    Lampa(k, lampa_x, lampa_y, false);
}

QImage Sprait_List()
{
    QImage k = Novaya_Kartina(90, 105, Ind::Fon);
    Cifri(k);
    // Even arrow (21, 12)-(41, 22) pointing left; its permission lamp "РОЧ" at (46, 16).
    Strelka(k, 21, 12, 41, 28, 16, true);
    Slovo(k, 45, 10, QStringLiteral("РОЧ"), Ind::Cherny);
    Lampa(k, 46, 16, true);
    // Upper signal (28, 28)-(42, 32): head on the left, mast and foot on the right.
    Zaliv_Ind(k, 28, 28, 11, 5, Ind::Cherny);
    Zaliv_Ind(k, 30, 29, 3, 3, Ind::Temno);
    Zaliv_Ind(k, 34, 29, 3, 3, Ind::Temno);
    Liniya(k, 39, 30, 41, 30, Ind::Cherny);
    Liniya(k, 42, 28, 42, 32, Ind::Cherny);
    // Block strip (22, 37)-(42, 41): the track band, joints at both ends, a lamp bar in the middle.
    Zaliv_Ind(k, 22, 37, 21, 5, Ind::Cherny);
    for (int jx : {22, 40}) {
        Liniya(k, jx + 1, 38, jx + 1, 40, Ind::Fon);
        Liniya(k, jx, 39, jx + 2, 39, Ind::Fon_Pol);
    }
    Lampa(k, 27, 38, false);
    // "ЭЦ" sign (1, 46)-(15, 55).
    Zaliv_Ind(k, 1, 46, 15, 10, Ind::Cherny);
    Zaliv_Ind(k, 2, 47, 13, 8, Ind::Temno);
    Slovo(k, 4, 48, QStringLiteral("ЭЦ"), Ind::Cherny);
    // Lower signal (22, 46)-(36, 50): the upper one mirrored.
    Liniya(k, 22, 46, 22, 50, Ind::Cherny);
    Liniya(k, 23, 48, 25, 48, Ind::Cherny);
    Zaliv_Ind(k, 26, 46, 11, 5, Ind::Cherny);
    Zaliv_Ind(k, 28, 47, 3, 3, Ind::Temno);
    Zaliv_Ind(k, 32, 47, 3, 3, Ind::Temno);
    // Odd arrow (23, 56)-(43, 66) pointing right; its permission lamp "РОН" at (8, 60).
    Strelka(k, 23, 56, 43, 26, 60, false);
    Lampa(k, 8, 60, true);
    Slovo(k, 8, 65, QStringLiteral("РОН"), Ind::Cherny);
    // Name plate frame (2, 73)-(86, 86): "ВК" and "КА" lamps, a black frame round the dark plate.
    Slovo(k, 4, 73, QStringLiteral("ВК"), Ind::Cherny);
    Lampa(k, 2, 80, true);
    Zaliv_Ind(k, 16, 76, 57, 11, Ind::Cherny);
    Zaliv_Ind(k, 21, 77, 47, 9, Ind::Temno);
    for (int side = 0; side < 2; ++side) { // the plate's rounded caps, as a dark lamp paints them
        const int c1 = side ? 68 : 20, c2 = side ? 69 : 19, c3 = side ? 70 : 18;
        Liniya(k, c1, 78, c1, 84, Ind::Temno);
        Liniya(k, c2, 79, c2, 83, Ind::Temno);
        Ust_Pix(k, c2, 78, Ind::Temno_Ch);
        Ust_Pix(k, c2, 84, Ind::Temno_Ch);
        Liniya(k, c3, 80, c3, 82, Ind::Temno_Ch);
    }
    Slovo(k, 78, 73, QStringLiteral("КА"), Ind::Cherny);
    Lampa(k, 76, 80, true);
    // Status row (2, 92)-(85, 101): five labelled lamps.
    const QString metki[5] = {QStringLiteral("ЗМН"), QStringLiteral("КСС"), QStringLiteral("АМ"),
                              QStringLiteral("ЗМЧ"), QStringLiteral("СУ")};
    for (int i = 0; i < 5; ++i) {
        const int x = 3 + 18 * i;
        Slovo(k, x + (metki[i].size() == 2 ? 2 : 0), 92, metki[i], Ind::Cherny);
        Lampa(k, x, 99, true);
    }
    return k;
}

QImage Chasi()
{
    QImage k = Novaya_Kartina(74, 25, Ind::Cherny);
    for (int cx : {0, 17, 39, 56}) {
        auto g = [&](int y1, int x1, int x2) { Liniya(k, cx + x1, y1, cx + x2, y1, Ind::Temno); };
        auto v = [&](int x, int y1, int y2, int xx) { // a vertical segment with pointed ends
            Ust_Pix(k, cx + xx, y1 - 1, Ind::Temno);
            Zaliv_Ind(k, cx + x, y1, 3, y2 - y1 + 1, Ind::Temno);
            Ust_Pix(k, cx + xx, y2 + 1, Ind::Temno);
        };
        for (int y : {2, 11, 20}) { g(y, 6, 11); g(y + 1, 5, 12); g(y + 2, 6, 11); }
        v(13, 5, 10, 14);
        v(13, 14, 19, 14);
        v(2, 14, 19, 3);
        v(2, 5, 10, 3);
    }
    Zaliv_Ind(k, 36, 7, 2, 3, Ind::Temno);
    Zaliv_Ind(k, 36, 15, 2, 3, Ind::Temno);
    return k;
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const QDir dir(argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral("."));
    const bool ok = Sprait_List().save(dir.filePath(QStringLiteral("image2.bmp")), "BMP") &&
                    Chasi().save(dir.filePath(QStringLiteral("chasi.bmp")), "BMP");
    if (!ok) std::fprintf(stderr, "cannot write the pictures\n");
    return ok ? 0 : 1;
}
