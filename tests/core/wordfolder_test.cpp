#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "core/words/wordfiles.h"
#include "core/words/wordfolder.h"
#include "support/wordfolder.h"

using namespace tessimo;
using namespace tessimo::testfiles;
namespace fs = std::filesystem;

namespace {

// An installed layout in a temporary folder: bin/ without word files, share/tessimo/ with
// dico2.dbf and dico5.dbf, and a home whose data folder is still empty.
struct Installed {
    WordFolder root;
    fs::path program = root.path() / "bin";
    fs::path originals = root.path() / "share" / "tessimo";
    fs::path player = root.path() / "home" / ".local" / "share" / "tessimo";

    Installed()
    {
        fs::create_directories(program);
        fs::create_directories(originals);
        writeFile(originals / "dico2.dbf", "AU\r\nEN\r\n");
        writeFile(originals / "dico5.dbf", "TABLE\r\n");
    }
    WordFolderPlaces places() const { return {program, originals, player}; }
};

std::size_t filesIn(const fs::path& folder)
{
    std::size_t count = 0;
    for ([[maybe_unused]] const auto& entry : fs::directory_iterator(folder))
        ++count;
    return count;
}

}  // namespace

TEST(WordFolder, PlayerFolderFollowsXdgDataHomeThenHome)
{
    struct Row { const char* name; const char* xdg; const char* home; const char* expected; };
    const Row rows[] = {
        {"XDG_DATA_HOME wins", "/data/me", "/home/me", "/data/me/tessimo"},
        {"unset: HOME's .local/share", nullptr, "/home/me", "/home/me/.local/share/tessimo"},
        {"empty counts as unset", "", "/home/me", "/home/me/.local/share/tessimo"},
        {"a relative XDG_DATA_HOME is ignored", "data", "/home/me", "/home/me/.local/share/tessimo"},
        {"no absolute folder at all", "data", "home", ""},
        {"nothing set", nullptr, nullptr, ""},
    };
    for (const Row& row : rows)
        EXPECT_EQ(playerWordFolder(row.xdg, row.home), fs::path(row.expected)) << row.name;
}

TEST(WordFolder, WritableProgramFolderWithWordFilesIsUsedAsItIs)
{
    Installed tree;
    writeFile(tree.program / "dico4.dbf", "CHAT\r\n");
    const WordFolderChoice choice = chooseWordFolder(tree.places());
    EXPECT_EQ(choice.folder, tree.program);
    EXPECT_FALSE(choice.playersOwn);
    EXPECT_TRUE(choice.problem.empty());
    EXPECT_FALSE(fs::exists(tree.player)) << "nothing is copied for a build folder";
    EXPECT_EQ(filesIn(tree.program), 1u) << "the write test leaves nothing behind";
}

TEST(WordFolder, FirstUseCopiesTheOriginalsAndNeverOverwritesAPlayersFile)
{
    Installed tree;
    const WordFolderChoice first = chooseWordFolder(tree.places());
    EXPECT_EQ(first.folder, tree.player);
    EXPECT_TRUE(first.playersOwn);
    EXPECT_TRUE(first.problem.empty()) << first.problem;
    EXPECT_EQ(first.copied, (std::vector<std::string>{"dico2.dbf", "dico5.dbf"}));
    EXPECT_EQ(readFile(tree.player / "dico5.dbf"), "TABLE\r\n");

    // The player adds a word; a later start, even after the originals changed, keeps it.
    ASSERT_TRUE(WordFiles(tree.player).append("TIGRE").ok);
    writeFile(tree.originals / "dico5.dbf", "TABLE\r\nVERRE\r\n");
    writeFile(tree.originals / "dico3.dbf", "AMI\r\n");
    const WordFolderChoice second = chooseWordFolder(tree.places());
    EXPECT_EQ(second.folder, tree.player);
    EXPECT_EQ(second.copied, (std::vector<std::string>{"dico3.dbf"})) << "only a missing file is copied";
    EXPECT_EQ(readFile(tree.player / "dico5.dbf"), "TABLE\r\nTIGRE\r\n");
    EXPECT_EQ(readFile(tree.originals / "dico2.dbf"), "AU\r\nEN\r\n");
}

