// The folders of src/ are layers. This test reads every #include "..." of src/ and tools/ and
// fails on one that goes against the layering, or that closes a cycle between files:
//
//   ui/app  ->  ui/board ui/rack ui/dialogs ui/help ui/shell  ->  ui/common
//   any ui  ->  core/game  ->  core/rules  ->  core/model
//   core/words and core/help are leaves that anyone may use; core never includes Qt.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

// Every scanned folder and every recorded file path is relative to this root.
const fs::path sourceRoot = TESSIMO_SOURCE_DIR;

// line counts from 1 within the file.
struct Include {
    std::string file;    // the including file, relative to the source root
    int line;
    std::string target;  // as written between the quotes
    bool angled;         // <...>
};

// What each layer may include besides itself.
const std::map<std::string, std::set<std::string>> allowedLayers = {
    {"core/model", {}},
    {"core/rules", {"core/model", "core/words"}},
    {"core/game", {"core/rules", "core/model", "core/words"}},
    {"core/words", {}},
    {"core/help", {}},
    {"ui/common", {"core/game", "core/rules", "core/model", "core/words", "core/help"}},
    {"ui/board", {"ui/common", "core/game", "core/rules", "core/model", "core/words"}},
    {"ui/rack", {"ui/common", "core/game", "core/rules", "core/model", "core/words"}},
    {"ui/dialogs", {"ui/common", "core/game", "core/rules", "core/model", "core/words"}},
    {"ui/help", {"ui/common", "core/help"}},
    {"ui/shell", {"ui/common", "core/game", "core/rules", "core/model", "core/words"}},
    {"ui/app", {"ui/board", "ui/rack", "ui/dialogs", "ui/help", "ui/shell", "ui/common",
                "core/game", "core/rules", "core/model", "core/words", "core/help"}},
    {"main", {"ui/app", "ui/shell", "ui/common"}},
    {"tools", {"ui/common", "core/game", "core/rules", "core/model", "core/words", "core/help"}},
};

// "src/ui/board/bagwindow.cpp" -> "ui/board"; "tools/vocatrix/x.cpp" -> "tools".
std::string layerOfFile(const std::string& relative)
{
    // rfind(prefix, 0) == 0 tests for a prefix.
    if (relative.rfind("tools/", 0) == 0) return "tools";
    if (relative == "src/main.cpp") return "main";
    // The search starts at 4 to skip "src/". For "src/ui/board/bagwindow.cpp", second is 6 and
    // third is 12, so substr(4, 8) is "ui/board".
    const auto second = relative.find('/', 4);
    const auto third = relative.find('/', second + 1);
    return relative.substr(4, third - 4);
}

// "core/rules/placement.h" -> "core/rules"; a local include ("tilestrip.h") has no layer.
std::string layerOfTarget(const std::string& target)
{
    // A target needs two slashes to have a layer: "core/rules/placement.h" gives first 4, second
    // 10 and "core/rules". A target with one slash, like "x/y.h", also gives "" and is skipped by
    // layerViolations.
    const auto first = target.find('/');
    if (first == std::string::npos) return "";
    const auto second = target.find('/', first + 1);
    return second == std::string::npos ? "" : target.substr(0, second);
}

std::vector<Include> readIncludes(const std::vector<fs::path>& roots)
{
    // Group 1 is the opening < or ", group 2 the name. Only lines that start with # after optional
    // spaces match, so an include behind // is not read.
    static const std::regex includeLine(R"(^\s*#\s*include\s*([<"])([^">]+)[">])");
    std::vector<Include> found;
    for (const auto& root : roots) {
        for (const auto& entry : fs::recursive_directory_iterator(sourceRoot / root)) {
            const auto ext = entry.path().extension();
            if (!entry.is_regular_file() || (ext != ".h" && ext != ".cpp")) continue;
            std::ifstream in(entry.path());
            std::string text;
            // The file is stored as a forward-slash path relative to sourceRoot, for example
            // "src/ui/board/bagwindow.cpp", the shape layerOfFile expects.
            for (int number = 1; std::getline(in, text); ++number) {
                std::smatch match;
                if (std::regex_search(text, match, includeLine))
                    found.push_back({fs::relative(entry.path(), sourceRoot).generic_string(),
                                     number, match[2], match[1] == "<"});
            }
        }
    }
    return found;
}

// Formats as file:line: #include "target".
std::string where(const Include& include)
{
    return include.file + ":" + std::to_string(include.line) + ": #include \"" + include.target +
           "\"";
}

