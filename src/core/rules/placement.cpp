#include "core/rules/placement.h"

#include <algorithm>
#include <array>

namespace tessimo {

namespace {

// One way a tile may follow the tile laid before it (p).
struct Step {
    int offset;       // from p
    char direction;   // 'H' across, 'V' down
    bool skips;       // passes over the square between
};

constexpr std::array<Step, 4> Steps{{
    {1, 'H', false}, {2, 'H', true}, {BoardSize, 'V', false}, {2 * BoardSize, 'V', true},
}};

// The first tile of the first move: where a word of up to seven tiles, laid onward, reaches
// the centre square.
PlacementVerdict firstTileOfGame(const Position& state, int square)
{
    if (square == CentreSquare)
        return {true, state.direction};
    if (rowOf(square) == 7 && columnOf(square) >= 1 && columnOf(square) <= 6)
        return {true, 'H'};
    if (columnOf(square) == 7 && rowOf(square) >= 1 && rowOf(square) <= 6)
        return {true, 'V'};
    return {false, state.direction};
}

// A skip passes over one square, and only over a committed tile, which becomes part of the word.
bool maySkip(const Position& state, int between)
{
    return state.turnNumber > 1 && !state.board[between].isFree;
}

bool stepFits(const Position& state, int previous, int square, const Step& step)
{
    if (square != previous + step.offset)
        return false;
    // Across, the tile stays in the row of the one before: p + 1 may be the next row's start.
    if (step.direction == 'H' && rowOf(square) != rowOf(previous))
        return false;
    return !step.skips || maySkip(state, previous + step.offset / 2);
}

}  // namespace

PlacementVerdict judgePlacement(const Position& state, int square)
{
    if (square < 0 || square >= SquareCount || state.nextSlot < 1 || state.nextSlot > 15)
        return {false, state.direction};
    if (state.nextSlot == 1) {
        if (state.turnNumber == 1)
            return firstTileOfGame(state, square);
        return {true, state.direction};
    }
    const int previous = state.moveSlots[state.nextSlot - 1].cell;
    const bool second = state.nextSlot == 2;
    const auto fits = [&](const Step& step) {
        return (second || step.direction == state.direction)
               && stepFits(state, previous, square, step);
    };
    const auto step = std::find_if(Steps.begin(), Steps.end(), fits);
    if (step == Steps.end())
        return {false, state.direction};
    return {true, second ? step->direction : state.direction};
}

}  // namespace tessimo
