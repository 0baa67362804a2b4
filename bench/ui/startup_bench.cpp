// Start-up and memory of the game against a minimal Qt Widgets program, measured in the same run.
// - Start-up: from starting the process to the main window's first paint, without the game's
//   two-second title window; the game's probe builds the main window, the dialogs and the game
//   session as the program does. Goal: within 1.5 times the minimal program's time.
// - Memory: peak resident memory of a two-player game after the deal (14 tiles drawn with the
//   real windows) against the minimal program's once shown. Goal: under 1.5 times.
// Each run alternates the two programs, so both see the same machine. Needs an X server
// (run it under xvfb-run); without DISPLAY the probes use Qt's offscreen platform.
#include <benchmark/benchmark.h>

#include <sys/resource.h>
#include <sys/wait.h>
#include <spawn.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <stdexcept>
#include <string>
#include <vector>

#include "monotonicclock.h"

extern char** environ;

namespace {

struct ProbeRun {
    double shownMs = 0;   // process start to the first paint
    long peakKb = 0;      // peak resident memory of the whole process
};

ProbeRun runProbe(const char* program, const char* mode)
{
    int out[2];
    if (pipe(out) != 0)
        throw std::runtime_error("pipe");
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
    posix_spawn_file_actions_addclose(&actions, out[0]);
    char* argv[] = {const_cast<char*>(program), const_cast<char*>(mode), nullptr};
    pid_t pid = 0;
    const long long started = tessimo::monotonicNanoseconds();
    if (posix_spawn(&pid, program, &actions, nullptr, argv, environ) != 0)
        throw std::runtime_error(std::string("cannot start ") + program);
    posix_spawn_file_actions_destroy(&actions);
    close(out[1]);
    std::string text;
    char buffer[256];
    for (ssize_t n; (n = read(out[0], buffer, sizeof buffer)) > 0;)
        text.append(buffer, static_cast<std::size_t>(n));
    close(out[0]);
    int status = 0;
    rusage usage{};
    wait4(pid, &status, 0, &usage);
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0 || text.empty())
        throw std::runtime_error(std::string(program) + " " + mode + " failed");
    return {(std::atoll(text.c_str()) - started) / 1e6, usage.ru_maxrss};
}

double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return values.empty() ? 0 : values[values.size() / 2];
}

void report(benchmark::State& state, const char* figure, double game, double minimal,
            const char* unit)
{
    state.counters["game_" + std::string(unit)] = game;
    state.counters["minimal_" + std::string(unit)] = minimal;
    state.counters["ratio"] = game / minimal;
    std::printf("%s: game %.1f %s, minimal Qt program %.1f %s, ratio %.2f (goal under 1.5)\n",
                figure, game, unit, minimal, unit, game / minimal);
}

void BM_StartupToMainWindow(benchmark::State& state)
{
    std::vector<double> game, minimal;
    try {
        runProbe(GAME_PROBE, "startup");   // warm the file cache for both
        runProbe(MINIMAL_PROBE, "startup");
        for (auto _ : state) {
            const ProbeRun ours = runProbe(GAME_PROBE, "startup");
            const ProbeRun base = runProbe(MINIMAL_PROBE, "startup");
            game.push_back(ours.shownMs);
            minimal.push_back(base.shownMs);
            state.SetIterationTime(ours.shownMs / 1000);
        }
    } catch (const std::exception& failure) {
        state.SkipWithError(failure.what());
        return;
    }
    report(state, "start-up to the main window (median)", median(game), median(minimal), "ms");
}
BENCHMARK(BM_StartupToMainWindow)->UseManualTime()->Iterations(30)->Unit(benchmark::kMillisecond);

void BM_PeakMemoryAfterDeal(benchmark::State& state)
{
    std::vector<double> game, minimal;
    try {
        for (auto _ : state) {
            game.push_back(static_cast<double>(runProbe(GAME_PROBE, "deal").peakKb) / 1024);
            minimal.push_back(static_cast<double>(runProbe(MINIMAL_PROBE, "deal").peakKb) / 1024);
        }
    } catch (const std::exception& failure) {
        state.SkipWithError(failure.what());
        return;
    }
    report(state, "peak memory, two-player game after the deal (median)", median(game),
           median(minimal), "MiB");
}
BENCHMARK(BM_PeakMemoryAfterDeal)->Iterations(5)->Unit(benchmark::kMillisecond);

// What a game against the computer adds: the word graph and a search of all moves.
void BM_PeakMemoryComputerGame(benchmark::State& state)
{
    std::vector<double> computer, people;
    try {
        for (auto _ : state) {
            computer.push_back(static_cast<double>(runProbe(GAME_PROBE, "computer").peakKb) / 1024);
            people.push_back(static_cast<double>(runProbe(GAME_PROBE, "deal").peakKb) / 1024);
        }
    } catch (const std::exception& failure) {
        state.SkipWithError(failure.what());
        return;
    }
    const double ratio = median(computer) / median(people);
    state.counters["computer_MiB"] = median(computer);
    state.counters["two_person_MiB"] = median(people);
    state.counters["ratio"] = ratio;
    std::printf("peak memory: game against the computer %.1f MiB, two-person game %.1f MiB, "
                "ratio %.2f (goal under 2)\n", median(computer), median(people), ratio);
}
BENCHMARK(BM_PeakMemoryComputerGame)->Iterations(5)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv)
{
    if (!std::getenv("DISPLAY") && !std::getenv("QT_QPA_PLATFORM")) {
        std::printf("no DISPLAY: the probes run on Qt's offscreen platform\n");
        setenv("QT_QPA_PLATFORM", "offscreen", 1);
    }
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
