// The position of a game as one plain value: the committed board, both racks, the bag, whose
// turn and in which phase, the scores, the move being laid and who plays. The Game controller
// owns one and changes it only through the players' actions; the windows' flags and texts are
// computed from it, and a saved game is this value with its record.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "core/model/ruleset.h"

namespace tessimo {

constexpr int BoardSize = 15;
constexpr int SquareCount = 225;
constexpr int CentreSquare = 112;
constexpr int RackSize = 7;
constexpr int BagSize = 102;
constexpr int KindCount = 27;   // "A" to "Z" and the joker "*"
constexpr int ComputerLevelCount = 5;

// A committed board square.
struct BoardCell {
    char letter = ' ';   // blank while free
    bool isFree = true;
    bool isJoker = false;   // the tile is a joker standing for `letter`

    friend bool operator==(const BoardCell&, const BoardCell&) = default;
};

// One tile laid during the current move (slots 1 to 15; slot 0 never holds a tile).
struct MoveSlot {
    char letter = ' ';   // letter shown on the square (a joker's chosen letter)
    int cell = -1;
    int rackIndex = -1;
    bool isJoker = false;

    friend bool operator==(const MoveSlot&, const MoveSlot&) = default;
};

// Where a game stands between two actions.
enum class Phase {
    OpeningDeal,   // the players draw their first racks
    Laying,        // the player to move lays a move, or passes
    Refilling,     // the player who moved draws from the bag
    Ended          // no game runs (not begun, closed or finished)
};

enum class PlayerKind { Person, Computer };

// Who plays a seat.
struct PlayerInfo {
    std::string name;
    PlayerKind kind = PlayerKind::Person;
    int computerLevel = 0;   // a computer's level, 0 "Débutant" to 4 "Maître"

    friend bool operator==(const PlayerInfo&, const PlayerInfo&) = default;
};

// One player: who, their rack as shown and their total.
struct Seat {
    PlayerInfo player;
    std::array<char, RackSize> rack{'.', '.', '.', '.', '.', '.', '.'};   // '.', 'A'..'Z', '*'
    std::array<bool, RackSize> showsEmptyPicture{};   // an emptied slot shows the "bleu" picture
    std::optional<int> score;   // the total; none until the first commit

    friend bool operator==(const Seat&, const Seat&) = default;
};

struct Position {
    RuleSet rules = RuleSet::Tessimo;
    int playerCount = 0;
    std::array<Seat, 2> seats;
    Phase phase = Phase::Ended;
    int toMove = 0;          // the player whose turn it is (0 or 1)
    int turnNumber = 0;      // 1 until the first commit, then one more at each commit

    std::array<BoardCell, SquareCount> board{};
    std::array<char, BagSize> bagTiles{};   // the tile behind each bag button
    std::array<bool, BagSize> inBag{};      // the button's tile is still in the bag
    int bagLeft = BagSize;

    // The move being laid.
    std::array<MoveSlot, 16> moveSlots{};
    int nextSlot = 0;
    char direction = ' ';    // 'H' or 'V' once a second tile set it; never cleared

    std::vector<int> lastMove;        // the squares of the last committed move
    bool lastMoveByLastLookup = false;   // committed by its last look-up (the centre's tooltip)

    friend bool operator==(const Position&, const Position&) = default;
};

// Row and column of a square (index = row * 15 + column).
constexpr int rowOf(int square) { return square / BoardSize; }
constexpr int columnOf(int square) { return square % BoardSize; }

}  // namespace tessimo
