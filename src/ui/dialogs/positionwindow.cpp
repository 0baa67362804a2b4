// The position window of the analysis.
#include "ui/dialogs/positionwindow.h"

#include <QHBoxLayout>
#include <QKeySequence>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QShortcut>
#include <QVBoxLayout>
#include <algorithm>

#include "core/game/analysissheet.h"
#include "core/model/letters.h"
#include "ui/common/boardpainting.h"
#include "ui/common/look.h"

namespace tessimo {

namespace {

// Sizes are in pixels at 100 % zoom; squareRect turns SquarePixels into twips (34 × 15 = 510) so
// the squares scale with the zoom like the rest of the window.
constexpr int SquarePixels = 34;    // at 100 %
constexpr int CoordinatePixels = 18;
constexpr int RackSlotPixels = 40;

const QColor PlayedFrame(255, 120, 0);
const QColor BestFrame(20, 60, 220);
const QColor CoordinateText(255, 255, 192);

const char* const TextBoxStyle =
    "QLabel { background: rgb(255, 255, 192); color: #3a2410; font-size: 14px; font-weight: bold;"
    " border: 2px inset rgb(238, 232, 170); padding: 4px; }";

// Linear search for the first tile on the given square; the returned pointer points into the
// vector and is nullptr when no tile is there.
const PlacedTile* tileAt(const std::vector<PlacedTile>& tiles, int square)
{
    const auto found = std::find_if(tiles.begin(), tiles.end(),
                                     [&](const PlacedTile& tile) { return tile.square == square; });
    return found == tiles.end() ? nullptr : &*found;
}

// Reads the std::string's bytes as UTF-8 using its explicit length.
QString utf8(const std::string& text) { return QString::fromUtf8(text.data(), qsizetype(text.size())); }

// French wording keeps the singular up to 1: 0 and 1 give "0 point" and "1 point", 2 gives "2
// points".
QString pointsText(int points)
{
    return points > 1 ? QStringLiteral("%1 points").arg(points) : QStringLiteral("%1 point").arg(points);
}

// The buttons are not auto-default, so a button never becomes the dialog's default just by getting
// the focus.
QPushButton* addButton(QWidget* parent, const char* name, const QString& text)
{
    auto* button = new QPushButton(text, parent);
    button->setObjectName(QString::fromLatin1(name));
    setMinimumSizePixels(button, QSize(110, 32));
    setBold(button);
    button->setAutoDefault(false);
    return button;
}

}  // namespace

PositionBoard::PositionBoard(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("plateauAnalyse"));
    // The side covers the coordinate strip, BoardSize squares and 4 pixels of slack, for both
    // width and height.
    const int side = CoordinatePixels + BoardSize * SquarePixels + 4;
    fixSizePixels(this, QSize(side, side));
}

// Only the pointer is stored, so the turn must stay alive until the next call; nullptr draws a
// board with no letters and no marks.
void PositionBoard::showTurn(const AnalysedTurn* turn)
{
    m_turn = turn;
    update();
}

// edge(n) is the pixel where square n starts, with the int cast applied after multiplying by n.
// Each rectangle runs up to one pixel before the next square's edge, so neighbouring squares
// neither overlap nor leave gaps.
QRect PositionBoard::squareRect(int square) const
{
    const int origin = pixels(CoordinatePixels);
    const auto edge = [&](int n) { return origin + int(n * pixelsFromTwips(SquarePixels * 15)); };
    return QRect(QPoint(edge(columnOf(square)), edge(rowOf(square))),
                 QPoint(edge(columnOf(square) + 1) - 1, edge(rowOf(square) + 1) - 1));
}

// The board holds the position before the move, so a tile of the played move takes precedence over
// the board cell; with no turn every square reads '.'.
char PositionBoard::tagAt(int square) const
{
    if (!m_turn)
        return '.';
    if (const PlacedTile* played = tileAt(m_turn->playedTiles, square))
        return played->letter;
    const BoardCell& cell = m_turn->board[std::size_t(square)];
    return cell.isFree ? '.' : cell.letter;
}

bool PositionBoard::playedAt(int square) const
{
    // True only when a turn is shown and one of its played tiles lies on the square.
    return m_turn && tileAt(m_turn->playedTiles, square);
}

