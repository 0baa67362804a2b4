// A training game: every turn the program draws the rack, the person looks for the best move
// against the clock, then the best move the finder knows (the top) is laid on the board for
// the next turn. The person's score is the sum of their own moves, set against the tops'.
//
//     TrainingSession training(game, view, seed);
//     training.start("Alice", graph);           // deals, draws the first rack
//     ... the person lays tiles through game.dropTile ...
//     training.validate();                      // VALIDER (or runOut() at zero, or pass())
//     while (auto step = training.nextTopStep())
//         training.performTopStep(*step, graph);  // the top's drops, its VALIDER, the next draw
//
// The draws go through the bag's buttons (picked at random from the seed), so the bag window
// shows them; a rack that fails the draw rule or allows no move goes back whole and is drawn
// again. The game ends when the tiles left cannot make a rack that meets the rule.
#pragma once

#include <cstdint>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "core/game/computerplayer.h"
#include "core/game/game.h"
#include "core/rules/movefinder.h"
#include "core/rules/trainingrules.h"
#include "core/words/wordgraph.h"

namespace tessimo {

// Time per turn offered by the options, in minutes; 0 for no limit.
inline constexpr int DefaultTrainingMinutes = 3;

struct TrainingTurn {
    int number = 0;                   // 1 for the first turn
    std::string rack;                 // as drawn, in slot order, '*' for a joker
    FoundMove top;
    std::optional<TrialMove> played;  // none: passed, or the clock ran out on no legal move
    std::optional<FoundMove> competitor;   // the computer's move when it competes

    int playedPoints() const { return played ? played->points : 0; }
    bool foundTop() const { return played && played->points == top.points; }
    std::string report() const;       // "Votre coup : MOT, 24 points. Top : MOT, H8, 36 points."
};

struct TrainingTotals {
    int played = 0;      // the person's points
    int tops = 0;        // the tops' points
    int topsFound = 0;   // turns where the person's move scored as much as the top
    int turns = 0;
    int competitor = 0;  // the competing computer's points
    int percent() const { return percentOf(played, tops); }
};

enum class TrainingPhase { Stopped, Playing, Revealing, Over };

// What a training game tells its windows and the scenario player, besides the game's own news.
class TrainingView {
public:
    virtual ~TrainingView() = default;
    // A rack as drawn: kept (None), or about to go back into the bag for lack of vowels or
    // consonants.
    virtual void rackDrawn(const std::string& /*rack*/, DrawShortage) {}
    // The rack allows no move: it scores nothing and goes back into the bag.
    virtual void rackWithoutMove(const std::string& /*rack*/) {}
    // The person's move is known and set against the top, which is laid next.
    virtual void turnScored(const TrainingTurn&, const TrainingTotals&) {}
    virtual void trainingOver(const TrainingTotals&) {}
};

class TrainingSession {
public:
    // Consecutive racks without a move after which the game ends rather than draw for ever.
    static constexpr int MostRacksWithoutMove = 20;

    TrainingSession(Game& game, TrainingView& view, std::uint64_t seed);

    void setMinutes(int minutes) { m_minutes = minutes; }
    int minutes() const { return m_minutes; }
    // The computer competes at this level: it plays each rack in its own head.
    void setCompetitor(std::optional<ComputerLevel> level);
    std::optional<ComputerLevel> competitor() const;

    // A new training game for the person, its first rack drawn.
    void start(const std::string& name, const WordGraph& graph);

    TrainingPhase phase() const { return m_phase; }
    // The person's turn: VALIDER (true once a move is accepted), the clock at zero (what is laid
    // counts if it is a legal move), or "Passer (0 point)".
    bool validate();
    // After a VALIDER the windows sent to the game itself: the move it kept aside, if any,
    // scores the turn (true then).
    bool collectTrial();
    void runOut();
    void pass();

    // While the top is to be laid: a Drop for each of its tiles, then Validate; none after.
    std::optional<ComputerAction> nextTopStep() const;
    // After the top's Validate the next rack is drawn, or the game ends.
    void performTopStep(const ComputerAction& step, const WordGraph& graph);
    void layTop(const WordGraph& graph);

    // The turn being played or just scored.
    const TrainingTurn& turn() const { return m_turn; }
    const std::vector<TrainingTurn>& turns() const { return m_turns; }
    const TrainingTotals& totals() const { return m_totals; }
    // The moves the finder lists for the current rack, best first (the top first).
    const std::vector<FoundMove>& rankedMoves() const { return m_ranked; }

private:
    void drawTurn(const WordGraph& graph);
    void fillRack();
    std::string rackText() const;
    std::string tilesLeft() const;
    std::vector<FoundMove> knownMoves(const WordGraph& graph) const;
    std::optional<TrialMove> laidMoveIfLegal() const;
    void score(std::optional<TrialMove> played);
    void finish();

    Game& m_game;
    TrainingView& m_view;
    std::mt19937_64 m_random;
    std::uint64_t m_seed;
    int m_minutes = DefaultTrainingMinutes;
    std::unique_ptr<ComputerPlayer> m_competitor;
    TrainingPhase m_phase = TrainingPhase::Stopped;
    TrainingTurn m_turn;
    std::vector<TrainingTurn> m_turns;
    TrainingTotals m_totals;
    std::vector<FoundMove> m_ranked;
};

}  // namespace tessimo
