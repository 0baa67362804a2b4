// tessimo-replay SCRIPT: plays a scripted game through the rules core and prints its transcript.
// Exit status 0 when the whole script ran, 1 after an error line, 2 when the script cannot be
// read: missing, not a regular file (a folder, a pipe, a device), a read error, or larger than
// any script.
#include <fcntl.h>
#include <sys/stat.h>

#include <cstdio>
#include <filesystem>
#include <iostream>
#include <memory>
#include <optional>
#include <sstream>
#include <string>

#include "scriptrunner.h"

namespace {

constexpr std::size_t MaxScriptBytes = 1 << 20;

struct FileCloser {
    void operator()(std::FILE* file) const { std::fclose(file); }
};

// The whole script; a message when it cannot be read whole.
std::optional<std::string> readScript(const std::filesystem::path& script, std::string& problem)
{
    const std::string name = "« " + script.string() + " »";
    problem = "impossible de lire le script " + name;
    // Opened without waiting, so that a pipe with no writer is refused instead of waited on.
    const int fd = ::open(script.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
    if (fd < 0)
        return std::nullopt;
    std::unique_ptr<std::FILE, FileCloser> file(::fdopen(fd, "rb"));
    struct stat status {};
    if (!file || ::fstat(fd, &status) != 0 || !S_ISREG(status.st_mode)) {
        if (!file)
            ::close(fd);
        problem = "le script " + name + " n'est pas un fichier ordinaire";
        return std::nullopt;
    }
    std::string content(MaxScriptBytes + 1, '\0');
    const std::size_t got = std::fread(content.data(), 1, content.size(), file.get());
    if (std::ferror(file.get()))
        return std::nullopt;
    if (got > MaxScriptBytes) {
        problem = "le script " + name + " dépasse 1 Mo";
        return std::nullopt;
    }
    content.resize(got);
    return content;
}

}  // namespace

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::cerr << "usage : tessimo-replay SCRIPT\n";
        return 2;
    }
    const std::filesystem::path script(argv[1]);
    std::string problem;
    const auto content = readScript(script, problem);
    if (!content) {
        std::cerr << "tessimo-replay : " << problem << "\n";
        return 2;
    }
    std::istringstream in(*content);
    tessimo::ScriptRunner runner(std::cout, std::filesystem::absolute(script).parent_path());
    const int status = runner.run(in);
    std::cout.flush();
    return status;
}
