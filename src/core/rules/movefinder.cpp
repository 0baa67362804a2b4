// The search walks each row and each column from every square where a word may begin (the
// square before it free or off the board), following the word graph: a committed square
// gives its letter, a free square takes a rack letter that also makes a word across the line
// (the square's cross letters). Laid tiles may be parted by one committed square at most, as
// the placement rules allow, so two committed squares in a row after a laid tile end the
// laying: the word can only run on over committed letters.
//
//     row:  . . C A T . .      from C: S after T is "CATS" (laid tile after a run of three
//           ^ start            committed letters, allowed: the run is before the first tile)
//
// A candidate is then read by the move reading itself, which gives its points and its words;
// each word is checked once more against the graph, so a move is kept only if every word that
// VALIDER will look up is a word.
#include "core/rules/movefinder.h"

#include <algorithm>
#include <bit>
#include <tuple>

#include "core/model/boardgeometry.h"
#include "core/rules/moveplan.h"
#include "core/words/wordfiles.h"

namespace tessimo {

namespace {

constexpr std::uint32_t AllLetters = (1u << 26) - 1;
constexpr int JokerIndex = 26;

int letterIndex(char letter) { return letter - 'A'; }

// The letters of a free square that make a word with the committed runs on both sides of it
// across the line (above and below it for an across line, left and right for a down line).
struct CrossLetters {
    std::uint32_t mask = AllLetters;
    bool formsWord = false;   // a committed neighbour across the line
};

class MoveSearch {
public:
    MoveSearch(const std::array<BoardCell, SquareCount>& board, std::string_view rack,
               bool firstMove, const WordGraph& graph)
        : m_board(board), m_firstMove(firstMove), m_graph(graph)
    {
        for (const char tile : rack) {
            if (tile == '*')
                ++m_rack[JokerIndex];
            else if (tile >= 'A' && tile <= 'Z')
                ++m_rack[letterIndex(tile)];
        }
        for (int n : m_rack)
            m_rackSize += n;
        m_scratch.board = board;
        m_scratch.turnNumber = firstMove ? 1 : 2;
    }

    std::vector<FoundMove> run()
    {
        for (const bool across : {true, false}) {
            m_across = across;
            fillCrossLetters();
            for (int line = 0; line < BoardSize; ++line)
                searchLine(line);
        }
        return std::move(m_moves);
    }

private:
    int squareAt(int line, int index) const
    {
        return m_across ? line * BoardSize + index : index * BoardSize + line;
    }
    bool committed(int square) const { return !m_board[square].isFree; }

    // The committed letters met from square (excluded) one step at a time.
    std::string runFrom(int square, int step) const
    {
        std::string run;
        for (auto at = stepFrom(square, step); at && committed(*at); at = stepFrom(*at, step))
            run.push_back(m_board[*at].letter);
        if (step < 0)
            std::reverse(run.begin(), run.end());
        return run;
    }

    void fillCrossLetters()
    {
        const int crossStep = m_across ? BoardSize : 1;
        for (int square = 0; square < SquareCount; ++square) {
            CrossLetters& cross = m_cross[square];
            cross = CrossLetters{};
            if (committed(square) || m_firstMove)
                continue;
            const std::string before = runFrom(square, -crossStep);
            const std::string after = runFrom(square, crossStep);
            if (before.empty() && after.empty())
                continue;
            cross.formsWord = true;
            cross.mask = 0;
            const WordGraph::Node start = walk(m_graph.root(), before);
            if (start == WordGraph::NoNode)
                continue;
            const WordGraph::Node* next = m_graph.children(start);
            for (std::uint32_t letters = m_graph.letterMask(start); letters; letters &= letters - 1, ++next) {
                const int letter = std::countr_zero(letters);
                const WordGraph::Node end = walk(*next, after);
                if (end != WordGraph::NoNode && m_graph.isWord(end))
                    cross.mask |= 1u << letter;
            }
        }
    }

    WordGraph::Node walk(WordGraph::Node node, std::string_view letters) const
    {
        for (const char letter : letters) {
            if (node == WordGraph::NoNode)
                return node;
            node = m_graph.child(node, letter);
        }
        return node;
    }

    void searchLine(int line)
    {
        for (int start = 0; start < BoardSize; ++start) {
            if (start > 0 && committed(squareAt(line, start - 1)))
                continue;
            if (!mayStartAt(line, start))
                continue;
            m_line = line;
            extend(start, m_graph.root(), 0, false);
        }
    }

    // Whether a word starting here can meet the contact rule with the rack's tiles: the first
    // move starts where its first tile may go; a later one must reach a committed square, or a
    // free square with a committed neighbour across the line, within the rack.
    bool mayStartAt(int line, int start) const
    {
        if (m_firstMove)
            return line == 7 && start >= 1 && start <= 7;
        int freeSquares = 0;
        for (int index = start; index < BoardSize; ++index) {
            const int square = squareAt(line, index);
            if (committed(square))
                return true;
            if (++freeSquares > m_rackSize)
                return false;
            if (m_cross[square].formsWord)
                return true;
        }
        return false;
    }

