// Test fixture: fixed deals for a Game, given the tiles that the first buttons hold.
#pragma once

#include <array>
#include <string>
#include <string_view>

#include "core/model/letters.h"
#include "core/game/game.h"

namespace tessimo::testing {

// The deal: these tiles on buttons 0, 1, ..., then the rest of the letter set in table order.
inline std::array<char, BagSize> dealStartingWith(std::string_view first)
{
    std::array<int, KindCount> left{};
    for (int kind = 0; kind < KindCount; ++kind)
        left[kind] = letterTable()[kind].count;
    std::string tiles(first);
    for (char tile : first) {
        for (int kind = 0; kind < KindCount; ++kind)
            left[kind] -= letterTable()[kind].tile == tile;
    }
    for (int kind = 0; kind < KindCount; ++kind)
        tiles += std::string(std::max(left[kind], 0), letterTable()[kind].tile);
    std::array<char, BagSize> deal{};
    for (int i = 0; i < BagSize && i < int(tiles.size()); ++i)
        deal[i] = tiles[i];
    return deal;
}

// Starts a game with that deal and draws the opening racks (buttons 0 to 6, then 7 to 13).
inline void startDealt(Game& game, int players, std::string_view first)
{
    game.fixNextDeal(dealStartingWith(first));
    game.startGame(players, "Alice", "Bob");
    for (int button = 0; button < 7 * players; ++button)
        game.clickBagButton(button);
}

}  // namespace tessimo::testing
