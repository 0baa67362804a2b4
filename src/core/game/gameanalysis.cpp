/*
 * Turns a GameRecord into a GameAnalysis: each move or pass entry becomes an AnalysedTurn carrying
 * the rack, the played tiles and the board rebuilt for that entry. Each turn's analysis is filled
 * in separately by analyseTurnOf against a WordGraph; complete and totals then read whichever
 * turns have one. wordStartSquare finds where a found move's word begins on a board.
 */
#include "core/game/gameanalysis.h"

#include <algorithm>

#include "core/rules/recordreplay.h"

namespace tessimo {

namespace {

bool committedAt(const std::array<BoardCell, SquareCount>& board, int square)
{
    // Squares off the board count as free, so a walk stops at the board's edge.
    return square >= 0 && square < SquareCount && !board[std::size_t(square)].isFree;
}

// Back from the square over the committed tiles of its row (step 1) or column (step 15).
int runStart(const std::array<BoardCell, SquareCount>& board, int square, int step)
{
    // For step 1 the column test stops at column 0, so the walk never wraps onto the end of the
    // row above.
    while (committedAt(board, square - step) && (step != 1 || columnOf(square) > 0))
        square -= step;
    return square;
}

}  // namespace

bool GameAnalysis::complete() const
{
    return std::all_of(turns.begin(), turns.end(), [](const AnalysedTurn& turn) { return turn.analysis.has_value(); });
}

std::array<PlayerTotals, 2> GameAnalysis::totals() const
{
    std::array<PlayerTotals, 2> totals;
    for (const AnalysedTurn& turn : turns)
        if (turn.analysis)
            totals[std::size_t(turn.player)].add(*turn.analysis);
    return totals;
}

GameAnalysis gameAnalysisOf(const GameRecord& record)
{
    GameAnalysis analysis;
    analysis.playerCount = std::max(1, record.playerCount);
    analysis.rules = record.rules;
    for (std::size_t p = 0; p < analysis.names.size(); ++p) {
        analysis.names[p] = record.players[p].name;
        analysis.computers[p] = record.players[p].kind == PlayerKind::Computer;
    }
    for (std::size_t at = 0; at < record.entries.size(); ++at) {
        const RecordEntry& entry = record.entries[at];
        // Draws and other entries make no turn; turn numbers count only moves and passes, from 1.
        if (entry.kind != EntryKind::Move && entry.kind != EntryKind::Pass)
            continue;
        const Position before = rebuildPosition(record, at);
        AnalysedTurn turn;
        turn.number = int(analysis.turns.size()) + 1;
        // The clamp keeps the index inside the two-entry names and computers arrays.
        turn.player = std::clamp(entry.player, 0, 1);
        turn.computer = analysis.computers[std::size_t(turn.player)];
        turn.rules = record.rules;
        turn.rack = entry.rackBefore;
        turn.board = before.board;
        turn.firstMove = before.turnNumber == 1;
        for (const LaidTile& tile : entry.laid)
            turn.playedTiles.push_back(PlacedTile{tile.square, tile.letter, tile.joker});
        analysis.turns.push_back(std::move(turn));
    }
    analysis.finalBoard = rebuildPosition(record).board;
    return analysis;
}

TurnAnalysis turnAnalysisOf(const AnalysedTurn& turn, const WordGraph& graph)
{
    return analyseTurn(turn.board, turn.rack, turn.firstMove, turn.playedTiles, graph);
}

void analyseTurnOf(AnalysedTurn& turn, const WordGraph& graph)
{
    turn.analysis = turnAnalysisOf(turn, graph);
}

int wordStartSquare(const std::array<BoardCell, SquareCount>& board, const FoundMove& move)
{
    const int first = move.startSquare();
    switch (move.direction) {
    case MoveDirection::Across: return runStart(board, first, 1);
    case MoveDirection::Down: return runStart(board, first, BoardSize);
    case MoveDirection::Single: break;
    }
    // A single tile reads across when a committed tile touches it on its left or right, otherwise
    // down.
    const bool acrossWord = (columnOf(first) > 0 && committedAt(board, first - 1))
                            || (columnOf(first) < BoardSize - 1 && committedAt(board, first + 1));
    return acrossWord ? runStart(board, first, 1) : runStart(board, first, BoardSize);
}

}  // namespace tessimo
