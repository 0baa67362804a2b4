// The computer opponent and the hint.
//
// The computer is always the second player. It plays only through the ordinary Game actions,
// one at a time, so the windows can show each step and the scenario player prints the usual
// lines. A driver asks for the next action while the computer has the turn:
//
//     ComputerPlayer computer(ComputerLevel::Expert, seed);
//     WordGraphSource graphs(words);
//     graphs.startBuilding();                               // when the game starts
//     ...
//     while (ComputerPlayer::hasTurn(game)) {               // a window does one step per timer tick
//         if (computer.needsGraph(game) && !graphs.ready()) wait a little, then try again;
//         const ComputerAction action = computer.nextAction(game, graphs);
//         if (action.kind == ComputerAction::Kind::Drop && action.firstOfMove)
//             show computer.plan();                        // the move it is about to lay
//         ComputerPlayer::perform(game, action);           // draw, drop, VALIDER or pass
//     }
//
// The bag stays blind: the computer picks bag buttons at random among those still in the bag.
// A joker it lays gets its letter with the drop, without the joker window.
//
// The hint: hintMoves(game, graph) gives the best moves of the active player, counting the tiles
// laid this turn back into the rack; game.placeMove(player, move.tiles) lays one of them.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <random>
#include <string>
#include <string_view>
#include <vector>

#include "core/game/game.h"
#include "core/rules/movefinder.h"
#include "core/words/wordgraph.h"

namespace tessimo {

enum class ComputerLevel { Debutant, Amateur, Confirme, Expert, Maitre };

inline constexpr std::array<ComputerLevel, 5> ComputerLevels{
    ComputerLevel::Debutant, ComputerLevel::Amateur, ComputerLevel::Confirme,
    ComputerLevel::Expert, ComputerLevel::Maitre};

// The computer's name in the second name box and on its rack.
inline constexpr std::string_view ComputerName = "Tessimo";
// Shown when the computer has no move and passes.
inline constexpr std::string_view ComputerPassText = "Tessimo passe son tour.";

// "Débutant", "Amateur", "Confirmé", "Expert", "Maître" (UTF-8), as the level list shows them.
std::string_view levelTitle(ComputerLevel level);
// "debutant", "amateur", "confirme", "expert", "maitre", as scenario scripts name them.
std::string_view levelKey(ComputerLevel level);
std::optional<ComputerLevel> levelFromKey(std::string_view key);

struct ComputerAction {
    enum class Kind { None, Draw, Drop, Validate, Pass };
    Kind kind = Kind::None;      // None: the computer does not have the turn
    int button = -1;             // Draw: the bag button clicked
    int slot = -1;               // Drop: the rack slot dragged
    int square = -1;             // Drop: the square it goes to
    char jokerLetter = ' ';      // Drop of a joker: the letter it stands for
    bool firstOfMove = false;    // Drop: the first tile of the move in plan()
};

class ComputerPlayer {
public:
    // The computer's rack in the program. Self-play and tests may give it the first rack too.
    static constexpr int Player = 1;

    ComputerPlayer(ComputerLevel level, std::uint64_t seed, int player = Player);

    ComputerLevel level() const { return m_level; }
    int player() const { return m_player; }

    // True when the game waits for the computer: its rack is the enabled one, for the deal,
    // a refill or a move.
    static bool hasTurn(const Game& game, int player = Player);
    // True when the next action needs the word graph (a move is to be chosen).
    bool needsGraph(const Game& game) const;

    // The next step, decided from the game as it stands now. None when it is not the
    // computer's turn. Takes the graph from the source (waiting for it) only when a move is
    // to be chosen.
    ComputerAction nextAction(const Game& game, WordGraphSource& graphs);
    // The same with a graph at hand.
    ComputerAction nextAction(const Game& game, const WordGraph& graph);

    // Performs the step through the ordinary actions: a bag click, a drag and drop, VALIDER,
    // or the pass dialog's "Passez votre tour.".
    static void perform(Game& game, const ComputerAction& action, int player = Player);

    // "Maître" weighs each move's points against what the tiles it keeps are worth to the next
    // moves. The weight was chosen by self-play (tools/selfplay, 400 games against "Expert"
    // for each weight from 0.5 to 7): from 2.5 to 3.5 it won most often.
    static constexpr double DefaultLeaveWeight = 3.0;
    void setLeaveWeight(double weight) { m_leaveWeight = weight; }

    // A move refused at VALIDER (one of its words left the files after it was chosen) is
    // never tried again that turn; after this many refusals in one turn the computer passes.
    static constexpr int MaxRefusedMoves = 3;

    // The move this level would play among these (all known words) with this hand; none when
    // there is none it would play. A training game's competitor plays this way in its head.
    std::optional<FoundMove> pickMove(const std::vector<FoundMove>& moves, const std::string& hand,
                                      bool bagEmpty);

    // The move being laid, from its first Drop until the turn goes over.
    const std::optional<FoundMove>& plan() const { return m_plan; }

private:
    bool planInProgress(const Game& game) const;
    ComputerAction drawAction(const Game& game);
    ComputerAction dropAction(const Game& game, int laid);
    ComputerAction chooseMove(const Game& game, const WordGraph& graph);
    std::vector<std::size_t> preferenceOrder(const std::vector<FoundMove>& moves,
                                             const std::string& hand, bool bagEmpty);
    int randomBelow(int count);

    ComputerLevel m_level;
    int m_player;
    std::mt19937_64 m_random;
    std::optional<FoundMove> m_plan;
    int m_planTurn = -1;
    bool m_validated = false;
    std::vector<FoundMove> m_refused;   // this turn's moves refused at VALIDER
    int m_refusedTurn = -1;
    double m_leaveWeight = DefaultLeaveWeight;
};

// The tiles of the player's rack with the tiles laid this turn counted back ('*' for a laid
// joker), as findMoves takes them.
std::string handWithLaidTiles(const Game& game, int player);

// The hint: the best `count` moves of the active player (rankMoves order). Nothing while no
// game runs or the bag window is shown.
std::vector<FoundMove> hintMoves(const Game& game, const WordGraph& graph, int count = 5);

}  // namespace tessimo
