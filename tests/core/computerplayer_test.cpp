// The computer plays only what the game accepts, through its ordinary actions, and scores what
// it announced; the hint lists and lays the best moves of the player's tiles.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <map>
#include <random>
#include <set>

#include "core/game/computerplayer.h"
#include "core/model/letters.h"
#include "core/rules/movefinder.h"
#include "core/rules/turnrules.h"
#include "core/words/wordfileeditor.h"
#include "core/words/wordgraph.h"
#include "support/bruteforcemoves.h"
#include "support/computergames.h"
#include "support/fakeplayers.h"
#include "support/frenchwords.h"

using namespace tessimo;
using namespace tessimo::testing;

namespace {

// A Mersenne Twister seeded from the number makes each game repeatable from its seed, and the
// distribution yields draws in [0, 1) for the game's random source.
UnitRandom seeded(unsigned seed)
{
    return [random = std::mt19937(seed)]() mutable {
        return std::uniform_real_distribution<double>(0, 1)(random);
    };
}

// Watches a computer game step by step: each move VALIDER accepts with the points announced,
// every tile somewhere, committed squares never changing.
class Referee {
public:
    // Holds references only, so the game and the players must outlive the referee.
    Referee(Game& game, BruteForcePlayers& players) : m_game(game), m_players(players) {}

    // Must be called before the action is performed. It records the turn and the score, and for a
    // VALIDER it copies the plan, which after() then checks against the game.
    void before(const ComputerPlayer& computer, const ComputerAction& action)
    {
        m_turn = m_game.position().turnNumber;
        // A player without a score counts as 0.
        m_score = m_game.rack(computer.player()).score.value_or(0);
        if (action.kind == ComputerAction::Kind::Validate) {
            ASSERT_TRUE(computer.plan());
            m_validated = *computer.plan();
        }
    }

    void after(const ComputerPlayer& computer, const ComputerAction& action)
    {
        // BruteForcePlayers counts each unknown-word dialog and each joker window it is asked to
        // show, so any non-zero count means the computer went through a dialog that a person would
        // see.
        ASSERT_EQ(m_players.unknownWords, 0) << "the computer met the unknown-word dialog";
        ASSERT_EQ(m_players.jokerWindows, 0) << "the computer opened the joker window";
        if (action.kind == ComputerAction::Kind::Validate) {
            // An accepted VALIDER advances the turn number by exactly one. A refused one leaves it
            // unchanged, so this is where a refusal is caught.
            ASSERT_EQ(m_game.position().turnNumber, m_turn + 1) << "VALIDER refused " << m_validated.word;
            // The score gain must equal the points the plan announced.
            EXPECT_EQ(m_game.rack(computer.player()).score.value_or(0) - m_score, m_validated.points)
                << m_validated.word;
            for (const PlacedTile& tile : m_validated.tiles) {
                EXPECT_EQ(m_game.position().board[std::size_t(tile.square)].letter, tile.letter);
                // A committed cell keeps only its letter, so joker squares are remembered here for
                // checkTiles to count them as '*'.
                if (tile.joker)
                    m_jokerSquares.insert(tile.square);
            }
            ++validated;
        }
        if (action.kind == ComputerAction::Kind::Pass)
            ++passes;
        checkCommittedSquares();
        checkTiles();
    }

    int validated = 0;
    int passes = 0;

private:
    // Records the letter of each occupied square on first sight. emplace keeps that first letter,
    // so a later different letter fails. The second loop then requires every recorded square to
    // still be occupied.
    void checkCommittedSquares()
    {
        if (!m_game.running())
            return;
        for (int square = 0; square < SquareCount; ++square) {
            const BoardCell& cell = m_game.position().board[std::size_t(square)];
            if (cell.isFree)
                continue;
            // known points at the existing entry when the square was already recorded, or at the
            // new one otherwise.
            const auto [known, added] = m_committed.emplace(square, cell.letter);
            ASSERT_EQ(known->second, cell.letter) << "square " << square << " changed";
        }
        for (const auto& [square, letter] : m_committed)
            ASSERT_FALSE(m_game.position().board[std::size_t(square)].isFree) << "square " << square;
    }

