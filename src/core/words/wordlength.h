// The lengths of the words the game knows: one word file per length, dico2.dbf .. dico15.dbf.
// The board is 15 squares wide, and a word is at least two letters.
#pragma once

#include <cstddef>

namespace tessimo {

constexpr std::size_t ShortestWord = 2;
constexpr std::size_t LongestWord = 15;
constexpr std::size_t WordLengthCount = LongestWord - ShortestWord + 1;

}  // namespace tessimo
