// Training games: the draw rule, the texts of a turn, and random games played to the end by a
// person who validates, passes or lets the clock run out, checked turn by turn against the
// move finder, the tests' brute-force finder and the board.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <random>
#include <set>

#include "core/game/trainingsession.h"
#include "core/rules/trainingrules.h"
#include "core/words/wordgraph.h"
#include "support/bruteforcemoves.h"
#include "support/fakeplayers.h"
#include "support/frenchwords.h"

using namespace tessimo;
using namespace tessimo::testing;

namespace {

// The cases show that early turns need two vowels and two consonants while turn 16 on needs one of
// each, that Y counts as a vowel, and that a joker fills one missing tile on either side, as "A*B"
// and "**" pass while "*BCDFGH" does not.
TEST(TrainingDrawRule, RacksAreJudgedByTheirVowelsAndConsonantsForTheTurn)
{
    struct Case {
        const char* name;
        const char* rack;
        int turn;
        DrawShortage expected;
    };
    const Case cases[] = {
        {"two of each early", "AEBCDFG", 1, DrawShortage::None},
        {"one vowel early", "ABCDFGH", 15, DrawShortage::Vowels},
        {"one vowel late", "ABCDFGH", 16, DrawShortage::None},
        {"one consonant early", "AEIOUBY", 1, DrawShortage::Consonants},
        {"Y is a vowel", "YABCDFG", 2, DrawShortage::None},
        {"no vowel late", "BCDFGHJ", 30, DrawShortage::Vowels},
        {"no consonant late", "AEIOUYA", 16, DrawShortage::Consonants},
        {"a joker makes up a vowel", "A*BCDFG", 1, DrawShortage::None},
        {"a joker counts on both sides", "A*B", 1, DrawShortage::None},
        {"two jokers alone", "**", 1, DrawShortage::None},
        {"a joker is not enough for two", "*BCDFGH", 1, DrawShortage::Vowels},
        {"lacking both says vowels", "K", 1, DrawShortage::Vowels},
    };
    for (const Case& c : cases)
        EXPECT_EQ(drawShortage(c.rack, c.turn), c.expected) << c.name;
    // The rejection messages are fixed French texts.
    EXPECT_EQ(rejectionText(DrawShortage::Vowels), "Tirage rejeté : pas assez de voyelles.");
    EXPECT_EQ(rejectionText(DrawShortage::Consonants), "Tirage rejeté : pas assez de consonnes.");
}

// drawPossible tells whether some rack from the tiles left meets the rule for that turn; no tiles
// left gives false.
TEST(TrainingDrawRule, TheGameEndsWhenNoRackOfTheTilesLeftCanMeetTheRule)
{
    struct Case {
        const char* name;
        const char* tiles;
        int turn;
        bool possible;
    };
    const Case cases[] = {
        {"plenty", "AEIOUBCDFGHJKLMN", 1, true},
        {"one vowel in many early", "ABCDFGHJKLMNPQ", 15, false},
        {"one vowel in many late", "ABCDFGHJKLMNPQ", 16, true},
        {"only consonants", "BCDFGHJKL", 20, false},
        {"a joker saves them", "BCDFGHJKL*", 20, true},
        {"two tiles late", "AB", 40, true},
        {"three tiles early", "AEB", 3, false},
        {"nothing left", "", 20, false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(drawPossible(c.tiles, c.turn), c.possible) << c.name;
}

TEST(TrainingTexts, ATurnIsReportedWithBothMovesAndTheTopsSquare)
{
    FoundMove across{{{112, 'M', false}, {113, 'O', false}, {114, 'T', false}}, MoveDirection::Across, 36, "MOT"};
    FoundMove down{{{97, 'M', false}, {112, 'O', false}}, MoveDirection::Down, 1, "MO"};
    // Across writes the square letter first (H8), down writes the number first (8G); "point" is
    // singular for 0 and 1, and no move reads "aucun".
    EXPECT_EQ(turnReport("MOT", 24, across), "Votre coup : MOT, 24 points. Top : MOT, H8, 36 points.");
    EXPECT_EQ(turnReport("", 0, down), "Votre coup : aucun, 0 point. Top : MO, 8G, 1 point.");
    // 24 of 36 is 66.7 %, shown as 67; a zero top gives 0 instead of dividing by zero.
    EXPECT_EQ(percentOf(24, 36), 67);
    EXPECT_EQ(percentOf(0, 0), 0);
}

// ---- Random games ----

class RecordingTraining : public TrainingView {
public:
    // Each draw keeps the turn it was made for, so the rule can be checked after the game.
    struct Draw {
        std::string rack;
        DrawShortage shortage;
        int turn;
    };
    std::vector<Draw> draws;
    int withoutMove = 0;
    int scored = 0;
    bool over = false;
    // Starts at 1 and advances on each scored turn, so each draw is tagged with the turn it opens.
    int turn = 1;

    void rackDrawn(const std::string& rack, DrawShortage shortage) override
    {
        draws.push_back({rack, shortage, turn});
    }
    void rackWithoutMove(const std::string&) override { ++withoutMove; }
    void turnScored(const TrainingTurn&, const TrainingTotals&) override
    {
        ++scored;
        ++turn;
    }
    void trainingOver(const TrainingTotals&) override { over = true; }
};

// Built in declaration order: folder, files from its path, players, the game over them, graph,
// view, then the session; the words are written into the folder in the constructor body, after all
// of these exist.
struct TrainingTable {
    TrainingTable(const std::vector<std::string>& words, std::uint64_t seed)
        : graph(WordGraph::fromWords(words)), training(game, view, seed)
    {
        folder.add(words);
    }

    TempWordFolder folder;
    WordFiles files{folder.path()};
    BruteForcePlayers players;
    Game game{players, players, files};
    WordGraph graph;
    RecordingTraining view;
    TrainingSession training;
};

std::string rackOf(const Game& game)
{
    // The rack's RackSize slots, passed through rackTiles.
    return rackTiles(std::string_view(game.rack(0).slots.data(), RackSize));
}

// The person's turn, one of four ways; returns the points it should score.
int playPerson(TrainingTable& t, std::mt19937& random)
{
    const std::vector<FoundMove>& moves = t.training.rankedMoves();
    // The modulo and index need at least one ranked move.
    const FoundMove& chosen = moves[random() % moves.size()];
    // Four equally likely ways: validate in time, lay the whole move and let time run out, lay all
    // but its last tile and let time run out, or pass.
    switch (random() % 4) {
    case 0:   // validated in time
        EXPECT_TRUE(t.game.placeMove(0, chosen.tiles));
        EXPECT_TRUE(t.training.validate());
        return chosen.points;
    case 1:   // laid whole, the clock runs out
        EXPECT_TRUE(t.game.placeMove(0, chosen.tiles));
        t.training.runOut();
        return chosen.points;
    case 2: {   // only part of a two-tile-or-longer move laid when time runs out
        if (chosen.tiles.size() < 2) {
            t.training.pass();
            return 0;
        }
        // All tiles but the last; the part scores only when it is itself one of the ranked moves,
        // and then with that move's points.
        std::vector<PlacedTile> part(chosen.tiles.begin(), chosen.tiles.end() - 1);
        EXPECT_TRUE(t.game.placeMove(0, part));
        const bool alsoAMove = std::any_of(moves.begin(), moves.end(), [&](const FoundMove& move) {
            return move.tiles == part;
        });
        const auto same = std::find_if(moves.begin(), moves.end(),
                                       [&](const FoundMove& move) { return move.tiles == part; });
        t.training.runOut();
        // same is dereferenced only when alsoAMove is true, so it points into moves.
        return alsoAMove ? same->points : 0;
    }
    default:
        t.training.pass();
        return 0;
    }
}

void expectBoardHoldsTopOnly(const std::array<BoardCell, SquareCount>& before, const Game& game,
                             const FoundMove& top)
{
    // The expected board is the board before the turn plus exactly the top's tiles, so none of the
    // person's laid tiles may remain.
    std::array<BoardCell, SquareCount> expected = before;
    for (const PlacedTile& tile : top.tiles)
        expected[std::size_t(tile.square)] = BoardCell{tile.letter, false};
    for (int square = 0; square < SquareCount; ++square) {
        ASSERT_EQ(game.position().board[std::size_t(square)].isFree, expected[std::size_t(square)].isFree)
            << "square " << square;
        ASSERT_EQ(game.position().board[std::size_t(square)].letter, expected[std::size_t(square)].letter)
            << "square " << square;
    }
}

struct GameFigures {
    int turns = 0;
    int rejected = 0;
    int withoutMove = 0;
};

GameFigures playTrainingGame(const std::vector<std::string>& words, std::uint64_t seed)
{
    TrainingTable t(words, seed);
    std::mt19937 random{unsigned(seed)};
    t.training.start("Alice", t.graph);
    std::vector<int> expectedPoints;
    // One pass per turn; a fatal failure in a helper stops the game early.
    while (t.training.phase() == TrainingPhase::Playing && !::testing::Test::HasFatalFailure()) {
        const TrainingTurn& turn = t.training.turn();
        EXPECT_EQ(turn.rack, rackOf(t.game));
        // Ranks the moves afresh from the board, the rack and whether this is the first turn, to
        // compare with the session's top.
        const std::vector<FoundMove> ranked = rankMoves(
            findMoves(t.game.position().board, turn.rack, t.game.position().turnNumber == 1, t.graph), -1);
        EXPECT_EQ(turn.top, ranked.front()) << "the top is the finder's best";
        const auto before = t.game.position().board;
        expectedPoints.push_back(playPerson(t, random));
        // After any of the four ways the session is revealing and the person's tiles are back on
        // the rack.
        EXPECT_EQ(t.training.phase(), TrainingPhase::Revealing);
        EXPECT_EQ(rackOf(t.game), turn.rack) << "the person's tiles are back";
        // Copied before layTop, so the board check uses this turn's top.
        const FoundMove top = t.training.turn().top;
        t.training.layTop(t.graph);
        expectBoardHoldsTopOnly(before, t.game, top);
    }
    EXPECT_EQ(t.training.phase(), TrainingPhase::Over);
    EXPECT_TRUE(t.view.over);
    EXPECT_FALSE(t.game.running());

    GameFigures figures;
    for (const RecordingTraining::Draw& draw : t.view.draws) {
        // Each reported draw must agree with drawShortage on whether it was accepted, for the turn
        // recorded when it was drawn.
        EXPECT_EQ(drawShortage(draw.rack, draw.turn) == DrawShortage::None, draw.shortage == DrawShortage::None)
            << draw.rack << " on turn " << draw.turn;
        figures.rejected += draw.shortage != DrawShortage::None;
    }
    const std::vector<TrainingTurn>& turns = t.training.turns();
    EXPECT_EQ(turns.size(), expectedPoints.size());
    TrainingTotals sums;
    for (std::size_t i = 0; i < turns.size(); ++i) {
        // Each turn's points must match what playPerson predicted; a turn counts as a top found
        // when its points equal the top's.
        EXPECT_EQ(turns[i].playedPoints(), expectedPoints[i]) << "turn " << i + 1;
        sums.played += turns[i].playedPoints();
        sums.tops += turns[i].top.points;
        sums.topsFound += turns[i].playedPoints() == turns[i].top.points;
    }
    EXPECT_EQ(t.training.totals().played, sums.played);
    EXPECT_EQ(t.training.totals().tops, sums.tops);
    EXPECT_EQ(t.training.totals().topsFound, sums.topsFound);
    EXPECT_EQ(t.training.totals().turns, int(turns.size()));
    figures.turns = int(turns.size());
    figures.withoutMove = t.view.withoutMove;
    return figures;
}

TEST(TrainingGames, EveryRackMeetsTheRuleTheTopIsLaidAndTheTotalsAddUp)
{
    const std::vector<std::string> words = sampledFrenchWords(6, 25);
    GameFigures all;
    // Two hundred seeds, stopping at the first failure; the figures are summed over all games.
    for (std::uint64_t seed = 1; seed <= 200 && !HasFailure(); ++seed) {
        const GameFigures figures = playTrainingGame(words, seed);
        all.turns += figures.turns;
        all.rejected += figures.rejected;
        all.withoutMove += figures.withoutMove;
    }
    // The games reached what the test is about: rejected draws and many turns.
    EXPECT_GT(all.rejected, 0);
    // That is more than ten turns per game on average.
    EXPECT_GT(all.turns, 200 * 10);
}

// The tests' own finder on the first turns of two games, with words of two and three letters
// that keep it fast: the top scores as much as the best move it finds, and is one of them.
// (Every turn of the games above checks the top against the move finder, which the finder's
// own tests hold against the brute force.)
TEST(TrainingGames, TheTopIsTheBestMoveTheBruteForceFinderFinds)
{
    // Short words keep the brute-force search small enough for six turns of two games.
    const std::vector<std::string> words = sampledFrenchWords(3, 1);
    const std::set<std::string> prefixes = prefixesOf(words);
    int turns = 0;
    for (std::uint64_t seed = 1; seed <= 2; ++seed) {
        TrainingTable t(words, seed);
        BruteForceFinder brute(t.players, &prefixes);
        t.training.start("Alice", t.graph);
        for (int turn = 1; turn <= 6 && t.training.phase() == TrainingPhase::Playing; ++turn) {
            // All seven rack slots are offered to the brute force.
            const std::set<LaidMove> moves = brute.find(t.game, 0, {0, 1, 2, 3, 4, 5, 6});
            ASSERT_FALSE(moves.empty()) << t.training.turn().rack;
            int best = 0;
            for (const LaidMove& move : moves)
                best = std::max(best, move.points);
            const FoundMove& top = t.training.turn().top;
            EXPECT_EQ(top.points, best) << t.training.turn().rack;
            // The top must be among the brute force's moves, once turned into the same form.
            EXPECT_TRUE(moves.contains(laidMoveOf(top))) << t.training.turn().rack;
            // Passing, then laying the top, moves on to the next turn with the top on the board.
            t.training.pass();
            t.training.layTop(t.graph);
            ++turns;
        }
    }
    // Two seeds times six turns, so no game left the playing phase early.
    EXPECT_EQ(turns, 12);
}

}  // namespace
