// The board window `jeu`: the 225 squares painted by one widget, each with its premium's
// tooltip, the drop target of rack tiles. What lies on a square is the game's square tag.
#pragma once

#include <QWidget>
#include <optional>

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
    void setHighlight(std::optional<int> square);

    Game& m_game;
    std::optional<int> m_highlight;
};

}  // namespace tessimo
