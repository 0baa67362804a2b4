// Temporary word-file folders for the tests, and small file helpers.
#pragma once

#include <fcntl.h>
#include <linux/fs.h>
#include <pwd.h>
#include <sys/ioctl.h>
#include <sys/mount.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <random>
#include <string>
#include <string_view>

#include "core/words/wordfiles.h"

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

inline bool canAppendTo(const std::filesystem::path& path)
{
    return std::ofstream(path, std::ios::app).is_open();
}

// Makes a file read-only while the guard lives: by its mode, and for root, whom modes do not
// stop, by the immutable attribute (as `chattr +i`), cleared again when the guard goes, also when
// a test fails. Declare it after the WordFolder: an immutable file cannot be removed.
class ReadOnlyFile {
public:
    explicit ReadOnlyFile(std::filesystem::path path)
        : m_path(std::move(path))
    {
        namespace fs = std::filesystem;
        fs::permissions(m_path, fs::perms::owner_write | fs::perms::group_write
                                    | fs::perms::others_write, fs::perm_options::remove);
        if (::geteuid() == 0)
            m_immutable = setImmutable(true);
        if (canAppendTo(m_path) && m_whyNot.empty())
            m_whyNot = "the file still opens for writing";
    }
    ~ReadOnlyFile()
    {
        if (m_immutable)
            setImmutable(false);
    }
    ReadOnlyFile(const ReadOnlyFile&) = delete;
    ReadOnlyFile& operator=(const ReadOnlyFile&) = delete;

    // Empty when writing to the file is really refused; otherwise why not, for a skip message.
    const std::string& whyNot() const { return m_whyNot; }

private:
    bool setImmutable(bool on)
    {
        const int fd = ::open(m_path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
        int flags = 0;   // the kernel reads and writes an int, whatever the ioctl's declared type
        bool done = fd >= 0 && ::ioctl(fd, FS_IOC_GETFLAGS, &flags) == 0;
        flags = on ? flags | FS_IMMUTABLE_FL : flags & ~FS_IMMUTABLE_FL;
        done = done && ::ioctl(fd, FS_IOC_SETFLAGS, &flags) == 0;
        if (!done)
            m_whyNot = std::string("root, and the immutable attribute cannot be set here: ")
                       + std::strerror(errno);
        if (fd >= 0)
            ::close(fd);
        return done;
    }

    std::filesystem::path m_path;
    bool m_immutable = false;
    std::string m_whyNot;
};

// Root reads and writes any file whatever its mode: while this guard lives, a root process acts
// as the unprivileged user "nobody" (its effective user only, so that root comes back after).
class NotRoot {
public:
    NotRoot()
    {
        if (::geteuid() != 0)
            return;
        const passwd* nobody = ::getpwnam("nobody");
        if (!nobody || nobody->pw_uid == 0 || ::seteuid(nobody->pw_uid) != 0)
            m_whyNot = "root, and no unprivileged user to act as";
        else
            m_switched = true;
    }
    ~NotRoot()
    {
        if (m_switched && ::seteuid(0) != 0)
            std::abort();   // the tests after this one would run as the wrong user
    }
    NotRoot(const NotRoot&) = delete;
    NotRoot& operator=(const NotRoot&) = delete;

    // Empty when file modes now apply; otherwise why not, for a skip message.
    const std::string& whyNot() const { return m_whyNot; }

private:
    bool m_switched = false;
    std::string m_whyNot;
};

// A disk of a few kilobytes mounted on a folder while the guard lives (a tmpfs: root only), to
// see what the program does when a disk fills up.
class SmallDisk {
public:
    SmallDisk(std::filesystem::path folder, std::string_view size)
        : m_folder(std::move(folder))
    {
        std::filesystem::create_directories(m_folder);
        const std::string options = "size=" + std::string(size);
        m_mounted = ::mount("tessimo-test", m_folder.c_str(), "tmpfs", 0, options.c_str()) == 0;
        if (!m_mounted)
            m_whyNot = std::string("no tmpfs can be mounted here: ") + std::strerror(errno);
    }
    ~SmallDisk()
    {
        if (m_mounted)
            ::umount2(m_folder.c_str(), MNT_DETACH);
    }
    SmallDisk(const SmallDisk&) = delete;
    SmallDisk& operator=(const SmallDisk&) = delete;

    // Empty when the disk is there; otherwise why not, for a skip message.
    const std::string& whyNot() const { return m_whyNot; }

private:
    std::filesystem::path m_folder;
    bool m_mounted = false;
    std::string m_whyNot;
};

}  // namespace tessimo::testfiles
