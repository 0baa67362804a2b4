#include <gtest/gtest.h>

#include <numeric>

#include "core/model/letters.h"

using namespace tessimo;

TEST(LetterTable, ValuesAndPicturesMatchTheTableAndRefuseAnythingElse)
{
    struct Case { const char* tile; int points; int picture; };
    const Case cases[] = {
        {"E", 1, 5}, {"K", 10, 11}, {"*", 1, 27}, {"A", 1, 1}, {"Z", 10, 26}, {"Q", 8, 17},
        {"e", 0, 0}, {"a", 0, 0}, {"", 0, 0}, {" ", 0, 0}, {"AB", 0, 0}, {"JK", 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.tile);
        EXPECT_EQ(letterValue(c.tile), c.points);
        EXPECT_EQ(letterImageIndex(c.tile), c.picture);
    }
}

TEST(LetterTable, FillingLoadsTheFullBagOverTheLastGamesEmptyStock)
{
    GameState state;
    state.letterStock.fill(0);
    fillLetterTable(state);
    EXPECT_EQ(std::accumulate(state.letterStock.begin(), state.letterStock.end(), 0), BagSize);
    EXPECT_EQ(state.letterStock[4], 15);
    EXPECT_EQ(state.letters[4], 'E');
    EXPECT_EQ(state.letters[26], '*');
    EXPECT_EQ(state.letterStock[26], 2);
}
