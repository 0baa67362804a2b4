// The turn engine: draws, laying and taking back, VALIDER, commits, passes and hand-overs.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "support/fakeplayers.h"
#include "support/gamedeal.h"
#include "core/game/game.h"

namespace tessimo {
namespace {

using testing::RecordingPlayers;
using testing::startDealt;
using testing::TempWordFolder;
using Log = std::vector<std::string>;

// Members are built in declaration order: the folder exists before the word files use its path,
// and the recording players exist before the game takes references to them for both seats.
class GameTest : public ::testing::Test {
protected:
    TempWordFolder folder;
    WordFiles words{folder.path()};
    RecordingPlayers players;
    Game game{players, players, words};

    // A failed ASSERT in this helper returns only from the helper, and the test goes on.
    void lay(int player, const std::vector<std::pair<int, int>>& slotsAndSquares)
    {
        for (const auto& [slot, square] : slotsAndSquares) {
            ASSERT_TRUE(game.beginDrag(player, slot));
            game.dropTile(player, slot, square);
        }
    }
    // Empty slots read as '.'.
    std::string rackOf(int player) const
    {
        const auto& slots = game.rack(player).slots;
        return std::string(slots.begin(), slots.end());
    }
};

TEST_F(GameTest, ANewGameStartsFromAFreshState)
{
    startDealt(game, 1, "CHATEAU");
    const Position& state = game.position();
    EXPECT_EQ(state.turnNumber, 1);
    EXPECT_EQ(state.nextSlot, 1);
    EXPECT_TRUE(std::all_of(state.board.begin(), state.board.end(), [](const BoardCell& c) { return c.isFree; }));
    EXPECT_EQ(state.phase, Phase::Laying);
    EXPECT_EQ(game.centreTooltip(), "Commencez ici.");
    // A zero score reads "000", while other scores are padded with spaces, like " 24".
    EXPECT_EQ(game.rack(0).scoreText(), "000");
    EXPECT_EQ(game.rack(0).caption, "Alice");
}

TEST_F(GameTest, OnePlayerSeventhDrawHidesTheBag)
{
    game.fixNextDeal(testing::dealStartingWith("CHATEAU"));
    game.startGame(1, "Alice", "");
    // Starting a game makes player 0 active and shows the bag to be drawn.
    EXPECT_EQ(players.log, (Log{"active 0", "bag shown"}));
    EXPECT_EQ(game.bag().countText, "102");
    players.clearLog();
    for (int button = 0; button < 7; ++button)
        game.clickBagButton(button);
    EXPECT_EQ(players.log.back(), "bag hidden");
    // Read from the entries: button 6 drew U into player 0's slot 6, leaving 102 − 7 = 95 tiles.
    EXPECT_EQ(players.log[6], "drawn 6 U 0 6 95");
    EXPECT_EQ(rackOf(0), "CHATEAU");
    EXPECT_EQ(game.bag().countText, " 95");
    EXPECT_FALSE(game.bag().inBag[3]);
}

TEST_F(GameTest, TwoPlayersDealHandsOverWithOneAnnouncement)
{
    game.fixNextDeal(testing::dealStartingWith("CHATEAU"));
    game.startGame(2, "Alice", "Bob");
    players.clearLog();
    for (int button = 0; button < 14; ++button)
        game.clickBagButton(button);
    // The hand-over comes after player 0's seventh draw and before player 1's first, which goes
    // into slot 0.
    const Log expectedTail{"drawn 6 U 0 6 95", "active 1", "announce Bob,\r\n\r\nà toi de\r\nde jouer.",
                           "drawn 7 A 1 0 94"};
    EXPECT_TRUE(std::search(players.log.begin(), players.log.end(), expectedTail.begin(),
                            expectedTail.end()) != players.log.end());
    EXPECT_EQ(Log(players.log.end() - 3, players.log.end()),
              (Log{"drawn 13 A 1 6 88", "active 0", "bag hidden"}));  // seven A follow CHATEAU
    // Only one announcement is made during the whole opening deal.
    EXPECT_EQ(std::count_if(players.log.begin(), players.log.end(),
                            [](const std::string& line) { return line.rfind("announce", 0) == 0; }),
              1);
    EXPECT_EQ(game.activePlayer(), 0);
    EXPECT_EQ(game.bag().countText, " 88");
}

TEST_F(GameTest, WhileTheBagIsShownEveryActionOnlyFocusesIt)
{
    game.startGame(2, "Alice", "Bob");
    game.clickBagButton(0);
    players.clearLog();
    EXPECT_FALSE(game.beginDrag(0, 0));
    game.validate(0);
    game.takeBack(0);
    EXPECT_FALSE(game.requestPassDialog(0));
    EXPECT_FALSE(game.passTurn());
    game.clickBoard();
    // While the bag is shown, each of the six actions only logs "bagfirst".
    EXPECT_EQ(players.log, Log(6, "bagfirst"));
    // The rack that is not enabled takes no input at all.
    EXPECT_FALSE(game.beginDrag(1, 0));
    EXPECT_EQ(players.log.size(), 6u);
}

TEST_F(GameTest, ARefillHandsOverWithTheAnnouncementThenHidesTheBag)
{
    folder.add({"CHAT"});
    startDealt(game, 2, "CHATEAU");
    lay(0, {{0, 109}, {1, 110}, {2, 111}, {3, 112}});
    players.clearLog();
    game.validate(0);
    // C (3) on the double letter at 109 makes 6, plus H 4, A 1 and T 1 makes 12, and the centre's
    // word doubling gives 24.
    EXPECT_EQ(players.log, (Log{"searching", "lookup CHAT last found",
                                "commit 0 [ 24] [Mot compte double]", "bag shown"}));
    players.clearLog();
    // Both opening hands used buttons 0 to 13, so the refill draws from 14.
    for (int button = 14; button < 18; ++button)
        game.clickBagButton(button);
    EXPECT_EQ(Log(players.log.end() - 3, players.log.end()),
              (Log{"active 1",
                   "announce Bob,\r\n\r\nà toi de\r\nde jouer.\r\nPrends ton temps, surtout!",
                   "bag hidden"}));
    EXPECT_EQ(game.position().turnNumber, 2);
}

TEST_F(GameTest, TakingBackBeepsOncePerTileFromTwoTilesOn)
{
    startDealt(game, 1, "CHATEAU");
    lay(0, {{4, 112}});
    players.clearLog();
    game.takeBack(0);
    // A single tile goes back without a beep.
    EXPECT_EQ(players.log, (Log{"takeback 1"}));

    lay(0, {{6, 112}, {0, 113}, {5, 114}});
    players.clearLog();
    game.takeBack(0);
    // Three tiles give one beep each before the take-back is logged.
    EXPECT_EQ(players.log, (Log{"beep", "beep", "beep", "takeback 3"}));
    EXPECT_EQ(rackOf(0), "CHATEAU");
    for (int square : {112, 113, 114}) {
        EXPECT_EQ(game.squareTag(square), '.');
    }
    // nextSlot is back at 1, so the move holds no tiles.
    EXPECT_EQ(game.position().nextSlot, 1);
}

TEST_F(GameTest, AJokerTakenBackIsAJokerAgainAndAsksAgain)
{
    startDealt(game, 1, "*HATEAU");
    players.jokerLetters = {'C'};
    lay(0, {{0, 112}});
    EXPECT_EQ(game.squareTag(112), 'C');
    EXPECT_TRUE(game.position().moveSlots[1].isJoker);
    EXPECT_EQ(rackOf(0)[0], '.');
    game.takeBack(0);
    EXPECT_EQ(rackOf(0)[0], '*');
    // Taken back, the joker loses its letter and its joker flag on the move slot, so laying it
    // again opens the joker window again.
    EXPECT_FALSE(game.position().moveSlots[1].isJoker);
    players.jokerLetters = {'K'};
    lay(0, {{0, 112}});
    EXPECT_EQ(game.squareTag(112), 'K');
}

TEST_F(GameTest, AJokerWithoutALetterAToZIsNotLaid)
{
    startDealt(game, 1, "*HATEAU");
    players.jokerLetters = {'1'};
    players.clearLog();
    lay(0, {{0, 112}});
    // A joker answered with a character outside A–Z is not laid, and nothing is logged.
    EXPECT_EQ(players.log, Log{});
    EXPECT_EQ(rackOf(0)[0], '*');
    EXPECT_EQ(game.squareTag(112), '.');
    EXPECT_EQ(game.position().nextSlot, 1);
}

TEST_F(GameTest, AFirstPlayerPassTakesTheLaidTilesBackToHisOwnRack)
{
    startDealt(game, 2, "CHATEAUMOTSXYZ");
    lay(0, {{0, 111}, {1, 112}});
    players.clearLog();
    ASSERT_TRUE(game.requestPassDialog(0));
    EXPECT_TRUE(game.passTurn());
    // The passing player's laid tiles return to his own rack, with one beep per tile, before the
    // turn goes over.
    EXPECT_EQ(players.log, (Log{"beep", "beep", "takeback 2", "active 1"}));
    EXPECT_EQ(rackOf(0), "CHATEAU");
    EXPECT_EQ(game.squareTag(111), '.');
    // The second player's ANNULER has nothing to take back, and keeps his own rack.
    players.clearLog();
    game.takeBack(1);
    EXPECT_EQ(players.log, (Log{"takeback 0"}));
    EXPECT_EQ(rackOf(1), "MOTSXYZ");
}

TEST_F(GameTest, ASecondPlayerPassBeepsAfterTheHandOver)
{
    startDealt(game, 2, "CHATEAUMOTSXYZ");
    game.passTurn();
    players.clearLog();
    EXPECT_TRUE(game.passTurn());
    // The second player's pass takes back nothing and beeps only after the hand-over, and the turn
    // number stays 1.
    EXPECT_EQ(players.log, (Log{"takeback 0", "active 0", "beep"}));
    EXPECT_EQ(game.position().turnNumber, 1);
}

TEST_F(GameTest, APassInAOnePlayerGameOnlyBeeps)
{
    startDealt(game, 1, "CHATEAU");
    lay(0, {{0, 112}});
    players.clearLog();
    EXPECT_FALSE(game.passChoiceOffered());
    // A one-player game offers no pass: passTurn fails with a beep.
    EXPECT_FALSE(game.passTurn());
    EXPECT_EQ(players.log, (Log{"beep"}));
    EXPECT_EQ(game.squareTag(112), 'C') << "the laid tile stays";
}

TEST_F(GameTest, AFirstMoveOfOneTileGoesBackAfterTheSearch)
{
    startDealt(game, 1, "CHATEAU");
    lay(0, {{0, 112}});
    players.clearLog();
    game.validate(0);
    // A single-tile first move is searched before being sent back, while an off-centre move is
    // sent back without a search.
    EXPECT_EQ(players.log, (Log{"searching", "takeback 1"}));
}

TEST_F(GameTest, AMoveOffTheCentreGoesBackWithoutASearch)
{
    startDealt(game, 1, "CHATEAU");
    lay(0, {{0, 106}, {1, 107}});
    players.clearLog();
    game.validate(0);
    EXPECT_EQ(players.log, (Log{"beep", "beep", "takeback 2"}));
    EXPECT_EQ(rackOf(0), "CHATEAU");
}

// VALIDER that sends a move back says why, beside the unchanged transcript lines.
TEST_F(GameTest, ARefusedMoveSaysWhy)
{
    folder.add({"CHAT"});
    startDealt(game, 1, "CHATEAU");
    game.validate(0);                                  // nothing laid, full rack
    lay(0, {{0, 106}, {1, 107}});
    game.validate(0);                                  // first move off the centre
    lay(0, {{0, 112}});
    game.validate(0);                                  // first move of one tile
    lay(0, {{0, 109}, {1, 110}, {2, 111}, {3, 112}});
    game.validate(0);                                  // CHAT, committed
    EXPECT_EQ(game.position().turnNumber, 2);
    // The one-player deal used buttons 0 to 6, so the refill draws 7 to 10.
    for (int button = 7; button < 11; ++button)
        game.clickBagButton(button);
    lay(0, {{0, 20}, {1, 21}});
    game.validate(0);                                  // far from CHAT
    // Five VALIDERs give four refusals, in order, because the CHAT move was committed.
    EXPECT_EQ(players.refusals,
              (std::vector<MoveRefusal>{MoveRefusal::NothingLaid, MoveRefusal::FirstMoveRule,
                                        MoveRefusal::FirstMoveRule, MoveRefusal::NoContact}));
}

TEST_F(GameTest, TheScoreSheetListsMovesAndPassesAndTheBoardKnowsTheLastMove)
{
    folder.add({"CHAT"});
    players.jokerLetters = {'C'};
    startDealt(game, 2, "*HATEAUMOTSXYZ");
    lay(0, {{0, 109}, {1, 110}});
    // Laid squares are listed in laying order, and only until the move is committed.
    EXPECT_EQ(game.laidSquares(), (std::vector<int>{109, 110}));
    EXPECT_TRUE(game.isJoker(109));
    lay(0, {{2, 111}, {3, 112}});
    game.validate(0);
    EXPECT_TRUE(game.laidSquares().empty());
    EXPECT_EQ(game.lastMoveSquares(), (std::vector<int>{109, 110, 111, 112}));
    EXPECT_TRUE(game.isJoker(109)) << "a committed joker stays marked";
    EXPECT_FALSE(game.isJoker(110));
    EXPECT_TRUE(game.hasCommittedMove());
    for (int button = 14; button < 18; ++button)
        game.clickBagButton(button);
    ASSERT_EQ(game.activePlayer(), 1);
    EXPECT_TRUE(game.passTurn());
    EXPECT_EQ(players.passes, std::vector<int>{1});

    const auto& sheet = game.scoreSheet();
    ASSERT_EQ(sheet.size(), 2u);
    EXPECT_EQ(sheet[0].player, 0);
    EXPECT_FALSE(sheet[0].passed);
    ASSERT_EQ(sheet[0].words.size(), 1u);
    EXPECT_EQ(sheet[0].words[0].word, "CHAT");
    EXPECT_EQ(sheet[0].words[0].where, "H5");
    EXPECT_EQ(sheet[0].points, 24) << "the joker scores as the letter it stands for";
    EXPECT_EQ(sheet[0].total, 24);
    EXPECT_EQ(sheet[1].player, 1);
    EXPECT_TRUE(sheet[1].passed);
    EXPECT_EQ(sheet[1].total, 0);

    // Closing keeps the score sheet, and the next start clears it together with the last move and
    // the joker marks.
    game.closeGame();
    EXPECT_EQ(game.scoreSheet().size(), 2u) << "the sheet outlives the game it records";
    EXPECT_FALSE(game.hasCommittedMove());
    startDealt(game, 1, "CHATEAU");
    EXPECT_TRUE(game.scoreSheet().empty());
    EXPECT_TRUE(game.lastMoveSquares().empty());
    EXPECT_FALSE(game.isJoker(109));
}

TEST_F(GameTest, AnAddedWordIsWrittenBeforeItCounts)
{
    startDealt(game, 1, "CHATEAU");
    lay(0, {{0, 109}, {1, 110}, {2, 111}, {3, 112}});
    players.wordAnswers = {UnknownWordAnswer::Add};
    players.clearLog();
    game.validate(0);
    // The word is written, with a beep, before the move is committed and scored.
    EXPECT_EQ(players.log, (Log{"searching", "lookup CHAT last unknown", "added CHAT", "beep",
                                "commit 0 [ 24] [Mot compte double]", "bag shown"}));
    std::ifstream file(folder.path() / "dico4.dbf", std::ios::binary);
    std::stringstream content;
    content << file.rdbuf();
    // The four-letter file receives the word followed by a CRLF line end.
    EXPECT_EQ(content.str(), "CHAT\r\n");
    EXPECT_TRUE(game.words().contains("CHAT"));
}

TEST_F(GameTest, AnAdditionThatCannotBeWrittenRefusesTheMove)
{
    // The word folder is missing, so the word is unknown and cannot be appended.
    WordFiles nowhere(folder.path() / "missing" / "folder");
    Game lost(players, players, nowhere);
    startDealt(lost, 1, "CHATEAU");
    for (const auto& [slot, square] : std::vector<std::pair<int, int>>{{0, 109}, {1, 110}, {2, 111}, {3, 112}}) {
        lost.beginDrag(0, slot);
        lost.dropTile(0, slot, square);
    }
    players.wordAnswers = {UnknownWordAnswer::Add};
    players.clearLog();
    lost.validate(0);
    EXPECT_EQ(players.log, (Log{"searching", "lookup CHAT last unknown", "addfailed CHAT", "beep",
                                "beep", "beep", "beep", "takeback 4"}));
    ASSERT_EQ(players.additionFailures.size(), 1u);
    EXPECT_FALSE(players.additionFailures[0].empty());
    EXPECT_EQ(lost.rack(0).scoreText(), "000");
    EXPECT_EQ(lost.position().turnNumber, 1);
    EXPECT_TRUE(std::all_of(lost.position().board.begin(), lost.position().board.end(),
                            [](const BoardCell& c) { return c.isFree; }));
}

TEST_F(GameTest, SevenTilesEarnFiftyMore)
{
    folder.add({"CHATEAU"});
    startDealt(game, 1, "CHATEAU");
    lay(0, {{0, 106}, {1, 107}, {2, 108}, {3, 109}, {4, 110}, {5, 111}, {6, 112}});
    game.validate(0);
    // C3 H4 A1 T1 on a double letter, E1 A1, U1 on the centre: 13, doubled, plus 50.
    EXPECT_EQ(game.rack(0).scoreText(), " 76");
    EXPECT_EQ(game.position().turnNumber, 2);
    EXPECT_EQ(game.position().board[106].letter, 'C');
    EXPECT_FALSE(game.position().board[112].isFree);
}

TEST_F(GameTest, ARefusedLaterWordTakesBackThenResets)
{
    folder.add({"CHAT"});
    startDealt(game, 1, "CHATEAUSS");
    lay(0, {{0, 109}, {1, 110}, {2, 111}, {3, 112}});
    game.validate(0);
    for (int button = 7; button < 11; ++button)
        game.clickBagButton(button);
    // The refill puts S, S, A, A into the four emptied slots.
    const std::string rack = rackOf(0);
    const int sSlot = int(rack.find('S'));
    lay(0, {{sSlot, 113}});
    players.wordAnswers = {UnknownWordAnswer::Refuse};
    players.clearLog();
    game.validate(0);
    // The refused word sends its one tile back, and a second take-back finds nothing left.
    EXPECT_EQ(players.log, (Log{"searching", "lookup CHATS last unknown", "refused CHATS",
                                "takeback 1", "takeback 0"}));
    EXPECT_EQ(game.rack(0).scoreText(), " 24");
    EXPECT_EQ(game.position().turnNumber, 2);
    // The score, the turn and the rack are left as they were before the refused move.
    EXPECT_EQ(rackOf(0), rack);
}

TEST_F(GameTest, ClosingTheGameClosesEveryWindowAndANewGameStartsAfresh)
{
    folder.add({"CHAT"});
    startDealt(game, 1, "CHATEAU");
    lay(0, {{0, 109}, {1, 110}, {2, 111}, {3, 112}});
    game.validate(0);
    players.clearLog();
    game.closeGame();
    EXPECT_EQ(players.log, (Log{"closed"}));
    EXPECT_FALSE(game.running());
    EXPECT_FALSE(game.activePlayer().has_value());
    startDealt(game, 1, "CHATEAU");
    EXPECT_TRUE(game.position().board[112].isFree);
    EXPECT_EQ(game.squareTag(112), '.');
    EXPECT_EQ(game.rack(0).scoreText(), "000");
    // Only the game's own state is reset: the direction keeps its last value across games.
    EXPECT_EQ(game.position().direction, 'H') << "the direction is never cleared";
}

TEST_F(GameTest, SwappingTwoSlotsReordersTheRackButNeverTheMoveInProgress)
{
    startDealt(game, 1, "CHATEAU");
    players.clearLog();
    EXPECT_TRUE(game.swapRackSlots(0, 0, 6));
    EXPECT_EQ(rackOf(0), "UHATEAC");
    EXPECT_EQ(players.log, Log{"reordered 0"});

    lay(0, {{1, 112}, {2, 113}});   // H and A laid from slots 1 and 2
    // Slots whose tiles are laid cannot be swapped, and neither can a slot with itself or a slot
    // past 6.
    EXPECT_FALSE(game.swapRackSlots(0, 1, 3)) << "a laid tile's slot keeps its place";
    EXPECT_FALSE(game.swapRackSlots(0, 4, 2));
    EXPECT_FALSE(game.swapRackSlots(0, 4, 4));
    EXPECT_FALSE(game.swapRackSlots(0, 4, 7));
    EXPECT_TRUE(game.swapRackSlots(0, 3, 6));
    // With H and A laid, the rack was U..TEAC, and swapping slots 3 and 6 gives U..CEAT.
    EXPECT_EQ(rackOf(0), "U..CEAT");
    game.takeBack(0);
    // The taken-back tiles return to their own slots 1 and 2.
    EXPECT_EQ(rackOf(0), "UHACEAT");
    EXPECT_EQ(game.squareTag(112), '.');
}

TEST_F(GameTest, ShufflingMovesOnlyTheTilesStillOnTheRack)
{
    startDealt(game, 1, "CHATEAU");
    int draw = 0;
    // The source cycles through 0, 1/7, …, 6/7, which is enough to move the tiles.
    game.setRandomSource([&draw] { return (draw++ % 7) / 7.0; });
    lay(0, {{3, 112}});   // T laid
    players.clearLog();
    ASSERT_TRUE(game.shuffleRack(0));
    const std::string shuffled = rackOf(0);
    // The laid T's slot keeps its place while the six remaining tiles are reordered.
    EXPECT_EQ(shuffled[3], '.');
    EXPECT_NE(shuffled, "CHA.EAU");
    std::string sorted = shuffled;
    std::sort(sorted.begin(), sorted.end());
    EXPECT_EQ(sorted, ".AACEHU");
    EXPECT_EQ(players.log, Log{"reordered 0"});
    game.takeBack(0);
    EXPECT_EQ(rackOf(0)[3], 'T');
    EXPECT_EQ(game.position().nextSlot, 1);
}

TEST_F(GameTest, ReorderingFollowsTheBagFirstRuleAndTheTurn)
{
    startDealt(game, 2, "CHATEAUBCDEFGH");
    players.clearLog();
    // The rack that is not enabled refuses quietly, while a shown bag refuses with "bagfirst".
    EXPECT_FALSE(game.swapRackSlots(1, 0, 1)) << "the rack that is not enabled takes no input";
    EXPECT_FALSE(game.shuffleRack(1));
    EXPECT_EQ(players.log, Log{});

    game.closeGame();
    game.startGame(1, "Alice", "");
    game.clickBagButton(0);
    players.clearLog();
    EXPECT_FALSE(game.swapRackSlots(0, 0, 1));
    EXPECT_FALSE(game.shuffleRack(0));
    EXPECT_EQ(players.log, (Log{"bagfirst", "bagfirst"}));
}

TEST_F(GameTest, ARackOfOneKindCannotBeShuffled)
{
    startDealt(game, 1, "EEEEEEE");
    players.clearLog();
    // A rack of one letter cannot be reordered, so the shuffle fails without a log.
    EXPECT_FALSE(game.shuffleRack(0));
    EXPECT_EQ(players.log, Log{});
}

TEST_F(GameTest, BackspaceTakesBackTheLastLaidTileOnly)
{
    startDealt(game, 1, "CHA*EAU");
    players.jokerLetters = {'T'};
    lay(0, {{0, 112}, {1, 113}, {3, 114}});
    players.clearLog();
    game.takeBackLast(0);
    // Only the tile laid last comes back, from square 114, and nextSlot drops from 4 to 3.
    EXPECT_EQ(players.log, Log{"takeback 1"}) << "one tile back makes no sound";
    EXPECT_EQ(rackOf(0), "..A*EAU") << "the joker is a joker again";
    EXPECT_EQ(game.squareTag(114), '.');
    EXPECT_EQ(game.squareTag(113), 'H');
    EXPECT_EQ(game.position().nextSlot, 3);
    lay(0, {{2, 114}});
    EXPECT_EQ(game.squareTag(114), 'A');
    game.takeBackLast(0);
    game.takeBackLast(0);
    game.takeBackLast(0);
    players.clearLog();
    // With no tile laid, the take-back does nothing and logs nothing.
    game.takeBackLast(0);   // nothing left to take back
    EXPECT_EQ(players.log, Log{});
    EXPECT_EQ(rackOf(0), "CHA*EAU");
}

TEST_F(GameTest, ATypedTileComesFromItsFirstSlotElseFromAJoker)
{
    startDealt(game, 1, "CA*EAU*");
    struct Row { const char* name; char typed; std::optional<int> slot; };
    // In "CA*EAU*" the first A is at slot 1 and the first joker at slot 2. A letter the rack
    // lacks, or '*' itself, takes that joker, while a digit or a lower-case letter finds no slot.
    const Row rows[] = {
        {"the first A", 'A', 1},
        {"a letter the rack lacks takes the first joker", 'Z', 2},
        {"the joker itself", '*', 2},
        {"not a tile", '1', std::nullopt},
        {"lower case is not a tile", 'a', std::nullopt},
    };
    for (const Row& row : rows)
        EXPECT_EQ(game.slotForTyped(0, row.typed), row.slot) << row.name;
    game.closeGame();
    startDealt(game, 1, "CHATEAU");
    // With no such letter and no joker, no slot is found.
    EXPECT_EQ(game.slotForTyped(0, 'Z'), std::nullopt) << "no such tile and no joker";
}

TEST(PlayerNames, TheDesignedTextOrAnEmptyBoxGivesTheDefault)
{
    // The box's default text "Joueur1" or "Joueur2", or an empty box, gives the spaced default for
    // that index. Any other text, spaces included, is kept unchanged, even the other index's
    // default.
    EXPECT_EQ(playerNameFromBox("Joueur1", 0), "Joueur 1");
    EXPECT_EQ(playerNameFromBox("", 0), "Joueur 1");
    EXPECT_EQ(playerNameFromBox("Joueur2", 1), "Joueur 2");
    EXPECT_EQ(playerNameFromBox("", 1), "Joueur 2");
    EXPECT_EQ(playerNameFromBox(" Zoé ", 0), " Zoé ");
    EXPECT_EQ(playerNameFromBox("Joueur2", 0), "Joueur2");
}

}  // namespace
}  // namespace tessimo
