/*
 * Checks the board geometry functions against their own listing of premium squares, written out
 * square by square and numbered row by row with fifteen squares to a row. Each listed square must
 * report its kind, picture index, tooltip and both multipliers, and every other square must read
 * as plain. Further tests check the layout's three symmetries, the plain readings of squares off
 * the board, the edge classes, and the neighbour and step functions that stop at row ends and
 * board edges.
 */
#include <gtest/gtest.h>

#include <vector>

#include "core/model/boardgeometry.h"
#include "core/model/position.h"

using namespace tessimo;

namespace {

// One row per premium kind: the squares of that kind, then the picture index, tooltip, letter
// factor and word factor those squares must report. The start square doubles the word, like a
// double-word square, but has its own picture 6.
struct KindList {
    SquareKind kind;
    std::vector<int> squares;
    int picture;
    const char* tooltip;
    int letterFactor;
    int wordFactor;
};

// The premium squares as listed square by square, independent of the layout picture in the code.
const std::vector<KindList>& premiumLists()
{
    // Static, so the table is built once and the reference returned below stays valid for the
    // whole run.
    static const std::vector<KindList> lists{
        {SquareKind::DoubleLetter,
         {3, 11, 36, 38, 45, 52, 59, 93, 101, 109, 115, 123, 131, 165, 172, 179, 186, 188, 213,
          221},
         2, "Lettre compte double", 2, 1},
        {SquareKind::TripleLetter, {20, 24, 77, 80, 84, 87, 137, 140, 144, 147, 200, 204}, 3,
         "Lettre compte triple", 3, 1},
        {SquareKind::DoubleWord,
         {16, 28, 32, 42, 48, 56, 64, 70, 96, 98, 126, 128, 154, 160, 168, 176, 182, 192, 196, 208},
         4, "Mot compte double", 1, 2},
        {SquareKind::TripleWord, {0, 7, 14, 105, 119, 210, 217, 224}, 5, "Mot compte triple", 1, 3},
        {SquareKind::Start, {112}, 6, "Commencez ici.", 1, 2},
    };
    return lists;
}

}  // namespace

TEST(BoardGeometry, EveryPremiumSquareHasItsPictureTooltipAndMultipliers)
{
    // Marks each listed square, so the second loop checks only the squares that no list names.
    std::vector<bool> premium(SquareCount, false);
    for (const KindList& list : premiumLists()) {
        for (int square : list.squares) {
            SCOPED_TRACE(square);
            premium[square] = true;
            EXPECT_EQ(squareKind(square), list.kind);
            EXPECT_EQ(squareImageIndex(square), list.picture);
            EXPECT_EQ(squareTooltip(square), list.tooltip);
            EXPECT_EQ(letterMultiplier(square), list.letterFactor);
            EXPECT_EQ(wordMultiplier(square), list.wordFactor);
        }
    }
    int plain = 0;
    for (int square = 0; square < SquareCount; ++square) {
        if (premium[square])
            continue;
        SCOPED_TRACE(square);
        ++plain;
        EXPECT_EQ(squareKind(square), SquareKind::Plain);
        EXPECT_EQ(squareImageIndex(square), 1);
        EXPECT_EQ(squareTooltip(square), "");
        EXPECT_EQ(letterMultiplier(square), 1);
        EXPECT_EQ(wordMultiplier(square), 1);
    }
    // The lists name 20 + 12 + 20 + 8 + 1 = 61 squares, and 225 − 61 leaves 164. A premium square
    // missing from the lists would be checked as plain and fail on its kind.
    EXPECT_EQ(plain, 164);
}

TEST(BoardGeometry, LayoutIsSymmetricAboutTheCentreAndBothMiddleLines)
{
    for (int square = 0; square < SquareCount; ++square) {
        SCOPED_TRACE(square);
        const int row = rowOf(square);
        const int column = columnOf(square);
        // 224 − square reflects through the centre 112, so 0 pairs with 224 and 20 pairs with 204.
        EXPECT_EQ(squareKind(square), squareKind(224 - square));
        // Mirror across the middle column: square 3 (row 0, column 3) pairs with 0 × 15 + 14 − 3 =
        // 11, and both are double letters.
        EXPECT_EQ(squareKind(square), squareKind(row * 15 + 14 - column));
        // Mirror across the middle row: square 20 (row 1, column 5) pairs with 13 × 15 + 5 = 200,
        // and both are triple letters.
        EXPECT_EQ(squareKind(square), squareKind((14 - row) * 15 + column));
    }
}

