// A whole game analysed from its record: each turn's board rebuilt from the entries before it,
// the first move known after passes, and the sheet in the players' words, as the text file
// gives it.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <iostream>
#include <random>

#include "core/game/analysissheet.h"
#include "core/game/computerplayer.h"
#include "core/game/gameanalysis.h"
#include "support/boardpicture.h"
#include "support/bruteforcemoves.h"
#include "support/computergames.h"
#include "support/fakeplayers.h"
#include "support/frenchwords.h"
#include "support/handrecords.h"

using namespace tessimo;
using namespace tessimo::testing;

namespace {

// Marie lays SET from H6, the computer (rack Q) has no move and passes, Marie lays S under the E
// (ES down, on the double-word square I7).
GameRecord threeTurns()
{
    // Squares count along rows of fifteen, so 110 to 112 are H6 to H8 and 126 lies one row below
    // 111; each laid tile is square, letter and joker flag, and the T is flagged because the
    // rack's '*' stands for it.
    return recordByHand({{0, "ES*....", {{110, 'S', false}, {111, 'E', false}, {112, 'T', true}}},
                         {1, "Q......", {}},
                         {0, "S......", {{126, 'S', false}}}},
                        {{{"Marie"}, {"Tessimo", PlayerKind::Computer, 3}}});
}

// The sheet test's expected text depends on this exact word list: "1er sur 30 coups" counts the
// placements these six words allow from ES*, so any word added or removed here changes that line.
GameAnalysis analysedThreeTurns()
{
    GameAnalysis analysis = gameAnalysisOf(threeTurns());
    const WordGraph graph = WordGraph::fromWords({"ES", "ET", "TE", "EST", "SET", "TES"});
    // Each turn is analysed on its own from the board it was rebuilt with; complete() turns true
    // only once every turn has been through analyseTurnOf, as the two tests below show (false
    // before, true after).
    for (AnalysedTurn& turn : analysis.turns)
        analyseTurnOf(turn, graph);
    return analysis;
}

}  // namespace

TEST(GameAnalysis, RebuildsEachBoardFromTheRecordBefore)
{
    // The pass comes first, so the second entry is still a first move: firstMove is true for turns
    // 0 and 1 and false only for turn 2.
    GameRecord record = recordByHand({{1, "Q......", {}},   // a pass before any move: the next is still the first
                                      {0, "ES*....", {{110, 'S', false}, {111, 'E', false}, {112, 'T', true}}},
                                      {1, "S......", {{126, 'S', false}}}},
                                     {{{"Un"}, {"Deux"}}});
    // Draws and the end's adjustment are no turns.
    record.entries.insert(record.entries.begin(), RecordEntry{EntryKind::Draw, 0, "", "ES*"});
    // A Draw at the front and an Adjustment at the end must leave exactly three turns, one per
    // Move or Pass entry.
    record.entries.push_back(RecordEntry{EntryKind::Adjustment, 0, "", "", {}, {}, -3, 3});
    record.rules = RuleSet::Club;
    const GameAnalysis analysis = gameAnalysisOf(record);
    ASSERT_EQ(analysis.turns.size(), 3u);
    EXPECT_EQ(analysis.names[1], "Deux");
    // "Deux" is given without a PlayerKind, so it is not counted as a computer.
    EXPECT_FALSE(analysis.computers[1]);
    EXPECT_EQ(analysis.turns[1].rules, RuleSet::Club);
    EXPECT_EQ(analysis.turns[2].rack, "S......");
    EXPECT_TRUE(analysis.turns[0].firstMove);
    EXPECT_TRUE(analysis.turns[1].firstMove);
    EXPECT_FALSE(analysis.turns[2].firstMove);
    // A turn's board is the position before its own move, so turn 1 still has H8 free while turn 2
    // holds the joker T; the last move shows only in finalBoard.
    EXPECT_TRUE(analysis.turns[1].board[112].isFree);
    EXPECT_EQ(analysis.turns[2].board[112].letter, 'T');
    EXPECT_TRUE(analysis.turns[2].board[112].isJoker);
    EXPECT_FALSE(analysis.turns[2].board[111].isJoker);
    EXPECT_TRUE(analysis.turns[2].board[126].isFree);
    EXPECT_EQ(analysis.finalBoard[126].letter, 'S');
    // Turn numbers count from 1 and include passes.
    EXPECT_EQ(analysis.turns[2].number, 3);
    EXPECT_FALSE(analysis.complete());
}

