/*
 * Checks the letter table: each tile's points and picture index, with 0 for anything that is not
 * one capital or the joker, and filling a stock with the full bag.
 */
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
    LetterStock stock;
    // Counts are zeroed first, so the sums show that filling sets every count.
    stock.counts.fill(0);
    fillLetterTable(stock);
    EXPECT_EQ(std::accumulate(stock.counts.begin(), stock.counts.end(), 0), BagSize);
    EXPECT_EQ(stock.counts[4], 15);
    EXPECT_EQ(stock.letters[4], 'E');
    EXPECT_EQ(stock.letters[26], '*');
    EXPECT_EQ(stock.counts[26], 2);
}
