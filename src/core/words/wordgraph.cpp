// The word graph is built from the words in alphabetical order. Only the nodes of the last
// word's path are still open; when the next word leaves that path, the nodes it leaves can no
// longer change, and each is replaced by an equal node already built (same word flag, same
// letters to the same nodes) or kept as a new one. Every node is thus unique: the graph is
// minimal, and a node is written once, in its packed form.
#include "core/words/wordgraph.h"

#include <algorithm>
#include <bit>
#include <chrono>

#include "core/words/wordfiles.h"
#include "core/words/wordlength.h"

namespace tessimo {

namespace {


bool isGraphWord(std::string_view word)
{
    return word.size() >= ShortestWord && word.size() <= LongestWord
           && std::all_of(word.begin(), word.end(), [](char c) { return c >= 'A' && c <= 'Z'; });
}

int letterIndex(char letter) { return letter - 'A'; }

}  // namespace

// Builds a WordGraph from words given in strictly increasing order.
class WordGraphBuilder {
public:
    explicit WordGraphBuilder(WordGraph& graph) : m_graph(graph)
    {
        m_graph.m_nodes.clear();
        m_graph.m_targets.clear();
        m_register.assign(1024, WordGraph::NoNode);
        m_path.emplace_back();
    }

    void add(std::string_view word)
    {
        std::size_t common = 0;
        while (common < word.size() && common < m_last.size() && word[common] == m_last[common])
            ++common;
        closeDownTo(common);
        for (std::size_t i = common; i < word.size(); ++i) {
            m_path.back().pending = word[i];
            m_path.emplace_back();
        }
        m_path.back().word = true;
        m_last.assign(word);
        ++m_graph.m_wordCount;
    }

    void finish()
    {
        closeDownTo(0);
        m_graph.m_root = close(m_path.front());
        m_graph.m_nodes.shrink_to_fit();
        m_graph.m_targets.shrink_to_fit();
    }

private:
    struct Edge {
        char letter;
        WordGraph::Node target;
    };
    struct OpenNode {
        bool word = false;
        std::vector<Edge> edges;   // closed children, in letter order
        char pending = 0;          // the letter to the next open node of the path, if any
    };

    // Closes the open nodes deeper than depth and hands each to its parent as an edge.
    void closeDownTo(std::size_t depth)
    {
        while (m_path.size() > depth + 1) {
            const WordGraph::Node node = close(m_path.back());
            m_path.pop_back();
            OpenNode& parent = m_path.back();
            parent.edges.push_back({parent.pending, node});
            parent.pending = 0;
        }
    }

    static std::uint64_t hashOf(bool word, const std::vector<Edge>& edges)
    {
        std::uint64_t h = word ? 0x9E3779B97F4A7C15ull : 0x7F4A7C159E3779B9ull;
        for (const Edge& edge : edges)
            h = (h ^ (std::uint64_t(edge.target) << 5 | std::uint64_t(edge.letter)))
                * 0x100000001B3ull + (h >> 29);
        return h;
    }

    bool equals(WordGraph::Node id, bool word, std::uint32_t mask, const std::vector<Edge>& edges) const
    {
        if (m_graph.isWord(id) != word || m_graph.letterMask(id) != mask)
            return false;
        for (const Edge& edge : edges)
            if (m_graph.child(id, edge.letter) != edge.target)
                return false;
        return true;
    }

    WordGraph::Node close(const OpenNode& open)
    {
        std::uint32_t mask = 0;
        for (const Edge& edge : open.edges)
            mask |= 1u << letterIndex(edge.letter);
        const std::uint64_t hash = hashOf(open.word, open.edges);
        std::size_t slot = hash & (m_register.size() - 1);
        for (; m_register[slot] != WordGraph::NoNode; slot = (slot + 1) & (m_register.size() - 1)) {
            if (equals(m_register[slot], open.word, mask, open.edges))
                return m_register[slot];
        }
        const auto id = WordGraph::Node(m_graph.m_nodes.size());
        m_graph.m_nodes.push_back({mask | (open.word ? WordGraph::WordBit : 0),
                                   std::uint32_t(m_graph.m_targets.size())});
        for (const Edge& edge : open.edges)
            m_graph.m_targets.push_back(edge.target);
        m_register[slot] = id;
        if (m_graph.m_nodes.size() * 2 > m_register.size())
            grow();
        return id;
    }