    // The word goes on at index with the graph at node; run counts the committed squares since
    // the last laid tile; contact tells whether the move already meets the contact rule.
    void extend(int index, WordGraph::Node node, int run, bool contact)
    {
        if (index < BoardSize && committed(squareAt(m_line, index))) {
            const WordGraph::Node next = m_graph.child(node, m_board[squareAt(m_line, index)].letter);
            if (next != WordGraph::NoNode)
                extend(index + 1, next, run + 1, true);
            return;
        }
        // A free square or the edge ends the word here.
        if (m_laidCount > 0 && contact && m_graph.isWord(node))
            record();
        if (index == BoardSize || m_laidCount == m_rackSize || (m_laidCount > 0 && run > 1))
            return;
        const int square = squareAt(m_line, index);
        const bool touches = m_firstMove ? square == CentreSquare : m_cross[square].formsWord;
        const std::uint32_t allowed = m_cross[square].mask;
        const WordGraph::Node* next = m_graph.children(node);
        for (std::uint32_t letters = m_graph.letterMask(node); letters; letters &= letters - 1, ++next) {
            const int letter = std::countr_zero(letters);
            if ((allowed >> letter & 1) == 0 || !take(letter))
                continue;
            m_laid[m_laidCount++] = {square, char('A' + letter), false};
            extend(index + 1, *next, 0, contact || touches);
            --m_laidCount;
            giveBack(letter);
        }
    }

    // A letter from the rack, or a joker for it when the rack holds no more of that letter.
    bool take(int letter)
    {
        ++m_used[letter];
        if (m_used[letter] > m_rack[letter]) {
            if (m_jokersUsed == m_rack[JokerIndex]) {
                --m_used[letter];
                return false;
            }
            ++m_jokersUsed;
        }
        return true;
    }

    void giveBack(int letter)
    {
        if (m_used[letter] > m_rack[letter])
            --m_jokersUsed;
        --m_used[letter];
    }

    void record()
    {
        const bool single = m_laidCount == 1;
        // A lone tile with words both ways is found on its row; on its column it would come twice.
        if (single && !m_across && m_cross[m_laid[0].square].formsWord)
            return;
        for (int s = 0; s < m_laidCount; ++s)
            m_scratch.moveSlots[s + 1] = MoveSlot{m_laid[s].letter, m_laid[s].square, s, false};
        m_scratch.nextSlot = m_laidCount + 1;
        m_scratch.direction = m_across ? 'H' : 'V';
        const MovePlan plan = readMove(m_scratch);
        if (plan.checks.empty())
            return;
        for (const WordCheck& check : plan.checks) {
            if (!m_graph.contains(trimBlanks(check.word)))
                return;
        }
        FoundMove move;
        move.tiles.assign(m_laid.begin(), m_laid.begin() + m_laidCount);
        move.direction = single ? MoveDirection::Single
                                : m_across ? MoveDirection::Across : MoveDirection::Down;
        // The move reading scores a joker as the letter it stands for, so every way of using
        // jokers for these letters scores the same.
        move.points = movePoints(plan, m_laidCount);
        move.word = std::string(trimBlanks(plan.checks.front().word));
        for (const WordCheck& check : plan.checks)
            move.longestWord = std::max(move.longestWord, int(trimBlanks(check.word).size()));
        addJokerChoices(move);
    }

    // Every way to mark at most as many tiles as the rack has jokers (two at most: the bag
    // holds two) so that the real tiles left are in the rack: a letter laid more often than
    // the rack holds it needs a joker.
    void addJokerChoices(const FoundMove& move)
    {
        const int count = int(move.tiles.size());
        const int jokers = m_rack[JokerIndex];
        // The letters short in the rack, once per missing tile (no more than the jokers, as
        // take() saw to it).
        std::array<int, 2> shortLetters{-1, -1};
        int shortCount = 0;
        for (int letter = 0; letter < 26; ++letter)
            for (int missing = m_used[letter] - m_rack[letter]; missing > 0; --missing)
                shortLetters[std::size_t(shortCount++)] = letter;
        const auto letterAt = [&](int at) {
            return at < 0 ? -1 : letterIndex(move.tiles[std::size_t(at)].letter);
        };
        const auto tryMarks = [&](int first, int second) {
            const int marks = (first >= 0) + (second >= 0);
            if (marks > jokers || marks < shortCount)
                return;
            // Each short letter needs a marked tile of its own.
            std::array<int, 2> marked{letterAt(first), letterAt(second)};
            for (int i = 0; i < shortCount; ++i) {
                const auto hit = std::find(marked.begin(), marked.end(), shortLetters[std::size_t(i)]);
                if (hit == marked.end())
                    return;
                *hit = -2;
            }
            FoundMove& added = m_moves.emplace_back(move);
            for (const int at : {first, second})
                if (at >= 0)
                    added.tiles[std::size_t(at)].joker = true;
        };
        tryMarks(-1, -1);
        for (int first = 0; first < count && jokers > 0; ++first) {
            tryMarks(first, -1);
            for (int second = first + 1; second < count && jokers > 1; ++second)
                tryMarks(first, second);
        }
    }

