// The computer's move search with the full French word files, on positions taken from
// computer-against-computer games ("Expert" against "Expert"):
// - all moves of a position with a seven-tile rack holding no joker, one, two (median over
//   the positions);
// - the same search against the tests' brute-force finder (every ordered choice of tiles laid
//   through the game, VALIDER on each) on five-tile racks, in the same run;
// - building the word graph against only reading the word files.
// Uses the word files beside this program; the games answer every unknown word with a
// refusal, so nothing is ever added to them.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <ctime>
#include <filesystem>
#include <iostream>
#include <random>

#include "core/game/computerplayer.h"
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

// The searching thread's processor time: the machine is shared, and waiting for a core says
// nothing of the search. The brute force is timed the same way.
struct Clock {
    using time_point = double;
    static double now()
    {
        timespec t{};
        clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
        return double(t.tv_sec) * 1000 + double(t.tv_nsec) / 1e6;
    }
};

double millisecondsSince(double start) { return Clock::now() - start; }

double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return values.empty() ? 0 : values[values.size() / 2];
}

// Games and positions, made once.
struct Positions {
    Positions() : files(programFolder), graph(WordGraph::fromFolder(programFolder))
    {
        for (unsigned seed = 1; seed <= 3; ++seed) {
            auto game = std::make_unique<Game>(players, players, files);
            game->setRandomSource([random = std::mt19937(seed)]() mutable {
                return std::uniform_real_distribution<double>(0, 1)(random);
            });
            game->startGame(2, "Un", "Deux");
            std::array<ComputerPlayer, 2> computers{
                {{ComputerLevel::Expert, seed, 0}, {ComputerLevel::Expert, seed + 100, 1}}};
            int moveStarts = 0;
            playComputerGame(*game, graph, computers, [&](int player) {
                if (game->position().turnNumber >= 3 && ++moveStarts % 3 == 0)
                    taken.push_back({*game, player});
                return true;
            });
            games.push_back(std::move(game));
        }
    }

    struct Taken {
        Game game;
        int player;
    };

    // The mover's seven tiles with `jokers` of them made jokers (other jokers become E).
    std::string rackOf(const Taken& at, int jokers) const
    {
        std::string rack;
        for (const char tile : at.game.rack(at.player).slots)
            rack.push_back(tile == '*' ? 'E' : tile);
        for (int j = 0; j < jokers; ++j)
            rack[std::size_t(j)] = '*';
        return rack;
    }

    BruteForcePlayers players;
    const WordFiles files;
    const WordGraph graph;
    std::vector<std::unique_ptr<Game>> games;
    std::vector<Taken> taken;
};

Positions& positions()
{
    static Positions made;
    return made;
}

void BM_AllMovesSevenTiles(benchmark::State& state)
{
    const int jokers = int(state.range(0));
    Positions& p = positions();
    std::vector<double> moveCounts;
    double slowest = 0;
    for (auto _ : state) {
        std::vector<double> times;
        moveCounts.clear();
        for (const Positions::Taken& at : p.taken) {
            const std::string rack = p.rackOf(at, jokers);
            const auto start = Clock::now();
            const auto moves = findMoves(at.game.position().board, rack, false, p.graph);
            times.push_back(millisecondsSince(start));
            benchmark::DoNotOptimize(moves.data());
            moveCounts.push_back(double(moves.size()));
        }
        slowest = std::max(slowest, *std::max_element(times.begin(), times.end()));
        state.SetIterationTime(median(times) / 1000);
    }
    state.counters["positions"] = double(p.taken.size());
    state.counters["median_moves"] = median(moveCounts);
    state.counters["slowest_ms"] = slowest;
}
BENCHMARK(BM_AllMovesSevenTiles)->Arg(0)->Arg(1)->Arg(2)->UseManualTime()->Iterations(5)
    ->Unit(benchmark::kMillisecond);

