// Reading, appending to and replacing word files with the system's file calls: the standard
// library can neither open without blocking, nor tell a regular file from what its path leads
// to once opened, nor lock.
#include "core/words/wordfileaccess.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <random>

#include "core/words/wordfiles.h"

namespace tessimo {

namespace {

constexpr const char* Unreadable = "le fichier ne peut pas être lu";
constexpr const char* NotRegular = "ce n'est pas un fichier ordinaire";
// This text states the limit, so it must follow MaxWordFileBytes (64u << 20) if that value
// changes.
constexpr const char* TooLarge = "le fichier dépasse 64 Mo";
constexpr int OpenAttempts = 1000;   // a file replaced this often between open and lock is given up

// A missing file, or a path part that is not a folder, reads as not found; every other errno gives
// the general unreadable text.
std::string readFailureText(int error)
{
    return error == ENOENT || error == ENOTDIR ? "le fichier est introuvable" : Unreadable;
}

// Device and inode identify a file whatever its name. This is how openOnce and replace notice that
// the path now leads to another file.
bool sameFile(const struct stat& a, const struct stat& b)
{
    return a.st_dev == b.st_dev && a.st_ino == b.st_ino;
}

int openWithoutBlocking(const std::filesystem::path& path, int flags)
{
    // O_NONBLOCK keeps open from waiting on a FIFO that has no writer, O_CLOEXEC keeps the
    // descriptor out of child processes, and O_NOCTTY keeps a terminal from becoming the
    // controlling one. The mode 0666 matters only with O_CREAT, and the umask still applies.
    return ::open(path.c_str(), flags | O_NONBLOCK | O_CLOEXEC | O_NOCTTY, 0666);
}

// The bytes of fd from its start. The size is checked before and while reading, as a file
// named in /proc says 0 and a growing file says less than it holds.
FileRead readOpenFile(int fd)
{
    struct stat info {};
    if (::fstat(fd, &info) != 0)
        return {std::nullopt, Unreadable};
    // The check goes through the descriptor, so swapping the path after open cannot slip past it.
    if (!S_ISREG(info.st_mode))
        return {std::nullopt, NotRegular};
    if (std::uintmax_t(info.st_size) > MaxWordFileBytes)
        return {std::nullopt, TooLarge};
    // The buffer holds one byte more than the stated size. If that byte fills, the file holds more
    // than fstat said, and the buffer grows.
    std::string content(std::size_t(info.st_size) + 1, '\0');
    std::size_t filled = 0;
    for (;;) {
        // The buffer doubles, starting at 4096 at least, and is capped at MaxWordFileBytes + 1;
        // filling it at that cap means the file exceeds the limit. Example: a /proc file that
        // states 0 bytes grows its buffer from 1 to 4096, then 8192.
        if (filled == content.size()) {
            if (content.size() > MaxWordFileBytes)
                return {std::nullopt, TooLarge};
            content.resize(std::min<std::size_t>(MaxWordFileBytes + 1,
                                                 std::max<std::size_t>(4096, 2 * content.size())));
        }
        // pread reads at an explicit offset, so the result does not depend on the descriptor's
        // current offset, which may sit at the end after an append.
        const ssize_t got = ::pread(fd, content.data() + filled, content.size() - filled,
                                    off_t(filled));
        if (got < 0 && errno == EINTR)
            continue;
        if (got < 0)
            return {std::nullopt, Unreadable};
        if (got == 0)
            break;
        filled += std::size_t(got);
    }
    // Drops the spare byte and any unused growth.
    content.resize(filled);
    return {std::move(content), {}};
}

std::optional<int> writeAll(int fd, std::string_view bytes)
{
    while (!bytes.empty()) {
        const ssize_t put = ::write(fd, bytes.data(), bytes.size());
        if (put < 0 && errno == EINTR)
            continue;
        // write may put fewer bytes than asked, hence the loop. A return of 0 without an errno is
        // reported as EIO so that the caller always gets an error number.
        if (put <= 0)
            return put < 0 ? errno : EIO;
        bytes.remove_prefix(std::size_t(put));
    }
    return std::nullopt;
}

// The temporary file is hidden and sits in the same folder, so rename stays within one file
// system. writeCopy's O_EXCL refuses a name that already exists.
std::filesystem::path temporaryBeside(const std::filesystem::path& path)
{
    std::random_device random;
    return path.parent_path()
           / ("." + path.filename().string() + ".vocatrix-" + std::to_string(random()) + ".tmp");
}

// A new file at temporary with the bytes, the owner and the mode of the old one.
std::optional<std::string> writeCopy(const std::filesystem::path& temporary, std::string_view bytes,
                                     const struct stat& old)
{
    // O_EXCL never reuses or follows an existing file. Mode 0600 keeps the file private until
    // fchmod gives it the old mode.
    const int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
    if (fd < 0)
        return writeFailureText(errno);
    std::optional<std::string> problem;
    struct stat made {};
    // fsync puts the bytes on disk before replace renames the new file over the old one.
    if (const auto error = writeAll(fd, bytes); error || ::fsync(fd) != 0)
        problem = writeFailureText(error ? *error : errno);
    else if (::fstat(fd, &made) != 0)
        problem = writeFailureText(errno);
    else if ((made.st_uid != old.st_uid || made.st_gid != old.st_gid)
             && ::fchown(fd, old.st_uid, old.st_gid) != 0)
        problem = "le fichier appartient à un autre utilisateur : seul lui peut en retirer des mots";
    else if (::fchmod(fd, old.st_mode & 07777) != 0)
        problem = writeFailureText(errno);
    // A failed close is reported only when nothing failed before, so the first cause wins.
    if (::close(fd) != 0 && !problem)
        problem = writeFailureText(errno);
    return problem;
}

}  // namespace

FileRead readWordFile(const std::filesystem::path& path)
{
    const int fd = openWithoutBlocking(path, O_RDONLY);
    if (fd < 0)
        return {std::nullopt, readFailureText(errno)};
    FileRead read = readOpenFile(fd);
    ::close(fd);
    return read;
}

LockedWordFile::LockedWordFile(const std::filesystem::path& path, Mode mode,
                               const std::function<void()>& whileWaiting)
{
    // An attempt that finds the file replaced between open and lock tries again. Any other
    // outcome, success or error, ends the loop with m_fd or m_problem set.
    for (int attempt = 0; attempt < OpenAttempts; ++attempt)
        if (openOnce(path, mode, whileWaiting))
            return;
    m_problem = "le fichier change sans cesse, réessayez dans un instant";
}

LockedWordFile::~LockedWordFile()
{
    if (m_fd >= 0)
        ::close(m_fd);
}

// False when the file at the path was replaced before the lock was had: open it again.
bool LockedWordFile::openOnce(const std::filesystem::path& path, Mode mode,
                              const std::function<void()>& whileWaiting)
{
    const bool append = mode == Mode::Append;
    // Append opens read-write so that read() works too, and creates a missing file. Rewrite opens
    // read-only, which is enough because flock takes a read-only descriptor and replace writes a
    // separate new file.
    const int fd = openWithoutBlocking(path, append ? O_RDWR | O_APPEND | O_CREAT : O_RDONLY);
    if (fd < 0) {
        m_problem = append ? writeFailureText(errno) : readFailureText(errno);
        return true;
    }
    struct stat opened {};
    if (::fstat(fd, &opened) != 0 || !S_ISREG(opened.st_mode)) {
        ::close(fd);
        m_problem = NotRegular;
        return true;
    }
    // The lock is first tried without waiting, so whileWaiting runs only when another process
    // holds it; only then does the call block.
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        if (errno == EWOULDBLOCK && whileWaiting)
            whileWaiting();
        int locked;
        // A wait interrupted by a signal is started again.
        while ((locked = ::flock(fd, LOCK_EX)) != 0 && errno == EINTR) {
        }
        if (locked != 0) {
            ::close(fd);
            m_problem = "le fichier ne peut pas être verrouillé";
            return true;
        }
    }
    struct stat now {};
    // The path must still lead to the locked file. If a rewrite renamed a new file into place
    // meanwhile, this lock sits on an inode nobody reads, so the file is opened again.
    if (::stat(path.c_str(), &now) != 0 || !sameFile(now, opened)) {
        ::close(fd);
        return false;
    }
    // The descriptor is kept only here; every other outcome closes it.
    m_fd = fd;
    return true;
}

