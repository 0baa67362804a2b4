// The bag's deal: the 102 tiles laid onto the bag's buttons at the start of a game.
#pragma once

#include <array>
#include <functional>
#include <optional>
#include <string_view>

#include "core/model/letters.h"
#include "core/model/position.h"

namespace tessimo {

// A source of numbers uniform on [0, 1).
using UnitRandom = std::function<double()>;

// A generator seeded from the clock, so that every game deals differently.
UnitRandom clockSeededRandom();

// Deals the 102 tiles from the stock (filled by fillLetterTable),
// button 0 first. Each tile first picks one of the 27 kinds with equal chance, then moves
// forward, past 26 back to 0, to the next kind still in stock. Leaves every stock at 0.
std::array<char, BagSize> shuffleBag(LetterStock& stock, const UnitRandom& random);

// True when the tiles are exactly the full letter set (each kind as often as a full bag holds).
bool isFullLetterSet(const std::array<char, BagSize>& tiles);

// A deal written as 102 characters "A".."Z" or "*", button 0 first; nothing unless it holds
// exactly the full letter set.
std::optional<std::array<char, BagSize>> dealFromText(std::string_view text);

}  // namespace tessimo
