// Vocatrix's removal of many words from a big word file, against reading that file once in the
// same run: a removal makes one pass over the file, so its cost stays a few readings whatever
// the number of words removed.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <random>
#include <string>
#include <vector>

#include "core/words/wordfileaccess.h"
#include "core/words/wordfileeditor.h"

using namespace tessimo;
namespace fs = std::filesystem;

namespace {

constexpr std::size_t WordsInFile = 6'000'000;   // 8 letters and CR LF: 60 MB

// The file's bytes are built once in memory, so the file can be rewritten cheaply before every
// removal; words keeps the same entries so the removal lists can be picked from them.
struct Subject {
    fs::path folder;
    std::string content;
    std::vector<std::string> words;   // in the file's order
};

Subject makeSubject()
{
    Subject subject;
    subject.folder = fs::temp_directory_path() / "tessimo-wordremoval-bench";
    fs::create_directories(subject.folder);
    // The fixed seed gives the same file on every run.
    std::mt19937 random(8);
    // Each entry takes 10 bytes, eight letters plus CR LF, so this reserves the whole content at
    // once.
    subject.content.reserve(WordsInFile * 10);
    subject.words.reserve(WordsInFile);
    for (std::size_t i = 0; i < WordsInFile; ++i) {
        std::string word(8, 'A');
        for (char& c : word)
            c = char('A' + random() % 26);
        subject.content += word + "\r\n";
        subject.words.push_back(std::move(word));
    }
    return subject;
}

void writeFile(const fs::path& path, const std::string& bytes)
{
    // Truncating makes each write replace the file with exactly these bytes.
    std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
}

// Words spread over the whole file.
std::vector<std::string> spreadWords(const Subject& subject, std::size_t count)
{
    std::vector<std::string> chosen;
    // Picks the middle of each of count equal stretches: with 1,000 words the step is 6,000 and
    // the picks are indexes 3,000, 9,000 and so on; with 20,000 the step is 300 and the first pick
    // is 150.
    const std::size_t step = subject.words.size() / count;
    for (std::size_t i = 0; i < count; ++i)
        chosen.push_back(subject.words[i * step + step / 2]);
    return chosen;
}

void registerAll(const Subject& subject)
{
    const fs::path file = subject.folder / "dico8.dbf";
    // The subject is captured by reference; main keeps it alive until every benchmark has run. The
    // file is written once and only the reads are timed.
    benchmark::RegisterBenchmark("floor/read-whole-file", [&subject, file](benchmark::State& state) {
        writeFile(file, subject.content);
        for (auto _ : state)
            benchmark::DoNotOptimize(readWordFile(file).content->size());
    })->Unit(benchmark::kMillisecond);
    // Two counts twenty times apart show how little the cost grows with the number of words.
    for (const std::size_t count : {std::size_t(1'000), std::size_t(20'000)}) {
        const auto words = spreadWords(subject, count);
        benchmark::RegisterBenchmark(("remove/" + std::to_string(count)).c_str(),
                                     [&subject, file, words](benchmark::State& state) {
            const WordFileEditor editor(subject.folder);
            for (auto _ : state) {
                // The previous removal took the words out, so the file is restored first, with
                // timing paused so only the removal is measured.
                state.PauseTiming();
                writeFile(file, subject.content);
                state.ResumeTiming();
                const RemoveResult result = editor.remove(8, words);
                // A removal must succeed and report every requested word as removed.
                if (!result.ok || result.removed.size() != words.size())
                    state.SkipWithError("not every word removed");
            }
        })->Unit(benchmark::kMillisecond)->Iterations(3);
    }
}

// Keeps the time of every run to print the ratios at the end.
class RatioReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override
    {
        ConsoleReporter::ReportRuns(runs);
        // Only per-iteration runs are kept and aggregates are ignored; a later run with the same
        // name overwrites an earlier one.
        for (const Run& run : runs)
            if (run.run_type == Run::RT_Iteration)
                m_times[run.run_name.str()] = run.GetAdjustedRealTime();
    }

    void printRatios() const
    {
        const auto floor = m_times.find("floor/read-whole-file");
        // Without a floor time, for example when a filter left it out, no ratio is printed.
        if (floor == m_times.end() || floor->second <= 0)
            return;
        for (const auto& [name, time] : m_times)
            if (name.starts_with("remove/"))
                std::printf("%s words: %.1fx reading the file once\n", name.c_str(),
                            time / floor->second);
    }

private:
    std::map<std::string, double> m_times;
};

}  // namespace

int main(int argc, char** argv)
{
    const Subject subject = makeSubject();
    std::printf("%s: %zu bytes, %zu words of 8 letters\n", (subject.folder / "dico8.dbf").c_str(),
                subject.content.size(), subject.words.size());
    benchmark::Initialize(&argc, argv);
    registerAll(subject);
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    reporter.printRatios();
    benchmark::Shutdown();
    // Deletes the temporary folder and the file written in it.
    fs::remove_all(subject.folder);
    return 0;
}
