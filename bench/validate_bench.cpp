// VALIDER of a seven-tile move that forms three words (AIMABLE across, LE and ET down), with the
// full word files and without the windows' fixed waits, beside one word look-up in the same run.
// Uses the word files beside this program when they are there, else makes them from the French
// word list; either way in a temporary copy, so nothing is ever added to the real files.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <iostream>

#include "core/model/letters.h"
#include "core/rules/bagdeal.h"
#include "core/game/game.h"
#include "core/words/wordfiles.h"
#include "core/words/wordlistbuilder.h"
#include "support/quietplayers.h"

using namespace tessimo;
namespace fs = std::filesystem;

namespace {

fs::path programFolder;

const fs::path& wordFolder()
{
    static const fs::path folder = [] {
        const fs::path copy = fs::temp_directory_path() / "tessimo-validate-bench";
        fs::remove_all(copy);
        fs::create_directories(copy);
        if (allWordFilesExist(programFolder)) {
            for (std::size_t length = 2; length <= 15; ++length) {
                const fs::path file = WordFiles(programFolder).fileFor(length);
                fs::copy_file(file, copy / file.filename());
            }
        } else {
            std::ifstream list("/usr/share/dict/french");
            writeMissingWordFiles(copy, foldWordList(list));
        }
        // The move's words, should the list lack one.
        const WordFiles files(copy);
        for (const char* word : {"ETAIENT", "AIMABLE", "LE", "ET"}) {
            if (!files.contains(word))
                files.append(word);
        }
        return copy;
    }();
    return folder;
}

std::array<char, BagSize> benchDeal()
{
    std::string tiles = "ETAIENTAIMABLE";
    std::string rest;
    for (const LetterKind& kind : letterTable()) {
        const auto used = std::count(tiles.begin(), tiles.end(), kind.tile);
        rest += std::string(kind.count - used, kind.tile);
    }
    tiles += rest;
    std::array<char, BagSize> deal{};
    std::copy(tiles.begin(), tiles.end(), deal.begin());
    return deal;
}

void layRack(Game& game, int firstSquare)
{
    for (int slot = 0; slot < RackSize; ++slot) {
        game.beginDrag(0, slot);
        game.dropTile(0, slot, firstSquare + slot);
    }
}

// One player: ETAIENT on 112..118 is committed first; AIMABLE is then laid on 92..98, its L and
// E above the committed E and T.
void prepare(Game& game)
{
    game.fixNextDeal(benchDeal());
    game.startGame(1, "Alice", "");
    for (int button = 0; button < 7; ++button)
        game.clickBagButton(button);
    layRack(game, 112);
    game.validate(0);
    for (int button = 7; button < 14; ++button)
        game.clickBagButton(button);
    layRack(game, 92);
}

void BM_ValidateSevenTilesThreeWords(benchmark::State& state)
{
    const WordFiles words(wordFolder());
    testing::QuietPlayers players;
    for (auto _ : state) {
        state.PauseTiming();
        Game game(players, players, words);
        prepare(game);
        state.ResumeTiming();
        game.validate(0);
        state.PauseTiming();
        if (game.position().turnNumber != 3 || players.unknownWords != 0) {
            state.SkipWithError("the move was not committed with its three words found");
            break;
        }
        state.ResumeTiming();
    }
}
BENCHMARK(BM_ValidateSevenTilesThreeWords)->Unit(benchmark::kMicrosecond);

void BM_OneWordLookUp(benchmark::State& state)
{
    const WordFiles words(wordFolder());
    for (auto _ : state)
        benchmark::DoNotOptimize(words.contains("AIMABLE"));
}
BENCHMARK(BM_OneWordLookUp)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv)
{
    programFolder = fs::absolute(argv[0]).parent_path();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
