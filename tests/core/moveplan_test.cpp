#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "support/boardpicture.h"
#include "core/rules/moveplan.h"

using namespace tessimo;
using tessimo::testing::BoardPicture;
using tessimo::testing::stateFromPicture;

// Premium layout, for working out the expected points (T word x3, W word x2, L letter x3,
// D letter x2, S start = word x2):
//   row 0  T..D...T...D..T      row 8  ...D..W.W..D...
//   row 1  .W...L...L...W.      row 9  ..L..L...L..L..
//   row 2  ..W...D.D...W..      row 10 ....W.....W....
//   row 3  D..W...D...W..D      row 11 D..W...D...W..D
//   row 4  ....W.....W....      row 12 ..W...D.D...W..
//   row 5  ..L..L...L..L..      row 13 .W...L...L...W.
//   row 6  ...D..W.W..D...      row 14 T..D...T...D..T
//   row 7  T...D..S..D...T
// Points: A E I L N O R S T U 1, D G M 2, B C P 3, F H V 4, J Q 8, K W X Y Z 10.

namespace {

// One look-up as "WORD points x factor more|last".
std::string describe(const WordCheck& check)
{
    std::ostringstream out;
    out << check.word << ' ' << check.wordPoints << 'x' << check.wordFactor << ' '
        << (check.moreWords ? "more" : "last");
    return out.str();
}

std::vector<std::string> describe(const MovePlan& plan)
{
    std::vector<std::string> lines;
    for (const WordCheck& check : plan.checks)
        lines.push_back(describe(check));
    return lines;
}

constexpr CommitPath ByLast = CommitPath::CommitMove;
constexpr CommitPath AfterChecks = CommitPath::CommitAfterChecks;

struct PlanCase {
    const char* name;
    BoardPicture board;
    std::vector<std::string> lookUps;
    CommitPath commit;
    int turnNumber = 2;
    std::vector<int> jokers = {};
};

void expectPlan(const PlanCase& c)
{
    SCOPED_TRACE(c.name);
    const MovePlan plan = readMove(stateFromPicture(c.board, c.turnNumber, c.jokers));
    EXPECT_EQ(describe(plan), c.lookUps);
    EXPECT_EQ(plan.commit, c.commit);
}

const PlanCase FirstMoves[] = {
    // C on 109 (letter x2) 6 + H 4 + A 1 + T 1 on the centre = 12, word x2.
    {"first move across, centre doubles the word",
     {"...............", "...............", "...............", "...............",
      "...............", "...............", "...............", "....chat.......",
      "...............", "...............", "...............", "...............",
      "...............", "...............", "..............."},
     {"CHAT 12x2 last"}, ByLast, 1},
    // L on the centre 1 + E on 127 (plain) 1.
    {"first move down from the centre",
     {"...............", "...............", "...............", "...............",
      "...............", "...............", "...............", ".......l.......",
      ".......e.......", "...............", "...............", "...............",
      "...............", "...............", "..............."},
     {"LE 2x2 last"}, ByLast, 1},
    // A joker laid as K scores as K: K on 109 (letter x2) 20 + I 1 + W 10 + I 1, centre doubles.
    {"first move with a joker laid as K",
     {"...............", "...............", "...............", "...............",
      "...............", "...............", "...............", "....kiwi.......",
      "...............", "...............", "...............", "...............",
      "...............", "...............", "..............."},
     {"KIWI 32x2 last"}, ByLast, 1, {109}},
};

const PlanCase AcrossMoves[] = {
    // Seven tiles over a committed O on 3: R on 0 and E on 7 (word x3 each) 1 + 1, E 1, C 3,
    // O plain 1 (its letter-double square is not earned), U 1, V 4, R 1 = 13, x9.
    {"seven tiles across the top row covering two word-triple squares",
     {"recOuvre.......", "...............", "...............", "...............",
      "...............", "...............", "...............", "...............",
      "...............", "...............", "...............", "...............",
      "...............", "...............", "..............."},
     {"RECOUVRE 13x9 more"}, AfterChecks},
    // Main: L on 0 (word x3) 1 + E 1 + S 1 = 3, x3. Cross of 0: L 1 + A 1, x3; 1 has nothing below.
    {"across from the top-left corner",
     {"leS............", "A..............", "...............", "...............",
      "...............", "...............", "...............", "...............",
      "...............", "...............", "...............", "...............",
      "...............", "...............", "..............."},
     {"LES 3x3 more", "LA 2x3 more"}, AfterChecks},
    // Main: B 3 + O on 3 (letter x2) 2 + N 1. Cross of 4: N 1 + U 1.
    {"across on the top edge with a left extension",
     {"..Bon..........", "....U..........", "...............", "...............",
      "...............", "...............", "...............", "...............",
      "...............", "...............", "...............", "...............",
      "...............", "...............", "..............."},
     {"BON 6x1 more", "NU 2x1 more"}, AfterChecks},
    // Main stops at the edge: A 1 + I 1 + S (committed, plain) 1; 15 is never read.
    {"across on the top edge stops after square 14",
     {"............aiS", "X..............", "...............", "...............",
      "...............", "...............", "...............", "...............",
      "...............", "...............", "...............", "...............",
      "...............", "...............", "..............."},
     {"AIS 3x1 more"}, AfterChecks},
    // Same shape as the interior gap move, on the top edge: T 1 + A (gap, plain) 1 + S on 3
    // (letter x2) 2; the lone main word is looked up with more words and committed after.
    {"across on the top edge whose only contact is the gap",
     {".tAs...........", "...............", "...............", "...............",
      "...............", "...............", "...............", "...............",
      "...............", "...............", "...............", "...............",
      "...............", "...............", "..............."},
     {"TAS 4x1 more"}, AfterChecks},
    // Main: E on 45 (letter x2) 2 + T 1 + S 1. Cross of 45: R 1 + E 2 + A 1; of 46: T 1 + U 1.
    // X on 44 ends the row above and is not the left of 45.
    {"across from the left edge with cross words above and below",
     {"...............", "...............", "R.............X", "etS............",
      "AU.............", "...............", "...............", "...............",
      "...............", "...............", "...............", "...............",
      "...............", "...............", "..............."},
     {"ETS 4x1 more", "REA 4x1 more", "TU 2x1 more"}, AfterChecks},
    // Main: O on 210 (word x3) 1 + S 1 + A 1 = 3, x3. Cross of 210: E 1 + O 1, x3.
    {"across from the bottom-left corner",
     {"...............", "...............", "...............", "...............",
      "...............", "...............", "...............", "...............",
      "...............", "...............", "...............", "...............",
      "...............", "E.............Z", "osA............"},
     {"OSA 3x3 more", "EO 2x3 more"}, AfterChecks},
    // Main: R 1 + U 1 + E on 217 (word x3) 1 + S 1 = 4, x3. Cross of 217: I 1 + E 1, x3.
    {"across on the bottom edge with a left extension",
     {"...............", "...............", "...............", "...............",
      "...............", "...............", "...............", "...............",
      "...............", "...............", "...............", "...............",
      "...............", ".......I.......", ".....Rues......"},
     {"RUES 4x3 more", "IE 2x3 more"}, AfterChecks},
    // T on 96 and S on 98 (both word x2) 1 + 1, A in the gap plain 1: 3, x4; no cross word,
    // so the main word is the last look-up.
    {"interior across move whose only contact is the gap",
     {"...............", "...............", "...............", "...............",
      "...............", "...............", "......tAs......", "...............",
      "...............", "...............", "...............", "...............",
      "...............", "...............", "..............."},
     {"TAS 3x4 last"}, ByLast},
    // R 1 + A 1 + M 2 + E on 109 (letter x2) 2 + S 1 = 7.
    {"interior across move extended on both sides",
     {"...............", "...............", "...............", "...............",
      "...............", "...............", "...............", ".RameS.........",
      "...............", "...............", "...............", "...............",
      "...............", "...............", "..............."},
     {"RAMES 7x1 last"}, ByLast},
    // Main: X on 77 (letter x3) 30 + I 1. Cross of 77: A 1 + X 30 + E 1; cross of 78: I 1 +
    // L on 93 (committed, so plain) 1.
    {"interior across move with cross words on a letter-triple square",
     {"...............", "...............", "...............", "...............",
      "..A............", "..xi...........", "..EL...........", "...............",
      "...............", "...............", "...............", "...............",
      "...............", "...............", "..............."},
     {"XI 31x1 more", "AXE 32x1 more", "IL 2x1 more"}, AfterChecks},
    // Main: T 1 + E 1 + T on 119 (word x3) 1, x3; 120 starts the next row and is not read.
    {"interior across move ending in the right column",
     {"...............", "...............", "...............", "...............",
      "...............", "...............", "...............", "............Tet",
      "X..............", "...............", "...............", "...............",
      "...............", "...............", "..............."},
     {"TET 3x3 last"}, ByLast},
    // Seven tiles: R E T I N A 1 each + S on 172 (letter x2) 2 = 8, x2 for 168. Cross of 166:
    // O 1 + R 1. The commit adds the 50 points.
    {"seven tiles across with one cross word",
     {"...............", "...............", "...............", "...............",
      "...............", "...............", "...............", "...............",
      "...............", "...............", ".O.............", ".retinas.......",
      "...............", "...............", "..............."},
     {"RETINAS 8x2 more", "OR 2x1 more"}, AfterChecks},
};

const PlanCase DownMoves[] = {
    // Main: O on 0 (word x3) 1 + S 1 + E 1, x3. Cross of 0: O 1 + N 1, x3.
    {"down from the top-left corner",
     {"oN.............", "s..............", "E..............", "...............",
      "...............", "...............", "...............", "...............",
      "...............", "...............", "...............", "...............",
      "...............", "...............", "..............."},
     {"OSE 3x3 more", "ON 2x3 more"}, AfterChecks},
    // Main: L on 7 (word x3) 1 + A 1 + S 1, x3. Cross of 7: E 1 + L 1, x3; of 22: P 3 + A 1 + C 3.
    {"down from the top edge with cross words on both sides",
     {"......El.......", "......PaC......", ".......S.......", "...............",
      "...............", "...............", "...............", "...............",
      "...............", "...............", "...............", "...............",
      "...............", "...............", "..............."},
     {"LAS 3x3 more", "EL 2x3 more", "PAC 7x1 more"}, AfterChecks},
    // Main: O on 14 (word x3) 1 + N 1 + S 1, x3. Cross of 29: I (committed on 28) 1 + N 1;
    // Z on 30 starts the next row and is not the right of 29.
    {"down from the top-right corner",
     {"..............o", ".............In", "Z.............S", "...............",
      "...............", "...............", "...............", "...............",
      "...............", "...............", "...............", "...............",
      "...............", "...............", "..............."},
     {"ONS 3x3 more", "IN 2x1 more"}, AfterChecks},
    // Main: R 1 + E on 45 (letter x2) 2 + T 1. Cross of 60: T 1 + A 1. X on 44 and on 59 end
    // the rows above and are not the left of 45 or 60.
    {"down from the left edge with an upper extension",
     {"...............", "...............", "R.............X", "e.............X",
      "tA.............", "...............", "...............", "...............",
      "...............", "...............", "...............", "...............",
      "...............", "...............", "..............."},
     {"RET 4x1 more", "TA 2x1 more"}, AfterChecks},
    // Main: M 2 + A on 119 (word x3) 1 + I 1 + S 1 = 5, x3. Cross of 134: B 3 + I 1. Q on 135
    // starts the next row and is not the right of 134.
    {"down from the right edge extended both ways",
     {"...............", "...............", "...............", "...............",
      "...............", "...............", "..............M", "..............a",
      ".............Bi", "Q.............S", "...............", "...............",
      "...............", "...............", "..............."},
     {"MAIS 5x3 more", "BI 4x1 more"}, AfterChecks},
    // Main: R on 179 (letter x2) 2 + U 1 + E 1 + S on 224 1; the walk stops at 224.
    {"down the right column extended to square 224",
     {"...............", "...............", "...............", "...............",
      "...............", "...............", "...............", "...............",
      "...............", "...............", "...............", "..............r",
      "..............u", "..............E", "..............S"},
     {"RUES 5x1 more"}, AfterChecks},
    // T 1 + A in the gap 1 + S 1: unlike the across interior move, the lone main word of a
    // down move is looked up with more words and committed after the checks.
    {"interior down move whose only contact is the gap",
     {"...............", "...............", "...............", "...............",
      "...............", "...............", ".......t.......", ".......A.......",
      ".......s.......", "...............", "...............", "...............",
      "...............", "...............", "..............."},
     {"TAS 3x1 more"}, AfterChecks},
    // Main: K on 80 (letter x3) 30 + A 1. Cross of 80: S 1 + K 30 + I 1; of 95: L 1 + A 1.
    {"interior down move with cross words on a letter-triple square",
     {"...............", "...............", "...............", "...............",
      "...............", "....SkI........", "....La.........", "...............",
      "...............", "...............", "...............", "...............",
      "...............", "...............", "..............."},
     {"KA 31x1 more", "SKI 32x1 more", "LA 2x1 more"}, AfterChecks},
};

const PlanCase SingleTiles[] = {
    // 0 is word x3: O 1 + N 1, x3, then O 1 + U 1, x3, the last.
    {"single tile in the top-left corner with both words",
     {"oN.............", "U..............", "...............", "...............",
      "...............", "...............", "...............", "...............",
      "...............", "...............", "...............", "...............",
      "...............", "...............", "..............."},
     {"ON 2x3 more", "OU 2x3 last"}, ByLast},
    {"single tile in the top-left corner, horizontal word only",
     {"oN.............", "...............", "...............", "...............",
      "...............", "...............", "...............", "...............",
      "...............", "...............", "...............", "...............",
      "...............", "...............", "..............."},
     {"ON 2x3 more"}, AfterChecks},
    {"single tile in the top-left corner, vertical word only",
     {"o..............", "U..............", "...............", "...............",
      "...............", "...............", "...............", "...............",
      "...............", "...............", "...............", "...............",
      "...............", "...............", "..............."},
     {"OU 2x3 last"}, ByLast},
    // U on 7 (word x3) 1 + N 1 + E 1, x3: tripled once.
    {"single tile on a top-edge word-triple square, vertical word only",
     {".......u.......", ".......N.......", ".......E.......", "...............",
      "...............", "...............", "...............", "...............",
      "...............", "...............", "...............", "...............",
      "...............", "...............", "..............."},
     {"UNE 3x3 more"}, AfterChecks},
    // O on 3 (letter x2) 2: B 3 + 2 + N 1, then 2 + A 1.
    {"single tile on the top edge with both words",
     {"..BoN..........", "...A...........", "...............", "...............",
      "...............", "...............", "...............", "...............",
      "...............", "...............", "...............", "...............",
      "...............", "...............", "..............."},
     {"BON 6x1 more", "OA 3x1 more"}, AfterChecks},
    // S on 14 (word x3) 1 + O 1 + N 1, x3, read top to bottom.
    {"single tile in the top-right corner, vertical word only",
     {"..............s", "..............O", "..............N", "...............",
      "...............", "...............", "...............", "...............",
      "...............", "...............", "...............", "...............",
      "...............", "...............", "..............."},
     {"SON 3x3 last"}, ByLast},
    {"single tile in the top-right corner, horizontal word only",
     {".............Es", "...............", "...............", "...............",
      "...............", "...............", "...............", "...............",
      "...............", "...............", "...............", "...............",
      "...............", "...............", "..............."},
     {"ES 2x3 more"}, AfterChecks},
    // U on 105 (word x3): U 1 + N 1, x3; E 1 + U 1 + T 1, x3. X on 104 is not the left of 105.
    {"single tile on the left edge with both words",
     {"...............", "...............", "...............", "...............",
      "...............", "...............", "E.............X", "uN.............",
      "T..............", "...............", "...............", "...............",
      "...............", "...............", "..............."},
     {"UN 2x3 more", "EUT 3x3 more"}, AfterChecks},
    // S on 59 (letter x2) 2: E 1 + 2, then T 1 + 2. Z on 60 is not the right of 59.
    {"single tile on the right edge with both words",
     {"...............", "...............", "..............T", ".............Es",
      "Z..............", "...............", "...............", "...............",
      "...............", "...............", "...............", "...............",
      "...............", "...............", "..............."},
     {"ES 3x1 more", "TS 3x1 more"}, AfterChecks},
    // E on 210 (word x3): E 1 + A 1, x3, then L 1 + E 1, x3, the last.
    {"single tile in the bottom-left corner with both words",
     {"...............", "...............", "...............", "...............",
      "...............", "...............", "...............", "...............",
      "...............", "...............", "...............", "...............",
      "...............", "L..............", "eA............."},
     {"EA 2x3 more", "LE 2x3 last"}, ByLast},
    // M 2 + A 1; X on 209 ends the row above and is not read.
    {"single tile on the bottom edge beside the corner",
     {"...............", "...............", "...............", "...............",
      "...............", "...............", "...............", "...............",
      "...............", "...............", "...............", "...............",
      "...............", "..............X", "Ma............."},
     {"MA 3x1 more"}, AfterChecks},
    // T on 224 (word x3): E 1 + T 1, x3.
    {"single tile in the bottom-right corner, horizontal word only",
     {"...............", "...............", "...............", "...............",
      "...............", "...............", "...............", "...............",
      "...............", "...............", "...............", "...............",
      "...............", "...............", ".............Et"},
     {"ET 2x3 more"}, AfterChecks},
    {"single tile in the bottom-right corner, vertical word only",
     {"...............", "...............", "...............", "...............",
      "...............", "...............", "...............", "...............",
      "...............", "...............", "...............", "...............",
      "...............", "..............E", "..............t"},
     {"ET 2x3 last"}, ByLast},
    // A on 137 (letter x3) 3: L 1 + 3.
    {"interior single tile with a left word only",
     {"...............", "...............", "...............", "...............",
      "...............", "...............", "...............", "...............",
      "...............", ".La............", "...............", "...............",
      "...............", "...............", "..............."},
     {"LA 4x1 last"}, ByLast},
    // L 1 + A 3 + C 3, looked up once, after the right letters.
    {"interior single tile between left and right letters",
     {"...............", "...............", "...............", "...............",
      "...............", "...............", "...............", "...............",
      "...............", ".LaC...........", "...............", "...............",
      "...............", "...............", "..............."},
     {"LAC 7x1 last"}, ByLast},
    // L 1 + A 3, then A 3 + S 1: the tile's premium counts in both words.
    {"interior single tile with letters on its left and below",
     {"...............", "...............", "...............", "...............",
      "...............", "...............", "...............", "...............",
      "...............", ".La............", "..S............", "...............",
      "...............", "...............", "..............."},
     {"LA 4x1 more", "AS 4x1 last"}, ByLast},
    // O on 98 (word x2): O 1 + N 1, x2; B 3 + O 1, x2.
    {"interior single tile with letters on its right and above",
     {"...............", "...............", "...............", "...............",
      "...............", "........B......", "........oN.....", "...............",
      "...............", "...............", "...............", "...............",
      "...............", "...............", "..............."},
     {"ON 2x2 more", "BO 4x2 last"}, ByLast},
    // R 1 + O 1 + S 1, x2.
    {"interior single tile between upper and lower letters",
     {"...............", "...............", "...............", "...............",
      "...............", "........R......", "........o......", "........S......",
      "...............", "...............", "...............", "...............",
      "...............", "...............", "..............."},
     {"ROS 3x2 last"}, ByLast},
    // M 2 + O 1 + T 1, x2; R 1 + O 1 + S 1, x2.
    {"interior single tile with letters on all four sides",
     {"...............", "...............", "...............", "...............",
      "...............", "........R......", ".......MoT.....", "........S......",
      "...............", "...............", "...............", "...............",
      "...............", "...............", "..............."},
     {"MOT 4x2 more", "ROS 3x2 last"}, ByLast},
    // A joker laid as K on 36 (letter x2) scores 20: S 1 + 20 + I 1.
    {"interior single joker laid as K on a letter-double square",
     {"...............", "...............", ".....SkI.......", "...............",
      "...............", "...............", "...............", "...............",
      "...............", "...............", "...............", "...............",
      "...............", "...............", "..............."},
     {"SKI 22x1 last"}, ByLast, 2, {36}},
};

}  // namespace

