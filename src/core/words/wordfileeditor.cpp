// The dictionary editor's work on the word files.
#include "core/words/wordfileeditor.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <set>

#include "core/words/letterfolding.h"
#include "core/words/wordlength.h"

namespace tessimo {

namespace {

using WordSet = std::set<std::string, std::less<>>;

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

// True when after reads as before without some entries that are words to remove: the same
// entries in the same order, none changed, none added.
bool readsAsBeforeWithout(std::string_view before, std::string_view after, const WordSet& words)
{
    std::size_t at = 0;
    for (std::size_t pos = 0; pos < before.size();) {
        const WordEntry entry = readWordEntry(before, pos);
        pos = entry.next;
        if (at < after.size()) {
            const WordEntry kept = readWordEntry(after, at);
            if (kept.text == entry.text) {
                at = kept.next;
                continue;
            }
        }
        if (!words.count(entry.text))
            return false;
    }
    return at == after.size();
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
    FileRead read = readWordFile(path);
    view.state = read.content ? WordFileState::Read : WordFileState::Unreadable;
    view.problem = std::move(read.problem);
    if (!read.content)
        return view;
    const auto& content = read.content;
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
    if (word.empty() || word.size() > LongestWord)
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
    const LockedWordFile file(path, LockedWordFile::Mode::Rewrite);
    if (!file.isOpen())
        return failure(path, file.problem());
    // The last reading before the rename: no append can come between them.
    const FileRead before = file.read();
    if (!before.content)
        return failure(path, before.problem);
    const std::string after = withoutLinesOf(*before.content, wanted);
    if (after.size() == before.content->size())
        return outcome(*before.content, after, wanted);
    if (!isWritable(path))
        return failure(path, writeFailureText(EACCES));
    if (!readsAsBeforeWithout(*before.content, after, wanted))
        return failure(path, "sans ces lignes, d'autres mots du fichier changeraient");
    if (const auto problem = file.replace(path, after, m_beforeReplace))
        return failure(path, *problem);
    return outcome(*before.content, after, wanted);
}

}  // namespace tessimo
