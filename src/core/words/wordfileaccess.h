// Opening word files safely. Only regular files are read, opened without blocking (a pipe or a
// device in a word file's place is refused, never waited on or read for ever), and no larger
// than MaxWordFileBytes. The game's append and the editor's rewrite exclude each other by an
// advisory lock (flock) on the word file itself.
#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace tessimo {

// Far above the biggest real list (dico8.dbf of the full French list holds about 1 MB).
constexpr std::uintmax_t MaxWordFileBytes = 64u << 20;

struct FileRead {
    std::optional<std::string> content;   // the whole file, when it could be read
    std::string problem;                  // French, why it could not: "le fichier est introuvable"
};

// The whole of a regular file of at most MaxWordFileBytes.
FileRead readWordFile(const std::filesystem::path& path);

// A word file opened and locked against the other program's writes: while it lives, the file at
// its path is this one, and no rewrite replaces it. Closing it releases the lock.
class LockedWordFile {
public:
    enum class Mode { Append, Rewrite };   // Append creates the file when it is missing

    // Waits for the lock; whileWaiting, when given, runs each time the lock is found busy.
    LockedWordFile(const std::filesystem::path& path, Mode mode,
                   const std::function<void()>& whileWaiting = {});
    ~LockedWordFile();
    LockedWordFile(const LockedWordFile&) = delete;
    LockedWordFile& operator=(const LockedWordFile&) = delete;

    bool isOpen() const { return m_fd >= 0; }
    const std::string& problem() const { return m_problem; }   // French, when !isOpen()
    int fd() const { return m_fd; }

    // The file's bytes, from its start; a problem when they cannot be read or are too many.
    FileRead read() const;
    // Appends the bytes at the file's end (Append mode); an errno when that fails.
    std::optional<int> append(std::string_view bytes) const;
    void cutTo(std::size_t size) const;
    // Puts a new file with the bytes in place of this one, at once: a link's target is replaced
    // and the link kept, the owner and mode are kept, or nothing is changed and the problem is
    // said in French. goOn runs when the new file is ready, the lock still held: when it says
    // false, the new file is dropped and the old one stays (the answer is then "annulé").
    std::optional<std::string> replace(const std::filesystem::path& path, std::string_view bytes,
                                       const std::function<bool()>& goOn) const;

private:
    bool openOnce(const std::filesystem::path& path, Mode mode,
                  const std::function<void()>& whileWaiting);

    int m_fd = -1;
    std::string m_problem;
};

}  // namespace tessimo
