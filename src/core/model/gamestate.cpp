/*
 * Resets only the board, drop marks and slot joker flags; counters, bag and players stay as they
 * were.
 */
#include "core/model/gamestate.h"

namespace tessimo {

void GameState::resetBoardState()
{
    dropMark.fill(-1);
    for (BoardCell& cell : board)
        cell = BoardCell{};
    for (MoveSlot& slot : moveSlots)
        slot.isJoker = false;
}

}  // namespace tessimo
