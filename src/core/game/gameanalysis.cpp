#include "core/game/gameanalysis.h"

#include <algorithm>

namespace tessimo {

namespace {

bool committedAt(const std::array<BoardCell, SquareCount>& board, int square)
{
    return square >= 0 && square < SquareCount && !board[std::size_t(square)].isFree;
}

// Back from the square over the committed tiles of its row (step 1) or column (step 15).
int runStart(const std::array<BoardCell, SquareCount>& board, int square, int step)
{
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

std::vector<PlayedTurn> playedTurnsOf(const GameRecord& record)
{
    std::vector<PlayedTurn> turns;
    for (const RecordEntry& entry : record.entries) {
        if (entry.kind != EntryKind::Move && entry.kind != EntryKind::Pass)
            continue;
        PlayedTurn turn{entry.player, rackTiles(entry.rackBefore), {}};
        for (const LaidTile& tile : entry.laid)
            turn.tiles.push_back(PlacedTile{tile.square, tile.letter, tile.joker});
        turns.push_back(std::move(turn));
    }
    return turns;
}

GameAnalysis gameAnalysisOf(const std::vector<PlayedTurn>& turns, std::array<std::string, 2> names,
                            std::array<bool, 2> computers, int playerCount)
{
    GameAnalysis analysis;
    analysis.names = std::move(names);
    analysis.computers = computers;
    analysis.playerCount = playerCount;
    bool firstMove = true;
    for (const PlayedTurn& played : turns) {
        AnalysedTurn turn;
        turn.number = int(analysis.turns.size()) + 1;
        turn.player = played.player;
        turn.computer = computers[std::size_t(played.player)];
        turn.rack = played.rack;
        turn.board = analysis.finalBoard;
        turn.jokers = analysis.finalJokers;
        turn.firstMove = firstMove;
        turn.playedTiles = played.tiles;
        for (const PlacedTile& tile : played.tiles) {
            analysis.finalBoard[std::size_t(tile.square)] = BoardCell{tile.letter, false};
            analysis.finalJokers[std::size_t(tile.square)] = tile.joker;
        }
        firstMove = firstMove && played.tiles.empty();
        analysis.turns.push_back(std::move(turn));
    }
    return analysis;
}

void analyseTurnOf(AnalysedTurn& turn, const WordGraph& graph)
{
    turn.analysis = analyseTurn(turn.board, turn.rack, turn.firstMove, turn.playedTiles, graph);
}

int wordStartSquare(const std::array<BoardCell, SquareCount>& board, const FoundMove& move)
{
    const int first = move.startSquare();
    switch (move.direction) {
    case MoveDirection::Across: return runStart(board, first, 1);
    case MoveDirection::Down: return runStart(board, first, BoardSize);
    case MoveDirection::Single: break;
    }
    const bool acrossWord = (columnOf(first) > 0 && committedAt(board, first - 1))
                            || (columnOf(first) < BoardSize - 1 && committedAt(board, first + 1));
    return acrossWord ? runStart(board, first, 1) : runStart(board, first, BoardSize);
}

}  // namespace tessimo
