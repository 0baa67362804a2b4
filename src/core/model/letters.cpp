/*
 * Keeps the tile set as one fixed table of 27 kinds, the letters A to Z then the joker '*'.
 * fillLetterTable copies its tiles and counts into a stock. The lookups match a one-character tile
 * exactly, so a lowercase letter counts as unknown.
 */
#include "core/model/letters.h"

#include <algorithm>

namespace tessimo {

const std::array<LetterKind, KindCount>& letterTable()
{
    // Built once, on the first call. letterImageIndex depends on this order, since an image index
    // is the table position plus one.
    static const std::array<LetterKind, KindCount> table{{
        {'A', 9, 1, "Aa"},  {'B', 2, 3, "Bb"},  {'C', 2, 3, "Cc"},  {'D', 3, 2, "Dd"},
        {'E', 15, 1, "Ee"}, {'F', 2, 4, "Ff"},  {'G', 2, 2, "Gg"},  {'H', 2, 4, "Hh"},
        {'I', 8, 1, "Ii"},  {'J', 1, 8, "Jj"},  {'K', 1, 10, "Kk"}, {'L', 5, 1, "Ll"},
        {'M', 3, 2, "Mm"},  {'N', 6, 1, "Nn"},  {'O', 6, 1, "Oo"},  {'P', 2, 3, "Pp"},
        {'Q', 1, 8, "Qq"},  {'R', 6, 1, "Rr"},  {'S', 6, 1, "Ss"},  {'T', 6, 1, "Tt"},
        {'U', 6, 1, "Uu"},  {'V', 2, 4, "Vv"},  {'W', 1, 10, "Ww"}, {'X', 1, 10, "Xx"},
        {'Y', 1, 10, "Yy"}, {'Z', 1, 10, "Zz"}, {'*', 2, 1, "JK"},
    }};
    return table;
}

void fillLetterTable(LetterStock& stock)
{
    const auto& table = letterTable();
    // Copies the tiles and counts pairwise, so each of the stock's two arrays must hold at least
    // KindCount entries.
    for (int i = 0; i < KindCount; ++i) {
        stock.letters[i] = table[i].tile;
        stock.counts[i] = table[i].count;
    }
}

namespace {

// Table index of a one-character tile text, compared exactly; -1 for anything else.
int kindIndex(std::string_view tile)
{
    if (tile.size() != 1)
        return -1;
    const auto& table = letterTable();
    const auto it = std::find_if(table.begin(), table.end(),
                                 [&](const LetterKind& kind) { return kind.tile == tile[0]; });
    return it == table.end() ? -1 : int(it - table.begin());
}

}  // namespace

int letterValue(std::string_view tile)
{
    const int index = kindIndex(tile);
    // An unknown tile scores 0 rather than failing.
    return index < 0 ? 0 : letterTable()[index].points;
}

int letterImageIndex(std::string_view tile)
{
    const int index = kindIndex(tile);
    // For example, 'A' gives 1 and '*' gives 27; an unknown or lowercase tile gives 0, a value no
    // table entry has.
    return index < 0 ? 0 : index + 1;
}

}  // namespace tessimo
