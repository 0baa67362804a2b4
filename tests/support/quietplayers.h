// Test fixture: players who answer every question of the game at once. The joker becomes
// `jokerLetter`, an unknown word is refused (and counted), the result closes the game; the
// searching window and the announcements pass without a wait.
#pragma once

#include <string>

#include "core/game/gameview.h"
#include "core/game/playerdialogs.h"

namespace tessimo::testing {

class QuietPlayers : public GameView, public PlayerDialogs {
public:
    explicit QuietPlayers(char jokerLetter = 'E') : m_jokerLetter(jokerLetter) {}

    int unknownWords = 0;

    void showSearching() override {}
    char askJokerLetter() override { return m_jokerLetter; }
    UnknownWordAnswer askUnknownWord(const std::string&) override
    {
        ++unknownWords;
        return UnknownWordAnswer::Refuse;
    }
    void reportAdditionFailed(const std::string&, const std::string&) override {}
    void announce(const std::string&) override {}
    ResultAnswer showResult(const std::string&, const std::string&, const std::string&) override
    {
        return ResultAnswer::CloseGame;
    }

private:
    char m_jokerLetter;
};

}  // namespace tessimo::testing
