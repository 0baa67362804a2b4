// Folding of typed or listed text to tile letters: upper case, accents removed
// (É→E, Ç→C, Œ→OE, Æ→AE). Shared by the word-file builder, the joker entry and Vocatrix.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace tessimo {

// The UTF-8 text folded to the letters A to Z, or nothing when a character has no such form.
std::optional<std::string> foldToTileLetters(std::string_view utf8);

// True for a word the word files may hold: A to Z only, 2 to 15 letters.
bool isPlayableWord(std::string_view word);

}  // namespace tessimo

namespace tessimo {

// The letter a joker stands for, from one typed character (UTF-8): a letter A to Z in either
// case, or an accented letter folded to its base letter (é → E, ç → C, ÿ → Y). Anything else,
// including an empty text or more than one character, gives nothing.
std::optional<char> jokerLetterFromTyped(std::string_view utf8);

}  // namespace tessimo
