// Temporary word-file folders for the tests, and small file helpers.
#pragma once

#include <filesystem>
#include <fstream>
#include <random>
#include <string>
#include <string_view>

#include "turn/wordfiles.h"

namespace tessimo::testfiles {

// A fresh folder under the system's temporary folder, removed with everything in it.
class WordFolder {
public:
    WordFolder()
    {
        static int counter = 0;
        m_path = std::filesystem::temp_directory_path()
                 / ("tessimo-words-" + std::to_string(std::random_device{}()) + "-"
                    + std::to_string(++counter));
        std::filesystem::create_directories(m_path);
    }
    ~WordFolder()
    {
        std::error_code ignored;
        std::filesystem::remove_all(m_path, ignored);
    }
    WordFolder(const WordFolder&) = delete;
    WordFolder& operator=(const WordFolder&) = delete;

    const std::filesystem::path& path() const { return m_path; }

private:
    std::filesystem::path m_path;
};

inline void writeFile(const std::filesystem::path& path, std::string_view bytes)
{
    std::ofstream out(path, std::ios::binary);
    out << bytes;
}

inline std::string readFile(const std::filesystem::path& path)
{
    return readWholeFile(path).value_or("<missing>");
}

// Root and some file systems ignore file modes; then a read-only file cannot be made.
inline bool modesAreEnforced(const std::filesystem::path& readOnlyFile)
{
    std::ofstream probe(readOnlyFile, std::ios::app);
    return !probe.is_open();
}

}  // namespace tessimo::testfiles
