// Placement rules of a drop: one row left to right or one column top to bottom, the first move
// through the centre, and a skip only over a committed tile.
#include <gtest/gtest.h>

#include <cctype>
#include <ostream>
#include <string>
#include <vector>

#include "core/rules/placement.h"

namespace tessimo {
namespace {

// Checks judgePlacement case by case on a board of 15 squares to a row, where square = row × 15 +
// column and 112 is the centre. stateFor turns each PlacementCase into a fresh Position holding
// its committed tiles, the tiles laid so far this move and the direction so far. The drop square
// is then judged against that Position and the verdict compared. Cases share no state, so their
// order does not matter.
struct PlacementCase {
    std::string name;
    // The cases use 1 for the first move, where the centre rules apply, and 2 for a later move.
    int turnNumber;
    std::vector<int> committed;   // squares holding a committed tile
    std::vector<int> takenBack;   // squares dropped on earlier and empty again
    std::vector<int> laid;        // tiles of the move so far, in the order laid
    // 'H' is across and 'V' is down, as the case names show; ' ' means no direction is set yet.
    char direction;               // before the drop
    int square;                   // the drop
    bool accepted;
    // Compared only when accepted is true, so the value given in rejected cases has no effect.
    char directionAfter;
};

// GoogleTest calls this overload to print a parameter in failure messages; printing the name
// replaces a byte dump of the whole struct.
void PrintTo(const PlacementCase& c, std::ostream* out) { *out << c.name; }

// Laid squares fill move slots from index 1 in the order given, so nextSlot ends one past the last
// one: laid {111, 112} fills slots 1 and 2 and leaves nextSlot at 3.
Position stateFor(const PlacementCase& c)
{
    Position state;
    state.turnNumber = c.turnNumber;
    state.direction = c.direction;
    for (int square : c.committed)
        state.board[square] = BoardCell{'E', false};
    state.nextSlot = 1;
    for (int square : c.laid)
        state.moveSlots[state.nextSlot++] = MoveSlot{'A', square, 0, false};
    return state;
}

// 106 is row 7, column 1: it is six squares from the centre, so a seven-tile word starting there
// still reaches it, while 105 in column 0 cannot. A later tile may only go one to the right (p +
// 1) or one below (p + 15). It may skip one square only when that square holds a committed tile.
// 15 after 14 is rejected because it wraps to the next row.
const std::vector<PlacementCase> Cases{
    // First move, first tile: only where a word of up to seven tiles reaches the centre.
    {"first tile left of the centre sets across", 1, {}, {}, {}, 'V', 108, true, 'H'},
    {"first tile at the far end of the centre row", 1, {}, {}, {}, ' ', 106, true, 'H'},
    {"first tile above the centre sets down", 1, {}, {}, {}, 'H', 52, true, 'V'},
    {"first tile on row 1 of the centre column", 1, {}, {}, {}, 'H', 22, true, 'V'},
    {"first tile on the centre keeps the direction", 1, {}, {}, {}, 'V', 112, true, 'V'},
    {"first tile in column 0 cannot reach the centre", 1, {}, {}, {}, ' ', 105, false, ' '},
    {"first tile in row 0 cannot reach the centre", 1, {}, {}, {}, ' ', 7, false, ' '},
    {"first tile right of the centre", 1, {}, {}, {}, ' ', 113, false, ' '},
    {"first tile below the centre", 1, {}, {}, {}, ' ', 127, false, ' '},
    {"first tile in a corner", 1, {}, {}, {}, ' ', 0, false, ' '},
    // First move, later tiles.
    {"second tile right of the first", 1, {}, {}, {112}, ' ', 113, true, 'H'},
    {"second tile below the first", 1, {}, {}, {112}, ' ', 127, true, 'V'},
    {"second tile below a first tile that set across", 1, {}, {}, {106}, 'H', 121, true, 'V'},
    {"no skipping in the first move", 1, {}, {}, {112}, ' ', 114, false, ' '},
    {"no skipping down in the first move", 1, {}, {}, {112}, ' ', 142, false, ' '},
    {"second tile left of the first", 1, {}, {}, {112}, ' ', 111, false, ' '},
    {"third tile follows across", 1, {}, {}, {111, 112}, 'H', 113, true, 'H'},
    {"third tile cannot turn down", 1, {}, {}, {111, 112}, 'H', 127, false, 'H'},
    // Later moves.
    {"later first tile anywhere free", 2, {112}, {}, {}, 'H', 0, true, 'H'},
    {"later first tile in the last square", 2, {112}, {}, {}, 'V', 224, true, 'V'},
    {"skip over a committed tile across", 2, {51}, {}, {50}, ' ', 52, true, 'H'},
    {"no skip over a square never dropped on", 2, {}, {}, {50}, ' ', 52, false, ' '},
    {"no skip over a square taken back and empty again", 2, {112}, {51}, {50}, ' ', 52, false, ' '},
    {"skip over a committed tile down", 2, {127}, {}, {112}, ' ', 142, true, 'V'},
    {"no skip down over a square taken back", 2, {112}, {127}, {97}, ' ', 127 + 15, false, ' '},
    {"no skip of two squares", 2, {51, 52}, {}, {50}, ' ', 53, false, ' '},
    {"the next row is not the continuation of the row", 2, {112}, {}, {14}, ' ', 15, false, ' '},
    {"a skip cannot reach the next row", 2, {14}, {}, {13}, ' ', 15, false, ' '},
    {"third tile across skips a committed tile", 2, {53}, {}, {51, 52}, 'H', 54, true, 'H'},
    {"third tile across cannot go down", 2, {112}, {}, {51, 52}, 'H', 67, false, 'H'},
    {"third tile down cannot go across", 2, {112}, {}, {52, 67}, 'V', 68, false, 'V'},
    {"third tile down skips a committed tile", 2, {82}, {}, {52, 67}, 'V', 97, true, 'V'},
    {"no tile above the one before", 2, {112}, {}, {52}, ' ', 37, false, ' '},
    {"second tile after square 0 is p + 1 or p + 15 only", 2, {112}, {}, {0}, ' ', 16, false, ' '},
    {"across along the bottom row", 2, {112}, {}, {220}, ' ', 221, true, 'H'},
};

class PlacementRules : public ::testing::TestWithParam<PlacementCase> {};

TEST_P(PlacementRules, JudgesTheDrop)
{
    const PlacementCase& c = GetParam();
    // Each case is judged on its own fresh Position.
    const PlacementVerdict verdict = judgePlacement(stateFor(c), c.square);
    EXPECT_EQ(verdict.accepted, c.accepted);
    if (c.accepted) {
        EXPECT_EQ(verdict.direction, c.directionAfter);
    }
}

// GoogleTest test names allow only letters, digits and underscores, so every other character
// becomes '_': "p + 1" gives "p___1".
INSTANTIATE_TEST_SUITE_P(Cases, PlacementRules, ::testing::ValuesIn(Cases),
                         [](const ::testing::TestParamInfo<PlacementCase>& info) {
                             std::string name;
                             for (char c : info.param.name)
                                 name += std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
                             return name;
                         });

}  // namespace
}  // namespace tessimo
