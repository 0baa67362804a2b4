// Asked before "Fermer cette partie" drops a game that has scores: Ctrl+F sits where fingers go
// to search. Modal; Enter and Escape keep the game.
#pragma once

#include "ui/common/turndialog.h"

namespace tessimo {

class CloseGameWindow : public TurnDialog {
    Q_OBJECT
public:
    explicit CloseGameWindow(QWidget* parent);

    // True when the player chose "Fermer".
    static bool confirm(QWidget* parent);
};

}  // namespace tessimo
