// Keeping a game: the write after a move (the text and the atomic write with its fsyncs, as
// every committed move does it) and the opening of a saved full match, beside one word look-up
// in the same run. The write's 99th percentile is given as the counter p99_us.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <random>
#include <vector>

#include "core/game/computerplayer.h"
#include "core/game/savedgame.h"
#include "core/words/wordgraph.h"
#include "support/fakeplayers.h"
#include "support/frenchwords.h"
#include "support/quietplayers.h"

using namespace tessimo;
namespace fs = std::filesystem;

namespace {

// Shared by the three benchmarks: the word folder the games and look-ups use, and one saved game
// per committed move of a single match.
struct Match {
    tessimo::testing::TempWordFolder folder;
    std::vector<SavedGame> afterEachMove;   // the game as written after each committed move
};

// A whole match of two computers at "Expert", kept after every move.
const Match& match()
{
    // Built on the first call only, so the match is played once per run whichever benchmark starts
    // first; the pointer is kept for the rest of the run.
    static const Match* const played = [] {
        auto* m = new Match;
        m->folder.add(tessimo::testing::sampledFrenchWords(8, 4));
        const WordFiles files(m->folder.path());
        const WordGraph graph = WordGraph::fromFolder(m->folder.path());
        tessimo::testing::QuietPlayers players;
        Game game(players, players, files);
        // A fixed seed gives the same draws, hence the same match and the same saves, on every
        // run.
        std::mt19937 random(5);
        game.setRandomSource([&random] { return std::uniform_real_distribution<double>(0, 1)(random); });
        game.startGame(2, "Ann", "Tessimo", 3);
        std::array<ComputerPlayer, 2> computers{{{ComputerLevel::Expert, 1, 0}, {ComputerLevel::Expert, 2, 1}}};
        // The step cap stops the loop if the computers never end the game.
        for (int step = 0; game.running() && step < 5000; ++step) {
            const int player = game.activePlayer().value();
            const ComputerAction action = computers[std::size_t(player)].nextAction(game, graph);
            // Taken before the action, because once the game is over the written state would hold
            // the result rather than a position to resume.
            const SavedGame before{game.position(), game.record(), savedGameDateNow()};
            ComputerPlayer::perform(game, action, player);
            // A validation that ends the game is not kept here; the branch below keeps the
            // position before it instead.
            if (action.kind == ComputerAction::Kind::Validate && game.running())
                m->afterEachMove.push_back(SavedGame{game.position(), game.record(), savedGameDateNow()});
            if (!game.running())
                m->afterEachMove.push_back(before);   // the last position before the result
        }
        return m;
    }();
    return *played;
}

// Writes the saves in turn, each timed on the wall clock, so the disk's syncing counts.
void BM_WriteAfterAMove(benchmark::State& state)
{
    const std::vector<SavedGame>& saves = match().afterEachMove;
    const fs::path path = match().folder.path() / "partie-en-cours.tessimo";
    std::vector<double> micros;
    std::size_t next = 0;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        // A true result from writeSavedGame is taken as failure.
        if (writeSavedGame(path, savedGameText(saves[next]))) {
            state.SkipWithError("the game could not be written");
            break;
        }
        micros.push_back(std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - start).count());
        // Wraps round: with 2000 iterations and fewer saves, each save is written several times.
        next = (next + 1) % saves.size();
    }
    // Empty when the first write already failed.
    if (micros.empty())
        return;
    std::sort(micros.begin(), micros.end());
    // With 2000 samples the index is 1980; the min keeps one sample at index 0.
    state.counters["p99_us"] = micros[std::min(micros.size() - 1, micros.size() * 99 / 100)];
    state.counters["moves"] = double(saves.size());
}
BENCHMARK(BM_WriteAfterAMove)->Unit(benchmark::kMicrosecond)->Iterations(2000);

// Each iteration reads and parses the file and resumes it into a new Game, whose construction is
// timed too.
void BM_OpenFullMatch(benchmark::State& state)
{
    const fs::path path = match().folder.path() / "match.tessimo";
    // Written once, outside the timed loop.
    writeSavedGame(path, savedGameText(match().afterEachMove.back()));
    tessimo::testing::QuietPlayers players;
    const WordFiles files(match().folder.path());
    for (auto _ : state) {
        const SavedGameRead read = readSavedGame(path);
        Game game(players, players, files);
        if (!read.game || !game.resumeGame(read.game->position, read.game->record)) {
            state.SkipWithError(read.problem.c_str());
            break;
        }
        benchmark::DoNotOptimize(game.position());
    }
    state.counters["bytes"] = double(fs::file_size(path));
}
BENCHMARK(BM_OpenFullMatch)->Unit(benchmark::kMicrosecond);

void BM_OneWordLookUp(benchmark::State& state)
{
    // The look-up puts the two timings beside a known small cost.
    const WordFiles words(match().folder.path());
    for (auto _ : state)
        benchmark::DoNotOptimize(words.contains("CHAT"));
}
BENCHMARK(BM_OneWordLookUp)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
