// The bag's deal: a kind first, uniformly among the 27, then forward past exhausted kinds.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/model/letters.h"
#include "core/rules/bagdeal.h"

namespace tessimo {
namespace {

std::string dealWith(const UnitRandom& random)
{
    LetterStock stock;
    fillLetterTable(stock);
    const auto tiles = shuffleBag(stock, random);
    for (int count : stock.counts)
        EXPECT_EQ(count, 0);
    return std::string(tiles.begin(), tiles.end());
}

// Returns the values in turn, over and over.
UnitRandom sequence(std::vector<double> values)
{
    auto next = std::make_shared<std::size_t>(0);
    return [values, next] { return values[(*next)++ % values.size()]; };
}

const std::string TableOrder = "AAAAAAAAABBCCDDDEEEEEEEEEEEEEEEFFGGHHIIIIIIIIJKLLLLLMMMNNNNNNOOOOOO"
                               "PPQRRRRRRSSSSSSTTTTTTUUUUUUVVWXYZ**";

TEST(BagDeal, AlwaysPickingTheFirstKindDealsInTableOrder)
{
    EXPECT_EQ(dealWith(sequence({0.0})), TableOrder);
}

TEST(BagDeal, AnExhaustedKindPassesToTheNextOneAndWrapsAfterTheJoker)
{
    // Always K: one K, then the scan runs on to L, M, ... "*", and on from A to J.
    const std::string fromK = TableOrder.substr(TableOrder.find('K'));
    const std::string beforeK = TableOrder.substr(0, TableOrder.find('K'));
    EXPECT_EQ(dealWith(sequence({10.5 / 27})), fromK + beforeK);
    EXPECT_EQ(dealWith(sequence({0.999})), "**" + TableOrder.substr(0, TableOrder.size() - 2));
}

TEST(BagDeal, EachTilePicksAKindFirst)
{
    // Numbers cycling through the 27 kinds deal one tile of each kind first, however rare:
    // the deal is not a uniform shuffle of the 102 tiles.
    std::vector<double> cycle;
    for (int kind = 0; kind < KindCount; ++kind)
        cycle.push_back((kind + 0.5) / KindCount);
    const std::string deal = dealWith(sequence(cycle));
    EXPECT_EQ(deal.substr(0, 27), "ABCDEFGHIJKLMNOPQRSTUVWXYZ*");
    // Second round: J, K and Q are gone and pass on to L, L and R; W, X, Y, Z pass on to the
    // last joker and then, wrapping, to A.
    EXPECT_EQ(deal.substr(27, 27), "ABCDEFGHILLLMNOPRRSTUV*AAAA");
}

TEST(BagDeal, ANumberOfOneStillNamesTheLastKind)
{
    EXPECT_EQ(dealWith(sequence({1.0})), "**" + TableOrder.substr(0, TableOrder.size() - 2));
}

TEST(BagDeal, TheClockSeededDealHoldsTheFullLetterSet)
{
    const UnitRandom random = clockSeededRandom();
    for (int i = 0; i < 1000; ++i) {
        const double value = random();
        ASSERT_GE(value, 0.0);
        ASSERT_LT(value, 1.0);
    }
    LetterStock stock;
    fillLetterTable(stock);
    EXPECT_TRUE(isFullLetterSet(shuffleBag(stock, random)));
}

TEST(BagDeal, ADealFromTextMustBeTheFullLetterSet)
{
    EXPECT_TRUE(dealFromText(TableOrder).has_value());
    EXPECT_FALSE(dealFromText(TableOrder.substr(1)).has_value()) << "101 tiles";
    EXPECT_FALSE(dealFromText(TableOrder + "A").has_value()) << "103 tiles";
    std::string oneTooManyB = TableOrder;
    oneTooManyB[0] = 'B';
    EXPECT_FALSE(dealFromText(oneTooManyB).has_value());
    std::string lowerCase = TableOrder;
    lowerCase[0] = 'a';
    EXPECT_FALSE(dealFromText(lowerCase).has_value());
    std::string blank = TableOrder;
    blank[101] = ' ';
    EXPECT_FALSE(dealFromText(blank).has_value());
}

}  // namespace
}  // namespace tessimo