    // All 102 tiles: in the bag, on a rack, laid this move, or committed (a joker as '*').
    void checkTiles()
    {
        // After the game ends, the tiles are no longer checked.
        if (!m_game.running())
            return;
        const Position& state = m_game.position();
        std::map<char, int> seen;
        // inBag flags the buttons whose tiles are still in the bag.
        for (int button = 0; button < BagSize; ++button)
            if (m_game.bag().inBag[std::size_t(button)])
                ++seen[m_game.bag().letters[std::size_t(button)]];
        // '.' marks an empty rack slot.
        for (int player = 0; player < 2; ++player)
            for (const char tile : m_game.rack(player).slots)
                if (tile != '.')
                    ++seen[tile];
        // Slots 1 up to nextSlot − 1 hold the tiles laid this move, and a laid joker is counted as
        // '*' whatever letter it shows.
        for (int slot = 1; slot < state.nextSlot; ++slot)
            ++seen[state.moveSlots[std::size_t(slot)].isJoker ? '*' : state.moveSlots[std::size_t(slot)].letter];
        for (int square = 0; square < SquareCount; ++square)
            if (!state.board[std::size_t(square)].isFree)
                ++seen[m_jokerSquares.contains(square) ? '*' : state.board[std::size_t(square)].letter];
        // Every kind must appear exactly its table count, so a lost or doubled tile fails the
        // check.
        for (const LetterKind& kind : letterTable())
            ASSERT_EQ(seen[kind.tile], kind.count) << "tiles of " << kind.tile;
    }

    Game& m_game;
    BruteForcePlayers& m_players;
    int m_turn = 0;
    int m_score = 0;
    FoundMove m_validated;
    std::map<int, char> m_committed;
    std::set<int> m_jokerSquares;
};

}  // namespace

// The first computer takes level seed % 5 and the second (seed / 5) % 5, so the 200 seeds cover
// each of the 25 level pairings eight times.
TEST(ComputerPlayer, TwoHundredGamesPlayOnlyWhatValiderAcceptsAtEveryLevel)
{
    const std::vector<std::string> words = sampledFrenchWords(8, 4);
    TempWordFolder folder;
    folder.add(words);
    const WordFiles files(folder.path());
    // The graph is built from the same folder as the files, so the computer's choices and
    // VALIDER's lookups agree.
    const WordGraph graph = WordGraph::fromFolder(folder.path());
    int finished = 0;
    int validated = 0;
    int sevenTileMoves = 0;
    int jokerMoves = 0;
    for (unsigned seed = 0; seed < 200; ++seed) {
        BruteForcePlayers players;
        Game game(players, players, files);
        game.setRandomSource(seeded(seed));
        game.startGame(2, "Un", "Deux");
        std::array<ComputerPlayer, 2> computers{
            {{ComputerLevels[seed % 5], seed, 0}, {ComputerLevels[(seed / 5) % 5], seed + 7, 1}}};
        Referee referee(game, players);
        int passesInARow = 0;
        // Stops at the end of the game, after 5000 actions, or after four passes in a row, when
        // the game can no longer move.
        for (int step = 0; game.running() && step < 5000 && passesInARow < 4; ++step) {
            ComputerPlayer& computer = computers[std::size_t(game.activePlayer().value())];
            const ComputerAction action = computer.nextAction(game, graph);
            ASSERT_NE(action.kind, ComputerAction::Kind::None);
            referee.before(computer, action);
            if (action.kind == ComputerAction::Kind::Validate) {
                // Counts plans that use every tile of the rack.
                sevenTileMoves += computer.plan()->tiles.size() == RackSize;
                jokerMoves += std::any_of(computer.plan()->tiles.begin(), computer.plan()->tiles.end(),
                                          [](const PlacedTile& tile) { return tile.joker; });
            }
            ComputerPlayer::perform(game, action, computer.player());
            referee.after(computer, action);
            // A failed ASSERT inside the referee only returns from that method, so the test checks
            // for it here and stops.
            if (::testing::Test::HasFatalFailure())
                return;
            // A pass adds one to the run, a VALIDER resets it, and any other action, such as a
            // drop, leaves it as it was.
            passesInARow = action.kind == ComputerAction::Kind::Pass ? passesInARow + 1
                           : action.kind == ComputerAction::Kind::Validate ? 0 : passesInARow;
        }
        finished += !game.running();
        validated += referee.validated;
    }
    // Most games reach their result, and the moves went through the cases that matter.
    EXPECT_GE(finished, 130);   // 140 of 200 once the list lost its consonant-only abbreviations (BD, KG...)
    // On average at least fifteen accepted moves per game.
    EXPECT_GE(validated, 200 * 15);
    EXPECT_GE(sevenTileMoves, 5);
    EXPECT_GE(jokerMoves, 100);
}