TEST(MovePlan, FirstMoveIsOneWordCommittedByItsLookUp)
{
    for (const PlanCase& c : FirstMoves)
        expectPlan(c);
}

TEST(MovePlan, AcrossVariantsByFirstTilePosition)
{
    for (const PlanCase& c : AcrossMoves)
        expectPlan(c);
}

TEST(MovePlan, DownVariantsByFirstTilePosition)
{
    for (const PlanCase& c : DownMoves)
        expectPlan(c);
}

TEST(MovePlan, SingleTileVariantsByPosition)
{
    for (const PlanCase& c : SingleTiles)
        expectPlan(c);
}

TEST(MovePlan, FreeGapReadsAsABlankWorthNothing)
{
    // A tile taken back from 97 leaves it free between the two tiles: T 1 + blank 0 + S 1,
    // x4 for the two word-double squares 96 and 98.
    const BoardPicture board{
        "...............", "...............", "...............", "...............",
        "...............", "...............", "......t.s......", "...............",
        "...............", "...............", "...............", "...............",
        "...............", "...............", "..............."};
    EXPECT_EQ(describe(readMove(stateFromPicture(board))),
              std::vector<std::string>{"T S 2x4 last"});
}

TEST(MovePlan, GapBeyondTheRowEndIsNeverRead)
{
    // Not a shape placement allows: an across move jumping from 14 into the next row. The gap
    // after 14 does not exist, so nothing is read for it.
    Position state = stateFromPicture({
        "..............a", "Xb.............", "...............", "...............",
        "...............", "...............", "...............", "...............",
        "...............", "...............", "...............", "...............",
        "...............", "...............", "..............."});
    state.direction = 'H';
    const MovePlan plan = readMove(state);
    ASSERT_FALSE(plan.checks.empty());
    EXPECT_EQ(plan.checks.front().word.find('X'), std::string::npos);
}

TEST(MovePlan, NothingToReadGivesNoLookUp)
{
    const BoardPicture oneTile{
        "...............", "...............", "...............", "...............",
        "...............", "...............", "...............", ".......a.......",
        "...............", "...............", "...............", "...............",
        "...............", "...............", "..............."};
    EXPECT_TRUE(readMove(stateFromPicture(oneTile, 1)).checks.empty()) << "first move of one tile";
    EXPECT_TRUE(readMove(stateFromPicture(oneTile, 2)).checks.empty()) << "lone tile, no neighbour";

    Position nothingLaid = stateFromPicture(oneTile, 2);
    nothingLaid.nextSlot = 1;
    EXPECT_TRUE(readMove(nothingLaid).checks.empty());
}
