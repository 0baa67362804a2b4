// tessimo-wordrace [APPENDS [INTERVAL_MS]]: measures what the game and Vocatrix do to each other
// on one word file. In a scratch folder, a 20,000-line dico6.dbf; one process appends a new word
// every INTERVAL_MS (20) as the game does, APPENDS (970) times, while another removes words
// from the same file one at a time as Vocatrix does, without pause. Then it counts the appended
// words that the game no longer finds. Run by hand; it takes APPENDS x INTERVAL_MS.
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <random>
#include <string>
#include <thread>

#include "core/words/wordfileeditor.h"
#include "core/words/wordfiles.h"

namespace {

constexpr int SeedLines = 20000;

// Six capitals from a number; appended words start with Z, seed words never do.
std::string wordNumber(int n, char first)
{
    std::string word(6, first);
    for (int i = 5; i > 0; --i, n /= 26)
        word[std::size_t(i)] = char('A' + n % 26);
    return word;
}

void appendEvery(const std::filesystem::path& folder, int appends, int intervalMs)
{
    const tessimo::WordFiles game(folder);
    auto next = std::chrono::steady_clock::now();
    for (int n = 0; n < appends; ++n) {
        if (!game.append(wordNumber(n, 'Z')).ok)
            std::fprintf(stderr, "append %d refused\n", n);
        next += std::chrono::milliseconds(intervalMs);
        std::this_thread::sleep_until(next);
    }
}

}  // namespace

int main(int argc, char** argv)
{
    const int appends = argc > 1 ? std::atoi(argv[1]) : 970;
    const int intervalMs = argc > 2 ? std::atoi(argv[2]) : 20;
    const auto folder = std::filesystem::temp_directory_path()
                        / ("tessimo-wordrace-" + std::to_string(std::random_device{}()));
    std::filesystem::create_directories(folder);
    {
        std::ofstream seed(folder / "dico6.dbf", std::ios::binary);
        for (int n = 0; n < SeedLines; ++n)
            seed << wordNumber(n, 'B') << "\r\n";
    }
    const pid_t appender = ::fork();
    if (appender == 0) {
        appendEvery(folder, appends, intervalMs);
        std::_Exit(0);
    }
    const tessimo::WordFileEditor editor(folder);
    int removals = 0;
    while (::waitpid(appender, nullptr, WNOHANG) == 0) {
        if (removals < SeedLines)
            editor.remove(6, {wordNumber(removals++, 'B')});
        else
            ::waitpid(appender, nullptr, 0);
    }
    int lost = 0;
    for (int n = 0; n < appends; ++n)
        lost += !editor.files().contains(wordNumber(n, 'Z'));
    std::printf("%d of %d appended words lost, during %d removals\n", lost, appends, removals);
    std::filesystem::remove_all(folder);
    return lost == 0 ? 0 : 1;
}
