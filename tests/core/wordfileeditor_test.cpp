#include <gtest/gtest.h>

#include <filesystem>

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
    writeFile(editor.files().fileFor(4), "CHAT\r\nchat\r\n  LOUP \r\nABC\r\nCHAT,LOUP\nZOUK");
    const WordFileView view = editor.load(4);
    EXPECT_EQ(view.state, WordFileState::Read);
    EXPECT_TRUE(view.writable);
    ASSERT_EQ(view.lines.size(), 6u);
    const Strings texts = {"CHAT", "chat", "  LOUP ", "ABC", "CHAT,LOUP", "ZOUK"};
    const Strings words = {"CHAT", "", "LOUP", "", "", "ZOUK"};
    for (std::size_t i = 0; i < 6; ++i) {
        EXPECT_EQ(view.lines[i].number, i + 1);
        EXPECT_EQ(view.lines[i].text, texts[i]);
        EXPECT_EQ(view.lines[i].word, words[i]);
    }
    EXPECT_EQ(view.wordCount, 3u);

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

    const AppendResult added = editor.add("  élève ");
    EXPECT_TRUE(added.ok) << added.reason;
    EXPECT_EQ(readFile(editor.files().fileFor(5)), "TABLE\r\nTIGRE\r\nELEVE\r\n");
    EXPECT_TRUE(editor.add("Cœur").ok) << "creates the missing file";
    EXPECT_EQ(readFile(editor.files().fileFor(5)), "TABLE\r\nTIGRE\r\nELEVE\r\nCOEUR\r\n");

    struct Case { const char* typed; const char* reason; };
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
    const RemoveResult missing = editor.remove(4, {"CHAT"});
    EXPECT_FALSE(missing.ok);
    EXPECT_EQ(missing.reason, "Impossible de retirer des mots de dico4.dbf : le fichier est introuvable.");
    fs::create_directory(editor.files().fileFor(5));
    const RemoveResult unreadable = editor.remove(5, {"TABLE"});
    EXPECT_FALSE(unreadable.ok);
    EXPECT_NE(unreadable.reason.find("ne peut pas être lu"), std::string::npos);
}

TEST(WordFileEditor, ReadOnlyFileOffersNoRemovalAndStaysAsItWas)
{
    WordFolder folder;
    const WordFileEditor editor(folder.path());
    const auto file = editor.files().fileFor(4);
    writeFile(file, "ABRI\r\nCHAT\r\n");
    const ReadOnlyFile readOnly(file);
    if (!readOnly.whyNot().empty())
        GTEST_SKIP() << "the file cannot be made read-only: " << readOnly.whyNot();
    EXPECT_FALSE(editor.load(4).writable);
    const RemoveResult result = editor.remove(4, {"CHAT"});
    EXPECT_FALSE(result.ok);
    EXPECT_NE(result.reason.find("protégé en écriture"), std::string::npos) << result.reason;
    EXPECT_EQ(readFile(file), "ABRI\r\nCHAT\r\n");
    EXPECT_FALSE(editor.add("ZOUK").ok);
}