bool PositionBoard::bestAt(int square) const
{
    // False until the turn's analysis exists and has a best move; only after both checks are the
    // best move's tiles searched.
    return m_turn && m_turn->analysis && m_turn->analysis->best
           && tileAt(m_turn->analysis->best->tiles, square);
}

void PositionBoard::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.fillRect(rect(), BoardGreen);
    QFont font = painter.font();
    font.setPixelSize(pixels(12));
    font.setBold(true);
    painter.setFont(font);
    painter.setPen(CoordinateText);
    // Left strip: rows lettered from A. Top strip: columns numbered from 1. squareRect(n *
    // BoardSize) is the first square of row n and squareRect(n) is the top square of column n, so
    // the strips line up with the squares.
    for (int n = 0; n < BoardSize; ++n) {
        const QRect row = squareRect(n * BoardSize);
        const QRect column = squareRect(n);
        painter.drawText(QRect(0, row.top(), row.left(), row.height()), Qt::AlignCenter,
                         QString(QChar(u'A' + n)));
        painter.drawText(QRect(column.left(), 0, column.width(), column.top()), Qt::AlignCenter,
                         QString::number(n + 1));
    }
    // Each square is painted first and its marks after it, so frames and faint tiles lie on top of
    // the tile.
    for (int square = 0; square < SquareCount; ++square) {
        const QRect area = squareRect(square);
        paintBoardSquare(painter, area, square, tagAt(square));
        paintMarks(painter, square, area);
    }
}

// The joker marks, the best move's faint tiles, then the frames of both moves.
void PositionBoard::paintMarks(QPainter& painter, int square, const QRect& area) const
{
    if (!m_turn)
        return;
    const PlacedTile* played = tileAt(m_turn->playedTiles, square);
    // The joker flag comes from the played tile when there is one, otherwise from the board cell.
    const bool joker = played ? played->joker : m_turn->board[std::size_t(square)].isJoker;
    // A free square gets no joker mark even if its cell flag is set.
    if (joker && tagAt(square) != '.')
        paintJokerMark(painter, area);
    // bestAt is checked first so the analysis and best pointers are never followed while they are
    // empty.
    const PlacedTile* best = bestAt(square) ? tileAt(m_turn->analysis->best->tiles, square) : nullptr;
    // The faint tile is drawn only where the played move laid nothing. save/restore keeps the 0.5
    // opacity from reaching the frames drawn afterwards.
    if (best && !played) {
        painter.save();
        painter.setOpacity(0.5);
        const int position = letterImageIndex(std::string_view(&best->letter, 1));
        painter.drawPixmap(area, tilePixmap(position, area.size()));
        if (best->joker)
            paintJokerMark(painter, area);
        painter.restore();
    }
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setBrush(Qt::NoBrush);
    // Both frames keep to the square's edge, clear of the letter: the played move's solid one
    // outside, the best move's dashed one just inside it.
    const qreal outer = pixels(1) + 1.0;
    if (played) {
        painter.setPen(QPen(PlayedFrame, pixels(3)));
        // The extra -1 on the right and bottom allows for QRect's right and bottom, which are the
        // last pixel inside the square and not one past it.
        painter.drawRect(QRectF(area).adjusted(outer, outer, -outer - 1, -outer - 1));
    }
    if (best) {
        // When both frames are drawn, the dashed frame moves in by the orange frame's 3-pixel pen
        // so the two stay apart.
        const qreal inset = played ? outer + pixels(3) : outer;
        const QRectF frame = QRectF(area).adjusted(inset, inset, -inset - 1, -inset - 1);
        // A solid white line goes under the dashed blue one so the gaps between the dashes show
        // white on any tile colour.
        painter.setPen(QPen(Qt::white, pixels(2)));
        painter.drawRect(frame);
        painter.setPen(QPen(BestFrame, pixels(2), Qt::DashLine));
        painter.drawRect(frame);
        if (played && played->letter != best->letter) {
            // The best move lays another letter here: shown small in the bottom right corner.
            QFont font = painter.font();
            // Letter one third of the square's height, e.g. 11 px for a 34-pixel square.
            font.setPixelSize(area.height() / 3);
            painter.setFont(font);
            // For a 34-pixel square the circle is 12.92 px wide and starts 14.28 px left of the
            // right edge, leaving about 1.4 px to the right edge and the same to the bottom.
            const QRectF corner(area.right() - area.width() * 0.42, area.bottom() - area.height() * 0.42,
                                area.width() * 0.38, area.height() * 0.38);
            painter.setPen(Qt::NoPen);
            painter.setBrush(BestFrame);
            painter.drawEllipse(corner);
            painter.setPen(Qt::white);
            painter.drawText(corner, Qt::AlignCenter, QString(QChar::fromLatin1(best->letter)));
        }
    }
    painter.restore();
}

