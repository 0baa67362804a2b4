// Every move the game would accept for a board and a rack: the same placement rules (one row
// or column, laid left to right or top to bottom, a tile skipping only one committed square),
// the first move through the centre, the contact rule, and every word the move reading
// collects found in the word files. Points come from the move reading itself (readMove), so
// they are the points VALIDER commits, the 50-point bonus for seven tiles included.
//
//     const std::vector<FoundMove> moves =
//         findMoves(game.position().board, "EASTR*U", game.position().turnNumber == 1, graph);
//     const std::vector<FoundMove> best = rankMoves(moves, 5);    // the hint's five
#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "core/model/position.h"
#include "core/words/wordgraph.h"

namespace tessimo {

struct PlacedTile {
    int square = -1;
    char letter = ' ';    // 'A'..'Z'; for a joker, the letter it stands for
    bool joker = false;
    bool operator==(const PlacedTile&) const = default;
};

enum class MoveDirection { Across, Down, Single };

struct FoundMove {
    std::vector<PlacedTile> tiles;   // in the order they are laid: left to right, top to bottom
    MoveDirection direction = MoveDirection::Single;
    int points = 0;                  // as VALIDER commits them
    std::string word;                // the first word the move reading collects
    int longestWord = 0;             // letters of its longest word

    int startSquare() const { return tiles.front().square; }
    bool operator==(const FoundMove&) const = default;
};

// The tiles of a rack as the search takes them: 'A'..'Z' and '*' count, anything else ('.'
// for an empty slot) is left out.
std::string rackTiles(std::string_view slots);

// Every legal move, each once: moves laying the same letters on the same squares appear once
// per way of using jokers (a real E and a joker standing for E are two moves). In no
// particular order.
std::vector<FoundMove> findMoves(const std::array<BoardCell, SquareCount>& board,
                                 std::string_view rack, bool firstMove, const WordGraph& graph);

// The words VALIDER looks up for the move, in look-up order (nothing for a move it would not
// read, such as one tile on the first move).
std::vector<std::string> moveWords(const std::array<BoardCell, SquareCount>& board,
                                   const FoundMove& move, bool firstMove);

// Best first: more points, then lower start square, then across, down, single, then word.
// Moves laying the same letters on the same squares count once, the one using fewest jokers.
// At most `count` moves (all of them when count is negative).
std::vector<FoundMove> rankMoves(std::vector<FoundMove> moves, int count);

// "H8": row A..O from the top, column 1..15 from the left.
std::string squareName(int square);

// "across", "down", "single": the scenario player's words for a direction.
std::string_view directionName(MoveDirection direction);

}  // namespace tessimo
