// The record of a game, kept as it is played: who plays, then one entry for each draw, move,
// pass, exchange and end-of-game adjustment, in order. The score sheet is drawn from it, and a
// past position can be rebuilt from it alone (rebuildPosition in core/rules/recordreplay.h),
// without the word files.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "core/model/position.h"
#include "core/model/ruleset.h"

namespace tessimo {

// A tile of a committed move.
struct LaidTile {
    int square = -1;
    char letter = ' ';   // the letter shown (a joker's chosen letter)
    bool joker = false;
    int slot = -1;       // the rack slot it came from

    friend bool operator==(const LaidTile&, const LaidTile&) = default;
};

// A word a move formed, with where it starts ("H8" across, "8H" down; empty when no run of
// tiles spells it) and the points it added.
struct ScoredWord {
    std::string word;
    std::string where;
    int points = 0;

    friend bool operator==(const ScoredWord&, const ScoredWord&) = default;
};

enum class EntryKind {
    Draw,         // tiles taken from the bag into the first empty slots, in order
    Move,         // a committed move
    Pass,         // the player passed
    Exchange,     // tiles put back into the bag (club rules); the new ones come as a Draw
    Adjustment    // the end of the game: points added to (or taken from) the player's total
};

struct RecordEntry {
    EntryKind kind = EntryKind::Move;
    int player = 0;
    std::string rackBefore;          // Move, Pass, Exchange: the rack as shown, '.' for empty
    std::string tiles;               // Draw: the tiles drawn; Exchange: the tiles put back
    std::vector<LaidTile> laid;      // Move: in the order laid
    std::vector<ScoredWord> words;   // Move: in look-up order
    int points = 0;                  // Move (the seven-tile bonus included) and Adjustment
    int total = 0;                   // the player's total after this entry (not for a Draw)

    friend bool operator==(const RecordEntry&, const RecordEntry&) = default;
};

struct GameRecord {
    RuleSet rules = RuleSet::Tessimo;
    int playerCount = 0;
    std::array<PlayerInfo, 2> players;
    std::vector<RecordEntry> entries;

    friend bool operator==(const GameRecord&, const GameRecord&) = default;
};

}  // namespace tessimo
