// Where a tile dragged from a rack may be dropped: the placement rules of a move, laid from left
// to right along a row or from top to bottom down a column.
#pragma once

#include "core/model/position.h"

namespace tessimo {

struct PlacementVerdict {
    bool accepted = false;
    char direction = ' ';   // the move's direction after the drop ('H', 'V', or as it was)
};

// Judges a drop on a free square (its tag "."), from turnNumber, nextSlot, the move slots,
// direction and the committed board. Only a committed square may be skipped: a square that was
// dropped on and taken back is empty again and would leave a blank inside the word.
PlacementVerdict judgePlacement(const Position& state, int square);

}  // namespace tessimo
