/*
 * Finds where each word of a move starts, for the score sheet: runThrough reads the whole run of
 * tiles across or down through a laid square, and placeWords gives each word the start of the
 * first run spelling it, named by squareName.
 */
#include "core/rules/scoresheet.h"

#include <algorithm>
#include <set>
#include <utility>

namespace tessimo {

namespace {

struct Run {
    int start;
    std::string text;
};

// The whole run of tiles through a square in one direction.
Run runThrough(const std::array<char, SquareCount>& tags, int square, char direction)
{
    const int row = rowOf(square);
    const int column = columnOf(square);
    const bool across = direction == 'H';
    // k is the place along the line (the column across, the row down): across through row 7,
    // column 5, with tiles in columns 3 to 6, first walks back to 3 and four letters are read.
    auto at = [&](int k) { return across ? row * BoardSize + k : k * BoardSize + column; };
    int first = across ? column : row;
    while (first > 0 && tags[at(first - 1)] != '.')
        --first;
    Run run{at(first), {}};
    for (int k = first; k < BoardSize && tags[at(k)] != '.'; ++k)
        run.text += tags[at(k)];
    return run;
}

}  // namespace

std::string squareName(int square, char direction)
{
    const std::string row(1, char('A' + rowOf(square)));
    const std::string column = std::to_string(columnOf(square) + 1);
    return direction == 'V' ? column + row : row + column;
}

std::vector<PlacedWord> placeWords(const std::vector<std::string>& words,
                                   const std::array<char, SquareCount>& tags,
                                   const std::vector<int>& laidSquares)
{
    // A run taken by one word is kept out of later matches, so a word listed twice gets a second
    // run spelling it; laid squares are tried in order, across before down.
    std::set<std::pair<int, char>> used;
    std::vector<PlacedWord> placed;
    for (const std::string& word : words) {
        PlacedWord entry{word, {}};
        for (int square : laidSquares) {
            for (char direction : {'H', 'V'}) {
                const Run run = runThrough(tags, square, direction);
                if (!entry.where.empty() || run.text != word || used.count({run.start, direction}))
                    continue;
                used.insert({run.start, direction});
                entry.where = squareName(run.start, direction);
            }
        }
        placed.push_back(entry);
    }
    return placed;
}

}  // namespace tessimo
