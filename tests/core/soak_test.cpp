// A bounded random soak: a few hundred games of random draws, drops, answers, take-backs,
// passes and validations, with the game's invariants checked after every action.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <random>
#include <set>
#include <string>
#include <vector>

#include "support/fakeplayers.h"
#include "core/model/letters.h"
#include "core/game/game.h"
#include "core/rules/moveplan.h"
#include "core/rules/turnrules.h"

namespace tessimo {
namespace {

// Together these bound a run to at most 300 × 1500 = 450,000 actions; a game also stops early once
// it is no longer running.
constexpr int GameCount = 300;
constexpr int ActionsPerGame = 1500;

// Random answers to every dialog; counts what the games went through.
class RandomPlayers : public GameView, public PlayerDialogs {
public:
    // Holds a reference, so the generator must outlive this object; Soak declares m_random before
    // m_players, so it is built first.
    explicit RandomPlayers(std::mt19937& random) : m_random(random) {}

    // Counters read by the test after each game; sevenTileCommits is raised by Soak::validate, not
    // by any callback here.
    int commits = 0;
    int lastCommitPlayer = -1;
    int results = 0;
    int sevenTileCommits = 0;

    // Each commit is counted and its player kept, so Soak::validate can tell whether its own
    // validate call committed and for whom.
    void moveCommitted(int player, const std::string&, const std::string&) override
    {
        ++commits;
        lastCommitPlayer = player;
    }
    void showSearching() override {}
    // Any of the 26 capitals, drawn from the shared generator so that a seed replays the same
    // game.
    char askJokerLetter() override { return char('A' + m_random() % 26); }
    UnknownWordAnswer askUnknownWord(const std::string&) override
    {
        // About one answer in eight refuses; the rest add the word, so unknown words are mostly
        // accepted.
        return m_random() % 8 == 0 ? UnknownWordAnswer::Refuse : UnknownWordAnswer::Add;
    }
    void reportAdditionFailed(const std::string&, const std::string&) override {}
    void announce(const std::string&) override {}
    // Closing on every result ends the game, which makes running() false and ends playOneGame's
    // loop.
    ResultAnswer showResult(const std::string&, const std::string&, const std::string&) override
    {
        ++results;
        return ResultAnswer::CloseGame;
    }

private:
    std::mt19937& m_random;
};

class Soak {
public:
    // Members are built in declaration order: the generator, then the players that borrow it, then
    // the game that uses the players as both view and dialogs.
    Soak(unsigned seed, const WordFiles& words)
        : m_random(seed), m_players(m_random), m_game(m_players, m_players, words)
    {
        // The game's draws in [0, 1) come from the same generator, so one seed fixes both the
        // test's choices and the game's.
        m_game.setRandomSource([this] { return std::uniform_real_distribution<double>(0.0, 1.0)(m_random); });
    }

    RandomPlayers& players() { return m_players; }

    void playOneGame()
    {
        // One or two players at random; the per-game records below are reset because they belong
        // to a single game.
        m_game.startGame(1 + int(m_random() % 2), "Alice", "Bob");
        m_committed.clear();
        m_jokerSquares.clear();
        m_expectedScore = {0, 0};
        // Invariants are checked after every action; a fatal assertion in a helper only returns
        // from that helper, so HasFatalFailure is checked here to stop the game.
        for (int action = 0; action < ActionsPerGame && m_game.running(); ++action) {
            act();
            checkInvariants();
            if (::testing::Test::HasFatalFailure())
                return;
        }
        m_game.closeGame();
    }

private:
    // count must be positive; for example pick(4) gives 0 to 3.
    int pick(int count) { return int(m_random() % unsigned(count)); }

    void act()
    {
        // With no active player, rack actions go to player 0.
        const int player = m_game.activePlayer().value_or(0);
        // While the bag is shown, nine rolls in ten draw a tile; the tenth falls through to the
        // other actions.
        if (m_game.bag().visible && pick(10) != 0) {
            drawSomething();
            return;
        }
        // A move in progress goes on more often than it is validated, so full racks get laid.
        const int roll = pick(100) - (m_game.position().nextSlot > 1 ? 20 : 0);
        // Bands: below 60 drop, 60–81 validate, 82–87 take back, 88–94 pass if the dialog allows,
        // 99 stops the game once in 20, else click the board. With a move in progress the roll
        // runs from -20 to 79, e.g. 75 becomes 55 and drops, so take-backs, passes and stops never
        // happen then.
        if (roll < 60)
            dropSomething(player);
        else if (roll < 82)
            validate(player);
        else if (roll < 88)
            m_game.takeBack(player);
        else if (roll < 95 && m_game.requestPassDialog(player))
            m_game.passTurn();
        else if (roll == 99 && pick(20) == 0)
            m_game.stopGame();
        else
            m_game.clickBoard();
    }

