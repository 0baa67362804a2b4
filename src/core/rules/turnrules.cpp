/*
 * Builds the French texts shown during a turn: the score box, the turn announcement, the pass
 * notice and the end-of-game message. Multi-line texts are joined with LineBreak. Names are copied
 * in as given, and no text keeps any state between calls.
 */
#include "core/rules/turnrules.h"

namespace tessimo {

std::string scoreText(std::optional<int> total)
{
    return total ? " " + std::to_string(*total) : std::string("000");
}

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

std::string passText(std::string_view name)
{
    return std::string(name) + " passe son tour.";
}

namespace {

std::string winnerNames(int playerCount, std::string_view name1, int score1, std::string_view name2,
                        int score2)
{
    // Any player count other than two names only name1 and ignores both scores.
    if (playerCount != 2)
        return std::string(name1);
    // Equal scores name both players, with name1 first.
    if (score1 == score2)
        return std::string(name1) + " et " + std::string(name2);
    return std::string(score1 > score2 ? name1 : name2);
}

}  // namespace

std::string resultText(int playerCount, std::string_view name1, int score1, std::string_view name2,
                       int score2)
{
    std::string text = "Bravo " + winnerNames(playerCount, name1, score1, name2, score2) + " !";
    text += LineBreak;
    text += "Tu peux rejouer maintenant ou quitter le jeu.";
    return text;
}

}  // namespace tessimo
