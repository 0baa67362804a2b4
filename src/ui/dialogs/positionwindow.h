// One turn of an analysed game on a board in the game's look: the board as it was before the
// move, the player's rack, the move played (solid orange frames, its tiles laid) and the best
// move (dashed blue frames, its tiles shown faintly where the move played left the square
// free). "Précédent" and "Suivant", or the arrow keys, step through the game; the running game
// is never touched.
#pragma once

#include <QDialog>
#include <QWidget>

#include "core/game/gameanalysis.h"

class QLabel;
class QPushButton;

namespace tessimo {

// The board of one turn.
class PositionBoard : public QWidget {
    Q_OBJECT
public:
    explicit PositionBoard(QWidget* parent);

    void showTurn(const AnalysedTurn* turn);
    QRect squareRect(int square) const;
    // What a square shows, for tests and the screen reader: '.' free, else the letter.
    char tagAt(int square) const;
    bool playedAt(int square) const;
    bool bestAt(int square) const;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void paintMarks(QPainter& painter, int square, const QRect& area) const;

    const AnalysedTurn* m_turn = nullptr;
};

// The rack the player had.
class PositionRack : public QWidget {
    Q_OBJECT
public:
    explicit PositionRack(QWidget* parent);
    void showRack(const std::string& rack);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    std::string m_rack;
};

class PositionWindow : public QDialog {
    Q_OBJECT
public:
    // `analysis` outlives the window (the analysis window owns both).
    PositionWindow(const GameAnalysis& analysis, int turnIndex, QWidget* parent);

    int turnIndex() const { return m_index; }
    void showTurn(int index);
    // Shows the turn again once its analysis has come.
    void refresh() { showTurn(m_index); }

    PositionBoard* board() const { return m_board; }
    QLabel* playedLabel() const { return m_played; }
    QLabel* bestLabel() const { return m_best; }
    QPushButton* previousButton() const { return m_previous; }
    QPushButton* nextButton() const { return m_next; }

Q_SIGNALS:
    void turnShown(int index);

private:
    const GameAnalysis& m_analysis;
    int m_index = 0;
    QLabel* m_heading;
    PositionBoard* m_board;
    PositionRack* m_rack;
    QLabel* m_played;
    QLabel* m_best;
    QLabel* m_missed;
    QPushButton* m_previous;
    QPushButton* m_next;
};

}  // namespace tessimo
