// Board geometry: numbering, neighbours, position classes and the premium layout.
#pragma once

#include <optional>
#include <string_view>

#include "core/model/position.h"

namespace tessimo {

enum class PositionClass {
    TopLeft, TopEdge, TopRight, LeftEdge, RightEdge, BottomLeft, BottomEdge, BottomRight, Interior
};

enum class SquareKind { Plain, DoubleLetter, TripleLetter, DoubleWord, TripleWord, Start };

PositionClass positionClass(int square);
SquareKind squareKind(int square);

// Picture position 1..6 in the square picture list ("vert", "lcd", "lct", "mcd", "mct", "cntr");
// 1 for plain squares and for anything outside 0..224.
int squareImageIndex(int square);

// Tooltip drawn on a square of that kind ("" for a plain square).
std::string_view squareTooltip(int square);

// Letter and word multipliers of a square (the start square doubles the word).
int letterMultiplier(int square);
int wordMultiplier(int square);

// Neighbours that lie on the board (no wrap from column 14 to the next row). Inline: the move
// search reads thousands of moves, each walking its words square by square.
inline std::optional<int> leftOf(int square)
{
    if (square < 0 || square >= SquareCount || columnOf(square) == 0)
        return std::nullopt;
    return square - 1;
}

inline std::optional<int> rightOf(int square)
{
    if (square < 0 || square >= SquareCount || columnOf(square) == BoardSize - 1)
        return std::nullopt;
    return square + 1;
}

inline std::optional<int> above(int square)
{
    if (square < 0 || square >= SquareCount || rowOf(square) == 0)
        return std::nullopt;
    return square - BoardSize;
}

inline std::optional<int> below(int square)
{
    if (square < 0 || square >= SquareCount || rowOf(square) == BoardSize - 1)
        return std::nullopt;
    return square + BoardSize;
}

// The neighbour one step away: step -1 left, +1 right, -15 above, +15 below; none for any
// other step or off the board.
inline std::optional<int> stepFrom(int square, int step)
{
    switch (step) {
    case -1: return leftOf(square);
    case 1: return rightOf(square);
    case -BoardSize: return above(square);
    case BoardSize: return below(square);
    default: return std::nullopt;
    }
}

}  // namespace tessimo
