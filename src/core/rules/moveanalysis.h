// One turn set against the best move the player's rack allowed: the move played read as
// VALIDER read it, the hint's first move (rankMoves order), the points missed and where the
// move played stands among every placement the rack allowed. The analysis of a game is one of
// these a turn, added up per player.
//
//     const TurnAnalysis turn = analyseTurn(board, "EASTR*U", false, playedTiles, graph);
//     // "3e sur 412 coups": turn.rank == 3, turn.placements == 412
//     totals[player].add(turn);
#pragma once

#include <array>
#include <optional>
#include <string_view>
#include <vector>

#include "core/model/position.h"
#include "core/rules/movefinder.h"
#include "core/words/wordgraph.h"

namespace tessimo {

struct TurnAnalysis {
    // The move played, with its direction, first word and points; none for a pass.
    std::optional<FoundMove> played;
    // The hint's first move for the rack; none when the rack had no move at all.
    std::optional<FoundMove> best;
    // Distinct placements (the same letters on the same squares once), the move played among
    // them even when the word graph no longer knows one of its words.
    int placements = 0;
    // 1 + the placements worth strictly more than the move played; 0 for a pass.
    int rank = 0;
    bool sevenTilesPossible = false;   // some placement lays the whole rack of seven

    bool passed() const { return !played; }
    int playedPoints() const { return played ? played->points : 0; }
    int bestPoints() const { return best ? best->points : 0; }
    // Never below 0: a move whose word was added during the game may beat the search.
    int missedPoints() const;
    bool sevenTilesPlayed() const { return played && played->tiles.size() == std::size_t(RackSize); }
    bool sevenTilesMissed() const { return sevenTilesPossible && !sevenTilesPlayed(); }
};

// `rack` is the player's rack before the move ('*' a joker; '.' and other marks are left out),
// `playedTiles` the tiles the move laid in any order (empty for a pass). The move is taken as
// the game accepted it: it is read, not judged.
TurnAnalysis analyseTurn(const std::array<BoardCell, SquareCount>& board, std::string_view rack,
                         bool firstMove, std::vector<PlacedTile> playedTiles, const WordGraph& graph);

// The move played as the finder would list it: tiles in laying order, its direction, first
// word and points as VALIDER commits them. None when the tiles are not on one line or form no
// word the move reading collects.
std::optional<FoundMove> readPlayedMove(const std::array<BoardCell, SquareCount>& board,
                                        std::vector<PlacedTile> tiles, bool firstMove);

// One player's turns added up.
struct PlayerTotals {
    int turns = 0;
    int playedPoints = 0;
    int bestPoints = 0;
    int sevenTilesFound = 0;
    int sevenTilesMissed = 0;

    void add(const TurnAnalysis& turn);
    // playedPoints against bestPoints, rounded to the nearest whole percent; 100 when no turn
    // allowed any point.
    int efficiencyPercent() const;
};

}  // namespace tessimo