    const std::array<BoardCell, SquareCount>& m_board;
    const bool m_firstMove;
    const WordGraph& m_graph;
    std::array<int, 27> m_rack{};
    int m_rackSize = 0;
    std::array<int, 26> m_used{};
    int m_jokersUsed = 0;
    std::array<CrossLetters, SquareCount> m_cross{};
    bool m_across = true;
    int m_line = 0;
    std::array<PlacedTile, RackSize> m_laid{};
    int m_laidCount = 0;
    Position m_scratch;
    std::vector<FoundMove> m_moves;
};

int directionRank(MoveDirection direction) { return int(direction); }

// Same letters on the same squares.
bool sameLay(const FoundMove& a, const FoundMove& b)
{
    if (a.tiles.size() != b.tiles.size())
        return false;
    for (std::size_t i = 0; i < a.tiles.size(); ++i)
        if (a.tiles[i].square != b.tiles[i].square || a.tiles[i].letter != b.tiles[i].letter)
            return false;
    return true;
}

int jokerCount(const FoundMove& move)
{
    return int(std::count_if(move.tiles.begin(), move.tiles.end(),
                             [](const PlacedTile& tile) { return tile.joker; }));
}

std::vector<bool> jokerMarks(const FoundMove& move)
{
    std::vector<bool> marks;
    for (const PlacedTile& tile : move.tiles)
        marks.push_back(tile.joker);
    return marks;
}

// The squares and letters as one key, for grouping equal lays.
auto layKey(const FoundMove& move)
{
    std::vector<std::pair<int, char>> key;
    for (const PlacedTile& tile : move.tiles)
        key.emplace_back(tile.square, tile.letter);
    return key;
}

}  // namespace

std::string rackTiles(std::string_view slots)
{
    std::string tiles;
    for (const char tile : slots)
        if (tile == '*' || (tile >= 'A' && tile <= 'Z'))
            tiles.push_back(tile);
    return tiles;
}

std::vector<FoundMove> findMoves(const std::array<BoardCell, SquareCount>& board,
                                 std::string_view rack, bool firstMove, const WordGraph& graph)
{
    return MoveSearch(board, rack, firstMove, graph).run();
}

std::vector<std::string> moveWords(const std::array<BoardCell, SquareCount>& board,
                                   const FoundMove& move, bool firstMove)
{
    Position state;
    state.board = board;
    state.turnNumber = firstMove ? 1 : 2;
    state.nextSlot = 1;
    for (const PlacedTile& tile : move.tiles) {
        state.moveSlots[state.nextSlot] = MoveSlot{tile.letter, tile.square, state.nextSlot - 1, tile.joker};
        ++state.nextSlot;
    }
    state.direction = move.direction == MoveDirection::Down ? 'V' : 'H';
    std::vector<std::string> words;
    for (const WordCheck& check : readMove(state).checks)
        words.emplace_back(trimBlanks(check.word));
    return words;
}

std::vector<FoundMove> rankMoves(std::vector<FoundMove> moves, int count)
{
    const auto order = [](const FoundMove& a, const FoundMove& b) {
        const auto keyA = std::make_tuple(-a.points, a.startSquare(), directionRank(a.direction),
                                          std::cref(a.word));
        const auto keyB = std::make_tuple(-b.points, b.startSquare(), directionRank(b.direction),
                                          std::cref(b.word));
        if (keyA != keyB)
            return keyA < keyB;
        const auto layA = layKey(a);
        const auto layB = layKey(b);
        if (layA != layB)
            return layA < layB;
        if (jokerCount(a) != jokerCount(b))
            return jokerCount(a) < jokerCount(b);
        return jokerMarks(a) < jokerMarks(b);
    };
    std::sort(moves.begin(), moves.end(), order);
    std::vector<FoundMove> ranked;
    for (FoundMove& move : moves) {
        if (count >= 0 && int(ranked.size()) == count)
            break;
        // Equal lays sort next to each other, the one with fewest jokers first.
        if (!ranked.empty() && sameLay(ranked.back(), move))
            continue;
        ranked.push_back(std::move(move));
    }
    return ranked;
}

std::string squareName(int square)
{
    return std::string(1, char('A' + rowOf(square))) + std::to_string(columnOf(square) + 1);
}

std::string_view directionName(MoveDirection direction)
{
    switch (direction) {
    case MoveDirection::Across: return "across";
    case MoveDirection::Down: return "down";
    case MoveDirection::Single: return "single";
    }
    return "single";
}

}  // namespace tessimo
