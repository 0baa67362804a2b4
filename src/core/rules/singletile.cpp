// Words of a later move of one tile: its horizontal word, then its vertical word. The corner,
// edge and interior variants differ in how the last word leads to the commit.
#include <array>

#include "core/model/boardgeometry.h"
#include "core/rules/wordcollection.h"

namespace tessimo {

namespace {

struct SingleVariant {
    bool left, right, above, below;   // sides visited
    bool loneHorizontalCommits;       // a horizontal word without a vertical one commits the move
    bool verticalCommits;             // the vertical word commits the move
};

static_assert(int(PositionClass::Interior) == 8, "tables below follow PositionClass order");

// In PositionClass order. Corners commit by the vertical word, or after the checks without
// one; edges always commit after the checks; an interior tile commits by its last word.
constexpr std::array<SingleVariant, 9> SingleByClass{{
    {false, true, false, true, false, true},   // top-left corner
    {true, true, false, true, false, false},   // top edge
    {true, false, false, true, false, true},   // top-right corner
    {false, true, true, true, false, false},   // left edge
    {true, false, true, true, false, false},   // right edge
    {false, true, true, false, false, true},   // bottom-left corner
    {true, true, true, false, false, false},   // bottom edge
    {true, false, true, false, false, true},   // bottom-right corner
    {true, true, true, true, true, true},      // interior
}};

}  // namespace

void collectSingle(WordReader& reader)
{
    const std::vector<MoveSlot>& tiles = reader.tiles();
    if (tiles.empty())
        return;
    const MoveSlot& tile = tiles.front();
    const SingleVariant& variant = SingleByClass[int(positionClass(tile.cell))];
    const LineSides horizontal = lineSides(tile.cell, variant.left, variant.right, 1);
    const LineSides vertical = lineSides(tile.cell, variant.above, variant.below, BoardSize);
    const bool verticalWord = reader.formsWord(vertical);

    if (reader.formsWord(horizontal))
        reader.readTileWord(tile, horizontal, 1, !(variant.loneHorizontalCommits && !verticalWord));
    if (verticalWord)
        reader.readTileWord(tile, vertical, BoardSize, !variant.verticalCommits);
}

}  // namespace tessimo
