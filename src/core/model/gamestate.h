// The shared state of the game in progress: committed board, the move being laid,
// counters, bag counters and players. One object, owned by the Game controller.
#pragma once

#include <array>
#include <string>

namespace tessimo {

constexpr int BoardSize = 15;
constexpr int SquareCount = 225;
constexpr int CentreSquare = 112;
constexpr int RackSize = 7;
constexpr int BagSize = 102;
constexpr int KindCount = 27;   // "A" to "Z" and the joker "*"

// A committed board square.
struct BoardCell {
    char letter = ' ';   // blank while free
    bool isFree = true;
};

// One tile laid during the current move (slots 1 to 15; slot 0 never holds a tile).
struct MoveSlot {
    char letter = ' ';   // letter shown on the square (a joker's chosen letter)
    int cell = -1;
    int rackIndex = -1;
    bool isJoker = false;
};

struct GameState {
    std::array<char, KindCount> letters{};
    std::array<int, KindCount> letterStock{};
    std::array<BoardCell, SquareCount> board{};
    std::array<int, SquareCount> dropMark{};   // -1 until a tile is dropped there this game, then 0
    std::array<MoveSlot, 16> moveSlots{};
    int nextSlot = 0;
    int turnNumber = 0;
    char direction = ' ';    // 'H' or 'V' once a second tile set it; never cleared
    char jokerLetter = ' ';
    int moveScore = 0;
    bool wordAccepted = false;
    std::string currentWord;
    std::string unknownWord;
    int bagLeft = 0;
    bool bagEmpty = false;
    int playerCount = 0;

    // Start of a game: every dropMark -1, every square free and blank, no joker in the slots.
    void resetBoardState();
};

// Row and column of a square (index = row * 15 + column).
constexpr int rowOf(int square) { return square / BoardSize; }
constexpr int columnOf(int square) { return square % BoardSize; }

}  // namespace tessimo
