/*
 * Sets each turn of a game against the move finder's best move for the rack, and adds the turns up
 * per player. A played move is rebuilt as a scratch Position and read by readMove, the same
 * reading the finder's candidates get, so both are scored alike; rankMoves with no limit gives the
 * list that yields the best move, the placement count and the rank. PlayerTotals then takes one
 * TurnAnalysis a turn.
 */
#include "core/rules/moveanalysis.h"

#include <algorithm>
#include <cmath>

#include "core/rules/moveplan.h"
#include "core/words/wordfiles.h"

namespace tessimo {

namespace {

std::optional<MoveDirection> directionOf(const std::vector<PlacedTile>& tiles)
{
    // Tiles come sorted by square; a single tile has no line of its own, and gaps between tiles
    // are left for readMove to judge.
    if (tiles.size() == 1)
        return MoveDirection::Single;
    const auto all = [&](auto sameLine) {
        return std::all_of(tiles.begin(), tiles.end(), [&](const PlacedTile& tile) {
            return sameLine(tile.square) == sameLine(tiles.front().square);
        });
    };
    if (all(rowOf))
        return MoveDirection::Across;
    if (all(columnOf))
        return MoveDirection::Down;
    return std::nullopt;
}

// Joker marks are ignored, as rankMoves already keeps only one of the lays that differ by them
// alone.
bool sameSquaresAndLetters(const FoundMove& move, const std::vector<PlacedTile>& tiles)
{
    return std::equal(move.tiles.begin(), move.tiles.end(), tiles.begin(), tiles.end(),
                      [](const PlacedTile& a, const PlacedTile& b) {
                          return a.square == b.square && a.letter == b.letter;
                      });
}

}  // namespace

std::optional<FoundMove> readPlayedMove(const std::array<BoardCell, SquareCount>& board,
                                        std::vector<PlacedTile> tiles, bool firstMove)
{
    std::sort(tiles.begin(), tiles.end(),
              [](const PlacedTile& a, const PlacedTile& b) { return a.square < b.square; });
    const std::optional<MoveDirection> direction = tiles.empty() ? std::nullopt : directionOf(tiles);
    if (!direction)
        return std::nullopt;
    Position state;
    state.board = board;
    state.turnNumber = firstMove ? 1 : 2;
    // Slot 0 never holds a tile, so the slots start at 1 and each tile's rackIndex is its slot
    // less one; the first-move flag becomes turnNumber 1, and any later move becomes 2.
    state.nextSlot = 1;
    for (const PlacedTile& tile : tiles) {
        state.moveSlots[state.nextSlot] = MoveSlot{tile.letter, tile.square, state.nextSlot - 1, tile.joker};
        ++state.nextSlot;
    }
    // A single tile is read as 'H', as only Down maps to 'V'.
    state.direction = *direction == MoveDirection::Down ? 'V' : 'H';
    const MovePlan plan = readMove(state);
    if (plan.checks.empty())
        return std::nullopt;
    FoundMove move;
    move.tiles = std::move(tiles);
    move.direction = *direction;
    move.points = movePoints(plan, int(move.tiles.size()));
    move.word = std::string(trimBlanks(plan.checks.front().word));
    for (const WordCheck& check : plan.checks)
        move.longestWord = std::max(move.longestWord, int(trimBlanks(check.word).size()));
    return move;
}

int TurnAnalysis::missedPoints() const { return std::max(0, bestPoints() - playedPoints()); }

TurnAnalysis analyseTurn(const std::array<BoardCell, SquareCount>& board, std::string_view rack,
                         bool firstMove, std::vector<PlacedTile> playedTiles, const WordGraph& graph)
{
    TurnAnalysis turn;
    const std::vector<FoundMove> ranked =
        rankMoves(findMoves(board, rackTiles(rack), firstMove, graph), -1);
    if (!ranked.empty())
        turn.best = ranked.front();
    turn.placements = int(ranked.size());
    turn.sevenTilesPossible = std::any_of(ranked.begin(), ranked.end(), [](const FoundMove& move) {
        return move.tiles.size() == std::size_t(RackSize);
    });
    if (playedTiles.empty())
        return turn;
    turn.played = readPlayedMove(board, playedTiles, firstMove);
    if (!turn.played) {
        // Not a move the game could have accepted (a damaged record): kept, worth nothing.
        turn.played = FoundMove{std::move(playedTiles), MoveDirection::Single, 0, "", 0};
    }
    const int points = turn.played->points;
    // Example: a played move worth 20 against ranked points 30, 25, 20, 20 gives rank 3: equal
    // points share a rank.
    turn.rank = 1 + int(std::count_if(ranked.begin(), ranked.end(),
                                      [&](const FoundMove& move) { return move.points > points; }));
    const bool listed = std::any_of(ranked.begin(), ranked.end(), [&](const FoundMove& move) {
        return sameSquaresAndLetters(move, turn.played->tiles);
    });
    // The move played always counts among the placements, even when the search did not list it.
    if (!listed)
        ++turn.placements;
    return turn;
}

void PlayerTotals::add(const TurnAnalysis& turn)
{
    ++turns;
    playedPoints += turn.playedPoints();
    // Taking the larger of the two keeps playedPoints from exceeding bestPoints, so
    // efficiencyPercent stays at 100 or below.
    bestPoints += std::max(turn.bestPoints(), turn.playedPoints());
    sevenTilesFound += turn.sevenTilesPlayed() ? 1 : 0;
    sevenTilesMissed += turn.sevenTilesMissed() ? 1 : 0;
}

int PlayerTotals::efficiencyPercent() const
{
    if (bestPoints == 0)
        return 100;
    // Example: 150 played of 200 gives 75; 1 of 3 gives 33.3, rounded to 33.
    return int(std::lround(100.0 * playedPoints / bestPoints));
}

}  // namespace tessimo
