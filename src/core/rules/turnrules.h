// The texts of a turn: the score box, the next-player announcement and the result message.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace tessimo {

// Line break of the program's texts.
inline constexpr std::string_view LineBreak = "\r\n";

// A score as its box shows it: "000" until the player's first commit (no total yet), then
// one blank and the digits of the total (" 24").
std::string scoreText(std::optional<int> total);

// The next-player announcement for the player whose rack is now enabled; from the second
// turn on it adds "Prends ton temps, surtout!".
std::string announcementText(std::string_view name, int turnNumber);

// What the players are told when NAME passes: "NAME passe son tour.".
std::string passText(std::string_view name);

// The result message. It congratulates the player with the higher score, both players on a
// tie ("Bravo NAME1 et NAME2 !"), and in a one-player game that player.
std::string resultText(int playerCount, std::string_view name1, int score1, std::string_view name2,
                       int score2);

}  // namespace tessimo
