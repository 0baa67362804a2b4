// The rules of a training game that are not the board's: what every rack must hold, when the
// tiles left can no longer make such a rack, and the texts that report a turn.
#pragma once

#include <string>
#include <string_view>

#include "core/rules/movefinder.h"

namespace tessimo {

// Through this turn a rack holds at least two vowels and two consonants, later one of each.
inline constexpr int OpeningTurns = 15;

// A, E, I, O, U and Y. A joker is neither and counts for both.
bool isVowel(char tile);

enum class DrawShortage { None, Vowels, Consonants };

// What the rack lacks on this turn (1 for the first), vowels first when it lacks both.
DrawShortage drawShortage(std::string_view rack, int turn);

// "Tirage rejeté : pas assez de voyelles." or "… consonnes."; nothing for None.
std::string_view rejectionText(DrawShortage shortage);

// Whether some rack drawn from these tiles (the rack's and the bag's together, seven of them
// or all when fewer are left) meets the rule on this turn.
bool drawPossible(std::string_view tiles, int turn);

// "MOT, H8, 36 points": where a move starts in the players' notation (row then column across,
// column then row down).
std::string moveText(const FoundMove& move);

// "0 point", "1 point", "24 points".
std::string pointsText(int points);

// Both moves of a turn: "Votre coup : MOT, 24 points. Top : MOT, H8, 36 points." The person's
// move is "aucun" when nothing was played.
std::string turnReport(std::string_view playedWord, int playedPoints, const FoundMove& top);

// The person's points against the tops', as a whole percentage (0 before any top).
int percentOf(int played, int tops);

}  // namespace tessimo
