// Words of an across or down move: the main word completed at both ends, looked up first,
// then the cross word of each laid tile in the order the tiles were laid.
#include "core/rules/wordcollection.h"

#include <algorithm>
#include <array>

#include "core/model/boardgeometry.h"

namespace tessimo {

namespace {

// Sides a variant visits. Before means left (across) or above (down) for the main word, and
// above (across) or left (down) for cross words; their letters go in front of the word.
struct CollectionVariant {
    bool mainBefore;
    bool crossBefore;
    bool crossAfter;
    bool loneMainWordCommits;   // a move without cross words commits by its main word's look-up
};

constexpr CollectionVariant AcrossTopLeft{false, false, true, false};
constexpr CollectionVariant AcrossTopEdge{true, false, true, false};
constexpr CollectionVariant AcrossLeftEdge{false, true, true, false};
constexpr CollectionVariant AcrossBottomLeft{false, true, false, false};
constexpr CollectionVariant AcrossBottomEdge{true, true, false, false};
constexpr CollectionVariant AcrossInterior{true, true, true, true};
constexpr CollectionVariant DownTopLeft{false, false, true, false};
constexpr CollectionVariant DownTopEdge{false, true, true, false};
constexpr CollectionVariant DownTopRight{false, true, false, false};
constexpr CollectionVariant DownLeftEdge{true, false, true, false};
constexpr CollectionVariant DownRightEdge{true, true, false, false};
constexpr CollectionVariant DownInterior{true, true, true, false};

static_assert(int(PositionClass::Interior) == 8, "tables below follow PositionClass order");

// By the first tile's class, in PositionClass order: TopLeft, TopEdge, TopRight, LeftEdge,
// RightEdge, BottomLeft, BottomEdge, BottomRight, Interior. A move starting in the right
// column (across) or on the bottom row (down) cannot be laid; it goes to the interior variant.
constexpr std::array<CollectionVariant, 9> AcrossByClass{
    AcrossTopLeft, AcrossTopEdge, AcrossInterior, AcrossLeftEdge, AcrossInterior,
    AcrossBottomLeft, AcrossBottomEdge, AcrossInterior, AcrossInterior};
constexpr std::array<CollectionVariant, 9> DownByClass{
    DownTopLeft, DownTopEdge, DownTopRight, DownLeftEdge, DownRightEdge,
    DownInterior, DownInterior, DownInterior, DownInterior};

LineSides crossSides(const CollectionVariant& variant, int square, int crossStep)
{
    return lineSides(square, variant.crossBefore, variant.crossAfter, crossStep);
}

}  // namespace

void collectAcrossOrDown(WordReader& reader, char direction)
{
    const std::vector<MoveSlot>& tiles = reader.tiles();
    if (tiles.empty())
        return;
    const bool across = direction == 'H';
    const int step = across ? 1 : BoardSize;
    const int crossStep = across ? BoardSize : 1;
    const auto& byClass = across ? AcrossByClass : DownByClass;
    const CollectionVariant& variant = byClass[int(positionClass(tiles.front().cell))];

    if (variant.mainBefore)
        reader.collectRun(stepFrom(tiles.front().cell, -step), -step);
    reader.collectRun(stepFrom(tiles.back().cell, step), step);

    const bool anyCrossWord = std::any_of(tiles.begin(), tiles.end(), [&](const MoveSlot& tile) {
        return reader.formsWord(crossSides(variant, tile.cell, crossStep));
    });
    if (variant.loneMainWordCommits && !anyCrossWord) {
        reader.lookUp(false);
        return;
    }
    reader.lookUp(true);
    // A tile with neither cross side committed forms no cross word and is not scored again.
    for (const MoveSlot& tile : tiles) {
        const LineSides sides = crossSides(variant, tile.cell, crossStep);
        if (reader.formsWord(sides))
            reader.readTileWord(tile, sides, crossStep, true);
    }
}

}  // namespace tessimo
