// The word graph: the words of the files exactly as the look-up finds them, shared endings
// stored once, and kept up to date with the files.
#include <gtest/gtest.h>

#include <atomic>
#include <filesystem>
#include <optional>
#include <random>
#include <thread>
#include <string>
#include <vector>

#include "core/words/wordfiles.h"
#include "core/words/wordgraph.h"
#include "support/wordfolder.h"

using namespace tessimo;
using namespace tessimo::testfiles;

TEST(WordGraph, HoldsTheWordsGivenAndNothingElse)
{
    const WordGraph graph = WordGraph::fromWords(
        {"CHAT", "CHATS", "CHAT", "AS", "ZYTHUM", "A", "chien", "DE-CE", "SEIZELETTRESXXXX"});
    struct Case { const char* word; bool held; };
    const Case cases[] = {
        {"CHAT", true}, {"CHATS", true}, {"AS", true}, {"ZYTHUM", true},
        {"CHA", false},                 // a prefix only
        {"CHATSS", false}, {"", false},
        {"A", false},                   // one letter: never a word of the files
        {"CHIEN", false}, {"DE-CE", false}, {"SEIZELETTRESXXXX", false},   // not A to Z, 2 to 15
    };
    for (const Case& c : cases)
        EXPECT_EQ(graph.contains(c.word), c.held) << c.word;
    EXPECT_EQ(graph.wordCount(), 4u);
}

TEST(WordGraph, SharesEqualEndingsSoEachNodeIsUnique)
{
    // CAT, BAT, CATS, BATS: root, {after C or B}, after A, after T (word), after S (word).
    EXPECT_EQ(WordGraph::fromWords({"CAT", "BAT", "CATS", "BATS"}).nodeCount(), 5u);
    // root, after T, {after TR or L}, {after TRI or LI}, after E, after EU, the end.
    const WordGraph graph = WordGraph::fromWords({"TRIER", "TRIEUR", "LIER", "LIEUR"});
    EXPECT_EQ(graph.nodeCount(), 7u);
    EXPECT_TRUE(graph.contains("LIEUR"));
    EXPECT_FALSE(graph.contains("TRIEU"));
}

TEST(WordGraph, WalksLetterByLetterAndListsChildrenInLetterOrder)
{
    const WordGraph graph = WordGraph::fromWords({"BAS", "BAL", "BAR", "BE"});
    const WordGraph::Node b = graph.child(graph.root(), 'B');
    ASSERT_NE(b, WordGraph::NoNode);
    EXPECT_EQ(graph.letterMask(b), (1u << ('A' - 'A')) | (1u << ('E' - 'A')));
    const WordGraph::Node ba = graph.child(b, 'A');
    EXPECT_EQ(graph.children(b)[0], ba);
    EXPECT_EQ(graph.children(b)[1], graph.child(b, 'E'));
    EXPECT_TRUE(graph.isWord(graph.child(b, 'E')));
    EXPECT_FALSE(graph.isWord(ba));
    EXPECT_EQ(graph.child(ba, 'Z'), WordGraph::NoNode);
    EXPECT_EQ(graph.child(ba, '*'), WordGraph::NoNode);
}

// Whatever the files hold, the graph answers as WordFiles::contains does.
TEST(WordGraph, ReadsTheFilesAsTheLookUpDoes)
{
    const WordFolder folder;
    writeFile(folder.path() / "dico2.dbf", "AS\r\n  LE\t\r\nEN,ET\r\n\"OU\",XX\nIL");
    writeFile(folder.path() / "dico3.dbf", "AMI\r\nLE\r\nTROP\r\nami\r\nA-B\r\n\r\n\"ZOO\r\n");
    writeFile(folder.path() / "dico4.dbf", "");
    writeFile(folder.path() / "dico5.dbf", "CHATS\r\nCHIEN\r\n");   // a missing dico6 reads as empty
    writeFile(folder.path() / "dico7.dbf", "\xEF\xBB\xBF" "ABRITER\r\nCOUSINE");
    const WordFiles files(folder.path());
    const WordGraph graph = WordGraph::fromFolder(folder.path());
    for (const char* word : {"AS", "LE", "EN", "ET", "OU", "XX", "IL", "AMI", "TROP", "ZOO",
                             "CHATS", "CHIEN", "ABRITER", "COUSINE", "AB", "LA", "AMIS", "CHAT"})
        EXPECT_EQ(graph.contains(word), files.contains(word)) << word;
    EXPECT_TRUE(graph.contains("CHIEN"));
    EXPECT_FALSE(graph.contains("TROP"));   // four letters in the file of three
}

