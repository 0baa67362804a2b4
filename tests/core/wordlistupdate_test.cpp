// Bringing a player's word files to a new list: their own words carried over, the old files
// kept, the folder's fingerprint, and the offer made once.
#include <gtest/gtest.h>

#include "core/words/wordfiles.h"
#include "core/words/wordfolder.h"
#include "core/words/wordlistupdate.h"
#include "support/wordfolder.h"

using namespace tessimo;
using tessimo::testfiles::readFile;
using tessimo::testfiles::WordFolder;
using tessimo::testfiles::writeFile;

namespace {

// An installed list (share/tessimo) with the previous one in precedente/, and a player's folder
// made from the previous list: they added PIZZA and LOL's anagram OLL, took out ZOB.
struct Installation {
    WordFolder list;
    WordFolder player;
    WordListPlaces places{player.path(), list.path()};

    Installation()
    {
        const auto previous = list.path() / PreviousListFolderName;
        std::filesystem::create_directories(previous);
        writeFile(previous / "dico2.dbf", "YE\r\nAI\r\n");
        writeFile(previous / "dico3.dbf", "ZOB\r\nRUZ\r\nEAU\r\n");
        writeFile(previous / "dico5.dbf", "PIZZA\r\n");   // in both lists: no player's word
        writeFile(list.path() / "dico2.dbf", "AI\r\nQI\r\n");
        writeFile(list.path() / "dico3.dbf", "EAU\r\nWOK\r\nZOB\r\n");
        writeFile(list.path() / "dico5.dbf", "PIZZA\r\n");
        EXPECT_TRUE(writeListFingerprint(list.path()));
        EXPECT_TRUE(copyMissingWordFiles(previous, player.path()).error.empty());
        writeFile(player.path() / "dico3.dbf", "RUZ\r\nEAU\r\nOLL\r\n");
        writeFile(player.path() / "dico4.dbf", "ZZZZ\r\n");
    }
    std::string file(int length) const { return readFile(WordFiles(player.path()).fileFor(length)); }
};

}  // namespace

TEST(WordListUpdate, ComparesTheListsAndFindsThePlayersOwnChanges)
{
    Installation installed;
    const WordListChanges changes = compareWordLists(installed.places);
    ASSERT_TRUE(changes.problem.empty()) << changes.problem;
    EXPECT_FALSE(changes.upToDate);
    EXPECT_EQ(changes.added, 2u);     // QI, WOK
    EXPECT_EQ(changes.removed, 2u);   // YE, RUZ
    EXPECT_EQ(changes.playerAdded, (std::vector<std::string>{"OLL", "ZZZZ"}));
    EXPECT_EQ(changes.playerRemoved, (std::vector<std::string>{"ZOB"}));
}

TEST(WordListUpdate, RewritesTheFilesKeepingThePlayersChangesAndTheOldFiles)
{
    Installation installed;
    const WordListUpdateResult result = updateWordFiles(installed.places);
    ASSERT_TRUE(result.ok) << result.problem;
    EXPECT_EQ(installed.file(2), "AI\r\nQI\r\n");
    EXPECT_EQ(installed.file(3), "EAU\r\nWOK\r\nOLL\r\n");   // ZOB stays out, OLL stays in
    EXPECT_EQ(installed.file(4), "ZZZZ\r\n");
    EXPECT_EQ(installed.file(5), "PIZZA\r\n");
    EXPECT_EQ(readFile(installed.player.path() / "dico3.dbf.ancien"), "RUZ\r\nEAU\r\nOLL\r\n");
    EXPECT_EQ(readFile(installed.player.path() / "dico2.dbf.ancien"), "YE\r\nAI\r\n");
    EXPECT_EQ(result.words, 7u);

    // Now made from the installed list: nothing more to offer, and the player's words are still
    // told apart from it.
    EXPECT_FALSE(wordListUpdateToOffer(installed.places));
    const WordListChanges again = compareWordLists(installed.places);
    EXPECT_TRUE(again.upToDate);
    EXPECT_EQ(again.added, 0u);
    EXPECT_EQ(again.playerAdded, (std::vector<std::string>{"OLL", "ZZZZ"}));
    EXPECT_EQ(again.playerRemoved, (std::vector<std::string>{"ZOB"}));
}

TEST(WordListUpdate, IsOfferedOnceWhenTheInstalledListChanged)
{
    Installation installed;
    EXPECT_TRUE(wordListUpdateToOffer(installed.places));
    rememberWordListOffer(installed.places);
    EXPECT_FALSE(wordListUpdateToOffer(installed.places));

    // A newer list is offered again.
    writeFile(installed.list.path() / "dico2.dbf", "AI\r\nQI\r\nKA\r\n");
    ASSERT_TRUE(writeListFingerprint(installed.list.path()));
    EXPECT_TRUE(wordListUpdateToOffer(installed.places));
}

TEST(WordListUpdate, FolderCopiedWholeFromTheListTakesItsFingerprint)
{
    Installation installed;
    WordFolder fresh;
    ASSERT_TRUE(copyMissingWordFiles(installed.list.path(), fresh.path()).error.empty());
    const WordListPlaces places{fresh.path(), installed.list.path()};
    EXPECT_EQ(readFingerprint(fresh.path(), ListFingerprintName),
              readFingerprint(installed.list.path(), ListFingerprintName));
    EXPECT_FALSE(wordListUpdateToOffer(places));
    EXPECT_TRUE(compareWordLists(places).upToDate);
}

TEST(WordListUpdate, UnreadableFileStopsBeforeAnyChangeToIt)
{
    Installation installed;
    const auto file = WordFiles(installed.player.path()).fileFor(3);
    std::filesystem::remove(file);
    std::filesystem::create_directory(file);   // a folder where the file should be
    const WordListUpdateResult result = updateWordFiles(installed.places);
    EXPECT_FALSE(result.ok);
    EXPECT_NE(result.problem.find("dico3.dbf"), std::string::npos) << result.problem;
    EXPECT_TRUE(std::filesystem::is_directory(file));
    EXPECT_TRUE(wordListUpdateToOffer(installed.places));   // not recorded as done
}
