// The analysis of a whole game, read from its record alone: each turn's position rebuilt from
// the record before it, set against the best move of the rack the record gives the player, and
// the totals per player. A game opened from a file is analysed whole, as a running one. The
// turns are laid out first (cheap), then analysed one by one, so that a window can analyse them
// on a worker thread and show each as it is done:
//
//     GameAnalysis analysis = gameAnalysisOf(game.record());
//     for (AnalysedTurn& turn : analysis.turns)
//         analyseTurnOf(turn, graph);                   // the expensive part
//     const std::array<PlayerTotals, 2> totals = analysis.totals();
#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "core/model/gamerecord.h"
#include "core/model/position.h"
#include "core/rules/moveanalysis.h"
#include "core/words/wordgraph.h"

namespace tessimo {

struct AnalysedTurn {
    int number = 1;                  // 1 for the game's first turn, passes counted
    int player = 0;
    bool computer = false;
    RuleSet rules = RuleSet::Tessimo;
    std::string rack;                // the rack before the move, as shown ('.' an empty slot)
    std::array<BoardCell, SquareCount> board{};   // before the move
    bool firstMove = false;
    std::vector<PlacedTile> playedTiles;          // none for a pass
    std::optional<TurnAnalysis> analysis;          // none until analysed
};

struct GameAnalysis {
    std::array<std::string, 2> names;
    std::array<bool, 2> computers{};
    int playerCount = 1;
    RuleSet rules = RuleSet::Tessimo;
    std::vector<AnalysedTurn> turns;
    // The board after the last turn.
    std::array<BoardCell, SquareCount> finalBoard{};

    bool complete() const;
    // The analysed turns of each player added up.
    std::array<PlayerTotals, 2> totals() const;
};

// A turn for each move and pass of the record, its position rebuilt from the entries before
// it; nothing analysed.
GameAnalysis gameAnalysisOf(const GameRecord& record);

// The turn set against the best move of its rack (safe on any thread: reads the turn only).
TurnAnalysis turnAnalysisOf(const AnalysedTurn& turn, const WordGraph& graph);
void analyseTurnOf(AnalysedTurn& turn, const WordGraph& graph);

// Where a move's first word starts: for a single tile, its across word when it has one.
int wordStartSquare(const std::array<BoardCell, SquareCount>& board, const FoundMove& move);

}  // namespace tessimo
