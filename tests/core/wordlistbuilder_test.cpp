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
    std::istringstream list(
        "kg\nkm\nmm\nml\n"        // units
        "hg\nph\n"                  // a chemical symbol, a measure
        "bd\ncpt\nqqn\n"           // abbreviations without a vowel
        "déc\nér\nqu\nqú\nPo\n"  // abbreviations and a symbol with a vowel: named in the rule
        "hm\nst\npst\npfft\nbrr\nbrrr\ntss\nchut\n"   // interjections
        "der\nmin\nay\nka\nhyène\nrythme\n");         // words that look alike
    WordLists dropped;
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
    std::ofstream(files.fileFor(4), std::ios::binary) << "CHAT\r\nZOUK\r\n";   // a player's word

    const WordLists lists = {{4, {"CHAT", "LOUP"}}, {5, {"TABLE", "TIGRE"}}};
    const auto reports = writeMissingWordFiles(folder, lists);

    ASSERT_EQ(reports.size(), 14u);
    EXPECT_FALSE(reports[2].made);
    EXPECT_TRUE(reports[3].made);
    EXPECT_EQ(reports[3].count, 2u);
    EXPECT_TRUE(reports[0].made) << "a length without words still gets its (empty) file";
    EXPECT_EQ(readWholeFile(files.fileFor(4)), "CHAT\r\nZOUK\r\n");
    EXPECT_EQ(readWholeFile(files.fileFor(5)), "TABLE\r\nTIGRE\r\n");
    EXPECT_EQ(readWholeFile(files.fileFor(2)), "");
    EXPECT_TRUE(allWordFilesExist(folder));
    for (const auto& entry : fs::directory_iterator(folder))
        EXPECT_EQ(entry.path().extension(), ".dbf") << "no part file left behind";

    const auto again = writeMissingWordFiles(folder, {{5, {"AUTRE"}}});
    EXPECT_FALSE(again[3].made);
    EXPECT_EQ(readWholeFile(files.fileFor(5)), "TABLE\r\nTIGRE\r\n");
}
