/*
 * Gathers the tiles of the move being laid and reads the words they form. Each word's letters go
 * into the reader's buffer and are scored as they are met. lookUp then records the word in the
 * move plan and resets the buffer, so the next word starts from nothing.
 */
#include "core/rules/wordreader.h"

#include <algorithm>
#include <string_view>

#include "core/model/boardgeometry.h"
#include "core/model/letters.h"

namespace tessimo {

namespace {

bool onBoard(int square) { return square >= 0 && square < SquareCount; }

}  // namespace

std::vector<MoveSlot> laidTiles(const Position& state)
{
    std::vector<MoveSlot> tiles;
    // Slot 0 is never read. For example, nextSlot 4 reads slots 1 to 3. The clamp keeps nextSlot 0
    // or a value past the array inside its bounds, which gives no tiles or the whole array.
    const int end = std::clamp(state.nextSlot, 1, int(state.moveSlots.size()));
    for (int slot = 1; slot < end; ++slot) {
        // A slot whose cell is off the board holds a tile that has not been laid, so it is
        // skipped.
        if (onBoard(state.moveSlots[slot].cell))
            tiles.push_back(state.moveSlots[slot]);
    }
    return tiles;
}

bool isCommitted(const Position& state, std::optional<int> square)
{
    return square && onBoard(*square) && !state.board[*square].isFree;
}

LineSides lineSides(int square, bool visitBefore, bool visitAfter, int step)
{
    return {visitBefore ? stepFrom(square, -step) : std::nullopt,
            visitAfter ? stepFrom(square, step) : std::nullopt};
}

// A laid joker carries its chosen letter and scores as that letter.
void WordReader::scoreLaidTile(int square, char letter)
{
    // The square's letter multiplier applies to this tile alone, while the word multiplier
    // accumulates across the whole word. For example, a letter worth 2 on a square with letter
    // multiplier 3 adds 6.
    m_wordPoints += letterMultiplier(square) * letterValue(std::string_view(&letter, 1));
    m_wordFactor *= wordMultiplier(square);
}

// A blank (a free gap square) scores nothing.
void WordReader::scoreLetter(char letter)
{
    m_wordPoints += letterValue(std::string_view(&letter, 1));
}

void WordReader::collectRun(std::optional<int> start, int step)
{
    const bool backward = step < 0;
    // The walk ends at the first free square or none, so a start that is not committed adds
    // nothing.
    for (std::optional<int> square = start; isCommitted(square); square = stepFrom(*square, step)) {
        const char letter = m_state.board[*square].letter;
        scoreLetter(letter);
        // Inserting at the front keeps the word in board order when walking left or up.
        if (backward)
            m_word.insert(m_word.begin(), letter);
        else
            m_word.push_back(letter);
    }
}

void WordReader::readTileWord(const MoveSlot& tile, const LineSides& sides, int step,
                              bool moreWords)
{
    startWord(tile.letter);
    scoreLaidTile(tile.cell, tile.letter);
    collectRun(sides.before, -step);
    collectRun(sides.after, step);
    lookUp(moreWords);
}

void WordReader::lookUp(bool moreWords)
{
    // The recorded points are the raw sum and the factor separately, snapshotted before the reset
    // below.
    m_plan.checks.push_back({m_word, m_wordPoints, m_wordFactor, moreWords});
    if (!moreWords)
        m_plan.commit = CommitPath::CommitMove;
    // Accepted: the next word starts from nothing (or the commit clears everything).
    m_word.clear();
    m_wordPoints = 0;
    m_wordFactor = 1;
}

}  // namespace tessimo
