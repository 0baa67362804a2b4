/*
 * Tests the word-file editor on real files in a temporary folder: loading one length's file line
 * by line, finding the line that holds a word, appending folded words, and removing words by
 * rewriting the file. Each test writes bytes with writeFile at the path files().fileFor(length)
 * gives, then calls load, locate, add or remove. It then reads the bytes back and lists the folder
 * to show no temporary file was left. Special cases cover a missing file, a directory, a pipe, a
 * read-only file, a symbolic link, another user's file, a hard-linked file, and a large removal
 * with progress and cancellation.
 */
#include <gtest/gtest.h>

#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <random>

#include "core/words/wordfileeditor.h"
#include "support/wordfolder.h"

using namespace tessimo;
using namespace tessimo::testfiles;
namespace fs = std::filesystem;

namespace {

using Strings = std::vector<std::string>;

// Every file in the folder, so that a left-over temporary file shows.
Strings filesIn(const fs::path& folder)
{
    // Sorted, so the comparison does not depend on directory order.
    Strings names;
    for (const auto& entry : fs::directory_iterator(folder))
        names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

}  // namespace

TEST(WordFileEditor, ShowsEachLineAndCountsTheWordsOfTheFilesLength)
{
    WordFolder folder;
    const WordFileEditor editor(folder.path());
    // Mixed line ends, a lower-case line, spaces around a word, a three-letter word and a comma
    // line: only LOUP, CHAT and ZOUK count as four-letter words.
    writeFile(editor.files().fileFor(4), "CHAT\r\nchat\r\n  LOUP \r\nABC\r\nCHAT,LOUP\nZOUK");
    const WordFileView view = editor.load(4);
    EXPECT_EQ(view.state, WordFileState::Read);
    EXPECT_TRUE(view.writable);
    // Each line keeps its text as written and its number from 1; the word is empty where the line
    // holds no valid word for this length.
    ASSERT_EQ(view.lines.size(), 6u);
    const Strings texts = {"CHAT", "chat", "  LOUP ", "ABC", "CHAT,LOUP", "ZOUK"};
    const Strings words = {"CHAT", "", "LOUP", "", "", "ZOUK"};
    for (std::size_t i = 0; i < 6; ++i) {
        EXPECT_EQ(view.lines[i].number, i + 1);
        EXPECT_EQ(view.lines[i].text, texts[i]);
        EXPECT_EQ(view.lines[i].word, words[i]);
    }
    EXPECT_EQ(view.wordCount, 3u);

    // A missing file, an empty file and a directory in the file's place give three different
    // results.
    EXPECT_EQ(editor.load(5).state, WordFileState::Missing);
    writeFile(editor.files().fileFor(6), "");
    const WordFileView empty = editor.load(6);
    EXPECT_EQ(empty.state, WordFileState::Read);
    EXPECT_TRUE(empty.lines.empty());
    fs::create_directory(editor.files().fileFor(7));
    EXPECT_EQ(editor.load(7).state, WordFileState::Unreadable);
}

TEST(WordFileEditor, LocatesAWordOnTheLineWhereTheGameFindsIt)
{
    WordFolder folder;
    const WordFileEditor editor(folder.path());
    writeFile(editor.files().fileFor(4), "LOUP\r\n\"CH\r\nAT\"\r\nCHAT\r\nZOUK,CHAT\r\nCHAT\r\n");
    struct Case { const char* word; WordLocation where; };
    const Case cases[] = {
        {"LOUP", {true, 1}}, {"CHAT", {true, 4}}, {"ZOUK", {true, 5}}, {"chat", {false, 0}},
        {"TIGR", {false, 0}}, {"TIGRE", {false, 0}}, {"", {false, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.word);
        const WordLocation where = editor.locate(c.word);
        EXPECT_EQ(where.found, c.where.found);
        EXPECT_EQ(where.line, c.where.line);
    }
}

TEST(WordFileEditor, AddsFoldedWordsWithTheGamesChecks)
{
    WordFolder folder;
    const WordFileEditor editor(folder.path());
    writeFile(editor.files().fileFor(5), "TABLE\r\nTIGRE");

    // Spaces are trimmed, accents folded and letters capitalized, so "élève" becomes ELEVE in the
    // five-letter file; the missing break after TIGRE is added before it.
    const AppendResult added = editor.add("  élève ");
    EXPECT_TRUE(added.ok) << added.reason;
    EXPECT_EQ(readFile(editor.files().fileFor(5)), "TABLE\r\nTIGRE\r\nELEVE\r\n");
    // The œ ligature folds to OE, so Cœur has five letters.
    EXPECT_TRUE(editor.add("Cœur").ok) << "creates the missing file";
    EXPECT_EQ(readFile(editor.files().fileFor(5)), "TABLE\r\nTIGRE\r\nELEVE\r\nCOEUR\r\n");

    struct Case { const char* typed; const char* reason; };
    // Refused: a word already present, named with its line; a word with a non-letter; one too
    // short; one of 25 letters; the empty string. For the last two only a non-empty reason is
    // required.
    const Case refused[] = {
        {"Tigre", "« TIGRE » est déjà dans dico5.dbf, ligne 2."},
        {"arc-en-ciel", "« arc-en-ciel » contient un signe qui n'est pas une lettre : le mot n'est"
                        " pas ajouté."},
        {"a", "Impossible d'ajouter « A » : un mot du dictionnaire s'écrit avec les lettres A à Z"
              " et compte de 2 à 15 lettres."},
        {"anticonstitutionnellement", nullptr},
        {"", nullptr},
    };
    for (const Case& c : refused) {
        SCOPED_TRACE(c.typed);
        const AppendResult result = editor.add(c.typed);
        EXPECT_FALSE(result.ok);
        if (c.reason)
            EXPECT_EQ(result.reason, c.reason);
        else
            EXPECT_FALSE(result.reason.empty());
    }
    // No refused word created a file for its length, and no temporary file remains.
    EXPECT_EQ(filesIn(folder.path()), (Strings{"dico5.dbf"}));
}

TEST(WordFileEditor, RemovesWholeLinesAndKeepsEveryOtherByte)
{
    struct Case {
        const char* name;
        std::string before;
        Strings remove;
        std::string after;
        Strings removed;
        Strings kept;
    };
    // Whole lines whose only entry is the word go, including a quoted line and one with a leading
    // space; a line shared with another word stays and is reported as kept, and every other byte,
    // line breaks included, is left.
    const Case cases[] = {
        {"every line of the word, mixed line breaks kept",
         "ABRI\r\nCHAT\r\nZOUK\nLOUP \r\n CHAT\r\nTIGR", {"CHAT"},
         "ABRI\r\nZOUK\nLOUP \r\nTIGR", {"CHAT"}, {}},
        {"the last line without break", "ABRI\r\nTIGR", {"TIGR"}, "ABRI\r\n", {"TIGR"}, {}},
        {"the first line", "CHAT\r\nABRI\r\n", {"CHAT"}, "ABRI\r\n", {"CHAT"}, {}},
        {"several words at once", "ABRI\r\nCHAT\r\nLOUP\r\n", {"LOUP", "ABRI"}, "CHAT\r\n",
         {"ABRI", "LOUP"}, {}},
        {"a quoted line", "\"CHAT\"\r\nLOUP\r\n", {"CHAT"}, "LOUP\r\n", {"CHAT"}, {}},
        {"a line shared with another word stays", "CHAT,LOUP\r\nCHAT\r\n", {"CHAT"},
         "CHAT,LOUP\r\n", {}, {"CHAT"}},
        {"a word that is not there", "ABRI\r\n", {"CHAT"}, "ABRI\r\n", {}, {}},
        {"lower case is another word", "chat\r\nCHAT\r\n", {"CHAT"}, "chat\r\n", {"CHAT"}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        WordFolder folder;
        const WordFileEditor editor(folder.path());
        writeFile(editor.files().fileFor(4), c.before);
        const RemoveResult result = editor.remove(4, c.remove);
        EXPECT_TRUE(result.ok) << result.reason;
        EXPECT_EQ(readFile(editor.files().fileFor(4)), c.after);
        EXPECT_EQ(result.removed, c.removed);
        EXPECT_EQ(result.kept, c.kept);
        // After removal the game's lookup no longer finds the word either.
        for (const std::string& word : c.removed)
            EXPECT_FALSE(editor.files().contains(word)) << "the game no longer finds " << word;
        EXPECT_EQ(filesIn(folder.path()), (Strings{"dico4.dbf"})) << "no temporary file left";
    }
}

// The game may append a word while the editor shows an older reading of the file.
TEST(WordFileEditor, RemovalKeepsAWordTheGameAppendedSinceTheFileWasShown)
{
    WordFolder folder;
    const WordFileEditor editor(folder.path());
    writeFile(editor.files().fileFor(4), "ABRI\r\nCHAT\r\nLOUP");
    const WordFileView shown = editor.load(4);
    ASSERT_EQ(shown.lines.size(), 3u);
    // Appended after load, so the shown lines no longer match the file; the removal works on the
    // file as it is now, and ZOUK stays.
    ASSERT_TRUE(editor.files().append("ZOUK").ok);

    const RemoveResult result = editor.remove(4, {shown.lines[1].word});
    EXPECT_TRUE(result.ok) << result.reason;
    EXPECT_EQ(readFile(editor.files().fileFor(4)), "ABRI\r\nLOUP\r\nZOUK\r\n");
    EXPECT_TRUE(editor.files().contains("ZOUK"));
}

TEST(WordFileEditor, RemovalFromAMissingOrUnreadableFileSaysSo)
{
    WordFolder folder;
    const WordFileEditor editor(folder.path());
    // No file for length 4; the reason names the file.
    const RemoveResult missing = editor.remove(4, {"CHAT"});
    EXPECT_FALSE(missing.ok);
    EXPECT_EQ(missing.reason, "Impossible de retirer des mots de dico4.dbf : le fichier est introuvable.");
    // A directory for length 5 and a pipe for length 6 are both refused as not regular files;
    // mkfifo returns 0 on success.
    fs::create_directory(editor.files().fileFor(5));
    ASSERT_EQ(::mkfifo(editor.files().fileFor(6).c_str(), 0644), 0);
    for (std::size_t length : {5, 6}) {
        const RemoveResult refused = editor.remove(length, {"TABLES"});
        EXPECT_FALSE(refused.ok);
        EXPECT_EQ(refused.reason, "Impossible de retirer des mots de dico" + std::to_string(length)
                                      + ".dbf : ce n'est pas un fichier ordinaire.");
    }
    EXPECT_EQ(editor.load(6).state, WordFileState::Unreadable) << "a pipe is not waited on";
}

TEST(WordFileEditor, ReadOnlyFileOffersNoRemovalAndStaysAsItWas)
{
    WordFolder folder;
    const WordFileEditor editor(folder.path());
    const auto file = editor.files().fileFor(4);
    writeFile(file, "ABRI\r\nCHAT\r\n");
    const ReadOnlyFile readOnly(file);
    // The test is skipped when whyNot reports that the file could not be made read-only.
    if (!readOnly.whyNot().empty())
        GTEST_SKIP() << "the file cannot be made read-only: " << readOnly.whyNot();
    // A read-only file is shown as not writable, refuses removal with the protégé text, keeps its
    // bytes and also refuses additions.
    EXPECT_FALSE(editor.load(4).writable);
    const RemoveResult result = editor.remove(4, {"CHAT"});
    EXPECT_FALSE(result.ok);
    EXPECT_NE(result.reason.find("protégé en écriture"), std::string::npos) << result.reason;
    EXPECT_EQ(readFile(file), "ABRI\r\nCHAT\r\n");
    EXPECT_FALSE(editor.add("ZOUK").ok);
}

// The rewrite changes the words and nothing else of the file: not the link that leads to it,
// not its owner, not its mode.
TEST(WordFileEditor, RemovalRewritesALinksTargetAndKeepsOwnerAndMode)
{
    WordFolder folder;
    const WordFileEditor editor(folder.path());
    // The real file lives in a subfolder, and the length-4 file is a symbolic link to it.
    const fs::path shared = folder.path() / "shared" / "mots4.txt";
    fs::create_directories(shared.parent_path());
    writeFile(shared, "ABRI\r\nCHAT\r\n");
    fs::create_symlink(shared, editor.files().fileFor(4));
    // A mode other than the default, so that keeping it is checked: read and write for the owner,
    // read for the group.
    fs::permissions(shared, fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
    const passwd* nobody = ::getpwnam("nobody");
    // Only root can hand the file to another user; otherwise the owner check is skipped and only
    // the mode and the link are checked.
    const bool root = ::geteuid() == 0 && nobody;
    if (root)
        ASSERT_EQ(::chown(shared.c_str(), nobody->pw_uid, nobody->pw_gid), 0);

    const RemoveResult result = editor.remove(4, {"CHAT"});
    EXPECT_TRUE(result.ok) << result.reason;
    EXPECT_TRUE(fs::is_symlink(editor.files().fileFor(4))) << "the link stays a link";
    EXPECT_EQ(readFile(shared), "ABRI\r\n");
    EXPECT_EQ(fs::status(shared).permissions(),
              fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
    struct stat info {};
    ASSERT_EQ(::stat(shared.c_str(), &info), 0);
    if (root)
        EXPECT_EQ(info.st_uid, nobody->pw_uid);
    // Appending through the link still reaches the shared file, so the link was not replaced by a
    // plain file.
    EXPECT_TRUE(editor.files().append("ZOUK").ok);
    EXPECT_EQ(readFile(shared), "ABRI\r\nZOUK\r\n") << "later additions reach the shared file";
    EXPECT_EQ(filesIn(shared.parent_path()), (Strings{"mots4.txt"})) << "no temporary file left";
}

// A user who may write the file but not give a copy its owner is refused, and nothing changes.
TEST(WordFileEditor, RemovalByAnotherUserIsRefusedWhenTheOwnerCannotBeKept)
{
    WordFolder folder;
    const WordFileEditor editor(folder.path());
    const fs::path file = editor.files().fileFor(4);
    writeFile(file, "ABRI\r\nCHAT\r\n");
    // The folder is open to all and the file writable by others, so a user who is not the owner
    // could rewrite it.
    fs::permissions(folder.path(), fs::perms::all);
    fs::permissions(file, fs::perms::owner_all | fs::perms::group_all | fs::perms::others_read
                              | fs::perms::others_write);
    // The file was written as root; the removal below runs while NotRoot is in scope, and the test
    // skips if whyNot reports a problem.
    if (::geteuid() != 0)
        GTEST_SKIP() << "only root can make a file of another user";
    const NotRoot other;
    if (!other.whyNot().empty())
        GTEST_SKIP() << other.whyNot();
    const RemoveResult result = editor.remove(4, {"CHAT"});
    EXPECT_FALSE(result.ok);
    EXPECT_EQ(result.reason, "Impossible de retirer des mots de dico4.dbf : le fichier appartient à"
                             " un autre utilisateur : seul lui peut en retirer des mots.");
    EXPECT_EQ(readFile(file), "ABRI\r\nCHAT\r\n");
    // The file and the folder are unchanged.
    EXPECT_EQ(filesIn(folder.path()), (Strings{"dico4.dbf"}));
}

TEST(WordFileEditor, RemovalFromAFileWithSeveralNamesIsRefused)
{
    WordFolder folder;
    const WordFileEditor editor(folder.path());
    writeFile(editor.files().fileFor(4), "ABRI\r\nCHAT\r\n");
    // A second name for the same file; the removal is refused, and the other name still holds
    // CHAT.
    fs::create_hard_link(editor.files().fileFor(4), folder.path() / "copie.txt");
    const RemoveResult result = editor.remove(4, {"CHAT"});
    EXPECT_FALSE(result.ok);
    EXPECT_NE(result.reason.find("plusieurs noms"), std::string::npos) << result.reason;
    EXPECT_EQ(readFile(folder.path() / "copie.txt"), "ABRI\r\nCHAT\r\n");
}

// Random files full of quotes, commas and line breaks: after a removal, the file reads as before
// without the removed word, entry for entry.
TEST(WordFileEditor, RemovalChangesTheReadingByTheRemovedWordOnly)
{
    // Fixed seed, so every round is reproducible.
    std::mt19937 random(20261213);
    // The pieces mix the target word, another word, quotes, commas, spaces and every kind of line
    // break.
    const std::string_view pieces[] = {"AB", "BA", "\"", ",", " ", "\r\n", "\n", "\r", "\"AB\""};
    std::uniform_int_distribution<std::size_t> piece(0, std::size(pieces) - 1);
    std::uniform_int_distribution<int> count(0, 24);
    WordFolder folder;
    const WordFileEditor editor(folder.path());
    int removals = 0;
    for (int round = 0; round < 300; ++round) {
        // One round in five starts with a UTF-8 byte order mark.
        std::string before = round % 5 == 0 ? "\xEF\xBB\xBF" : "";
        for (int i = count(random); i > 0; --i)
            before += pieces[piece(random)];
        writeFile(editor.files().fileFor(2), before);
        const RemoveResult result = editor.remove(2, {"AB"});
        ASSERT_TRUE(result.ok) << result.reason;
        Strings expected;
        // The expected reading is every entry of the original bytes, read with readWordEntry one
        // entry at a time until pos reaches the end.
        for (std::size_t pos = 0; pos < before.size();) {
            const WordEntry entry = readWordEntry(before, pos);
            expected.emplace_back(entry.text);
            pos = entry.next;
        }
        const std::string after = readFile(editor.files().fileFor(2));
        Strings entries;
        for (std::size_t pos = 0; pos < after.size();) {
            const WordEntry entry = readWordEntry(after, pos);
            entries.emplace_back(entry.text);
            pos = entry.next;
        }
        removals += !result.removed.empty();
        // Every entry kept in order; only entries "AB" may be missing.
        auto kept = entries.begin();
        for (const std::string& entry : expected) {
            if (kept != entries.end() && *kept == entry)
                ++kept;
            else
                ASSERT_EQ(entry, "AB") << "before \"" << before << "\"";
        }
        ASSERT_EQ(kept, entries.end()) << "before \"" << before << "\"";
    }
    // More than 50 of the 300 rounds removed something, so the comparison is not empty.
    EXPECT_GT(removals, 50);
}

// A big removal tells its progress and can be stopped until the new file is in place: stopped,
// it leaves the file and its folder as they were.
TEST(WordFileEditor, BigRemovalTellsItsProgressAndStopsWhenCancelled)
{
    std::string content;
    Strings words;
    // 300,000 different eight-letter words: i in base 26 over a background of A, e.g. i = 27 gives
    // AAAAAABB.
    for (int i = 0; i < 300000; ++i) {
        std::string word = "AAAAAAAA";
        for (int n = i, c = 7; n > 0; n /= 26, --c)
            word[std::size_t(c)] = char('A' + n % 26);
        content += word + "\r\n";
        // Every third word is removed.
        if (i % 3 == 0)
            words.push_back(word);
    }
    enum class Stop { Never, AtFirstProgress, BeforeTheNewFileIsInPlace };
    for (const Stop stop : {Stop::Never, Stop::AtFirstProgress, Stop::BeforeTheNewFileIsInPlace}) {
        SCOPED_TRACE(int(stop));
        WordFolder folder;
        WordFileEditor editor(folder.path());
        writeFile(editor.files().fileFor(8), content);
        WorkCancel work;
        std::vector<int> percents;
        // Progress reports are recorded; in the second mode the first report cancels.
        work.setProgressHandler([&](int percent) {
            percents.push_back(percent);
            if (stop == Stop::AtFirstProgress)
                work.cancel();
        });
        // The hook runs on the way to replacing the file; in the third mode it cancels there.
        editor.setReplaceHook([&] {
            if (stop == Stop::BeforeTheNewFileIsInPlace)
                work.cancel();
        });
        const RemoveResult result = editor.remove(8, words, &work);
        ASSERT_FALSE(percents.empty());
        // Percentages never go down.
        EXPECT_TRUE(std::is_sorted(percents.begin(), percents.end()));
        EXPECT_EQ(filesIn(folder.path()), (Strings{"dico8.dbf"})) << "no temporary file left";
        if (stop == Stop::Never) {
            EXPECT_TRUE(result.ok) << result.reason;
            EXPECT_EQ(result.removed.size(), words.size());
            EXPECT_EQ(percents.back(), 100);
            // Each line is ten bytes, so removing one line in three leaves two thirds of the size:
            // 2,000,000 of 3,000,000 bytes.
            EXPECT_EQ(readFile(editor.files().fileFor(8)).size(), content.size() / 3 * 2);
            continue;
        }
        // Either cancel gives a cancelled, failed result and leaves the original bytes.
        EXPECT_TRUE(result.cancelled);
        EXPECT_FALSE(result.ok);
        EXPECT_EQ(result.reason, "Retrait annulé : dico8.dbf est inchangé.");
        EXPECT_EQ(readFile(editor.files().fileFor(8)), content);
        // Cancelling at the first report stops before a second one.
        if (stop == Stop::AtFirstProgress)
            EXPECT_EQ(percents.size(), 1u) << "stopped at the next check after the cancel";
    }
}
