// Texts of a turn: score box, announcement and result.
#include <gtest/gtest.h>

#include "core/rules/turnrules.h"

namespace tessimo {
namespace {

TEST(ScoreText, ShowsTheScoreBoxAsDesigned)
{
    // Before any commit the box shows 000; afterwards scores have a leading space and no padding,
    // so 0 shows as " 0" and 1234 keeps all its digits.
    EXPECT_EQ(scoreText(std::nullopt), "000");   // no commit yet
    EXPECT_EQ(scoreText(24), " 24");
    EXPECT_EQ(scoreText(0), " 0");                // a commit worth nothing
    EXPECT_EQ(scoreText(1234), " 1234");
}

TEST(AnnouncementText, AddsTheLastLineFromTheSecondTurnOn)
{
    // Lines end with CR LF; from turn 2 on an extra line is added.
    EXPECT_EQ(announcementText("Bob", 1), "Bob,\r\n\r\nà toi de\r\nde jouer.");
    EXPECT_EQ(announcementText("Joueur 1", 2),
              "Joueur 1,\r\n\r\nà toi de\r\nde jouer.\r\nPrends ton temps, surtout!");
}

struct ResultCase {
    const char* name;
    int playerCount;
    int score1;
    int score2;
    const char* congratulated;
};

TEST(ResultText, CongratulatesTheHigherScore)
{
    // The expected name goes into the Bravo line: the higher score wins, a tie joins both names
    // with "et", and one player is named alone even though a second score is passed.
    const ResultCase cases[] = {
        {"first player ahead", 2, 120, 80, "Alice"},
        {"second player ahead", 2, 80, 120, "Bob"},
        {"second player ahead with more digits", 2, 99, 100, "Bob"},
        {"a tie names both", 2, 75, 75, "Alice et Bob"},
        {"a tie at the start", 2, 0, 0, "Alice et Bob"},
        {"one player", 1, 42, 0, "Alice"},
    };
    for (const ResultCase& c : cases) {
        EXPECT_EQ(resultText(c.playerCount, "Alice", c.score1, "Bob", c.score2),
                  std::string("Bravo ") + c.congratulated
                      + " !\r\nTu peux rejouer maintenant ou quitter le jeu.")
            << c.name;
    }
}

}  // namespace
}  // namespace tessimo
