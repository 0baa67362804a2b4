// Where the word files are kept, one rule for the game and Vocatrix. The program's own folder
// is used when it holds word files and can be written (a build folder, a copy on a USB key).
// Otherwise each player keeps a folder of their own, $XDG_DATA_HOME/tessimo, filled on first use
// with copies of the installed files; from then on every look-up and addition goes there.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "core/words/wordfiles.h"

namespace tessimo {

struct WordFolderPlaces {
    std::filesystem::path program;     // the folder that holds the executable
    std::filesystem::path installed;   // the installed, read-only word files
    std::filesystem::path player;      // the player's own folder; empty when there is none
};

struct WordFolderChoice {
    std::filesystem::path folder;        // where look-ups and additions go; empty when nowhere
    bool playersOwn = false;             // folder is the player's own folder
    std::vector<std::string> copied;     // file names copied there this time
    std::string problem;                 // French: why the player's copy could not be made
    std::filesystem::path originals;     // with a problem: read for each file folder lacks

    // The word files to use: the folder's, and the originals, read only, for what it lacks.
    WordFiles files() const;
};

// $XDG_DATA_HOME/tessimo, or $HOME/.local/share/tessimo when that is unset or not absolute;
// empty when neither gives an absolute folder. Either argument may be null.
std::filesystem::path playerWordFolder(const char* xdgDataHome, const char* home);

// True when the folder holds at least one of dico2.dbf .. dico15.dbf.
bool holdsWordFiles(const std::filesystem::path& folder);

// True when a file can be created in the folder (tried, then removed).
bool canWriteIn(const std::filesystem::path& folder);

struct CopyReport {
    std::vector<std::string> copied;
    std::string error;   // French, empty when every missing file was copied
};

// Copies each word file of source that target lacks. A file that exists in target is never
// replaced; a copy is written under a hidden temporary name and only its complete bytes take
// the real name, so a copy that fails or is cut short leaves no half file.
CopyReport copyMissingWordFiles(const std::filesystem::path& source,
                                const std::filesystem::path& target);

// The rule. When some of the player's copies cannot be made, their intact copies are still used
// and the originals are read for the lengths they lack (found, but never extended); the missing
// copies are tried again at the next start.
WordFolderChoice chooseWordFolder(const WordFolderPlaces& places);

}  // namespace tessimo