// A word the graph knows but the files do not (a word just removed with Vocatrix, the graph not
// yet rebuilt) is never played: the computer passes rather than meet the unknown-word dialog.
TEST(ComputerPlayer, PlaysNoWordTheFilesLack)
{
    // The files hold only QQQQ while the graph holds all 676 two-letter pairs, so every move the
    // graph offers is missing from the files.
    TempWordFolder folder;
    folder.add({"QQQQ"});
    const WordFiles files(folder.path());
    std::vector<std::string> everyPair;
    for (char a = 'A'; a <= 'Z'; ++a)
        for (char b = 'A'; b <= 'Z'; ++b)
            everyPair.push_back(std::string{a, b});
    const WordGraph stale = WordGraph::fromWords(everyPair);
    BruteForcePlayers players;
    Game game(players, players, files);
    game.setRandomSource(seeded(3));
    game.startGame(2, "Un", "Deux");
    std::array<ComputerPlayer, 2> computers{{{ComputerLevel::Expert, 1, 0}, {ComputerLevel::Expert, 2, 1}}};
    const auto end = playComputerGame(game, stale, computers);
    EXPECT_EQ(players.unknownWords, 0);
    // Still turn 1: no move was committed, and passes do not advance the turn.
    EXPECT_EQ(game.position().turnNumber, 1);   // nothing was ever committed
    EXPECT_FALSE(end.finished);
}

// The computer's word leaves the files between its choice and its VALIDER (removed with
// Vocatrix, files emptied): the person is never asked about it; the computer takes its tiles
// back and plays another move, or passes when none is left.
TEST(ComputerPlayer, WordRemovedBeforeValiderIsNeverAskedAbout)
{
    struct Row { const char* name; bool emptyFiles; ComputerAction::Kind next; };
    // Removing only the chosen word leaves other moves, so the computer drops a tile again.
    // Emptying every file leaves none, so it passes.
    const Row rows[] = {
        {"its word removed", false, ComputerAction::Kind::Drop},
        {"every file emptied", true, ComputerAction::Kind::Pass},
    };
    const std::vector<std::string> words = sampledFrenchWords(8, 4);
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        TempWordFolder folder;
        folder.add(words);
        const WordFiles files(folder.path());
        const WordGraph graph = WordGraph::fromFolder(folder.path());
        BruteForcePlayers players;
        Game game(players, players, files);
        game.setRandomSource(seeded(5));
        game.startGame(2, "Un", "Deux");
        std::array<ComputerPlayer, 2> computers{{{ComputerLevel::Expert, 1, 0}, {ComputerLevel::Expert, 2, 1}}};
        // Up to the computer's VALIDER of a move on a board that already holds one.
        ComputerAction action;
        ComputerPlayer* mover = nullptr;
        // Plays up to 500 actions until the computer is about to VALIDER after turn 1, so the
        // board already holds a committed move.
        for (int step = 0; step < 500; ++step) {
            mover = &computers[std::size_t(game.activePlayer().value())];
            action = mover->nextAction(game, graph);
            if (action.kind == ComputerAction::Kind::Validate && game.position().turnNumber > 1)
                break;
            ComputerPlayer::perform(game, action, mover->player());
        }
        ASSERT_EQ(action.kind, ComputerAction::Kind::Validate);
        const FoundMove chosen = *mover->plan();
        // Sorting compares the rack plus the tiles laid this turn as a multiset, regardless of
        // slot order.
        const auto sortedHand = [&] {
            std::string hand = handWithLaidTiles(game, mover->player());
            std::sort(hand.begin(), hand.end());
            return hand;
        };
        const std::string rackBefore = sortedHand();
        const int turn = game.position().turnNumber;
        if (row.emptyFiles) {
            // Opening each file with trunc empties it, and the temporary stream closes at the end
            // of the statement.
            for (std::size_t length = 2; length <= 15; ++length)
                std::ofstream(files.fileFor(length), std::ios::binary | std::ios::trunc);
        } else {
            ASSERT_TRUE(WordFileEditor(folder.path()).remove(chosen.word.size(), {chosen.word}).ok);
        }

        ComputerPlayer::perform(game, action, mover->player());
        EXPECT_EQ(players.unknownWords, 0) << "the person was asked about " << chosen.word;
        // The turn is unchanged and nextSlot is back at 1, so the laid tiles went home and nothing
        // was committed.
        EXPECT_EQ(game.position().turnNumber, turn) << "nothing was committed";
        EXPECT_EQ(game.position().nextSlot, 1) << "the tiles are back";
        EXPECT_EQ(sortedHand(), rackBefore);
        EXPECT_FALSE(files.contains(chosen.word));

        const ComputerAction next = mover->nextAction(game, graph);
        EXPECT_EQ(next.kind, row.next);
        if (next.kind == ComputerAction::Kind::Drop)
            EXPECT_NE(mover->plan()->word, chosen.word);
        // The turn ends without a question: the other move is committed, or the pass goes over.
        action = next;
        // Performs up to 20 more actions while the same computer still has an uncommitted turn.
        for (int step = 0; step < 20 && game.activePlayer() == mover->player()
                           && game.position().turnNumber == turn; ++step) {
            ComputerPlayer::perform(game, action, mover->player());
            action = mover->nextAction(game, graph);
        }
        EXPECT_EQ(players.unknownWords, 0);
        // Either a move was committed or the turn passed to the other player.
        EXPECT_TRUE(game.position().turnNumber > turn || game.activePlayer() != mover->player());
    }
}

