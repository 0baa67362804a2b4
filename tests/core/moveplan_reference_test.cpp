// Random legal moves read twice: by the program, and by a separate step-by-step model of how
// the game reads a move (the interior scheme with its sub-steps, the one-side cross words, the
// down interior tile word, the single-tile interior sequence, corners and edges, and the
// contact tables by direction and first square). Both must give the same words, points,
// look-up order, moreWords values and commit path, and the same contact verdict.
#include <gtest/gtest.h>

#include <map>
#include <random>
#include <string>

#include "core/model/boardgeometry.h"
#include "core/model/letters.h"
#include "core/rules/moveplan.h"

using namespace tessimo;

namespace {

int value(char letter) { return letterValue(std::string_view(&letter, 1)); }

// Whether the square one step from origin lies on the board, in the same row for -1 and +1.
bool exists(int origin, int step)
{
    // The board is 15 by 15 with squares numbered row by row. A step of -1 or +1 must stay in the
    // row, so square 14 has no right neighbour even though square 15 exists. Any other step, 0
    // included, counts as off the board.
    const int row = origin / 15, column = origin % 15;
    switch (step) {
    case -1: return column > 0;
    case 1: return column < 14;
    case -15: return row > 0;
    case 15: return row < 14;
    }
    return false;
}

// Rebuilds a MovePlan from a Position without calling readMove. Each word builds up in m_word,
// m_points and m_factor, and check() turns that into one look-up and resets it. So the order of
// check() calls is the look-up order the test compares.
class Transcription {
public:
    explicit Transcription(const Position& state) : m_state(state)
    {
        // Laid tiles sit in moveSlots from index 1 up to nextSlot - 1. Slot 0 is not read.
        for (int slot = 1; slot < state.nextSlot; ++slot)
            m_tiles.push_back(state.moveSlots[slot]);
    }

    MovePlan read()
    {
        // One tile has no direction and gets its own sequence. Two or more tiles follow the line
        // given by m_state.direction.
        if (m_tiles.size() == 1)
            readSingle();
        else
            readLine();
        return m_plan;
    }

private:
    bool committed(int origin, int step) const
    {
        return exists(origin, step) && !m_state.board[origin + step].isFree;
    }
    void scoreLaid(const MoveSlot& tile)
    {
        // Premiums apply only to laid tiles: the letter multiplier scales this tile's value, and
        // the word multiplier joins the word's factor. It runs once for each word the tile is in,
        // so the premium counts in both, as in LA 4 and AS 4 on a letter-triple square.
        m_points += letterMultiplier(tile.cell) * value(tile.letter);
        m_factor *= wordMultiplier(tile.cell);
    }
    // collectRun(origin + step, step).
    void run(int origin, int step)
    {
        // Adds committed letters beyond origin, at plain value, until a free square or the board's
        // end. Walking backwards prepends, so the word still reads left to right or top to bottom.
        // The first square is bounds-checked here because the loop reads it before any test.
        if (!exists(origin, step))
            return;
        for (int s = origin + step; !m_state.board[s].isFree; s += step) {
            const char letter = m_state.board[s].letter;
            m_points += value(letter);
            if (step < 0)
                m_word.insert(m_word.begin(), letter);
            else
                m_word.push_back(letter);
            if (!exists(s, step))
                break;
        }
    }
    void check(bool moreWords)
    {
        // moreWords false marks the last look-up and sets the commit path to CommitMove. Otherwise
        // commit keeps the value the plan already holds. The word, points and factor then reset,
        // so the next word starts empty with factor 1.
        m_plan.checks.push_back({m_word, m_points, m_factor, moreWords});
        if (!moreWords)
            m_plan.commit = CommitPath::CommitMove;
        m_word.clear();
        m_points = 0;
        m_factor = 1;
    }

