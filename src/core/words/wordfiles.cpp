// Look-up and addition of words in the word files.
//
// A look-up reads the whole file in one go, then searches the word's bytes and checks that a
// hit is a whole entry. A double quote is the only thing that makes an entry depend on what came
// before it, so the quick search runs up to the next quote, and the field holding that quote
// is read entry by entry; the quick search then goes on after it.
#include "core/words/wordfiles.h"

#include <algorithm>
#include <bit>
#include <cerrno>
#include <cstdint>
#include <cstring>
#include <system_error>

#include "core/words/letterfolding.h"
#include "core/words/wordlength.h"

namespace tessimo {

namespace {

constexpr std::string_view ByteOrderMark = "\xEF\xBB\xBF";

bool isBlank(char c) { return c == ' ' || c == '\t'; }
bool endsField(char c) { return c == ',' || c == '\n'; }

// The word may be matched byte for byte only when it holds none of the bytes that shape entries.
bool isPlainWord(std::string_view word)
{
    return !word.empty() && word.find_first_of(" \t,\n\r\"") == std::string_view::npos;
}

// A hit of the word at [begin, end) is an entry when only blanks part it from the field
// delimiter before it, and only blanks and a final CR from the field's end after it.
bool isWholeEntry(std::string_view content, std::size_t begin, std::size_t end)
{
    std::size_t before = begin;
    while (before > 0 && isBlank(content[before - 1]))
        --before;
    if (before == ByteOrderMark.size() && content.starts_with(ByteOrderMark))
        before = 0;
    if (before > 0 && !endsField(content[before - 1]))
        return false;
    std::size_t after = end;
    while (after < content.size() && isBlank(content[after]))
        ++after;
    if (after == content.size() || endsField(content[after]))
        return true;
    return content[after] == '\r' && (after + 1 == content.size() || content[after + 1] == '\n');
}

// Eight bytes from text at pos, as one number, whatever their alignment.
std::uint64_t eightBytes(const char* text)
{
    std::uint64_t bytes;
    std::memcpy(&bytes, text, sizeof bytes);
    return bytes;
}

constexpr std::uint64_t everyByte(unsigned char byte) { return 0x0101010101010101ull * byte; }

// One bit, the top bit of the byte, for every byte of v that is zero.
constexpr std::uint64_t zeroBytes(std::uint64_t v)
{
    constexpr std::uint64_t low7 = everyByte(0x7F);
    return ~(((v & low7) + low7) | v | low7);
}

// Index of the byte that the lowest found bit stands for, in memory order.
int firstFoundByte(std::uint64_t found)
{
    if constexpr (std::endian::native == std::endian::little)
        return std::countr_zero(found) / 8;
    else
        return std::countl_zero(found) / 8;
}

std::uint64_t withoutFirstFound(std::uint64_t found)
{
    if constexpr (std::endian::native == std::endian::little)
        return found & (found - 1);
    else
        return found & ~(std::uint64_t(1) << (63 - std::countl_zero(found)));
}

// Searches whole-entry hits of the word in content[from, to), where no entry is quoted.
// Eight start positions at a time, the word's first and last bytes are compared at once;
// only positions where both match are compared in full.
bool scanUnquoted(std::string_view content, std::size_t from, std::size_t to, std::string_view word)
{
    const std::size_t n = word.size();
    if (to < from + n)
        return false;
    const std::size_t lastStart = to - n;
    const auto isHit = [&](std::size_t start) {
        return std::memcmp(content.data() + start, word.data(), n) == 0
               && isWholeEntry(content, start, start + n);
    };
    const std::uint64_t first = everyByte(static_cast<unsigned char>(word.front()));
    const std::uint64_t last = everyByte(static_cast<unsigned char>(word.back()));
    const auto candidates = [&](std::size_t start) {
        const char* at = content.data() + start;
        return zeroBytes((eightBytes(at) ^ first) | (eightBytes(at + n - 1) ^ last));
    };
    const auto anyHit = [&](std::size_t start, std::uint64_t found) {
        for (; found != 0; found = withoutFirstFound(found)) {
            const std::size_t candidate = start + std::size_t(firstFoundByte(found));
            if (candidate <= lastStart && isHit(candidate))
                return true;
        }
        return false;
    };
    std::size_t start = from;
    // Thirty-two positions a round while no candidate shows, which is nearly always.
    for (; start + 24 <= lastStart && start + 24 + n + 7 <= content.size(); start += 32) {
        const std::uint64_t found[] = {candidates(start), candidates(start + 8),
                                       candidates(start + 16), candidates(start + 24)};
        if ((found[0] | found[1] | found[2] | found[3]) == 0)
            continue;
        for (std::size_t i = 0; i < 4; ++i)
            if (anyHit(start + 8 * i, found[i]))
                return true;
    }
    for (; start <= lastStart && start + n + 7 <= content.size(); start += 8)
        if (anyHit(start, candidates(start)))
            return true;
    for (; start <= lastStart; ++start)
        if (isHit(start))
            return true;
    return false;
}

// Start of the field that holds position pos, no earlier than from.
std::size_t fieldStart(std::string_view content, std::size_t from, std::size_t pos)
{
    const auto delimiter = content.substr(from, pos - from).find_last_of(",\n");
    return delimiter == std::string_view::npos ? from : from + delimiter + 1;
}

bool containsPlainWord(std::string_view content, std::string_view word)
{
    std::size_t pos = 0;
    while (pos < content.size()) {
        const std::size_t quote = std::min(content.find('"', pos), content.size());
        if (scanUnquoted(content, pos, quote, word))
            return true;
        if (quote == content.size())
            return false;
        const WordEntry entry = readWordEntry(content, fieldStart(content, pos, quote));
        if (entry.text == word)
            return true;
        pos = entry.next;
    }
    return false;
}

bool containsAnyWord(std::string_view content, std::string_view word)
{
    for (std::size_t pos = 0; pos < content.size();) {
        const WordEntry entry = readWordEntry(content, pos);
        if (entry.text == word)
            return true;
        pos = entry.next;
    }
    return false;
}

// The line break to write before a new word so that it never glues onto the last entry.
std::string_view breakBeforeAppend(std::string_view content)
{
    if (content.empty() || content.back() == '\n')
        return "";
    return content.back() == '\r' ? "\n" : "\r\n";
}

// Appends the word as a line of the locked file and reads it back; on failure, cuts the file
// back to what it was and says why.
std::optional<std::string> appendLine(const LockedWordFile& file, std::string_view word)
{
    const FileRead before = file.read();
    if (!before.content)
        return before.problem;
    const std::string_view old = *before.content;
    std::string line(breakBeforeAppend(old));
    line.append(word).append("\r\n");
    if (old.size() + line.size() > MaxWordFileBytes)
        return writeFailureText(EFBIG);
    if (const auto error = file.append(line)) {
        file.cutTo(old.size());
        return writeFailureText(*error);
    }
    const FileRead after = file.read();
    if (after.content && containsEntry(*after.content, word))
        return std::nullopt;
    file.cutTo(old.size());
    return after.content ? "le mot écrit n'y serait pas retrouvé" : after.problem;
}

}  // namespace

std::string writeFailureText(int error)
{
    struct Reason { std::errc code; const char* text; };
    static const Reason reasons[] = {
        {std::errc::permission_denied, "le fichier ou son dossier est protégé en écriture"},
        {std::errc::operation_not_permitted, "le fichier ou son dossier est protégé en écriture"},
        {std::errc::read_only_file_system, "le disque est en lecture seule"},
        {std::errc::no_space_on_device, "le disque est plein"},
        {std::errc::file_too_large, "le fichier est trop grand"},
        {std::errc::no_such_file_or_directory, "le dossier des dictionnaires est introuvable"},
        {std::errc::not_a_directory, "un fichier se trouve à la place du dossier des dictionnaires"},
        {std::errc::is_a_directory, "un dossier porte le nom de ce fichier"},
        {std::errc::too_many_files_open, "trop de fichiers sont ouverts"},
    };
    const std::error_code code(error, std::generic_category());
    for (const Reason& reason : reasons)
        if (code == reason.code)
            return reason.text;
    return "le fichier ne peut pas être écrit";
}

std::string_view trimBlanks(std::string_view text)
{
    while (!text.empty() && isBlank(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && isBlank(text.back()))
        text.remove_suffix(1);
    return text;
}

WordEntry readWordEntry(std::string_view content, std::size_t pos)
{
    const std::size_t npos = std::string_view::npos;
    if (pos == 0 && content.starts_with(ByteOrderMark))
        pos = ByteOrderMark.size();
    while (pos < content.size() && isBlank(content[pos]))
        ++pos;
    if (pos < content.size() && content[pos] == '"') {
        const std::size_t close = content.find_first_of("\"\n", pos + 1);
        if (close == npos || content[close] == '\n') {
            std::size_t last = close == npos ? content.size() : close;
            if (last > pos + 1 && content[last - 1] == '\r')
                --last;
            return {content.substr(pos + 1, last - pos - 1), close == npos ? content.size() : close + 1};
        }
        const std::size_t end = content.find_first_of(",\n", close + 1);
        return {content.substr(pos + 1, close - pos - 1), end == npos ? content.size() : end + 1};
    }
    const std::size_t end = content.find_first_of(",\n", pos);
    std::size_t last = end == npos ? content.size() : end;
    if ((end == npos || content[end] == '\n') && last > pos && content[last - 1] == '\r')
        --last;
    while (last > pos && isBlank(content[last - 1]))
        --last;
    return {content.substr(pos, last - pos), end == npos ? content.size() : end + 1};
}

bool containsEntry(std::string_view content, std::string_view word)
{
    return isPlainWord(word) ? containsPlainWord(content, word) : containsAnyWord(content, word);
}

std::optional<std::string> readWholeFile(const std::filesystem::path& path)
{
    return readWordFile(path).content;
}

WordFiles::WordFiles(std::filesystem::path folder)
    : m_folder(std::move(folder))
{
}

WordFiles::WordFiles(std::filesystem::path folder, std::filesystem::path originals,
                     std::string whyNotCopied)
    : m_folder(std::move(folder)), m_originals(std::move(originals)),
      m_whyNotCopied(std::move(whyNotCopied))
{
}

namespace {

std::string wordFileName(std::size_t length) { return "dico" + std::to_string(length) + ".dbf"; }

}  // namespace

bool WordFiles::readsOriginal(std::size_t length) const
{
    if (m_originals.empty())
        return false;
    if (m_folder.empty() || m_folder == m_originals)
        return true;
    // Whatever stands under the player's name is theirs, even a file that cannot be read.
    std::error_code error;
    return !std::filesystem::exists(std::filesystem::symlink_status(m_folder / wordFileName(length), error));
}

std::filesystem::path WordFiles::fileFor(std::size_t length) const
{
    return (readsOriginal(length) ? m_originals : m_folder) / wordFileName(length);
}

bool WordFiles::contains(std::string_view word) const
{
    word = trimBlanks(word);
    if (word.empty() || word.size() > LongestWord)
        return false;
    const auto content = readWholeFile(fileFor(word.size()));
    return content && containsEntry(*content, word);
}

AppendResult WordFiles::append(std::string_view word) const
{
    word = trimBlanks(word);
    if (!isPlayableWord(word))
        return {false, "Impossible d'ajouter « " + std::string(word)
                           + " » : un mot du dictionnaire s'écrit avec les lettres A à Z"
                             " et compte de 2 à 15 lettres."};
    const auto path = fileFor(word.size());
    if (readsOriginal(word.size()))
        return {false, "Impossible d'ajouter « " + std::string(word) + " » à " + path.string()
                           + " : ce fichier installé n'est jamais modifié, et sa copie dans votre"
                             " dossier n'a pas pu être faite (" + m_whyNotCopied + ")."};
    std::error_code ignored;
    const bool existed = std::filesystem::exists(path, ignored);
    const LockedWordFile file(path, LockedWordFile::Mode::Append, m_whileWaiting);
    const std::optional<std::string> problem =
        file.isOpen() ? appendLine(file, word) : std::optional(file.problem());
    if (!problem)
        return {true, {}};
    // A failed first word of its length leaves no empty file behind, as before the attempt.
    if (file.isOpen() && !existed && std::filesystem::is_empty(path, ignored))
        std::filesystem::remove(path, ignored);
    return {false, "Impossible d'ajouter « " + std::string(word) + " » à " + path.string() + " : "
                       + *problem + "."};
}

}  // namespace tessimo
