// Reading a 1 MB help document. The baseline copies the same bytes into a string and counts its
// braces, the least any reader must do; compare the reader's time with it.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <string>

#include "core/help/rtfreader.h"

namespace {

// About 1 MB of what editors write: a font and colour table, headings, lists, accented
// letters as \'hh and \u, and formatting changes every few words.
const std::string& megabyteDocument()
{
    static const std::string document = [] {
        std::string rtf = "{\\rtf1\\ansi\\ansicpg1252\\deff0{\\fonttbl{\\f0\\fswiss Arial;}"
                          "{\\f1\\fnil\\fcharset2 Symbol;}}{\\colortbl ;\\red200\\green0\\blue0;}"
                          "{\\info{\\title Aide}}\n";
        while (rtf.size() < (1u << 20)) {
            rtf += "\\pard\\qc\\sb240\\sa120\\b\\fs32\\cf1 Fonctionnement du jeu\\b0\\fs24\\cf0\\par\n"
                   "\\pard\\qj Le joueur pose ses lettres sur la grille, de gauche \\'e0 droite ou de "
                   "haut en bas ; {\\b le premier mot} passe par la case centrale. Les cases "
                   "{\\i Mot compte triple} multiplient le mot entier, et l\\rquote \\u233?t\\u233? "
                   "aussi.\\par\n"
                   "\\pard\\li720\\fi-360{\\pntext\\f1\\'b7\\tab}{\\*\\pn\\pnlvlblt\\pnf1{\\pntxtb\\'b7}}"
                   "Une lettre pos\\'e9e ne peut sauter qu\\rquote une case d\\'e9j\\'e0 occup\\'e9e.\\par\n";
        }
        return rtf + "}";
    }();
    return document;
}

void readRtf(benchmark::State& state)
{
    const std::string& rtf = megabyteDocument();
    const tessimo::RtfReader reader;
    for (auto _ : state)
        benchmark::DoNotOptimize(reader.read(rtf));
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * rtf.size()));
}

void copyAndCountBraces(benchmark::State& state)
{
    const std::string& rtf = megabyteDocument();
    for (auto _ : state) {
        std::string copy = rtf;
        benchmark::DoNotOptimize(std::count(copy.begin(), copy.end(), '{'));
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * rtf.size()));
}

}  // namespace

BENCHMARK(copyAndCountBraces)->Unit(benchmark::kMillisecond);
BENCHMARK(readRtf)->Unit(benchmark::kMillisecond);
BENCHMARK_MAIN();