TEST(ComputerPlayer, LevelsChooseByTheirRule)
{
    const std::vector<std::string> words = sampledFrenchWords(15, 2);
    const WordGraph graph = WordGraph::fromWords(words);
    TempWordFolder folder;
    folder.add(words);
    const WordFiles files(folder.path());
    std::map<ComputerLevel, double> shareSum;
    int positions = 0;
    // Tries seeds until 40 positions after turn 3 have been sampled.
    for (unsigned seed = 0; positions < 40; ++seed) {
        BruteForcePlayers players;
        Game game(players, players, files);
        game.setRandomSource(seeded(seed));
        game.startGame(2, "Un", "Deux");
        std::array<ComputerPlayer, 2> computers{{{ComputerLevel::Expert, seed, 0}, {ComputerLevel::Expert, seed, 1}}};
        // Before turn 4 the callback returns true without sampling. Once 40 positions are counted
        // it returns false on later turns.
        playComputerGame(game, graph, computers, [&](int player) {
            if (game.position().turnNumber < 4 || positions >= 40)
                return game.position().turnNumber < 4;
            const auto moves = findMoves(game.position().board, handWithLaidTiles(game, player),
                                         false, graph);
            if (moves.empty())
                return true;
            // The best score among all the moves of the rack, which is the reference each level's
            // choice is measured against.
            const int best = std::max_element(moves.begin(), moves.end(), [](const auto& a, const auto& b) {
                return a.points < b.points;
            })->points;
            for (const ComputerLevel level : ComputerLevels) {
                // A fresh player for each level, with the same seed, so trying a level leaves the
                // game being played unchanged.
                ComputerPlayer trial(level, seed, player);
                const ComputerAction action = trial.nextAction(game, graph);
                if (action.kind == ComputerAction::Kind::Pass) {
                    EXPECT_EQ(level, ComputerLevel::Debutant) << "only a five-letter limit leaves no move";
                    continue;
                }
                EXPECT_EQ(action.kind, ComputerAction::Kind::Drop);
                // A level that plays begins its move by dropping a tile, flagged as the first of
                // the move.
                EXPECT_TRUE(action.firstOfMove);
                if (!trial.plan())
                    continue;
                const FoundMove& plan = *trial.plan();
                if (level == ComputerLevel::Expert) {
                    EXPECT_EQ(plan.points, best);
                }
                if (level == ComputerLevel::Debutant) {
                    EXPECT_LE(plan.longestWord, 5);
                }
                // The fraction of the best score this level took. Averaged over the positions, it
                // gives the shares checked below.
                shareSum[level] += double(plan.points) / best;
            }
            ++positions;
            return true;
        });
    }
    // Each lower level lands near its share of the best score, on average.
    EXPECT_NEAR(shareSum[ComputerLevel::Confirme] / positions, 0.8, 0.1);
    EXPECT_NEAR(shareSum[ComputerLevel::Amateur] / positions, 0.6, 0.1);
    EXPECT_NEAR(shareSum[ComputerLevel::Debutant] / positions, 0.4, 0.12);
    EXPECT_GT(shareSum[ComputerLevel::Maitre] / positions, 0.7);
}

TEST(ComputerPlayer, LevelNamesForTheListAndTheScripts)
{
    const std::pair<ComputerLevel, const char*> cases[] = {
        {ComputerLevel::Debutant, "debutant"}, {ComputerLevel::Amateur, "amateur"},
        {ComputerLevel::Confirme, "confirme"}, {ComputerLevel::Expert, "expert"},
        {ComputerLevel::Maitre, "maitre"}};
    for (const auto& [level, key] : cases) {
        EXPECT_EQ(levelKey(level), key);
        // Each key converts back to its level.
        EXPECT_EQ(levelFromKey(key), level);
    }
    EXPECT_EQ(levelTitle(ComputerLevel::Debutant), "D\xC3\xA9" "butant");
    EXPECT_EQ(levelTitle(ComputerLevel::Maitre), "Ma\xC3\xAEtre");
    // Keys match exactly: a capitalised key or an empty one gives no level.
    EXPECT_FALSE(levelFromKey("Expert"));
    EXPECT_FALSE(levelFromKey(""));
}

