// frmFin: the end of a game, with the scores as they stand and the result message. It is left
// only by "Fermer la partie", "Analyser la partie" (which closes the game too) or "Quitter le jeu".
#pragma once

#include "core/game/playerdialogs.h"
#include "ui/common/turndialog.h"

namespace tessimo {

class ResultWindow : public TurnDialog {
    Q_OBJECT
public:
    // score2 is empty in a one-player game: the second player's line is hidden then.
    ResultWindow(QWidget* parent, const QString& message, const QString& score1,
                 const QString& score2);

    ResultAnswer answer() const { return m_answer; }
    // "Analyser la partie": the game closes, then its analysis opens.
    bool analysisAsked() const { return m_analysisAsked; }

private:
    void finish(ResultAnswer answer, bool analyse);

    ResultAnswer m_answer = ResultAnswer::CloseGame;
    bool m_analysisAsked = false;
};

}  // namespace tessimo
