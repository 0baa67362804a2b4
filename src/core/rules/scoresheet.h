// The score sheet of a game: one line a turn, a committed move or a pass, with where each word
// of a move starts in the players' usual notation.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "core/model/position.h"

namespace tessimo {

struct PlacedWord {
    std::string word;
    std::string where;   // "H8": across from row H, column 8; "8H": down from the same square
};

struct SheetLine {
    int player = 0;      // 0 or 1
    bool passed = false;
    std::vector<PlacedWord> words;
    int points = 0;
    int total = 0;       // the player's score after this turn
};

// A square's name for a word read in `direction` ('H' across, 'V' down).
std::string squareName(int square, char direction);

// Where the words of a move start: each word is the run of tiles through one of the laid
// squares, across or down, that spells it; a word found nowhere is listed without a place.
// `tags` holds '.' for a free square and the letter of every tile, laid or committed.
std::vector<PlacedWord> placeWords(const std::vector<std::string>& words,
                                   const std::array<char, SquareCount>& tags,
                                   const std::vector<int>& laidSquares);

}  // namespace tessimo
