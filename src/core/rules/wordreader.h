// The working fields of a rack window while a move is read (currentWord, wordPoints,
// wordFactor) and the steps that fill them. Each look-up is recorded in the plan instead of
// being searched, with the points as they stand at that moment.
#pragma once

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "core/model/position.h"
#include "core/rules/moveplan.h"

namespace tessimo {

// The tiles of the move in progress (slots 1 to nextSlot - 1) that lie on the board.
std::vector<MoveSlot> laidTiles(const Position& state);

// True when the square exists and holds a committed tile.
bool isCommitted(const Position& state, std::optional<int> square);

// The neighbours of a square before and after it along a line of the given step (left and
// right, or above and below); a side that is not visited, or off the board, is none.
struct LineSides {
    std::optional<int> before;
    std::optional<int> after;
};
LineSides lineSides(int square, bool visitBefore, bool visitAfter, int step);

class WordReader {
public:
    explicit WordReader(const Position& state) : m_state(state), m_tiles(laidTiles(state))
    {
        m_plan.checks.reserve(RackSize + 1);   // a main word and a cross word per tile at most
    }

    const Position& state() const { return m_state; }
    // The tiles of the move, read once: the move search reads many moves in a row.
    const std::vector<MoveSlot>& tiles() const { return m_tiles; }
    bool isCommitted(std::optional<int> square) const
    {
        return tessimo::isCommitted(m_state, square);
    }
    bool formsWord(const LineSides& sides) const
    {
        return isCommitted(sides.before) || isCommitted(sides.after);
    }

    void startWord(char letter) { m_word.assign(1, letter); }
    void clearWord() { m_word.clear(); }
    void append(char letter) { m_word.push_back(letter); }

    // A tile of this move earns its square's premiums; a committed letter its plain value.
    void scoreLaidTile(int square, char letter);
    void scoreLetter(char letter);

    // Adds the committed letters met from start onwards, one step at a time, scoring each;
    // a backward walk puts them in front of the word. Stops at a free square or the board edge.
    void collectRun(std::optional<int> start, int step);

    // The word through one laid tile: its letter with its square's premiums, the committed
    // letters from the before side (in front) and the after side (behind), then the look-up.
    void readTileWord(const MoveSlot& tile, const LineSides& sides, int step, bool moreWords);

    // checkWord: records the word with its points. A look-up with more words to come starts
    // the next word from nothing; the last one commits the move.
    void lookUp(bool moreWords);

    MovePlan takePlan() { return std::move(m_plan); }

private:
    const Position& m_state;
    std::vector<MoveSlot> m_tiles;
    std::string m_word;
    int m_wordPoints = 0;
    int m_wordFactor = 1;
    MovePlan m_plan;
};

}  // namespace tessimo
