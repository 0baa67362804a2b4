// A turn set against the best move of the rack: the best by the hint's ranking, the points
// missed, the rank among distinct placements with ties in the played move's favour, seven-tile
// moves; and the totals of a player's turns. Small word lists, so that every placement can be
// counted by hand on the board's premiums.
#include <gtest/gtest.h>

#include <algorithm>
#include <random>

#include "core/game/computerplayer.h"
#include "core/rules/moveanalysis.h"
#include "core/words/wordgraph.h"
#include "support/boardpicture.h"
#include "support/bruteforcemoves.h"
#include "support/computergames.h"
#include "support/fakeplayers.h"
#include "support/frenchwords.h"

using namespace tessimo;
using namespace tessimo::testing;

namespace {

constexpr bool FirstMove = true;

std::array<BoardCell, SquareCount> emptyBoard()
{
    Position state;
    return state.board;
}

// Tiles laid along row H (squares 105..119) from column `column` (1 for H1).
std::vector<PlacedTile> acrossRowH(int column, std::string_view letters, std::vector<int> jokerAt = {})
{
    std::vector<PlacedTile> tiles;
    for (std::size_t i = 0; i < letters.size(); ++i) {
        const bool joker = std::find(jokerAt.begin(), jokerAt.end(), int(i)) != jokerAt.end();
        tiles.push_back({7 * BoardSize + column - 1 + int(i), letters[i], joker});
    }
    return tiles;
}

// Tiles laid down column 8 from row `row` (0 for A8).
std::vector<PlacedTile> downColumn8(int row, std::string_view letters)
{
    std::vector<PlacedTile> tiles;
    for (std::size_t i = 0; i < letters.size(); ++i)
        tiles.push_back({(row + int(i)) * BoardSize + 7, letters[i], false});
    return tiles;
}

}  // namespace

