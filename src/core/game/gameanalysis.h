// The analysis of a whole game: each turn's position rebuilt from the moves before it, set
// against the best move of the rack the player had, and the totals per player. The turns are
// laid out first (cheap), then analysed one by one, so that a window can analyse them on a
// worker thread and show each as it is done:
//
//     GameAnalysis analysis = gameAnalysisOf(turns, names);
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

// One turn as the game kept it.
struct PlayedTurn {
    int player = 0;                  // 0 or 1
    std::string rack;                // the rack before the move, as shown ('.' an empty slot)
    std::vector<PlacedTile> tiles;   // the tiles laid; none for a pass
};

struct AnalysedTurn {
    int number = 1;                  // 1 for the game's first turn
    int player = 0;
    bool computer = false;
    std::string rack;
    std::array<BoardCell, SquareCount> board{};   // before the move
    std::array<bool, SquareCount> jokers{};       // the committed squares that hold jokers
    bool firstMove = false;
    std::vector<PlacedTile> playedTiles;
    std::optional<TurnAnalysis> analysis;          // none until analysed
};

struct GameAnalysis {
    std::array<std::string, 2> names;
    std::array<bool, 2> computers{};
    int playerCount = 1;
    std::vector<AnalysedTurn> turns;
    // The board after the last turn.
    std::array<BoardCell, SquareCount> finalBoard{};
    std::array<bool, SquareCount> finalJokers{};

    bool complete() const;
    // The analysed turns of each player added up.
    std::array<PlayerTotals, 2> totals() const;
};

// The moves and passes of a game's record, in order.
std::vector<PlayedTurn> playedTurnsOf(const GameRecord& record);

// The positions of the turns, each board rebuilt from the moves before it; nothing analysed.
GameAnalysis gameAnalysisOf(const std::vector<PlayedTurn>& turns, std::array<std::string, 2> names,
                            std::array<bool, 2> computers, int playerCount);

void analyseTurnOf(AnalysedTurn& turn, const WordGraph& graph);

// Where a move's first word starts: for a single tile, its across word when it has one.
int wordStartSquare(const std::array<BoardCell, SquareCount>& board, const FoundMove& move);

}  // namespace tessimo
