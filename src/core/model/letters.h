// The letter set: 27 kinds of tile with their counts in a full bag, points and picture positions.
#pragma once

#include <array>
#include <string_view>

#include "core/model/position.h"

namespace tessimo {

struct LetterKind {
    char tile;          // 'A'..'Z', or '*' for a joker
    int count;          // tiles in a full bag
    int points;         // letterValue
    const char* key;    // picture key in the tile picture list ("Aa" .. "Zz", "JK")
};

// Index 0 to 26, in the order the bag shuffle scans them.
const std::array<LetterKind, KindCount>& letterTable();

// Position of the empty rack-slot picture ("bleu") in the tile picture list.
constexpr int EmptySlotPicture = 28;
constexpr int JokerPicture = 27;

// The tiles not yet dealt, by kind: the bag shuffle's working table.
struct LetterStock {
    std::array<char, KindCount> letters{};
    std::array<int, KindCount> counts{};
};

// Loads the stock with a full bag from the table.
void fillLetterTable(LetterStock& stock);

// Points of a one-character tile text, compared exactly; any other text gives 0.
int letterValue(std::string_view tile);

// Picture position 1..27 of a tile text ("A".."Z", "*"); 0 for anything else.
int letterImageIndex(std::string_view tile);

}  // namespace tessimo
