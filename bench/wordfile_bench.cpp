// Look-up in the largest word file, beside two readers of the same file in the same run:
// a plain ifstream + getline reader, and the floor (open and read the whole file, nothing else).
// Uses the word files beside this program when they are there, else makes them from the
// French word list in a temporary folder.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <map>
#include <vector>

#include "core/words/wordfiles.h"
#include "core/words/wordlistbuilder.h"

using namespace tessimo;
namespace fs = std::filesystem;

namespace {

fs::path largestWordFile(const fs::path& folder)
{
    fs::path largest;
    std::uintmax_t largestSize = 0;
    const WordFiles files(folder);
    for (std::size_t length = 2; length <= 15; ++length) {
        std::error_code error;
        const auto size = fs::file_size(files.fileFor(length), error);
        if (!error && size > largestSize) {
            largest = files.fileFor(length);
            largestSize = size;
        }
    }
    return largest;
}

fs::path findOrMakeWordFile(const fs::path& programFolder)
{
    if (auto file = largestWordFile(programFolder); !file.empty())
        return file;
    const fs::path folder = fs::temp_directory_path() / "tessimo-wordfile-bench";
    fs::create_directories(folder);
    std::ifstream list("/usr/share/dict/french");
    if (list)
        writeMissingWordFiles(folder, foldWordList(list));
    return largestWordFile(folder);
}

std::string lastWordOf(const std::string& content)
{
    const auto end = content.find_last_not_of("\r\n");
    const auto begin = content.find_last_of('\n', end);
    return content.substr(begin == std::string::npos ? 0 : begin + 1, end + 1 - (begin + 1));
}

// The plain reader: one line at a time, the CR dropped, compared with the word.
bool getlineContains(const fs::path& file, const std::string& word)
{
    std::ifstream in(file, std::ios::binary);
    std::string line;
    while (std::getline(in, line)) {
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        if (line == word)
            return true;
    }
    return false;
}

std::size_t readOnly(const fs::path& file)
{
    std::FILE* in = std::fopen(file.c_str(), "rb");
    if (!in)
        return 0;
    std::vector<char> buffer(fs::file_size(file) + 1);
    const std::size_t read = std::fread(buffer.data(), 1, buffer.size(), in);
    std::fclose(in);
    return read;
}

struct Subject {
    fs::path file;
    std::string lastWord;
    std::string absentWord;
    std::string absentLikeMany;   // absent, with the first and last letters of many entries
};

void registerAll(const Subject& subject)
{
    const WordFiles files(subject.file.parent_path());
    const std::pair<const char*, std::string> words[] = {
        {"absent", subject.absentWord}, {"last", subject.lastWord},
        {"absent-like-many", subject.absentLikeMany}};
    for (const auto& [name, word] : words) {
        const bool expected = name == std::string("last");
        benchmark::RegisterBenchmark(("wordfiles/" + std::string(name)).c_str(),
                                     [files, word = word, expected](benchmark::State& state) {
            for (auto _ : state)
                if (files.contains(word) != expected)
                    state.SkipWithError("wrong answer");
        });
        benchmark::RegisterBenchmark(("getline/" + std::string(name)).c_str(),
                                     [file = subject.file, word = word, expected](benchmark::State& state) {
            for (auto _ : state)
                if (getlineContains(file, word) != expected)
                    state.SkipWithError("wrong answer");
        });
    }
    benchmark::RegisterBenchmark("floor/read-whole-file", [file = subject.file](benchmark::State& state) {
        for (auto _ : state)
            benchmark::DoNotOptimize(readOnly(file));
    });
}

// Keeps the time per look-up of every run to print the ratios at the end.
class RatioReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override
    {
        ConsoleReporter::ReportRuns(runs);
        // With repetitions, the median stands for the benchmark.
        for (const Run& run : runs) {
            const bool median = run.run_type == Run::RT_Aggregate && run.aggregate_name == "median";
            if (median || (run.run_type == Run::RT_Iteration && !m_times.count(run.run_name.str())))
                m_times[run.run_name.str()] = {run.GetAdjustedRealTime(), run.GetAdjustedCPUTime()};
        }
    }

    void printRatios() const
    {
        for (const bool cpu : {false, true}) {
            const double floor = time("floor/read-whole-file", cpu);
            for (const char* name : {"absent", "last", "absent-like-many"}) {
                const double ours = time(std::string("wordfiles/") + name, cpu);
                const double plain = time(std::string("getline/") + name, cpu);
                if (ours <= 0 || plain <= 0 || floor <= 0)
                    continue;
                std::printf("%s time, %-16s word: wordfiles is %.1fx faster than getline, "
                            "%.2fx the floor\n",
                            cpu ? "CPU " : "real", name, plain / ours, ours / floor);
            }
        }
    }

private:
    double time(const std::string& name, bool cpu) const
    {
        const auto found = m_times.find(name);
        return found == m_times.end() ? 0 : cpu ? found->second.second : found->second.first;
    }

    std::map<std::string, std::pair<double, double>> m_times;   // real, CPU
};

}  // namespace

int main(int argc, char** argv)
{
    Subject subject;
    subject.file = findOrMakeWordFile(fs::absolute(argv[0]).parent_path());
    const auto content = readWholeFile(subject.file);
    if (!content) {
        std::fprintf(stderr, "No word file found, and /usr/share/dict/french is missing.\n");
        return 1;
    }
    subject.lastWord = lastWordOf(*content);
    subject.absentWord = std::string(subject.lastWord.rbegin(), subject.lastWord.rend());
    // The first word with its inside letters all Q: its first and last letters are the commonest.
    subject.absentLikeMany = content->substr(0, content->find_first_of("\r\n"));
    if (subject.absentLikeMany.size() > 2)
        std::fill(subject.absentLikeMany.begin() + 1, subject.absentLikeMany.end() - 1, 'Q');
    std::printf("%s: %zu bytes, last word %s, absent words %s and %s\n", subject.file.c_str(),
                content->size(), subject.lastWord.c_str(), subject.absentWord.c_str(),
                subject.absentLikeMany.c_str());

    benchmark::Initialize(&argc, argv);
    registerAll(subject);
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    reporter.printRatios();
    benchmark::Shutdown();
    return 0;
}
