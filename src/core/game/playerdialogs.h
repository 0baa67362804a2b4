// The moments where a game waits for the players: modal windows in the program, scripted
// answers in tests and in the scenario player. Each call returns when the window has closed.
#pragma once

#include <string>

namespace tessimo {

enum class UnknownWordAnswer { Add, Refuse };
enum class ResultAnswer { CloseGame, QuitProgram };

class PlayerDialogs {
public:
    virtual ~PlayerDialogs() = default;

    // The searching window (closes itself after 1600 ms).
    virtual void showSearching() = 0;
    // The joker window: returns the letter 'A'..'Z' the joker stands for. Characters that
    // jokerLetterFromTyped refuses are refused there, with a beep, and the window stays open.
    virtual char askJokerLetter() = 0;
    // The unknown-word dialog (with its warning when the player adds the word).
    virtual UnknownWordAnswer askUnknownWord(const std::string& word) = 0;
    // An addition that could not be written: says so, and why, in French.
    virtual void reportAdditionFailed(const std::string& word, const std::string& reason) = 0;
    // The next-player announcement (closes itself after 2000 ms).
    virtual void announce(const std::string& text) = 0;
    // The result window; score2 is empty in a one-player game.
    virtual ResultAnswer showResult(const std::string& message, const std::string& score1,
                                    const std::string& score2) = 0;
};

}  // namespace tessimo
