// The dictionary editor's work on the word files.
#include "core/words/wordfileeditor.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <random>
#include <set>

#include "core/words/letterfolding.h"

namespace tessimo {

namespace {

using WordSet = std::set<std::string, std::less<>>;

constexpr int rewriteAttempts = 5;

// Where each line starts; a line runs to just after its LF, the last one to the end.
std::vector<std::size_t> lineStarts(std::string_view content)
{
    std::vector<std::size_t> starts;
    for (std::size_t pos = 0; pos < content.size();) {
        starts.push_back(pos);
        const std::size_t lf = content.find('\n', pos);
        pos = lf == std::string_view::npos ? content.size() : lf + 1;
    }
    return starts;
}

std::size_t lineOf(const std::vector<std::size_t>& starts, std::size_t pos)
{
    return std::size_t(std::upper_bound(starts.begin(), starts.end(), pos) - starts.begin()) - 1;
}

std::string_view withoutLineBreak(std::string_view line)
{
    if (!line.empty() && line.back() == '\n')
        line.remove_suffix(1);
    if (!line.empty() && line.back() == '\r')
        line.remove_suffix(1);
    return line;
}

// The playable word of the given length that the line holds alone, or empty.
std::string lineWord(std::string_view text, std::size_t length)
{
    if (text.empty())
        return {};
    const WordEntry entry = readWordEntry(text, 0);
    const bool alone = entry.next >= text.size() && text.back() != ',';
    return alone && entry.text.size() == length && isPlayableWord(entry.text)
               ? std::string(entry.text) : std::string();
}

bool isWritable(const std::filesystem::path& path)
{
    std::FILE* file = std::fopen(path.c_str(), "r+b");   // opening for update changes nothing
    if (file)
        std::fclose(file);
    return file != nullptr;
}

// The content without the lines that hold nothing but words to remove.
std::string withoutLinesOf(std::string_view content, const WordSet& words)
{
    const auto starts = lineStarts(content);
    std::vector<char> removedOn(starts.size(), 0), otherOn(starts.size(), 0);
    for (std::size_t pos = 0; pos < content.size();) {
        const WordEntry entry = readWordEntry(content, pos);
        const std::size_t line = lineOf(starts, std::size_t(entry.text.data() - content.data()));
        (words.count(entry.text) ? removedOn : otherOn)[line] = 1;
        pos = entry.next;
    }
    std::string kept;
    kept.reserve(content.size());
    for (std::size_t line = 0; line < starts.size(); ++line) {
        const std::size_t end = line + 1 < starts.size() ? starts[line + 1] : content.size();
        if (!removedOn[line] || otherOn[line])
            kept.append(content.substr(starts[line], end - starts[line]));
    }
    return kept;
}

std::string fileName(const std::filesystem::path& path) { return path.filename().string(); }

std::filesystem::path temporaryBeside(const std::filesystem::path& path)
{
    std::random_device random;
    auto name = "." + fileName(path) + ".vocatrix-" + std::to_string(random()) + ".tmp";
    return path.parent_path() / name;
}

// Writes text to a new file; an errno when that fails.
std::optional<int> writeNewFile(const std::filesystem::path& path, std::string_view text)
{
    errno = 0;
    std::FILE* file = std::fopen(path.c_str(), "wbx");
    if (!file)
        return errno ? errno : EIO;
    bool written = std::fwrite(text.data(), 1, text.size(), file) == text.size()
                   && std::fflush(file) == 0;
    const int error = errno;
    written = std::fclose(file) == 0 && written;
    if (written)
        return std::nullopt;
    std::error_code ignored;
    std::filesystem::remove(path, ignored);
    return error ? error : EIO;
}

RemoveResult failure(const std::filesystem::path& path, const std::string& why)
{
    return {false, "Impossible de retirer des mots de " + fileName(path) + " : " + why + ".", {}, {}};
}

RemoveResult outcome(std::string_view before, std::string_view after, const WordSet& words)
{
    RemoveResult result{true, {}, {}, {}};
    for (const std::string& word : words) {
        if (containsEntry(after, word))
            result.kept.push_back(word);
        else if (containsEntry(before, word))
            result.removed.push_back(word);
    }
    return result;
}

}  // namespace

WordFileEditor::WordFileEditor(std::filesystem::path folder)
    : m_files(std::move(folder))
{
}

WordFileView WordFileEditor::load(std::size_t length) const
{
    WordFileView view;
    view.length = length;
    const auto path = m_files.fileFor(length);
    std::error_code error;
    if (!std::filesystem::exists(path, error))
        return view;
    const auto content = readWholeFile(path);
    view.state = content ? WordFileState::Read : WordFileState::Unreadable;
    if (!content)
        return view;
    const auto starts = lineStarts(*content);
    for (std::size_t line = 0; line < starts.size(); ++line) {
        const std::size_t end = line + 1 < starts.size() ? starts[line + 1] : content->size();
        const auto text = withoutLineBreak(std::string_view(*content).substr(starts[line], end - starts[line]));
        view.lines.push_back({line + 1, std::string(text), lineWord(text, length)});
        view.wordCount += !view.lines.back().word.empty();
    }
    view.writable = isWritable(path);
    return view;
}

WordLocation WordFileEditor::locate(std::string_view word) const
{
    if (word.empty() || word.size() > 15)
        return {};
    const auto content = readWholeFile(m_files.fileFor(word.size()));
    if (!content)
        return {};
    const std::string_view text = *content;
    for (std::size_t pos = 0; pos < text.size();) {
        const WordEntry entry = readWordEntry(text, pos);
        if (entry.text == word) {
            const auto start = std::size_t(entry.text.data() - text.data());
            return {true, 1 + std::size_t(std::count(text.begin(), text.begin() + start, '\n'))};
        }
        pos = entry.next;
    }
    return {};
}

AppendResult WordFileEditor::add(std::string_view typed) const
{
    typed = trimBlanks(typed);
    const auto word = foldToTileLetters(typed);
    if (!word)
        return {false, "« " + std::string(typed)
                           + " » contient un signe qui n'est pas une lettre : le mot n'est pas"
                             " ajouté."};
    if (isPlayableWord(*word)) {
        if (const WordLocation where = locate(*word); where.found)
            return {false, "« " + *word + " » est déjà dans "
                               + fileName(m_files.fileFor(word->size())) + ", ligne "
                               + std::to_string(where.line) + "."};
    }
    return m_files.append(*word);
}

RemoveResult WordFileEditor::remove(std::size_t length, const std::vector<std::string>& words) const
{
    const auto path = m_files.fileFor(length);
    const WordSet wanted(words.begin(), words.end());
    for (int attempt = 0; attempt < rewriteAttempts; ++attempt) {
        std::error_code error;
        if (!std::filesystem::exists(path, error))
            return failure(path, "le fichier est introuvable");
        const auto before = readWholeFile(path);
        if (!before)
            return failure(path, "le fichier ne peut pas être lu");
        const std::string after = withoutLinesOf(*before, wanted);
        if (after.size() == before->size())
            return outcome(*before, after, wanted);
        if (!isWritable(path))
            return failure(path, writeFailureText(EACCES));
        const auto temporary = temporaryBeside(path);
        if (const auto failed = writeNewFile(temporary, after))
            return failure(path, writeFailureText(*failed));
        std::filesystem::permissions(temporary, std::filesystem::status(path, error).permissions(),
                                     error);
        // A word the game appended while the new file was written: start again from the file.
        if (readWholeFile(path) != before) {
            std::filesystem::remove(temporary, error);
            continue;
        }
        std::filesystem::rename(temporary, path, error);
        if (error) {
            const int failed = error.value();
            std::filesystem::remove(temporary, error);
            return failure(path, writeFailureText(failed));
        }
        return outcome(*before, after, wanted);
    }
    return failure(path, "le fichier change sans cesse, réessayez dans un instant");
}

}  // namespace tessimo
