// Editing the word files from the dictionary editor Vocatrix: reading a file line by line,
// finding a word, adding one as the game does, and removing words without losing a line that
// the game appended meanwhile.
#pragma once

#include <filesystem>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "core/words/wordfiles.h"
#include "core/words/workcancel.h"

namespace tessimo {

// One line of a word file as the editor shows it.
struct WordFileLine {
    std::size_t number = 0;   // from 1
    std::string text;         // the line without its line break
    std::string word;         // the one playable word of the file's length it holds, or empty
};

enum class WordFileState { Missing, Unreadable, Read };

struct WordFileView {
    std::size_t length = 0;
    WordFileState state = WordFileState::Missing;
    std::vector<WordFileLine> lines;   // empty when only counted
    std::size_t lineCount = 0;
    std::size_t wordCount = 0;   // lines that hold one playable word
    bool writable = false;       // the file may be rewritten, so words may be removed
    std::string problem;         // French, why an Unreadable file could not be read
};

// Where the game's look-up finds a word: the line its entry starts on.
struct WordLocation {
    bool found = false;
    std::size_t line = 0;
};

struct RemoveResult {
    bool ok = false;
    bool cancelled = false;             // stopped by its WorkCancel: the file is unchanged
    std::string reason;                 // French, when !ok
    std::vector<std::string> removed;   // words no longer in the file
    std::vector<std::string> kept;      // words still found: on a line shared with other words
};

class WordFileEditor {
public:
    explicit WordFileEditor(std::filesystem::path folder);

    const WordFiles& files() const { return m_files; }

    WordFileView load(std::size_t length) const;
    // The same without the lines: what the list of files shows, in the memory of one reading.
    WordFileView count(std::size_t length) const;

    // word: already in tile letters (see foldToTileLetters).
    WordLocation locate(std::string_view word) const;

    // Folds the typed text, then adds it as the game does: A to Z, 2 to 15 letters, and not
    // already in its file.
    AppendResult add(std::string_view typed) const;

    // Takes out every line of the file for `length` that holds nothing but one of the words.
    // The file is locked against the game's appends, then read again, so lines appended since
    // it was shown are kept; every other line keeps its bytes. The new file replaces the old
    // one at once (temporary file, rename, before the lock goes), with its owner and mode; a
    // link keeps pointing to it. Refused when the new file would read other than the old one
    // without the removed words. One pass over the file whatever the number of words; work,
    // when given, hears of the progress and may stop the removal until the new file is put in
    // place (then nothing is changed and the answer is cancelled).
    RemoveResult remove(std::size_t length, const std::vector<std::string>& words,
                        WorkCancel* work = nullptr) const;

    // Runs when a removal has its new file ready and is about to put it in place.
    void setReplaceHook(std::function<void()> hook) { m_beforeReplace = std::move(hook); }

private:
    WordFileView read(std::size_t length, bool keepLines) const;

    WordFiles m_files;
    std::function<void()> m_beforeReplace;
};

}  // namespace tessimo
