// libFuzzer target for the saved-game reader: any bytes end without a crash or a hang, give
// either a game or a reason, and a game read is written back as a text that reads the same.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "core/game/savedgame.h"

namespace {

void check(bool condition)
{
    if (!condition)
        std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view input(reinterpret_cast<const char*>(data), size);
    const tessimo::SavedGameRead read = tessimo::parseSavedGame(input);
    check(read.game.has_value() != !read.problem.empty());
    if (!read.game)
        return 0;
    const std::string text = tessimo::savedGameText(*read.game);
    const tessimo::SavedGameRead again = tessimo::parseSavedGame(text);
    check(again.game.has_value());
    check(again.game->position == read.game->position);
    check(again.game->record == read.game->record);
    check(tessimo::savedGameText(*again.game) == text);
    return 0;
}
