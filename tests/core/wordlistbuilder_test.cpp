/*
 * Turns word sources into WordLists, one sorted vector of upper-case A to Z words per length from
 * 2 to 15, and writes those lists out as word files. foldWordList reads a plain list one word per
 * line, folds accents and ligatures, and drops duplicates; an optional second map receives the
 * abbreviations, symbols and units it leaves out. foldDictionary applies a Hunspell dictionary's
 * tags, then a reviewed drop list and add list read by readReviewedList. writeMissingWordFiles
 * writes only the files that do not exist yet.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "core/words/wordfiles.h"
#include "core/words/wordlistbuilder.h"
#include "support/wordfolder.h"

using namespace tessimo;
namespace fs = std::filesystem;

TEST(WordListBuilder, FoldsKeepsPlayableWordsAndDropsDuplicates)
{
    // Three spellings of one word ("élève", "élevé", "Élève") must give a single ELEVE; spaces
    // around "ça" are trimmed, while "straße" and "J.-C." leave no entry.
    std::istringstream list(
        "élève\n"
        "élevé\n"          // folds to the same word as élève
        "Élève\r\n"
        "cœur\n"
        "ex-æquo\n"        // hyphen: dropped
        "ægosome\n"
        "aujourd'hui\n"    // apostrophe: dropped
        "a\n"              // one letter: dropped
        "anticonstitutionnellement\n"   // 25 letters: dropped
        "anticonstitutio\n"             // 15 letters: kept
        "garçon\n"
        "  ça  \n"
        "J.-C.\n"
        "straße\n"
        "\n"
        "maelström\n");
    const WordLists lists = foldWordList(list);
    // Worked example: "cœur" folds to COEUR and "ægosome" to AEGOSOME, so the œ and æ ligatures
    // each add one letter to the length under which the word is filed.
    const WordLists expected = {
        {2, {"CA"}},
        {5, {"COEUR", "ELEVE"}},
        {6, {"GARCON"}},
        {8, {"AEGOSOME"}},   // Æ gives two letters
        {9, {"MAELSTROM"}},
        {15, {"ANTICONSTITUTIO"}},
    };
    EXPECT_EQ(lists, expected);
}

TEST(WordListBuilder, LeavesOutAbbreviationsSymbolsAndUnitsButKeepsInterjections)
{
    // Both "qu" and "qú" fold to QU, and it must appear once in the dropped lists; the
    // interjections have no vowel either, but are kept.
    std::istringstream list(
        "kg\nkm\nmm\nml\n"        // units
        "hg\nph\n"                  // a chemical symbol, a measure
        "bd\ncpt\nqqn\n"           // abbreviations without a vowel
        "déc\nér\nqu\nqú\nPo\n"  // abbreviations and a symbol with a vowel: named in the rule
        "hm\nst\npst\npfft\nbrr\nbrrr\ntss\nchut\n"   // interjections
        "der\nmin\nay\nka\nhyène\nrythme\n");         // words that look alike
    WordLists dropped;
    // The second argument collects what was left out, keyed by length the same way as the kept
    // words.
    const WordLists kept = foldWordList(list, &dropped);
    const WordLists expectedKept = {
        {2, {"AY", "HM", "KA", "ST"}},
        {3, {"BRR", "DER", "MIN", "PST", "TSS"}},
        {4, {"BRRR", "CHUT", "PFFT"}},
        {5, {"HYENE"}},
        {6, {"RYTHME"}},
    };
    const WordLists expectedDropped = {
        {2, {"BD", "ER", "HG", "KG", "KM", "ML", "MM", "PH", "PO", "QU"}},
        {3, {"CPT", "DEC", "QQN"}},
    };
    EXPECT_EQ(kept, expectedKept);
    EXPECT_EQ(dropped, expectedDropped);
}

TEST(WordListBuilder, MakesMissingFilesAndNeverRewritesOne)
{
    const testfiles::WordFolder words;
    const fs::path& folder = words.path();
    const WordFiles files(folder);
    // A length-4 file already exists, so LOUP from the lists must not reach it, and the player's
    // ZOUK must stay.
    std::ofstream(files.fileFor(4), std::ios::binary) << "CHAT\r\nZOUK\r\n";   // a player's word

    const WordLists lists = {{4, {"CHAT", "LOUP"}}, {5, {"TABLE", "TIGRE"}}};
    const auto reports = writeMissingWordFiles(folder, lists);

    // There is one report per length from 2 to 15, so index i is length i + 2: reports[2] is the
    // length-4 file and reports[3] the length-5 file.
    ASSERT_EQ(reports.size(), 14u);
    EXPECT_FALSE(reports[2].made);
    EXPECT_TRUE(reports[3].made);
    EXPECT_EQ(reports[3].count, 2u);
    EXPECT_TRUE(reports[0].made) << "a length without words still gets its (empty) file";
    EXPECT_EQ(readWholeFile(files.fileFor(4)), "CHAT\r\nZOUK\r\n");
    EXPECT_EQ(readWholeFile(files.fileFor(5)), "TABLE\r\nTIGRE\r\n");
    EXPECT_EQ(readWholeFile(files.fileFor(2)), "");
    EXPECT_TRUE(allWordFilesExist(folder));
    // Any file left in the folder that is not .dbf would be a leftover from writing.
    for (const auto& entry : fs::directory_iterator(folder))
        EXPECT_EQ(entry.path().extension(), ".dbf") << "no part file left behind";

    // A second call with other words still leaves the existing length-5 file byte for byte as it
    // was.
    const auto again = writeMissingWordFiles(folder, {{5, {"AUTRE"}}});
    EXPECT_FALSE(again[3].made);
    EXPECT_EQ(readWholeFile(files.fileFor(5)), "TABLE\r\nTIGRE\r\n");
}

namespace {

// Roots as the French dictionary writes them, with its tags: flags for plurals and elisions,
// "||" for a symbol whose case is kept.
constexpr const char* TaggedAff = R"(SET UTF-8
FLAG long
NEEDAFFIX ()
KEEPCASE ||

SFX S. Y 2
SFX S. 0 0 [^sx] is:sg
SFX S. 0 s [^sx] is:pl

PFX L' Y 1
PFX L' 0 l' .
)";

// The first line is the entry count, 13, matching the roots below; the tags after each root decide
// whether it is kept.
constexpr const char* TaggedDic = R"(13
sans po:mg po:prep po:adv
afin/L' po:mg po:loc.prepv po:loc.cj
al po:loc.adv
st/||-- po:nom is:mas is:inv
aA/L' po:nom is:mas is:inv
Paris/L' po:npr is:epi is:inv
ohm/S.() po:nom is:mas
ohms po:loc.nom
rad/L' po:loc.adv
anti/L' po:pfx
qu/-- po:mg po:cjsub po:err
XIV/-- po:nbro
mots/L' po:nom is:mas is:pl
)";

HunspellDictionary taggedDictionary()
{
    std::istringstream aff(TaggedAff), dic(TaggedDic);
    std::string problem;
    auto dictionary = HunspellDictionary::read(aff, dic, problem);
    EXPECT_TRUE(dictionary) << problem;
    return std::move(*dictionary);
}

// The lists are looked up by length first, then with a binary search, so each vector must be
// sorted; word.size() counts letters because the words are upper-case ASCII.
bool holds(const WordLists& lists, const std::string& word)
{
    const auto found = lists.find(word.size());
    return found != lists.end() && std::binary_search(found->second.begin(), found->second.end(), word);
}

}  // namespace

TEST(WordListBuilder, DictionaryTagsKeepWordsAndLeaveOutNamesSymbolsAndPieces)
{
    // Empty drop and add lists, so only the dictionary's tags decide each case.
    const WordLists lists = foldDictionary(taggedDictionary(), {}, {});
    struct Case { const char* word; bool kept; const char* why; };
    const std::vector<Case> cases = {
        {"SANS", true, "grammatical word and preposition"},
        {"AFIN", true, "a grammatical word besides its locution tags"},
        {"AL", false, "only a piece of a locution"},
        {"ST", false, "symbol: its case is kept"},
        {"AA", false, "written with a capital"},
        {"PARIS", false, "proper noun"},
        {"OHM", true, "virtual root with its zero suffix"},
        {"OHMS", true, "two derivations: a locution's piece, and the plural of a noun"},
        {"RAD", false, "one derivation only, a locution's piece"},
        {"ANTI", false, "affix"},
        {"QU", true, "grammatical word, though also tagged as an error"},
        {"XIV", false, "roman numeral"},
        {"MOTS", true, "plain noun"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(holds(lists, c.word), c.kept) << c.word << ": " << c.why;
}

TEST(WordListBuilder, ReviewedListsDropAndAddWords)
{
    // Lines starting with # and blank lines are skipped, and text after the first word is a note;
    // words are folded and upper-cased, and one that cannot fold to A to Z, such as K-O, goes to
    // problems instead.
    std::istringstream dropText("# comment\nQU      qu' without its apostrophe\n\nsans  # even a real word\n");
    std::istringstream addText("ST  interjection\nPoké  accents folded\nK-O   not a word\n");
    std::vector<std::string> problems;
    const auto dropped = readReviewedList(dropText, &problems);
    const auto added = readReviewedList(addText, &problems);
    EXPECT_EQ(dropped, (std::vector<std::string>{"QU", "SANS"}));
    EXPECT_EQ(added, (std::vector<std::string>{"ST", "POKE"}));
    ASSERT_EQ(problems.size(), 1u);
    EXPECT_NE(problems[0].find("K-O"), std::string::npos);

    // The drop list wins over tags that kept SANS and QU, and the add list brings in ST, which the
    // tags left out.
    const WordLists lists = foldDictionary(taggedDictionary(), dropped, added);
    EXPECT_FALSE(holds(lists, "QU"));
    EXPECT_FALSE(holds(lists, "SANS"));
    EXPECT_TRUE(holds(lists, "ST"));
    EXPECT_TRUE(holds(lists, "POKE"));
    EXPECT_TRUE(holds(lists, "MOTS"));
}

// The list the game ships: the words players asked for are there, the pieces they found are not.
TEST(WordListBuilder, GameListHasTheReviewedWords)
{
    // Checks the shipped list through WordFiles, the same look-up the game uses.
    const WordFiles list(TESSIMO_WORD_LIST_DIR);
    for (const char* word : {"QI", "AA", "DA", "KO", "OK", "POKE", "ST", "PST", "SELFIE", "WIFI", "KEBAB"})
        EXPECT_TRUE(list.contains(word)) << word;
    for (const char* word : {"YE", "RUZ", "GRI", "TAM", "CIRCUITER", "AE", "DPI", "COTAN", "QU"})
        EXPECT_FALSE(list.contains(word)) << word;
}
