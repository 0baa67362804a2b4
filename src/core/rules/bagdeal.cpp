/*
 * Deals the bag by drawing kinds at random from a LetterStock, and checks a deal against the
 * letter table's counts. shuffleBag draws from any UnitRandom, so clockSeededRandom or a fixed
 * source can drive it; dealFromText accepts a written deal only through isFullLetterSet.
 */
#include "core/rules/bagdeal.h"

#include <algorithm>
#include <chrono>
#include <memory>
#include <random>

#include "core/model/letters.h"

namespace tessimo {

UnitRandom clockSeededRandom()
{
    const auto seed = std::chrono::high_resolution_clock::now().time_since_epoch().count();
    // The engine sits behind a shared pointer, so every copy of the returned function draws from
    // one sequence.
    auto engine = std::make_shared<std::mt19937_64>(static_cast<std::uint64_t>(seed));
    return [engine] { return std::generate_canonical<double, 53>(*engine); };
}

namespace {

int pickKind(const LetterStock& stock, const UnitRandom& random)
{
    // A source that returns 1.0 or more still names the last kind, never one past it.
    int index = std::clamp(static_cast<int>(random() * KindCount), 0, KindCount - 1);
    // Example: a draw of 0.5 gives 13.5, so kind 13; if that kind is out of stock, kinds 14, 15
    // and on are tried, past 26 back to 0, for at most 27 tries.
    for (int tried = 0; tried < KindCount && stock.counts[index] < 1; ++tried)
        index = (index + 1) % KindCount;
    return index;
}

}  // namespace

std::array<char, BagSize> shuffleBag(LetterStock& stock, const UnitRandom& random)
{
    std::array<char, BagSize> tiles{};
    for (char& tile : tiles) {
        const int kind = pickKind(stock, random);
        // The stock shrinks as tiles are dealt, so later picks skip kinds already used up.
        --stock.counts[kind];
        tile = stock.letters[kind];
    }
    return tiles;
}

bool isFullLetterSet(const std::array<char, BagSize>& tiles)
{
    return std::all_of(letterTable().begin(), letterTable().end(), [&](const LetterKind& kind) {
        return std::count(tiles.begin(), tiles.end(), kind.tile) == kind.count;
    });
}

std::optional<std::array<char, BagSize>> dealFromText(std::string_view text)
{
    if (text.size() != BagSize)
        return std::nullopt;
    std::array<char, BagSize> tiles{};
    std::copy(text.begin(), text.end(), tiles.begin());
    if (!isFullLetterSet(tiles))
        return std::nullopt;
    return tiles;
}

}  // namespace tessimo
