// tessimo-selfplay FOLDER [GAMES [THREADS [LEAVE-WEIGHTS]]]: each level plays GAMES games
// against "Expert" with the word files of FOLDER, half of them as the first player, and the
// table of mean scores and wins is printed. LEAVE-WEIGHTS (comma-separated) adds rows for
// "Maître" with other weights of the kept tiles' value: how its weight was chosen.
#include <atomic>
#include <charconv>
#include <cstdio>
#include <iostream>
#include <mutex>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "core/game/computerplayer.h"
#include "core/rules/turnrules.h"

namespace {

using namespace tessimo;

// Serves as both the view and the dialogs of a game with no window. Every event is dropped, a
// joker always gets the letter E, and each unknown word is refused and counted, so the table can
// show how often one came up.
class Silent : public GameView, public PlayerDialogs {
public:
    int unknownWords = 0;
    void showSearching() override {}
    char askJokerLetter() override { return 'E'; }
    UnknownWordAnswer askUnknownWord(const std::string&) override
    {
        ++unknownWords;
        return UnknownWordAnswer::Refuse;
    }
    void reportAdditionFailed(const std::string&, const std::string&) override {}
    void announce(const std::string&) override {}
    ResultAnswer showResult(const std::string&, const std::string&, const std::string&) override
    {
        return ResultAnswer::CloseGame;
    }
};

// The result of one game from the tested level's side: its final score, Expert's score, whether
// the game ended by itself rather than at the step or pass limit, and how many unknown words were
// asked about.
struct Outcome {
    int score = 0;          // the level's
    int expertScore = 0;
    bool finished = false;
    int unknownWords = 0;
};

struct Entry {
    ComputerLevel level;
    double leaveWeight;
};

Outcome playOne(const Entry& entry, unsigned seed, const WordFiles& files, const WordGraph& graph)
{
    Silent players;
    Game game(players, players, files);
    // The generator state comes only from the game's seed, so a game's random stream does not
    // depend on which thread plays it or on the order in which games run.
    std::uint64_t state = seed * 0x9E3779B97F4A7C15ull + 1;
    game.setRandomSource([state]() mutable {
        // One 64-bit linear congruential step. The top 53 bits of the new state, divided by 2^53,
        // give a double in [0, 1).
        state = state * 6364136223846793005ull + 1442695040888963407ull;
        return double(state >> 11) / double(1ull << 53);
    });
    // Even seeds put the tested level in seat 0 and odd seeds put it in seat 1. The two players'
    // own seeds, 2s+1 and 2s+2, never repeat across games: game 0 uses 1 and 2, game 1 uses 3 and
    // 4.
    const int levelSeat = int(seed % 2);
    ComputerPlayer level(entry.level, seed * 2 + 1, levelSeat);
    level.setLeaveWeight(entry.leaveWeight);
    ComputerPlayer expert(ComputerLevel::Expert, seed * 2 + 2, 1 - levelSeat);
    game.startGame(2, "Un", "Deux");
    int passes = 0;
    // The loop stops when the game ends, after 5000 actions, or after four passes in a row. Only a
    // validated move resets the pass count, so other actions between passes leave it as it is.
    for (int step = 0; game.running() && step < 5000 && passes < 4; ++step) {
        ComputerPlayer& mover = game.activePlayer() == levelSeat ? level : expert;
        const ComputerAction action = mover.nextAction(game, graph);
        if (action.kind == ComputerAction::Kind::Pass)
            ++passes;
        else if (action.kind == ComputerAction::Kind::Validate)
            passes = 0;
        ComputerPlayer::perform(game, action, mover.player());
    }
    Outcome outcome;
    outcome.finished = !game.running();
    // A seat that has no score counts as 0.
    outcome.score = game.rack(levelSeat).score.value_or(0);
    outcome.expertScore = game.rack(1 - levelSeat).score.value_or(0);
    outcome.unknownWords = players.unknownWords;
    return outcome;
}

// Prints one table row: the mean scores over all games, wins as games where the level scored
// strictly more than Expert, draws as equal scores, the share of games that ended by themselves,
// and the total (not the mean) of unknown words. For 400 games with 220 wins, the wins column
// reads 55.0 %.
void printRow(const Entry& entry, const std::vector<Outcome>& outcomes)
{
    double score = 0, expert = 0;
    int wins = 0, draws = 0, finished = 0, unknown = 0;
    for (const Outcome& o : outcomes) {
        score += o.score;
        expert += o.expertScore;
        wins += o.score > o.expertScore;
        draws += o.score == o.expertScore;
        finished += o.finished;
        unknown += o.unknownWords;
    }
    const double n = double(outcomes.size());
    std::printf("| %-9s | %5.2f | %5zu | %6.1f | %6.1f | %5.1f %% | %4.1f %% | %5.1f %% | %d |\n",
                std::string(levelKey(entry.level)).c_str(), entry.leaveWeight, outcomes.size(),
                score / n, expert / n, 100.0 * wins / n, 100.0 * draws / n, 100.0 * finished / n,
                unknown);
    // Flushed so that each row appears before the next level's games start.
    std::fflush(stdout);
}

}  // namespace

int main(int argc, char** argv)
{
    if (argc < 2) {
        std::cerr << "usage : tessimo-selfplay DOSSIER [PARTIES [FILS [POIDS,...]]]\n";
        return 2;
    }
    // By default each row has 400 games played on 2 threads. std::stoi throws on an argument that
    // is not a number.
    const int games = argc > 2 ? std::stoi(argv[2]) : 400;
    const int threads = argc > 3 ? std::stoi(argv[3]) : 2;
    const WordFiles files(argv[1]);
    const WordGraph graph = WordGraph::fromFolder(argv[1]);
    std::vector<Entry> entries;
    // When weights are given, only Maître rows are played, one per weight, so "0.5,1" gives two
    // rows. Otherwise each level plays once with the default weight.
    if (argc > 4) {
        std::stringstream weights(argv[4]);
        for (std::string weight; std::getline(weights, weight, ',');)
            entries.push_back({ComputerLevel::Maitre, std::stod(weight)});
    } else {
        for (const ComputerLevel level : ComputerLevels)
            entries.push_back({level, ComputerPlayer::DefaultLeaveWeight});
    }
    std::printf("| level     | leave | games | mean   | Expert | wins    | draws  | ended   | unknown |\n");
    for (const Entry& entry : entries) {
        std::vector<Outcome> outcomes(static_cast<std::size_t>(games));
        std::atomic<int> next{0};
        std::vector<std::thread> workers;
        for (int t = 0; t < threads; ++t)
            workers.emplace_back([&] {
                // Workers share one atomic counter. Each takes the next unplayed index until it
                // reaches games and writes only that outcome slot, so no lock is needed. The slots
                // are read only after every worker has been joined.
                for (int i = next++; i < games; i = next++)
                    outcomes[std::size_t(i)] = playOne(entry, unsigned(i), files, graph);
            });
        for (std::thread& worker : workers)
            worker.join();
        printRow(entry, outcomes);
    }
    return 0;
}
