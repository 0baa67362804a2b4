// The move search against the game itself: the moves it finds are exactly the moves VALIDER
// commits, found by the tests' brute-force finder through the game's own actions, with the
// points the score box gains.
#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <set>

#include "core/game/computerplayer.h"
#include "core/rules/movefinder.h"
#include "core/words/wordgraph.h"
#include "support/bruteforcemoves.h"
#include "support/computergames.h"
#include "support/fakeplayers.h"
#include "support/frenchwords.h"

using namespace tessimo;
using namespace tessimo::testing;

namespace {

std::set<LaidMove> finderMoves(const Game& game, const std::string& rack, const WordGraph& graph)
{
    std::set<LaidMove> moves;
    for (const FoundMove& move :
         findMoves(game.position().board, rack, game.position().turnNumber == 1, graph))
        EXPECT_TRUE(moves.insert(laidMoveOf(move)).second) << "found twice";
    return moves;
}

std::string describe(const std::set<LaidMove>& moves)
{
    std::string text;
    for (const LaidMove& move : moves) {
        for (const auto& [square, letter, joker] : move.tiles)
            text += std::to_string(square) + (joker ? "*" : "") + letter + " ";
        text += "= " + std::to_string(move.points) + "\n";
    }
    return text;
}

// The moves one finder has and the other lacks, for the failure message.
std::string difference(const std::set<LaidMove>& a, const std::set<LaidMove>& b)
{
    std::set<LaidMove> onlyA;
    std::set_difference(a.begin(), a.end(), b.begin(), b.end(), std::inserter(onlyA, onlyA.end()));
    return describe(onlyA);
}

// A game whose racks are played by computers, the brute-force finder's windows answering.
struct ComputerTable {
    explicit ComputerTable(const std::vector<std::string>& words, unsigned seed)
        : graph(WordGraph::fromWords(words)), computers{{{ComputerLevel::Expert, seed, 0},
                                                         {ComputerLevel::Expert, seed + 1, 1}}}
    {
        folder.add(words);
        game.setRandomSource([random = std::mt19937(seed)]() mutable {
            return std::uniform_real_distribution<double>(0, 1)(random);
        });
        game.startGame(2, "Un", "Deux");
    }

    TempWordFolder folder;
    WordFiles files{folder.path()};
    BruteForcePlayers players;
    Game game{players, players, files};
    WordGraph graph;
    std::array<ComputerPlayer, 2> computers;
};

// Up to `most` of the rack's slots, at most one joker among them, and mostly one when the rack
// holds one.
std::vector<int> someSlots(const Rack& rack, std::size_t most, std::mt19937& random)
{
    std::vector<int> slots;
    for (int slot = 0; slot < RackSize; ++slot)
        if (rack.slots[std::size_t(slot)] != '.')
            slots.push_back(slot);
    std::shuffle(slots.begin(), slots.end(), random);
    std::stable_partition(slots.begin(), slots.end(),
                          [&](int slot) { return rack.slots[std::size_t(slot)] == '*'; });
    if (random() % 4 == 0)
        std::shuffle(slots.begin(), slots.end(), random);
    std::vector<int> chosen;
    bool joker = false;
    const std::size_t wanted = 1 + random() % most;
    for (const int slot : slots) {
        if (chosen.size() == wanted)
            break;
        if (rack.slots[std::size_t(slot)] == '*' && std::exchange(joker, true))
            continue;
        chosen.push_back(slot);
    }
    return chosen;
}

std::string tilesIn(const Rack& rack, const std::vector<int>& slots)
{
    std::string tiles;
    for (const int slot : slots)
        tiles.push_back(rack.slots[std::size_t(slot)]);
    return tiles;
}

struct Coverage {
    int positions = 0;
    int firstMoves = 0;
    int withJoker = 0;
    int moves = 0;
};

// Compares both finders at the start of moves of computer games until `positions` are done.
Coverage compareInGames(const std::vector<std::string>& words, std::size_t rackTiles, int positions,
                        unsigned seed, double sampleChance)
{
    const std::set<std::string> prefixes = prefixesOf(words);
    Coverage coverage;
    std::mt19937 random(seed);
    for (unsigned table = 0; coverage.positions < positions; ++table) {
        ComputerTable t(words, seed * 1000 + table);
        BruteForceFinder brute(t.players, &prefixes);
        playComputerGame(t.game, t.graph, t.computers, [&](int player) {
            const Rack& rack = t.game.rack(player);
            const bool hasJoker = std::count(rack.slots.begin(), rack.slots.end(), '*') > 0;
            if (!hasJoker && std::uniform_real_distribution<double>(0, 1)(random) > sampleChance)
                return true;
            const std::vector<int> slots = someSlots(rack, rackTiles, random);
            const std::string tiles = tilesIn(rack, slots);
            const std::set<LaidMove> expected = brute.find(t.game, player, slots);
            const std::set<LaidMove> found = finderMoves(t.game, tiles, t.graph);
            EXPECT_EQ(found, expected)
                << "rack " << tiles << " turn " << t.game.position().turnNumber << "\nonly found:\n"
                << difference(found, expected) << "only by the brute force:\n"
                << difference(expected, found);
            ++coverage.positions;
            coverage.firstMoves += t.game.position().turnNumber == 1;
            coverage.withJoker += tiles.find('*') != std::string::npos;
            coverage.moves += int(found.size());
            return coverage.positions < positions && !::testing::Test::HasFailure();
        }, [&] {
            // A joker now and then, so that many racks hold one.
            const Bag& bag = t.game.bag();
            for (int button = 0; button < BagSize; ++button)
                if (bag.inBag[std::size_t(button)] && bag.letters[std::size_t(button)] == '*')
                    return (button + t.game.position().bagLeft) % 3 == 0 ? button : -1;
            return -1;
        });
        EXPECT_EQ(t.players.unknownWords, 0) << "a computer move met an unknown word";
        if (::testing::Test::HasFailure())
            break;
    }
    return coverage;
}

}  // namespace