PositionRack::PositionRack(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("chevaletAnalyse"));
    // RackSize slots side by side plus 12 pixels of margin; the height is one slot plus the same
    // margin.
    fixSizePixels(this, QSize(RackSize * RackSlotPixels + 12, RackSlotPixels + 12));
}

void PositionRack::showRack(const std::string& rack)
{
    m_rack = rack;
    // The accessible name lists the tiles given by rackTiles, the same tiles that paintEvent
    // draws.
    setAccessibleName(QStringLiteral("Tirage : %1").arg(utf8(rackTiles(rack))));
    update();
}

void PositionRack::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.fillRect(rect(), QColor(120, 70, 30));
    const int slot = pixels(RackSlotPixels);
    const std::string tiles = rackTiles(m_rack);
    for (int i = 0; i < RackSize; ++i) {
        // Slots start 6 pixels in and step one slot width at a time; each tile is drawn 2 pixels
        // smaller than its slot, which leaves a gap between tiles.
        const QRect area(pixels(6) + i * slot, pixels(6), slot - pixels(2), slot - pixels(2));
        // Slots past the last tile are drawn with a fixed image index instead of a letter.
        if (i < int(tiles.size())) {
            const char tile = tiles[std::size_t(i)];
            painter.drawPixmap(area, tilePixmap(letterImageIndex(std::string_view(&tile, 1)), area.size()));
        } else {
            painter.drawPixmap(area, tilePixmap(28, area.size()));
        }
    }
}

// Only a reference to the analysis is kept: later showTurn and refresh calls read it again, so it
// must outlive the window.
PositionWindow::PositionWindow(const GameAnalysis& analysis, int turnIndex, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint),
      m_analysis(analysis),
      m_heading(new QLabel(this)),
      m_board(new PositionBoard(this)),
      m_rack(new PositionRack(this)),
      m_played(new QLabel(this)),
      m_best(new QLabel(this)),
      m_missed(new QLabel(this)),
      m_previous(addButton(this, "cmdPrecedent", QStringLiteral("Précédent"))),
      m_next(addButton(this, "cmdSuivant", QStringLiteral("Suivant")))
{
    setObjectName(QStringLiteral("frmPosition"));
    setWindowTitle(QStringLiteral("Position de la partie"));
    // Closing the window deletes it, so pointers held elsewhere to it or to its child widgets
    // become invalid.
    setAttribute(Qt::WA_DeleteOnClose);
    setZoomedStyleSheet(this, QStringLiteral("QDialog { background: #0d3a66; }"));
    m_heading->setObjectName(QStringLiteral("lblTour"));
    m_heading->setTextFormat(Qt::PlainText);   // names are typed by players
    setZoomedStyleSheet(m_heading, QStringLiteral("color: #ffffc0; font-size: 16px; font-weight: bold;"));
    // Plain text, because the labels take player names and move texts from the sheet.
    for (QLabel* label : {m_played, m_best, m_missed}) {
        label->setTextFormat(Qt::PlainText);
        label->setWordWrap(true);
        setZoomedStyleSheet(label, QString::fromLatin1(TextBoxStyle));
    }
    m_played->setObjectName(QStringLiteral("lblJoue"));
    m_best->setObjectName(QStringLiteral("lblMeilleur"));
    m_missed->setObjectName(QStringLiteral("lblPerdus"));
    auto* legend = new QLabel(QStringLiteral("Cadre orange plein : le coup joué.   Cadre bleu en tirets : le meilleur coup."), this);
    legend->setObjectName(QStringLiteral("lblLegende"));
    legend->setWordWrap(true);
    setZoomedStyleSheet(legend, QStringLiteral("color: #ffffff; font-size: 12px;"));
    QPushButton* close = addButton(this, "cmdFermer", QStringLiteral("Fermer"));
    m_previous->setToolTip(QStringLiteral("Le tour d'avant (flèche gauche)"));
    m_next->setToolTip(QStringLiteral("Le tour d'après (flèche droite)"));
    // showTurn ignores indexes out of range, so stepping past either end does nothing.
    connect(m_previous, &QPushButton::clicked, this, [this] { showTurn(m_index - 1); });
    connect(m_next, &QPushButton::clicked, this, [this] { showTurn(m_index + 1); });
    connect(close, &QPushButton::clicked, this, &QDialog::close);
    // Window shortcuts: the arrows step through the game whatever has the focus.
    for (const auto& [key, step] : {std::pair{Qt::Key_Left, -1}, std::pair{Qt::Key_Up, -1},
                                    std::pair{Qt::Key_Right, 1}, std::pair{Qt::Key_Down, 1}}) {
        auto* shortcut = new QShortcut(QKeySequence(key), this);
        // Structured bindings cannot be captured directly before C++20, so step is copied through
        // an init-capture.
        connect(shortcut, &QShortcut::activated, this, [this, step = step] { showTurn(m_index + step); });
    }

    auto* side = new QVBoxLayout;
    setSpacingPixels(side, 8);
    side->addWidget(m_rack, 0, Qt::AlignHCenter);
    side->addWidget(m_played);
    side->addWidget(m_best);
    side->addWidget(m_missed);
    side->addWidget(legend);
    side->addStretch(1);
    auto* middle = new QHBoxLayout;
    setSpacingPixels(middle, 12);
    middle->addWidget(m_board, 0, Qt::AlignTop);
    middle->addLayout(side, 1);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(m_previous);
    buttons->addWidget(m_next);
    buttons->addWidget(close);
    auto* layout = new QVBoxLayout(this);
    setLayoutPixels(layout, QMargins(14, 10, 14, 12));
    setSpacingPixels(layout, 8);
    layout->addWidget(m_heading);
    layout->addLayout(middle, 1);
    layout->addLayout(buttons);
    fixWidthPixels(this, 900);
    // If turnIndex is out of range, showTurn returns early: m_index stays 0 and the labels and
    // board stay empty.
    showTurn(turnIndex);
    m_next->setFocus();
}

