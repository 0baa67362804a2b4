// One game on screen.
#include "ui/app/gamesession.h"

#include <QApplication>
#include <QLineEdit>
#include <QMdiArea>
#include <QRandomGenerator>

#include "ui/app/computerturn.h"
#include "ui/board/bagwindow.h"
#include "ui/common/soundservice.h"
#include "ui/board/boardwindow.h"
#include "ui/board/gamesubwindow.h"
#include "ui/board/letterspanel.h"
#include "ui/board/misplacedwindow.h"
#include "ui/app/keyboardplay.h"
#include "ui/common/windowtimer.h"
#include "ui/dialogs/hintwindow.h"
#include "ui/rack/rackwindow.h"

namespace tessimo {

namespace {

// Frames in twips inside the main window: left, top, width, height.
const QRect OptionsFrame(4200, 2500, 6000, 7100);   // grown for the computer and its level
const QRect BoardFrame(0, 45, 10640, 10700);
const QRect BagFrame(4000, 2500, 5720, 4050);
const QRect PanelFrame(11800, 8000, 2100, 1560);
constexpr int HintCount = 5;
constexpr int HintWaitMs = 50;

template <typename Window>
Window* contentOf(const QPointer<GameSubWindow>& frame)
{
    return frame ? qobject_cast<Window*>(frame->widget()) : nullptr;
}

void closeFrame(QPointer<GameSubWindow>& frame)
{
    if (frame)
        frame->closeForGood();
    frame.clear();
}

}  // namespace

GameSession::GameSession(QMdiArea* area, const WordFiles& words, PlayerDialogs& dialogs,
                         SoundService& sound, QObject* parent, double timeScale)
    : QObject(parent), m_area(area), m_sound(sound), m_timeScale(timeScale),
      m_game(*this, dialogs, words),
      m_keyboard(new KeyboardPlay(m_game, area->window(),
                                  [this] { m_sound.beep(Sound::RefusedDrop); }, this)),
      m_graphs(words.folder()), m_computer(new ComputerTurn(*this, m_graphs, timeScale))
{
    connect(m_keyboard, &KeyboardPlay::passDialogRequested, this, &GameSession::passDialogRequested);
    m_keyboard->setHeld([this] { return m_computer->hasOpponent() && ComputerPlayer::hasTurn(m_game); });
}

GameSession::~GameSession()
{
    // The windows and the keyboard read the game, which dies with the session.
    delete m_keyboard;
    for (QPointer<GameSubWindow>* frame : {&m_options, &m_board, &m_panel, &m_racks[0], &m_racks[1], &m_bag})
        delete frame->data();
    delete m_misplaced.data();
}

OptionsWindow* GameSession::optionsWindow() const { return contentOf<OptionsWindow>(m_options); }
BoardWindow* GameSession::boardWindow() const { return contentOf<BoardWindow>(m_board); }
BagWindow* GameSession::bagWindow() const { return contentOf<BagWindow>(m_bag); }
LettersPanel* GameSession::lettersPanel() const { return contentOf<LettersPanel>(m_panel); }
MisplacedWindow* GameSession::misplacedWindow() const { return m_misplaced; }

RackWindow* GameSession::rackWindow(int player) const
{
    return contentOf<RackWindow>(m_racks[player == 0 ? 0 : 1]);
}

GameSubWindow* GameSession::frameOf(QWidget* window) const
{
    return window ? qobject_cast<GameSubWindow*>(window->parentWidget()) : nullptr;
}

GameSubWindow* GameSession::addWindow(QWidget* content, bool framed, bool movable)
{
    auto* frame = new GameSubWindow(
        content, framed ? GameSubWindow::Frame::TitleBar : GameSubWindow::Frame::None, movable);
    m_area->addSubWindow(frame);
    return frame;
}

void GameSession::showOptions()
{
    if (m_game.running())
        return;
    if (!m_options) {
        auto* options = new OptionsWindow(m_optionsAnimation, m_timeScale);
        connect(options, &OptionsWindow::startRequested, this, &GameSession::startGame);
        connect(options, &OptionsWindow::helpRequested, this, [this] { Q_EMIT helpRequested(false); });
        connect(options, &OptionsWindow::cancelled, this, &GameSession::closeOptions);
        m_options = addWindow(options, true);
        m_options->placeFrame(OptionsFrame);
    }
    m_options->show();
    m_area->setActiveSubWindow(m_options);
    optionsWindow()->firstNameBox()->setFocus(Qt::OtherFocusReason);
}

void GameSession::closeOptions()
{
    closeFrame(m_options);
}

void GameSession::startGame(int playerCount, const std::string& name1, const std::string& name2,
                            int computerLevel)
{
    std::optional<ComputerLevel> level;
    if (computerLevel >= 0 && computerLevel < int(ComputerLevels.size()))
        level = ComputerLevels[std::size_t(computerLevel)];
    m_computer->setOpponent(level, m_fixedSeed.value_or(QRandomGenerator::global()->generate64()));
    m_fixedSeed.reset();
    if (level)
        m_graphs.startBuilding();   // on a worker thread: the deal goes on meanwhile
    m_game.startGame(playerCount, name1, name2);
    if (!m_game.running())
        return;
    focusBag();
    closeOptions();
}

void GameSession::closeGame()
{
    m_game.closeGame();
}

void GameSession::gameOpened()
{
    m_board = addWindow(new BoardWindow(m_game), false);
    m_board->placeFrame(BoardFrame);
    m_board->show();
    openRack(0);
    m_panel = addWindow(new LettersPanel(m_game), false);
    m_panel->placeFrame(PanelFrame);
    m_panel->show();
    m_bag = addWindow(new BagWindow(m_game, m_timeScale), true);
    m_bag->placeFrame(BagFrame);
    m_bag->show();
    if (m_game.state().playerCount == 2)
        openRack(1);
    m_keyboard->setWindows(boardWindow(), bagWindow(), rackWindow(0), rackWindow(1));
    if (RackWindow* computer = m_computer->hasOpponent() ? rackWindow(ComputerPlayer::Player) : nullptr)
        computer->setPlayedByComputer(true);
    refresh();
    Q_EMIT runningChanged(true);
}

void GameSession::openRack(int player)
{
    auto* rack = new RackWindow(m_game, player);
    connect(rack, &RackWindow::passDialogRequested, this, &GameSession::passDialogRequested);
    QPointer<GameSubWindow>& frame = m_racks[player];
    frame = addWindow(rack, true, rack->movable());
    frame->placeAround(rack->designedPosition());
    frame->setEnabled(m_game.rack(player).enabled);
    frame->show();
}

void GameSession::gameClosed()
{
    m_computer->stop();
    stopHintWait();
    closeAll();
    Q_EMIT runningChanged(false);
    Q_EMIT hintAvailabilityChanged(false);
}

// After every change the game reports: the windows show it, and the computer looks whether it
// is to act.
void GameSession::gameChanged()
{
    refresh();
    Q_EMIT hintAvailabilityChanged(hintAvailable());
    m_computer->wake();
}

bool GameSession::hintAvailable() const
{
    const std::optional<int> player = m_game.activePlayer();
    return player && !(m_computer->hasOpponent() && *player == ComputerPlayer::Player);
}

void GameSession::revealComputerTiles()
{
    if (RackWindow* computer = m_computer->hasOpponent() ? rackWindow(ComputerPlayer::Player) : nullptr)
        computer->revealTiles();
}

void GameSession::showHint()
{
    if (!hintAvailable() || m_hintWait)
        return;
    if (m_game.bag().visible) {
        focusBag();   // tiles are drawn before anything else
        return;
    }
    if (m_graphs.ready()) {
        openHintWindow();
        return;
    }
    m_graphs.startBuilding();
    QApplication::setOverrideCursor(Qt::WaitCursor);
    // The worker thread's progress, looked at without the windows' time scale.
    m_hintWait = new WindowTimer(this, QStringLiteral("TimerConseil"), HintWaitMs, 1.0, [this] {
        if (!m_graphs.ready())
            return;
        stopHintWait();
        openHintWindow();
    });
}

void GameSession::stopHintWait()
{
    if (!m_hintWait)
        return;
    m_hintWait->stop();
    m_hintWait->deleteLater();
    m_hintWait = nullptr;
    QApplication::restoreOverrideCursor();
}

// The moves are found for the player to move now; the window is modal, so "Placer" lays them
// for that same player.
void GameSession::openHintWindow()
{
    if (!hintAvailable() || m_game.bag().visible)
        return;
    const int player = *m_game.activePlayer();
    const std::vector<FoundMove> moves = hintMoves(m_game, *m_graphs.current(), HintCount);
    HintWindow window(m_area->window(), moves);
    window.exec();
    if (window.chosen() && m_game.activePlayer() == player)
        m_game.placeMove(player, moves.at(std::size_t(*window.chosen())).tiles);
}

void GameSession::closeAll()
{
    closeFrame(m_board);
    closeFrame(m_panel);
    closeFrame(m_racks[0]);
    closeFrame(m_racks[1]);
    closeFrame(m_bag);
}

void GameSession::refresh()
{
    if (BoardWindow* board = boardWindow())
        board->update();
    for (int player = 0; player < 2; ++player) {
        if (RackWindow* rack = rackWindow(player)) {
            rack->refresh();
            m_racks[player]->setEnabled(m_game.rack(player).enabled);
        }
    }
    if (BagWindow* bag = bagWindow())
        bag->refresh();
    if (LettersPanel* panel = lettersPanel())
        panel->refresh();
}

void GameSession::bagVisibilityChanged(bool visible)
{
    if (!m_bag)
        return;
    m_bag->setVisible(visible);
    if (visible)
        focusBag();
    gameChanged();
}

void GameSession::activeRackChanged(int)
{
    gameChanged();
}

void GameSession::focusBag()
{
    if (!m_bag || !m_bag->isVisible())
        return;
    m_area->setActiveSubWindow(m_bag);
    m_bag->raise();
    bagWindow()->setFocus(Qt::OtherFocusReason);
}

void GameSession::tileDrawn(int, char, int, int, int)
{
    gameChanged();
}

void GameSession::tileDropped(int, int, char)
{
    gameChanged();
}

void GameSession::misplaced(int, int)
{
    if (m_misplaced) {
        m_misplaced->showAgain();
        return;
    }
    m_misplaced = new MisplacedWindow(m_timeScale, m_area->window());
    m_misplaced->show();
}

void GameSession::tilesTakenBack(int)
{
    gameChanged();
}

void GameSession::rackReordered(int)
{
    refresh();
}

void GameSession::moveCommitted(int, const std::string&, const std::string&)
{
    gameChanged();
}

void GameSession::beep()
{
    m_sound.beep();
}

void GameSession::quitProgram()
{
    Q_EMIT quitRequested();
}

}  // namespace tessimo
