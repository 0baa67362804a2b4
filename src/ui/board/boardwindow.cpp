// The board window `jeu`.
#include "ui/board/boardwindow.h"

#include <QDragMoveEvent>
#include <QDropEvent>
#include <QHelpEvent>
#include <QMimeData>
#include <QPainter>
#include <QPolygon>
#include <QToolTip>
#include <algorithm>

#include "core/model/boardgeometry.h"
#include "core/model/letters.h"
#include "ui/board/boardaccessible.h"
#include "ui/common/boardpainting.h"
#include "ui/common/look.h"
#include "core/game/game.h"
#include "ui/common/tiledrag.h"

namespace tessimo {

namespace {

// Squares are 700 twips and touch; only the margin surrounds them.
constexpr int SquareTwips = 700;
constexpr int WindowWidthTwips = 10640;
constexpr int WindowHeightTwips = 10700;
constexpr int Margin = 4;   // the fixed border around the squares, in pixels at 100 %

const QColor Highlight(255, 240, 80);
const QColor CursorFrame(255, 40, 200);
const QColor LaidFrame(255, 120, 0);       // tiles laid this turn, until committed
const QColor LastMoveFrame(40, 190, 255);  // the last committed move, until the next one

// Left (or top) edge of column (or row) n: squares touch, 700 twips apart.
int edge(int n)
{
    // Example: edge(0) is the margin alone and edge(1) - edge(0) is 700 twips in pixels;
    // edge(BoardSize) is just past the last square.
    return pixels(Margin) + twips(n * SquareTwips);
}

}  // namespace

BoardWindow::BoardWindow(Game& game, QWidget* parent) : QWidget(parent), m_game(game)
{
    setObjectName(QStringLiteral("jeu"));
    fixSizeTwips(this, QSize(WindowWidthTwips, WindowHeightTwips));
    setAcceptDrops(true);
    setCursor(pointerCursor(QStringLiteral("board")));
    // Nothing is erased before painting: paintEvent fills the whole window itself.
    setAttribute(Qt::WA_OpaquePaintEvent);
    installBoardAccessibility();
}

QRect BoardWindow::squareRect(int square) const
{
    const int row = rowOf(square);
    const int column = columnOf(square);
    // The bottom-right corner is one pixel short of the next edge, so neighbouring squares share
    // no pixel.
    return QRect(QPoint(edge(column), edge(row)), QPoint(edge(column + 1) - 1, edge(row + 1) - 1));
}

std::optional<int> BoardWindow::squareAt(const QPoint& point) const
{
    // Points on the margin or outside the squares give no square.
    const QRect board(QPoint(edge(0), edge(0)), QPoint(edge(BoardSize) - 1, edge(BoardSize) - 1));
    if (!board.contains(point))
        return std::nullopt;
    for (int row = 0; row < BoardSize; ++row) {
        // Rows whose bottom edge is at or above the point are skipped; the first column whose
        // right edge lies past the point is the answer.
        if (point.y() >= edge(row + 1))
            continue;
        for (int column = 0; column < BoardSize; ++column) {
            if (point.x() < edge(column + 1))
                return row * BoardSize + column;
        }
    }
    return std::nullopt;
}

QString BoardWindow::toolTipAt(const QPoint& point) const
{
    const std::optional<int> square = squareAt(point);
    if (!square)
        return QString();
    // The centre square's tooltip comes from the game; the others come from squareTooltip.
    if (*square == CentreSquare)
        return QString::fromStdString(m_game.centreTooltip());
    const std::string_view text = squareTooltip(*square);
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

void BoardWindow::paintEvent(QPaintEvent* event)
{
    QPainter painter(this);
    painter.fillRect(rect(), BoardGreen);
    painter.setPen(QColor(0, 70, 35));
    painter.drawRect(rect().adjusted(0, 0, -1, -1));
    painter.setPen(QColor(90, 190, 120));
    painter.drawRect(rect().adjusted(1, 1, -2, -2));
    // Only squares that meet the region being repainted are drawn again.
    for (int square = 0; square < SquareCount; ++square) {
        if (event->region().intersects(squareRect(square)))
            paintSquare(painter, square);
    }
}

void BoardWindow::paintSquare(QPainter& painter, int square) const
{
    const QRect area = squareRect(square);
    const char tag = squareTagShown(square);
    paintBoardSquare(painter, area, square, tag);
    // The state-of-play marks are skipped for squares tagged '.', which is every square while no
    // game runs.
    if (tag != '.')
        paintStateOfPlay(painter, square, area);
    // The drag highlight, then the cursor, are drawn over the square's own painting.
    if (m_highlight == square) {
        painter.setPen(QPen(Highlight, pixels(3)));
        painter.drawRect(area.adjusted(1, 1, -2, -2));
    }
    if (m_cursor == square && cursorShown())
        paintCursor(painter, area);
}

// A frame, and a small wedge on the side the next typed tile goes to.
void BoardWindow::paintCursor(QPainter& painter, const QRect& area) const
{
    // The pen is at least two pixels, or a twelfth of the square, and the frame is inset by half
    // of it so it stays inside the square.
    const int pen = std::max(pixels(2), area.width() / 12);
    painter.setPen(QPen(CursorFrame, pen, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
    painter.setBrush(Qt::NoBrush);
    const int inset = pen / 2 + 1;
    painter.drawRect(area.adjusted(inset, inset, -inset - 1, -inset - 1));
    const int wedge = std::max(pixels(4), area.width() / 5);
    QPolygon arrow;
    // The wedge sits on the bottom edge when the cursor goes down and on the right edge otherwise.
    if (m_cursorDown) {
        const int x = area.center().x();
        arrow << QPoint(x - wedge / 2, area.bottom() - wedge) << QPoint(x + wedge / 2, area.bottom() - wedge)
              << QPoint(x, area.bottom() - 1);
    } else {
        const int y = area.center().y();
        arrow << QPoint(area.right() - wedge, y - wedge / 2) << QPoint(area.right() - wedge, y + wedge / 2)
              << QPoint(area.right() - 1, y);
    }
    painter.setPen(Qt::NoPen);
    painter.setBrush(CursorFrame);
    painter.drawPolygon(arrow);
    painter.setBrush(Qt::NoBrush);
}

char BoardWindow::squareTagShown(int square) const
{
    return m_game.running() ? m_game.squareTag(square) : '.';
}

bool BoardWindow::cursorShown() const
{
    // The cursor appears only during a running game with an active player, and never while the bag
    // is shown.
    return m_game.running() && m_game.activePlayer() && !m_game.bag().visible;
}

void BoardWindow::setCursorSquare(int square)
{
    // Out-of-range or unchanged squares are ignored; only the old and new squares are repainted.
    if (square < 0 || square >= SquareCount || square == m_cursor)
        return;
    update(squareRect(m_cursor));
    m_cursor = square;
    update(squareRect(m_cursor));
}

void BoardWindow::setCursorDown(bool down)
{
    m_cursorDown = down;
    update(squareRect(m_cursor));
}

// What the square's tile is to this turn: laid now, part of the last move, a joker.
void BoardWindow::paintStateOfPlay(QPainter& painter, int square, const QRect& area) const
{
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    const std::vector<int> laid = m_game.laidSquares();
    const std::vector<int>& last = m_game.lastMoveSquares();
    // A tile laid this turn gets the solid frame; the dashed frame of the last move is drawn only
    // when the first does not apply.
    if (std::find(laid.begin(), laid.end(), square) != laid.end()) {
        painter.setPen(QPen(LaidFrame, 3));
        painter.drawRect(QRectF(area).adjusted(2.5, 2.5, -3.5, -3.5));
    } else if (std::find(last.begin(), last.end(), square) != last.end()) {
        painter.setPen(QPen(LastMoveFrame, pixels(3), Qt::DashLine));
        const int inset = pixels(2);
        painter.drawRect(QRectF(area).adjusted(inset, inset, -inset - 1, -inset - 1));
    }
    if (m_game.isJoker(square))
        paintJokerMark(painter, area);
    painter.restore();
}

bool BoardWindow::event(QEvent* event)
{
    if (event->type() != QEvent::ToolTip)
        return QWidget::event(event);
    auto* help = static_cast<QHelpEvent*>(event);
    const QString text = toolTipAt(help->pos());
    const std::optional<int> square = squareAt(help->pos());
    // The event counts as handled even when no tooltip is shown; passing the square's rectangle
    // hides the tip once the mouse leaves that square.
    if (text.isEmpty() || !square) {
        QToolTip::hideText();
        event->ignore();
    } else {
        QToolTip::showText(help->globalPos(), text, this, squareRect(*square));
    }
    return true;
}

void BoardWindow::mousePressEvent(QMouseEvent* event)
{
    // A press carries no square: the game alone decides what a click on the board does.
    m_game.clickBoard();
    event->accept();
}

void BoardWindow::dragEnterEvent(QDragEnterEvent* event)
{
    if (draggedTile(event->mimeData()))
        event->acceptProposedAction();
    else
        event->ignore();
}

void BoardWindow::dragMoveEvent(QDragMoveEvent* event)
{
    // The highlight follows the square under the drag and is cleared off the squares or for data
    // that is not a tile.
    const std::optional<int> square = squareAt(event->position().toPoint());
    if (square && draggedTile(event->mimeData())) {
        setHighlight(square);
        event->acceptProposedAction();
    } else {
        setHighlight(std::nullopt);
        event->ignore();
    }
}

void BoardWindow::dragLeaveEvent(QDragLeaveEvent*)
{
    setHighlight(std::nullopt);
}

void BoardWindow::dropEvent(QDropEvent* event)
{
    setHighlight(std::nullopt);
    const std::optional<int> square = squareAt(event->position().toPoint());
    const std::optional<DraggedTile> tile = draggedTile(event->mimeData());
    if (!square || !tile) {
        event->ignore();
        return;
    }
    event->acceptProposedAction();
    // The drop may open the joker window; let the drag finish first.
    const int player = tile->player;
    const int slot = tile->slot;
    const int target = *square;
    // The drop is queued, so dropTile and any joker window run after the drag has finished.
    QMetaObject::invokeMethod(
        this, [this, player, slot, target] { m_game.dropTile(player, slot, target); },
        Qt::QueuedConnection);
}

void BoardWindow::setHighlight(std::optional<int> square)
{
    // Repaints only the squares losing and gaining the highlight.
    if (m_highlight == square)
        return;
    if (m_highlight)
        update(squareRect(*m_highlight));
    m_highlight = square;
    if (m_highlight)
        update(squareRect(*m_highlight));
}

}  // namespace tessimo
