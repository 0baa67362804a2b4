// Updating a folder of word files to a newer list, the player's changes carried over.
#include "core/words/wordlistupdate.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <unordered_set>

#include "core/words/letterfolding.h"
#include "core/words/wordfileaccess.h"
#include "core/words/wordfiles.h"
#include "core/words/wordlength.h"

namespace tessimo {

namespace {

using WordSet = std::unordered_set<std::string>;

// 64-bit FNV-1a.
struct Fingerprint {
    // Each byte is XORed into the hash and then multiplied, and the state carries over between
    // calls, so add("AB") then add("C") gives the same hash as add("ABC"); the file name added
    // before each file's content keeps files apart in the folder's fingerprint.
    std::uint64_t hash = 0xcbf29ce484222325ull;
    void add(std::string_view bytes)
    {
        for (unsigned char c : bytes) {
            hash ^= c;
            hash *= 0x100000001b3ull;
        }
    }
    std::string text() const
    {
        // Sixteen hex digits and the terminating zero; %016llx pads with zeros, so the text always
        // has exactly 16 characters.
        char digits[17];
        std::snprintf(digits, sizeof digits, "%016llx", static_cast<unsigned long long>(hash));
        return digits;
    }
};

// The playable words of one length that a file's entries hold, in file order, once each.
std::vector<std::string> wordsOf(std::string_view content, std::size_t length)
{
    std::vector<std::string> words;
    WordSet seen;
    // Each entry is read by readWordEntry, and pos jumps to entry.next. Entries of another length,
    // and entries that are not playable, are skipped. The seen set keeps only the first
    // occurrence: entries CHAT, CHAT, RIRE read with length 4 give CHAT, RIRE.
    for (std::size_t pos = 0; pos < content.size();) {
        const WordEntry entry = readWordEntry(content, pos);
        pos = entry.next;
        if (entry.text.size() == length && isPlayableWord(entry.text) && seen.insert(std::string(entry.text)).second)
            words.emplace_back(entry.text);
    }
    return words;
}

// The words of a list's file; a missing file is an empty one.
bool readListFile(const std::filesystem::path& folder, std::size_t length,
                  std::vector<std::string>& words, std::string& problem)
{
    // A file that cannot be found counts as an empty list, so a length missing from one folder
    // compares as "no words". On a failed read, `words` keeps its previous content and only
    // `problem` is set.
    const auto path = WordFiles(folder).fileFor(length);
    std::error_code error;
    if (!std::filesystem::exists(path, error)) {
        words.clear();
        return true;
    }
    const FileRead read = readWordFile(path);
    if (!read.content) {
        problem = "impossible de lire " + path.string() + " : " + read.problem;
        return false;
    }
    words = wordsOf(*read.content, length);
    return true;
}

// The text goes to a ".part" file first and is then renamed over the path, so a reader sees either
// the old file or the whole new one. When the flush fails, the part file is removed and the target
// is not touched.
bool writeFileAtOnce(const std::filesystem::path& path, std::string_view text)
{
    auto part = path;
    part += ".part";
    {
        std::ofstream out(part, std::ios::binary | std::ios::trunc);
        out.write(text.data(), std::streamsize(text.size()));
        if (!out.flush()) {
            std::error_code ignored;
            std::filesystem::remove(part, ignored);
            return false;
        }
    }
    std::error_code error;
    std::filesystem::rename(part, path, error);
    if (error)
        std::filesystem::remove(part, error);
    return !error;
}

// playerAdded and playerRemoved are measured against the old list. newContent is the CR LF text of
// the new file, and words is the number of lines in it.
struct FileChanges {
    std::vector<std::string> playerAdded, playerRemoved;
    std::string newContent;
    std::size_t words = 0;
};

// The new file: the installed list's words but those the player took out, in the list's order,
// then the player's own words in the order they were added.
FileChanges carryOver(const std::vector<std::string>& player, const std::vector<std::string>& old,
                      const std::vector<std::string>& installed)
{
    // For example, player A C D, old A B C and installed A B E. The player added D and removed B.
    // The new file is A, E from the installed list (B is left out), then D.
    FileChanges changes;
    const WordSet oldSet(old.begin(), old.end());
    const WordSet playerSet(player.begin(), player.end());
    const WordSet installedSet(installed.begin(), installed.end());
    for (const std::string& word : player)
        if (!oldSet.count(word))
            changes.playerAdded.push_back(word);
    for (const std::string& word : old)
        if (!playerSet.count(word))
            changes.playerRemoved.push_back(word);
    const WordSet takenOut(changes.playerRemoved.begin(), changes.playerRemoved.end());
    for (const std::string& word : installed)
        if (!takenOut.count(word)) {
            changes.newContent.append(word).append("\r\n");
            ++changes.words;
        }
    // A word the player added that the new list now holds is written once, in the list's place,
    // and not again at the end.
    for (const std::string& word : changes.playerAdded)
        if (!installedSet.count(word)) {
            changes.newContent.append(word).append("\r\n");
            ++changes.words;
        }
    return changes;
}

std::string fileName(const std::filesystem::path& path) { return path.filename().string(); }

}  // namespace

// For dico2 to dico15, each file's name is hashed and then its content. A missing or unreadable
// file adds only its name, so it still changes the fingerprint.
std::string wordFilesFingerprint(const std::filesystem::path& folder)
{
    Fingerprint fingerprint;
    const WordFiles files(folder);
    for (std::size_t length = ShortestWord; length <= LongestWord; ++length) {
        const FileRead read = readWordFile(files.fileFor(length));
        fingerprint.add(fileName(files.fileFor(length)));
        if (read.content)
            fingerprint.add(*read.content);
    }
    return fingerprint.text();
}

bool writeListFingerprint(const std::filesystem::path& folder)
{
    // The fingerprint is stored as one line in the folder, to be read back by readFingerprint.
    return writeFileAtOnce(folder / ListFingerprintName, wordFilesFingerprint(folder) + "\n");
}

// Only the first line is read, trimmed. A missing file gives an empty string.
std::string readFingerprint(const std::filesystem::path& folder, const char* name)
{
    std::ifstream in(folder / name);
    std::string line;
    std::getline(in, line);
    return std::string(trimBlanks(line));
}

// The word files come from the installed list only when the word folder holds the same non-empty
// fingerprint as the list. Otherwise the previous list's folder is taken as their source.
std::filesystem::path listTheFilesCameFrom(const WordListPlaces& places)
{
    const std::string installed = readFingerprint(places.list, ListFingerprintName);
    if (!installed.empty() && readFingerprint(places.words, ListFingerprintName) == installed)
        return places.list;
    return places.list / PreviousListFolderName;
}

WordListChanges compareWordLists(const WordListPlaces& places)
{
    WordListChanges changes;
    const auto old = listTheFilesCameFrom(places);
    changes.upToDate = old == places.list;
    std::vector<std::string> player, oldWords, installed;
    for (std::size_t length = ShortestWord; length <= LongestWord; ++length) {
        if (!readListFile(places.words, length, player, changes.problem)
            || !readListFile(old, length, oldWords, changes.problem)
            || !readListFile(places.list, length, installed, changes.problem))
            return changes;
        const FileChanges file = carryOver(player, oldWords, installed);
        const WordSet oldSet(oldWords.begin(), oldWords.end());
        const WordSet installedSet(installed.begin(), installed.end());
        // added counts installed words the old list lacked, and removed counts old words the
        // installed list lacks. Neither count takes the player's own changes into account.
        changes.added += std::size_t(std::count_if(installed.begin(), installed.end(),
                                                   [&](const std::string& w) { return !oldSet.count(w); }));
        changes.removed += std::size_t(std::count_if(oldWords.begin(), oldWords.end(),
                                                     [&](const std::string& w) { return !installedSet.count(w); }));
        auto sorted = [](std::vector<std::string> words) {
            std::sort(words.begin(), words.end());
            return words;
        };
        // The player's changes are sorted within each length and appended from the shortest length
        // to the longest.
        for (const std::string& word : sorted(file.playerAdded))
            changes.playerAdded.push_back(word);
        for (const std::string& word : sorted(file.playerRemoved))
            changes.playerRemoved.push_back(word);
    }
    return changes;
}

WordListUpdateResult updateWordFiles(const WordListPlaces& places)
{
    WordListUpdateResult result;
    const auto old = listTheFilesCameFrom(places);
    const WordFiles files(places.words);
    std::vector<std::string> oldWords, installed;
    // The update goes one length at a time, and a problem stops it at that length: files already
    // rewritten stay rewritten, and the folder's fingerprint is not updated.
    for (std::size_t length = ShortestWord; length <= LongestWord; ++length) {
        if (!readListFile(old, length, oldWords, result.problem)
            || !readListFile(places.list, length, installed, result.problem))
            return result;
        const auto path = files.fileFor(length);
        std::error_code error;
        if (!std::filesystem::exists(path, error)) {
            // A missing word file is made from the installed list alone, since it has no player
            // changes to carry over.
            const FileChanges made = carryOver({}, {}, installed);
            if (!writeFileAtOnce(path, made.newContent)) {
                result.problem = "impossible d'écrire " + fileName(path);
                return result;
            }
            result.words += made.words;
            continue;
        }
        // Locked from the last reading to the rename: an addition of the game waits, then goes
        // to the new file.
        const LockedWordFile file(path, LockedWordFile::Mode::Rewrite);
        if (!file.isOpen()) {
            result.problem = fileName(path) + " : " + file.problem();
            return result;
        }
        const FileRead before = file.read();
        if (!before.content) {
            result.problem = fileName(path) + " : " + before.problem;
            return result;
        }
        const FileChanges changes = carryOver(wordsOf(*before.content, length), oldWords, installed);
        // The file as it was before the update is kept next to it as ".ancien" before the
        // replacement, and only while the lock is held.
        auto kept = path;
        kept += ".ancien";
        if (!writeFileAtOnce(kept, *before.content)) {
            result.problem = "impossible de garder l'ancien fichier " + fileName(kept);
            return result;
        }
        if (const auto problem = file.replace(path, changes.newContent, {})) {
            result.problem = fileName(path) + " : " + *problem;
            return result;
        }
        result.words += changes.words;
    }
    // Once every length is done, the word folder gets the list's fingerprint, so
    // listTheFilesCameFrom then points at the installed list. A failed write is reported, but the
    // offer is still remembered.
    const std::string installedPrint = readFingerprint(places.list, ListFingerprintName);
    if (!writeFileAtOnce(places.words / ListFingerprintName, installedPrint + "\n"))
        result.problem = "impossible d'écrire " + std::string(ListFingerprintName);
    rememberWordListOffer(places);
    result.ok = result.problem.empty();
    return result;
}

// The update is offered only when the list has a fingerprint, the word files do not come from that
// fingerprint, and it has not already been offered once.
bool wordListUpdateToOffer(const WordListPlaces& places)
{
    const std::string installed = readFingerprint(places.list, ListFingerprintName);
    return !installed.empty() && readFingerprint(places.words, ListFingerprintName) != installed
           && readFingerprint(places.words, OfferedFingerprintName) != installed;
}

// Records the offered fingerprint so wordListUpdateToOffer stays false until the installed list
// changes. A failed write is ignored.
void rememberWordListOffer(const WordListPlaces& places)
{
    writeFileAtOnce(places.words / OfferedFingerprintName,
                    readFingerprint(places.list, ListFingerprintName) + "\n");
}

}  // namespace tessimo
