// The game and the dictionary editor share the word files: the game appends words, the editor
// rewrites a file without some. Neither may lose the other's change.
#include <gtest/gtest.h>

#include <condition_variable>
#include <mutex>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "core/words/wordfileeditor.h"
#include "core/words/wordfiles.h"
#include "support/wordfolder.h"

using namespace tessimo;
using namespace tessimo::testfiles;

namespace {

// Set once by one thread, waited for by another.
class Signal {
public:
    void raise()
    {
        const std::lock_guard lock(m_mutex);
        m_raised = true;
        m_changed.notify_all();
    }
    void wait()
    {
        std::unique_lock lock(m_mutex);
        m_changed.wait(lock, [this] { return m_raised; });
    }

private:
    std::mutex m_mutex;
    std::condition_variable m_changed;
    bool m_raised = false;
};

// Words of four letters from a number: AAAA, AAAB, ...
std::string wordNumber(int n, char first)
{
    std::string word(4, first);
    for (int i = 3; i > 0; --i, n /= 26)
        word[std::size_t(i)] = char('A' + n % 26);
    return word;
}

}  // namespace

// The removal stops between its last reading and its rename while the game appends: the
// append must wait, then land in the new file.
TEST(WordFileSharing, AnAppendDuringARemovalWaitsAndLandsInTheNewFile)
{
    WordFolder folder;
    WordFiles game(folder.path());
    WordFileEditor editor(folder.path());
    writeFile(game.fileFor(4), "ABRI\r\nCHAT\r\nLOUP\r\n");

    Signal appendWaitsOrEnded;
    game.setLockWaitHook([&] { appendWaitsOrEnded.raise(); });
    std::thread appender;
    AppendResult appended;
    editor.setReplaceHook([&] {
        appender = std::thread([&] {
            appended = game.append("ZOUK");
            appendWaitsOrEnded.raise();
        });
        appendWaitsOrEnded.wait();
    });
    const RemoveResult removed = editor.remove(4, {"CHAT"});
    ASSERT_TRUE(appender.joinable()) << "the removal never reached its rename";
    appender.join();

    EXPECT_TRUE(removed.ok) << removed.reason;
    EXPECT_TRUE(appended.ok) << appended.reason;
    EXPECT_EQ(readFile(game.fileFor(4)), "ABRI\r\nLOUP\r\nZOUK\r\n");
    EXPECT_TRUE(game.contains("ZOUK"));
    EXPECT_FALSE(game.contains("CHAT"));
}

// Two players' games append while the editor removes word after word: every appended word
// stays, every removed word goes, every other line is kept.
TEST(WordFileSharing, ManyAppendsAgainstManyRemovalsLoseNothing)
{
    constexpr int Removals = 120;
    constexpr int AppendsEach = 120;
    WordFolder folder;
    const WordFiles files(folder.path());
    std::string seed;
    for (int n = 0; n < 2 * Removals; ++n)
        seed += wordNumber(n, 'B') + "\r\n";
    writeFile(files.fileFor(4), seed);

    std::vector<std::thread> threads;
    std::vector<AppendResult> failures[2];
    for (int player = 0; player < 2; ++player)
        threads.emplace_back([&, player] {
            const WordFiles game(folder.path());
            for (int n = 0; n < AppendsEach; ++n)
                if (AppendResult result = game.append(wordNumber(n, player == 0 ? 'X' : 'Y')); !result.ok)
                    failures[player].push_back(result);
        });
    std::vector<RemoveResult> refused;
    threads.emplace_back([&] {
        const WordFileEditor editor(folder.path());
        for (int n = 0; n < Removals; ++n)
            if (RemoveResult result = editor.remove(4, {wordNumber(2 * n, 'B')}); !result.ok)
                refused.push_back(result);
    });
    for (std::thread& thread : threads)
        thread.join();

    ASSERT_TRUE(failures[0].empty()) << failures[0].front().reason;
    ASSERT_TRUE(failures[1].empty()) << failures[1].front().reason;
    ASSERT_TRUE(refused.empty()) << refused.front().reason;
    int lost = 0;
    for (int n = 0; n < AppendsEach; ++n)
        lost += !files.contains(wordNumber(n, 'X')) + !files.contains(wordNumber(n, 'Y'));
    EXPECT_EQ(lost, 0) << "appended words lost, out of " << 2 * AppendsEach;
    for (int n = 0; n < Removals; ++n) {
        EXPECT_FALSE(files.contains(wordNumber(2 * n, 'B')));
        EXPECT_TRUE(files.contains(wordNumber(2 * n + 1, 'B')));
    }
    const std::string content = readFile(files.fileFor(4));
    EXPECT_EQ(content.size(), std::size_t(6 * (Removals + 2 * AppendsEach))) << "only whole lines";
}