// Five tiles of the rack, no joker: the brute force once per position, the search many times.
void BM_SearchAgainstBruteForceFiveTiles(benchmark::State& state)
{
    Positions& p = positions();
    const std::size_t count = std::min<std::size_t>(p.taken.size(), std::size_t(state.range(0)));
    std::vector<double> brute, search;
    for (auto _ : state) {
        for (std::size_t i = 0; i < count; ++i) {
            const Positions::Taken& at = p.taken[i * p.taken.size() / count];
            std::vector<int> slots;
            std::string rack;
            for (int slot = 0; slot < RackSize && slots.size() < 5; ++slot) {
                const char tile = at.game.rack(at.player).slots[std::size_t(slot)];
                if (tile != '*' && tile != '.') {
                    slots.push_back(slot);
                    rack.push_back(tile);
                }
            }
            BruteForceFinder finder(p.players, nullptr);
            auto start = Clock::now();
            const std::set<LaidMove> expected = finder.find(at.game, at.player, slots);
            brute.push_back(millisecondsSince(start));
            constexpr int Repeats = 50;
            std::set<LaidMove> found;
            start = Clock::now();
            for (int r = 0; r < Repeats; ++r) {
                const auto moves = findMoves(at.game.position().board, rack, false, p.graph);
                if (r == 0)
                    for (const FoundMove& move : moves)
                        found.insert(laidMoveOf(move));
            }
            search.push_back(millisecondsSince(start) / Repeats);
            if (found != expected) {
                state.SkipWithError("the search and the brute force disagree");
                return;
            }
        }
        state.SetIterationTime(median(brute) / 1000);
    }
    state.counters["brute_force_ms"] = median(brute);
    state.counters["search_ms"] = median(search);
    state.counters["times_faster"] = median(brute) / median(search);
}
BENCHMARK(BM_SearchAgainstBruteForceFiveTiles)->Arg(3)->UseManualTime()->Iterations(1)
    ->Unit(benchmark::kMillisecond);

void BM_BuildWordGraph(benchmark::State& state)
{
    for (auto _ : state) {
        const WordGraph graph = WordGraph::fromFolder(programFolder);
        benchmark::DoNotOptimize(graph.nodeCount());
        state.counters["words"] = double(graph.wordCount());
        state.counters["nodes"] = double(graph.nodeCount());
        state.counters["graph_kb"] = double(graph.memoryBytes()) / 1024;
    }
}
BENCHMARK(BM_BuildWordGraph)->Unit(benchmark::kMillisecond);

// The baseline: the same fourteen files only read into memory.
void BM_ReadWordFiles(benchmark::State& state)
{
    const WordFiles files(programFolder);
    for (auto _ : state) {
        std::size_t bytes = 0;
        for (std::size_t length = 2; length <= 15; ++length)
            bytes += readWholeFile(files.fileFor(length)).value_or("").size();
        benchmark::DoNotOptimize(bytes);
    }
}
BENCHMARK(BM_ReadWordFiles)->Unit(benchmark::kMillisecond);

// A second baseline: read and cut into entries, as every way of using the files must.
void BM_ReadWordFileEntries(benchmark::State& state)
{
    const WordFiles files(programFolder);
    for (auto _ : state) {
        std::size_t entries = 0;
        for (std::size_t length = 2; length <= 15; ++length) {
            const std::string content = readWholeFile(files.fileFor(length)).value_or("");
            for (std::size_t pos = 0; pos < content.size(); ++entries)
                pos = readWordEntry(content, pos).next;
        }
        benchmark::DoNotOptimize(entries);
    }
}
BENCHMARK(BM_ReadWordFileEntries)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv)
{
    programFolder = fs::absolute(argv[0]).parent_path();
    if (!allWordFilesExist(programFolder)) {
        std::cerr << "movefinder_bench : les fichiers de mots manquent à côté du programme\n";
        return 2;
    }
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
