// Where the words of a move start, as the score sheet names them.
#include <gtest/gtest.h>

#include "core/rules/scoresheet.h"

namespace tessimo {
namespace {

TEST(ScoreSheet, SquareNamesPutTheRowFirstAcrossAndTheColumnFirstDown)
{
    EXPECT_EQ(squareName(0, 'H'), "A1");
    EXPECT_EQ(squareName(112, 'H'), "H8");
    EXPECT_EQ(squareName(112, 'V'), "8H");
    EXPECT_EQ(squareName(224, 'V'), "15O");
}

TEST(ScoreSheet, EachWordIsPlacedOnTheRunThatSpellsIt)
{
    // CHAT committed across row H from column 5; O and N laid below its C and H.
    std::array<char, SquareCount> tags{};
    tags.fill('.');
    const std::string chat = "CHAT";
    for (int i = 0; i < 4; ++i)
        tags[109 + i] = chat[i];
    tags[124] = 'O';
    tags[125] = 'N';
    const auto placed = placeWords({"ON", "CO", "HN", "CHAT", "ZUT"}, tags, {124, 125});
    const std::vector<std::string> where = {"I5", "5H", "6H", "", ""};
    ASSERT_EQ(placed.size(), where.size());
    for (std::size_t i = 0; i < where.size(); ++i)
        EXPECT_EQ(placed[i].where, where[i]) << placed[i].word;
}

TEST(ScoreSheet, AWordFormedTwiceGetsBothPlaces)
{
    // A column of two laid tiles between two committed ones: the same word across twice.
    std::array<char, SquareCount> tags{};
    tags.fill('.');
    tags[0] = 'A';
    tags[15] = 'A';
    tags[1] = 'S';
    tags[16] = 'S';
    const auto placed = placeWords({"SS", "AS", "AS"}, tags, {1, 16});
    EXPECT_EQ(placed[0].where, "2A");
    EXPECT_EQ(placed[1].where, "A1");
    EXPECT_EQ(placed[2].where, "B1");
}

}  // namespace
}  // namespace tessimo
