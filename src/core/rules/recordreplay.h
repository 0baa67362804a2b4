// A past position rebuilt from a game's record alone: the board, the racks as shown, the
// scores, whose turn and in which phase, and what the bag still holds. The word files are not
// read: the record is taken as it was played.
#pragma once

#include <array>
#include <cstddef>
#include <limits>

#include "core/model/gamerecord.h"
#include "core/model/position.h"

namespace tessimo {

// The position after the record's first `entryCount` entries (all of them by default), taken
// between two actions. The record keeps the bag's tiles, not their buttons: they lie on the
// lowest buttons, in letter-table order. The placement's working direction is that of the
// last move of two tiles or more (a move laid and taken back since may have changed it).
Position rebuildPosition(const GameRecord& record,
                         std::size_t entryCount = std::numeric_limits<std::size_t>::max());

// How many tiles of each kind (letter-table order) the bag still holds.
std::array<int, KindCount> bagCounts(const Position& position);

}  // namespace tessimo