// The hint counts the tiles laid this turn back into the rack, and "Placer" lays the chosen
// move in their stead, jokers with their letters; VALIDER then commits the points shown.
TEST(Hint, ListsTheBestMovesOfTheWholeRackAndPlacesOne)
{
    const std::vector<std::string> words = sampledFrenchWords(8, 3);
    TempWordFolder folder;
    folder.add(words);
    const WordFiles files(folder.path());
    const WordGraph graph = WordGraph::fromWords(words);
    RecordingPlayers players;
    Game game(players, players, files);
    std::array<char, BagSize> deal{};
    // The deal starts with the seven rack tiles, then adds each kind's table count less the copies
    // among those seven, which makes 102 tiles in table order.
    std::string tiles = "ERSAT*L";
    for (const LetterKind& kind : letterTable())
        tiles += std::string(std::size_t(kind.count - std::count(tiles.begin(), tiles.begin() + 7, kind.tile)), kind.tile);
    std::copy_n(tiles.begin(), BagSize, deal.begin());
    ASSERT_TRUE(game.fixNextDeal(deal));
    game.startGame(1, "Seul", "");
    // Before the tiles are drawn the hint is empty, since the bag must be dealt first.
    EXPECT_TRUE(hintMoves(game, graph).empty());   // the bag comes first
    for (int button = 0; button < RackSize; ++button)
        game.clickBagButton(button);

    // The five best moves of the whole rack on the empty board, which the hint must reproduce
    // after part of the rack is laid.
    const std::vector<FoundMove> whole = rankMoves(findMoves(game.position().board, "ERSAT*L", true, graph), 5);
    ASSERT_EQ(whole.size(), 5u);
    // The answer the joker window gets when slot 5's joker is dropped.
    players.jokerLetters.push_back('Q');
    game.dropTile(0, 5, 112);   // the joker, as a Q
    game.dropTile(0, 0, 113);
    // The rack's remaining slots in order (R, S, A, T, L), then the laid tiles in laying order,
    // with the joker back as '*'.
    EXPECT_EQ(handWithLaidTiles(game, 0), "RSATL*E");
    const std::vector<FoundMove> hint = hintMoves(game, graph);
    // The hint counts the two laid tiles back into the rack, so it matches the whole-rack moves
    // exactly.
    EXPECT_EQ(hint, whole);

    const FoundMove& chosen = hint.front();
    // placeMove takes back the laid tiles and lays the chosen ones, so the squares show the move's
    // own letters.
    ASSERT_TRUE(game.placeMove(0, chosen.tiles));
    for (const PlacedTile& tile : chosen.tiles)
        EXPECT_EQ(game.squareTag(tile.square), tile.letter);
    // The one queued joker answer was used by the earlier drop.
    EXPECT_TRUE(players.jokerLetters.empty());
    game.validate(0);
    EXPECT_EQ(game.position().turnNumber, 2);
    // Committing the placed move scores exactly the points the hint listed.
    EXPECT_EQ(game.rack(0).score.value_or(0), chosen.points);
}

TEST(Hint, NoMoveWhenNoWordFits)
{
    TempWordFolder folder;
    folder.add({"ZZ"});
    const WordFiles files(folder.path());
    RecordingPlayers players;
    Game game(players, players, files);
    std::string tiles = "ABCDEFG";
    for (const LetterKind& kind : letterTable())
        tiles += std::string(std::size_t(kind.count - std::count(tiles.begin(), tiles.begin() + 7, kind.tile)), kind.tile);
    std::array<char, BagSize> deal{};
    std::copy_n(tiles.begin(), BagSize, deal.begin());
    ASSERT_TRUE(game.fixNextDeal(deal));
    game.startGame(1, "Seul", "");
    for (int button = 0; button < RackSize; ++button)
        game.clickBagButton(button);
    // The rack ABCDEFG can form BA but not ZZ.
    EXPECT_TRUE(hintMoves(game, WordGraph::fromWords({"ZZ"})).empty());
    EXPECT_FALSE(hintMoves(game, WordGraph::fromWords({"BA"})).empty());
    // A move whose tiles the rack lacks is not laid.
    EXPECT_FALSE(game.placeMove(0, {{112, 'Z', false}, {113, 'Z', false}}));
}