// Computer-against-computer games analysed from their records alone: each turn's board and rack
// are those the mover had, the best move is the hint's first move there, and the move played
// is among the finder's moves with the points VALIDER committed. The suite plays a few dozen
// games; TESSIMO_ANALYSIS_GAMES=300 plays hundreds (a game costs about 70 ms).
TEST(GameAnalysis, ComputerGamesAgreeWithTheHint)
{
    const char* asked = std::getenv("TESSIMO_ANALYSIS_GAMES");
    // A value that atoi cannot read gives 0, which max raises to one game; with no variable set
    // the suite plays 30.
    const unsigned GameCount = asked ? unsigned(std::max(1, std::atoi(asked))) : 30;
    const std::vector<std::string> words = sampledFrenchWords(7, 6);
    TempWordFolder folder;
    folder.add(words);
    const WordFiles files(folder.path());
    const WordGraph graph = WordGraph::fromFolder(folder.path());
    int moves = 0, passes = 0, jokerMoves = 0, sevenTileMoves = 0;
    // The seed drives both the game's random source and the two computers, so a failure reported
    // as "game N" can be replayed alone.
    for (unsigned seed = 0; seed < GameCount; ++seed) {
        BruteForcePlayers players;
        Game game(players, players, files);
        // The generator is moved into the lambda and kept there (mutable), so each game draws from
        // its own stream seeded once.
        game.setRandomSource([random = std::mt19937(seed)]() mutable {
            return std::uniform_real_distribution<double>(0, 1)(random);
        });
        game.startGame(2, "Un", "Deux");
        // The second level is offset by 3 modulo 5, so the two computers in a game never share a
        // level.
        std::array<ComputerPlayer, 2> computers{
            {{ComputerLevels[seed % 5], seed, 0}, {ComputerLevels[(seed + 3) % 5], seed + 7, 1}}};
        struct MoveStart {
            int player;
            Position position;
            std::vector<FoundMove> hint;
        };
        std::vector<MoveStart> starts;
        // At each move start the live position and the hint's best move are saved before the
        // computer acts, giving the reference the record-based analysis must reproduce.
        playComputerGame(game, graph, computers, [&](int player) {
            starts.push_back({player, game.position(), hintMoves(game, graph, 1)});
            return true;
        });

        GameAnalysis analysis = gameAnalysisOf(game.record());
        // Only Move and Pass entries become turns, so this list lines up index for index with
        // analysis.turns.
        std::vector<const RecordEntry*> entries;
        for (const RecordEntry& entry : game.record().entries)
            if (entry.kind == EntryKind::Move || entry.kind == EntryKind::Pass)
                entries.push_back(&entry);
        ASSERT_EQ(analysis.turns.size(), entries.size());
        // The game may stop on a fourth pass in a row, after its move began.
        ASSERT_GE(starts.size(), analysis.turns.size());
        // One extra start is allowed for a move begun and then cut short by the fourth pass in a
        // row.
        ASSERT_LE(starts.size(), analysis.turns.size() + 1);
        for (std::size_t t = 0; t < analysis.turns.size(); ++t) {
            AnalysedTurn& turn = analysis.turns[t];
            const MoveStart& start = starts[t];
            const RecordEntry& entry = *entries[t];
            SCOPED_TRACE("game " + std::to_string(seed) + " turn " + std::to_string(turn.number));
            ASSERT_EQ(turn.board, start.position.board);
            ASSERT_EQ(turn.player, start.player);
            // The seat's rack is a container of tiles, turned into a string to compare with the
            // turn's rack text.
            ASSERT_EQ(turn.rack, std::string(start.position.seats[std::size_t(turn.player)].rack.begin(),
                                             start.position.seats[std::size_t(turn.player)].rack.end()));
            // firstMove follows the live turn number, not the turn's index, so passes before the
            // first move leave it true.
            ASSERT_EQ(turn.firstMove, start.position.turnNumber == 1);
            analyseTurnOf(turn, graph);
            const TurnAnalysis& done = *turn.analysis;
            // A best move exists exactly when the hint found one; when it does, tiles and points
            // must match the hint's first move.
            ASSERT_EQ(done.best.has_value(), !start.hint.empty());
            if (done.best) {
                EXPECT_EQ(done.best->tiles, start.hint.front().tiles);
                EXPECT_EQ(done.best->points, start.hint.front().points);
            }
            EXPECT_EQ(done.passed(), entry.kind == EntryKind::Pass);
            if (done.passed()) {
                ++passes;
                // A pass has no place in the ranking, so its rank is 0.
                EXPECT_EQ(done.rank, 0);
                continue;
            }
            ++moves;
            jokerMoves += std::any_of(entry.laid.begin(), entry.laid.end(), [](const LaidTile& tile) { return tile.joker; });
            sevenTileMoves += done.sevenTilesPlayed() ? 1 : 0;
            EXPECT_EQ(done.playedPoints(), entry.points);
            // The move finder is run again on the rebuilt board; the played tiles may be recorded
            // in another order than the finder's, hence the permutation check with equal points.
            const std::vector<FoundMove> found =
                findMoves(turn.board, rackTiles(turn.rack), turn.firstMove, graph);
            EXPECT_TRUE(std::any_of(found.begin(), found.end(), [&](const FoundMove& move) {
                return move.points == entry.points
                       && std::is_permutation(move.tiles.begin(), move.tiles.end(), turn.playedTiles.begin(),
                                              turn.playedTiles.end());
            })) << done.played->word;
            EXPECT_GE(done.rank, 1);
            // A played move ranks from 1 up to the number of placements the analysis counted.
            EXPECT_LE(done.rank, done.placements);
        }
    }
    // The games went through what the analysis must handle.
    EXPECT_GE(moves, int(GameCount) * 10);
    EXPECT_GE(passes, 1);
    EXPECT_GE(jokerMoves, int(GameCount) / 10);
    std::cout << GameCount << " games: " << moves << " moves (" << jokerMoves << " with a joker, "
              << sevenTileMoves << " of seven tiles), " << passes << " passes\n";
}

