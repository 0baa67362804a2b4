// Making the word files from a UTF-8 word list.
#include "core/words/wordlistbuilder.h"

#include <algorithm>
#include <fstream>

#include "core/words/letterfolding.h"
#include "core/words/wordfiles.h"
#include "core/words/wordlength.h"

namespace tessimo {

namespace {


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

WordLists foldWordList(std::istream& utf8Lines)
{
    WordLists lists;
    std::string line;
    while (std::getline(utf8Lines, line)) {
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        const auto word = foldToTileLetters(trimBlanks(line));
        if (word && isPlayableWord(*word))
            lists[word->size()].push_back(*word);
    }
    for (auto& [length, words] : lists) {
        std::sort(words.begin(), words.end());
        words.erase(std::unique(words.begin(), words.end()), words.end());
    }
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
