// The analysis of a whole game against one move search, in the same run, with the full French
// word files: 30 turns of computer-against-computer games ("Expert" against "Expert"), each set
// against every move its rack allowed, and the baseline, one search of all moves of a seven-tile
// rack (the median over the same turns). The goal: the 30 turns under 2 s on the development
// machine; the figure to keep is `ratio_to_one_search`.
// Uses the word files beside this program; the games answer every unknown word with a refusal.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <ctime>
#include <filesystem>
#include <iostream>
#include <random>

#include "core/game/computerplayer.h"
#include "core/rules/moveanalysis.h"
#include "core/words/wordfiles.h"
#include "core/words/wordgraph.h"
#include "core/words/wordlistbuilder.h"
#include "support/bruteforcemoves.h"
#include "support/computergames.h"

using namespace tessimo;
using namespace tessimo::testing;
namespace fs = std::filesystem;

namespace {

fs::path programFolder;
constexpr std::size_t GameTurns = 30;

// The benchmark thread's processor time: the machine is shared.
double threadMilliseconds()
{
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return double(t.tv_sec) * 1000 + double(t.tv_nsec) / 1e6;
}

double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return values.empty() ? 0 : values[values.size() / 2];
}

struct Turn {
    std::array<BoardCell, SquareCount> board{};
    std::string rack;
    bool firstMove = false;
    std::vector<PlacedTile> played;
};

// Turns of whole games, made once.
struct Turns {
    Turns() : files(programFolder), graph(WordGraph::fromFolder(programFolder))
    {
        for (unsigned seed = 1; turns.size() < GameTurns; ++seed)
            addGame(seed);
        turns.resize(GameTurns);
    }

    void addGame(unsigned seed)
    {
        BruteForcePlayers players;
        Game game(players, players, files);
        game.setRandomSource([random = std::mt19937(seed)]() mutable {
            return std::uniform_real_distribution<double>(0, 1)(random);
        });
        game.startGame(2, "Un", "Deux");
        std::array<ComputerPlayer, 2> computers{
            {{ComputerLevel::Expert, seed, 0}, {ComputerLevel::Expert, seed + 100, 1}}};
        std::size_t sheetLines = 0;
        const auto keepPlayedTiles = [&] {
            if (game.scoreSheet().size() == sheetLines || turns.empty())
                return;
            if (!game.scoreSheet().at(sheetLines++).passed)
                for (const int square : game.lastMoveSquares())
                    turns.back().played.push_back(
                        {square, game.position().board[std::size_t(square)].letter, game.isJoker(square)});
        };
        playComputerGame(game, graph, computers, [&](int player) {
            keepPlayedTiles();
            const Rack& rack = game.rack(player);
            turns.push_back({game.position().board, rackTiles(std::string(rack.slots.begin(), rack.slots.end())),
                             game.position().turnNumber == 1, {}});
            return true;
        });
        keepPlayedTiles();
    }

    const WordFiles files;
    const WordGraph graph;
    std::vector<Turn> turns;
};

Turns& gameTurns()
{
    static Turns made;
    return made;
}

void BM_AnalyseGameOfThirtyTurns(benchmark::State& state)
{
    Turns& t = gameTurns();
    double gameMs = 0;
    std::vector<double> searches;
    for (auto _ : state) {
        searches.clear();
        for (const Turn& turn : t.turns) {
            if (turn.rack.size() < std::size_t(RackSize))
                continue;
            const double start = threadMilliseconds();
            const auto moves = findMoves(turn.board, turn.rack, turn.firstMove, t.graph);
            searches.push_back(threadMilliseconds() - start);
            benchmark::DoNotOptimize(moves.data());
        }
        const double start = threadMilliseconds();
        int missed = 0;
        for (const Turn& turn : t.turns)
            missed += analyseTurn(turn.board, turn.rack, turn.firstMove, turn.played, t.graph).missedPoints();
        gameMs = threadMilliseconds() - start;
        benchmark::DoNotOptimize(missed);
        state.SetIterationTime(gameMs / 1000);
    }
    state.counters["turns"] = double(t.turns.size());
    state.counters["game_ms"] = gameMs;
    state.counters["one_search_ms"] = median(searches);
    state.counters["ratio_to_one_search"] = gameMs / median(searches);
}
BENCHMARK(BM_AnalyseGameOfThirtyTurns)->UseManualTime()->Iterations(3)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv)
{
    programFolder = fs::absolute(argv[0]).parent_path();
    if (!allWordFilesExist(programFolder)) {
        std::cerr << "analysis_bench : les fichiers de mots manquent à côté du programme\n";
        return 2;
    }
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
