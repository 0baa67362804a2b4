// The word files held in memory as a minimal word graph, for the computer's move search.
//
// Every word of dicoN.dbf that the look-up can ever find (an entry of exactly N letters A to Z,
// N from 2 to 15) is a path from the root; equal endings share their nodes. A walk goes letter
// by letter from the start of a word: the move search starts at each square where a word may
// begin and extends it to the right (or downwards), so one direction is enough.
//
//     const WordGraph graph = WordGraph::fromFolder(words.folder());
//     WordGraph::Node node = graph.root();
//     for (char c : std::string_view("CHAT")) node = graph.child(node, c);   // NoNode when none
//     bool word = node != WordGraph::NoNode && graph.isWord(node);
//
// WordGraphSource keeps the graph of a word folder up to date for a game: build it on a worker
// thread when the game starts, ask for current() before each search.
#pragma once

#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include "core/words/wordfiles.h"
#include "core/words/workcancel.h"

namespace tessimo {

// The graph is built from at most this many words, the shortest files first: three times the
// French list, so that the graph stays within a few hundred megabytes and a build within
// seconds however big the files grow (each may hold up to 64 MB).
constexpr std::size_t MaxGraphWords = 1'000'000;

class WordGraph {
public:
    using Node = std::uint32_t;
    static constexpr Node NoNode = 0xFFFFFFFFu;

    // An empty graph: no word.
    WordGraph();

    // The graph of these words (A to Z, 2 to 15 letters; any other is left out; order and
    // repeats do not matter).
    static WordGraph fromWords(std::vector<std::string> words);

    // The graph of the word files dico2.dbf .. dico15.dbf of the folder, read as the look-up
    // reads them, up to MaxGraphWords entries. A missing or unreadable file adds no word.
    static WordGraph fromFolder(const std::filesystem::path& folder);
    // The same from the files that the look-ups of these word files read.
    static WordGraph fromFiles(const WordFiles& files);
    // The same, or nothing when cancel stopped it first.
    static std::optional<WordGraph> fromFiles(const WordFiles& files, WorkCancel& cancel);

    Node root() const { return m_root; }
    // The node after the letter 'A'..'Z', or NoNode.
    Node child(Node node, char letter) const
    {
        const unsigned index = unsigned(letter - 'A');
        if (index >= 26)
            return NoNode;
        const std::uint32_t bit = 1u << index;
        const PackedNode& packed = m_nodes[node];
        if ((packed.mask & bit) == 0)
            return NoNode;
        return m_targets[packed.first + bitCount(packed.mask & (bit - 1))];
    }
    // Bit i set when letter 'A' + i leads on.
    std::uint32_t letterMask(Node node) const { return m_nodes[node].mask & LetterBits; }
    // The nodes the letters of letterMask lead to, lowest letter first: a walk over every
    // letter reads them in turn instead of looking each up.
    const Node* children(Node node) const { return m_targets.data() + m_nodes[node].first; }
    // True when the path to the node spells a word.
    bool isWord(Node node) const { return (m_nodes[node].mask & WordBit) != 0; }

    bool contains(std::string_view word) const;
    std::size_t wordCount() const { return m_wordCount; }
    std::size_t nodeCount() const { return m_nodes.size(); }
    std::size_t memoryBytes() const;

private:
    static constexpr std::uint32_t LetterBits = (1u << 26) - 1;
    static constexpr std::uint32_t WordBit = 1u << 31;

    // Eight bytes a node and four an edge keep the French graph within the processor's
    // caches, which matters more to the search than anything else.
    struct PackedNode {
        std::uint32_t mask = 0;     // letters that lead on, and WordBit
        std::uint32_t first = 0;    // index in m_targets of the lowest letter's target
    };

    static std::uint32_t bitCount(std::uint32_t v)
    {
        v = v - ((v >> 1) & 0x55555555u);
        v = (v & 0x33333333u) + ((v >> 2) & 0x33333333u);
        return (((v + (v >> 4)) & 0x0F0F0F0Fu) * 0x01010101u) >> 24;
    }

    friend class WordGraphBuilder;
    std::vector<PackedNode> m_nodes;
    std::vector<Node> m_targets;
    Node m_root = 0;
    std::size_t m_wordCount = 0;
};

// What a build of the graph from these files will be, told from the files' sizes alone (one
// word a line): the words they hold, those the graph will take, and about how long it takes.
struct GraphBuildEstimate {
    std::size_t words = 0;
    std::size_t usedWords = 0;   // at most MaxGraphWords
    double seconds = 0;
};
GraphBuildEstimate estimateGraphBuild(const WordFiles& files);

// The size and modification time of each word file, to see that one changed.
struct WordFilesStamp {
    std::vector<std::pair<std::uintmax_t, std::int64_t>> files;   // dico2 .. dico15
    bool operator==(const WordFilesStamp&) const = default;
};
WordFilesStamp stampOf(const WordFiles& files);

// The graph of one word folder, kept up to date with its files. A word a player adds (the
// unknown-word dialog appends it to its file) or removes (Vocatrix rewrites the file) changes
// the file's size or time, and the next current() rebuilds from the files.
//
//     WordGraphSource source(words);
//     source.startBuilding();                  // at the start of a game with the computer
//     ...
//     if (source.ready()) { auto graph = source.current(); findMoves(..., *graph); }
//
// current() waits for a build in progress; windows poll ready() to keep animating meanwhile.
// Thread-safe; cancel() and the destructor stop a build in progress within one stretch of its
// work (see WorkCancel), so that closing a game or quitting never waits for a whole build.
class WordGraphSource {
public:
    explicit WordGraphSource(WordFiles files);
    ~WordGraphSource();
    WordGraphSource(const WordGraphSource&) = delete;
    WordGraphSource& operator=(const WordGraphSource&) = delete;

    const std::filesystem::path& folder() const { return m_files.folder(); }
    const WordFiles& files() const { return m_files; }

    // Starts building on a worker thread unless a build runs or the graph is up to date.
    void startBuilding();
    // True when current() would answer without waiting or building.
    bool ready();
    // The graph of the files as they are now.
    std::shared_ptr<const WordGraph> current();
    // Stops a build in progress and waits for its thread; the next need starts a new build.
    void cancel();

    // Polls of the cancel made by the build in progress or the last one, and the builds stopped.
    std::size_t buildChecks() const;
    std::size_t stoppedBuilds() const { return m_stoppedBuilds; }

private:
    void startLocked(std::unique_lock<std::mutex>& lock);
    void harvest(std::unique_lock<std::mutex>& lock);
    void waitForBuild(std::unique_lock<std::mutex>& lock);

    const WordFiles m_files;
    mutable std::mutex m_mutex;
    std::condition_variable m_finished;
    std::thread m_worker;
    bool m_building = false;
    bool m_done = false;
    std::shared_ptr<const WordGraph> m_graph;
    WordFilesStamp m_graphStamp;
    WordFilesStamp m_buildStamp;
    std::shared_ptr<const WordGraph> m_built;
    std::shared_ptr<WorkCancel> m_cancel;   // of the build in progress or the last one
    std::atomic<std::size_t> m_stoppedBuilds{0};
};

}  // namespace tessimo
