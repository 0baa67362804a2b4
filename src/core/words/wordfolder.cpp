// The one rule for where the word files are kept, and the player's first-use copy.
#include "core/words/wordfolder.h"

#include <cerrno>
#include <chrono>
#include <fstream>
#include <random>

#include "core/words/wordfiles.h"
#include "core/words/wordlistbuilder.h"
#include "core/words/wordlistupdate.h"

namespace tessimo {

namespace {

constexpr std::size_t shortestWord = 2;
constexpr std::size_t longestWord = 15;

// A part file of the first-use copy, or a temporary file of Vocatrix's rewrite, older than this
// was left by a program that was killed; a newer one may be another program's work in progress
// (the game and Vocatrix can run together).
constexpr auto StaleLeftover = std::chrono::hours(1);

std::filesystem::path uniqueSibling(const std::filesystem::path& file, const std::string& kind)
{
    static std::random_device random;
    return file.parent_path()
           / ("." + file.filename().string() + "." + std::to_string(random()) + kind);
}

bool isLeftover(const std::filesystem::path& path)
{
    const std::string name = path.filename().string();
    return name.starts_with(".dico")
           && (name.ends_with(".part") || (name.ends_with(".tmp") && name.find(".vocatrix-") != std::string::npos));
}

void removeStaleLeftovers(const std::filesystem::path& folder)
{
    std::error_code error;
    const auto now = std::filesystem::file_time_type::clock::now();
    for (const auto& entry : std::filesystem::directory_iterator(folder, error)) {
        std::error_code ignored;
        if (isLeftover(entry.path()) && entry.is_regular_file(ignored)
            && now - entry.last_write_time(ignored) > StaleLeftover)
            std::filesystem::remove(entry.path(), ignored);
    }
}

// The source's bytes under a temporary name beside `file`, then under its real name unless one
// appeared meanwhile. Empty on success, otherwise why not.
std::string copyOne(const std::filesystem::path& source, const std::filesystem::path& file)
{
    const auto bytes = readWholeFile(source);
    if (!bytes)
        return "impossible de lire " + source.string();
    const auto part = uniqueSibling(file, ".part");
    std::ofstream out(part, std::ios::binary | std::ios::trunc);
    out.write(bytes->data(), std::streamsize(bytes->size()));
    out.close();
    const int error = errno;
    if (!out || !putInPlace(part, file)) {
        std::error_code ignored;
        std::filesystem::remove(part, ignored);
        return "impossible d'écrire " + file.string() + " : " + writeFailureText(error);
    }
    return {};
}

// A folder that could not be made: a file on its path is named, other causes by their errno.
std::string whyNoFolder(const std::filesystem::path& folder, std::error_code error)
{
    for (auto path = folder; !path.empty() && path != path.parent_path(); path = path.parent_path()) {
        std::error_code ignored;
        const auto status = std::filesystem::status(path, ignored);
        if (std::filesystem::exists(status))
            return std::filesystem::is_directory(status)
                       ? writeFailureText(error ? error.value() : ENOTDIR)
                       : path.string() + " est un fichier, pas un dossier";
    }
    return writeFailureText(error ? error.value() : ENOENT);
}

}  // namespace

WordFiles WordFolderChoice::files() const
{
    if (problem.empty())
        return WordFiles(folder);
    return WordFiles(folder, originals, problem);
}

std::filesystem::path playerWordFolder(const char* xdgDataHome, const char* home)
{
    if (xdgDataHome && std::filesystem::path(xdgDataHome).is_absolute())
        return std::filesystem::path(xdgDataHome) / "tessimo";
    if (home && std::filesystem::path(home).is_absolute())
        return std::filesystem::path(home) / ".local" / "share" / "tessimo";
    return {};
}

bool holdsWordFiles(const std::filesystem::path& folder)
{
    const WordFiles files(folder);
    for (std::size_t length = shortestWord; length <= longestWord; ++length) {
        std::error_code error;
        if (std::filesystem::is_regular_file(files.fileFor(length), error))
            return true;
    }
    return false;
}

bool canWriteIn(const std::filesystem::path& folder)
{
    const auto probe = uniqueSibling(folder / "write-test", ".probe");
    const bool written = std::ofstream(probe, std::ios::binary).is_open();
    std::error_code ignored;
    std::filesystem::remove(probe, ignored);
    return written;
}

CopyReport copyMissingWordFiles(const std::filesystem::path& source,
                                const std::filesystem::path& target)
{
    CopyReport report;
    std::error_code error;
    std::filesystem::create_directories(target, error);
    if (error || !std::filesystem::is_directory(target, error)) {
        report.error = "impossible de créer le dossier " + target.string() + " : "
                       + whyNoFolder(target, error);
        return report;
    }
    removeStaleLeftovers(target);
    const bool fresh = !holdsWordFiles(target);
    const WordFiles from(source);
    const WordFiles to(target);
    for (std::size_t length = shortestWord; length <= longestWord; ++length) {
        const auto original = from.fileFor(length);
        const auto copy = to.fileFor(length);
        if (!std::filesystem::is_regular_file(original, error) || std::filesystem::exists(copy, error))
            continue;
        std::string why = copyOne(original, copy);
        if (!why.empty()) {
            report.error = std::move(why);
            return report;
        }
        report.copied.push_back(copy.filename().string());
    }
    // Files copied all at once into an empty folder are the list itself: the folder takes its
    // fingerprint. A folder that held files before was made from some other list.
    if (fresh && !report.copied.empty()) {
        const std::string fingerprint = readFingerprint(source, ListFingerprintName);
        if (!fingerprint.empty())
            std::ofstream(target / ListFingerprintName, std::ios::binary) << fingerprint << '\n';
    }
    return report;
}

WordFolderChoice chooseWordFolder(const WordFolderPlaces& places)
{
    const bool besideProgram = holdsWordFiles(places.program);
    if (besideProgram && canWriteIn(places.program)) {
        removeStaleLeftovers(places.program);
        return {places.program, false, {}, {}, {}};
    }
    const auto& originals = besideProgram ? places.program : places.installed;
    if (places.player.empty())
        return {{}, false, {},
                "aucun dossier personnel (ni XDG_DATA_HOME ni HOME) pour y garder vos mots", originals};
    CopyReport copy = copyMissingWordFiles(originals, places.player);
    return {places.player, true, std::move(copy.copied), std::move(copy.error), originals};
}

}  // namespace tessimo