void PositionWindow::showTurn(int index)
{
    // Out-of-range indexes are dropped before m_index changes, so the window keeps showing its
    // current turn.
    if (index < 0 || index >= int(m_analysis.turns.size()))
        return;
    m_index = index;
    const AnalysedTurn& turn = m_analysis.turns[std::size_t(index)];
    // The sheet row gives the player's name and the texts of the played and best moves, with the
    // played move's rank.
    const SheetRow row = sheetRow(m_analysis, turn);
    m_heading->setText(QStringLiteral("Tour %1 sur %2 : %3").arg(index + 1).arg(m_analysis.turns.size())
                           .arg(utf8(row.player)));
    m_board->showTurn(&turn);
    m_rack->showRack(turn.rack);
    // While the turn has no analysis yet, placeholders are shown; refresh() calls showTurn again
    // once the analysis has come.
    if (!turn.analysis) {
        m_played->setText(QStringLiteral("Coup joué : analyse en cours…"));
        m_best->setText(QStringLiteral("Meilleur coup : analyse en cours…"));
        m_missed->clear();
    } else {
        const TurnAnalysis& done = *turn.analysis;
        // A pass shows no word and no points.
        m_played->setText(done.passed() ? QStringLiteral("Coup joué : passe")
                                        : QStringLiteral("Coup joué : %1, %2 (%3)")
                                              .arg(utf8(row.played), pointsText(done.playedPoints()), utf8(row.rank)));
        m_best->setText(done.best ? QStringLiteral("Meilleur coup : %1, %2").arg(utf8(row.best), pointsText(done.bestPoints()))
                                  : QStringLiteral("Meilleur coup : aucun coup possible"));
        m_missed->setText(QStringLiteral("Points perdus : %1").arg(done.missedPoints()));
    }
    // The points-lost line is hidden while the analysis is pending and shown once it exists.
    m_missed->setVisible(turn.analysis.has_value());
    m_previous->setEnabled(index > 0);
    // At the first turn "Précédent" is disabled, and at the last turn "Suivant" is disabled.
    m_next->setEnabled(index + 1 < int(m_analysis.turns.size()));
    // Emitted after every turn that is shown, including a refresh of the same turn.
    Q_EMIT turnShown(index);
}

}  // namespace tessimo