TEST(GameAnalysis, WordsStartWhereTheirFirstLetterLies)
{
    // Row H (index 7) holds E on H8 and T on H9, that is squares 112 and 113.
    const Position state = stateFromPicture({
        "...............", "...............", "...............", "...............",
        "...............", "...............", "...............", ".......ET......",
        "...............", "...............", "...............", "...............",
        "...............", "...............", "..............."});
    struct Case {
        const char* name;
        FoundMove move;
        const char* start;
    };
    // For 114 alone the word is ETS across from H8; for 127 alone it runs down from the E at H8;
    // for 111 alone the word SET begins at the new tile, H7, so a single tile's start depends on
    // which word it forms.
    const Case cases[] = {
        {"tiles after a committed word", {{{114, 'T', false}, {115, 'E', false}}, MoveDirection::Across}, "H8"},
        {"tiles under a committed letter", {{{127, 'S', false}, {142, 'T', false}}, MoveDirection::Down}, "H8"},
        {"a lone tile ending a word across", {{{114, 'S', false}}, MoveDirection::Single}, "H8"},
        {"a lone tile under a letter", {{{127, 'S', false}}, MoveDirection::Single}, "H8"},
        {"a lone tile before a word", {{{111, 'S', false}}, MoveDirection::Single}, "H7"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(squareName(wordStartSquare(state.board, c.move)), c.start) << c.name;
}

TEST(AnalysisSheet, RanksInFrench)
{
    // "1er" is used only for rank 1 and "e" otherwise; "coup" stays singular for a single
    // placement.
    EXPECT_EQ(rankText(1, 1), "1er sur 1 coup");
    EXPECT_EQ(rankText(1, 26), "1er sur 26 coups");
    EXPECT_EQ(rankText(3, 412), "3e sur 412 coups");
}

// The text file as a player reads it: passes, a rack without a move, a joker, a computer.
TEST(AnalysisSheet, TextFileListsEveryTurnAndTheTotals)
{
    const GameAnalysis analysis = analysedThreeTurns();
    EXPECT_TRUE(analysis.complete());
    // Totals add played points against best points: Marie 6 + 4 = 10 of 10, so 100 %; the
    // computer's 0 of 0 is also printed as 100 %, and points lost are 0 wherever played equals
    // best.
    EXPECT_EQ(analysisText(analysis),
              "Analyse de la partie\n"
              "Joueurs : Marie, Tessimo (ordinateur)\n"
              "\n"
              "Tour 1 - Marie - tirage ES*\n"
              "  jou\xC3\xA9 : SET H6 horizontal, 6 points, 1er sur 30 coups\n"
              "  meilleur : EST F8 vertical, 6 points\n"
              "  points perdus : 0\n"
              "\n"
              "Tour 2 - Tessimo (ordinateur) - tirage Q\n"
              "  jou\xC3\xA9 : passe\n"
              "  meilleur : aucun coup\n"
              "  points perdus : 0\n"
              "\n"
              "Tour 3 - Marie - tirage S\n"
              "  jou\xC3\xA9 : ES H7 une lettre, 4 points, 1er sur 1 coup\n"
              "  meilleur : ES H7 une lettre, 4 points\n"
              "  points perdus : 0\n"
              "\n"
              "Totaux\n"
              "Marie : 10 points sur 10, efficacit\xC3\xA9 100 %, coups de sept lettres trouv\xC3\xA9s 0, manqu\xC3\xA9s 0\n"
              "Tessimo (ordinateur) : 0 points sur 0, efficacit\xC3\xA9 100 %, coups de sept lettres trouv\xC3\xA9s 0, manqu\xC3\xA9s 0\n");
    // The sheet row for a pass shows "-" for both rank and best points, not 0.
    const SheetRow pass = sheetRow(analysis, analysis.turns[1]);
    EXPECT_EQ(pass.rank, "-");
    EXPECT_EQ(pass.bestPoints, "-");
}
