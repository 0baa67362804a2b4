// Runs a scenario script through the rules core, one command per line, and prints the
// transcript of what happens.
#pragma once

#include <cstdint>
#include <filesystem>
#include <istream>
#include <memory>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "transcript.h"
#include "core/game/computerplayer.h"
#include "core/game/game.h"
#include "core/game/trainingsession.h"
#include "core/words/wordfiles.h"
#include "core/words/wordgraph.h"

namespace tessimo {

class ScriptRunner {
public:
    // Word files are looked for in the script's folder until a "words" line names another.
    ScriptRunner(std::ostream& out, std::filesystem::path scriptFolder);

    // 0 when every line ran; 1 after the first line that could not run (its error line printed).
    int run(std::istream& script);

private:
    using Tokens = std::vector<std::string>;

    void runCommand(const Tokens& tokens);
    void words(const Tokens& tokens);
    void bag(const Tokens& tokens);
    void newGame(const Tokens& tokens);
    void draw(const Tokens& tokens);
    void drop(const Tokens& tokens);
    void joker(const Tokens& tokens);
    void answer(const Tokens& tokens);
    void valider(const Tokens& tokens);
    void annuler(const Tokens& tokens);
    void echanger(const Tokens& tokens);
    void passer(const Tokens& tokens);
    void terminer(const Tokens& tokens);
    void fermer(const Tokens& tokens);
    void state(const Tokens& tokens);
    void computer(const Tokens& tokens);
    void seed(const Tokens& tokens);
    void hint(const Tokens& tokens);
    void analyse(const Tokens& tokens);
    void newTraining(const Tokens& tokens);
    void temps(const Tokens& tokens);
    void save(const Tokens& tokens);
    void open(const Tokens& tokens);
    std::filesystem::path scriptPath(const std::string& name) const;

    // The computer's steps while its rack is the enabled one.
    void computerActs();
    // The program's steps of a training game once the person's turn is scored: the top laid,
    // the next rack drawn.
    void trainingActs();
    WordGraphSource& graphs();

    int activePlayer() const;
    void printState() const;
    char boardMark(int square) const;

    std::ostream& m_out;
    std::filesystem::path m_scriptFolder;
    Transcript m_transcript;
    WordFiles m_words;
    Game m_game;
    std::optional<ComputerLevel> m_nextComputer;   // for the next "new 2"
    std::uint64_t m_seed = 0;
    std::unique_ptr<ComputerPlayer> m_computer;      // the second player of this game, if any
    std::unique_ptr<WordGraphSource> m_graphs;       // of m_words' folder
    std::unique_ptr<TrainingSession> m_training;     // the training game, if this is one
};

}  // namespace tessimo
