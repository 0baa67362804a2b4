// One game on screen: owns the Game, opens its windows in the main window's MDI area in the
// order a new game loads them, and keeps them showing what the game says.
#pragma once

#include <QObject>
#include <QPointer>
#include <memory>

#include "ui/shell/optionswindow.h"
#include "core/game/game.h"

class QMdiArea;

namespace tessimo {

class BagWindow;
class BoardWindow;
class GameSubWindow;
class KeyboardPlay;
class LettersPanel;
class MisplacedWindow;
class PassDialog;
class SoundService;
class RackWindow;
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
    // "Fermer cette partie": once a move has been committed, the players are asked first.
    void closeGame();
    void showScoreSheet();   // "Feuille de match"
    // The keyboard back to the game: the bag while it shows, else the enabled rack; with no
    // game, the main window. A modal window that closes may leave no window active.
    void focusPlay();
    Game& game() { return m_game; }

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

Q_SIGNALS:
    void runningChanged(bool running);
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

    void startGame(int playerCount, const std::string& name1, const std::string& name2);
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
    QPointer<PassDialog> m_pass;
    QPointer<RefusalNote> m_refusal;
    QPointer<ScoreSheetWindow> m_sheet;
    PlayerDialogs& m_dialogs;
};

}  // namespace tessimo
