// The texts of a turn: the score box, the next-player announcement and the result message.
#pragma once

#include <string>
#include <string_view>

namespace tessimo {

// Line break of the program's texts.
inline constexpr std::string_view LineBreak = "\r\n";

// The score box at the start of a game.
inline constexpr std::string_view InitialScoreText = "000";

// The numeric value of a score box, leading blanks skipped ("000" is 0, " 14" is 14).
int scoreValue(std::string_view scoreText);

// A total as the score box shows it after a commit: one blank, then the digits (" 24").
std::string scoreText(int total);

// The next-player announcement for the player whose rack is now enabled; from the second
// turn on it adds "Prends ton temps, surtout!".
std::string announcementText(std::string_view name, int turnNumber);

// The result message. It congratulates the player with the higher score, both players on a
// tie ("Bravo NAME1 et NAME2 !"), and in a one-player game that player.
std::string resultText(int playerCount, std::string_view name1, std::string_view score1,
                       std::string_view name2, std::string_view score2);

}  // namespace tessimo
