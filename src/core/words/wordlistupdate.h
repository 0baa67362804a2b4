// Bringing a folder of word files to a newer word list while keeping the player's own changes:
// the words they added (in their files, not in the list the files were made from) stay, and the
// words they took out stay out. A list's folder carries its fingerprint (liste.empreinte); a
// player's folder carries the fingerprint of the list its files were made from, copied with
// them, and of the last list offered to them at start (offre.empreinte).
#pragma once

#include <cstddef>
#include <filesystem>
#include <string>
#include <vector>

namespace tessimo {

constexpr const char* ListFingerprintName = "liste.empreinte";
constexpr const char* OfferedFingerprintName = "offre.empreinte";
// The word files made from the list before, kept beside the current list's files.
constexpr const char* PreviousListFolderName = "precedente";

// The fingerprint of the folder's word files dico2.dbf .. dico15.dbf (missing files count as
// empty), 16 hexadecimal digits.
std::string wordFilesFingerprint(const std::filesystem::path& folder);

// Writes the fingerprint of the folder's word files to its liste.empreinte.
bool writeListFingerprint(const std::filesystem::path& folder);

// The first line of the folder's file `name`, or empty when there is none.
std::string readFingerprint(const std::filesystem::path& folder, const char* name);

struct WordListPlaces {
    std::filesystem::path words;   // the player's word files
    std::filesystem::path list;    // the installed list: its word files and liste.empreinte
};

// Where the player's files come from: the installed list when the fingerprints agree, otherwise
// the list before it (list/precedente), which made every folder that has no fingerprint.
std::filesystem::path listTheFilesCameFrom(const WordListPlaces& places);

struct WordListChanges {
    bool upToDate = false;                  // the files were made from the installed list
    std::size_t added = 0;                  // words of the installed list that the old one lacks
    std::size_t removed = 0;                // words of the old list that the installed one lacks
    std::vector<std::string> playerAdded;   // in the player's files, not in the old list
    std::vector<std::string> playerRemoved; // in the old list, taken out of the player's files
    std::string problem;                    // French, when a list could not be read
};

// What an update would change, by length then in alphabetical order.
WordListChanges compareWordLists(const WordListPlaces& places);

struct WordListUpdateResult {
    bool ok = false;
    std::size_t words = 0;        // words in the new files
    std::string problem;          // French, when !ok: the files not yet written are unchanged
};

// Rewrites each word file as the installed list with the player's changes carried over. Each
// file is locked against the game's appends and read again first, so a word added meanwhile is
// kept; the old file stays beside it as dicoN.dbf.ancien, and the new one takes its place at
// once. Then the folder records the installed list's fingerprint as its own and as offered.
WordListUpdateResult updateWordFiles(const WordListPlaces& places);

// True when the player's files were made from another list than the installed one and this
// list was not offered yet: to be offered once, at start.
bool wordListUpdateToOffer(const WordListPlaces& places);

// Records that the installed list was offered, whatever the player answered.
void rememberWordListOffer(const WordListPlaces& places);

}  // namespace tessimo
