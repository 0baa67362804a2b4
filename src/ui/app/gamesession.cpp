// One game on screen.
#include "ui/app/gamesession.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QLocale>
#include <QMdiArea>
#include <QMessageBox>
#include <QRandomGenerator>
#include <QTimer>
#include <algorithm>
#include <filesystem>

#include "ui/app/computerturn.h"
#include "ui/board/bagwindow.h"
#include "ui/common/soundservice.h"
#include "ui/board/boardwindow.h"
#include "ui/board/gamesubwindow.h"
#include "ui/board/letterspanel.h"
#include "ui/board/misplacedwindow.h"
#include "ui/app/keyboardplay.h"
#include "ui/common/look.h"
#include "ui/common/windowtimer.h"
#include "ui/board/refusalnote.h"
#include "ui/dialogs/analysiswindow.h"
#include "ui/dialogs/hintwindow.h"
#include "ui/dialogs/passdialog.h"
#include "ui/dialogs/scoresheetwindow.h"
#include "ui/rack/rackwindow.h"
#include "ui/shell/closegamewindow.h"
#include "core/rules/turnrules.h"

namespace tessimo {

namespace {

// Frames in twips inside the main window: left, top, width, height.
const QRect OptionsFrame(4200, 2500, 6000, 7100);   // grown for the computer and its level
constexpr double ComputerNoteFromSeconds = 2;   // a shorter start of the computer goes unsaid
const QRect BoardFrame(0, 45, 10640, 10700);
const QRect BagFrame(4000, 2500, 5720, 4050);
const QRect PanelFrame(11800, 8000, 2100, 1560);
// The racks reach 15085 twips across (1006 pixels) and the board 10745 down (716), plus the
// racks' frames and a few pixels to spare.
const QSize PlayExtent(1020, 724);
constexpr int HintCount = 5;
constexpr int HintWaitMs = 50;
// The refusal note's top left corner: below the racks, far from the board's centre.
const QPoint RefusalCorner(10675, 5200);

QString refusalText(MoveRefusal why)
{
    switch (why) {
    case MoveRefusal::NoContact:
        return QStringLiteral("Votre mot doit toucher une lettre déjà posée.");
    case MoveRefusal::FirstMoveRule:
        return QStringLiteral("Le premier mot doit passer par la case centrale et compter au moins deux lettres.");
    case MoveRefusal::NothingLaid:
        break;
    }
    return QStringLiteral("Posez d'abord vos lettres sur le plateau.");
}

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

// What big word files mean for a game against the computer: its word graph is built at the
// start of the game, from at most MaxGraphWords words.
QString computerNote(const GraphBuildEstimate& estimate)
{
    const QLocale french(QLocale::French);
    const auto number = [&french](std::size_t n) { return french.toString(qulonglong(n)); };
    const int seconds = std::max(1, qRound(estimate.seconds));
    if (estimate.words > estimate.usedWords)
        return QStringLiteral("Fichiers de mots très grands (environ %1 mots) : l'ordinateur n'en "
                              "apprendra que %2, les plus courts, en %3 secondes environ au début "
                              "de la partie.")
            .arg(number(estimate.words), number(estimate.usedWords)).arg(seconds);
    if (estimate.seconds < ComputerNoteFromSeconds)
        return {};
    return QStringLiteral("Fichiers de mots grands (environ %1 mots) : l'ordinateur mettra %2 "
                          "secondes environ à les apprendre au début de la partie.")
        .arg(number(estimate.words)).arg(seconds);
}

}  // namespace

GameSession::GameSession(QMdiArea* area, const WordFiles& words, PlayerDialogs& dialogs,
                         SoundService& sound, QObject* parent, double timeScale)
    : QObject(parent), m_area(area), m_sound(sound), m_timeScale(timeScale),
      m_game(*this, dialogs, words),
      m_keyboard(new KeyboardPlay(m_game, area->window(),
                                  [this] { m_sound.beep(Sound::RefusedDrop); }, this)),
      m_graphs(words), m_computer(new ComputerTurn(*this, m_graphs, timeScale)),
      m_dialogs(dialogs)
{
    connect(m_keyboard, &KeyboardPlay::passDialogRequested, this, &GameSession::openPassDialog);
    m_keyboard->setHeld([this] { return m_computer->hasOpponent() && ComputerPlayer::hasTurn(m_game); });
}

GameSession::~GameSession()
{
    // A write still waiting is done now: the program ends between two actions.
    if (m_keepQueued && m_game.running() && !m_game.training() && !m_ending)
        saveGame(m_keptFile);
    // The windows and the keyboard read the game, which dies with the session.
    delete m_keyboard;
    for (QPointer<GameSubWindow>* frame : {&m_options, &m_board, &m_panel, &m_racks[0], &m_racks[1], &m_bag})
        delete frame->data();
    delete m_misplaced.data();
    delete m_pass.data();
    delete m_refusal.data();
    delete m_sheet.data();
    // Its worker reads the word graphs of the session.
    delete m_analysis.data();
}

OptionsWindow* GameSession::optionsWindow() const { return contentOf<OptionsWindow>(m_options); }
BoardWindow* GameSession::boardWindow() const { return contentOf<BoardWindow>(m_board); }
BagWindow* GameSession::bagWindow() const { return contentOf<BagWindow>(m_bag); }
LettersPanel* GameSession::lettersPanel() const { return contentOf<LettersPanel>(m_panel); }
MisplacedWindow* GameSession::misplacedWindow() const { return m_misplaced; }
PassDialog* GameSession::passDialog() const { return m_pass; }
RefusalNote* GameSession::refusalNote() const { return m_refusal; }
ScoreSheetWindow* GameSession::scoreSheet() const { return m_sheet; }
AnalysisWindow* GameSession::analysisWindow() const { return m_analysis; }

RackWindow* GameSession::rackWindow(int player) const
{
    return contentOf<RackWindow>(m_racks[player == 0 ? 0 : 1]);
}

QSize GameSession::playExtent()
{
    return PlayExtent;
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
    optionsWindow()->setComputerNote(computerNote(estimateGraphBuild(m_graphs.files())));
    m_options->show();
    m_area->setActiveSubWindow(m_options);
    optionsWindow()->firstNameBox()->setFocus(Qt::OtherFocusReason);
    optionsWindow()->firstNameBox()->selectAll();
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
    m_game.startGame(playerCount, name1, name2,
                     level ? std::optional<int>(int(*level)) : std::nullopt);
    if (!m_game.running())
        return;
    focusBag();
    closeOptions();
}

void GameSession::closeGame()
{
    if (m_game.hasCommittedMove()) {
        // The computer waits for the answer: its move cannot land behind the question.
        m_computer->suspend();
        const bool close = CloseGameWindow::confirm(m_area->window());
        m_computer->resume();
        if (!close) {
            focusPlay();
            return;
        }
    }
    m_game.closeGame();
    m_graphs.cancel();   // a big build is not waited for; the next game starts its own
}

// ---- The game kept ----

SavedGame GameSession::savedNow() const
{
    return SavedGame{m_game.position(), m_game.record(), savedGameDateNow()};
}

std::optional<QString> GameSession::saveGame(const QString& path) const
{
    if (!m_game.running())
        return QStringLiteral("aucune partie n'est en cours");
    if (const auto problem = writeSavedGame(std::filesystem::path(path.toStdU16String()),
                                            savedGameText(savedNow())))
        return QString::fromStdString(*problem);
    return std::nullopt;
}

// Written once the action that changed the game is over: a draw that ends a rack, for one,
// still hands the turn over after telling it.
void GameSession::keepGameSoon()
{
    if (m_keptFile.isEmpty() || m_keepQueued)
        return;
    m_keepQueued = true;
    QMetaObject::invokeMethod(this, &GameSession::keepGame, Qt::QueuedConnection);
}

void GameSession::keepGame()
{
    m_keepQueued = false;
    if (m_keptFile.isEmpty() || !m_game.running() || m_game.training() || m_ending)
        return;
    // A modal window of the game (an announcement, a question) may stand in the middle of an
    // action: the game is written once it has closed.
    if (QApplication::activeModalWidget()) {
        m_keepQueued = true;
        QTimer::singleShot(50, this, &GameSession::keepGame);
        return;
    }
    QDir().mkpath(QFileInfo(m_keptFile).absolutePath());
    const std::optional<QString> problem = saveGame(m_keptFile);
    if (!problem || m_keepProblemShown)
        return;
    m_keepProblemShown = true;
    m_computer->suspend();
    QMessageBox box(QMessageBox::Warning, QStringLiteral("Partie en cours"),
                    QStringLiteral("La partie en cours ne peut pas être gardée dans\n%1 :\n%2.")
                        .arg(QDir::toNativeSeparators(m_keptFile), *problem),
                    QMessageBox::Ok, m_area->window());
    box.setObjectName(QStringLiteral("msgGardee"));
    box.setTextFormat(Qt::PlainText);
    box.setInformativeText(QStringLiteral("La partie continue ; JEUX > Enregistrer la partie… "
                                          "la garde dans un autre dossier."));
    box.exec();
    m_computer->resume();
    focusPlay();
}

void GameSession::forgetKeptGame()
{
    if (!m_keptFile.isEmpty())
        QFile::remove(m_keptFile);
}

bool GameSession::resumeGame(const SavedGame& saved)
{
    if (m_game.running() || saved.position.phase == Phase::Ended)
        return false;
    closeOptions();
    const PlayerInfo& second = saved.record.players[1];
    std::optional<ComputerLevel> level;
    if (saved.record.playerCount == 2 && second.kind == PlayerKind::Computer)
        level = ComputerLevels[std::size_t(std::clamp(second.computerLevel, 0, ComputerLevelCount - 1))];
    m_computer->setOpponent(level, QRandomGenerator::global()->generate64());
    if (level)
        m_graphs.startBuilding();
    if (!m_game.resumeGame(saved.position, saved.record)) {
        m_computer->setOpponent(std::nullopt);
        return false;
    }
    if (m_sheet)
        m_sheet->refresh();
    focusPlay();
    m_computer->wake();
    keepGame();
    return true;
}

bool GameSession::replaceGame(const SavedGame& saved)
{
    if (m_game.running()) {
        if (m_game.hasCommittedMove()) {
            m_computer->suspend();
            const bool close = CloseGameWindow::confirm(m_area->window());
            m_computer->resume();
            if (!close) {
                focusPlay();
                return false;
            }
        }
        m_game.closeGame();
    }
    return resumeGame(saved);
}

void GameSession::toggleScoreSheet()
{
    if (m_sheet && m_sheet->isVisible())
        m_sheet->close();
    else
        showScoreSheet();
}

void GameSession::showScoreSheet()
{
    if (!m_sheet) {
        m_sheet = new ScoreSheetWindow(m_game, m_area->window());
        connect(m_sheet, &ScoreSheetWindow::analysisRequested, this, &GameSession::showAnalysis);
    }
    m_sheet->refresh();
    m_sheet->show();
    m_sheet->raise();
}

void GameSession::gameOpened()
{
    m_ending = false;
    m_keepProblemShown = false;
    m_board = addWindow(new BoardWindow(m_game), false);
    m_board->placeFrame(BoardFrame);
    m_board->show();
    openRack(0);
    m_panel = addWindow(new LettersPanel(m_game), false);
    m_panel->placeFrame(PanelFrame);
    m_panel->show();
    m_bag = addWindow(new BagWindow(m_game, m_timeScale), true);
    m_bag->setTitleHighlighted(false);   // only the enabled rack's bar is
    m_bag->placeFrame(BagFrame);
    m_bag->show();
    if (m_game.position().playerCount == 2)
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
    connect(rack, &RackWindow::passDialogRequested, this, &GameSession::openPassDialog);
    QPointer<GameSubWindow>& frame = m_racks[player];
    frame = addWindow(rack, true, rack->movable());
    frame->placeAround(rack->designedPosition());
    frame->setEnabled(m_game.rack(player).enabled);
    frame->show();
}

// One pass dialog at a time, and only for the turn it was opened in.
void GameSession::openPassDialog()
{
    if (!m_pass) {
        m_pass = new PassDialog(m_game, m_area->window());
        connect(m_pass, &PassDialog::hintRequested, this, &GameSession::showHint);
        m_pass->show();
    }
    m_pass->raise();
    m_pass->activateWindow();
}

void GameSession::closePassDialog()
{
    if (m_pass)
        m_pass->close();
}

// The game is over (result, "Fermer cette partie", "Terminer la partie"): nothing to resume.
void GameSession::gameClosed()
{
    forgetKeptGame();
    m_computer->stop();
    stopHintWait();
    closePassDialog();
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
            m_racks[player]->setTitleHighlighted(m_game.rack(player).enabled);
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
    else
        focusPlay();
    gameChanged();
}

void GameSession::activeRackChanged(int)
{
    closePassDialog();
    gameChanged();
    focusPlay();
}

void GameSession::focusBag()
{
    if (!m_bag || !m_bag->isVisible())
        return;
    // The main window too: a modal window that just closed may have left no window active.
    m_area->window()->activateWindow();
    m_area->setActiveSubWindow(m_bag);
    m_bag->raise();
    bagWindow()->setFocus(Qt::OtherFocusReason);
}

// After a turn step the keyboard goes back to the game.
void GameSession::focusPlay()
{
    if (!m_game.running()) {
        m_area->window()->activateWindow();
        return;
    }
    if (m_bag && m_bag->isVisible()) {
        focusBag();
        return;
    }
    const std::optional<int> player = m_game.activePlayer();
    if (!player || !m_racks[*player])
        return;
    m_area->window()->activateWindow();
    m_area->setActiveSubWindow(m_racks[*player]);
    rackWindow(*player)->setFocus(Qt::OtherFocusReason);
}

void GameSession::tileDrawn(int, char, int, int, int)
{
    gameChanged();
    keepGameSoon();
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
    focusPlay();
}

void GameSession::rackReordered(int)
{
    refresh();
}

void GameSession::moveCommitted(int, const std::string&, const std::string&)
{
    gameChanged();
    keepGameSoon();
    if (m_sheet)
        m_sheet->refresh();
    // The bag, if it opens for the refill, takes the focus next; the rack holds it till then.
    focusPlay();
}

void GameSession::moveRefused(MoveRefusal why)
{
    const QString text = refusalText(why);
    if (m_refusal) {
        m_refusal->say(text);
    } else {
        QWidget* main = m_area->window();
        m_refusal = new RefusalNote(main, text, m_timeScale);
        m_refusal->move(m_area->mapToGlobal(QPoint(twips(RefusalCorner.x()), twips(RefusalCorner.y()))));
    }
    m_refusal->show();
    m_refusal->raise();
    focusPlay();
}

// Announced as a hand-over is, once the pass dialog's click is over. The computer's pass has
// its own notice, shown before it passes.
void GameSession::turnPassed(int player)
{
    keepGameSoon();
    if (m_sheet)
        m_sheet->refresh();
    if (m_computer->hasOpponent() && player == ComputerPlayer::Player)
        return;
    const std::string text = passText(m_game.rack(player).caption);
    QMetaObject::invokeMethod(this, [this, text] {
        m_dialogs.announce(text);
        focusPlay();
    }, Qt::QueuedConnection);
}

// The score sheet shows beside the result window.
void GameSession::resultComing()
{
    m_ending = true;
    forgetKeptGame();
    showScoreSheet();
}

void GameSession::beep()
{
    m_sound.beep();
}

void GameSession::quitProgram()
{
    Q_EMIT quitRequested();
}

void GameSession::showAnalysis()
{
    GameAnalysis analysis = gameAnalysisOf(m_game.record());
    if (analysis.turns.empty()) {
        QMessageBox box(QMessageBox::Information, QStringLiteral("Analyse de la partie"),
                        QStringLiteral("Aucun coup à analyser : jouez d'abord un coup, puis revenez ici."),
                        QMessageBox::Ok, m_area->window());
        box.setObjectName(QStringLiteral("msgAnalyse"));
        box.exec();
        focusPlay();
        return;
    }
    // A new analysis each time: the game may have gone on since the last one.
    delete m_analysis.data();
    m_graphs.startBuilding();   // the worker waits for it if need be
    WordGraphSource* graphs = &m_graphs;
    m_analysis = new AnalysisWindow(std::move(analysis), [graphs](const AnalysedTurn& turn) {
        return turnAnalysisOf(turn, *graphs->current());
    }, m_area->window(), m_timeScale);
    m_analysis->show();
    m_analysis->raise();
    m_analysis->activateWindow();
}

}  // namespace tessimo
