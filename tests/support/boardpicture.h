// Test fixture: a game state from a 15-line picture of the board. '.' is a free square, an
// upper-case letter a committed tile, a lower-case letter a tile laid this move; laid tiles go
// into the move slots in reading order (left to right, top to bottom), as placement lays them.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <string_view>
#include <vector>

#include "core/model/position.h"

namespace tessimo::testing {

using BoardPicture = std::array<std::string_view, BoardSize>;

// turnNumber 1 reads the picture as a first move. Squares listed in jokers hold jokers laid
// as the letter shown.
inline Position stateFromPicture(const BoardPicture& rows, int turnNumber = 2,
                                  const std::vector<int>& jokers = {})
{
    Position state;
    state.turnNumber = turnNumber;
    state.nextSlot = 1;
    for (int row = 0; row < BoardSize; ++row) {
        EXPECT_EQ(rows[row].size(), std::size_t(BoardSize)) << "row " << row;
        for (int column = 0; column < BoardSize && column < int(rows[row].size()); ++column) {
            const int square = row * BoardSize + column;
            const char mark = rows[row][column];
            if (std::isupper(static_cast<unsigned char>(mark))) {
                state.board[square] = {mark, false};
            } else if (std::islower(static_cast<unsigned char>(mark))) {
                MoveSlot& slot = state.moveSlots[state.nextSlot++];
                slot.letter = char(std::toupper(static_cast<unsigned char>(mark)));
                slot.cell = square;
                slot.rackIndex = state.nextSlot - 2;
                slot.isJoker = std::find(jokers.begin(), jokers.end(), square) != jokers.end();
            }
        }
    }
    // A second tile in the first tile's row makes an across move, otherwise a down move.
    if (state.nextSlot > 2) {
        const bool sameRow = rowOf(state.moveSlots[1].cell) == rowOf(state.moveSlots[2].cell);
        state.direction = sameRow ? 'H' : 'V';
    }
    return state;
}

}  // namespace tessimo::testing
