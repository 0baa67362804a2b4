// The game played from the keyboard.
#include "ui/app/keyboardplay.h"

#include <QApplication>
#include <QKeyEvent>

#include "core/game/game.h"
#include "core/words/letterfolding.h"
#include "ui/board/bagwindow.h"
#include "ui/board/boardwindow.h"
#include "ui/board/misplacedwindow.h"
#include "ui/dialogs/scoresheetwindow.h"
#include "ui/rack/rackwindow.h"

namespace tessimo {

namespace {

// The tile a typed text stands for: '*' or a letter A to Z (accents dropped, either case).
std::optional<char> typedTile(const QString& text)
{
    if (text == QStringLiteral("*"))
        return '*';
    return jokerLetterFromTyped(text.toStdString());
}

bool isPlain(const QKeyEvent* event)
{
    return !(event->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier));
}

}  // namespace

KeyboardPlay::KeyboardPlay(Game& game, QWidget* window, std::function<void()> beep, QObject* parent)
    : QObject(parent), m_game(game), m_window(window), m_beep(std::move(beep))
{
    qApp->installEventFilter(this);
}

void KeyboardPlay::setWindows(BoardWindow* board, BagWindow* bag, RackWindow* rack1, RackWindow* rack2)
{
    m_board = board;
    m_bag = bag;
    m_racks[0] = rack1;
    m_racks[1] = rack2;
}

// Keys of the main window and of the non-modal windows beside the game (the misplaced-letter
// window, the score sheet: a window manager may give them the keyboard), before any control
// sees them (Tab would otherwise move the focus). Modal windows keep their own keys.
bool KeyboardPlay::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::Hide && watched->isWidgetType())
        keyboardBackFrom(static_cast<QWidget*>(watched));
    if (event->type() != QEvent::KeyPress || !watched->isWidgetType() || !m_game.running()
        || QApplication::activeModalWidget() != nullptr)
        return false;
    QWidget* window = static_cast<QWidget*>(watched)->window();
    if (window != m_window && qobject_cast<MisplacedWindow*>(window) == nullptr
        && qobject_cast<ScoreSheetWindow*>(window) == nullptr)
        return false;
    return handleKey(static_cast<QKeyEvent*>(event));
}

// A window that goes while the program has the keyboard hands it to the window it came from:
// the modal window still open, else its parent. Without a window manager nobody else does, and
// the player's next key would go nowhere. Nothing moves while another window, or another
// program, has the keyboard.
void KeyboardPlay::keyboardBackFrom(QWidget* closing)
{
    const Qt::WindowType type = closing->windowType();
    if (!closing->isWindow() || (type != Qt::Dialog && type != Qt::Tool))
        return;
    QWidget* next = QApplication::activeModalWidget();
    if (next == nullptr && closing->parentWidget() != nullptr)
        next = closing->parentWidget()->window();
    if (next == nullptr || next == closing || !next->isVisible())
        next = m_window;
    // Qt has already taken the activation from `closing`; another window may hold it, or one
    // on its way (its activation not yet reported), or another program.
    QWidget* active = QApplication::activeWindow();
    if (QGuiApplication::applicationState() != Qt::ApplicationActive
        || (active != nullptr && active != next && active->isVisible()))
        return;
    next->activateWindow();
}

bool KeyboardPlay::handleKey(QKeyEvent* event)
{
    if (!m_game.running())
        return false;
    if (m_held && m_held())
        return isPlain(event) || event->modifiers() == Qt::ControlModifier;
    if (m_game.bag().visible)
        return handleBagKey(event);
    const std::optional<int> player = m_game.activePlayer();
    return player && handleMoveKey(*player, event);
}

bool KeyboardPlay::handleBagKey(QKeyEvent* event)
{
    if (!m_bag || !isPlain(event))
        return false;
    switch (event->key()) {
    case Qt::Key_Left: m_bag->moveSelection(0, -1); return true;
    case Qt::Key_Right: m_bag->moveSelection(0, 1); return true;
    case Qt::Key_Up: m_bag->moveSelection(-1, 0); return true;
    case Qt::Key_Down: m_bag->moveSelection(1, 0); return true;
    case Qt::Key_Return:
    case Qt::Key_Enter: m_bag->drawSelected(); return true;
    case Qt::Key_Space: m_bag->drawAtRandom(); return true;
    default: break;
    }
    // Any other play key: the bag first, as a click would.
    if (typedTile(event->text()) || event->key() == Qt::Key_Backspace
        || event->key() == Qt::Key_Escape || event->key() == Qt::Key_Tab) {
        m_game.clickBoard();
        return true;
    }
    return false;
}

