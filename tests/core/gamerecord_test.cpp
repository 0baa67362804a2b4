// The record of a game: what each entry holds, the score sheet drawn from it, and every past
// position rebuilt from it alone.
#include <gtest/gtest.h>

#include <random>
#include <utility>
#include <vector>

#include "core/game/computerplayer.h"
#include "core/rules/recordreplay.h"
#include "core/words/wordgraph.h"
#include "support/fakeplayers.h"
#include "support/frenchwords.h"
#include "support/gamedeal.h"
#include "support/quietplayers.h"
#include "support/wordfolder.h"

namespace tessimo {
namespace {

using testing::TempWordFolder;

// The position with the bag as counts: the record keeps the bag's tiles, not their buttons,
// nor the placement's working direction.
Position withoutBagLayout(Position position)
{
    const std::array<int, KindCount> counts = bagCounts(position);
    position.bagTiles.fill(' ');
    position.inBag.fill(false);
    for (int k = 0; k < KindCount; ++k)
        position.bagTiles[k] = char('0' + counts[k]);
    position.direction = ' ';
    return position;
}

TEST(GameRecord, AMoveKeepsTheRackTheTilesTheWordsAndThePoints)
{
    TempWordFolder folder;
    folder.add({"CHAT"});
    const WordFiles words(folder.path());
    testing::RecordingPlayers players;
    Game game(players, players, words);
    testing::startDealt(game, 2, "*HATEAUSSAIENT");
    // Bob's rack fills second; Alice lays a joker as C, then H, A, T.
    players.jokerLetters = {'C'};
    for (const auto& [slot, square] : std::vector<std::pair<int, int>>{{0, 109}, {1, 110}, {2, 111}, {3, 112}}) {
        ASSERT_TRUE(game.beginDrag(0, slot));
        game.dropTile(0, slot, square);
    }
    game.validate(0);
    game.clickBagButton(14);

    const std::vector<RecordEntry>& entries = game.record().entries;
    ASSERT_GE(entries.size(), 4u);
    EXPECT_EQ(entries[0].kind, EntryKind::Draw);
    EXPECT_EQ(entries[0].tiles, "*HATEAU");
    EXPECT_EQ(entries[1].player, 1);
    EXPECT_EQ(entries[1].tiles, "SSAIENT");
    const RecordEntry& move = entries[2];
    EXPECT_EQ(move.kind, EntryKind::Move);
    EXPECT_EQ(move.rackBefore, "*HATEAU");
    EXPECT_EQ(move.laid, (std::vector<LaidTile>{{109, 'C', true, 0}, {110, 'H', false, 1},
                                                 {111, 'A', false, 2}, {112, 'T', false, 3}}));
    // The joker scores as the C it stands for, on its double letter: (6 + 4 + 1 + 1) doubled.
    EXPECT_EQ(move.words, (std::vector<ScoredWord>{{"CHAT", "H5", 24}}));
    EXPECT_EQ(move.points, 24);
    EXPECT_EQ(move.total, 24);
    EXPECT_EQ(entries[3].kind, EntryKind::Draw);
    EXPECT_EQ(entries[3].player, 0);

    const std::vector<SheetLine> sheet = game.scoreSheet();
    ASSERT_EQ(sheet.size(), 1u);
    EXPECT_EQ(sheet[0].points, 24);
    EXPECT_EQ(sheet[0].words[0].where, "H5");
    EXPECT_TRUE(game.isJoker(109));
    EXPECT_TRUE(game.position().board[109].isJoker);
}

// Random games, both players the computer at every level, with passes thrown in and one-player
// games among them: after every action taken with nothing laid, the record rebuilds the very
// position the game holds.
TEST(GameRecord, EveryPastPositionIsRebuiltFromTheRecordAlone)
{
    TempWordFolder folder;
    folder.add(testing::sampledFrenchWords(8, 4));
    const WordFiles files(folder.path());
    const WordGraph graph = WordGraph::fromFolder(folder.path());
    int compared = 0;
    int ended = 0;
    for (unsigned seed = 0; seed < 40; ++seed) {
        testing::QuietPlayers players;
        Game game(players, players, files);
        std::mt19937 random(seed);
        game.setRandomSource([&random] { return std::uniform_real_distribution<double>(0, 1)(random); });
        const int playerCount = seed % 4 == 3 ? 1 : 2;
        game.startGame(playerCount, "Un", "Deux", playerCount == 2 ? std::optional<int>(seed % 5) : std::nullopt);
        std::array<ComputerPlayer, 2> computers{
            {{ComputerLevels[seed % 5], seed, 0}, {ComputerLevels[(seed / 5) % 5], seed + 7, 1}}};
        std::vector<std::pair<GameRecord, Position>> snapshots;
        int passesInARow = 0;
        for (int step = 0; game.running() && step < 5000 && passesInARow < 4; ++step) {
            if (game.position().nextSlot == 1)
                snapshots.emplace_back(game.record(), game.position());
            const int player = game.activePlayer().value();
            const bool moveStart = !game.bag().visible && game.position().nextSlot == 1;
            if (playerCount == 2 && moveStart && random() % 10 == 0) {
                ASSERT_TRUE(game.requestPassDialog(player));
                ASSERT_TRUE(game.passTurn());
                ++passesInARow;
                continue;
            }
            const ComputerAction action = computers[std::size_t(player)].nextAction(game, graph);
            if (action.kind == ComputerAction::Kind::Pass && playerCount == 1)
                break;
            ComputerPlayer::perform(game, action, player);
            passesInARow = action.kind == ComputerAction::Kind::Pass ? passesInARow + 1
                           : action.kind == ComputerAction::Kind::Validate ? 0 : passesInARow;
        }
        if (!game.running()) {
            ++ended;
            snapshots.emplace_back(game.record(), game.position());
        }
        for (const auto& [record, position] : snapshots) {
            ASSERT_EQ(withoutBagLayout(rebuildPosition(record)), withoutBagLayout(position))
                << "seed " << seed << " after " << record.entries.size() << " entries";
            ++compared;
        }
    }
    EXPECT_GE(ended, 20);
    EXPECT_GE(compared, 40 * 40);
}

}  // namespace
}  // namespace tessimo