TEST(BoardGeometry, SquaresOffTheBoardReadAsPlain)
{
    // Values just below 0 and at or past 225, up to the largest 16-bit signed value.
    for (int square : {-1, -15, 225, 240, 32767}) {
        SCOPED_TRACE(square);
        EXPECT_EQ(squareImageIndex(square), 1);
        EXPECT_EQ(squareTooltip(square), "");
        EXPECT_EQ(letterMultiplier(square), 1);
        EXPECT_EQ(wordMultiplier(square), 1);
        // Off the board, every neighbour lookup is empty rather than a computed square number.
        EXPECT_FALSE(leftOf(square));
        EXPECT_FALSE(rightOf(square));
        EXPECT_FALSE(above(square));
        EXPECT_FALSE(below(square));
    }
}

TEST(BoardGeometry, PositionClassesFollowTheEdges)
{
    struct Case { int square; PositionClass expected; };
    // The four corners, both ends of each edge, and interior squares right beside the edges.
    const Case cases[] = {
        {0, PositionClass::TopLeft},      {1, PositionClass::TopEdge},
        {13, PositionClass::TopEdge},     {14, PositionClass::TopRight},
        {15, PositionClass::LeftEdge},    {195, PositionClass::LeftEdge},
        {29, PositionClass::RightEdge},   {209, PositionClass::RightEdge},
        {210, PositionClass::BottomLeft}, {211, PositionClass::BottomEdge},
        {223, PositionClass::BottomEdge}, {224, PositionClass::BottomRight},
        {16, PositionClass::Interior},    {28, PositionClass::Interior},
        {112, PositionClass::Interior},   {208, PositionClass::Interior},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.square);
        EXPECT_EQ(positionClass(c.square), c.expected);
    }
    int interior = 0;
    for (int square = 0; square < SquareCount; ++square)
        interior += positionClass(square) == PositionClass::Interior;
    // Only the outer ring counts as edge: the 15 × 15 board less its border leaves 13 × 13 = 169
    // interior squares.
    EXPECT_EQ(interior, 13 * 13);
}

TEST(BoardGeometry, NeighboursNeverWrapIntoAnotherRowOrLeaveTheBoard)
{
    // Square 29 is column 14 of row 1 and 30 is column 0 of row 2, so plain ±1 arithmetic would
    // wrongly join them.
    EXPECT_FALSE(rightOf(29));     // end of row 1 does not continue into 30
    EXPECT_FALSE(leftOf(30));      // start of row 2 does not reach back to 29
    EXPECT_FALSE(above(14));
    EXPECT_FALSE(below(210));
    EXPECT_FALSE(leftOf(0));
    EXPECT_FALSE(below(224));
    EXPECT_FALSE(rightOf(224));
    EXPECT_EQ(rightOf(28), 29);
    EXPECT_EQ(leftOf(29), 28);
    EXPECT_EQ(above(15), 0);
    EXPECT_EQ(below(209), 224);
    // A vertical step is ±15: 112 − 15 = 97 and 112 + 15 = 127.
    EXPECT_EQ(above(112), 97);
    EXPECT_EQ(below(112), 127);
}

TEST(BoardGeometry, StepFromFollowsTheFourDirectionsOnly)
{
    EXPECT_EQ(stepFrom(112, -1), 111);
    EXPECT_EQ(stepFrom(112, 1), 113);
    EXPECT_EQ(stepFrom(112, -15), 97);
    EXPECT_EQ(stepFrom(112, 15), 127);
    EXPECT_FALSE(stepFrom(29, 1));
    EXPECT_FALSE(stepFrom(30, -1));
    EXPECT_FALSE(stepFrom(224, 15));
    // Offsets other than ±1 and ±15 give nothing, even when the target square exists.
    EXPECT_FALSE(stepFrom(112, 2));
    EXPECT_FALSE(stepFrom(112, 16));
}
