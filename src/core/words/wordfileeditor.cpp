// The dictionary editor's work on the word files.
#include "core/words/wordfileeditor.h"

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <set>
#include <unordered_set>

#include "core/words/letterfolding.h"
#include "core/words/wordlength.h"

namespace tessimo {

namespace {

// The end of the line that starts at start: just after its LF, or the content's end.
std::size_t endOfLine(std::string_view content, std::size_t start)
{
    const std::size_t lf = content.find('\n', start);
    return lf == std::string_view::npos ? content.size() : lf + 1;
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
std::string_view lineWord(std::string_view text, std::size_t length)
{
    if (text.empty())
        return {};
    const WordEntry entry = readWordEntry(text, 0);
    const bool alone = entry.next >= text.size() && text.back() != ',';
    return alone && entry.text.size() == length && isPlayableWord(entry.text) ? entry.text
                                                                              : std::string_view();
}

bool isWritable(const std::filesystem::path& path)
{
    std::FILE* file = std::fopen(path.c_str(), "r+b");   // opening for update changes nothing
    if (file)
        std::fclose(file);
    return file != nullptr;
}

// The words to remove: sorted for the answer, hashed for the look-up of every entry, so that a
// removal costs one pass over the file whatever their number. Most entries are no word to
// remove: a table of one bit a hash, small enough for the processor's cache, says so at once.
class WantedWords {
public:
    explicit WantedWords(const std::vector<std::string>& words)
        : m_sorted(words.begin(), words.end()), m_maybe(MaybeBits, false)
    {
        m_lookUp.reserve(m_sorted.size());
        for (const std::string& word : m_sorted) {
            m_lookUp.insert(word);
            m_maybe[quickHash(word) & (MaybeBits - 1)] = true;
        }
    }
    bool contains(std::string_view entry) const
    {
        return m_maybe[quickHash(entry) & (MaybeBits - 1)] && m_lookUp.count(entry) != 0;
    }
    const std::set<std::string>& sorted() const { return m_sorted; }

private:
    static constexpr std::size_t MaybeBits = 1u << 20;

    static std::size_t quickHash(std::string_view text)
    {
        std::uint64_t hash = 0xCBF29CE484222325ull;   // FNV-1a
        for (const char c : text)
            hash = (hash ^ std::uint8_t(c)) * 0x100000001B3ull;
        return std::size_t(hash ^ (hash >> 29));
    }

    std::set<std::string> m_sorted;
    std::unordered_set<std::string_view> m_lookUp;   // views of m_sorted
    std::vector<bool> m_maybe;                       // by quickHash: may be a word to remove
};

// The progress of a removal: its passes over the file, each measured by the bytes passed.
class RemovalMeter {
public:
    static constexpr std::size_t Passes = 3;   // lines to keep, check, writing

    RemovalMeter(WorkCancel& cancel, std::size_t bytes) : m_counter(cancel), m_bytes(bytes) {}

    void startPass(std::size_t pass) { m_pass = pass; }
    // One entry read, up to pos in the pass's content.
    void at(std::size_t pos)
    {
        if (m_counter.step())
            m_counter.cancel().reportProgress(m_pass * m_bytes + std::min(pos, m_bytes),
                                              Passes * m_bytes);
    }

private:
    StretchCounter m_counter;
    std::size_t m_bytes;
    std::size_t m_pass = 0;
};

// The content without the lines that hold nothing but words to remove; met gets the words to
// remove that are entries of the content.
std::string withoutLinesOf(std::string_view content, const WantedWords& words, RemovalMeter& meter,
                           std::set<std::string_view>& met)
{
    std::string kept;
    kept.reserve(content.size());
    std::size_t lineStart = 0;
    std::size_t lineEnd = endOfLine(content, 0);
    bool removedOn = false;
    bool otherOn = false;
    const auto nextLine = [&] {
        if (!removedOn || otherOn)
            kept.append(content.substr(lineStart, lineEnd - lineStart));
        removedOn = otherOn = false;
        lineStart = lineEnd;
        lineEnd = endOfLine(content, lineStart);
    };
    for (std::size_t pos = 0; pos < content.size();) {
        const WordEntry entry = readWordEntry(content, pos);
        const auto start = std::size_t(entry.text.data() - content.data());
        while (start >= lineEnd && lineEnd < content.size())   // an entry at the end is the last line's
            nextLine();
        const bool wanted = words.contains(entry.text);
        (wanted ? removedOn : otherOn) = true;
        if (wanted)
            met.insert(entry.text);
        pos = entry.next;
        meter.at(pos);
    }
    while (lineStart < content.size())
        nextLine();
    return kept;
}

std::string fileName(const std::filesystem::path& path) { return path.filename().string(); }

// True when after reads as before without some entries that are words to remove: the same
// entries in the same order, none changed, none added. kept gets the words to remove that are
// still entries of after.
bool readsAsBeforeWithout(std::string_view before, std::string_view after, const WantedWords& words,
                          RemovalMeter& meter, std::set<std::string_view>& kept)
{
    std::size_t at = 0;
    for (std::size_t pos = 0; pos < before.size();) {
        const WordEntry entry = readWordEntry(before, pos);
        pos = entry.next;
        meter.at(pos);
        if (at < after.size()) {
            const WordEntry same = readWordEntry(after, at);
            if (same.text == entry.text) {
                if (words.contains(entry.text))
                    kept.insert(entry.text);
                at = same.next;
                continue;
            }
        }
        if (!words.contains(entry.text))
            return false;
    }
    return at == after.size();
}

RemoveResult failure(const std::filesystem::path& path, const std::string& why)
{
    return {false, false, "Impossible de retirer des mots de " + fileName(path) + " : " + why + ".",
            {}, {}};
}

RemoveResult cancelled(const std::filesystem::path& path)
{
    return {false, true, "Retrait annulé : " + fileName(path) + " est inchangé.", {}, {}};
}

// What became of each word: removed when the file held it and no longer does.
RemoveResult outcome(const WantedWords& words, const std::set<std::string_view>& before,
                     const std::set<std::string_view>& after)
{
    RemoveResult result{true, false, {}, {}, {}};
    for (const std::string& word : words.sorted()) {
        if (after.count(word))
            result.kept.push_back(word);
        else if (before.count(word))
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
    return read(length, true);
}

WordFileView WordFileEditor::count(std::size_t length) const
{
    return read(length, false);
}

WordFileView WordFileEditor::read(std::size_t length, bool keepLines) const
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
    const std::string_view content = *read.content;
    for (std::size_t start = 0; start < content.size(); ++view.lineCount) {
        const std::size_t end = endOfLine(content, start);
        const auto text = withoutLineBreak(content.substr(start, end - start));
        const std::string_view word = lineWord(text, length);
        view.wordCount += !word.empty();
        if (keepLines)
            view.lines.push_back({view.lineCount + 1, std::string(text), std::string(word)});
        start = end;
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

RemoveResult WordFileEditor::remove(std::size_t length, const std::vector<std::string>& words,
                                   WorkCancel* work) const
{
    WorkCancel never;
    WorkCancel& cancel = work ? *work : never;
    const auto path = m_files.fileFor(length);
    const WantedWords wanted(words);
    const LockedWordFile file(path, LockedWordFile::Mode::Rewrite);
    if (!file.isOpen())
        return failure(path, file.problem());
    // The last reading before the rename: no append can come between them.
    const FileRead before = file.read();
    if (!before.content)
        return failure(path, before.problem);
    const std::string_view old = *before.content;
    RemovalMeter meter(cancel, old.size());
    try {
        std::set<std::string_view> inBefore, inAfter;
        const std::string after = withoutLinesOf(old, wanted, meter, inBefore);
        if (after.size() == old.size())
            return outcome(wanted, inBefore, inBefore);
        if (!isWritable(path))
            return failure(path, writeFailureText(EACCES));
        meter.startPass(1);
        if (!readsAsBeforeWithout(old, after, wanted, meter, inAfter))
            return failure(path, "sans ces lignes, d'autres mots du fichier changeraient");
        RemoveResult result = outcome(wanted, inBefore, inAfter);
        meter.startPass(2);
        const auto goOn = [&] {
            if (m_beforeReplace)
                m_beforeReplace();
            return !cancel.poll();
        };
        if (const auto problem = file.replace(path, after, goOn))
            return cancel.cancelled() ? cancelled(path)
                                      : failure(path, *problem);
        cancel.reportProgress(1, 1);
        return result;
    } catch (const WorkStopped&) {
        return cancelled(path);
    }
}

}  // namespace tessimo
