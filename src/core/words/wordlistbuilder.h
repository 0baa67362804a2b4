// Making the word files: from the Hunspell dictionary Dicollecte (every inflected form, filtered
// by its own tags, then corrected by two reviewed lists), or from a plain UTF-8 word list (one
// word a line), such as Debian's French list the earlier word files were made from.
#pragma once

#include <cstddef>
#include <filesystem>
#include <istream>
#include <map>
#include <string>
#include <vector>

#include "core/words/hunspelldictionary.h"

namespace tessimo {

// Words folded to tile letters, kept when they are playable, by length, sorted, once each.
using WordLists = std::map<std::size_t, std::vector<std::string>>;

// True for an entry of the plain list that is an abbreviation, a symbol or a unit rather than a word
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

// True when the derivation makes a word of the language rather than a name, a symbol or a
// piece of something longer: the form has no capital letter, its root is not one whose case is
// kept (the dictionary's mark for symbols and units), and the root or an affix has a part of
// speech other than proper noun, locution fragment, affix, error, roman numeral or sign.
bool isCommonWordDerivation(const HunspellDictionary& dictionary, const std::u32string& form,
                            const Derivation& derivation);

// A reviewed list: one word a line, then its reason; "#" starts a comment. The words folded to
// tile letters; a line whose word cannot be folded or played is named in `problems`.
std::vector<std::string> readReviewedList(std::istream& utf8Lines, std::vector<std::string>* problems);

// Every playable word of the dictionary: the forms kept by isCommonWordDerivation, folded,
// without `dropped` and with `added`.
WordLists foldDictionary(const HunspellDictionary& dictionary,
                         const std::vector<std::string>& dropped,
                         const std::vector<std::string>& added);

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
