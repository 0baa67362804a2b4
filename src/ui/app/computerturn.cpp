// The computer's turn as the person sees it.
#include "ui/app/computerturn.h"

#include <QApplication>
#include <QEasingCurve>
#include <QLabel>
#include <QMdiArea>
#include <QPushButton>
#include <algorithm>

#include "core/model/letters.h"
#include "core/words/wordgraph.h"
#include "ui/app/gamesession.h"
#include "ui/board/bagwindow.h"
#include "ui/board/boardwindow.h"
#include "ui/board/gamesubwindow.h"
#include "ui/board/letterspanel.h"
#include "ui/common/look.h"
#include "ui/dialogs/passdialog.h"
#include "ui/dialogs/passnotice.h"
#include "ui/rack/rackslot.h"
#include "ui/rack/rackwindow.h"

namespace tessimo {

namespace {

// A pace a person can follow: a pause before each step, a button shown pressed, a tile's flight,
// all counted in ticks of one timer.
constexpr int TickMs = 30;
constexpr int StartPauseMs = 720;
constexpr int DrawPauseMs = 360;
constexpr int DropPauseMs = 240;
constexpr int ValidatePauseMs = 510;
constexpr int PressMs = 180;
constexpr int FlightMs = 450;
constexpr int FlightFrames = FlightMs / TickMs;

QRect interpolated(const QRect& from, const QRect& to, double t)
{
    auto mix = [t](int a, int b) { return int(a + (b - a) * t + 0.5); };
    return QRect(mix(from.x(), to.x()), mix(from.y(), to.y()), mix(from.width(), to.width()),
                 mix(from.height(), to.height()));
}

int pauseAfter(ComputerAction::Kind kind)
{
    switch (kind) {
    case ComputerAction::Kind::Draw: return DrawPauseMs;
    case ComputerAction::Kind::Drop: return DropPauseMs;
    case ComputerAction::Kind::Validate: return ValidatePauseMs;
    default: return StartPauseMs;
    }
}

}  // namespace

ComputerTurn::ComputerTurn(GameSession& session, WordGraphSource& graphs, double timeScale)
    : QObject(&session), m_session(session), m_graphs(graphs), m_timeScale(timeScale),
      m_timer(new WindowTimer(this, QStringLiteral("TimerOrdi"), TickMs, timeScale, [this] { advance(); }))
{
    m_timer->stop();
}

ComputerTurn::~ComputerTurn()
{
    setBlocking(false);
    delete m_flying.data();
}

void ComputerTurn::setOpponent(std::optional<ComputerLevel> level, std::uint64_t seed)
{
    stop();
    m_player.reset();
    if (level)
        m_player = std::make_unique<ComputerPlayer>(*level, seed);
}

std::optional<ComputerLevel> ComputerTurn::level() const
{
    if (!m_player)
        return std::nullopt;
    return m_player->level();
}

void ComputerTurn::wake()
{
    if (!m_player || m_performing || m_phase != Phase::Idle)
        return;
    if (!ComputerPlayer::hasTurn(m_session.game()))
        return;
    setBlocking(true);
    pauseFor(StartPauseMs);
}

void ComputerTurn::stop()
{
    m_timer->stop();
    m_phase = Phase::Idle;
    delete m_flying.data();
    setBlocking(false);
}

void ComputerTurn::suspend()
{
    m_suspended = m_timer->isActive();
    m_timer->stop();
}

void ComputerTurn::resume()
{
    if (m_suspended && m_phase != Phase::Idle)
        m_timer->start();
    m_suspended = false;
}

void ComputerTurn::pauseFor(int milliseconds)
{
    holdFor(Phase::Pause, milliseconds);
}

void ComputerTurn::holdFor(Phase phase, int milliseconds)
{
    m_phase = phase;
    m_ticksLeft = std::max(1, milliseconds / TickMs);
    if (!m_timer->isActive())
        m_timer->start();
}

// One tick. A window that waits for the person (help, announcement, title) holds the computer
// too, and so does the game's own modal window inside a step.
void ComputerTurn::advance()
{
    if (m_performing || QApplication::activeModalWidget())
        return;
    if (!m_session.game().running()) {
        stop();
        return;
    }
    switch (m_phase) {
    case Phase::Idle:
        return;
    case Phase::Pause: {
        if (--m_ticksLeft > 0)
            return;
        const Game& game = m_session.game();
        if (!ComputerPlayer::hasTurn(game)) {
            stop();   // the person's turn, or the game is over
            return;
        }
        // The word graph is built on a worker thread: the windows go on meanwhile.
        if (m_player->needsGraph(game) && !m_graphs.ready()) {
            m_graphs.startBuilding();
            m_ticksLeft = 1;   // look again at the next tick
            return;
        }
        const ComputerAction action = m_player->nextAction(game, m_graphs);
        if (action.kind == ComputerAction::Kind::None) {
            stop();
            return;
        }
        startStep(action);
        return;
    }
    case Phase::Pressing:
        if (--m_ticksLeft <= 0)
            finishStep();
        return;
    case Phase::Flying:
        flyOneFrame();
        return;
    }
}

void ComputerTurn::startStep(const ComputerAction& action)
{
    m_action = action;
    switch (action.kind) {
    case ComputerAction::Kind::Draw:
        if (BagWindow* bag = m_session.bagWindow())
            bag->button(action.button)->setDown(true);
        break;
    case ComputerAction::Kind::Validate:
        if (RackWindow* rack = m_session.rackWindow(ComputerPlayer::Player))
            rack->validateButton()->setDown(true);
        break;
    case ComputerAction::Kind::Drop:
        startFlight(action);
        return;
    case ComputerAction::Kind::Pass: {
        PassNotice notice(m_session.area()->window(), QString::fromUtf8(ComputerPassText.data(),
                                                                         qsizetype(ComputerPassText.size())),
                          m_timeScale);
        notice.exec();
        break;
    }
    case ComputerAction::Kind::None:
        break;
    }
    holdFor(Phase::Pressing, action.kind == ComputerAction::Kind::Pass ? 0 : PressMs);
}

// The tile leaves its slot and slides to its square; the game lays it when it lands.
void ComputerTurn::startFlight(const ComputerAction& action)
{
    RackWindow* rack = m_session.rackWindow(ComputerPlayer::Player);
    BoardWindow* board = m_session.boardWindow();
    m_frame = 0;
    m_phase = Phase::Flying;
    if (!rack || !board)
        return;
    QWidget* area = m_session.area()->viewport();
    RackSlot* slot = rack->slot(action.slot);
    m_flightFrom = QRect(slot->mapTo(area, QPoint()), slot->size());
    const QRect square = board->squareRect(action.square);
    m_flightTo = QRect(board->mapTo(area, square.topLeft()), square.size());
    // In flight the tile shows the letter it is about to show on the board.
    const char tile = action.jokerLetter >= 'A' && action.jokerLetter <= 'Z'
                          ? action.jokerLetter
                          : m_session.game().rack(ComputerPlayer::Player).slots.at(std::size_t(action.slot));
    delete m_flying.data();
    m_flying = new QLabel(area);
    m_flying->setObjectName(QStringLiteral("tuileVolante"));
    m_flying->setScaledContents(true);
    m_flying->setPixmap(tilePixmap(letterImageIndex(std::string_view(&tile, 1)), m_flightTo.size() * 2));
    m_flying->setGeometry(m_flightFrom);
    m_flying->show();
    m_flying->raise();
    slot->setContent('.', true);   // the tile has left the rack; the next refresh shows the game
}

void ComputerTurn::flyOneFrame()
{
    ++m_frame;
    if (m_flying) {
        const double t = QEasingCurve(QEasingCurve::OutCubic).valueForProgress(double(m_frame) / FlightFrames);
        m_flying->setGeometry(interpolated(m_flightFrom, m_flightTo, t));
    }
    if (m_frame >= FlightFrames)
        finishStep();
}

// The step shown, the game does it; a modal window of the game (searching, announcement,
// result) may run inside.
void ComputerTurn::finishStep()
{
    const ComputerAction action = m_action;
    if (action.kind == ComputerAction::Kind::Draw) {
        if (BagWindow* bag = m_session.bagWindow())
            bag->button(action.button)->setDown(false);
    } else if (action.kind == ComputerAction::Kind::Validate) {
        if (RackWindow* rack = m_session.rackWindow(ComputerPlayer::Player))
            rack->validateButton()->setDown(false);
    }
    QPointer<ComputerTurn> alive(this);
    m_performing = true;
    ComputerPlayer::perform(m_session.game(), action);
    if (!alive)
        return;
    m_performing = false;
    delete m_flying.data();
    if (!ComputerPlayer::hasTurn(m_session.game())) {
        stop();
        return;
    }
    pauseFor(pauseAfter(action.kind));
}

void ComputerTurn::setBlocking(bool blocking)
{
    if (blocking == m_blocking)
        return;
    m_blocking = blocking;
    if (blocking)
        qApp->installEventFilter(this);
    else
        qApp->removeEventFilter(this);
}

// The game's windows, and a pass dialog the person left open: it would act for the computer.
bool ComputerTurn::belongsToGame(QObject* object) const
{
    const QWidget* windows[] = {m_session.boardWindow(), m_session.bagWindow(), m_session.lettersPanel(),
                                m_session.rackWindow(0), m_session.rackWindow(1)};
    for (auto* widget = qobject_cast<QWidget*>(object); widget; widget = widget->parentWidget()) {
        if (std::find(std::begin(windows), std::end(windows), widget) != std::end(windows)
            || qobject_cast<PassDialog*>(widget))
            return true;
    }
    return false;
}

// The person waits for the computer: clicks, keys and drops on the game windows go nowhere.
bool ComputerTurn::eventFilter(QObject* watched, QEvent* event)
{
    switch (event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
    case QEvent::DragEnter:
    case QEvent::DragMove:
    case QEvent::Drop:
        return belongsToGame(watched);
    default:
        return false;
    }
}

}  // namespace tessimo
