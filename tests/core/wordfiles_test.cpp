/*
 * Checks how word files are parsed, searched and appended to, from raw bytes up to real files in a
 * temporary WordFolder. The helpers in the anonymous namespace rebuild the entry list by calling
 * readWordEntry repeatedly, so every containsEntry answer can be compared with a plain
 * entry-by-entry reading. The file tests write bytes with writeFile, call contains or append, then
 * read the file back to see exactly what was or was not written. Tests that need enforced file
 * modes skip when those modes do not hold.
 */
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <random>
#include <vector>

#include "core/words/wordfiles.h"
#include "support/wordfolder.h"

using namespace tessimo;
using namespace tessimo::testfiles;
namespace fs = std::filesystem;

namespace {

// Asks readWordEntry for the entry starting at pos, then resumes at its next offset until the end.
// An empty view gives no entry, but a blank line still gives an empty string. The loop ends only
// if next always moves past pos.
std::vector<std::string> entriesOf(std::string_view content)
{
    std::vector<std::string> entries;
    for (std::size_t pos = 0; pos < content.size();) {
        const WordEntry entry = readWordEntry(content, pos);
        entries.emplace_back(entry.text);
        pos = entry.next;
    }
    return entries;
}

// The plain reading: every entry in turn, stop at the first equal one.
bool containsByReading(std::string_view content, std::string_view word)
{
    // Compares whole entries only, so MAISONS or AMAISON never match MAISON. This is the reference
    // answer the quick search must reproduce.
    for (const std::string& entry : entriesOf(content))
        if (entry == word)
            return true;
    return false;
}

}  // namespace

// Each case gives a file's bytes and the exact entries expected. CR LF or LF ends a line, a comma
// splits, and surrounding blanks drop. A leading quote keeps everything up to its closing quote
// and skips the rest of that field. A quote left open stops at the line break.
TEST(WordFileEntries, ReadsEntriesByTheLineCommaAndQuoteRules)
{
    struct Case { const char* name; std::string_view content; std::vector<std::string> entries; };
    // Tracing the open-quote case: the quote before AB stops at the first CR LF, giving AB. The
    // next line starts unquoted, so its trailing quote stays as a letter, giving CD followed by a
    // quote, then EF.
    const Case cases[] = {
        {"CR LF lines", "AB\r\nCD\r\n", {"AB", "CD"}},
        {"LF lines, last without break", "AB\nCD", {"AB", "CD"}},
        {"blanks around an entry", "  AB \t\r\n\tCD ", {"AB", "CD"}},
        {"comma ends an entry", "AB, CD,EF\r\n", {"AB", "CD", "EF"}},
        {"quoted entry keeps commas", "\"A,B\",CD\r\n", {"A,B", "CD"}},
        {"quoted entry keeps blanks", "\" AB \"\r\n", {" AB "}},
        {"rest of a quoted field skipped", "\"AB\"xyz,CD\r\n", {"AB", "CD"}},
        {"quote not closed on its line ends there", "\"AB\r\nCD\"\r\nEF", {"AB", "CD\"", "EF"}},
        {"unclosed quote keeps its blanks", "\" AB \nCD", {" AB ", "CD"}},
        {"unclosed quote on the last line", "CD\r\n\"AB\r", {"CD", "AB"}},
        {"byte-order mark skipped", "\xEF\xBB\xBF" "AB\r\nCD", {"AB", "CD"}},
        {"byte-order mark then a quote", "\xEF\xBB\xBF\"AB\"\r\n", {"AB"}},
        {"byte-order mark only at the start", "AB\r\n\xEF\xBB\xBF" "CD", {"AB", "\xEF\xBB\xBF" "CD"}},
        {"quote inside an entry is a letter", "A\"B\",C", {"A\"B\"", "C"}},
        {"lone CR stays in the entry", "AB\rCD\r\n", {"AB\rCD"}},
        {"CR before a comma stays", "AB\r,CD", {"AB\r", "CD"}},
        {"CR at the very end is dropped", "AB \r", {"AB"}},
        {"blank line is an empty entry", "AB\n\nCD", {"AB", "", "CD"}},
        {"empty file has no entry", "", {}},
    };
    for (const Case& c : cases) {
        // All cases share one EXPECT line, so the trace names the failing case.
        SCOPED_TRACE(c.name);
        EXPECT_EQ(entriesOf(c.content), c.entries);
    }
}