    void grow()
    {
        std::vector<WordGraph::Node> bigger(m_register.size() * 2, WordGraph::NoNode);
        for (WordGraph::Node id = 0; id < m_graph.m_nodes.size(); ++id) {
            std::size_t slot = hashOf(id) & (bigger.size() - 1);
            while (bigger[slot] != WordGraph::NoNode)
                slot = (slot + 1) & (bigger.size() - 1);
            bigger[slot] = id;
        }
        m_register.swap(bigger);
    }

    std::uint64_t hashOf(WordGraph::Node id) const
    {
        std::vector<Edge>& edges = m_scratch;
        edges.clear();
        for (std::uint32_t mask = m_graph.letterMask(id); mask != 0; mask &= mask - 1) {
            const char letter = char('A' + std::countr_zero(mask));
            edges.push_back({letter, m_graph.child(id, letter)});
        }
        return hashOf(m_graph.isWord(id), edges);
    }

    WordGraph& m_graph;
    std::vector<OpenNode> m_path;   // root first
    std::string m_last;
    std::vector<WordGraph::Node> m_register;   // open addressing, NoNode for a free slot
    mutable std::vector<Edge> m_scratch;
};

WordGraph::WordGraph() : m_nodes(1) {}

namespace {

// Sorted, without repeats and without words the graph cannot hold.
void prepareWords(std::vector<std::string>& words, StretchCounter& counter)
{
    std::erase_if(words, [](const std::string& word) { return !isGraphWord(word); });
    // The sort is the longest part of a big build: its comparisons are counted too.
    std::sort(words.begin(), words.end(), [&counter](const std::string& a, const std::string& b) {
        counter.step();
        return a < b;
    });
    words.erase(std::unique(words.begin(), words.end()), words.end());
}

}  // namespace

WordGraph WordGraph::fromWords(std::vector<std::string> words)
{
    WorkCancel never;
    StretchCounter counter(never);
    prepareWords(words, counter);
    WordGraph graph;
    WordGraphBuilder builder(graph);
    for (const std::string& word : words)
        builder.add(word);
    builder.finish();
    return graph;
}

WordGraph WordGraph::fromFolder(const std::filesystem::path& folder)
{
    return fromFiles(WordFiles(folder));
}

WordGraph WordGraph::fromFiles(const WordFiles& files)
{
    WorkCancel never;
    return *fromFiles(files, never);
}

std::optional<WordGraph> WordGraph::fromFiles(const WordFiles& files, WorkCancel& cancel)
{
    StretchCounter counter(cancel);
    try {
        std::vector<std::string> words;
        for (std::size_t length = ShortestWord; length <= LongestWord; ++length) {
            if (cancel.poll())
                return std::nullopt;
            const std::optional<std::string> content = readWholeFile(files.fileFor(length));
            if (!content)
                continue;
            // Only an entry of the file's own length can ever be found by a look-up.
            for (std::size_t pos = 0; pos < content->size() && words.size() < MaxGraphWords;) {
                const WordEntry entry = readWordEntry(*content, pos);
                if (entry.text.size() == length && isGraphWord(entry.text))
                    words.emplace_back(entry.text);
                pos = entry.next;
                counter.step();
            }
        }
        prepareWords(words, counter);
        WordGraph graph;
        WordGraphBuilder builder(graph);
        for (const std::string& word : words) {
            builder.add(word);
            counter.step();
        }
        builder.finish();
        return graph;
    } catch (const WorkStopped&) {
        return std::nullopt;
    }
}

bool WordGraph::contains(std::string_view word) const
{
    Node node = root();
    for (const char letter : word) {
        node = child(node, letter);
        if (node == NoNode)
            return false;
    }
    return isWord(node);
}

std::size_t WordGraph::memoryBytes() const
{
    return m_nodes.capacity() * sizeof(PackedNode) + m_targets.capacity() * sizeof(Node);
}

GraphBuildEstimate estimateGraphBuild(const WordFiles& files)
{
    // Measured by bench/wordgraph_bench on a 2.1 GHz core: random words, the worst case for
    // the sort and the graph.
    constexpr double WordsPerSecond = 250'000;
    GraphBuildEstimate estimate;
    for (std::size_t length = ShortestWord; length <= LongestWord; ++length) {
        std::error_code problem;
        const std::uintmax_t size = std::filesystem::file_size(files.fileFor(length), problem);
        if (!problem)
            estimate.words += std::size_t(std::min(size, MaxWordFileBytes) / (length + 2));
    }
    estimate.usedWords = std::min(estimate.words, MaxGraphWords);
    estimate.seconds = double(estimate.usedWords) / WordsPerSecond;
    return estimate;
}

WordFilesStamp stampOf(const WordFiles& files)
{
    WordFilesStamp stamp;
    for (std::size_t length = ShortestWord; length <= LongestWord; ++length) {
        std::error_code problem;
        const auto path = files.fileFor(length);
        const std::uintmax_t size = std::filesystem::file_size(path, problem);
        const auto time = std::filesystem::last_write_time(path, problem);
        stamp.files.emplace_back(problem ? std::uintmax_t(-1) : size,
                                 problem ? 0 : std::int64_t(time.time_since_epoch().count()));
    }
    return stamp;
}

// ---- WordGraphSource ----

WordGraphSource::WordGraphSource(WordFiles files) : m_files(std::move(files)) {}

WordGraphSource::~WordGraphSource()
{
    cancel();
}

void WordGraphSource::startBuilding()
{
    std::unique_lock lock(m_mutex);
    startLocked(lock);
}

// Starts a build unless one runs or the graph matches the files.
void WordGraphSource::startLocked(std::unique_lock<std::mutex>& lock)
{
    harvest(lock);
    if (m_building)
        return;
    const WordFilesStamp stamp = stampOf(m_files);
    if (m_graph && stamp == m_graphStamp)
        return;
    m_building = true;
    m_done = false;
    m_cancel = std::make_shared<WorkCancel>();
    m_worker = std::thread([this, stamp, cancel = m_cancel] {
        std::optional<WordGraph> built = WordGraph::fromFiles(m_files, *cancel);
        auto graph = built ? std::make_shared<const WordGraph>(std::move(*built)) : nullptr;
        const std::lock_guard done(m_mutex);
        m_built = std::move(graph);
        m_buildStamp = stamp;
        m_done = true;
        m_finished.notify_all();
    });
}

// A finished build becomes the current graph.
void WordGraphSource::harvest(std::unique_lock<std::mutex>&)
{
    if (!m_building || !m_done)
        return;
    m_worker.join();   // it only returns after setting m_done
    m_building = false;
    if (!m_built) {   // stopped: the graph before it, if any, stays until a new build
        ++m_stoppedBuilds;
        return;
    }
    m_graph = std::move(m_built);
    m_graphStamp = m_buildStamp;
}

void WordGraphSource::cancel()
{
    std::unique_lock lock(m_mutex);
    if (m_cancel)
        m_cancel->cancel();
    waitForBuild(lock);
}

std::size_t WordGraphSource::buildChecks() const
{
    std::lock_guard lock(m_mutex);
    return m_cancel ? m_cancel->checks() : 0;
}

void WordGraphSource::waitForBuild(std::unique_lock<std::mutex>& lock)
{
    m_finished.wait(lock, [this] { return !m_building || m_done; });
    harvest(lock);
}

bool WordGraphSource::ready()
{
    std::unique_lock lock(m_mutex);
    startLocked(lock);
    return !m_building;
}

std::shared_ptr<const WordGraph> WordGraphSource::current()
{
    std::unique_lock lock(m_mutex);
    do {   // a build stopped meanwhile gives no graph: build again
        startLocked(lock);
        waitForBuild(lock);
    } while (!m_graph);
    return m_graph;
}

}  // namespace tessimo