// Angled includes are checked only for Qt: a core file naming a header that starts with Q is a
// fault, and any other angled include passes. A quoted include inside its own layer, or with no
// layer, passes. A file whose layer has no entry in allowedLayers may include nothing outside
// itself.
std::vector<std::string> layerViolations(const std::vector<Include>& includes)
{
    std::vector<std::string> faults;
    for (const auto& include : includes) {
        const auto from = layerOfFile(include.file);
        if (include.angled) {
            if (from.rfind("core/", 0) == 0 && include.target.rfind("Q", 0) == 0)
                faults.push_back(include.file + ":" + std::to_string(include.line) +
                                 ": the core includes Qt <" + include.target + ">");
            continue;
        }
        const auto to = layerOfTarget(include.target);
        if (to.empty() || to == from) continue;
        const auto rule = allowedLayers.find(from);
        if (rule == allowedLayers.end() || !rule->second.count(to))
            faults.push_back(where(include) + " (" + from + " may not include " + to + ")");
    }
    return faults;
}

// Include cycles between files of src/: depth-first search over the include graph.
std::vector<std::string> includeCycles(const std::vector<Include>& includes)
{
    // Edges come only from quoted includes in src/. Each target is prefixed with "src/", so a
    // local include like "tilestrip.h" becomes a node with no edges of its own.
    std::map<std::string, std::vector<const Include*>> edges;
    for (const auto& include : includes)
        if (!include.angled && include.file.rfind("src/", 0) == 0)
            edges[include.file].push_back(&include);
    // operator[] gives 0 for a file not yet visited.
    std::map<std::string, int> state;  // 1: on the current path, 2: done
    std::vector<std::string> faults;
    // std::function lets the lambda call itself. Reaching a target still marked 1 means the edge
    // leads back into the current path, so each such back edge is reported once.
    std::function<void(const std::string&)> visit = [&](const std::string& file) {
        state[file] = 1;
        for (const Include* include : edges[file]) {
            const auto target = "src/" + include->target;
            if (state[target] == 1)
                faults.push_back(where(*include) + " closes an include cycle");
            else if (state[target] == 0)
                visit(target);
        }
        state[file] = 2;
    };
    // Starting from every unvisited file in map order covers every file with includes, and the
    // output comes in a fixed order.
    for (const auto& [file, _] : edges)
        if (state[file] == 0) visit(file);
    return faults;
}

// One fault per line, for the failure message.
std::string joined(const std::vector<std::string>& lines)
{
    std::string text;
    for (const auto& line : lines) text += line + "\n";
    return text;
}

TEST(Layers, everyIncludeFollowsTheLayering)
{
    const auto includes = readIncludes({"src", "tools"});
    // The floor keeps a wrong source root from passing on zero includes.
    ASSERT_GT(includes.size(), 100u) << "the sources were not found under " << sourceRoot;
    const auto faults = layerViolations(includes);
    EXPECT_TRUE(faults.empty()) << joined(faults);
}

TEST(Layers, noIncludeCycle)
{
    // Only src/ is scanned, since includeCycles builds edges only from src/ files.
    const auto faults = includeCycles(readIncludes({"src"}));
    EXPECT_TRUE(faults.empty()) << joined(faults);
}

// The checker itself: a few includes that must be refused, and some that must pass.
TEST(Layers, checkerRefusesUpwardAndSidewaysIncludes)
{
    // Each entry breaks exactly one rule: upward, out of a leaf, sideways between ui folders,
    // ui/common upward, Qt in core, and tools into ui/app. So the fault count must equal the entry
    // count.
    const std::vector<Include> bad = {
        {"src/core/model/position.h", 3, "core/game/game.h", false},
        {"src/core/words/wordfiles.cpp", 4, "core/model/letters.h", false},
        {"src/ui/board/bagwindow.cpp", 5, "ui/rack/rackwindow.h", false},
        {"src/ui/common/look.cpp", 6, "ui/shell/mainwindow.h", false},
        {"src/core/rules/placement.cpp", 7, "QString", true},
        {"tools/vocatrix/main.cpp", 8, "ui/app/gamesession.h", false},
    };
    EXPECT_EQ(layerViolations(bad).size(), bad.size()) << joined(layerViolations(bad));
    // A downward include, a use of the leaf core/words, and an include within the same layer.
    const std::vector<Include> good = {
        {"src/ui/app/gamesession.cpp", 1, "ui/rack/rackwindow.h", false},
        {"src/core/game/game.h", 2, "core/words/wordfiles.h", false},
        {"src/ui/board/bagwindow.cpp", 3, "ui/board/bagwindow.h", false},
    };
    EXPECT_TRUE(layerViolations(good).empty()) << joined(layerViolations(good));
    const std::vector<Include> loop = {
        {"src/ui/board/a.h", 1, "ui/board/b.h", false},
        {"src/ui/board/b.h", 1, "ui/board/a.h", false},
    };
    // a.h is visited, then b.h, whose edge back to a.h finds it still on the path: exactly one
    // fault.
    EXPECT_EQ(includeCycles(loop).size(), 1u);
}

}  // namespace
