#include "core/model/boardgeometry.h"

#include <array>

#include "core/model/position.h"

namespace tessimo {

namespace {

// The one premium layout, for drawing and for scoring alike.
// T word x3, W word x2, L letter x3, D letter x2, S the start square, '.' plain.
constexpr std::array<std::string_view, BoardSize> Layout{{
    "T..D...T...D..T",
    ".W...L...L...W.",
    "..W...D.D...W..",
    "D..W...D...W..D",
    "....W.....W....",
    "..L..L...L..L..",
    "...D..W.W..D...",
    "T...D..S..D...T",
    "...D..W.W..D...",
    "..L..L...L..L..",
    "....W.....W....",
    "D..W...D...W..D",
    "..W...D.D...W..",
    ".W...L...L...W.",
    "T..D...T...D..T",
}};

struct KindInfo {
    char mark;
    SquareKind kind;
    int picture;              // position in the square picture list
    std::string_view tooltip;
    int letterFactor;
    int wordFactor;
};

constexpr std::array<KindInfo, 6> Kinds{{
    {'.', SquareKind::Plain, 1, "", 1, 1},
    {'D', SquareKind::DoubleLetter, 2, "Lettre compte double", 2, 1},
    {'L', SquareKind::TripleLetter, 3, "Lettre compte triple", 3, 1},
    {'W', SquareKind::DoubleWord, 4, "Mot compte double", 1, 2},
    {'T', SquareKind::TripleWord, 5, "Mot compte triple", 1, 3},
    {'S', SquareKind::Start, 6, "Commencez ici.", 1, 2},
}};

bool onBoard(int square) { return square >= 0 && square < SquareCount; }

// Squares off the board read as plain, so no caller can index outside the layout.
const KindInfo& infoOf(int square)
{
    if (!onBoard(square))
        return Kinds[0];
    const char mark = Layout[rowOf(square)][columnOf(square)];
    for (const KindInfo& info : Kinds) {
        if (info.mark == mark)
            return info;
    }
    return Kinds[0];
}

}  // namespace

PositionClass positionClass(int square)
{
    // Rows and columns split into first, middle and last; the class follows from the pair.
    static constexpr PositionClass Classes[3][3] = {
        {PositionClass::TopLeft, PositionClass::TopEdge, PositionClass::TopRight},
        {PositionClass::LeftEdge, PositionClass::Interior, PositionClass::RightEdge},
        {PositionClass::BottomLeft, PositionClass::BottomEdge, PositionClass::BottomRight},
    };
    if (!onBoard(square))
        return PositionClass::Interior;
    const auto band = [](int line) { return line == 0 ? 0 : line == BoardSize - 1 ? 2 : 1; };
    return Classes[band(rowOf(square))][band(columnOf(square))];
}

SquareKind squareKind(int square) { return infoOf(square).kind; }

int squareImageIndex(int square) { return infoOf(square).picture; }

std::string_view squareTooltip(int square) { return infoOf(square).tooltip; }

int letterMultiplier(int square) { return infoOf(square).letterFactor; }

int wordMultiplier(int square) { return infoOf(square).wordFactor; }

}  // namespace tessimo
