// "Feuille de match": every turn of the running game (or of the last one) as a table: player,
// words with where they start, points and running total, passes too. Not modal; the session
// refreshes it as the game goes.
#pragma once

#include <QDialog>

class QTableWidget;

namespace tessimo {

class Game;

class ScoreSheetWindow : public QDialog {
    Q_OBJECT
public:
    ScoreSheetWindow(const Game& game, QWidget* parent);

    void refresh();
    QTableWidget* table() const { return m_table; }

Q_SIGNALS:
    // "Analyser la partie".
    void analysisRequested();

private:
    const Game& m_game;
    QTableWidget* m_table;
};

}  // namespace tessimo