    void readLine();
    void assemble(int step);
    void twoSideCrossWords(int before, int after);
    void downInteriorCrossWords();
    void oneSideCrossWords(int side);
    void readSingle();
    void singleInterior();
    void singleCorner(int horizontalSide, int verticalSide);
    void singleEdge(int left, int right, int up, int down);

    // A reference, so the Position must outlive the Transcription.
    const Position& m_state;
    std::vector<MoveSlot> m_tiles;
    std::string m_word;
    int m_points = 0;
    int m_factor = 1;
    MovePlan m_plan;
};

// mainBefore says whether the main word reads committed letters before the first tile. crossBefore
// and crossAfter are the steps to the cross-word neighbours, with 0 where that side is skipped.
struct Sides { bool mainBefore; int crossBefore; int crossAfter; };   // 0 for a skipped side

const std::map<std::string, Sides>& variantSides()
{
    // Built once on first use. The across right column and top-right corner have no entry because
    // dispatch sends them to collectAcrossInterior.
    static const std::map<std::string, Sides> sides{
        {"collectAcrossTopLeft", {false, 0, 15}},   {"collectAcrossTopEdge", {true, 0, 15}},
        {"collectAcrossLeftEdge", {false, -15, 15}}, {"collectAcrossBottomLeft", {false, -15, 0}},
        {"collectAcrossBottomEdge", {true, -15, 0}}, {"collectAcrossInterior", {true, -15, 15}},
        {"collectDownTopLeft", {false, 0, 1}},      {"collectDownTopEdge", {false, -1, 1}},
        {"collectDownTopRight", {false, -1, 0}},    {"collectDownLeftEdge", {true, 0, 1}},
        {"collectDownRightEdge", {true, -1, 0}},    {"collectDownInterior", {true, -1, 1}},
    };
    return sides;
}

// Picks the variant from the direction and the first tile only. Corners are tested before edges.
// For down moves, a bottom-row first square falls through to collectDownInterior.
std::string dispatch(char direction, int square)
{
    const int row = square / 15, column = square % 15;
    const bool top = row == 0, bottom = row == 14, left = column == 0, right = column == 14;
    if (direction == 'H') {
        if (top && left) return "collectAcrossTopLeft";
        if (top && !right) return "collectAcrossTopEdge";
        if (bottom && left) return "collectAcrossBottomLeft";
        if (bottom && !right) return "collectAcrossBottomEdge";
        if (left) return "collectAcrossLeftEdge";
        return "collectAcrossInterior";
    }
    if (top && left) return "collectDownTopLeft";
    if (top && right) return "collectDownTopRight";
    if (top) return "collectDownTopEdge";
    if (bottom) return "collectDownInterior";
    if (left) return "collectDownLeftEdge";
    if (right) return "collectDownRightEdge";
    return "collectDownInterior";
}

void Transcription::assemble(int step)
{
    // Builds the main word in tile order. Where the next tile is not adjacent, one committed
    // square lies between them and is added at plain value. Example: T on 96, a committed A on 97
    // and S on 98 across give TAS, 1 + 1 + 1 before factors.
    for (std::size_t j = 0; j < m_tiles.size(); ++j) {
        scoreLaid(m_tiles[j]);
        m_word.push_back(m_tiles[j].letter);
        if (j + 1 < m_tiles.size() && m_tiles[j + 1].cell != m_tiles[j].cell + step) {
            const char letter = m_state.board[m_tiles[j].cell + step].letter;
            m_word.push_back(letter);
            m_points += value(letter);
        }
    }
}

void Transcription::readLine()
{
    const char direction = m_state.direction;
    const int step = direction == 'H' ? 1 : 15;
    assemble(step);
    const std::string name = dispatch(direction, m_tiles.front().cell);
    const Sides sides = variantSides().at(name);
    const int first = m_tiles.front().cell, last = m_tiles.back().cell;
    // The main word extends backwards only where the variant allows it, but always extends
    // forwards.
    if (sides.mainBefore && committed(first, -step))
        run(first, -step);
    if (committed(last, step))
        run(last, step);
    // Only the interior across variant can end on its main word. With no cross neighbour it gives
    // TAS 3x4 last, while the same shape on the top edge looks TAS up with more words.
    if (name == "collectAcrossInterior") {
        bool anyCross = false;
        for (const MoveSlot& t : m_tiles)
            anyCross = anyCross || committed(t.cell, -15) || committed(t.cell, 15);
        if (!anyCross) {
            check(false);
            return;
        }
    }
    check(true);
    // Both sides are read for across interior, across left edge and down top edge. Down interior
    // gets a per-tile left-right pass, and every other variant reads one side.
    if (name == "collectAcrossInterior" || name == "collectAcrossLeftEdge")
        twoSideCrossWords(-15, 15);
    else if (name == "collectDownTopEdge")
        twoSideCrossWords(-1, 1);   // left in place of above, right in place of below
    else if (name == "collectDownInterior")
        downInteriorCrossWords();
    else
        oneSideCrossWords(sides.crossBefore != 0 ? sides.crossBefore : sides.crossAfter);
}

// crossWordsOfAcrossMove, sub-step by sub-step.
void Transcription::twoSideCrossWords(int before, int after)
{
    // Each cross word starts with the tile's letter. The side before is read first and looked up
    // at once when nothing lies after. Otherwise the after side joins the same word before one
    // look-up. A tile with neither neighbour gives no look-up.
    for (const MoveSlot& t : m_tiles) {
        m_word = std::string(1, t.letter);
        if (committed(t.cell, before)) {
            scoreLaid(t);
            run(t.cell, before);
            if (!committed(t.cell, after))
                check(true);
        }
        if (!committed(t.cell, after))
            continue;
        // A one-letter word means the before side was not read, so the tile is unscored. Scoring
        // it again would count its premium twice.
        if (m_word.size() == 1)
            scoreLaid(t);
        run(t.cell, after);
        check(true);
    }
}

// crossWordOfDownTile for each tile with a committed left or right square.
void Transcription::downInteriorCrossWords()
{
    // Each tile with a committed left or right neighbour gives exactly one look-up. run itself
    // adds nothing for a free side.
    for (const MoveSlot& t : m_tiles) {
        if (!committed(t.cell, -1) && !committed(t.cell, 1))
            continue;
        m_word = std::string(1, t.letter);
        scoreLaid(t);
        run(t.cell, -1);
        if (!committed(t.cell, 1)) {
            check(true);
        } else {
            run(t.cell, 1);
            check(true);
        }
    }
}

void Transcription::oneSideCrossWords(int side)
{
    // Only the given side is visited. A neighbour on the other side is never read in these
    // variants.
    for (const MoveSlot& t : m_tiles) {
        m_word = std::string(1, t.letter);
        if (committed(t.cell, side)) {
            scoreLaid(t);
            run(t.cell, side);
            check(true);
        }
    }
}

void Transcription::readSingle()
{
    const int t = m_tiles.front().cell;
    const int row = t / 15, column = t % 15;
    const bool top = row == 0, bottom = row == 14, left = column == 0, right = column == 14;
    m_word = std::string(1, m_tiles.front().letter);
    // The tile's square picks corner, edge or interior. Each edge sequence gets the steps of the
    // sides it visits, and 0 for the side off the board.
    if ((top || bottom) && (left || right))
        singleCorner(left ? 1 : -1, top ? 15 : -15);
    else if (top)
        singleEdge(-1, 1, 0, 15);
    else if (bottom)
        singleEdge(-1, 1, -15, 0);
    else if (left)
        singleEdge(0, 1, -15, 15);
    else if (right)
        singleEdge(-1, 0, -15, 15);
    else
        singleInterior();
}

// The interior sequence, steps 1 to 8.
void Transcription::singleInterior()
{
    const MoveSlot& tile = m_tiles.front();
    const int t = tile.cell;
    const bool leftC = committed(t, -1), rightC = committed(t, 1);
    const bool aboveC = committed(t, -15), belowC = committed(t, 15);
    // Left letters are looked up alone only when no right letters follow; left and right together
    // form one word, as L a C gives LAC 7x1 last. The sequence's final look-up is always marked
    // last, so any found word sets CommitMove. A tile with no neighbour gives none.
    if (leftC) {
        scoreLaid(tile);
        run(t, -1);
        if (!rightC && !aboveC && !belowC)
            check(false);
        else if (!rightC)
            check(true);
    }
    if (rightC) {
        if (!leftC)
            scoreLaid(tile);
        run(t, 1);
        check(aboveC || belowC);
    }
    // The vertical word starts fresh. If no horizontal neighbour existed, points are still 0 and
    // factor 1.
    m_word = std::string(1, tile.letter);
    if (aboveC) {
        scoreLaid(tile);
        run(t, -15);
        if (!belowC)
            check(false);
    }
    if (!belowC)
        return;
    // Scored here only when the above side did not already score it for this word.
    if (!aboveC) {
        m_word = std::string(1, tile.letter);
        scoreLaid(tile);
    }
    run(t, 15);
    check(false);
}

void Transcription::singleCorner(int horizontalSide, int verticalSide)
{
    const MoveSlot& tile = m_tiles.front();
    // The horizontal word is always looked up with more words. With no vertical word after it, the
    // sequence stops and commit is left as it was. A vertical word is always last, as in ON 2x3
    // more, then OU 2x3 last.
    if (committed(tile.cell, horizontalSide)) {
        m_word = std::string(1, tile.letter);
        scoreLaid(tile);
        run(tile.cell, horizontalSide);
        check(true);
        if (!committed(tile.cell, verticalSide))
            return;   // commitAfterChecks
    }
    if (committed(tile.cell, verticalSide)) {
        m_word = std::string(1, tile.letter);
        scoreLaid(tile);
        run(tile.cell, verticalSide);
        check(false);
    }
}

// Each side given as its step, 0 when the variant does not visit it.
void Transcription::singleEdge(int left, int right, int up, int down)
{
    const MoveSlot& tile = m_tiles.front();
    // The horizontal pair comes first, then the vertical. Each pair with a committed side gives
    // one word through the tile, looked up with more words, so an edge single tile never sets
    // CommitMove.
    for (auto [first, second] : {std::pair{left, right}, std::pair{up, down}}) {
        const bool firstC = first != 0 && committed(tile.cell, first);
        const bool secondC = second != 0 && committed(tile.cell, second);
        if (!firstC && !secondC)
            continue;
        m_word = std::string(1, tile.letter);
        scoreLaid(tile);
        if (firstC)
            run(tile.cell, first);
        if (secondC)
            run(tile.cell, second);
        check(true);
    }
}

// The contact tables: neighbours tested for every laid tile, by direction and first square.
bool tableContact(const Position& state)
{
    // The first laid tile's square picks the steps, and those same steps are tested for every laid
    // tile. A single tile tests all four, as does any multi-tile move whose first square matches
    // no case. Example: across from the top-left corner tests only right and below.
    const int first = state.moveSlots[1].cell;
    const int row = first / 15, column = first % 15;
    const bool top = row == 0, bottom = row == 14, left = column == 0, right = column == 14;
    std::vector<int> steps{-15, 15, -1, 1};
    if (state.nextSlot > 2 && state.direction == 'H') {
        if (top && left) steps = {1, 15};
        else if (top && !right) steps = {15, -1, 1};
        else if (left && !bottom) steps = {15, 1, -1, -15};
        else if (bottom && left) steps = {1, -15};
        else if (bottom && !right) steps = {-15, 1, -1};
    } else if (state.nextSlot > 2) {
        if (top && left) steps = {1, 15};
        else if (top && right) steps = {15, -1};
        else if (top) steps = {1, -1, 15};
        else if (left && !bottom) steps = {1, 15, -15};
        else if (right && !bottom) steps = {-1, 15, -15};
    }
    // Returns at the first committed neighbour found, so step order within a list does not change
    // the verdict.
    for (int slot = 1; slot < state.nextSlot; ++slot) {
        const int s = state.moveSlots[slot].cell;
        for (int step : steps) {
            if (exists(s, step) && !state.board[s + step].isFree)
                return true;
        }
    }
    return false;
}

// A random board and a move that placement would accept: tiles along one line, each on a
// free square one step after the previous tile or two steps after it over a committed square.
Position randomMove(std::mt19937& random)
{
    Position state;
    // Turn 2 keeps this from reading as the opening move. Between 5% and 60% of squares get a
    // random committed letter.
    state.turnNumber = 2;
    const double density = std::uniform_real_distribution<double>(0.05, 0.6)(random);
    std::uniform_int_distribution<int> letter('A', 'Z');
    for (BoardCell& cell : state.board) {
        if (std::bernoulli_distribution(density)(random))
            cell = {char(letter(random)), false};
    }
    // Lays 1 to 7 tiles from a random start. A start on a committed square lays none and leaves
    // nextSlot at 1.
    const int wanted = std::uniform_int_distribution<int>(1, 7)(random);
    const char direction = std::bernoulli_distribution(0.5)(random) ? 'H' : 'V';
    const int step = direction == 'H' ? 1 : 15;
    int square = std::uniform_int_distribution<int>(0, SquareCount - 1)(random);
    state.nextSlot = 1;
    while (state.nextSlot <= wanted && state.board[square].isFree) {
        state.moveSlots[state.nextSlot] = {char(letter(random)), square, state.nextSlot - 1, false};
        ++state.nextSlot;
        if (!exists(square, step))
            break;
        // The next tile goes on the adjacent free square, or jumps one committed square when the
        // square beyond is on the board. If that square is committed too, the loop condition ends
        // the move.
        if (state.board[square + step].isFree) {
            square += step;
        } else if (exists(square + step, step)) {
            square += 2 * step;
        } else {
            break;
        }
    }
    // Direction is set only for two or more tiles, the only case where readLine reads it.
    if (state.nextSlot > 2)
        state.direction = direction;
    return state;
}

}  // namespace

