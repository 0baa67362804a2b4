// Making the word files from a UTF-8 word list.
#include "core/words/wordlistbuilder.h"

#include <algorithm>
#include <array>
#include <fstream>
#include <set>
#include <sstream>
#include <string_view>

#include "core/words/letterfolding.h"
#include "core/words/wordfiles.h"
#include "core/words/wordlength.h"

namespace tessimo {

namespace {


// Interjections spelled without a vowel: words, kept.
constexpr std::array<std::string_view, 9> VowellessInterjections = {
    "BRR", "BRRR", "HM", "PFF", "PFFT", "PSST", "PST", "ST", "TSS"};

// Abbreviations and symbols with a vowel, as the French list holds them (before folding).
constexpr std::array<std::string_view, 18> AbbreviationsWithAVowel = {
    "AC",    // ac, abbreviation (a.c.)
    "AM",    // am, ante meridiem
    "EC",    // éc, écu
    "EL",    // él, élève
    "ER",    // er, as in 1er
    "PA",    // Pa, the pascal
    "PO",    // Po, polonium
    "QU",    // qu, qú: qu' without its apostrophe
    "DEC",   // déc, décembre
    "DEF",   // déf, définition
    "DEG",   // dég, degré
    "DEP",   // dép, département
    "EME",   // ème, as in 2ème
    "ENC",   // enc, encore
    "FCO",   // fco, franco
    "HYP",   // hyp, hypothèse
    "INC",   // inc, incorporated
    "INT",   // int, intérieur
};

// Parts of speech that make no word of a game: proper noun, affix, error, roman numeral, sign;
// "po:loc." starts every part of a locution, which is not a word alone.
constexpr std::array<std::string_view, 6> PartsOfSpeechLeftOut = {
    "po:npr", "po:pfx", "po:sfx", "po:err", "po:nbro", "po:sign"};

bool isPartOfSpeechKept(std::string_view field)
{
    return field.starts_with("po:") && !field.starts_with("po:loc.")
           && std::find(PartsOfSpeechLeftOut.begin(), PartsOfSpeechLeftOut.end(), field)
                  == PartsOfSpeechLeftOut.end();
}

bool hasKeptPartOfSpeech(const std::vector<std::string>& morphology)
{
    return std::any_of(morphology.begin(), morphology.end(),
                       [](const std::string& field) { return isPartOfSpeechKept(field); });
}

// Upper case letters of the Latin alphabets: A-Z, À-Þ, and in Latin Extended-A the capital of
// each pair (even code points, odd ones in the two runs that start at Ĺ and Ź), and Ÿ.
bool isCapital(char32_t c)
{
    if ((c >= U'A' && c <= U'Z') || (c >= 0xC0 && c <= 0xDE && c != 0xD7) || c == 0x178)
        return true;
    if (c < 0x100 || c > 0x17E || c == 0x138 || c == 0x149)
        return false;
    const bool oddRun = (c >= 0x139 && c <= 0x148) || c >= 0x179;
    return oddRun ? c % 2 == 1 : c % 2 == 0;
}

template <std::size_t N>
bool listed(const std::array<std::string_view, N>& list, const std::string& word)
{
    return std::find(list.begin(), list.end(), word) != list.end();
}

void sortOnce(WordLists& lists)
{
    for (auto& [length, words] : lists) {
        std::sort(words.begin(), words.end());
        words.erase(std::unique(words.begin(), words.end()), words.end());
    }
}

std::string fileText(const std::vector<std::string>& words)
{
    std::string text;
    for (const std::string& word : words)
        text.append(word).append("\r\n");
    return text;
}

bool writeAll(const std::filesystem::path& path, const std::string& text)
{
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(text.data(), std::streamsize(text.size()));
    out.close();
    return bool(out);
}

WordFileReport makeWordFile(const std::filesystem::path& file,
                            const std::vector<std::string>& words)
{
    WordFileReport report{file, false, 0, {}};
    if (std::filesystem::exists(file))
        return report;
    auto part = file;
    part += ".part";
    if (!writeAll(part, fileText(words)) || !putInPlace(part, file)) {
        std::error_code ignored;
        std::filesystem::remove(part, ignored);
        report.error = "impossible d'écrire " + file.string();
        return report;
    }
    report.made = true;
    report.count = words.size();
    return report;
}

}  // namespace

// A hard link fails when the name is taken, so an existing file is never replaced.
bool putInPlace(const std::filesystem::path& part, const std::filesystem::path& file)
{
    std::error_code error;
    std::filesystem::create_hard_link(part, file, error);
    if (error && !std::filesystem::exists(file))
        std::filesystem::rename(part, file, error);
    std::filesystem::remove(part, error);
    return std::filesystem::exists(file);
}

bool isAbbreviation(const std::string& word)
{
    if (word.find_first_of("AEIOUY") == std::string::npos)
        return !listed(VowellessInterjections, word);
    return listed(AbbreviationsWithAVowel, word);
}

bool isCommonWordDerivation(const HunspellDictionary& dictionary, const std::u32string& form,
                            const Derivation& derivation)
{
    if (std::any_of(form.begin(), form.end(), isCapital) || dictionary.keepsCase(*derivation.root))
        return false;
    return hasKeptPartOfSpeech(derivation.root->morphology)
           || std::any_of(derivation.affixes.begin(), derivation.affixes.end(),
                          [](const AffixRule* affix) { return hasKeptPartOfSpeech(affix->morphology); });
}

std::vector<std::string> readReviewedList(std::istream& utf8Lines, std::vector<std::string>* problems)
{
    std::vector<std::string> words;
    std::string line;
    for (std::size_t number = 1; std::getline(utf8Lines, line); ++number) {
        std::istringstream fields(line.substr(0, line.find('#')));
        std::string first;
        if (!(fields >> first))
            continue;
        const auto word = foldToTileLetters(first);
        if (word && isPlayableWord(*word))
            words.push_back(*word);
        else if (problems)
            problems->push_back("ligne " + std::to_string(number) + " : « " + first
                                + " » n'est pas un mot jouable");
    }
    return words;
}

WordLists foldDictionary(const HunspellDictionary& dictionary,
                         const std::vector<std::string>& dropped,
                         const std::vector<std::string>& added)
{
    WordLists lists;
    const std::set<std::string, std::less<>> left(dropped.begin(), dropped.end());
    // A form met again with another derivation is folded once only.
    std::u32string lastKept;
    dictionary.expand(
        [&](const std::u32string& form, const Derivation& derivation) {
            if (form == lastKept || !isCommonWordDerivation(dictionary, form, derivation))
                return;
            lastKept = form;
            const auto word = foldToTileLetters(toUtf8(form));
            if (word && isPlayableWord(*word) && !left.count(*word))
                lists[word->size()].push_back(*word);
        },
        true);
    for (const std::string& word : added)
        if (isPlayableWord(word))
            lists[word.size()].push_back(word);
    sortOnce(lists);
    return lists;
}

WordLists foldWordList(std::istream& utf8Lines, WordLists* dropped)
{
    WordLists lists;
    std::string line;
    while (std::getline(utf8Lines, line)) {
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        const auto word = foldToTileLetters(trimBlanks(line));
        if (!word || !isPlayableWord(*word))
            continue;
        if (!isAbbreviation(*word))
            lists[word->size()].push_back(*word);
        else if (dropped)
            (*dropped)[word->size()].push_back(*word);
    }
    sortOnce(lists);
    if (dropped)
        sortOnce(*dropped);
    return lists;
}

bool allWordFilesExist(const std::filesystem::path& folder)
{
    const WordFiles files(folder);
    for (std::size_t length = ShortestWord; length <= LongestWord; ++length)
        if (!std::filesystem::exists(files.fileFor(length)))
            return false;
    return true;
}

std::vector<WordFileReport> writeMissingWordFiles(const std::filesystem::path& folder,
                                                  const WordLists& lists)
{
    const WordFiles files(folder);
    const std::vector<std::string> none;
    std::vector<WordFileReport> reports;
    for (std::size_t length = ShortestWord; length <= LongestWord; ++length) {
        const auto found = lists.find(length);
        reports.push_back(makeWordFile(files.fileFor(length),
                                       found == lists.end() ? none : found->second));
    }
    return reports;
}

}  // namespace tessimo
