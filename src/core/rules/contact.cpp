// The contact rule: the first move covers the centre, every later move touches a committed
// tile orthogonally. Tiles lie in one row or column with at most one committed square
// skipped between two of them, so testing every laid tile's four neighbours is the whole rule;
// a committed square between two laid tiles is a neighbour of both.
#include <algorithm>

#include "core/model/boardgeometry.h"
#include "core/rules/moveplan.h"
#include "core/rules/wordreader.h"

namespace tessimo {

namespace {

bool touchesCommitted(const Position& state, int square)
{
    return isCommitted(state, leftOf(square)) || isCommitted(state, rightOf(square))
        || isCommitted(state, above(square)) || isCommitted(state, below(square));
}

}  // namespace

bool checkContact(const Position& state, const std::array<char, 7>& rackTags)
{
    const bool tileLeftRack = std::find(rackTags.begin(), rackTags.end(), '.') != rackTags.end();
    const std::vector<MoveSlot> tiles = laidTiles(state);
    if (!tileLeftRack || state.nextSlot <= 1 || tiles.empty())
        return false;
    if (state.turnNumber < 2) {
        return std::any_of(tiles.begin(), tiles.end(),
                           [](const MoveSlot& tile) { return tile.cell == CentreSquare; });
    }
    return std::any_of(tiles.begin(), tiles.end(), [&](const MoveSlot& tile) {
        return touchesCommitted(state, tile.cell);
    });
}

}  // namespace tessimo