bool KeyboardPlay::handleMoveKey(int player, QKeyEvent* event)
{
    // Ctrl+Shift+M: Ctrl+M is the menu's "Feuille de match".
    if (event->modifiers() == (Qt::ControlModifier | Qt::ShiftModifier) && event->key() == Qt::Key_M) {
        m_game.shuffleRack(player);
        return true;
    }
    if (event->modifiers() == Qt::ControlModifier) {
        if (event->key() == Qt::Key_P) {
            if (m_game.requestPassDialog(player))
                Q_EMIT passDialogRequested();
            return true;
        }
        return false;
    }
    if (!isPlain(event) || !m_board)
        return false;
    switch (event->key()) {
    case Qt::Key_Left: moveCursor(0, -1); return true;
    case Qt::Key_Right: moveCursor(0, 1); return true;
    case Qt::Key_Up: moveCursor(-1, 0); return true;
    case Qt::Key_Down: moveCursor(1, 0); return true;
    case Qt::Key_Tab:
    case Qt::Key_Backtab: m_board->setCursorDown(!m_board->cursorDown()); return true;
    case Qt::Key_Return:
    case Qt::Key_Enter: validate(player); return true;
    case Qt::Key_Escape: {
        const Position& state = m_game.position();
        const int first = state.nextSlot > 1 ? state.moveSlots[1].cell : -1;
        m_game.takeBack(player);
        if (first >= 0 && m_game.squareTag(first) == '.')
            m_board->setCursorSquare(first);
        return true;
    }
    case Qt::Key_Backspace: {
        const Position& state = m_game.position();
        const int last = state.nextSlot > 1 ? state.moveSlots[state.nextSlot - 1].cell : -1;
        m_game.takeBackLast(player);
        if (last >= 0 && m_game.squareTag(last) == '.')
            m_board->setCursorSquare(last);
        return true;
    }
    default: break;
    }
    if (const std::optional<char> tile = typedTile(event->text())) {
        lay(player, *tile);
        return true;
    }
    return false;
}

// A move sent back (a word refused, a contact missing) puts the cursor where it started, ready
// to be typed again.
void KeyboardPlay::validate(int player)
{
    const Position& state = m_game.position();
    const int first = state.nextSlot > 1 ? state.moveSlots[1].cell : -1;
    m_game.validate(player);
    if (m_board && first >= 0 && m_game.running() && m_game.squareTag(first) == '.')
        m_board->setCursorSquare(first);
}

void KeyboardPlay::moveCursor(int rowStep, int columnStep)
{
    const int square = m_board->cursorSquare();
    const int row = std::clamp(rowOf(square) + rowStep, 0, BoardSize - 1);
    const int column = std::clamp(columnOf(square) + columnStep, 0, BoardSize - 1);
    m_board->setCursorSquare(row * BoardSize + column);
}

// The typed tile goes down as if dropped from its slot; a joker asks its letter as designed.
void KeyboardPlay::lay(int player, char tile)
{
    const std::optional<int> slot = m_game.slotForTyped(player, tile);
    if (!slot) {
        m_beep();   // no such tile on the rack
        return;
    }
    if (!m_game.beginDrag(player, *slot))
        return;
    const int laidBefore = m_game.position().nextSlot;
    m_game.dropTile(player, *slot, m_board->cursorSquare());
    if (m_board && m_game.running() && m_game.position().nextSlot > laidBefore)
        advanceCursor();
}

// One square on in the cursor's direction, past the tiles already there, never off the board.
void KeyboardPlay::advanceCursor()
{
    const bool down = m_board->cursorDown();
    int row = rowOf(m_board->cursorSquare());
    int column = columnOf(m_board->cursorSquare());
    do {
        int& moving = down ? row : column;
        if (moving == BoardSize - 1)
            return;
        ++moving;
    } while (m_game.squareTag(row * BoardSize + column) != '.');
    m_board->setCursorSquare(row * BoardSize + column);
}

}  // namespace tessimo
