// The moments where a game waits for the players, as the program's modal windows. Each call
// opens its window with exec() and returns once the window has closed.
#pragma once

#include <QString>
#include <functional>

#include "core/game/playerdialogs.h"

class QWidget;

namespace tessimo {
class SoundService;
}

namespace tessimo {

class WindowDialogs : public PlayerDialogs {
public:
    // timeScale multiplies every timer of the windows (tests run them faster).
    WindowDialogs(QWidget* parent, SoundService& sound, double timeScale = 1.0);

    // What the unknown-word dialog's help button opens.
    void setHelpOpener(std::function<void()> opener);
    // Where the players' words are kept, told by the warning before an addition.
    void setWordsNote(const QString& note) { m_wordsNote = note; }
    // What happens just before the result window shows (the computer's tiles turn face up).
    void setBeforeResult(std::function<void()> beforeResult);
    // What the result window's "Analyser la partie" opens once the game has closed.
    void setAnalysisOpener(std::function<void()> opener) { m_analysisOpener = std::move(opener); }

    void showSearching() override;
    char askJokerLetter() override;
    UnknownWordAnswer askUnknownWord(const std::string& word) override;
    void reportAdditionFailed(const std::string& word, const std::string& reason) override;
    void announce(const std::string& text) override;
    ResultAnswer showResult(const std::string& message, const std::string& score1,
                            const std::string& score2) override;

private:
    QWidget* m_parent;
    SoundService& m_sound;
    double m_timeScale;
    std::function<void()> m_helpOpener;
    QString m_wordsNote;
    std::function<void()> m_beforeResult;
    std::function<void()> m_analysisOpener;
    int m_jokerFrame = 0;   // the joker sweep goes on where the last showing left it
};

}  // namespace tessimo
