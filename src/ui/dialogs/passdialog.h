// passtour: the pass dialog of the active player, modeless. Pass the turn (two players only),
// stop the game without a result, cancel, or ask for a hint. It closes itself as the game
// answers; the session keeps one at a time and closes it when the turn changes hands or the
// game ends.
#pragma once

#include "ui/common/turndialog.h"

namespace tessimo {

class Game;

class PassDialog : public TurnDialog {
    Q_OBJECT
public:
    PassDialog(Game& game, QWidget* parent);

Q_SIGNALS:
    void hintRequested();   // "Un conseil ?": the dialog has closed

private:
    void passTurn();
    void stopGame();

    Game& m_game;
};

}  // namespace tessimo
