// The word files dico2.dbf .. dico15.dbf: one word per line, CR LF, in a folder.
// Every look-up reads the file afresh, so words appended by another program are seen at once.
#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "core/words/wordfileaccess.h"

namespace tessimo {

struct AppendResult {
    bool ok = false;
    std::string reason;   // French, for the player, when !ok
};

// One entry of a word file and where the next one starts.
struct WordEntry {
    std::string_view text;
    std::size_t next = 0;
};

// Reads the entry that starts at pos (pos < content.size()). A UTF-8 byte-order mark at the
// start of the content and blanks before an entry are skipped; an entry ends at a comma or at
// LF, a CR just before the LF (or the end) is dropped and blanks after it are ignored. An entry
// that begins with a double quote runs to the next double quote, without the quotes, and the
// rest of its field is skipped; a quote not closed on its line ends at the line's end, as word
// files are lists of lines.
WordEntry readWordEntry(std::string_view content, std::size_t pos);

// True when an entry of content equals word, character by character. Same answer as reading
// every entry with readWordEntry, only faster.
bool containsEntry(std::string_view content, std::string_view word);

// The whole file, or nothing when it is missing, cannot be read or is no word file (see
// readWordFile).
std::optional<std::string> readWholeFile(const std::filesystem::path& path);

class WordFiles {
public:
    explicit WordFiles(std::filesystem::path folder);
    // The player's folder with the originals behind it, for when some of their copies could not
    // be made: a length whose file the folder lacks is read from the originals, which are never
    // written; an addition of that length is refused, saying whyNotCopied. An empty folder reads
    // every length from the originals.
    WordFiles(std::filesystem::path folder, std::filesystem::path originals, std::string whyNotCopied);

    const std::filesystem::path& folder() const { return m_folder; }
    // The file that look-ups of this length read: folder / "dicoN.dbf", or the original's.
    std::filesystem::path fileFor(std::size_t length) const;

    // Searches the file for the trimmed word's length, entry by entry; a missing or
    // unreadable file, or one without entries, finds nothing.
    bool contains(std::string_view word) const;

    // Appends the trimmed word as one CR LF line (creating the file), under the word file's
    // lock. Only words of A to Z, 2 to 15 letters, and never to an original. The addition
    // counts once a fresh reading of the file finds the word; a failure names the file, says
    // why and leaves the file as it was.
    AppendResult append(std::string_view word) const;

    // Runs when an append finds the file locked by a rewrite and waits for it.
    void setLockWaitHook(std::function<void()> hook) { m_whileWaiting = std::move(hook); }

private:
    bool readsOriginal(std::size_t length) const;

    std::filesystem::path m_folder;
    std::filesystem::path m_originals;   // empty when every file is the folder's own
    std::string m_whyNotCopied;
    std::function<void()> m_whileWaiting;
};

// What an errno from creating or writing a word file means for the player, in French.
std::string writeFailureText(int error);

// The text without leading and trailing blanks (spaces and tabs).
std::string_view trimBlanks(std::string_view text);

}  // namespace tessimo
