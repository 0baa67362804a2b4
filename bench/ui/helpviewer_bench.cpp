// Opening the help viewer on the worst help files under its caps, until the text is laid out:
// one paragraph of one-character runs that switch font, size and style at every character, one
// paragraph of one-character lines, one word without a break, and one-character paragraphs;
// each of them larger than the viewer keeps, so that it shows the most it ever lays out.
// Goal: each under 200 ms. The baseline, in the same run, opens the delivered "0aid1.rtf".
// Run under an X server (xvfb-run); without DISPLAY it uses Qt's offscreen platform.
#include <benchmark/benchmark.h>

#include <QAbstractTextDocumentLayout>
#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <QTextEdit>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <string>
#include <vector>

#include "ui/help/helpviewer.h"

using namespace tessimo;

namespace {

// Characters in each worst file: more than the viewer keeps. TESSIMO_HELP_CHARACTERS gives
// another count, to time an older viewer on files it can open in reasonable time.
const int WorstCharacters = [] {
    const char* given = std::getenv("TESSIMO_HELP_CHARACTERS");
    return given ? std::atoi(given) : 300000;
}();

const char* const Header = "{\\rtf1\\ansi\\deff0{\\fonttbl{\\f0 Arial;}{\\f1 Courier New;}"
                           "{\\f2 Times New Roman;}{\\f3 DejaVu Sans;}}"
                           "{\\colortbl ;\\red200\\green0\\blue0;\\red0\\green0\\blue200;}\n";

std::string repeated(int count, const std::string& (*piece)(int))
{
    std::string rtf = Header;
    for (int i = 0; i < count; ++i)
        rtf += piece(i);
    return rtf + "}";
}

const std::string& fontRun(int i)
{
    static std::string run;
    run = "{\\f" + std::to_string(i % 4) + "\\fs" + std::to_string(16 + 2 * (i % 7))
          + (i % 2 ? "\\b" : "\\i") + "\\cf" + std::to_string(i % 3) + " " + char('a' + i % 26) + "}";
    return run;
}

const std::string& line(int i)
{
    static std::string text;
    text = std::string(1, char('a' + i % 26)) + "\\line ";
    return text;
}

const std::string& letter(int i)
{
    static std::string text;
    text = std::string(1, char('a' + i % 26));
    return text;
}

const std::string& paragraph(int i)
{
    static std::string text;
    text = std::string(1, char('a' + i % 26)) + "\\par ";
    return text;
}

std::string deliveredHelp()
{
    QFile file(QCoreApplication::applicationDirPath() + QStringLiteral("/0aid1.rtf"));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return file.readAll().toStdString();
}

std::map<std::string, double> g_medianMs;

double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return values.empty() ? 0 : values[values.size() / 2];
}

// Opens the viewer on the document and lays its text out whole.
void openAndLayOut(benchmark::State& state, const char* name, const std::string& rtf)
{
    std::vector<double> times;
    if (rtf.empty()) {
        state.SkipWithError("0aid1.rtf is not beside the benchmark");
        return;
    }
    QTemporaryDir folder;
    QFile file(folder.filePath(HelpViewer::fileNameFor(1)));
    if (!file.open(QIODevice::WriteOnly) || file.write(rtf.data(), qint64(rtf.size())) != qint64(rtf.size())) {
        state.SkipWithError("the help file cannot be written");
        return;
    }
    file.close();
    qint64 characters = 0;
    for (auto _ : state) {
        QElapsedTimer clock;
        clock.start();
        HelpViewer viewer(folder.path(), 1);
        viewer.show();
        const QSizeF size = viewer.textBox()->document()->documentLayout()->documentSize();
        QCoreApplication::processEvents();
        state.SetIterationTime(double(clock.nsecsElapsed()) / 1e9);
        times.push_back(double(clock.nsecsElapsed()) / 1e6);
        benchmark::DoNotOptimize(size);
        characters = viewer.textBox()->document()->characterCount();
    }
    state.counters["characters"] = double(characters);
    g_medianMs[name] = median(times);
}

void BM_DeliveredHelp(benchmark::State& state) { openAndLayOut(state, "BM_DeliveredHelp", deliveredHelp()); }
void BM_RunsSwitchingFont(benchmark::State& state) { openAndLayOut(state, "BM_RunsSwitchingFont", repeated(WorstCharacters, fontRun)); }
void BM_LinesInOneParagraph(benchmark::State& state) { openAndLayOut(state, "BM_LinesInOneParagraph", repeated(WorstCharacters, line)); }
void BM_OneLongWord(benchmark::State& state) { openAndLayOut(state, "BM_OneLongWord", repeated(WorstCharacters, letter)); }
void BM_Paragraphs(benchmark::State& state) { openAndLayOut(state, "BM_Paragraphs", repeated(WorstCharacters, paragraph)); }

BENCHMARK(BM_DeliveredHelp)->UseManualTime()->Iterations(10)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RunsSwitchingFont)->UseManualTime()->Iterations(3)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LinesInOneParagraph)->UseManualTime()->Iterations(3)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_OneLongWord)->UseManualTime()->Iterations(3)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Paragraphs)->UseManualTime()->Iterations(3)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv)
{
    if (!std::getenv("DISPLAY"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    const double baseline = g_medianMs["BM_DeliveredHelp"];
    for (const auto& [name, ms] : g_medianMs)
        std::printf("%-28s median %8.1f ms, %6.1f x the delivered help (goal: under 200 ms)\n",
                    name.c_str(), ms, baseline > 0 ? ms / baseline : 0.0);
    return 0;
}
