// The dictionary expander against Hunspell itself: every form it gives must be one Hunspell
// accepts, and the forms Hunspell refuses must not come out. Then the tag filter and the
// reviewed lists that make the game's word list.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
#include <unistd.h>

#include "core/words/hunspelldictionary.h"
#include "core/words/letterfolding.h"
#include "core/words/wordlistbuilder.h"

using namespace tessimo;

namespace {

// Two-character flags; a suffix with a second suffix in its continuation, prefixes that cross
// with suffixes or not, a prefix brought by a suffix, a virtual root, a virtual suffix, a
// forbidden root and a symbol whose case is kept.
constexpr const char* SmallAff = R"(SET UTF-8
FLAG long
NEEDAFFIX ()
KEEPCASE ||
FORBIDDENWORD {}

SFX S. Y 2
SFX S. 0 0 [^sx]
SFX S. 0 s [^sx]

SFX Ab Y 1
SFX Ab er able/S. er po:adj

SFX Ve Y 3
SFX Ve er e er po:ipre
SFX Ve er ons er po:ipre
SFX Ve er ez/() er po:ipre

SFX Pa Y 1
SFX Pa er é/Nn er po:ppas

SFX Ge N 1
SFX Ge er ant er po:ppre

PFX Re Y 2
PFX Re 0 re [^aeiou]
PFX Re 0 r [aeiou]

PFX Nn Y 1
PFX Nn 0 non .

PFX In N 1
PFX In 0 in .
)";

// The leading 9 is the root count. Under FLAG long the flags after each slash are read two
// characters at a time: chanter carries Ab, Ve, Re, Pa, Ge and In. The () flag makes fleur a root
// that needs an affix, which the zero suffix of S. supplies. The {} flag forbids bar, and the ||
// flag keeps the case of Pa.
constexpr const char* SmallDic = R"(9
chanter/AbVeRePaGeIn po:v1
aimer/VeRe po:v1
porte/S. po:nom
gris/S. po:adj
fleur/S.() po:nom
bar/S.{} po:nom
Pa/|| po:nom
al po:loc.adv
lune/S.Re po:nom
)";

// base() is the path without an extension, the form `hunspell -d` takes to find petit.aff and
// petit.dic.
struct Files {
    std::filesystem::path folder;
    std::filesystem::path base() const { return folder / "petit"; }
};

// The folder is named by process id so that concurrent runs do not share files. Each ofstream is a
// temporary that is flushed and closed at the end of its statement, so both files are complete
// before the return. The caller removes the folder.
Files writeSmallDictionary()
{
    Files files{std::filesystem::temp_directory_path() / ("tessimo-hunspell-" + std::to_string(::getpid()))};
    std::filesystem::create_directories(files.folder);
    std::ofstream(files.folder / "petit.aff") << SmallAff;
    std::ofstream(files.folder / "petit.dic") << SmallDic;
    return files;
}

// If reading fails, this records a non-fatal failure with the reader's message and returns an
// empty dictionary, so the test goes on and reports its other expectations.
HunspellDictionary readDictionary(std::istream& aff, std::istream& dic)
{
    std::string problem;
    auto dictionary = HunspellDictionary::read(aff, dic, problem);
    EXPECT_TRUE(dictionary) << problem;
    return dictionary ? std::move(*dictionary) : HunspellDictionary();
}

// Forms are collected as UTF-8 in a set, so a form reached by two derivations counts once; the
// Derivation is ignored.
std::set<std::string> expanded(const HunspellDictionary& dictionary, bool lettersOnly)
{
    std::set<std::string> forms;
    dictionary.expand([&](const std::u32string& form, const Derivation&) { forms.insert(toUtf8(form)); },
                      lettersOnly);
    return forms;
}

// The words Hunspell refuses, from `hunspell -l`.
std::set<std::string> refusedByHunspell(const std::filesystem::path& base, const std::vector<std::string>& words)
{
    // The inner scope closes the stream before hunspell runs, so it reads a flushed file.
    const auto input = std::filesystem::temp_directory_path()
                       / ("tessimo-hunspell-words-" + std::to_string(::getpid()) + ".txt");
    {
        std::ofstream out(input);
        for (const std::string& word : words)
            out << word << '\n';
    }
    // With -l, hunspell prints only the words it refuses, one per line; -i utf-8 sets the input
    // encoding.
    const std::string command = "hunspell -i utf-8 -d '" + base.string() + "' -l < '" + input.string() + "'";
    std::set<std::string> refused;
    std::FILE* pipe = ::popen(command.c_str(), "r");
    EXPECT_NE(pipe, nullptr) << "hunspell is missing: scripts/setup installs it";
    if (!pipe)
        return refused;
    std::array<char, 512> line{};
    while (std::fgets(line.data(), int(line.size()), pipe)) {
        std::string word(line.data());
        // Trailing newline and carriage-return characters are stripped so each entry compares
        // equal to the word that was sent.
        while (!word.empty() && (word.back() == '\n' || word.back() == '\r'))
            word.pop_back();
        refused.insert(word);
    }
    // pclose gives hunspell's exit status. A non-zero status, such as one from a dictionary it
    // could not load, fails with the command shown.
    EXPECT_EQ(::pclose(pipe), 0) << command;
    std::filesystem::remove(input);
    return refused;
}

