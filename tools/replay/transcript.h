// The scenario player's side of the game: prints every event as a transcript line and answers
// the game's dialogs from queues that the script fills.
#pragma once

#include <deque>
#include <ostream>
#include <stdexcept>
#include <string>

#include "core/game/gameview.h"
#include "core/game/trainingsession.h"
#include "core/game/playerdialogs.h"

namespace tessimo {

// A dialog needed an answer that the script did not queue.
class MissingAnswer : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class Transcript : public GameView, public PlayerDialogs, public TrainingView {
public:
    explicit Transcript(std::ostream& out) : m_out(out) {}

    void queueJoker(const std::string& typed) { m_jokers.push_back(typed); }
    void queueWordAnswer(UnknownWordAnswer answer) { m_answers.push_back(answer); }
    void error(int line, const std::string& message);

    // GameView
    void gameClosed() override;
    void bagVisibilityChanged(bool visible) override;
    void activeRackChanged(int player) override;
    void focusBag() override;
    void tileDrawn(int button, char letter, int player, int slot, int bagLeft) override;
    void noDraw(int button) override;
    void tileDropped(int slot, int square, char letter) override;
    void misplaced(int slot, int square) override;
    void occupied(int slot, int square) override;
    void noDrag(int slot) override;
    void tilesTakenBack(int count) override;
    void rackReordered(int player) override;
    void lookedUp(const std::string& word, bool moreWords, bool found) override;
    void wordAnswered(const std::string& word, WordAnswer answer) override;
    void moveCommitted(int player, const std::string& scoreText,
                       const std::string& centreTooltip) override;
    void beep() override;

    // TrainingView
    void rackDrawn(const std::string& rack, DrawShortage shortage) override;
    void rackWithoutMove(const std::string& rack) override;
    void turnScored(const TrainingTurn& turn, const TrainingTotals& totals) override;
    void trainingOver(const TrainingTotals& totals) override;

    // PlayerDialogs
    void showSearching() override;
    char askJokerLetter() override;
    UnknownWordAnswer askUnknownWord(const std::string& word) override;
    void reportAdditionFailed(const std::string& word, const std::string& reason) override;
    void announce(const std::string& text) override;
    ResultAnswer showResult(const std::string& message, const std::string& score1,
                            const std::string& score2) override;

private:
    std::ostream& m_out;
    std::deque<std::string> m_jokers;
    std::deque<UnknownWordAnswer> m_answers;
};

// "J1" or "J2" for player 0 or 1.
std::string playerLabel(int player);

// "top POINTS SQUARE across|down|single WORD", as the hint's move lines.
std::string topLine(const FoundMove& move);

// A text between double quotes, each CR LF written as "|".
std::string quoted(const std::string& text);

}  // namespace tessimo
