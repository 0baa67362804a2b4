// The word graph's build from big word files, and how soon a cancelled build stops, against
// the whole build in the same run. Also the words built a second, which the estimate shown
// before a game against the computer uses.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <random>
#include <thread>

#include "core/words/wordgraph.h"

using namespace tessimo;
namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

namespace {

// Random words of 8 to 10 letters, more than the graph takes: the worst case for its build.
fs::path makeBigFiles()
{
    const fs::path folder = fs::temp_directory_path() / "tessimo-wordgraph-bench";
    fs::create_directories(folder);
    std::mt19937 random(9);
    for (std::size_t length = 8; length <= 10; ++length) {
        std::string content;
        for (std::size_t i = 0; i < MaxGraphWords / 2; ++i) {
            for (std::size_t c = 0; c < length; ++c)
                content.push_back(char('A' + random() % 26));
            content += "\r\n";
        }
        std::ofstream(folder / ("dico" + std::to_string(length) + ".dbf"), std::ios::binary) << content;
    }
    return folder;
}

std::map<std::string, double> seconds;

void wholeBuild(benchmark::State& state, const WordFiles& files)
{
    std::size_t words = 0;
    for (auto _ : state)
        words = WordGraph::fromFiles(files).wordCount();
    state.counters["words"] = double(words);
    state.counters["words/s"] = benchmark::Counter(double(words) * double(state.iterations()),
                                                   benchmark::Counter::kIsRate);
}

// The time from the cancel to the end of the build's thread, the cancel sent halfway.
void stopAfterCancel(benchmark::State& state, const WordFiles& files, std::size_t wholeChecks)
{
    for (auto _ : state) {
        WorkCancel cancel;
        std::thread build([&] { benchmark::DoNotOptimize(WordGraph::fromFiles(files, cancel)); });
        while (cancel.checks() < wholeChecks / 2)
            std::this_thread::yield();
        const auto sent = Clock::now();
        cancel.cancel();
        build.join();
        state.SetIterationTime(std::chrono::duration<double>(Clock::now() - sent).count());
    }
}

class RatioReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override
    {
        ConsoleReporter::ReportRuns(runs);
        for (const Run& run : runs)
            if (run.run_type == Run::RT_Iteration)
                seconds[run.run_name.function_name] = run.GetAdjustedRealTime();
    }
};

}  // namespace

int main(int argc, char** argv)
{
    const WordFiles files(makeBigFiles());
    WorkCancel counted;
    const auto start = Clock::now();
    const std::size_t words = WordGraph::fromFiles(files, counted)->wordCount();
    std::printf("%zu words in the graph, %zu checks of the cancel, %.1f s for one build\n", words,
                counted.checks(), std::chrono::duration<double>(Clock::now() - start).count());
    benchmark::Initialize(&argc, argv);
    benchmark::RegisterBenchmark("build/whole", wholeBuild, files)
        ->Unit(benchmark::kMillisecond)->Iterations(3);
    benchmark::RegisterBenchmark("build/stop-after-cancel", stopAfterCancel, files, counted.checks())
        ->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(10);
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    if (seconds["build/whole"] > 0)
        std::printf("a cancelled build ends in %.4fx the time of a whole build\n",
                    seconds["build/stop-after-cancel"] / seconds["build/whole"]);
    benchmark::Shutdown();
    fs::remove_all(files.folder());
    return 0;
}
