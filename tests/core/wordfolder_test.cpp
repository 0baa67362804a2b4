/*
 * Checks how the word folder is chosen at start. playerWordFolder derives the player's data folder
 * from XDG_DATA_HOME or HOME. chooseWordFolder either uses a writable program folder that holds
 * word files, or the player's folder, copying into it the originals it lacks. Each test builds a
 * tree through Installed, calls chooseWordFolder with its places, then checks the choice's folder,
 * copied names and problem text against the files on disk. The WordFiles from choice.files() shows
 * where each length is read and appended, and that originals are never changed.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <optional>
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
    // root comes first because members are built in declaration order, and the three paths below
    // are built from it.
    WordFolder root;
    fs::path program = root.path() / "bin";
    fs::path originals = root.path() / "share" / "tessimo";
    // This follows the HOME/.local/share/tessimo layout that playerWordFolder gives when only HOME
    // is set.
    fs::path player = root.path() / "home" / ".local" / "share" / "tessimo";

    Installed()
    {
        fs::create_directories(program);
        fs::create_directories(originals);
        // Only lengths 2 and 5 have originals, so a copied file can be told apart from one never
        // offered.
        writeFile(originals / "dico2.dbf", "AU\r\nEN\r\n");
        writeFile(originals / "dico5.dbf", "TABLE\r\n");
    }
    // The order is program, originals, player, the same order used by the braced lists passed
    // directly below.
    WordFolderPlaces places() const { return {program, originals, player}; }
};

// Counts every entry, hidden ones included, so a leftover probe or part file shows up.
std::size_t filesIn(const fs::path& folder)
{
    std::size_t count = 0;
    for ([[maybe_unused]] const auto& entry : fs::directory_iterator(folder))
        ++count;
    return count;
}

}  // namespace

// XDG_DATA_HOME is used only when set, non-empty and absolute, with tessimo appended. Otherwise an
// absolute HOME gives .local/share/tessimo under it. With neither, the result is an empty path.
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

// A program folder that holds a word file and accepts writes is used in place. It is not marked as
// the player's own, reports no problem, copies nothing, and must keep exactly its one file.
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

// The first start copies each original missing from the player's folder and lists the copied
// names. Later starts copy only names still absent, so the player's added word survives changed
// originals.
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
    // The changed dico5.dbf must not replace the player's copy, while the new dico3.dbf is copied.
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
    // The block limits NotRoot to creating the home and choosing the folder. choice is declared
    // outside so it outlives the block.
    WordFolderChoice choice;
    {
        const NotRoot notRoot;
        if (!notRoot.whyNot().empty())
            GTEST_SKIP() << notRoot.whyNot();
        // Only the parent is created, so chooseWordFolder must create the tessimo folder itself.
        fs::create_directories(tree.player.parent_path());
        choice = chooseWordFolder(tree.places());
    }
    EXPECT_EQ(choice.folder, tree.player);
    // The failed copy still leaves TABLE readable, from the original, and the problem text names
    // the file that failed.
    EXPECT_TRUE(choice.files().contains("TABLE")) << "the words are still found this time";
    EXPECT_NE(choice.problem.find("dico5.dbf"), std::string::npos) << choice.problem;
    EXPECT_TRUE(fs::exists(tree.player / "dico2.dbf"));
    EXPECT_FALSE(fs::exists(tree.player / "dico5.dbf"));
    EXPECT_EQ(filesIn(tree.player), 1u) << "no part file is left";

    fs::permissions(tree.originals / "dico5.dbf", fs::perms::owner_read | fs::perms::others_read);
    // Once dico5.dbf is readable again, the next start copies it along with dico7.dbf, which was
    // not in the player's folder after the first start either.
    const WordFolderChoice next = chooseWordFolder(tree.places());
    EXPECT_EQ(next.folder, tree.player);
    EXPECT_EQ(next.copied, (std::vector<std::string>{"dico5.dbf", "dico7.dbf"}));
}

TEST(WordFolder, ReadOnlyProgramFolderWithWordFilesIsCopiedToThePlayersFolder)
{
    Installed tree;
    writeFile(tree.program / "dico4.dbf", "CHAT\r\n");
    fs::permissions(tree.root.path(), fs::perms::all);
    // With write rights removed from bin, its word files are copied as the originals into the
    // player's folder. The share originals are then not copied at all.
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

// Every file of the folder with its size and a checksum of its bytes, to see that nothing in
// it changed.
std::map<std::string, std::pair<std::size_t, std::size_t>> contentsOf(const fs::path& folder)
{
    // Keys each file by name with its size and std::hash of its bytes. An entry readFile cannot
    // read records its placeholder text instead.
    std::map<std::string, std::pair<std::size_t, std::size_t>> contents;
    for (const auto& entry : fs::directory_iterator(folder)) {
        const std::string bytes = readFile(entry.path());
        contents[entry.path().filename().string()] = {bytes.size(), std::hash<std::string>{}(bytes)};
    }
    return contents;
}

// However the player's copy fails, and even with rights over the installed files (root), the
// originals are read but never written: an addition of their length is refused, naming them.
TEST(WordFolder, OriginalsAreNeverWrittenWhenThePlayersCopyFails)
{
    struct Row { const char* name; const char* why; };
    const Row rows[] = {
        {"no player folder at all", "aucun dossier personnel"},
        {"XDG_DATA_HOME names a file", "/data est un fichier, pas un dossier"},
        {"the player's disk is full", "le disque est plein"},
    };
    std::string skipped;
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        Installed tree;
        // dico5.dbf is padded to over 20000 bytes so the small disk of the third row has room for
        // dico2.dbf only.
        writeFile(tree.originals / "dico5.dbf", "TABLE\r\n" + std::string(20000, 'X') + "\r\n");
        fs::path player = tree.player;
        std::optional<SmallDisk> disk;
        // Rows are told apart by comparing name pointers with the array's own entries, which match
        // because each row keeps its literal's address.
        if (row.name == rows[0].name) {
            // An empty player path stands for having no player folder.
            player.clear();
        } else if (row.name == rows[1].name) {
            writeFile(tree.root.path() / "data", "not a folder");
            player = tree.root.path() / "data" / "tessimo";
        } else {
            disk.emplace(tree.player, "4k");   // room for dico2.dbf, not for dico5.dbf
            // If the small disk cannot be set up, the row is skipped and its reason kept for a
            // skip at the end, so the other rows still run.
            if (!disk->whyNot().empty()) {
                skipped = disk->whyNot();
                continue;
            }
        }
        const auto before = contentsOf(tree.originals);
        const WordFolderChoice choice = chooseWordFolder({tree.program, tree.originals, player});
        EXPECT_NE(choice.problem.find(row.why), std::string::npos) << choice.problem;

        const WordFiles files = choice.files();
        EXPECT_TRUE(files.contains("TABLE")) << "the originals are still read";
        // TIGRE has five letters, so it targets the original dico5.dbf. The refusal must name that
        // path and repeat the cause given in the choice's problem.
        const AppendResult added = files.append("TIGRE");
        EXPECT_FALSE(added.ok);
        EXPECT_NE(added.reason.find((tree.originals / "dico5.dbf").string()), std::string::npos) << added.reason;
        EXPECT_NE(added.reason.find(row.why), std::string::npos) << added.reason;
        files.append("ZOUK");   // no original of that length: tried in the player's folder only
        files.append("EU");
        // This holds even after the appends of lengths 4 and 2, whatever their outcome.
        EXPECT_EQ(contentsOf(tree.originals), before) << "the originals are unchanged";
        EXPECT_FALSE(files.contains("TIGRE"));
    }
    if (!skipped.empty())
        GTEST_SKIP() << "the full disk was not tried: " << skipped;
}

// A copy missing from a player's folder that cannot be written: their other copies, and the
// words they added to them, are still used; only the missing length is read from the originals.
TEST(WordFolder, PlayersIntactCopiesAreUsedWhenOneCannotBeMade)
{
    Installed tree;
    fs::create_directories(tree.player);
    writeFile(tree.player / "dico2.dbf", "AU\r\nEN\r\nGC\r\n");   // GC: the player's own word
    // The player's folder is made read-only after dico2.dbf is in it, so dico5.dbf cannot be
    // copied. canWriteIn makes the test skip where the mode is not enforced.
    const ReadOnlyFile readOnly(tree.player);
    if (!readOnly.whyNot().empty() || canWriteIn(tree.player))
        GTEST_SKIP() << "the folder cannot be made read-only here " << readOnly.whyNot();
    const WordFolderChoice choice = chooseWordFolder(tree.places());
    EXPECT_NE(choice.problem.find("dico5.dbf"), std::string::npos) << choice.problem;

    const WordFiles files = choice.files();
    EXPECT_TRUE(files.contains("GC")) << "the player's copy of dico2.dbf is read";
    EXPECT_TRUE(files.contains("TABLE")) << "the original dico5.dbf stands in for the missing copy";
    // fileFor maps each length to where it is actually read: the player's copy for length 2 and
    // the original for length 5.
    EXPECT_EQ(files.fileFor(2), tree.player / "dico2.dbf");
    EXPECT_EQ(files.fileFor(5), tree.originals / "dico5.dbf");

    EXPECT_TRUE(files.append("OS").ok) << "the player's copies still take additions";
    EXPECT_EQ(readFile(tree.player / "dico2.dbf"), "AU\r\nEN\r\nGC\r\nOS\r\n");
    const AppendResult refused = files.append("TIGRE");
    EXPECT_FALSE(refused.ok);
    EXPECT_NE(refused.reason.find((tree.originals / "dico5.dbf").string()), std::string::npos) << refused.reason;
    EXPECT_EQ(readFile(tree.originals / "dico5.dbf"), "TABLE\r\n");
}

// Files left by a killed copy or a killed Vocatrix rewrite are removed at the next start of
// either program, in a build folder as in the player's; recent ones may be work in progress.
TEST(WordFolder, StaleLeftoversOfKilledProgramsAreSweptAndFreshOnesKept)
{
    // Runs once for the player's folder and once for a program folder used in place, which needs a
    // word file to be chosen.
    for (const bool buildFolder : {false, true}) {
        SCOPED_TRACE(buildFolder ? "build folder" : "player's folder");
        Installed tree;
        const fs::path folder = buildFolder ? tree.program : tree.player;
        fs::create_directories(folder);
        if (buildFolder)
            writeFile(tree.program / "dico4.dbf", "CHAT\r\n");
        // Stale files are hidden part or vocatrix tmp names aged two hours. Kept files are the
        // same patterns freshly written, plus notes.tmp, which is old but matches neither pattern.
        const fs::path stale[] = {folder / ".dico5.dbf.123.part", folder / ".dico8.dbf.vocatrix-77.tmp"};
        const fs::path kept[] = {folder / ".dico2.dbf.456.part", folder / ".dico8.dbf.vocatrix-78.tmp",
                                 folder / "notes.tmp"};
        for (const fs::path& file : stale) {
            writeFile(file, "TAB");
            fs::last_write_time(file, fs::file_time_type::clock::now() - std::chrono::hours(2));
        }
        for (const fs::path& file : kept)
            writeFile(file, "A");
        fs::last_write_time(kept[2], fs::file_time_type::clock::now() - std::chrono::hours(2));
        // The sweep happens inside chooseWordFolder, with no separate call.
        chooseWordFolder(tree.places());
        for (const fs::path& file : stale)
            EXPECT_FALSE(fs::exists(file)) << file;
        for (const fs::path& file : kept)
            EXPECT_TRUE(fs::exists(file)) << file;
        // In the player's folder the stale part file for dico5.dbf must not block its copy: the
        // full original still arrives.
        if (!buildFolder)
            EXPECT_EQ(readFile(tree.player / "dico5.dbf"), "TABLE\r\n");
    }
}
