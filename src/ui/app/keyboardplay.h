// The game played from the keyboard. While the bag is shown, the arrows choose a face-down
// button, Entrée draws it and Espace draws one at random. While a rack plays: a cursor square
// on the board (arrows), a typed letter lays that tile there, `*` the joker, Tab turns the
// cursor's direction, Retour arrière takes back the last laid tile, Entrée is VALIDER, Échap
// is ANNULER, Ctrl+Shift+M mixes the rack and Ctrl+P opens "Que faire?...". Every tile goes through
// the same game actions as the mouse's. A window that closes gives the keyboard back.
#pragma once

#include <QObject>
#include <QPointer>
#include <functional>

class QKeyEvent;
class QWidget;

namespace tessimo {

class BagWindow;
class BoardWindow;
class Game;
class RackWindow;

class KeyboardPlay : public QObject {
    Q_OBJECT
public:
    // `window` is the main window whose keys are read; `beep` sounds a refusal.
    KeyboardPlay(Game& game, QWidget* window, std::function<void()> beep, QObject* parent = nullptr);

    void setWindows(BoardWindow* board, BagWindow* bag, RackWindow* rack1, RackWindow* rack2);
    // While this holds (the computer's turn), the game's keys are taken and do nothing.
    void setHeld(std::function<bool()> held) { m_held = std::move(held); }
    bool handleKey(QKeyEvent* event);   // true when the key was a game key

Q_SIGNALS:
    void passDialogRequested();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void keyboardBackFrom(QWidget* closing);
    bool handleBagKey(QKeyEvent* event);
    bool handleMoveKey(int player, QKeyEvent* event);
    void validate(int player);
    void moveCursor(int rowStep, int columnStep);
    void lay(int player, char tile);
    void advanceCursor();

    Game& m_game;
    QWidget* m_window;
    std::function<void()> m_beep;
    std::function<bool()> m_held;
    QPointer<BoardWindow> m_board;
    QPointer<BagWindow> m_bag;
    QPointer<RackWindow> m_racks[2];
};

}  // namespace tessimo