TEST(WordFolder, FailedCopyLeavesNoHalfFileUsesTheOriginalsAndIsTriedAgain)
{
    Installed tree;
    writeFile(tree.originals / "dico7.dbf", "MAISONS\r\n");
    fs::permissions(tree.originals / "dico5.dbf", fs::perms::none);
    fs::permissions(tree.root.path(), fs::perms::all);   // for root, the user "nobody" makes the home
    WordFolderChoice choice;
    {
        const NotRoot notRoot;
        if (!notRoot.whyNot().empty())
            GTEST_SKIP() << notRoot.whyNot();
        fs::create_directories(tree.player.parent_path());
        choice = chooseWordFolder(tree.places());
    }
    EXPECT_EQ(choice.folder, tree.originals) << "the words are still found this time";
    EXPECT_FALSE(choice.playersOwn);
    EXPECT_NE(choice.problem.find("dico5.dbf"), std::string::npos) << choice.problem;
    EXPECT_TRUE(fs::exists(tree.player / "dico2.dbf"));
    EXPECT_FALSE(fs::exists(tree.player / "dico5.dbf"));
    EXPECT_EQ(filesIn(tree.player), 1u) << "no part file is left";

    fs::permissions(tree.originals / "dico5.dbf", fs::perms::owner_read | fs::perms::others_read);
    const WordFolderChoice next = chooseWordFolder(tree.places());
    EXPECT_EQ(next.folder, tree.player);
    EXPECT_EQ(next.copied, (std::vector<std::string>{"dico5.dbf", "dico7.dbf"}));
}

TEST(WordFolder, ReadOnlyProgramFolderWithWordFilesIsCopiedToThePlayersFolder)
{
    Installed tree;
    writeFile(tree.program / "dico4.dbf", "CHAT\r\n");
    fs::permissions(tree.root.path(), fs::perms::all);
    fs::permissions(tree.program, fs::perms::owner_write | fs::perms::group_write
                                      | fs::perms::others_write, fs::perm_options::remove);
    WordFolderChoice choice;
    {
        const NotRoot notRoot;
        if (!notRoot.whyNot().empty())
            GTEST_SKIP() << notRoot.whyNot();
        fs::create_directories(tree.player.parent_path());
        choice = chooseWordFolder(tree.places());
    }
    EXPECT_EQ(choice.folder, tree.player);
    EXPECT_EQ(choice.copied, (std::vector<std::string>{"dico4.dbf"})) << "the program's own files are the originals";
}

TEST(WordFolder, NoPlayerFolderUsesTheOriginalsAndSaysWhy)
{
    Installed tree;
    const WordFolderChoice none = chooseWordFolder({tree.program, tree.originals, {}});
    EXPECT_EQ(none.folder, tree.originals);
    EXPECT_FALSE(none.problem.empty());

    // XDG_DATA_HOME naming a file: the folder cannot be made.
    writeFile(tree.root.path() / "data", "not a folder");
    const WordFolderChoice blocked =
        chooseWordFolder({tree.program, tree.originals, tree.root.path() / "data" / "tessimo"});
    EXPECT_EQ(blocked.folder, tree.originals);
    EXPECT_NE(blocked.problem.find("impossible de créer le dossier"), std::string::npos) << blocked.problem;
}

TEST(WordFolder, StalePartFilesOfAKilledCopyAreSweptAndFreshOnesKept)
{
    Installed tree;
    fs::create_directories(tree.player);
    const fs::path stale = tree.player / ".dico5.dbf.123.part";
    const fs::path fresh = tree.player / ".dico2.dbf.456.part";
    writeFile(stale, "TAB");
    writeFile(fresh, "A");
    fs::last_write_time(stale, fs::file_time_type::clock::now() - std::chrono::hours(2));
    chooseWordFolder(tree.places());
    EXPECT_FALSE(fs::exists(stale));
    EXPECT_TRUE(fs::exists(fresh)) << "another start may be copying right now";
    EXPECT_EQ(readFile(tree.player / "dico5.dbf"), "TABLE\r\n");
}
