// Making the word files from a word list in UTF-8 (one word a line), such as Debian's French list.
#pragma once

#include <cstddef>
#include <filesystem>
#include <istream>
#include <map>
#include <string>
#include <vector>

namespace tessimo {

// Words folded to tile letters, kept when they are playable, by length, sorted, once each.
using WordLists = std::map<std::size_t, std::vector<std::string>>;

WordLists foldWordList(std::istream& utf8Lines);

struct WordFileReport {
    std::filesystem::path file;
    bool made = false;        // false: the file was already there and left alone
    std::size_t count = 0;    // words written when made
    std::string error;        // French, when the file could not be made
};

// Gives a finished part file the name `file` unless a file of that name appeared meanwhile,
// which is kept; the part file is removed either way. True when `file` is there.
bool putInPlace(const std::filesystem::path& part, const std::filesystem::path& file);

// True when every file dico2.dbf .. dico15.dbf is in the folder.
bool allWordFilesExist(const std::filesystem::path& folder);

// Makes each missing file of the folder from the lists, one CR LF line a word. A file that
// exists is never rewritten: it may hold words the players added.
std::vector<WordFileReport> writeMissingWordFiles(const std::filesystem::path& folder,
                                                  const WordLists& lists);

}  // namespace tessimo
