// Computer-against-computer games for the tests: both racks played by ComputerPlayer, every
// step through the ordinary Game actions.
#pragma once

#include <array>
#include <functional>
#include <random>

#include "core/game/computerplayer.h"
#include "core/game/game.h"

namespace tessimo::testing {

struct ComputerGameEnd {
    bool finished = false;   // the result came (a rack emptied with the bag empty)
    int steps = 0;
};

// Plays until the game ends, both computers pass twice in a row, or atMove returns false.
// atMove is called at the start of every move (the mover's rack filled, the bag hidden),
// before the mover acts. A test may pick the bag buttons itself (chooseButton returns the
// button, or -1 to leave the computer's pick).
inline ComputerGameEnd playComputerGame(Game& game, const WordGraph& graph,
                                        std::array<ComputerPlayer, 2>& computers,
                                        const std::function<bool(int player)>& atMove = {},
                                        const std::function<int()>& chooseButton = {})
{
    ComputerGameEnd end;
    int passesInARow = 0;
    bool moveStarted = false;
    for (; game.running() && end.steps < 10000; ++end.steps) {
        const auto active = game.activePlayer();
        if (!active)
            break;
        const bool moveStart = !game.bag().visible && game.position().nextSlot == 1;
        if (moveStart && !moveStarted && atMove && !atMove(*active))
            return end;
        moveStarted = moveStart;
        ComputerPlayer& computer = computers[std::size_t(*active)];
        ComputerAction action = computer.nextAction(game, graph);
        if (action.kind == ComputerAction::Kind::Draw && chooseButton && chooseButton() >= 0)
            action.button = chooseButton();
        if (action.kind == ComputerAction::Kind::Pass) {
            if (++passesInARow == 4)
                return end;
        } else if (action.kind == ComputerAction::Kind::Validate) {
            passesInARow = 0;
        }
        if (action.kind == ComputerAction::Kind::Pass || action.kind == ComputerAction::Kind::Validate)
            moveStarted = false;
        ComputerPlayer::perform(game, action, computer.player());
    }
    end.finished = !game.running();
    return end;
}

}  // namespace tessimo::testing