// Both containsEntry and the reading helper run on every case. They must agree, and both must
// match only an entry equal byte for byte to MAISON.
TEST(WordFileEntries, FindsOnlyWholeEqualEntries)
{
    struct Case { const char* name; std::string_view content; bool found; };
    // The mark is skipped once, only at the file's start, so a second mark stays glued to the
    // word. A CR not followed by LF stays inside the entry, which is why MAISON then CR then X is
    // a single entry, not MAISON.
    const Case cases[] = {
        {"first line", "MAISON\r\nPOMME\r\n", true},
        {"last line", "POMME\r\nMAISON\r\n", true},
        {"last line without break", "POMME\r\nMAISON", true},
        {"absent", "POMME\r\nMAISONS\r\nAMAISON\r\n", false},
        {"case differs", "Maison\r\nmaison\r\n", false},
        {"blanks around it", "POMME\r\n   MAISON  \r\n", true},
        {"between commas", "POMME,MAISON,POIRE\r\n", true},
        {"quoted", "POMME\r\n\"MAISON\"\r\n", true},
        {"quoted with a tail", "\"MAISON\" tail\r\n", true},
        {"quoted longer entry", "\"MAISONS\"\r\n\"AMAISON\"", false},
        {"after an unclosed quote", "\"POMME\r\nMAISON\r\n", true},
        {"after a quote closed on a later line", "\"POMME\r\nX\"\r\nMAISON\r\n", true},
        {"unclosed quote on its own line", "POMME\r\n\"MAISON\r\n", true},
        {"first line after a byte-order mark", "\xEF\xBB\xBFMAISON\r\nPOMME\r\n", true},
        {"byte-order mark and blanks", "\xEF\xBB\xBF  MAISON\r\n", true},
        {"byte-order mark twice", "\xEF\xBB\xBF\xEF\xBB\xBFMAISON\r\n", false},
        {"glued to a quote", "MAISON\"\r\n", false},
        {"inside a quoted field", "\"A MAISON B\"\r\n", false},
        {"lone CR after it", "MAISON\rX\r\n", false},
        {"CR then blank", "MAISON\r \r\n", false},
        {"in the skipped rest of a quoted field", "\"AB\" MAISON\r\n", false},
        {"empty file", "", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(containsEntry(c.content, "MAISON"), c.found);
        EXPECT_EQ(containsByReading(c.content, "MAISON"), c.found);
    }
}

// The quick search must give the plain reading's answer on any bytes, quotes included.
TEST(WordFileEntries, QuickSearchAgreesWithReadingEveryEntry)
{
    // A fixed seed draws the same 20000 files on every run, so a failure can be replayed.
    std::mt19937 random(20261212);
    // Besides two letters, the alphabet holds only bytes that steer parsing: blank, tab, comma,
    // quote, CR and LF. This makes random files hit edge cases far more often than plain text
    // would.
    const std::string alphabet = "AB \t,\"\r\n";
    // Some words hold a blank, a comma or a leading quote. These can only come out as entries
    // through quoting or trimming, so they test those paths.
    const std::string_view words[] = {"A", "AB", "BA", "ABA", "AAB", "A B", "A,B", "\"A"};
    std::uniform_int_distribution<std::size_t> letter(0, alphabet.size() - 1);
    std::uniform_int_distribution<std::size_t> length(0, 90);   // past 32 + 8 bytes
    int found = 0;
    for (int round = 0; round < 20000; ++round) {
        std::string content(length(random), ' ');
        for (char& c : content)
            c = alphabet[letter(random)];
        // One file in four starts with a byte-order mark, so the start-of-file skip is covered
        // too.
        if (round % 4 == 0)
            content.insert(0, "\xEF\xBB\xBF");
        for (std::string_view word : words) {
            const bool expected = containsByReading(content, word);
            // ASSERT stops at the first disagreement and prints both strings so the case can be
            // rebuilt.
            ASSERT_EQ(containsEntry(content, word), expected)
                << "content \"" << content << "\" word \"" << word << "\"";
            found += expected;
        }
    }
    EXPECT_GT(found, 1000);   // the random files do hold the words often enough to mean something
}

// A word is looked up only in the file for its trimmed length, and fileFor(5) is dico5.dbf in the
// folder. CHAT has four letters, so it is not found even though dico5.dbf holds it. The blanks
// around MAISON are trimmed, giving six letters, so it is found in the six-letter file. Lower
// case, empty and very long words find nothing here.
TEST(WordFiles, LooksUpInTheFileOfTheWordsLengthOnly)
{
    WordFolder folder;
    const WordFiles files(folder.path());
    EXPECT_EQ(files.fileFor(5), folder.path() / "dico5.dbf");
    writeFile(files.fileFor(5), "TABLE\r\nCHAT\r\n");   // CHAT is in the wrong file
    writeFile(files.fileFor(6), "MAISON\r\nTABLE\r\n");
    EXPECT_TRUE(files.contains("TABLE"));
    EXPECT_TRUE(files.contains("  MAISON "));
    EXPECT_FALSE(files.contains("CHAT"));
    EXPECT_FALSE(files.contains("table"));
    EXPECT_FALSE(files.contains(""));
    EXPECT_FALSE(files.contains("ANTICONSTITUTIONNELLEMENT"));
}

// Every absent or useless file gives false rather than an error: a missing file, an empty one, one
// with only empty lines, a directory at the file's path, and a folder that does not exist.
TEST(WordFiles, MissingEmptyOrUnreadableFilesFindNothing)
{
    WordFolder folder;
    const WordFiles files(folder.path());
    EXPECT_FALSE(files.contains("MAISON")) << "missing file";
    writeFile(files.fileFor(6), "");
    EXPECT_FALSE(files.contains("MAISON")) << "empty file";
    writeFile(files.fileFor(6), "\r\n\r\n");
    EXPECT_FALSE(files.contains("MAISON")) << "only empty lines";
    fs::create_directory(files.fileFor(5));
    EXPECT_FALSE(files.contains("TABLE")) << "a folder in the file's place";
    EXPECT_FALSE(WordFiles(folder.path() / "nowhere").contains("MAISON")) << "missing folder";
}

TEST(WordFiles, UnreadableFileFindsNothing)
{
    WordFolder folder;
    const WordFiles files(folder.path());
    writeFile(files.fileFor(4), "CHAT\r\n");
    // With no permissions the file should be unopenable for a normal user. The test checks this
    // directly by opening it, and skips with NotRoot's reason if the file still opens.
    fs::permissions(files.fileFor(4), fs::perms::none);
    const NotRoot notRoot;
    if (std::ifstream(files.fileFor(4)).is_open())
        GTEST_SKIP() << "the file stays readable: " << notRoot.whyNot();
    EXPECT_FALSE(files.contains("CHAT"));
}

// The second lookup must see a line written by a separate stream after the first lookup, so each
// contains reflects the file as it is at call time.
TEST(WordFiles, SeesWordsAnotherProgramAppendedBetweenLookUps)
{
    WordFolder folder;
    const WordFiles files(folder.path());
    writeFile(files.fileFor(4), "CHAT\r\n");
    EXPECT_FALSE(files.contains("CHIE"));
    std::ofstream(files.fileFor(4), std::ios::app | std::ios::binary) << "CHIE\r\n";
    EXPECT_TRUE(files.contains("CHIE"));
}

// append writes the trimmed word followed by CR LF, and creates the file if it is missing. If the
// file does not end in a line break, a break is added first so the word never joins the last
// entry. A trailing lone CR only gets its LF, and a file ending in LF gets nothing added.
TEST(WordFiles, AppendsOneCrLfLineAndNeverGluesOntoTheLastEntry)
{
    struct Case { const char* name; std::optional<std::string> before; std::string_view word;
                  std::string after; };
    const Case cases[] = {
        {"creates a missing file", std::nullopt, "ZOUK", "ZOUK\r\n"},
        {"empty file", "", "ZOUK", "ZOUK\r\n"},
        {"after a CR LF line", "CHAT\r\n", "ZOUK", "CHAT\r\nZOUK\r\n"},
        {"after a last line without break", "CHAT", "ZOUK", "CHAT\r\nZOUK\r\n"},
        {"after a last line ending in CR", "CHAT\r", "ZOUK", "CHAT\r\nZOUK\r\n"},
        {"after an LF line", "CHAT\n", "ZOUK", "CHAT\nZOUK\r\n"},
        {"trims the word", "CHAT\r\n", "  ZOUK\t", "CHAT\r\nZOUK\r\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        WordFolder folder;
        const WordFiles files(folder.path());
        if (c.before)
            writeFile(files.fileFor(4), *c.before);
        const AppendResult result = files.append(c.word);
        EXPECT_TRUE(result.ok) << result.reason;
        EXPECT_EQ(readFile(files.fileFor(4)), c.after);
        EXPECT_TRUE(files.contains("ZOUK"));
        // CHAT must still be found exactly when the file held it before. An append that glued ZOUK
        // onto CHAT, or rewrote the old line, would fail here.
        EXPECT_EQ(files.contains("CHAT"), c.before && !c.before->empty());
    }
}

// The refused words break the rule in every way tried: empty, one letter, sixteen letters, lower
// case, an accented capital, a blank, a comma, quotes and a line break. Each reason must quote the
// rule.
TEST(WordFiles, AppendsOnlyWordsOfTwoToFifteenCapitals)
{
    WordFolder folder;
    const WordFiles files(folder.path());
    const std::string_view refused[] = {"", "A", "zouk", "Zouk", "ÉTÉ", "ZO UK", "ZO,UK",
                                        "\"ZOUK\"", "ANTICONSTITUTION", "ZOUK\r\n"};
    for (std::string_view word : refused) {
        SCOPED_TRACE(word);
        const AppendResult result = files.append(word);
        EXPECT_FALSE(result.ok);
        EXPECT_NE(result.reason.find("de 2 à 15 lettres"), std::string::npos) << result.reason;
    }
    EXPECT_TRUE(fs::is_empty(folder.path())) << "a refused word creates no file";
    // Both bounds are accepted: fifteen letters and two.
    EXPECT_TRUE(files.append("ANTICONSTITUTIO").ok);
    EXPECT_TRUE(files.append("OK").ok);
}

TEST(WordFiles, FailedAppendSaysWhyAndWritesNothing)
{
    WordFolder folder;
    {
        SCOPED_TRACE("the folder is a file");
        writeFile(folder.path() / "plain", "x");
        const AppendResult result = WordFiles(folder.path() / "plain").append("ZOUK");
        EXPECT_FALSE(result.ok);
        // The reason names the word and the full path where dico4.dbf would be, even though the
        // folder part of that path is a plain file.
        EXPECT_EQ(result.reason, "Impossible d'ajouter « ZOUK » à " + (folder.path() / "plain" / "dico4.dbf").string()
                                     + " : un fichier se trouve à la place du dossier des dictionnaires.");
    }
    const WordFiles files(folder.path());
    {
        SCOPED_TRACE("a folder in the file's place");
        fs::create_directory(files.fileFor(5));
        const AppendResult result = files.append("TABLE");
        EXPECT_FALSE(result.ok);
        EXPECT_NE(result.reason.find("un dossier porte le nom"), std::string::npos);
    }
}

// What lies at a word file's path may be no list of words at all: nothing blocks, nothing is
// read whole, the word is unknown and its addition fails with the reason.
TEST(WordFiles, OnlyRegularFilesOfAtMost64MegabytesAreReadOrAppendedTo)
{
    // make builds something at dico4.dbf, and reason is the expected tail of the refusal sentence.
    struct Case { const char* name; std::function<void(const fs::path&)> make; const char* reason; };
    // A link named like the word file points to a device whose reads never reach an end, so
    // reading it whole is not an option.
    const auto linkTo = [](const char* device) {
        return [device](const fs::path& file) { fs::create_symlink(device, file); };
    };
    // resize_file extends the file past the CHAT line without writing the extra bytes, so even 20
    // GB takes little real disk where the file system keeps holes.
    const auto sparse = [](std::uintmax_t size) {
        return [size](const fs::path& file) { writeFile(file, "CHAT\r\n"); fs::resize_file(file, size); };
    };
    const Case cases[] = {
        {"a named pipe", [](const fs::path& file) { ASSERT_EQ(::mkfifo(file.c_str(), 0644), 0); },
         "ce n'est pas un fichier ordinaire"},
        {"a link to /dev/zero", linkTo("/dev/zero"), "ce n'est pas un fichier ordinaire"},
        {"a link to /dev/urandom", linkTo("/dev/urandom"), "ce n'est pas un fichier ordinaire"},
        {"a link to /dev/full", linkTo("/dev/full"), "ce n'est pas un fichier ordinaire"},
        {"a folder", [](const fs::path& file) { fs::create_directory(file); },
         "un dossier porte le nom de ce fichier"},
        {"a sparse file of 20 GB", sparse(20ull << 30), "le fichier dépasse 64 Mo"},
        {"one byte over 64 MB", sparse(MaxWordFileBytes + 1), "le fichier dépasse 64 Mo"},
        {"a word would take it over 64 MB", sparse(MaxWordFileBytes - 3), "le fichier est trop grand"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        WordFolder folder;
        const WordFiles files(folder.path());
        const fs::path file = files.fileFor(4);
        c.make(file);
        const bool regular = fs::is_regular_file(file);
        const auto size = regular ? fs::file_size(file) : 0;
        // Only a regular file with at least one byte and no more than MaxWordFileBytes is
        // searched. Pipes, device links and folders count as size 0 here.
        EXPECT_EQ(files.contains("CHAT"), size > 0 && size <= MaxWordFileBytes);
        const AppendResult result = files.append("ZOUK");
        EXPECT_FALSE(result.ok);
        EXPECT_EQ(result.reason, "Impossible d'ajouter « ZOUK » à " + file.string() + " : " + c.reason + ".");
        // For regular files the size must not change, so a refused append wrote nothing, not even
        // a line break.
        if (regular)
            EXPECT_EQ(fs::file_size(file), size) << "nothing written";
    }
}

// A word file another program saved oddly: the added word must be found afterwards.
TEST(WordFiles, AnAddedWordIsFoundAfterAnUnclosedQuoteOrAByteOrderMark)
{
    struct Case { const char* name; std::string_view before; };
    const Case cases[] = {
        {"unclosed quote on the last line", "CHAT\r\n\"LOUP\r\n"},
        {"unclosed quote without a line break", "CHAT\r\n\"LOUP"},
        {"byte-order mark", "\xEF\xBB\xBFZOUK"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        WordFolder folder;
        const WordFiles files(folder.path());
        writeFile(files.fileFor(4), c.before);
        // Only the byte-order mark case already holds ZOUK, because the mark at the file's start
        // is skipped.
        EXPECT_EQ(files.contains("ZOUK"), std::string_view(c.before).ends_with("ZOUK"));
        if (!files.contains("ZOUK"))
            EXPECT_TRUE(files.append("ZOUK").ok);
        EXPECT_TRUE(files.contains("ZOUK"));
        // A second append checks that the first left the file ending on a clean line, whatever
        // came before.
        EXPECT_TRUE(files.append("TIGR").ok);
        EXPECT_TRUE(files.contains("TIGR"));
        EXPECT_TRUE(readFile(files.fileFor(4)).starts_with(c.before)) << "the old bytes stay";
    }
}

TEST(WordFiles, ReadOnlyFileRefusesTheAppendAndStaysAsItWas)
{
    WordFolder folder;
    const WordFiles files(folder.path());
    writeFile(files.fileFor(4), "CHAT");
    // If ReadOnlyFile reports a reason through whyNot, the file could not be made read-only and
    // the test skips. Otherwise the append must fail naming write protection and leave CHAT
    // exactly as it was, with no line break added.
    const ReadOnlyFile readOnly(files.fileFor(4));
    if (!readOnly.whyNot().empty())
        GTEST_SKIP() << "the file cannot be made read-only: " << readOnly.whyNot();
    const AppendResult result = files.append("ZOUK");
    EXPECT_FALSE(result.ok);
    EXPECT_NE(result.reason.find("protégé en écriture"), std::string::npos) << result.reason;
    EXPECT_EQ(readFile(files.fileFor(4)), "CHAT");
}
