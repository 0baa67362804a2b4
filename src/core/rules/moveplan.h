// Reading a laid move: the contact rule and the words it forms, in look-up order, each with
// the points that scoring gives it, and the way the move is committed once all are accepted.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "core/model/position.h"

namespace tessimo {

struct WordCheck {
    std::string word;      // as collected (checkWord trims the blanks)
    int wordPoints = 0;    // letter points, letter premiums applied
    int wordFactor = 1;    // product of the word premiums met
    bool moreWords = true; // false for the look-up whose acceptance commits the move
};

enum class CommitPath {
    CommitMove,          // by the last look-up (moreWords false): centre tooltip "Mot compte double"
    CommitAfterChecks    // after look-ups that all had moreWords true: centre tooltip empty
};

struct MovePlan {
    std::vector<WordCheck> checks;
    CommitPath commit = CommitPath::CommitAfterChecks;
};

// Added to a move that lays all seven tiles of a rack.
inline constexpr int SevenTileBonus = 50;

// What an accepted word adds to the move's score.
constexpr int pointsOf(const WordCheck& check) { return check.wordPoints * check.wordFactor; }

// The move's score once every word is accepted: what VALIDER commits.
int movePoints(const MovePlan& plan, int tilesLaid);

// Contact rule, with the rack's slot tags ('.' for empty) to know whether any tile left it.
bool checkContact(const Position& state, const std::array<char, 7>& rackTags);

// The words of the move laid in state.moveSlots 1..nextSlot-1 (two or more tiles on the first
// move, one or more later), after the contact rule held. The words come in look-up order with
// wordPoints and wordFactor as they stand when each is looked up; accepting all of them commits
// by `commit`. No checks means there is no word to read (nothing laid, a first move of one tile,
// or a single tile without a committed neighbour): nothing is looked up or committed.
MovePlan readMove(const Position& state);

}  // namespace tessimo