// First move, rack E T S, words ET TE EST SET TES: each three-letter word fits three ways
// across row H and three ways down column 8 (6 points, the centre doubling), each two-letter
// word two ways each (4 points): 18 + 8 placements, no premium within reach.
TEST(MoveAnalysis, RanksThePlayedMoveAmongPlacementsWithTiesInItsFavour)
{
    const WordGraph graph = WordGraph::fromWords({"ET", "TE", "EST", "SET", "TES"});
    struct Case {
        const char* name;
        std::vector<PlacedTile> played;
        int points, rank, missed;
    };
    const Case cases[] = {
        {"a best move ties with 17 others and ranks first", acrossRowH(6, "SET"), 6, 1, 0},
        {"a two-letter word comes after the 18 worth more", acrossRowH(8, "TE"), 4, 19, 2},
        {"the tiles may come in any order", {{113, 'E', false}, {112, 'T', false}}, 4, 19, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const TurnAnalysis turn = analyseTurn(emptyBoard(), "ETS", FirstMove, c.played, graph);
        ASSERT_TRUE(turn.played);
        EXPECT_EQ(turn.played->points, c.points);
        EXPECT_EQ(turn.rank, c.rank);
        EXPECT_EQ(turn.placements, 26);
        EXPECT_EQ(turn.missedPoints(), c.missed);
        EXPECT_FALSE(turn.passed());
    }
    // The hint's first: the most points, then the lowest start square (F8 down before H6 across),
    // then the word.
    const TurnAnalysis turn = analyseTurn(emptyBoard(), "ETS", FirstMove, {}, graph);
    ASSERT_TRUE(turn.best);
    EXPECT_EQ(turn.best->points, 6);
    EXPECT_EQ(squareName(turn.best->startSquare()), "F8");
    EXPECT_EQ(turn.best->direction, MoveDirection::Down);
    EXPECT_EQ(turn.best->word, "EST");
}

// A pass scores nothing against the best move and has no rank; a rack without any move has no
// best move and misses nothing.
TEST(MoveAnalysis, PassCountsNothingAgainstTheBestMove)
{
    const WordGraph graph = WordGraph::fromWords({"ET", "TE", "EST", "SET", "TES"});
    const TurnAnalysis pass = analyseTurn(emptyBoard(), "ETS", FirstMove, {}, graph);
    EXPECT_TRUE(pass.passed());
    EXPECT_EQ(pass.playedPoints(), 0);
    EXPECT_EQ(pass.rank, 0);
    EXPECT_EQ(pass.placements, 26);
    EXPECT_EQ(pass.missedPoints(), 6);

    const TurnAnalysis stuck = analyseTurn(emptyBoard(), "QWX", FirstMove, {}, graph);
    EXPECT_FALSE(stuck.best);
    EXPECT_EQ(stuck.placements, 0);
    EXPECT_EQ(stuck.missedPoints(), 0);
}

// ARTISTE across from H5 covers both double-letter squares of row H (H5 and H11):
// (7 + 2) x 2 + 50 = 68, the only placement worth that much; down from E8 it covers neither
// (D8 and L8): 64; every other placement covers one (66, twelve of them); ET is worth 4.
TEST(MoveAnalysis, SevenTileMovesFoundAndMissed)
{
    const WordGraph graph = WordGraph::fromWords({"ARTISTE", "ET"});
    struct Case {
        const char* name;
        const char* rack;
        std::vector<PlacedTile> played;
        int points, rank;
        bool found, missed;
    };
    const Case cases[] = {
        {"the seven tiles laid on both premiums", "ARTISTE", acrossRowH(5, "ARTISTE"), 68, 1, true, false},
        {"the seven tiles with a joker as the second T", "ARTIS*E", acrossRowH(5, "ARTISTE", {5}), 68, 1, true, false},
        {"seven tiles laid off the premiums", "ARTISTE", downColumn8(4, "ARTISTE"), 64, 14, true, false},
        {"a two-letter word when seven tiles fitted", "ARTISTE", acrossRowH(8, "ET"), 4, 15, false, true},
        {"a pass when seven tiles fitted", "ARTISTE", {}, 0, 0, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const TurnAnalysis turn = analyseTurn(emptyBoard(), c.rack, FirstMove, c.played, graph);
        EXPECT_EQ(turn.playedPoints(), c.points);
        EXPECT_EQ(turn.rank, c.rank);
        EXPECT_EQ(turn.placements, 18);   // 7 + 7 for ARTISTE, 2 + 2 for ET
        EXPECT_TRUE(turn.sevenTilesPossible);
        EXPECT_EQ(turn.sevenTilesPlayed(), c.found);
        EXPECT_EQ(turn.sevenTilesMissed(), c.missed);
        ASSERT_TRUE(turn.best);
        EXPECT_EQ(turn.best->points, 68);
        EXPECT_EQ(squareName(turn.best->startSquare()), "H5");
    }
}

// A later move: ET on H8-H9, one S in the rack. S before it (SET) and after it (ETS) are worth
// 3, S under the E (ES, down) 2. A lone tile is named "single"; equal points go to the lower
// square.
TEST(MoveAnalysis, LaterMoveWithASingleTile)
{
    const Position state = stateFromPicture({
        "...............", "...............", "...............", "...............",
        "...............", "...............", "...............", ".......ET......",
        "...............", "...............", "...............", "...............",
        "...............", "...............", "..............."});
    const WordGraph graph = WordGraph::fromWords({"ET", "ES", "ETS", "SET"});
    const TurnAnalysis turn = analyseTurn(state.board, "S", !FirstMove, {{127, 'S', false}}, graph);
    ASSERT_TRUE(turn.played && turn.best);
    EXPECT_EQ(turn.played->word, "ES");
    EXPECT_EQ(turn.played->direction, MoveDirection::Single);
    EXPECT_EQ(turn.playedPoints(), 2);
    EXPECT_EQ(turn.rank, 3);
    EXPECT_EQ(turn.placements, 3);
    EXPECT_EQ(turn.best->word, "SET");
    EXPECT_EQ(squareName(turn.best->startSquare()), "H7");
    EXPECT_EQ(turn.missedPoints(), 1);
}

// A word the player added during the game may be missing from the graph the analysis uses: the
// move is still read and scored, counted among the placements, and misses nothing.
TEST(MoveAnalysis, PlayedWordUnknownToTheGraphIsStillCounted)
{
    const WordGraph graph = WordGraph::fromWords({"ET", "TE"});
    const TurnAnalysis turn = analyseTurn(emptyBoard(), "ETS", FirstMove, acrossRowH(8, "SET"), graph);
    ASSERT_TRUE(turn.played);
    EXPECT_EQ(turn.played->word, "SET");
    EXPECT_EQ(turn.playedPoints(), 6);
    EXPECT_EQ(turn.rank, 1);
    EXPECT_EQ(turn.placements, 9);
    EXPECT_EQ(turn.bestPoints(), 4);
    EXPECT_EQ(turn.missedPoints(), 0);
    PlayerTotals totals;
    totals.add(turn);
    EXPECT_EQ(totals.efficiencyPercent(), 100);
}

TEST(MoveAnalysis, TotalsAddPointsAndSevenTileMovesPerPlayer)
{
    const auto turnOf = [](int played, int best, int tiles, bool sevenPossible) {
        TurnAnalysis turn;
        if (tiles > 0)
            turn.played = FoundMove{std::vector<PlacedTile>(std::size_t(tiles)), MoveDirection::Across, played, "", 0};
        turn.best = FoundMove{{}, MoveDirection::Across, best, "", 0};
        turn.sevenTilesPossible = sevenPossible;
        return turn;
    };
    PlayerTotals totals;
    EXPECT_EQ(totals.efficiencyPercent(), 100);   // nothing to miss yet
    totals.add(turnOf(20, 30, 3, false));
    totals.add(turnOf(0, 10, 0, true));            // a pass where seven tiles fitted
    totals.add(turnOf(70, 70, 7, true));
    totals.add(turnOf(12, 89, 4, true));
    EXPECT_EQ(totals.turns, 4);
    EXPECT_EQ(totals.playedPoints, 102);
    EXPECT_EQ(totals.bestPoints, 199);
    EXPECT_EQ(totals.efficiencyPercent(), 51);      // 51.26 %
    EXPECT_EQ(totals.sevenTilesFound, 1);
    EXPECT_EQ(totals.sevenTilesMissed, 2);
    totals.add(turnOf(1, 1, 2, false));
    EXPECT_EQ(totals.efficiencyPercent(), 52);      // 51.5 % rounds up
}

// In computer games, every move read back from the board before it scores what VALIDER
// committed, is among the finder's moves with those points, and ranks within the placements.
TEST(MoveAnalysis, MovesOfComputerGamesReadAsValiderScoredThem)
{
    const std::vector<std::string> words = sampledFrenchWords(8, 4);
    TempWordFolder folder;
    folder.add(words);
    const WordFiles files(folder.path());
    const WordGraph graph = WordGraph::fromFolder(folder.path());
    int moves = 0, passes = 0, jokers = 0;
    for (unsigned seed = 0; seed < 12; ++seed) {
        BruteForcePlayers players;
        Game game(players, players, files);
        game.setRandomSource([random = std::mt19937(seed)]() mutable {
            return std::uniform_real_distribution<double>(0, 1)(random);
        });
        game.startGame(2, "Un", "Deux");
        std::array<ComputerPlayer, 2> computers{
            {{ComputerLevels[seed % 5], seed, 0}, {ComputerLevels[(seed + 2) % 5], seed + 9, 1}}};
        std::array<BoardCell, SquareCount> board{};
        std::string rack;
        bool firstMove = false;
        std::size_t sheetLines = 0;
        const auto checkLastTurn = [&] {
            if (game.scoreSheet().size() == sheetLines)
                return;
            const SheetLine& line = game.scoreSheet().at(sheetLines++);
            std::vector<PlacedTile> laid;
            if (!line.passed)
                for (const int square : game.lastMoveSquares())
                    laid.push_back({square, game.position().board[std::size_t(square)].letter, game.isJoker(square)});
            jokers += std::any_of(laid.begin(), laid.end(), [](const PlacedTile& t) { return t.joker; });
            const TurnAnalysis turn = analyseTurn(board, rack, firstMove, laid, graph);
            EXPECT_EQ(turn.playedPoints(), line.points);
            EXPECT_EQ(turn.passed(), line.passed);
            EXPECT_LE(turn.playedPoints(), turn.bestPoints());
            if (line.passed) {
                ++passes;
                return;
            }
            ++moves;
            const std::vector<FoundMove> found = findMoves(board, rack, firstMove, graph);
            EXPECT_TRUE(std::any_of(found.begin(), found.end(), [&](const FoundMove& move) {
                return move.points == line.points && move.tiles.size() == laid.size()
                       && std::is_permutation(move.tiles.begin(), move.tiles.end(), laid.begin());
            })) << turn.played->word;
            EXPECT_GE(turn.rank, 1);
            EXPECT_LE(turn.rank, turn.placements);
        };
        playComputerGame(game, graph, computers, [&](int player) {
            checkLastTurn();
            board = game.position().board;
            rack = rackTiles(std::string(game.rack(player).slots.begin(), game.rack(player).slots.end()));
            firstMove = game.position().turnNumber == 1;
            return true;
        });
        checkLastTurn();
    }
    EXPECT_GE(moves, 12 * 15);
    EXPECT_GE(jokers, 5);
}