    // Picks uniformly among the bag buttons that still hold a tile.
    void drawSomething()
    {
        std::vector<int> buttons;
        for (int button = 0; button < BagSize; ++button) {
            if (m_game.bag().inBag[button])
                buttons.push_back(button);
        }
        ASSERT_FALSE(buttons.empty()) << "a visible bag holds tiles";
        m_game.clickBagButton(buttons[pick(int(buttons.size()))]);
    }

    // Mostly squares the rules may accept, so that moves get laid; sometimes anywhere.
    int targetSquare()
    {
        const Position& state = m_game.position();
        // One call in six returns any square, to try drops the rules must refuse.
        if (pick(6) == 0)
            return pick(SquareCount);
        // Steps from the last laid square: 1 and 2 go along a row, 15 and 30 down a column. The
        // second tile takes any step; later ones, three times in four, take the pair for the
        // move's direction, and the nearer of the pair three times in four.
        if (state.nextSlot > 1) {
            const int previous = state.moveSlots[state.nextSlot - 1].cell;
            const int steps[] = {1, 2, 15, 30};
            const bool across = state.direction == 'H';
            const int step = state.nextSlot == 2 || pick(4) == 0 ? steps[pick(4)]
                             : steps[(across ? 0 : 2) + (pick(4) == 0)];
            // Clamped, so a step past the end lands on the last square instead of off the board.
            return std::min(previous + step, SquareCount - 1);
        }
        // First turn: one of a fixed list of squares.
        if (state.turnNumber == 1) {
            const int starts[] = {106, 108, 110, 111, 112, 52, 82, 97};
            return starts[pick(8)];
        }
        // Later turns: free squares next to an occupied one; a square touching several tiles is
        // listed once per neighbour, so it is picked more often.
        std::vector<int> touching;
        for (int square = 0; square < SquareCount; ++square) {
            if (!state.board[square].isFree)
                continue;
            for (int step : {-1, 1, -15, 15}) {
                const int next = square + step;
                // Left and right neighbours must share the row: square 14 plus 1 is 15, which is
                // in the next row, so it is skipped.
                const bool sameLine = step == 1 || step == -1 ? next / 15 == square / 15 : true;
                if (next >= 0 && next < SquareCount && sameLine && !state.board[next].isFree)
                    touching.push_back(square);
            }
        }
        // With no free square next to a tile, any square is chosen.
        return touching.empty() ? pick(SquareCount) : touching[pick(int(touching.size()))];
    }

    void dropSomething(int player)
    {
        const int slot = pick(RackSize);
        // Only a drag the game accepts is followed by a drop.
        if (m_game.beginDrag(player, slot))
            m_game.dropTile(player, slot, targetSquare());
    }

    // Reads the move as VALIDER will, to know what a commit must add to the score box.
    void validate(int player)
    {
        const Position& state = m_game.position();
        const int laid = state.nextSlot - 1;
        int expected = 0;
        std::vector<int> jokers;
        // The move is read only when the bag is hidden, tiles are laid, checkContact accepts them
        // and it is not a lone tile on turn 1; a commit under any other condition fails the test
        // below.
        const bool read = !m_game.bag().visible && laid > 0
                          && checkContact(state, m_game.rack(player).slots)
                          && !(state.turnNumber == 1 && laid == 1);
        if (read) {
            for (const WordCheck& check : readMove(state).checks) {
                checkWordShape(check.word);
                // Each word's points times its factor are summed, e.g. 6 points on a ×2 word adds
                // 12.
                expected += check.wordPoints * check.wordFactor;
            }
            // Laying every slot of the rack adds 50.
            expected += laid == RackSize ? 50 : 0;
            // Slots count from 1; jokers laid in this move are remembered so that checkTiles
            // counts those squares as jokers once committed.
            for (int s = 1; s <= laid; ++s) {
                if (state.moveSlots[s].isJoker)
                    jokers.push_back(state.moveSlots[s].cell);
            }
        }
        // The commit counter, not a return value, tells whether validate committed.
        const int commitsBefore = m_players.commits;
        m_game.validate(player);
        if (m_players.commits == commitsBefore)
            return;
        ASSERT_TRUE(read) << "a move was committed without being read";
        ASSERT_EQ(m_players.lastCommitPlayer, player);
        m_players.sevenTileCommits += laid == RackSize;
        m_expectedScore[player] += expected;
        m_jokerSquares.insert(jokers.begin(), jokers.end());
    }

    // Every word read from the board is made of tile letters: nothing came from off the board.
    static void checkWordShape(const std::string& word)
    {
        // From two to fifteen letters.
        ASSERT_GE(word.size(), 2u) << word;
        ASSERT_LE(word.size(), 15u) << word;
        for (char letter : word)
            ASSERT_TRUE(letter >= 'A' && letter <= 'Z') << "word [" << word << "]";
    }

    void checkInvariants()
    {
        // Once a game has ended, its state is not checked.
        if (!m_game.running())
            return;
        checkTiles();
        checkCommittedSquares();
        checkScores();
    }

