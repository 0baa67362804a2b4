// Test fixture: a scripted GameView and PlayerDialogs that log every event as one short line,
// and a word folder of its own in the temporary directory.
#pragma once

#include <gtest/gtest.h>

#include <unistd.h>

#include <atomic>
#include <deque>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "core/game/gameview.h"
#include "core/game/playerdialogs.h"

namespace tessimo::testing {

// Stands in for both the view and the dialogs. Each view event becomes one short line in `log`,
// while refusals and passes go into their own vectors. Joker letters and unknown-word answers are
// served from the queues in order, so a test queues them before the action that asks.
class RecordingPlayers : public GameView, public PlayerDialogs {
public:
    std::vector<std::string> log;
    std::deque<char> jokerLetters;
    std::deque<UnknownWordAnswer> wordAnswers;
    std::vector<std::string> additionFailures;   // the reasons shown

    // Only the log is emptied; refusals, passes, addition failures and the answer queues keep
    // their contents.
    void clearLog() { log.clear(); }

    void gameClosed() override { log.push_back("closed"); }
    void bagVisibilityChanged(bool visible) override { log.push_back(visible ? "bag shown" : "bag hidden"); }
    void activeRackChanged(int player) override { log.push_back("active " + std::to_string(player)); }
    void focusBag() override { log.push_back("bagfirst"); }
    void tileDrawn(int button, char letter, int player, int slot, int bagLeft) override
    {
        // For example, tileDrawn(3, 'E', 0, 2, 95) logs "drawn 3 E 0 2 95"; the char letter is
        // appended as one character, not as a number.
        log.push_back("drawn " + std::to_string(button) + " " + letter + " " + std::to_string(player)
                      + " " + std::to_string(slot) + " " + std::to_string(bagLeft));
    }
    void noDraw(int button) override { log.push_back("nodraw " + std::to_string(button)); }
    void tileDropped(int slot, int square, char letter) override
    {
        log.push_back("dropped " + std::to_string(slot) + " " + std::to_string(square) + " " + letter);
    }
    void misplaced(int slot, int square) override
    {
        log.push_back("misplaced " + std::to_string(slot) + " " + std::to_string(square));
    }
    void occupied(int slot, int square) override
    {
        log.push_back("occupied " + std::to_string(slot) + " " + std::to_string(square));
    }
    void noDrag(int slot) override { log.push_back("nodrag " + std::to_string(slot)); }
    void tilesTakenBack(int count) override { log.push_back("takeback " + std::to_string(count)); }
    void rackReordered(int player) override { log.push_back("reordered " + std::to_string(player)); }
    void lookedUp(const std::string& word, bool moreWords, bool found) override
    {
        log.push_back("lookup " + word + (moreWords ? " more" : " last") + (found ? " found" : " unknown"));
    }
    void wordAnswered(const std::string& word, WordAnswer answer) override
    {
        // Indexed by the answer's integer value, so these names must stay in the same order as the
        // first three WordAnswer values.
        static const char* const Names[] = {"added ", "refused ", "addfailed "};
        log.push_back(Names[static_cast<int>(answer)] + word);
    }
    void moveCommitted(int player, const std::string& scoreText, const std::string& tooltip) override
    {
        // The score text and tooltip are bracketed so that empty or spaced texts stay readable,
        // e.g. "commit 1 [12] []".
        log.push_back("commit " + std::to_string(player) + " [" + scoreText + "] [" + tooltip + "]");
    }
    void beep() override { log.push_back("beep"); }
    // Kept apart from the log, as the scenario transcript leaves them out.
    void moveRefused(MoveRefusal why) override { refusals.push_back(why); }
    void turnPassed(int player) override { passes.push_back(player); }
    std::vector<MoveRefusal> refusals;
    std::vector<int> passes;
    void quitProgram() override { log.push_back("quit"); }

    void showSearching() override { log.push_back("searching"); }
    char askJokerLetter() override
    {
        // An empty queue fails the test but still answers 'E', so the game carries on and later
        // checks can still report.
        if (jokerLetters.empty()) {
            ADD_FAILURE() << "joker letter asked, none queued";
            return 'E';
        }
        const char letter = jokerLetters.front();
        jokerLetters.pop_front();
        return letter;
    }
    UnknownWordAnswer askUnknownWord(const std::string&) override
    {
        // As with the joker, a missing answer fails the test, and refusing keeps the move from
        // adding a word.
        if (wordAnswers.empty()) {
            ADD_FAILURE() << "unknown-word answer asked, none queued";
            return UnknownWordAnswer::Refuse;
        }
        const UnknownWordAnswer answer = wordAnswers.front();
        wordAnswers.pop_front();
        return answer;
    }
    void reportAdditionFailed(const std::string&, const std::string& reason) override
    {
        additionFailures.push_back(reason);
    }
    void announce(const std::string& text) override { log.push_back("announce " + text); }
    ResultAnswer showResult(const std::string& message, const std::string& score1,
                            const std::string& score2) override
    {
        log.push_back("result " + message + " [" + score1 + "] [" + score2 + "]");
        // Every result closes the game, so a finished game never asks for another.
        return ResultAnswer::CloseGame;
    }
};

// A fresh folder for word files, removed at the end of the test.
class TempWordFolder {
public:
    TempWordFolder()
    {
        // The process id keeps folder names apart between test processes, and the shared atomic
        // counter keeps them apart between folders of one process.
        static std::atomic<int> counter{0};
        m_path = std::filesystem::temp_directory_path()
                 / ("tessimo-engine-" + std::to_string(::getpid()) + "-" + std::to_string(counter++));
        std::filesystem::create_directories(m_path);
    }
    ~TempWordFolder()
    {
        // The error_code overload keeps the destructor from throwing when the folder is already
        // gone or cannot be removed.
        std::error_code ignored;
        std::filesystem::remove_all(m_path, ignored);
    }
    const std::filesystem::path& path() const { return m_path; }

    // Writes the words, one CR LF line each, into the file for their length.
    void add(const std::vector<std::string>& words) const
    {
        // Each word reopens its length's file in append mode, so words of one length gather in one
        // file across add calls. For example, "CHAT" ends as the line "CHAT\r\n" in dico4.dbf;
        // binary mode keeps the CR LF as written.
        for (const std::string& word : words) {
            std::ofstream out(m_path / ("dico" + std::to_string(word.size()) + ".dbf"),
                              std::ios::binary | std::ios::app);
            out << word << "\r\n";
        }
    }

private:
    std::filesystem::path m_path;
};

}  // namespace tessimo::testing
