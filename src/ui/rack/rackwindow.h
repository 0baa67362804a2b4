// A player's rack window: `Joueur` for the first player, `Joueur1` for the second. Shows the
// game's rack (slots, score, caption) and forwards every action to the game.
#pragma once

#include <QPoint>
#include <QWidget>
#include <array>
#include <functional>

class QAction;
class QDrag;
class QLabel;
class QPushButton;

namespace tessimo {

class Game;
class RackSlot;

class RackWindow : public QWidget {
    Q_OBJECT
public:
    RackWindow(Game& game, int player, QWidget* parent = nullptr);

    int player() const { return m_player; }
    void refresh();

    // The computer's rack: its tiles face down until the result, no input from the person
    // (the computer acts through the game, and presses the buttons only to show it).
    void setPlayedByComputer(bool computer);
    bool playedByComputer() const { return m_byComputer; }
    void revealTiles();

    // Where the window's frame goes in the main window (twips), and whether its title bar
    // may move it.
    QPoint designedPosition() const;
    bool movable() const;

    RackSlot* slot(int index) const { return m_slots.at(static_cast<std::size_t>(index)); }
    QLabel* scoreBox() const { return m_score; }
    QLabel* pointsBox() const { return m_points; }
    QPushButton* validateButton() const { return m_validate; }
    QPushButton* cancelButton() const { return m_cancel; }
    QPushButton* passButton() const { return m_pass; }
    // "Mélanger" of the window's context menu (Ctrl+Shift+M while the rack plays).
    QAction* shuffleAction() const { return m_shuffle; }

    // The drag that a press on a filled slot starts; the real one runs Qt's drag loop.
    // Tests may watch the drag instead of running it.
    void setDragRunner(std::function<void(QDrag*)> runner);

Q_SIGNALS:
    void passDialogRequested();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void customEvent(QEvent* event) override;

private:
    void buildControls();
    void placeSlots();
    QPushButton* addButton(const QString& name, const QString& text, const QString& toolTip,
                           const QRect& geometry);
    void startDrag(int slot);
    void askPass();
    void shuffle();

    Game& m_game;
    int m_player;
    std::array<RackSlot*, 7> m_slots{};
    QLabel* m_score = nullptr;
    QLabel* m_points = nullptr;
    QPushButton* m_validate = nullptr;
    QPushButton* m_cancel = nullptr;
    QPushButton* m_pass = nullptr;
    QAction* m_shuffle = nullptr;
    std::function<void(QDrag*)> m_runDrag;
    bool m_byComputer = false;
    bool m_revealed = false;
};

}  // namespace tessimo