    // The 102 tiles are all somewhere: bag, racks, laid this move, or committed.
    void checkTiles()
    {
        const Position& state = m_game.position();
        // Tiles counted per letter, with '*' for a joker wherever it lies.
        std::map<char, int> seen;
        for (int button = 0; button < BagSize; ++button) {
            if (m_game.bag().inBag[button])
                ++seen[m_game.bag().letters[button]];
        }
        for (int player = 0; player < state.playerCount; ++player) {
            // '.' marks an empty rack slot.
            for (char tag : m_game.rack(player).slots) {
                if (tag != '.')
                    ++seen[tag];
            }
        }
        std::set<int> laidSquares;
        // Tiles of the move in progress are shown on the board but not committed: each must show
        // its letter, and its square is left out of the empty check below.
        for (int s = 1; s < state.nextSlot; ++s) {
            const MoveSlot& slot = state.moveSlots[s];
            ++seen[slot.isJoker ? '*' : slot.letter];
            laidSquares.insert(slot.cell);
            ASSERT_EQ(m_game.squareTag(slot.cell), slot.letter);
        }
        for (int square = 0; square < SquareCount; ++square) {
            const BoardCell& cell = state.board[square];
            if (!cell.isFree) {
                // A committed joker square carries a letter, so m_jokerSquares tells it apart and
                // it counts as '*'.
                ++seen[m_jokerSquares.count(square) ? '*' : cell.letter];
                ASSERT_EQ(m_game.squareTag(square), cell.letter);
            } else if (!laidSquares.count(square)) {
                ASSERT_EQ(m_game.squareTag(square), '.') << "square " << square;
            }
        }
        // Each letter kind must appear exactly as often as the letter table says, and the total
        // must equal BagSize: nothing lost, nothing duplicated.
        for (const LetterKind& kind : letterTable())
            ASSERT_EQ(seen[kind.tile], kind.count) << "tiles of " << kind.tile;
        int total = 0;
        for (const auto& [tile, count] : seen)
            total += count;
        ASSERT_EQ(total, BagSize);
        // The filled bag buttons must match the position's bagLeft.
        ASSERT_EQ(std::count(m_game.bag().inBag.begin(), m_game.bag().inBag.end(), true), state.bagLeft);
    }

    // A committed square never changes during a game.
    void checkCommittedSquares()
    {
        const Position& state = m_game.position();
        // Squares recorded by earlier checks must keep their letter. Every occupied square is then
        // recorded; emplace leaves an existing entry alone, so the first letter seen stays the
        // reference.
        for (const auto& [square, letter] : m_committed) {
            ASSERT_FALSE(state.board[square].isFree) << "square " << square;
            ASSERT_EQ(state.board[square].letter, letter) << "square " << square;
        }
        for (int square = 0; square < SquareCount; ++square) {
            if (!state.board[square].isFree)
                m_committed.emplace(square, state.board[square].letter);
        }
    }

    // Each score box is the sum of its commits.
    void checkScores()
    {
        for (int player = 0; player < m_game.position().playerCount; ++player) {
            const Rack& rack = m_game.rack(player);
            // A player with no commit yet counts as 0, and the box text must match scoreText of
            // the same optional value.
            ASSERT_EQ(rack.score.value_or(0), m_expectedScore[player]) << "player " << player;
            ASSERT_EQ(rack.scoreText(), scoreText(rack.score)) << "player " << player;
        }
    }

    // Declaration order matters: m_players refers to m_random, and m_game to m_players.
    std::mt19937 m_random;
    RandomPlayers m_players;
    Game m_game;
    // Square to letter as first seen committed, for checkCommittedSquares.
    std::map<int, char> m_committed;
    // Squares where a joker was committed; their board cells hold the chosen letter.
    std::set<int> m_jokerSquares;
    // The score each player's commits should have added, indexed by player 0 or 1.
    std::array<int, 2> m_expectedScore{};
};

TEST(RandomSoak, InvariantsHoldThroughHundredsOfGames)
{
    testing::TempWordFolder folder;
    // A small word list so that short moves can be committed.
    folder.add({"AA", "EST", "LES", "NE", "SE", "TE", "ET", "ES", "RA", "TA"});
    const WordFiles words(folder.path());
    int commits = 0;
    int results = 0;
    int sevenTileCommits = 0;
    for (int game = 0; game < GameCount; ++game) {
        // The game index is also its seed, so a failure names a game that can be replayed.
        SCOPED_TRACE("game seed " + std::to_string(game));
        Soak soak(unsigned(game), words);
        soak.playOneGame();
        // Stops at the first fatal failure rather than playing further games.
        if (HasFatalFailure())
            return;
        commits += soak.players().commits;
        results += soak.players().results;
        sevenTileCommits += soak.players().sevenTileCommits;
    }
    // The soak reaches what it is meant to test: many commits, and games played to their end.
    EXPECT_GT(commits, GameCount * 20);
    EXPECT_GT(results, GameCount / 3);
    EXPECT_GT(sevenTileCommits, 0);
    // The totals go into the test report.
    RecordProperty("commits", commits);
    RecordProperty("results", results);
    RecordProperty("sevenTileCommits", sevenTileCommits);
}

}  // namespace
}  // namespace tessimo
