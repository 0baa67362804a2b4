// The bag window `sac`: 102 face-down buttons. A button knows only its number; which tile it
// hides is the game's secret until the button is drawn.
#pragma once

#include <QWidget>
#include <vector>

class QLabel;
class QPushButton;

namespace tessimo {

class WindowTimer;

class Game;

class BagWindow : public QWidget {
    Q_OBJECT
public:
    BagWindow(Game& game, double timeScale, QWidget* parent = nullptr);

    // Shows the buttons whose tiles are still in the bag.
    void refresh();

    QPushButton* button(int index) const { return m_buttons.at(static_cast<std::size_t>(index)); }
    QLabel* blinkingLabel() const { return m_blink; }

    // The keyboard's choice among the buttons still in the bag: framed, moved by rows and
    // columns of the grid, drawn like a click. Nothing tells which tile it hides.
    int selectedButton() const { return m_selected; }
    void moveSelection(int rowStep, int columnStep);
    void drawSelected();
    void drawAtRandom();

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void layOutButtons();
    void blink();
    void select(int button);
    int nearestInBag(int button, int step) const;

    Game& m_game;
    std::vector<QPushButton*> m_buttons;
    QLabel* m_blink;
    QLabel* m_hint;
    WindowTimer* m_blinkTimer;
    int m_selected = 0;
};

}  // namespace tessimo