// Under the sanitizers a position costs some twenty times more: a third of them there, where
// the point is memory and undefined behaviour rather than breadth.
#if defined(__SANITIZE_ADDRESS__)
constexpr int SmallRackPositions = 100;
#else
constexpr int SmallRackPositions = 300;
#endif

TEST(MoveFinder, FindsExactlyTheMovesValiderCommitsOnSmallRacks)
{
    const Coverage coverage = compareInGames(sampledFrenchWords(8, 4), 5, SmallRackPositions, 7, 0.12);
    // The positions must have reached the cases that matter, or the comparison proves little.
    EXPECT_GE(coverage.firstMoves, SmallRackPositions / 30);
    EXPECT_GE(coverage.withJoker, SmallRackPositions / 6);
    EXPECT_GE(coverage.moves, SmallRackPositions * 20);
}

TEST(MoveFinder, FindsExactlyTheMovesValiderCommitsOnFullRacks)
{
    const Coverage coverage = compareInGames(sampledFrenchWords(7, 12), 7, 20, 11, 0.2);
    EXPECT_GE(coverage.moves, 20 * 20);
}

// Two tiles may be parted by one committed square, never by two: BASE cannot be made around AS.
TEST(MoveFinder, LaidTilesArePartedByOneCommittedSquareAtMost)
{
    const std::vector<std::string> words{"AS", "BAS", "BASE", "ASE", "OSE", "ROSE", "ROSES"};
    const WordGraph graph = WordGraph::fromWords(words);
    std::array<BoardCell, SquareCount> board{};
    board[112] = {'A', false};
    board[113] = {'S', false};
    std::set<std::vector<int>> squares;
    for (const FoundMove& move : findMoves(board, "BE", false, graph)) {
        std::vector<int> laid;
        for (const PlacedTile& tile : move.tiles)
            laid.push_back(tile.square);
        squares.insert(laid);
    }
    EXPECT_EQ(squares, (std::set<std::vector<int>>{{111}, {114}}));   // BAS, ASE; no B..E

    // O and E into R_S_S: O laid, S skipped, E laid, and the S after read on: ROSES. Down,
    // OSE around either S the same way.
    board = {};
    for (const auto& [square, letter] : {std::pair{110, 'R'}, {112, 'S'}, {114, 'S'}})
        board[std::size_t(square)] = {letter, false};
    std::set<std::pair<std::string, std::vector<int>>> found;
    for (const FoundMove& move : findMoves(board, "OE", false, graph)) {
        std::vector<int> laid;
        for (const PlacedTile& tile : move.tiles)
            laid.push_back(tile.square);
        found.emplace(move.word, laid);
    }
    EXPECT_EQ(found, (std::set<std::pair<std::string, std::vector<int>>>{
                         {"ROSES", {111, 113}}, {"OSE", {97, 127}}, {"OSE", {99, 129}}}));
}

TEST(MoveRanking, BestFirstThenSquareDirectionWordAndEqualLaysOnce)
{
    const auto move = [](int points, int square, MoveDirection direction, const char* word,
                         bool joker = false) {
        FoundMove m;
        m.tiles = {{square, word[0], joker}};
        if (direction != MoveDirection::Single)
            m.tiles.push_back({square + (direction == MoveDirection::Down ? BoardSize : 1), word[1], false});
        m.points = points;
        m.direction = direction;
        m.word = word;
        return m;
    };
    const std::vector<FoundMove> moves{
        move(10, 50, MoveDirection::Down, "BA"),  move(12, 90, MoveDirection::Single, "ZA"),
        move(10, 50, MoveDirection::Across, "BE"), move(10, 40, MoveDirection::Single, "CE"),
        move(10, 50, MoveDirection::Across, "BA"), move(12, 90, MoveDirection::Single, "ZA", true),
        move(3, 0, MoveDirection::Single, "AA")};
    const std::vector<FoundMove> ranked = rankMoves(moves, 5);
    std::vector<std::string> order;
    for (const FoundMove& m : ranked)
        order.push_back(m.word + (m.tiles[0].joker ? "*" : ""));
    EXPECT_EQ(order, (std::vector<std::string>{"ZA", "CE", "BA", "BE", "BA"}));
    EXPECT_EQ(ranked[2].direction, MoveDirection::Across);
    EXPECT_EQ(rankMoves(moves, -1).size(), 6u);
    EXPECT_TRUE(rankMoves({}, 5).empty());
}

TEST(MoveRanking, NamesSquaresByRowLetterAndColumnNumber)
{
    const std::pair<int, const char*> cases[] = {{0, "A1"}, {14, "A15"}, {112, "H8"}, {224, "O15"}, {15, "B1"}};
    for (const auto& [square, name] : cases)
        EXPECT_EQ(squareName(square), name);
    EXPECT_EQ(directionName(MoveDirection::Across), "across");
    EXPECT_EQ(directionName(MoveDirection::Down), "down");
    EXPECT_EQ(directionName(MoveDirection::Single), "single");
}
