// The board window `jeu`: the 225 squares painted by one widget, each with its premium's
// tooltip, the drop target of rack tiles. What lies on a square is the game's square tag.
#pragma once

#include <QWidget>
#include <optional>

#include "core/model/position.h"

namespace tessimo {

class Game;

class BoardWindow : public QWidget {
    Q_OBJECT
public:
    explicit BoardWindow(Game& game, QWidget* parent = nullptr);

    // The square under a point of the window, if any.
    std::optional<int> squareAt(const QPoint& point) const;
    QRect squareRect(int square) const;
    std::optional<int> highlightedSquare() const { return m_highlight; }
    QString toolTipAt(const QPoint& point) const;

    // The keyboard's cursor: a square framed while a rack plays, and the way typed tiles go
    // (across unless turned down).
    int cursorSquare() const { return m_cursor; }
    void setCursorSquare(int square);
    bool cursorDown() const { return m_cursorDown; }
    void setCursorDown(bool down);
    bool cursorShown() const;
    char squareTagShown(int square) const;   // '.' or the letter the square shows

protected:
    void paintEvent(QPaintEvent* event) override;
    bool event(QEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dragMoveEvent(QDragMoveEvent* event) override;
    void dragLeaveEvent(QDragLeaveEvent* event) override;
    void dropEvent(QDropEvent* event) override;

private:
    void paintSquare(QPainter& painter, int square) const;
    void paintCursor(QPainter& painter, const QRect& area) const;
    void paintStateOfPlay(QPainter& painter, int square, const QRect& area) const;
    void setHighlight(std::optional<int> square);

    Game& m_game;
    std::optional<int> m_highlight;
    int m_cursor = CentreSquare;
    bool m_cursorDown = false;
};

}  // namespace tessimo