TEST(MovePlanTranscription, RandomLegalMovesReadAsTheRulesStateThem)
{
    // A fixed seed makes the reported round number reproducible.
    std::mt19937 random(20261213);
    const std::array<char, 7> rack{'.', 'A', 'B', 'C', 'D', 'E', 'F'};
    int compared = 0;
    for (int round = 0; round < 40000; ++round) {
        const Position state = randomMove(random);
        if (state.nextSlot < 2)
            continue;
        const bool connected = checkContact(state, rack);
        // Contact is compared for every move with tiles, but plans only for connected ones.
        ASSERT_EQ(connected, tableContact(state)) << "round " << round;
        if (!connected)
            continue;
        const MovePlan expected = Transcription(state).read();
        const MovePlan plan = readMove(state);
        ASSERT_EQ(plan.checks.size(), expected.checks.size()) << "round " << round;
        for (std::size_t i = 0; i < plan.checks.size(); ++i) {
            SCOPED_TRACE("round " + std::to_string(round) + " look-up " + std::to_string(i));
            EXPECT_EQ(plan.checks[i].word, expected.checks[i].word);
            EXPECT_EQ(plan.checks[i].wordPoints, expected.checks[i].wordPoints);
            EXPECT_EQ(plan.checks[i].wordFactor, expected.checks[i].wordFactor);
            // An assertion here stops the whole test at the first differing moreWords, with round
            // and index in the trace.
            ASSERT_EQ(plan.checks[i].moreWords, expected.checks[i].moreWords);
        }
        ASSERT_EQ(plan.commit, expected.commit) << "round " << round;
        ++compared;
    }
    // Most random moves touch the board: the comparison must have run on many of them.
    EXPECT_GT(compared, 10000);
}
