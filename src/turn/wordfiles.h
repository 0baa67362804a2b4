// The word files dico2.dbf .. dico15.dbf: one word per line, CR LF, in a folder.
// Every look-up reads the file afresh, so words appended by another program are seen at once.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace tessimo {

struct AppendResult {
    bool ok = false;
    std::string reason;   // French, for the player, when !ok
};

class WordFiles {
public:
    explicit WordFiles(std::filesystem::path folder);

    const std::filesystem::path& folder() const { return m_folder; }
    std::filesystem::path fileFor(std::size_t length) const;   // folder / "dicoN.dbf"

    // Searches the file for the word's length, entry by entry; a missing or unreadable file,
    // or one without entries, finds nothing.
    bool contains(std::string_view word) const;

    // Appends the trimmed word as one CR LF line (creating the file). Only words of A to Z,
    // 2 to 15 letters; a failure says why and writes nothing half.
    AppendResult append(std::string_view word) const;

private:
    std::filesystem::path m_folder;
};

}  // namespace tessimo
