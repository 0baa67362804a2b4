/*
 * Training-game rules on what a rack holds, and the French texts reporting a turn. countTiles
 * sorts tiles into vowels, consonants and jokers, ignoring anything else such as '.'; the rack
 * check and the check on the tiles left both build on it, needing two of each side through
 * OpeningTurns and one after.
 */
#include "core/rules/trainingrules.h"

#include <algorithm>

#include "core/model/position.h"
#include "core/rules/scoresheet.h"

namespace tessimo {

namespace {

struct TileCounts {
    int vowels = 0;
    int consonants = 0;
    int jokers = 0;
    int total() const { return vowels + consonants + jokers; }
};

TileCounts countTiles(std::string_view tiles)
{
    TileCounts counts;
    for (const char tile : tiles) {
        if (tile == '*')
            ++counts.jokers;
        else if (isVowel(tile))
            ++counts.vowels;
        else if (tile >= 'A' && tile <= 'Z')
            ++counts.consonants;
    }
    return counts;
}

int needed(int turn) { return turn <= OpeningTurns ? 2 : 1; }

}  // namespace

bool isVowel(char tile) { return std::string_view("AEIOUY").find(tile) != std::string_view::npos; }

DrawShortage drawShortage(std::string_view rack, int turn)
{
    const TileCounts counts = countTiles(rack);
    // A joker covers either side: on turn 3 the rack EASTR*U has 3 vowels, 3 consonants and a
    // joker, so neither check fails.
    if (counts.vowels + counts.jokers < needed(turn))
        return DrawShortage::Vowels;
    if (counts.consonants + counts.jokers < needed(turn))
        return DrawShortage::Consonants;
    return DrawShortage::None;
}

std::string_view rejectionText(DrawShortage shortage)
{
    switch (shortage) {
    case DrawShortage::Vowels: return "Tirage rejeté : pas assez de voyelles.";
    case DrawShortage::Consonants: return "Tirage rejeté : pas assez de consonnes.";
    case DrawShortage::None: break;
    }
    return {};
}

// The best rack takes the jokers first (each counts on both sides), then what each side still
// lacks; it must all fit in the rack.
bool drawPossible(std::string_view tiles, int turn)
{
    const TileCounts counts = countTiles(tiles);
    // Example on turn 1 from AEIB: size 4, no joker, lacking 2; vowels 3 but consonants 1, so
    // false.
    const int size = std::min(RackSize, counts.total());
    const int jokers = std::min(counts.jokers, size);
    const int lacking = std::max(0, needed(turn) - jokers);
    return size > 0 && lacking <= counts.vowels && lacking <= counts.consonants
           && jokers + 2 * lacking <= size;
}

std::string moveText(const FoundMove& move)
{
    // A single-tile move is named as across.
    const char direction = move.direction == MoveDirection::Down ? 'V' : 'H';
    return move.word + ", " + squareName(move.startSquare(), direction) + ", " + pointsText(move.points);
}

std::string pointsText(int points)
{
    return std::to_string(points) + (points > 1 ? " points" : " point");
}

std::string turnReport(std::string_view playedWord, int playedPoints, const FoundMove& top)
{
    const std::string played = playedWord.empty() ? std::string("aucun") : std::string(playedWord);
    return "Votre coup : " + played + ", " + pointsText(playedPoints) + ". Top : " + moveText(top) + ".";
}

int percentOf(int played, int tops)
{
    if (tops <= 0)
        return 0;
    // Rounds half up: 1 point of 8 is 12.5%, giving (100 + 4) / 8 = 13.
    return (played * 100 + tops / 2) / tops;
}

}  // namespace tessimo
