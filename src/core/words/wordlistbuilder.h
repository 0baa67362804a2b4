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

// True for an entry of the list that is an abbreviation, a symbol or a unit rather than a word
// a player may lay; `word` is already folded to capitals A to Z. The rule:
//  1. A word without a vowel (A, E, I, O, U or Y) is a symbol, a unit or an abbreviation
//     (KG, ML, PH, CPT, QQN...), except the interjections that French dictionaries list:
//     BRR, BRRR, HM, PFF, PFFT, PSST, PST, ST, TSS.
//  2. Some abbreviations and symbols are spelled with a vowel; the list carries these, named
//     one by one with what they stand for in the source file.
bool isAbbreviation(const std::string& word);

// The playable words of the list; the entries left out by isAbbreviation go to `dropped`
// when it is given, folded, by length, sorted, once each.
WordLists foldWordList(std::istream& utf8Lines, WordLists* dropped = nullptr);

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
