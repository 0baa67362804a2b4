#include "core/rules/turnrules.h"

#include <cctype>

namespace tessimo {

int scoreValue(std::string_view text)
{
    std::size_t at = text.find_first_not_of(' ');
    int value = 0;
    for (; at < text.size() && std::isdigit(static_cast<unsigned char>(text[at])); ++at)
        value = value * 10 + (text[at] - '0');
    return value;
}

std::string scoreText(int total) { return " " + std::to_string(total); }

std::string announcementText(std::string_view name, int turnNumber)
{
    std::string text = std::string(name) + ",";
    text += LineBreak;
    text += LineBreak;
    text += "à toi de";
    text += LineBreak;
    text += "de jouer.";
    if (turnNumber > 1) {
        text += LineBreak;
        text += "Prends ton temps, surtout!";
    }
    return text;
}

namespace {

std::string winnerNames(int playerCount, std::string_view name1, std::string_view score1,
                        std::string_view name2, std::string_view score2)
{
    if (playerCount != 2)
        return std::string(name1);
    const int first = scoreValue(score1);
    const int second = scoreValue(score2);
    if (first == second)
        return std::string(name1) + " et " + std::string(name2);
    return std::string(first > second ? name1 : name2);
}

}  // namespace

std::string resultText(int playerCount, std::string_view name1, std::string_view score1,
                       std::string_view name2, std::string_view score2)
{
    std::string text = "Bravo " + winnerNames(playerCount, name1, score1, name2, score2) + " !";
    text += LineBreak;
    text += "Tu peux rejouer maintenant ou quitter le jeu.";
    return text;
}

}  // namespace tessimo