FileRead LockedWordFile::read() const
{
    return readOpenFile(m_fd);
}

std::optional<int> LockedWordFile::append(std::string_view bytes) const
{
    return writeAll(m_fd, bytes);
}

void LockedWordFile::cutTo(std::size_t size) const
{
    [[maybe_unused]] const int ignored = ::ftruncate(m_fd, off_t(size));
}

std::optional<std::string> LockedWordFile::replace(const std::filesystem::path& path,
                                                   std::string_view bytes,
                                                   const std::function<bool()>& goOn) const
{
    std::error_code error;
    // canonical resolves links, so the temporary file goes beside the real file and the rename
    // replaces it, while a link keeps pointing to the new file.
    const auto target = std::filesystem::canonical(path, error);
    struct stat old {}, atTarget {};
    if (error || ::fstat(m_fd, &old) != 0 || ::stat(target.c_str(), &atTarget) != 0
        || !sameFile(old, atTarget))
        return "le fichier a été déplacé pendant la réécriture";
    // A rename would give the new bytes to this name alone, and the other hard links would keep
    // the old ones.
    if (old.st_nlink > 1)
        return "le fichier porte plusieurs noms (liens physiques), que la réécriture séparerait";
    const auto temporary = temporaryBeside(target);
    if (auto problem = writeCopy(temporary, bytes, old)) {
        std::filesystem::remove(temporary, error);
        return problem;
    }
    if (goOn && !goOn()) {
        std::filesystem::remove(temporary, error);
        return "annulé";
    }
    // rename swaps the files in one step, so readers see either the whole old file or the whole
    // new one. The lock stays held until the LockedWordFile is destroyed, after this.
    if (::rename(temporary.c_str(), target.c_str()) != 0) {
        const int failed = errno;
        std::filesystem::remove(temporary, error);
        return writeFailureText(failed);
    }
    return std::nullopt;
}

}  // namespace tessimo