// `hunspell -v` only prints a version, so a zero status just means the program could be run.
bool hunspellIsThere() { return std::system("hunspell -v >/dev/null 2>&1") == 0; }

}  // namespace

TEST(HunspellDictionary, SmallDictionaryGivesWhatHunspellAcceptsAndNothingElse)
{
    const Files files = writeSmallDictionary();
    std::ifstream aff(files.folder / "petit.aff"), dic(files.folder / "petit.dic");
    // lettersOnly is false so forms with non-letters are kept as well.
    const auto forms = expanded(readDictionary(aff, dic), false);

    // accepted covers both directions: the expander must give the form exactly when Hunspell
    // accepts it.
    struct Case { const char* form; bool accepted; const char* why; };
    const std::vector<Case> cases = {
        {"chanter", true, "root"},
        {"chantable", true, "one suffix"},
        {"chantables", true, "a second suffix named by the first one's continuation"},
        {"chante", true, "suffix"},
        {"chantez", false, "virtual suffix alone"},
        {"rechantez", true, "virtual suffix made real by a prefix"},
        {"rechanter", true, "prefix"},
        {"rechantons", true, "prefix and suffix, both cross products"},
        {"rechantable", true, "prefix after a suffix"},
        {"rechantables", true, "prefix on two suffixes"},
        {"chanté", true, "suffix"},
        {"nonchanté", true, "prefix named by the suffix's continuation"},
        {"rechanté", true, "prefix of the root on the suffix"},
        {"chantant", true, "suffix that is no cross product"},
        {"rechantant", false, "suffix that is no cross product, with a prefix"},
        {"inchanter", true, "prefix that is no cross product"},
        {"inchante", false, "prefix that is no cross product with a suffix"},
        {"raimons", true, "prefix chosen by its condition"},
        {"reaimons", false, "prefix refused by its condition"},
        {"portes", true, "plural"},
        {"griss", false, "suffix refused by its condition"},
        {"gris", true, "zero suffix"},
        {"fleur", true, "virtual root with a zero suffix"},
        {"fleurs", true, "virtual root with a suffix"},
        {"bar", false, "forbidden root"},
        {"bars", false, "forbidden root's forms"},
        {"Pa", true, "symbol, case kept"},
        {"al", true, "root without flags"},
        {"relune", true, "prefix on a noun"},
        {"relunes", true, "prefix and plural"},
    };
    std::vector<std::string> all;
    for (const Case& c : cases) {
        // A refused form that the expander gives fails here just as a missing accepted form does.
        EXPECT_EQ(forms.count(c.form) == 1, c.accepted) << c.form << ": " << c.why;
        all.push_back(c.form);
    }
    if (!hunspellIsThere())
        GTEST_FAIL() << "hunspell is missing: scripts/setup installs it";
    // The listed cases and every generated form go to hunspell in a single run.
    all.insert(all.end(), forms.begin(), forms.end());
    const auto refused = refusedByHunspell(files.base(), all);
    for (const Case& c : cases)
        EXPECT_EQ(refused.count(c.form) == 0, c.accepted) << "hunspell on " << c.form << ": " << c.why;
    for (const std::string& form : forms)
        EXPECT_EQ(refused.count(form), 0u) << form << " is given but hunspell refuses it";
    std::filesystem::remove_all(files.folder);
}

// A sample of the real dictionary: every form of one root in 40 that the game could use (all
// letters: chemical formulas such as Ag₂O are cut by Hunspell's reading at the digit) must be one
// Hunspell accepts.
TEST(HunspellDictionary, FrenchDictionaryFormsAreAcceptedByHunspell)
{
    const std::filesystem::path folder = TESSIMO_DICTIONARY_DIR;
    std::ifstream aff(folder / "fr.aff"), dic(folder / "fr.dic");
    ASSERT_TRUE(aff && dic) << folder << " lacks fr.aff or fr.dic: scripts/setup brings them";
    const HunspellDictionary dictionary = readDictionary(aff, dic);
    // Every 40th root from index 0 is sampled. Matching is by address, against the root pointer
    // each Derivation carries.
    std::set<const DictionaryRoot*> sampled;
    for (std::size_t i = 0; i < dictionary.roots().size(); i += 40)
        sampled.insert(&dictionary.roots()[i]);
    std::set<std::string> forms;
    dictionary.expand(
        [&](const std::u32string& form, const Derivation& derivation) {
            const std::string utf8 = toUtf8(form);
            // Only forms of sampled roots that fold to tile letters are kept; foldToTileLetters
            // gives an empty optional for the rest.
            if (sampled.count(derivation.root) && foldToTileLetters(utf8))
                forms.insert(utf8);
        },
        true);
    // The floor keeps a failed or truncated read from passing on a handful of forms.
    ASSERT_GT(forms.size(), 5000u);
    // The base folder / "fr" makes hunspell load fr.aff and fr.dic from the same folder.
    const auto refused = refusedByHunspell(folder / "fr", {forms.begin(), forms.end()});
    std::string list;
    for (const std::string& word : refused)
        list += word + " ";
    EXPECT_TRUE(refused.empty()) << refused.size() << " refused: " << list;
}
