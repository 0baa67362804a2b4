// A whole game analysed: each turn's board rebuilt from the moves before it, the first move
// known after passes, and the sheet in the players' words, as the text file gives it.
#include <gtest/gtest.h>

#include "core/game/analysissheet.h"
#include "core/game/gameanalysis.h"
#include "support/boardpicture.h"

using namespace tessimo;
using namespace tessimo::testing;

namespace {

// Marie lays SET from H6, the computer (rack Q) has no move and passes, Marie lays S under the E
// (ES down, on the double-word square I7).
std::vector<PlayedTurn> threeTurns()
{
    return {
        {0, "ES*....", {{110, 'S', false}, {111, 'E', false}, {112, 'T', true}}},
        {1, "Q......", {}},
        {0, "S......", {{126, 'S', false}}},
    };
}

GameAnalysis analysedThreeTurns()
{
    GameAnalysis analysis = gameAnalysisOf(threeTurns(), {"Marie", "Tessimo"}, {false, true}, 2);
    const WordGraph graph = WordGraph::fromWords({"ES", "ET", "TE", "EST", "SET", "TES"});
    for (AnalysedTurn& turn : analysis.turns)
        analyseTurnOf(turn, graph);
    return analysis;
}

}  // namespace

TEST(GameAnalysis, RebuildsEachBoardFromTheMovesBefore)
{
    const std::vector<PlayedTurn> turns = {
        {1, "Q......", {}},   // a pass before any move: the next move is still the first
        {0, "ES*....", {{110, 'S', false}, {111, 'E', false}, {112, 'T', true}}},
        {1, "S......", {{126, 'S', false}}},
    };
    const GameAnalysis analysis = gameAnalysisOf(turns, {"Un", "Deux"}, {false, false}, 2);
    ASSERT_EQ(analysis.turns.size(), 3u);
    EXPECT_TRUE(analysis.turns[0].firstMove);
    EXPECT_TRUE(analysis.turns[1].firstMove);
    EXPECT_FALSE(analysis.turns[2].firstMove);
    EXPECT_TRUE(analysis.turns[1].board[112].isFree);
    EXPECT_EQ(analysis.turns[2].board[112].letter, 'T');
    EXPECT_TRUE(analysis.turns[2].jokers[112]);
    EXPECT_FALSE(analysis.turns[2].jokers[111]);
    EXPECT_TRUE(analysis.turns[2].board[126].isFree);
    EXPECT_EQ(analysis.finalBoard[126].letter, 'S');
    EXPECT_EQ(analysis.turns[2].number, 3);
    EXPECT_FALSE(analysis.complete());
}

TEST(GameAnalysis, WordsStartWhereTheirFirstLetterLies)
{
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
    EXPECT_EQ(rankText(1, 1), "1er sur 1 coup");
    EXPECT_EQ(rankText(1, 26), "1er sur 26 coups");
    EXPECT_EQ(rankText(3, 412), "3e sur 412 coups");
}

// The text file as a player reads it: passes, a rack without a move, a joker, a computer.
TEST(AnalysisSheet, TextFileListsEveryTurnAndTheTotals)
{
    const GameAnalysis analysis = analysedThreeTurns();
    EXPECT_TRUE(analysis.complete());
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
    const SheetRow pass = sheetRow(analysis, analysis.turns[1]);
    EXPECT_EQ(pass.rank, "-");
    EXPECT_EQ(pass.bestPoints, "-");
}
