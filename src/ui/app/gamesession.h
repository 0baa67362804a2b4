// One game on screen: owns the Game, opens its windows in the main window's MDI area in the
// order a new game loads them, and keeps them showing what the game says.
#pragma once

#include <QObject>
#include <QPointer>
#include <cstdint>
#include <memory>
#include <optional>

#include <QString>

#include "ui/shell/optionswindow.h"
#include "core/game/game.h"
#include "core/game/gameanalysis.h"
#include "core/game/savedgame.h"
#include "core/words/wordgraph.h"

class QMdiArea;

namespace tessimo {

class AnalysisWindow;
class BagWindow;
class BoardWindow;
class ComputerTurn;
class GameSubWindow;
class KeyboardPlay;
class LettersPanel;
class MisplacedWindow;
class PassDialog;
class SoundService;
class RackWindow;
class WindowTimer;
class RefusalNote;
class ScoreSheetWindow;

class GameSession : public QObject, public GameView {
    Q_OBJECT
public:
    // timeScale multiplies every timer of the windows (tests run them faster).
    GameSession(QMdiArea* area, const WordFiles& words, PlayerDialogs& dialogs, SoundService& sound,
                QObject* parent = nullptr, double timeScale = 1.0);
    ~GameSession() override;

    void showOptions();   // "Nouvelle partie": the options window `demar`
    // The computer of the next game draws its choices from this seed (else a random one).
    void fixComputerSeed(std::uint64_t seed) { m_fixedSeed = seed; }
    // "Fermer cette partie": once a move has been committed, the players are asked first.
    void closeGame();
    void showScoreSheet();   // "Feuille de match"

    // The game in progress is written to this file after each draw, move and pass, once the
    // action is over, and the file goes when the game ends or is closed (empty: nothing kept).
    void setKeptGameFile(const QString& path) { m_keptFile = path; }
    const QString& keptGameFile() const { return m_keptFile; }
    bool keepPending() const { return m_keepQueued; }   // a write waits for the action's end
    void forgetKeptGame();
    // A kept game in place of none: its windows as they were, the computer at its level and
    // acting if it is its turn. False, and nothing changes, when a game runs or it has ended.
    bool resumeGame(const SavedGame& saved);
    // The same in place of the running game: once a move has been committed, the players are
    // asked first, as "Fermer cette partie" does. False when they keep the running game.
    bool replaceGame(const SavedGame& saved);
    // The running game written to this file: nothing, or the French reason it could not.
    std::optional<QString> saveGame(const QString& path) const;
    // The menu's "Feuille de match" (Ctrl+M): shown beside the game, or closed when it shows.
    void toggleScoreSheet();
    // "Un conseil ?" and "Conseil": the hint window for the person to move (once the word graph
    // is ready; the windows go on meanwhile).
    void showHint();
    // "Analyse de la partie" (Ctrl+A, the result window, the score sheet): the running game or
    // the last one, in a window of its own; the word graph is built meanwhile if need be.
    void showAnalysis();
    AnalysisWindow* analysisWindow() const;
    // The result window is about to show: the computer's tiles may be seen now.
    void revealComputerTiles();
    // The keyboard back to the game: the bag while it shows, else the enabled rack; with no
    // game, the main window. A modal window that closes may leave no window active.
    void focusPlay();
    Game& game() { return m_game; }
    const Game& game() const { return m_game; }
    QMdiArea* area() const { return m_area; }
    ComputerTurn* computerTurn() const { return m_computer; }
    WordGraphSource& wordGraphs() { return m_graphs; }
    bool hintAvailable() const;

    // The open windows (null when closed).
    OptionsWindow* optionsWindow() const;
    BoardWindow* boardWindow() const;
    BagWindow* bagWindow() const;
    LettersPanel* lettersPanel() const;
    RackWindow* rackWindow(int player) const;
    MisplacedWindow* misplacedWindow() const;
    KeyboardPlay* keyboard() const { return m_keyboard; }
    PassDialog* passDialog() const;
    RefusalNote* refusalNote() const;
    ScoreSheetWindow* scoreSheet() const;
    GameSubWindow* frameOf(QWidget* window) const;

    // The extent of the game windows in pixels at 100 %, from the main window's corner to the
    // far side of the racks and the foot of the board, frames included.
    static QSize playExtent();

Q_SIGNALS:
    void runningChanged(bool running);
    void hintAvailabilityChanged(bool available);
    void quitRequested();
    void helpRequested(bool modal);

private:
    // GameView
    void gameOpened() override;
    void gameClosed() override;
    void bagVisibilityChanged(bool visible) override;
    void activeRackChanged(int player) override;
    void focusBag() override;
    void tileDrawn(int button, char letter, int player, int slot, int bagLeft) override;
    void tileDropped(int slot, int square, char letter) override;
    void misplaced(int slot, int square) override;
    void tilesTakenBack(int count) override;
    void rackReordered(int player) override;
    void moveCommitted(int player, const std::string& scoreText,
                       const std::string& centreTooltip) override;
    void beep() override;
    void quitProgram() override;
    void moveRefused(MoveRefusal why) override;
    void turnPassed(int player) override;
    void resultComing() override;

    void keepGameSoon();
    void keepGame();
    SavedGame savedNow() const;

    void startGame(int playerCount, const std::string& name1, const std::string& name2,
                   int computerLevel);
    void gameChanged();
    void openHintWindow();
    void stopHintWait();
    void closeOptions();
    GameSubWindow* addWindow(QWidget* content, bool framed, bool movable = false);
    void openRack(int player);
    void openPassDialog();
    void closePassDialog();
    void refresh();
    void closeAll();

    QMdiArea* m_area;
    SoundService& m_sound;
    double m_timeScale;
    Game m_game;
    OptionsAnimation m_optionsAnimation;
    QPointer<GameSubWindow> m_options;
    QPointer<GameSubWindow> m_board;
    QPointer<GameSubWindow> m_panel;
    QPointer<GameSubWindow> m_racks[2];
    QPointer<GameSubWindow> m_bag;
    QPointer<MisplacedWindow> m_misplaced;
    KeyboardPlay* m_keyboard;
    WordGraphSource m_graphs;
    ComputerTurn* m_computer;
    QPointer<WindowTimer> m_hintWait;   // the word graph's build, for a hint asked before it was ready
    std::optional<std::uint64_t> m_fixedSeed;
    QPointer<PassDialog> m_pass;
    QPointer<RefusalNote> m_refusal;
    QPointer<ScoreSheetWindow> m_sheet;
    QPointer<AnalysisWindow> m_analysis;
    QString m_keptFile;
    bool m_keepQueued = false;
    bool m_ending = false;                 // the result is shown: nothing more is kept
    bool m_keepProblemShown = false;       // a failed write is told once a game
    PlayerDialogs& m_dialogs;
};

}  // namespace tessimo