TEST(WordGraphSource, FollowsWordsAddedAndRemoved)
{
    const WordFolder folder;
    writeFile(folder.path() / "dico4.dbf", "CHAT\r\nRIEN\r\n");
    WordGraphSource source{WordFiles(folder.path())};
    source.startBuilding();
    EXPECT_TRUE(source.current()->contains("RIEN"));
    EXPECT_TRUE(source.ready());

    const WordFiles files(folder.path());
    ASSERT_TRUE(files.append("ZYVA").ok);   // as the unknown-word dialog adds it
    EXPECT_FALSE(source.ready());            // a new build has started
    EXPECT_TRUE(source.current()->contains("ZYVA"));

    writeFile(folder.path() / "dico4.dbf", "CHAT\r\nZYVA\r\n");   // as Vocatrix rewrites it
    const auto graph = source.current();
    EXPECT_FALSE(graph->contains("RIEN"));
    EXPECT_TRUE(graph->contains("ZYVA"));
    EXPECT_EQ(source.current(), graph);   // unchanged files: the same graph, no rebuild
}

namespace {

// Big word files: `perFile` different words of each length from 8 to 10, in random order.
void writeBigWordFiles(const std::filesystem::path& folder, std::size_t perFile)
{
    std::mt19937 random(7);
    for (std::size_t length = 8; length <= 10; ++length) {
        std::string content;
        content.reserve(perFile * (length + 2));
        for (std::size_t i = 0; i < perFile; ++i) {
            for (std::size_t c = 0; c < length; ++c)
                content.push_back(char('A' + random() % 26));
            content += "\r\n";
        }
        writeFile(folder / ("dico" + std::to_string(length) + ".dbf"), content);
    }
}

}  // namespace

// Closing the game or quitting stops a big build at its next check instead of waiting for it
// (each check comes after WorkCancel::Stretch steps of work); the next need builds again.
TEST(WordGraphSource, CancelStopsABigBuildAtItsNextCheck)
{
    const WordFolder folder;
    writeBigWordFiles(folder.path(), 100000);
    const WordFiles files(folder.path());
    WorkCancel whole;
    const std::optional<WordGraph> full = WordGraph::fromFiles(files, whole);
    ASSERT_TRUE(full);
    ASSERT_GT(whole.checks(), 30u) << "the files are too small to show a stop";

    // The build runs on its own thread: a machine under load may, rarely, let it end before the
    // cancel is sent, so a stop is looked for in a few builds.
    bool stoppedEarly = false;
    for (int attempt = 0; attempt < 3 && !stoppedEarly; ++attempt) {
        WordGraphSource source(files);
        source.startBuilding();
        while (source.buildChecks() < 3)
            std::this_thread::yield();
        source.cancel();
        stoppedEarly = source.stoppedBuilds() == 1 && source.buildChecks() < whole.checks() / 2;
        if (stoppedEarly) {
            EXPECT_EQ(source.current()->wordCount(), full->wordCount()) << "a later need builds whole";
        }
    }
    EXPECT_TRUE(stoppedEarly);

    // A cancel seen by the build ends it at that check, in each part of its work.
    for (const std::size_t stopAt : {std::size_t(2), whole.checks() / 2, whole.checks() - 2}) {
        WorkCancel cancel;
        std::optional<WordGraph> built;
        std::atomic<bool> done{false};
        std::thread build([&] {
            built = WordGraph::fromFiles(files, cancel);
            done = true;
        });
        while (cancel.checks() < stopAt && !done)
            std::this_thread::yield();
        cancel.cancel();
        const std::size_t sent = cancel.checks();
        build.join();
        if (sent >= whole.checks())
            continue;   // the build was already past its last check
        EXPECT_FALSE(built) << "stopped at check " << stopAt;
        EXPECT_LE(cancel.checks(), sent + 1) << "the build goes on no further than its next check";
    }
}

// However big the files, the graph takes at most MaxGraphWords entries, the shortest files
// first; the estimate told before a build says so from the files' sizes.
TEST(WordGraph, TakesAtMostItsCapOfWordsShortestFilesFirst)
{
    const WordFolder folder;
    writeFile(folder.path() / "dico2.dbf", "AB\r\n");
    std::string many;
    for (std::size_t i = 0; i < MaxGraphWords; ++i)
        many += "ABCDEFGH\r\n";
    writeFile(folder.path() / "dico8.dbf", many);
    writeFile(folder.path() / "dico9.dbf", "ABCDEFGHI\r\n");
    const WordFiles files(folder.path());
    const WordGraph graph = WordGraph::fromFiles(files);
    EXPECT_TRUE(graph.contains("AB"));
    EXPECT_TRUE(graph.contains("ABCDEFGH"));
    EXPECT_FALSE(graph.contains("ABCDEFGHI")) << "past the cap";

    const GraphBuildEstimate estimate = estimateGraphBuild(files);
    EXPECT_EQ(estimate.words, MaxGraphWords + 2);
    EXPECT_EQ(estimate.usedWords, MaxGraphWords);
    EXPECT_GT(estimate.seconds, 1.0);
    writeFile(folder.path() / "dico8.dbf", "ABCDEFGH\r\n");
    EXPECT_EQ(estimateGraphBuild(files).usedWords, 3u);
}
